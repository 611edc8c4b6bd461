/*
 * Runs the tab that records the replacement of a register's EKLZ tape: it builds the fields, loads
 * an act or a register's tapes into them, and writes acts, tapes and their links. Two parallel
 * columns hold the removed tape (ComboBox27, ComboBox21, DateTimePicker5, CheckBox3) and the
 * fitted one (ComboBox24, ComboBox22, DateTimePicker6, CheckBox4), and a bool named old picks the
 * column. The widgets are the only state between calls. Keys and buttons enter through
 * app::guarded, to which an app::Stop thrown in a loader or writer travels. Writers ask their
 * questions first and then open one unit of work.
 */
#include "forms/psapver_/eklz_tab.h"

#include "app/Udmss.h"
#include "app/clock.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/input_limits.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/show_ifns_city.h"
#include "app/status_bar.h"
#include "app/widgets.h"
#include "app/writing.h"
#include "db/statement.h"
#include "app/number_checks.h"
#include "app/number_colouring.h"
#include "forms/psapver_/act_lists.h"
#include "forms/psapver_/act_steps.h"
#include "forms/psapver_/passport_routines.h"
#include "forms/psapver_/passport_widgets.h"
#include "forms/psapver_/psapver_sql.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace forms {

namespace sql = psapver_sql;
using namespace psapver;

namespace {

const QString kActCaption = QStringLiteral("Добавление нового акта замены ЭКЛЗ");
const QString kNotAdded = QStringLiteral("Новые данные не добавлены");
// Both the first state of Edit19 and CheckBox5Click use this text, so the field looks the same
// after the box is cleared and ticked again.
const QString kUsedUp = QStringLiteral("ЗАКОНЧИЛСЯ ВРЕМЕННОЙ РЕСУРС ЭКЛЗ");

}  // namespace

EklzTab::EklzTab(app::TDM& tdm, QStatusBar& status_bar, QWidget* parent)
    : PassportTab(parent), tdm_(tdm), status_bar_(status_bar) {
  // The order matters: the three later steps dereference the widget pointers that create_controls
  // sets.
  create_controls();
  lay_out();
  connect_controls();
  limit_inputs();
}

void EklzTab::create_controls() {
  DateTimePicker4 = app::make_date_picker(this, QStringLiteral("DateTimePicker4"));
  ComboBox63 = app::make_lookup(this, QStringLiteral("ComboBox63"), QStringLiteral("Сортировка"));
  ComboBox25 = make_number_combo(this, QStringLiteral("ComboBox25"), QStringLiteral("№ замены ЭКЛЗ"), 10);
  ComboBox17 = app::make_lookup(this, QStringLiteral("ComboBox17"), QStringLiteral("Клиент"), true, true,
                                app::Placeholder::IsEmpty);
  ComboBox17->setToolTip(
      QStringLiteral("F5-Поиск по части названия; F8-Загрузка всего списка клиентов; ENTER-загрузка номеров договора"));
  ComboBox30 = app::make_lookup(this, QStringLiteral("ComboBox30"), QStringLiteral("ИФНС"), false, true,
                                app::Placeholder::IsEmpty);
  ComboBox23 = app::make_lookup(this, QStringLiteral("ComboBox23"), QStringLiteral("ККТ тип"), true, true,
                                app::Placeholder::IsEmpty);
  CheckBox10 = make_check(this, QStringLiteral("CheckBox10"), QStringLiteral("С загрузкой"), true);
  ComboBox32 = make_number_combo(this, QStringLiteral("ComboBox32"), QStringLiteral("Договор"), 10);
  ComboBox33 = make_number_combo(this, QStringLiteral("ComboBox33"), QStringLiteral("Договор"), 10);
  ComboBox31 = app::make_lookup(this, QStringLiteral("ComboBox31"), QStringLiteral("ИФНС город"), false);
  // The town is never picked by hand: show_ifns_city derives it from the inspectorate in
  // ComboBox30.
  ComboBox31->setEnabled(false);
  ComboBox19 = app::make_lookup(this, QStringLiteral("ComboBox19"), QStringLiteral("ККМ номер"), true, true,
                                app::Placeholder::IsEmpty);
  Edit1 = app::make_edit(this, QStringLiteral("Edit1"), false);
  ComboBox26 = app::make_lookup(this, QStringLiteral("ComboBox26"), QStringLiteral("Мастер"), true, true,
                                app::Placeholder::IsEmpty);
  ComboBox27 = make_number_combo(this, QStringLiteral("ComboBox27"), QStringLiteral("ЭКЛЗ зав №"), 13,
                                 app::Placeholder::IsEmpty);
  ComboBox21 = make_number_combo(this, QStringLiteral("ComboBox21"), QStringLiteral("ЭКЛЗ рег. №"), 10);
  DateTimePicker5 = app::make_date_picker(this, QStringLiteral("DateTimePicker5"));
  CheckBox3 = make_check(this, QStringLiteral("CheckBox3"), QStringLiteral("Статус"), false);
  Button5 = app::make_button(this, QStringLiteral("Button5"), QStringLiteral("+"));
  ComboBox24 = make_number_combo(this, QStringLiteral("ComboBox24"), QStringLiteral("ЭКЛЗ зав №"), 13,
                                 app::Placeholder::IsEmpty);
  ComboBox22 = make_number_combo(this, QStringLiteral("ComboBox22"), QStringLiteral("ЭКЛЗ рег. №"), 10);
  DateTimePicker6 = app::make_date_picker(this, QStringLiteral("DateTimePicker6"));
  CheckBox4 = make_check(this, QStringLiteral("CheckBox4"), QStringLiteral("Статус"), false);
  Button6 = app::make_button(this, QStringLiteral("Button6"), QStringLiteral("+"));
  Edit19 = app::make_edit(this, QStringLiteral("Edit19"));
  // Text, read-only state and the ticked CheckBox5 below start out in agreement, just as
  // CheckBox5Click would leave them.
  Edit19->setText(kUsedUp);
  Edit19->setReadOnly(true);
  CheckBox5 = make_check(this, QStringLiteral("CheckBox5"), QStringLiteral("Закончилась ЭКЛЗ"), true);
  Edit6 = app::make_edit(this, QStringLiteral("Edit6"));
  CheckBox6 = make_check(this, QStringLiteral("CheckBox6"), QStringLiteral("Дата сегодня"), true);
  // The index is the meaning: print_documents prints the application unless button 1 is checked
  // and the conclusion unless button 0 is. With button 2 checked neither exception holds, so both
  // are printed. Reordering these texts would change what gets printed.
  const char* kinds[] = {"Заявл.", "Закл.", "Закл.+Заявл."};
  for (int i = 0; i < 3; ++i) {
    RadioGroup1[i] = new QRadioButton(QString::fromUtf8(kinds[i]), this);
    RadioGroup1[i]->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
  }
  RadioGroup1[2]->setChecked(true);
  Button10 = app::make_button(this, QStringLiteral("Button10"), QStringLiteral("Без акта"));
}

void EklzTab::lay_out() {
  auto* group = new QGroupBox(QStringLiteral("Тип  акта"), this);
  auto* radios = new QHBoxLayout(group);
  // Adding the buttons to the group's layout makes the group box their parent, and Qt keeps radio
  // buttons with one parent mutually exclusive.
  for (QRadioButton* r : RadioGroup1) radios->addWidget(r);
  GridRows rows(this);
  rows.add({"Дата", DateTimePicker4, "Сортировка", ComboBox63});
  rows.add({"№ замены ЭКЛЗ", ComboBox25, "Клиент", {ComboBox17, 3}});
  rows.add({"ИФНС", ComboBox30, "ИФНС город", ComboBox31, "Договор", ComboBox32, ComboBox33});
  rows.add({"ККТ тип", ComboBox23, "ККМ номер", ComboBox19, CheckBox10});
  rows.add({"РНМ", Edit1, "Мастер", ComboBox26});
  // The removed tape's column and the fitted one's.
  rows.add({"", "Снимаемая ЭКЛЗ", "", "Новая ЭКЛЗ"});
  rows.add({"ЭКЛЗ зав №", ComboBox27, "", ComboBox24});
  rows.add({"ЭКЛЗ рег. №", ComboBox21, "", ComboBox22});
  rows.add({"Дата", DateTimePicker5, "", DateTimePicker6});
  rows.add({"", CheckBox3, Button5, CheckBox4, Button6});
  rows.add({"Описание", {Edit19, 3}, CheckBox5});
  rows.add({"Дополнительная информация", {Edit6, 3}, CheckBox6});
  rows.add({{group, 3}, Button10});
  rows.finish();
}

// Key handlers return true for a key they have dealt with and false for one they leave alone.
// Connections made here also fire when the loaders change the widgets, so the order of assignments
// in load_eklz_act depends on them.
void EklzTab::connect_controls() {
  app::on_key_down(ComboBox25, [this](int key) { return ComboBox25KeyDown(key); });
  app::on_key_down(ComboBox19, [this](int key) { return ComboBox19KeyDown(key); });
  app::on_key_down(ComboBox17, [this](int key) { return ComboBox17KeyDown(key); });
  // The four tape boxes share one handler; each lambda captures its own box pointer by value,
  // which is how the handler knows where the key was pressed.
  for (app::LookupCombo* box : {ComboBox27, ComboBox21, ComboBox24, ComboBox22})
    app::on_key_down(box, [this, box](int key) { return EklzBoxKeyDown(*box, key); });
  // The factory number box comes first and the registration number box second in each pair, one
  // pair for each column.
  pair_lists(*ComboBox27, *ComboBox21);
  pair_lists(*ComboBox24, *ComboBox22);
  app::keep_eklz_pair_coloured(*ComboBox27, *ComboBox21);
  app::keep_eklz_pair_coloured(*ComboBox24, *ComboBox22);
  // The cast picks the int signal, since currentIndexChanged has a QString overload in Qt 5.
  connect(ComboBox30, qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this] { app::guarded(tdm_.dialogs(), [this] { app::show_ifns_city(tdm_, *ComboBox30, *ComboBox31); }); });
  // Whatever the key, the town is refreshed and false is returned, so the key is not taken away
  // from the box.
  app::on_key_down(ComboBox30, [this](int) {
    app::guarded(tdm_.dialogs(), [this] { app::show_ifns_city(tdm_, *ComboBox30, *ComboBox31); });
    return false;
  });
  // This link runs one way: a new act date becomes the fitted tape's date, while changing
  // DateTimePicker6 leaves the act date alone. A tape date that must differ has to be set after
  // the act date.
  connect(DateTimePicker4, &QDateEdit::dateChanged, this, [this](QDate d) { DateTimePicker6->setDate(d); });
  // The signal is clicked, not toggled, so only the operator's click resets Edit19; a setChecked
  // from code would leave the description as it is.
  connect(CheckBox5, &QCheckBox::clicked, this, &EklzTab::CheckBox5Click);
  connect(Button5, &QPushButton::clicked, this, &EklzTab::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &EklzTab::Button6Click);
  connect(Button10, &QPushButton::clicked, this, &EklzTab::Button10Click);
}

void EklzTab::limit_inputs() {
  // Fields are matched to the statement's marks by position, in the order add_eklz_act binds its
  // values. The seven nullptr entries hold the places of client, register, old tape, new tape,
  // master, date and inspectorate, which are not typed text. A column added to the insert needs an
  // entry here at the same place.
  app::guarded(tdm_.dialogs(), [this] {
    // The change writes the same columns as the insert.
    app::limit_to_marks(tdm_.database(), sql::kInsertEklzAct,
                        {ComboBox25->lineEdit(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         ComboBox32->lineEdit(), ComboBox33->lineEdit(), Edit1, Edit6, Edit19});
    // The registration number stands before the factory number here, the reverse of the order in
    // which insert_eklz takes them.
    app::limit_to_marks(tdm_.database(), sql::kInsertEklz, {ComboBox21->lineEdit(), ComboBox27->lineEdit()});
    app::limit_to_marks(tdm_.database(), sql::kInsertEklz, {ComboBox22->lineEdit(), ComboBox24->lineEdit()});
  });
}

void EklzTab::write_record() {
  app::guarded(tdm_.dialogs(), [this] { add_eklz_act(); });
}

void EklzTab::change_record() {
  app::guarded(tdm_.dialogs(), [this] { change_eklz_act(); });
}

// ---------------------------------------------------------------------------------------------
// Handlers

bool EklzTab::ComboBox25KeyDown(int key) {
  if (key != Qt::Key_F3) return false;
  app::guarded(tdm_.dialogs(), [this] { load_eklz_act(); });
  return true;
}

// Passed to register_combo_key as the action that loads a register with its client, contract and
// tape. Today's date goes in last because load_kkm_eklz puts the stored tape date into
// DateTimePicker6; set earlier, it would be overwritten. With CheckBox6 cleared the stored date
// stays.
void EklzTab::register_keys_f3() {
  load_all_clients(tdm_, *ComboBox17);
  load_kkm_contract(tdm_, *ComboBox19, *ComboBox17, *ComboBox31, *ComboBox30, *ComboBox33, *ComboBox32);
  load_kkm_eklz();
  if (CheckBox6->isChecked()) DateTimePicker6->setDate(app::today());
}

// F2 lists the register's tapes and F7 reloads client and contract without touching the tape
// boxes. Other keys go to the handler shared with other tabs, which also gets the model box and
// CheckBox10.
bool EklzTab::ComboBox19KeyDown(int key) {
  switch (key) {
    case Qt::Key_F2:
      app::guarded(tdm_.dialogs(), [this] {
        app::require_choice(*ComboBox19, QStringLiteral("Укажите ККМ"));
        load_kkm_all_eklz();
      });
      return true;
    case Qt::Key_F7:
      app::guarded(tdm_.dialogs(), [this] {
        load_all_clients(tdm_, *ComboBox17);
        load_kkm_contract(tdm_, *ComboBox19, *ComboBox17, *ComboBox31, *ComboBox30, *ComboBox33, *ComboBox32);
      });
      return true;
    default:
      return register_combo_key(tdm_, key, *ComboBox19, *ComboBox23, *CheckBox10, [this] { register_keys_f3(); });
  }
}

bool EklzTab::ComboBox17KeyDown(int key) { return client_combo_key(tdm_, key, *ComboBox17, ComboBox32, ComboBox33); }

// F8 empties only the box it was pressed in. F5 searches by that box's number and passes the other
// box of the same column along to be filled, so a search in ComboBox21 works with ComboBox27 and
// never touches the fitted tape's numbers.
bool EklzTab::EklzBoxKeyDown(app::LookupCombo& box, int key) {
  if (key == Qt::Key_F8) {
    box.clear_items();
    return true;
  }
  if (key != Qt::Key_F5) return false;
  app::guarded(tdm_.dialogs(), [&] {
    if (&box == ComboBox27) find_eklz_by_zn(tdm_, *ComboBox27, *ComboBox21);
    if (&box == ComboBox21) find_eklz_by_rn(tdm_, *ComboBox21, *ComboBox27);
    if (&box == ComboBox24) find_eklz_by_zn(tdm_, *ComboBox24, *ComboBox22);
    if (&box == ComboBox22) find_eklz_by_rn(tdm_, *ComboBox22, *ComboBox24);
    // Both pairs are coloured again after any search, so this step need not know which column
    // changed.
    app::colour_eklz_pair(*ComboBox27, *ComboBox21);
    app::colour_eklz_pair(*ComboBox24, *ComboBox22);
  });
  return true;
}

// Ticked means the standard reason, locked; cleared means an empty field open for typing. Ticking
// the box again replaces whatever was typed.
void EklzTab::CheckBox5Click() {
  Edit19->setText(CheckBox5->isChecked() ? kUsedUp : QString());
  Edit19->setReadOnly(CheckBox5->isChecked());
}

void EklzTab::Button5Click() {
  app::guarded(tdm_.dialogs(), [this] { add_eklz_row(true); });
}

void EklzTab::Button6Click() {
  app::guarded(tdm_.dialogs(), [this] { add_eklz_row(false); });
}

void EklzTab::Button10Click() {
  app::guarded(tdm_.dialogs(), [this] { assign_eklz_without_act(); });
}

// ---------------------------------------------------------------------------------------------
// Loading

void EklzTab::load_kkm_eklz() {
  // Every check, the register's key included, comes before the boxes are cleared, so a stop leaves
  // the tapes shown so far in place.
  if (ComboBox19->currentText().isEmpty()) throw app::Stop(QStringLiteral("Укажите условие отбора."));
  if (ComboBox23->count() == 0) throw app::Stop(QStringLiteral("Не выбран ККМ."));
  const int kkm = ComboBox19->id_or_stop();
  for (app::LookupCombo* c : {ComboBox27, ComboBox21, ComboBox24, ComboBox22}) c->clear_items();
  db::Statement s(tdm_.database());
  s.execute(sql::kRegisterEklz, {kkm});
  // One row is read, and its tape goes into both columns with the same key. The operator then
  // replaces the right-hand one with the new tape; if that is forgotten, ask_same_numbers notices
  // the equal numbers. When there is no row, the four boxes stay empty.
  if (s.fetch()) {
    Edit1->setText(s.text(0));
    const int id = static_cast<int>(s.integer(1));
    ComboBox27->set_items({{s.text(2), id}});
    ComboBox24->set_items({{s.text(2), id}});
    ComboBox21->set_items({{s.text(3), id}});
    ComboBox22->set_items({{s.text(3), id}});
    CheckBox3->setChecked(s.integer(4) != 0);
    CheckBox4->setChecked(s.integer(4) != 0);
    DateTimePicker5->setDate(s.date(5));
    DateTimePicker6->setDate(s.date(5));
  }
  s.close();
}

void EklzTab::load_kkm_all_eklz() {
  // The count is reset before the read, so if no register is chosen or the read fails, the panel
  // shows zero and not the count of an earlier list.
  app::set_status_panel(status_bar_, 2, count_text(0));
  // Only the removed tape's column receives the list; the fitted tape's boxes keep their contents.
  fill_eklz_pair(tdm_, sql::kRegisterAllEklz, {ComboBox19->id_or_stop()}, *ComboBox27, *ComboBox21);
  app::colour_eklz_pair(*ComboBox27, *ComboBox21);
  app::set_status_panel(status_bar_, 2, count_text(ComboBox27->count()));
}

// Shows one tape in the given column, each number box holding a single item whose id is the tape's
// key, so that id_or_stop can later return it.
void EklzTab::load_eklz_into(int eklz_id, app::LookupCombo& zn, app::LookupCombo& rn, QDateEdit& date,
                             QCheckBox& status) {
  db::Statement s(tdm_.database());
  s.execute(sql::kEklz, {eklz_id});
  if (s.fetch()) {
    zn.set_items({{s.text("eklzzn"), eklz_id}});
    rn.set_items({{s.text("eklzrn"), eklz_id}});
    date.setDate(s.date("eklzdate"));
    status.setChecked(s.integer("eklzStat") != 0);
  } else {
    // An empty item with id 0 replaces the previous tape, so numbers of an act loaded earlier do
    // not remain on screen.
    zn.set_items({{QString(), 0}});
    rn.set_items({{QString(), 0}});
  }
  s.close();
}

// Loads the act whose number is in ComboBox25. Keys and contract texts are copied into locals so
// that the statement can be closed before the helpers below run reads of their own. For an unknown
// number the keys stay 0 and are still passed on to the register, tape and client helpers, while
// the act's own fields keep their contents.
void EklzTab::load_eklz_act() {
  db::Statement s(tdm_.database());
  s.execute(sql::kEklzAct, {ComboBox25->currentText()});
  const bool found = s.fetch();
  int kkm = 0;
  int old_eklz = 0;
  int new_eklz = 0;
  int ifns = 0;
  int client = 0;
  QString number;
  QString suffix;
  if (found) {
    // This assignment must precede the loading of the new tape: it changes DateTimePicker6 too,
    // through the dateChanged link. For an act of 5 March with a tape dated 1 March,
    // DateTimePicker6 first shows 5 March and load_eklz_into then corrects it to 1 March.
    DateTimePicker4->setDate(s.date("eklzchangedate"));
    Edit19->setText(s.text("eklzchangedescription"));
    Edit1->setText(s.text("eklzchangernm"));
    Edit6->setText(s.text("EKLZCHANGEDESKR"));
    ComboBox26->select_id(static_cast<int>(s.integer("eklzchangemastid")));
    kkm = static_cast<int>(s.integer("eklzchangekkmid"));
    old_eklz = static_cast<int>(s.integer("eklzchangeeklz1id"));
    new_eklz = static_cast<int>(s.integer("eklzchangeeklz2id"));
    ifns = static_cast<int>(s.integer("EKLZCHANGEIFNSID"));
    client = static_cast<int>(s.integer("eklzchangeklientid"));
    number = s.text("EKLZCHANGEDOGNUM");
    suffix = s.text("EKLZCHANGEDOGNUMSUFF");
  }
  s.close();
  if (found) {
    ComboBox32->setEditText(number);
    ComboBox33->setEditText(suffix);
  }
  show_single_register(tdm_, *ComboBox19, *ComboBox23, kkm);
  load_eklz_into(old_eklz, *ComboBox27, *ComboBox21, *DateTimePicker5, *CheckBox3);
  load_eklz_into(new_eklz, *ComboBox24, *ComboBox22, *DateTimePicker6, *CheckBox4);
  if (found) ComboBox30->select_id(ifns);
  show_single_client(tdm_, *ComboBox17, client);
  // Called explicitly because currentIndexChanged is not emitted when the act has the inspectorate
  // that was already selected.
  app::show_ifns_city(tdm_, *ComboBox30, *ComboBox31);
}

// ---------------------------------------------------------------------------------------------
// Writing

bool EklzTab::ask_or_cancel(const QString& text, const QString& caption) {
  return app::confirm_write(tdm_.dialogs(), text, caption, kNotAdded);
}

// Compares the shown texts, not the keys, so typed tapes that have no row yet are covered too.
// Factory and registration numbers are asked about separately: if both coincide, the operator must
// agree twice, and the first refusal ends the check.
bool EklzTab::ask_same_numbers() {
  if (ComboBox27->currentText() == ComboBox24->currentText() &&
      !ask_or_cancel(QStringLiteral("Внимание! Совпадение заводских номеров ЭКЛЗ1 и ЭКЛЗ2. Проверьте правильность "
                                    "введенных данных! Продолжить?"),
                     kActCaption))
    return false;
  return ComboBox21->currentText() != ComboBox22->currentText() ||
         ask_or_cancel(QStringLiteral("Внимание! Совпадение регистрационных номеров ЭКЛЗ1 и ЭКЛЗ2. Проверьте "
                                      "правильность введенных данных! Продолжить?"),
                       kActCaption);
}

// Neither a date other than today nor an inactive status is forbidden; each only needs consent.
// The answer changes nothing in the fields, so add_eklz_act still reads CheckBox4 to decide about
// its status statements.
bool EklzTab::ask_new_date_and_status() {
  if (DateTimePicker6->date() != app::today() &&
      !ask_or_cancel(QStringLiteral("Дата замены новой ЭКЛЗ не соответствует текущей дате. Продолжить?"), kActCaption))
    return false;
  return CheckBox4->isChecked() ||
         ask_or_cancel(QStringLiteral("Статус новой ЭКЛЗ не активен. Продолжить?"), kActCaption);
}

bool EklzTab::eklz_row_acceptable(bool old) {
  app::LookupCombo& zn = old ? *ComboBox27 : *ComboBox24;
  app::LookupCombo& rn = old ? *ComboBox21 : *ComboBox22;
  auto& dialogs = tdm_.dialogs();
  // The trimmed texts go back into the boxes because the callers read the boxes again for the
  // insert. A typed \" 123 \" is thus checked, stored and later searched for as \"123\".
  rn.setEditText(rn.currentText().trimmed());
  zn.setEditText(zn.currentText().trimmed());
  if (!app::check_eklz_pair(dialogs, rn.currentText(), zn.currentText())) {
    app::tell_not_written(dialogs, QStringLiteral("Новая ЭКЛЗ не добавлена"));
    return false;
  }
  // Reached only with a well-formed pair. Both refusals have told the operator the reason, so
  // callers just return.
  if (eklz_exists(tdm_, zn.currentText(), rn.currentText())) {
    app::tell_not_written(dialogs, QStringLiteral("Такая ЭКЛЗ уже есть!"));
    return false;
  }
  return true;
}

bool EklzTab::insert_eklz_row(bool old) {
  if (!eklz_row_acceptable(old)) return false;
  app::LookupCombo& zn = old ? *ComboBox27 : *ComboBox24;
  app::LookupCombo& rn = old ? *ComboBox21 : *ComboBox22;
  // Copies are taken because find_eklz_by_zn works on these same boxes and may change their texts,
  // while select_eklz_pair needs the numbers as inserted.
  const QString z = zn.currentText();
  const QString r = rn.currentText();
  insert_eklz(tdm_, z, r, (old ? DateTimePicker5 : DateTimePicker6)->date());
  tdm_.dialogs().message(QStringLiteral("Новая ЭКЛЗ добавлена"), QStringLiteral("Добавление записи"),
                         app::Icon::Warning);
  find_eklz_by_zn(tdm_, zn, rn);
  // The row just added is the one selected, not another whose number holds the one typed.
  select_eklz_pair(zn, rn, z, r);
  return true;
}

void EklzTab::add_eklz_row(bool old) {
  auto& dialogs = tdm_.dialogs();
  if (!app::confirm_write(dialogs, QStringLiteral("Вы хотите добавить новую ЭКЛЗ?"),
                         QStringLiteral("Добавление новой ЭКЛЗ"), QStringLiteral("Новая ЭКЛЗ не добавлена")))
    return;
  // Date and status are questioned only for the fitted tape; a removed one normally carries an
  // earlier date.
  if (!old && !ask_new_date_and_status()) return;
  insert_eklz_row(old);
}

// Proposes the number that follows the highest zeroing act, so that the two acts can share it.
// Texts that are not whole numbers are skipped: from \"7\", \" 12 \" and \"15a\" the maximum is 12
// and the proposal 13. With no usable number it is 1. The operator may decline and keep the typed
// number.
void EklzTab::check_act_number() {
  db::Statement s(tdm_.database());
  s.execute(sql::kZeroActNumbers);
  int max = 0;
  while (s.fetch()) {
    bool ok = false;
    const int n = s.text(0).trimmed().toInt(&ok);
    if (ok && n > max) max = n;
  }
  s.close();
  const int expected = max + 1;
  const int typed = act_number(ComboBox25->currentText());
  if (typed == expected) return;
  const QString question =
      QStringLiteral("Номер нового акта замены ЭКЛЗ не совпадает с номером последнего акта обнуления \n") +
      QStringLiteral("заменить номер акта замены ЭКЛЗ ") + ComboBox25->currentText() + QStringLiteral(" на номер ") +
      QString::number(expected) + QStringLiteral("?\n") +
      QStringLiteral("В этом случае номер замены ЭКЛЗ и акта обнуления будут совпадать.");
  if (tdm_.dialogs().ask(question, QStringLiteral("Расхождение номеров актов")))
    ComboBox25->setEditText(QString::number(expected));
}

// A new act passes false because its tapes may be typed in without a row yet, which
// plan_missing_eklz settles. A change passes true, as it adds no tapes and needs both keys.
void EklzTab::check_eklz_act_selections(bool tapes) {
  app::require_choices({{ComboBox19, "Укажите ККМ"},
                      {ComboBox23, "Укажите тип ККТ"},
                      {ComboBox17, "Укажите клиента"},
                      {ComboBox30, "Укажите ИФНС"},
                      {ComboBox26, "Укажите мастера"}});
  if (tapes) app::require_choices({{ComboBox27, "Выберите ЭКЛЗ"}, {ComboBox24, "Выберите ЭКЛЗ"}});
}

// Decides whether a tape must be added along with the act, without writing anything. A tape chosen
// from the list gives true with missing false; a typed one gives true with missing true once the
// operator agrees and the numbers pass. False means that the whole act is abandoned.
bool EklzTab::plan_missing_eklz(bool old, bool* missing) {
  app::LookupCombo& zn = old ? *ComboBox27 : *ComboBox24;
  app::LookupCombo& rn = old ? *ComboBox21 : *ComboBox22;
  QDateEdit& date = old ? *DateTimePicker5 : *DateTimePicker6;
  *missing = !zn.has_choice();
  if (!*missing) return true;
  const QString question = QStringLiteral("Нет такой ЭКЛЗ в базе! \n") +
                           (old ? QStringLiteral("Добавить ЭКЛЗ1 \n") : QStringLiteral("Добавить ЭКЛЗ2 \n")) +
                           QStringLiteral("з/н №") + zn.currentText() + QStringLiteral(" р/н №") + rn.currentText() +
                           QStringLiteral("\nДата активизации ") + date.date().toString(app::kDateFormat);
  return ask_or_cancel(question, QStringLiteral("Добавление новой ЭКЛЗ")) && eklz_row_acceptable(old);
}

void EklzTab::add_eklz_act() {
  // Comes first because it may replace the number in ComboBox25, and all later checks must see the
  // final one.
  check_act_number();
  if (!ask_same_numbers()) return;
  if (!ask_or_cancel(QStringLiteral("Вы хотите записать замену ЭКЛЗ"), kActCaption)) return;
  // This early look spares the operator the remaining questions; the one inside the unit is what
  // protects the write.
  if (refuse_existing_act(tdm_, sql::kEklzActId, ComboBox25->currentText())) return;
  if (!ask_new_date_and_status()) return;
  bool new_missing = false;
  bool old_missing = false;
  if (!plan_missing_eklz(false, &new_missing)) return;
  if (!plan_missing_eklz(true, &old_missing)) return;
  // Each typed tape passed its own check, since neither is in the database yet. Only this
  // comparison catches one new tape entered in both columns, which would otherwise be inserted
  // twice.
  if (old_missing && new_missing && ComboBox27->currentText() == ComboBox24->currentText() &&
      ComboBox21->currentText() == ComboBox22->currentText()) {
    app::tell_not_written(tdm_.dialogs(), QStringLiteral("Такая ЭКЛЗ уже есть!"));
    return;
  }
  check_eklz_act_selections(false);

  const int kkm = ComboBox19->id_or_stop();
  // Zero is a placeholder for a typed tape; the inserts inside the unit replace it before a
  // statement binds the key.
  int old_eklz = old_missing ? 0 : ComboBox27->id_or_stop();
  int new_eklz = new_missing ? 0 : ComboBox24->id_or_stop();
  db::Statement s(tdm_.database());
  // From here to the commit no question is asked, so the unit never waits for an answer. Act,
  // added tapes and links are committed together.
  app::UnitOfWork unit(tdm_, app::kInsertFailed);
  // What the act relies on is read inside its unit, after every question: another workstation may
  // have written the act number, added a typed tape or fitted a chosen one meanwhile.
  refuse_existing_act(unit, tdm_, sql::kEklzActId, ComboBox25->currentText());
  // Repeats the check made while planning, but only for tapes that are about to be inserted; a
  // chosen tape is expected to exist.
  if ((new_missing && eklz_exists(tdm_, ComboBox24->currentText(), ComboBox22->currentText())) ||
      (old_missing && eklz_exists(tdm_, ComboBox27->currentText(), ComboBox21->currentText())))
    unit.fail(QStringLiteral("Такая ЭКЛЗ уже есть!"), app::kWriteCancelledCaption, app::Icon::Warning);
  if (!new_missing) refuse_eklz_fitted_elsewhere(tdm_, new_eklz, kkm);
  // The old tape of another register in force stays that register's.
  if (!old_missing) refuse_eklz_fitted_elsewhere(tdm_, old_eklz, kkm);
  // A tape typed in is added as part of the act, so a refusal later leaves no row of it.
  if (new_missing) new_eklz = insert_eklz(tdm_, ComboBox24->currentText(), ComboBox22->currentText(),
                                          DateTimePicker6->date());
  if (old_missing) old_eklz = insert_eklz(tdm_, ComboBox27->currentText(), ComboBox21->currentText(),
                                          DateTimePicker5->date());
  unit.execute(s, sql::kInsertEklzAct,
               {ComboBox25->currentText(), ComboBox17->id_or_stop(), kkm, old_eklz, new_eklz,
                ComboBox26->id_or_stop(), DateTimePicker4->date(), ComboBox30->id_or_stop(),
                ComboBox32->currentText(), ComboBox33->currentText(), Edit1->text(), Edit6->text(), Edit19->text()});
  // Values are bound by position, and both keys are plain ints, so a swap would compile. These two
  // statements take the register first, while kLinkRegisterEklz below takes the tape first.
  unit.execute_changing(s, sql::kEklzOut, {kkm, old_eklz});
  unit.execute_changing(s, sql::kEklzRegister, {kkm, new_eklz});
  // A tape accepted as inactive skips this pair but is still linked to the register below. The
  // first statement is given the register alone, so it runs before the one that names the new
  // tape, which has the last word on it.
  if (CheckBox4->isChecked()) {
    unit.execute(s, sql::kRegisterEklzOut, {kkm});
    unit.execute_changing(s, sql::kEklzIn, {new_eklz});
  }
  unit.execute_changing(s, sql::kLinkRegisterEklz, {new_eklz, kkm});
  unit.commit();
  tdm_.dialogs().message(QStringLiteral("Новые данные добавлены"), QStringLiteral("Добавление записи"),
                         app::Icon::Warning);
  // A typed tape had no list item and therefore no key. Now that its row is committed, it is found
  // and selected, so a following change or assignment can use it. Tapes that were already chosen
  // are left alone.
  for (const bool old : {false, true}) {
    if (!(old ? old_missing : new_missing)) continue;
    app::LookupCombo& zn = old ? *ComboBox27 : *ComboBox24;
    app::LookupCombo& rn = old ? *ComboBox21 : *ComboBox22;
    const QString z = zn.currentText();
    const QString r = rn.currentText();
    find_eklz_by_zn(tdm_, zn, rn);
    select_eklz_pair(zn, rn, z, r);
  }
  // The list is read again so that it includes the act just written.
  fill_act_list(tdm_, *ComboBox25, sql::kEklzActs);
  // The callback is optional, hence the test, and runs only after a committed act.
  if (on_acts_changed) on_acts_changed();
}

// Rewrites the act's own row and nothing else: unlike add_eklz_act, it runs no statement for the
// tapes' status or for their link to the register. The act is found by the number in ComboBox25,
// so the number itself cannot be changed here.
void EklzTab::change_eklz_act() {
  auto& dialogs = tdm_.dialogs();
  if (!app::confirm_write(dialogs, QStringLiteral("Вы хотите изменить акт замены ЭКЛЗ?"),
                         QStringLiteral("Изменение акта замены ЭКЛЗ"), QStringLiteral("Акт замены ЭКЛЗ не изменен")))
    return;
  db::Statement s(tdm_.database());
  app::UnitOfWork unit(tdm_, app::kUpdateFailed);
  const int act = act_id(tdm_, sql::kEklzActId, ComboBox25->currentText());
  if (act == 0) unit.fail(QStringLiteral("Такого акта замены ЭКЛЗ нет!"), app::kWriteCancelledCaption, app::Icon::Warning);
  check_eklz_act_selections(true);
  // The order differs from the insert: the reason in Edit19 follows the date directly, Edit6 comes
  // before Edit1, and the act's key is last.
  unit.execute_changing(s, sql::kUpdateEklzAct,
                        {ComboBox17->id_or_stop(), ComboBox19->id_or_stop(), ComboBox27->id_or_stop(),
                         ComboBox24->id_or_stop(), ComboBox26->id_or_stop(), DateTimePicker4->date(), Edit19->text(),
                         ComboBox30->id_or_stop(), ComboBox32->currentText(), ComboBox33->currentText(),
                         Edit6->text(), Edit1->text(), act});
  unit.commit();
  dialogs.message(QStringLiteral("Акт замены ЭКЛЗ изменен"), QStringLiteral("Изменение записи"), app::Icon::Warning);
}

// Fits the new tape to the register without an act row, so neither the act number nor client,
// inspectorate and master are checked. The removed tape's column serves only for the comparison of
// numbers.
void EklzTab::assign_eklz_without_act() {
  if (!ask_same_numbers()) return;
  if (ComboBox19->currentText().isEmpty() || ComboBox19->count() == 0)
    throw app::Stop(QStringLiteral("Укажите условие отбора."));
  const QString question = QStringLiteral("         Вы хотите присвоить \n") + QStringLiteral("ЭКЛЗ зав.№ ") +
                           ComboBox24->currentText() + QStringLiteral(" рег.№ ") + ComboBox22->currentText() +
                           QStringLiteral("\n") + QStringLiteral("к ККМ ") + ComboBox23->currentText() +
                           QStringLiteral(" зав.№ ") + ComboBox19->currentText() + QStringLiteral("\n") +
                           QStringLiteral("       без акта замены ЭКЛЗ? ");
  if (!ask_or_cancel(question, QStringLiteral("Запись ЭКЛЗ"))) return;
  if (!ask_new_date_and_status()) return;
  // A typed tape is not added on this path; it must already have a row, for instance one added
  // with Button6.
  app::require_choice(*ComboBox24, QStringLiteral("Выберите ЭКЛЗ"));
  const int kkm = ComboBox19->id_or_stop();
  const int new_eklz = ComboBox24->id_or_stop();
  db::Statement s(tdm_.database());
  app::UnitOfWork unit(tdm_, app::kInsertFailed);
  // Read inside the unit, after the questions, because the tape may have been fitted to another
  // register while the operator was answering.
  refuse_eklz_fitted_elsewhere(tdm_, new_eklz, kkm);
  // Again the statement given the register alone precedes the one that fits the new tape, and the
  // register's link to that tape is written last.
  unit.execute(s, sql::kRegisterEklzOut, {kkm});
  unit.execute_changing(s, sql::kFitEklz, {kkm, new_eklz});
  unit.execute_changing(s, sql::kLinkRegisterEklz, {new_eklz, kkm});
  unit.commit();
  tdm_.dialogs().message(QStringLiteral("Новые данные добавлены"), QStringLiteral("Добавление записи"),
                         app::Icon::Warning);
}

}  // namespace forms
