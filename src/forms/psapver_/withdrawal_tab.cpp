/*
 * Builds the tab for withdrawing a register from service and moves an act between its controls and
 * the KKMEND table. The controls are the only state: loading fills them from a row found by its
 * number, and adding or changing reads them back, asks the user and writes. Adding also ends the
 * register's contract in the same unit of work, while changing rewrites the act and leaves the
 * contract's status alone. A contract that cannot be found is carried as -1 throughout. Key
 * handlers and the write commands run their database work through app::guarded or the shared key
 * routines.
 */
#include "forms/psapver_/withdrawal_tab.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/input_limits.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/show_ifns_city.h"
#include "app/text_filters.h"
#include "app/widgets.h"
#include "app/writing.h"
#include "db/statement.h"
#include "forms/psapver_/act_steps.h"
#include "forms/psapver_/passport_routines.h"
#include "forms/psapver_/passport_widgets.h"
#include "forms/psapver_/psapver_sql.h"
#include "office/numtext.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace forms {

namespace sql = psapver_sql;
using namespace psapver;

namespace {

// Passed to each confirmation of both adding and changing, so a new wording affects both
// operations.
const QString kNotAdded = QStringLiteral("Новые данные не добавлены");

}  // namespace

// The order matters: the later steps use the pointers that create_controls sets. Signals are
// connected only after the starting texts are in place, because Edit7Change reads CheckBox18 and
// CheckBox19, which are made later than Edit7.
WithdrawalTab::WithdrawalTab(app::TDM& tdm, QWidget* parent) : PassportTab(parent), tdm_(tdm) {
  create_controls();
  lay_out();
  connect_controls();
  limit_inputs();
}

// Each control gets the tab as its parent, which then owns and deletes it. Unless told otherwise,
// Qt moves the focus in the order in which widgets are made, so reordering these lines can alter
// the path of the Tab key.
void WithdrawalTab::create_controls() {
  DateTimePicker14 = app::make_date_picker(this, QStringLiteral("DateTimePicker14"));
  ComboBox62 = make_number_combo(this, QStringLiteral("ComboBox62"), QStringLiteral("№ Акта"), 10);
  ComboBox42 = app::make_lookup(this, QStringLiteral("ComboBox42"), QStringLiteral("Клиент"), true, true,
                                app::Placeholder::IsEmpty);
  ComboBox42->setToolTip(
      QStringLiteral("F5-Поиск по части названия; F8-Загрузка всего списка клиентов; ENTER-загрузка номеров договора"));
  ComboBox60 = make_number_combo(this, QStringLiteral("ComboBox60"), QStringLiteral("Договор"), 10);
  ComboBox61 = make_number_combo(this, QStringLiteral("ComboBox61"), QStringLiteral("Договор"), 10);
  ComboBox45 = app::make_lookup(this, QStringLiteral("ComboBox45"), QStringLiteral("Мастер"), true, true,
                                app::Placeholder::IsEmpty);
  ComboBox44 = app::make_lookup(this, QStringLiteral("ComboBox44"), QStringLiteral("ККТ тип"), true, true,
                                app::Placeholder::IsEmpty);
  ComboBox43 = app::make_lookup(this, QStringLiteral("ComboBox43"), QStringLiteral("ККМ номер"), true, true,
                                app::Placeholder::IsEmpty);
  CheckBox20 = make_check(this, QStringLiteral("CheckBox20"), QStringLiteral("C загрузкой"), true);
  Edit18 = app::make_edit(this, QStringLiteral("Edit18"));
  ComboBox65 = app::make_lookup(this, QStringLiteral("ComboBox65"), QStringLiteral("ИФНС"), true, true,
                                app::Placeholder::IsEmpty);
  ComboBox66 = app::make_lookup(this, QStringLiteral("ComboBox66"), QStringLiteral("Город"));
  Edit26 = app::make_edit(this, QStringLiteral("Edit26"));
  app::digit_filter(Edit26);
  // Starts at 0 and not empty, since this text goes into the statement as it stands, without the
  // conversion that the amounts get.
  Edit26->setText(QStringLiteral("0"));
  Edit7 = make_amount_edit(this, QStringLiteral("Edit7"));
  Edit22 = make_amount_edit(this, QStringLiteral("Edit22"));
  Edit24 = make_amount_edit(this, QStringLiteral("Edit24"));
  CheckBox18 = make_check(this, QStringLiteral("CheckBox18"), QStringLiteral("ОЗУ равно ФП"), false);
  CheckBox19 = make_check(this, QStringLiteral("CheckBox19"), QStringLiteral("ЭКЛЗ равно ОЗУ и ФП"), false);
  Edit31 = app::make_edit(this, QStringLiteral("Edit31"));
  // A starting text only: it is stored as the act's additional information and printed as its
  // basis, and loading an act replaces it.
  Edit31->setText(QStringLiteral("СНЯТИЕ С ТО"));
  ComboBox67 = app::make_lookup(this, QStringLiteral("ComboBox67"), QStringLiteral("Сортировка"), true, false);
  // The position counts: print_documents treats button 1 as the application alone and refuses it.
  // The texts are decoded by fromUtf8, so the source has to stay in UTF-8.
  const char* prints[] = {"КМ1", "Заявление", "КМ1+Заявление"};
  for (int i = 0; i < 3; ++i) {
    RadioGroup2[i] = new QRadioButton(QString::fromUtf8(prints[i]), this);
    RadioGroup2[i]->setObjectName(QStringLiteral("RadioGroup2_%1").arg(i));
  }
  // One button has to be on from the start, so that the print choice is never blank.
  RadioGroup2[0]->setChecked(true);
  CheckBox17 = make_check(this, QStringLiteral("CheckBox17"), QStringLiteral("Пустой акт"), false);
}

void WithdrawalTab::lay_out() {
  auto* group = new QGroupBox(QStringLiteral("Печать"), this);
  auto* radios = new QHBoxLayout(group);
  // Adding the buttons to the box's layout makes the box their parent. Qt keeps radio buttons of
  // one parent mutually exclusive, so the choice is confined to these three.
  for (QRadioButton* r : RadioGroup2) radios->addWidget(r);
  GridRows rows(this);
  rows.add({"Дата", DateTimePicker14, "№ Акта ", ComboBox62});
  rows.add({"Клиент", ComboBox42, "Мастер", ComboBox45});
  rows.add({"Договор", ComboBox60, "", ComboBox61});
  rows.add({"ККТ тип", ComboBox44, "ККМ номер", ComboBox43});
  rows.add({"Рег. номер", Edit18, "", CheckBox20});
  rows.add({"ИФНС", ComboBox65, "Город", ComboBox66});
  rows.add({"Z", Edit26, "ОЗУ", Edit7});
  rows.add({"ФП", Edit22, "ЭКЛЗ", Edit24});
  rows.add({"", CheckBox18, "", CheckBox19});
  rows.add({"Дополнительная информация", Edit31, "Сортировка", ComboBox67});
  rows.add({{group, 3}, CheckBox17});
  rows.finish();
}

void WithdrawalTab::connect_controls() {
  // The handlers return whether they used the key; for a key of no interest they answer false.
  app::on_key_down(ComboBox43, [this](int key) { return ComboBox43KeyDown(key); });
  app::on_key_down(ComboBox62, [this](int key) { return ComboBox62KeyDown(key); });
  app::on_key_down(ComboBox42, [this](int key) { return ComboBox42KeyDown(key); });
  // qOverload picks the signal that carries an index where Qt also offers one with a text. The
  // city follows each change of the ИФНС, whether made by the user or by code.
  connect(ComboBox65, qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this] { app::guarded(tdm_.dialogs(), [this] { app::show_ifns_city(tdm_, *ComboBox65, *ComboBox66); }); });
  // textChanged also fires when code sets the text, not just on typing, which is why
  // load_withdrawal has to silence Edit7.
  connect(Edit7, &QLineEdit::textChanged, this, [this] { Edit7Change(); });
}

// The list runs parallel to the thirteen values of kInsertWithdrawal: the act number is fifth, Z
// seventh, the amounts eighth to tenth, the information eleventh and the registration number
// thirteenth. A nullptr holds the place of a value that is not typed as free text, and dropping
// one would give every later field the limit of the wrong column.
void WithdrawalTab::limit_inputs() {
  app::guarded(tdm_.dialogs(), [this] {
    // The change writes the same columns as the insert.
    app::limit_to_marks(tdm_.database(), sql::kInsertWithdrawal,
                        {nullptr, nullptr, nullptr, nullptr, ComboBox62->lineEdit(), nullptr, Edit26, Edit7, Edit22,
                         Edit24, Edit31, nullptr, Edit18});
  });
}

void WithdrawalTab::write_record() {
  app::guarded(tdm_.dialogs(), [this] { add_withdrawal(); });
}

void WithdrawalTab::change_record() {
  app::guarded(tdm_.dialogs(), [this] { change_withdrawal(); });
}

// ---------------------------------------------------------------------------------------------
// Handlers

void WithdrawalTab::register_keys_f3() {
  // The client list is filled first because the next call is given the same ComboBox42 to work on.
  // That call takes the suffix box before the number box, the reverse of client_combo_key; both
  // have the same type, so a swap would compile.
  load_all_clients(tdm_, *ComboBox42);
  load_kkm_contract(tdm_, *ComboBox43, *ComboBox42, *ComboBox66, *ComboBox65, *ComboBox61, *ComboBox60);
}

// The shared routine decides what each key does; this tab supplies only its own loading step,
// through the lambda.
bool WithdrawalTab::ComboBox43KeyDown(int key) {
  return register_combo_key(tdm_, key, *ComboBox43, *ComboBox44, *CheckBox20, [this] { register_keys_f3(); });
}

// F3 loads the act whose number is in the box and F8 fills the list of acts. Any other key returns
// false and keeps its usual effect in the combo.
bool WithdrawalTab::ComboBox62KeyDown(int key) {
  if (key == Qt::Key_F3)
    app::guarded(tdm_.dialogs(), [this] { load_withdrawal(); });
  else if (key == Qt::Key_F8)
    app::guarded(tdm_.dialogs(), [this] { fill_act_list(tdm_, *ComboBox62, sql::kWithdrawals); });
  else
    return false;
  return true;
}

bool WithdrawalTab::ComboBox42KeyDown(int key) {
  return client_combo_key(tdm_, key, *ComboBox42, ComboBox60, ComboBox61);
}

void WithdrawalTab::Edit7Change() {
  // Both copies are taken from Edit7, so the second works whether or not the first box is ticked.
  // With both ticked, an entry of 1500 appears in Edit22 and Edit24 as it is typed. Ticking a box
  // copies nothing by itself; the next change of Edit7 does.
  if (CheckBox18->isChecked()) Edit22->setText(Edit7->text());
  if (CheckBox19->isChecked()) Edit24->setText(Edit7->text());
}

// ---------------------------------------------------------------------------------------------

void WithdrawalTab::check_withdrawal_selections() {
  // The contract is deliberately not in this list: an act may be written without one, and both
  // callers deal with that case themselves.
  app::require_choices({{ComboBox43, "Укажите ККМ"},
                      {ComboBox44, "Укажите тип ККТ"},
                      {ComboBox42, "Укажите клиента"},
                      {ComboBox65, "Укажите ИФНС"},
                      {ComboBox45, "Укажите мастера"}});
}

// A suffix of 0 stands for none and is not shown: 15 with 0 gives "15", 15 with 2 gives "15/2".
QString WithdrawalTab::contract_text() const {
  QString text = ComboBox60->currentText();
  if (ComboBox61->currentText() != QStringLiteral("0")) text += QLatin1Char('/') + ComboBox61->currentText();
  return text;
}

// Shared by adding and changing, which differ only in the first line. The text is taken from the
// controls at the moment of asking, so any correction to them has to be made before this is
// called.
QString WithdrawalTab::question(const QString& first_line) const {
  return first_line + office::int_text(ComboBox62->currentText()) + QStringLiteral("\n") +
         QStringLiteral("присвоенный к клиенту ") + ComboBox42->currentText() + QStringLiteral("\n") +
         QStringLiteral("договор № ") + contract_text() + QStringLiteral("\n") + QStringLiteral("за ККМ ") +
         ComboBox44->currentText() + QStringLiteral(" заводской номер  ") + ComboBox43->currentText();
}

// Brings the three amounts into their local display form before a question, a write or a printout.
// The statements do not take that form: the amounts pass through office::money_text when bound.
void WithdrawalTab::rewrite_amounts() { show_amounts_local({Edit7, Edit22, Edit24}); }

// Returns -1 when nothing fits, which cannot be mistaken for a contract because the statement
// returns only keys from 1 up. If 15/2 belongs to contracts 40 and 57 and 57 holds the chosen
// register, the answer is 57; if neither holds it, the lower key, 40. A register must be selected,
// since its key is part of the question.
int WithdrawalTab::find_contract() {
  // Contract numbers and suffixes are integers: a text that is none (an empty suffix, say) names
  // no contract.
  bool number_ok = false;
  // The flags are needed because toInt gives 0 for a text that is no number, and 0 is a real
  // suffix.
  bool suffix_ok = false;
  const int number = ComboBox60->currentText().trimmed().toInt(&number_ok);
  const int suffix = ComboBox61->currentText().trimmed().toInt(&suffix_ok);
  if (!number_ok || !suffix_ok) return -1;
  db::Statement s(tdm_.database());
  s.execute(sql::kContractByNumber, {number, suffix, ComboBox43->id_or_stop()});
  // Only the first row is read; the statement has already put the best match there.
  const int id = s.fetch() ? static_cast<int>(s.integer(0)) : -1;
  s.close();
  return id;
}

void WithdrawalTab::add_withdrawal() {
  check_withdrawal_selections();
  rewrite_amounts();
  // A new act without a number is written as number 0, which is set in the box itself so that the
  // question, the duplicate check and the insert all see the same value. Changing an act refuses
  // an empty number instead.
  if (ComboBox62->currentText().isEmpty()) ComboBox62->setEditText(QStringLiteral("0"));
  auto& dialogs = tdm_.dialogs();
  if (!app::confirm_write(dialogs, question(QStringLiteral("Вы хотите записать снятие с ТО № ")),
                         QStringLiteral("Добавление нового акта снятия с ТО"), kNotAdded))
    return;
  // The act and the end of its contract are one operation; the act number and the contract are
  // read inside it, after the question.
  db::Statement s(tdm_.database());
  app::UnitOfWork unit(tdm_, app::kInsertFailed);
  // Comes before the insert in the same unit, so an act number already taken stops the operation
  // before anything is written.
  refuse_existing_act(unit, tdm_, sql::kWithdrawalId, ComboBox62->currentText());
  // Stays -1 when no contract is found. That does not stop the act from being written; it decides
  // the last step and the closing message.
  int contract = -1;
  unit.read([&] { contract = find_contract(); });
  // The values follow the column order of kInsertWithdrawal. A missing contract is stored as -1,
  // which no contract lookup matches later.
  unit.execute(s, sql::kInsertWithdrawal,
               {ComboBox43->id_or_stop(), ComboBox42->id_or_stop(), contract, ComboBox45->id_or_stop(),
                ComboBox62->currentText(), DateTimePicker14->date(), Edit26->text(), office::money_text(Edit7->text()),
                office::money_text(Edit22->text()), office::money_text(Edit24->text()), Edit31->text(),
                ComboBox65->id_or_stop(), Edit18->text()});
  // Skipped for -1, because that key has no contract row to change.
  if (contract != -1) unit.execute_changing(s, sql::kTerminateContract, {tdm_.constants.dogfalse, contract});
  // The messages come after the commit, so they report what is already stored, and the refilled
  // list includes the new act.
  unit.commit();
  dialogs.message(QStringLiteral("Новые данные добавлены"), QStringLiteral("Добавление записи"), app::Icon::Warning);
  fill_act_list(tdm_, *ComboBox62, sql::kWithdrawals);
  // By now the act is saved. This message concerns only the contract, whose status has not been
  // changed.
  if (contract == -1) {
    app::tell_not_written(dialogs, QStringLiteral("Статус договора не рассторгнут! Нет такого договора!"));
    return;
  }
  dialogs.message(QStringLiteral("Договору № ") + contract_text() + QStringLiteral("\nприсвоен статус недействующего."),
                  QStringLiteral("Изменение записи"), app::Icon::Warning);
}

void WithdrawalTab::change_withdrawal() {
  check_withdrawal_selections();
  rewrite_amounts();
  // The number is what finds the row to change, so it cannot be replaced by 0 as it is when
  // adding.
  if (ComboBox62->currentText().isEmpty()) {
    ComboBox62->setFocus();
    throw app::Stop(QStringLiteral("Укажите номер акта"));
  }
  auto& dialogs = tdm_.dialogs();
  const QString caption = QStringLiteral("Изменение акта снятия с ТО");
  if (!app::confirm_write(dialogs, question(QStringLiteral("Вы хотите изменить снятие с ТО № ")), caption, kNotAdded))
    return;
  // The key is read after the user has agreed, so the question is not followed by a write to a key
  // found long before. 0 means that the number has no act.
  const int act = act_id(tdm_, sql::kWithdrawalId, ComboBox62->currentText());
  if (act == 0) {
    app::tell_not_written(dialogs, QStringLiteral("Нет такого акта!"));
    return;
  }
  int contract = -1;
  app::read_for_write(tdm_, app::kUpdateFailed, [&] { contract = find_contract(); });
  // Going on writes -1 over the contract key the act had until now, so the user is asked a second
  // time. Declining leaves the act as it was.
  if (contract == -1 && !app::confirm_write(dialogs, QStringLiteral("Нет такого договора! Продолжить?"), caption, kNotAdded))
    return;
  // An act deleted while the question was open changes no row and is not changed.
  db::Statement s(tdm_.database());
  app::UnitOfWork unit(tdm_, app::kUpdateFailed);
  // The thirteen values of the insert in the same order, followed by the act's key. The contract's
  // status is not updated here, even if the act now names a different contract.
  unit.execute_changing(s, sql::kUpdateWithdrawal,
                        {ComboBox43->id_or_stop(), ComboBox42->id_or_stop(), contract, ComboBox45->id_or_stop(),
                         ComboBox62->currentText(), DateTimePicker14->date(), Edit26->text(),
                         office::money_text(Edit7->text()), office::money_text(Edit22->text()),
                         office::money_text(Edit24->text()), Edit31->text(), ComboBox65->id_or_stop(), Edit18->text(),
                         act});
  unit.commit();
  dialogs.message(QStringLiteral("Акт снятие с ТО изменен"), QStringLiteral("Изменение записи"), app::Icon::Warning);
}

void WithdrawalTab::load_withdrawal() {
  db::Statement s(tdm_.database());
  s.execute(sql::kWithdrawal, {ComboBox62->currentText()});
  // An unknown number leaves the tab as it was: nothing has been cleared before this point.
  if (!s.fetch()) {
    s.close();
    return;
  }
  DateTimePicker14->setDate(s.date("kkmenddate"));
  Edit26->setText(s.text("kkmendZ"));
  Edit18->setText(s.text("kkmendrnm"));
  {
    // What was stored is shown; the copying rule does not run while an act is loaded.
    const QSignalBlocker quiet(Edit7);
    Edit7->setText(office::money_text_local(s.text("kkmendOZU")));
  }
  // Set after Edit7 and from their own columns, so amounts that differ from Edit7 appear as stored
  // even when the copying boxes are ticked.
  Edit22->setText(office::money_text_local(s.text("kkmendfp")));
  Edit24->setText(office::money_text_local(s.text("kkmendeklz")));
  Edit31->setText(s.text("KKMENDINFO"));
  // The keys are copied out before the statement is closed, because the same statement is used
  // again below for the contract.
  const int master = static_cast<int>(s.integer("KKMENDMASTID"));
  const int kkm = static_cast<int>(s.integer("KKMENDKKMID"));
  const int contract = static_cast<int>(s.integer("KKMENDDOGID"));
  const int ifns = static_cast<int>(s.integer("kkmendIFNSID"));
  const int client = static_cast<int>(s.integer("KKMENDCLIENTID"));
  s.close();
  ComboBox45->select_id(master);
  show_single_register(tdm_, *ComboBox43, *ComboBox44, kkm);
  // Both lists are emptied first, so that contracts offered for an earlier client do not stay
  // beside the loaded act.
  ComboBox60->clear_items();
  ComboBox61->clear_items();
  // An act stored with contract -1 finds no row; number and suffix then remain empty and clear
  // both boxes. find_contract reads such empty boxes as no contract.
  s.execute(sql::kContract, {contract});
  QString number;
  QString suffix;
  if (s.fetch()) {
    number = s.text(0);
    suffix = s.text(1);
  }
  s.close();
  ComboBox60->setEditText(number);
  ComboBox61->setEditText(suffix);
  ComboBox65->select_id(ifns);
  show_single_client(tdm_, *ComboBox42, client);
  // Called directly because currentIndexChanged does not fire if the loaded act has the ИФНС that
  // was already selected.
  app::show_ifns_city(tdm_, *ComboBox65, *ComboBox66);
}

}  // namespace forms
