/*
 * Shows a version passport with its components, its register and the two signatures, and writes
 * the state, components and signers to a passport that already exists. The model gives the list of
 * versions, and model and version together give the component lists, whose ids are what gets
 * stored. Passport and register each find the other through F7. The loading and writing methods
 * stop by throwing app::Stop, and the handlers that call them run them inside app::guarded.
 */
#include "forms/psapver_/passport_version_tab.h"

#include "app/Udmss.h"
#include "app/errors.h"
#include "app/input_limits.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/widgets.h"
#include "app/writing.h"
#include "db/statement.h"
#include "forms/psapver_/passport_routines.h"
#include "forms/psapver_/passport_widgets.h"
#include "forms/psapver_/psapver_sql.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace forms {

namespace sql = psapver_sql;
using namespace psapver;

namespace {

const QString kPassportCaption = QStringLiteral("Запись паспорта версии");
// Passed both to the question before the write and to the step inside the unit, so the operator
// reads the same words after answering No and after the unit is undone.
const QString kPassportNotWritten = QStringLiteral("Паспорт версии не записан");

}  // namespace

// The order matters: layout and connections use the pointers create_controls sets, and connecting
// last keeps the initial texts from running any handler.
PassportVersionTab::PassportVersionTab(app::TDM& tdm, QWidget* parent) : PassportTab(parent), tdm_(tdm) {
  create_controls();
  lay_out();
  connect_controls();
  // The client's side is written with the passport: no more than its column.
  app::guarded(tdm_.dialogs(), [this] {
    // The list follows the parameter marks of kWritePassport by position. Eight nullptr entries
    // skip the state and the seven ids, so Edit10 stands ninth, as it does in the values of
    // write_passport. If the statement's parameters change order, both places must change.
    app::limit_to_marks(tdm_.database(), sql::kWritePassport,
                        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Edit10});
  });
}

void PassportVersionTab::create_controls() {
  ComboBox46 = app::make_lookup(this, QStringLiteral("ComboBox46"), QStringLiteral("Номер ПВ"), true, false,
                                app::Placeholder::IsEmpty);
  CheckBox16 = make_check(this, QStringLiteral("CheckBox16"), QStringLiteral("Статус"), true);
  ComboBox2 = app::make_lookup(this, QStringLiteral("ComboBox2"), QStringLiteral("Версия"), false);
  ComboBox1 = app::make_lookup(this, QStringLiteral("ComboBox1"), QStringLiteral("Модель ККТ"));
  auto component = [this](const char* name, const char* label, bool upper = true) {
    app::LookupCombo* c = app::make_lookup(this, QString::fromLatin1(name), QString::fromUtf8(label), true, upper,
                                           app::Placeholder::IsEmpty);
    // "--" is the text for a component without a value. It is only edit text: no item is added, so
    // there is no id behind it until load_passport_components fills the list.
    c->setEditText(QStringLiteral("--"));
    return c;
  };
  ComboBox3 = component("ComboBox3", "Печатающее устройство(ПУ)");
  ComboBox8 = component("ComboBox8", "Печатающее устройство(ПУ)");
  ComboBox4 = component("ComboBox4", "Системная плата (СП)");
  ComboBox9 = component("ComboBox9", "Системная плата (СП)");
  ComboBox57 = component("ComboBox57", "Системная плата (СП)", false);
  ComboBox5 = component("ComboBox5", "Фискальная память (ФП)");
  ComboBox10 = component("ComboBox10", "Фискальная память (ФП)");
  ComboBox58 = component("ComboBox58", "Фискальная память (ФП)");
  ComboBox6 = component("ComboBox6", "Дополнительное оборудование (ДО)");
  ComboBox11 = component("ComboBox11", "Дополнительное оборудование (ДО)");
  ComboBox59 = component("ComboBox59", "Дополнительное оборудование (ДО)");
  ComboBox7 = component("ComboBox7", "Пакет прикладных программ (ППП)");
  ComboBox12 = component("ComboBox12", "Пакет прикладных программ (ППП)");
  ComboBox56 = app::make_lookup(this, QStringLiteral("ComboBox56"), QStringLiteral("Номер ККТ"), true, true,
                                app::Placeholder::IsEmpty);
  // The centre's name and position are fixed starting texts for the printout. Neither is among the
  // values write_passport stores; of the centre's side only the person in ComboBox13 is.
  Edit4 = app::make_edit(this, QStringLiteral("Edit4"));
  Edit4->setText(QStringLiteral("ООО \"ОСТРЕЛ-СЕРВИС\""));
  Edit4->setReadOnly(true);
  Edit9 = app::make_edit(this, QStringLiteral("Edit9"));
  Edit9->setText(QStringLiteral("ДИРЕКТОР"));
  ComboBox13 = app::make_lookup(this, QStringLiteral("ComboBox13"), QStringLiteral("Мастер ПВ"), true, false);
  DateTimePicker1 = app::make_date_picker(this, QStringLiteral("DateTimePicker1"));
  ComboBox47 = app::make_lookup(this, QStringLiteral("ComboBox47"), QStringLiteral("Клиент"), true, false);
  Edit10 = app::make_edit(this, QStringLiteral("Edit10"));
  Edit2 = app::make_edit(this, QStringLiteral("Edit2"));
  DateTimePicker2 = app::make_date_picker(this, QStringLiteral("DateTimePicker2"));
}

void PassportVersionTab::lay_out() {
  auto* grid = new QGridLayout(this);
  int row = 0;
  auto caption = [this](const char* text) { return make_label(this, {}, QString::fromUtf8(text)); };
  grid->addWidget(caption("Номер ПВ"), row, 0);
  grid->addWidget(ComboBox46, row, 1);
  grid->addWidget(CheckBox16, row, 2);
  ++row;
  grid->addWidget(caption("Модель ККТ"), row, 0);
  grid->addWidget(ComboBox1, row, 1);
  grid->addWidget(caption("Версия"), row, 2);
  grid->addWidget(ComboBox2, row, 3);
  ++row;
  // One row of the component table. A null software pointer means the kind has no software
  // version, and its last column stays empty.
  struct Kind {
    const char* name;
    app::LookupCombo* number;
    app::LookupCombo* text;
    app::LookupCombo* software;
  };
  // The components' columns, headed.
  grid->addWidget(caption("Номер"), row, 1);
  grid->addWidget(caption("Наименование"), row, 2);
  grid->addWidget(caption("Версия ПО"), row, 3);
  ++row;
  const Kind kinds[] = {{"Печатающее устройство(ПУ)", ComboBox3, ComboBox8, nullptr},
                        {"Системная плата (СП)", ComboBox4, ComboBox9, ComboBox57},
                        {"Фискальная память (ФП)", ComboBox5, ComboBox10, ComboBox58},
                        {"Дополнительное оборудование (ДО)", ComboBox6, ComboBox11, ComboBox59},
                        {"Пакет прикладных программ (ППП)", ComboBox7, ComboBox12, nullptr}};
  for (const Kind& k : kinds) {
    grid->addWidget(caption(k.name), row, 0);
    grid->addWidget(k.number, row, 1);
    grid->addWidget(k.text, row, 2);
    if (k.software) grid->addWidget(k.software, row, 3);
    ++row;
  }
  grid->addWidget(caption("Номер ККТ"), row, 0);
  grid->addWidget(ComboBox56, row, 1);
  ++row;
  // The signatures: the centre's row, then the client's.
  grid->addWidget(caption("Организация"), row, 0);
  grid->addWidget(caption("Должность"), row, 1);
  grid->addWidget(caption("Подписал"), row, 2);
  grid->addWidget(caption("Дата"), row, 3);
  ++row;
  grid->addWidget(Edit4, row, 0);
  grid->addWidget(Edit9, row, 1);
  grid->addWidget(ComboBox13, row, 2);
  grid->addWidget(DateTimePicker1, row, 3);
  ++row;
  grid->addWidget(ComboBox47, row, 0);
  grid->addWidget(Edit10, row, 1);
  grid->addWidget(Edit2, row, 2);
  grid->addWidget(DateTimePicker2, row, 3);
  // The client's signature is on row 11, so the empty row 12 takes the spare height and the rows
  // above stay together.
  grid->setRowStretch(row + 1, 1);
  // The model is made after its version, and comes before it.
  app::chain_tab_order({CheckBox16, ComboBox1, ComboBox2, ComboBox3});
}

// Each key handler returns whether it used the key. The client combo also reacts to its index, and
// Qt sends that signal for changes made by code as well, so a client selected by a lookup replaces
// the signer's texts just as one picked by hand does.
void PassportVersionTab::connect_controls() {
  app::on_key_down(ComboBox1, [this](int key) { return ComboBox1KeyDown(key); });
  app::on_key_down(ComboBox2, [this](int key) { return ComboBox2KeyDown(key); });
  app::on_key_down(ComboBox46, [this](int key) { return ComboBox46KeyDown(key); });
  app::on_key_down(ComboBox56, [this](int key) { return ComboBox56KeyDown(key); });
  app::on_key_down(ComboBox47, [this](int key) { return ComboBox47KeyDown(key); });
  connect(ComboBox47, qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this] { app::guarded(tdm_.dialogs(), [this] { show_client_signer(); }); });
}

void PassportVersionTab::write_record() {
  app::guarded(tdm_.dialogs(), [this] { write_passport(); });
}

void PassportVersionTab::change_record() {
  app::guarded(tdm_.dialogs(), [this] { change_passport(); });
}

bool PassportVersionTab::ComboBox1KeyDown(int key) {
  if (!app::is_enter(key)) return false;
  app::guarded(tdm_.dialogs(), [this] {
    // Versions come first because the component query takes the version from the text of
    // ComboBox2, which this call refills. If it stops, the components are left as they were.
    load_passport_versions();
    load_passport_components();
  });
  return true;
}

// F3 reads the components again for the version now shown, without reloading the version list, so
// a version picked by hand is kept.
bool PassportVersionTab::ComboBox2KeyDown(int key) {
  if (key != Qt::Key_F3) return false;
  app::guarded(tdm_.dialogs(), [this] { load_passport_components(); });
  return true;
}

// F5 searches only among passports of the version shown in ComboBox2. F7 needs a passport already
// selected, since it looks up the register by the passport's id.
bool PassportVersionTab::ComboBox46KeyDown(int key) {
  if (key == Qt::Key_F3)
    app::guarded(tdm_.dialogs(), [this] { load_passport_versions(); });
  else if (key == Qt::Key_F5)
    app::guarded(tdm_.dialogs(), [this] { find_passports(tdm_, ComboBox2->currentText(), *ComboBox46); });
  else if (key == Qt::Key_F7)
    app::guarded(tdm_.dialogs(), [this] { find_passport_kkm(); });
  else
    return false;
  return true;
}

// F5 finds registers by number and F7 then takes the selected one's id to find its passport, so F5
// normally comes first.
bool PassportVersionTab::ComboBox56KeyDown(int key) {
  if (key == Qt::Key_F5)
    app::guarded(tdm_.dialogs(), [this] { find_kkm_by_number(tdm_, *ComboBox56, *ComboBox1); });
  else if (key == Qt::Key_F7)
    app::guarded(tdm_.dialogs(), [this] { find_kkm_passport(); });
  else
    return false;
  return true;
}

// The null pointers tell client_combo_key that there are no contract lists to fill on this tab.
bool PassportVersionTab::ComboBox47KeyDown(int key) { return client_combo_key(tdm_, key, *ComboBox47, nullptr, nullptr); }

// ---------------------------------------------------------------------------------------------

void PassportVersionTab::load_passport_versions() {
  // An empty model list gets its own message here, before id_or_stop would stop for lack of a
  // selection.
  if (ComboBox1->count() == 0) throw app::Stop(QStringLiteral("Таблица типов ККТ нет записей"));
  const int model = ComboBox1->id_or_stop();
  db::Statement s(tdm_.database());
  s.execute(sql::kPassportVersions, {model});
  // A version has no id of its own, so every item carries 0. Later queries identify the version by
  // its text, together with the model where they need it.
  std::vector<app::LookupModel::Item> items;
  while (s.fetch()) items.push_back({s.text(0), 0});
  s.close();
  ComboBox2->set_items(std::move(items));
}

void PassportVersionTab::load_passport_components() {
  struct Kind {
    const char* code;
    app::LookupCombo* number;
    app::LookupCombo* text;
    app::LookupCombo* software;
  };
  // The codes are the values the query selects a component kind by, so they must match the
  // database, unlike the captions in lay_out. They are UTF-8 literals, hence fromUtf8 below.
  const Kind kinds[] = {{"ПУ", ComboBox3, ComboBox8, nullptr},
                        {"СП", ComboBox4, ComboBox9, ComboBox57},
                        {"ФП", ComboBox5, ComboBox10, ComboBox58},
                        {"ДО", ComboBox6, ComboBox11, ComboBox59},
                        {"ППП", ComboBox7, ComboBox12, nullptr}};
  const int model = ComboBox1->id_or_stop();
  db::Statement s(tdm_.database());
  for (const Kind& k : kinds) {
    s.execute(sql::kComponents, {ComboBox2->currentText(), model, QString::fromUtf8(k.code)});
    std::vector<app::LookupModel::Item> numbers;
    std::vector<app::LookupModel::Item> texts;
    std::vector<app::LookupModel::Item> software;
    while (s.fetch()) {
      // One row feeds the number, name and software lists under the same id, so the same index
      // means the same component in all of them. write_passport takes the id from the name list.
      const int id = static_cast<int>(s.integer(0));
      numbers.push_back({s.text(1), id});
      texts.push_back({s.text(2), id});
      software.push_back({s.text(3), id});
    }
    s.close();
    k.number->set_items(std::move(numbers));
    k.text->set_items(std::move(texts));
    // For the printer and the program package the software column is read but dropped, as they
    // have no combo for it.
    if (k.software) k.software->set_items(std::move(software));
  }
  // Empty text and "00" are both shown as "--", for example a board software version of "00". Only
  // the text changes, the current index stays. The number and name of the printer, board and
  // memory are left as read.
  for (app::LookupCombo* c : {ComboBox57, ComboBox58, ComboBox6, ComboBox11, ComboBox59, ComboBox7, ComboBox12})
    if (c->currentText().isEmpty() || c->currentText() == QStringLiteral("00")) c->setEditText(QStringLiteral("--"));
}

// The client list is filled before the register is checked, so it is loaded even when no register
// is selected and the method stops.
void PassportVersionTab::find_kkm_passport() {
  load_all_clients(tdm_, *ComboBox47);
  const int kkm = ComboBox56->id_or_stop();
  db::Statement s(tdm_.database());
  // Only the first row is used. Without one the passport combo gets a single empty item with id 0,
  // which clears the previous passport instead of leaving it beside a register it does not belong
  // to.
  s.execute(sql::kRegisterPassport, {kkm});
  if (s.fetch())
    ComboBox46->set_items({{s.text(0), static_cast<int>(s.integer(1))}});
  else
    ComboBox46->set_items({{QString(), 0}});
  s.close();
}

// The reverse of find_kkm_passport: from the selected passport to the register that points at it.
void PassportVersionTab::find_passport_kkm() {
  load_all_clients(tdm_, *ComboBox47);
  const int passport = ComboBox46->id_or_stop();
  db::Statement s(tdm_.database());
  s.execute(sql::kPassportRegister, {passport});
  if (s.fetch()) {
    // Columns 1 and 2 build the register's text, column 0 is its id and column 3 the id of its
    // model. When no register is found the model selection stays as it was.
    ComboBox56->set_items({{register_text(s.text(1), s.text(2)), static_cast<int>(s.integer(0))}});
    ComboBox1->select_id(static_cast<int>(s.integer(3)));
  } else {
    ComboBox56->set_items({{QString(), 0}});
  }
  s.close();
}

void PassportVersionTab::show_client_signer() {
  // The index also changes when the list is emptied or loses its selection; without this test
  // id_or_stop would stop the operation then.
  if (!ComboBox47->has_choice()) return;
  db::Statement s(tdm_.database());
  s.execute(sql::kClientSigner, {ComboBox47->id_or_stop()});
  // When the client has no signer row, the texts already in the fields stay. Of the two, only the
  // position in Edit10 is written with the passport; Edit2 serves the printout.
  if (s.fetch()) {
    Edit2->setText(s.text(0));
    Edit10->setText(s.text(1));
  }
  s.close();
}

void PassportVersionTab::write_passport() {
  // Kept before the search, because find_passports refills the combo and selects its first item.
  // With "12" typed the list may begin with "112", and only the saved text can then pick out "12".
  const QString typed = ComboBox46->currentText();
  find_passports(tdm_, ComboBox2->currentText(), *ComboBox46);
  if (ComboBox46->count() == 0) throw app::Stop(QStringLiteral("Нет такого ПВ в базе!"));
  // The passport written is the one whose number is the number typed, never another that holds it.
  if (!select_item_by_text(*ComboBox46, typed)) throw app::Stop(QStringLiteral("Нет такого ПВ в базе!"));
  const int passport = ComboBox46->id_or_stop();
  const bool in_force = CheckBox16->isChecked();
  // The order is that of the marks in kWritePassport, with the passport's id last. Every id is
  // taken here, before the question and the unit, so a missing selection stops the operation with
  // nothing written.
  const std::vector<db::Param> values{in_force ? 1 : 0,           ComboBox8->id_or_stop(),
                                      ComboBox9->id_or_stop(),     ComboBox10->id_or_stop(),
                                      ComboBox11->id_or_stop(),    ComboBox12->id_or_stop(),
                                      ComboBox13->id_or_stop(),    ComboBox47->id_or_stop(),
                                      Edit10->text(),              ComboBox1->id_or_stop(),
                                      passport};
  // A passport set out of force is taken off the registers that point at it, after the question.
  std::vector<int> fitted;
  if (!in_force) {
    const auto agreed = agree_passport_off_registers(tdm_, passport, typed, kPassportCaption, kPassportNotWritten);
    // No value means the operator said No, and nothing is written. An empty list is different: no
    // register points at the passport, no question was asked, and the write goes on.
    if (!agreed) return;
    fitted = *agreed;
  }
  db::Statement s(tdm_.database());
  // The unit opens only after the question is answered, so it is not held open while the operator
  // decides.
  app::UnitOfWork unit(tdm_, app::kInsertFailed);
  unit.execute_changing(s, sql::kWritePassport, values);
  // Runs in the same unit and before the commit, so the passport's new state and its removal from
  // the registers are kept or undone together. It gets the list agreed on, to notice registers
  // fitted with the passport since the question.
  if (!in_force) take_passport_off_registers(unit, tdm_, passport, typed, fitted, kPassportNotWritten);
  unit.commit();
}

void PassportVersionTab::change_passport() {
  if (ComboBox46->currentText().isEmpty()) throw app::Stop(QStringLiteral("Укажите номер паспорта версии!"));
  find_passports(tdm_, ComboBox2->currentText(), *ComboBox46);
  if (ComboBox46->count() == 0) throw app::Stop(QStringLiteral("Нет такого паспорта версии!"));
  if (ComboBox46->count() > 1)
    throw app::Stop(QStringLiteral("Слишком много паспортов версии. Ограничте условия для изменения !"));
}

}  // namespace forms
