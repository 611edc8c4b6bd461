/*
 * Runs the zeroing act tab: it builds the controls, keeps the paired counter amounts in step while
 * the operator types, and loads, inserts and changes acts. Typed amounts flow from the first value
 * of a pair to the second through text change handlers, which the check boxes steer and the shared
 * flag quiet_ silences while a stored act is loaded. Writing checks the choices, rewrites the
 * amounts, asks the operator and only then opens a unit of work. The lookup lists supply the ids
 * that are bound, while the act number is bound as text.
 */
#include "forms/psapver_/zero_act_tab.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/input_limits.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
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
#include <QLineEdit>

#include <limits>
#include <optional>

namespace forms {

namespace sql = psapver_sql;
using namespace psapver;

namespace {

// Written with "." whatever the system separator is, so it goes through money_text_local before it
// is shown. In the sums it counts as 111 kopecks.
const QString kReplacementAmount = QStringLiteral("1.11");
// Fifteen digits keep the arithmetic inside qint64: the largest amount is just under 10^17
// kopecks, and a sum of two stays under 2 * 10^17, far below the limit of about 9.2 * 10^18.
constexpr qsizetype kAmountDigits = 15;  // whole roubles

// An amount in kopecks, read as money_text reads it; nothing when it is no amount.
std::optional<qint64> kopecks(const QString& text) {
  const QString money = office::money_text(text);
  const qsizetype dot = money.indexOf(QLatin1Char('.'));
  // No point in the money form means no amount. The empty optional keeps this apart from a real
  // zero.
  if (dot < 0) return std::nullopt;
  bool whole_ok = false;
  bool part_ok = false;
  const QString whole_text = money.left(dot);
  // Held to what the act's columns store and what a sum of two can count in kopecks: a longer
  // amount is no amount, before any arithmetic.
  if (whole_text.size() > kAmountDigits) return std::nullopt;
  // An empty whole part, as in ".50", counts as 0 roubles. toLongLong would report failure for
  // empty text, so the next line sets the flag by hand.
  const qint64 whole = whole_text.isEmpty() ? 0 : whole_text.toLongLong(&whole_ok);
  if (whole_text.isEmpty()) whole_ok = true;
  const qint64 part = money.mid(dot + 1).toLongLong(&part_ok);
  if (!whole_ok || !part_ok || whole < 0) return std::nullopt;
  // "12.50" gives 12 * 100 + 50 = 1250. This holds only because money_text yields exactly two
  // decimals; a single digit after the point would be counted as kopecks, not tens of kopecks.
  return whole * 100 + part;
}

}  // namespace

namespace psapver {

// Adds in whole kopecks, so no binary fraction can creep in. "11.39" plus "1.11" is 1139 + 111 =
// 1250, which splits into 12 and 50 and is shown as "12,5" where the separator is a comma. "5.89"
// plus "1.11" is 700 and gives plain "7".
QString amount_plus(const QString& amount, const QString& added) {
  const auto a = kopecks(amount);
  const auto b = kopecks(added);
  // One unreadable amount empties the whole result, so a handler that puts it into a field clears
  // that field instead of leaving an outdated sum there.
  if (!a || !b) return {};
  const qint64 sum = *a + *b;
  QString text = QString::number(sum / 100);
  const qint64 cents = sum % 100;
  if (cents != 0) {
    // The padding matters for small remainders: 605 kopecks must read "6,05", and without the
    // leading zero it would become "6,5".
    QString fraction = QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
    // One cut is enough: "00" cannot get here, because a remainder of 0 skips this block.
    if (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    text += office::system_decimal_separator() + fraction;
  }
  return text;
}

}  // namespace psapver

// The order is binding: the later three steps use the control pointers that create_controls sets.
// Connecting after creation also means the starting texts set there run no amount rule.
ZeroActTab::ZeroActTab(app::TDM& tdm, QWidget* parent) : PassportTab(parent), tdm_(tdm) {
  create_controls();
  lay_out();
  connect_controls();
  limit_inputs();
}

void ZeroActTab::create_controls() {
  ComboBox20 = app::make_lookup(this, QStringLiteral("ComboBox20"), QStringLiteral("ККТ тип"), true, true,
                                app::Placeholder::IsEmpty);
  ComboBox14 = app::make_lookup(this, QStringLiteral("ComboBox14"), QStringLiteral("ККМ номер"), true, true,
                                app::Placeholder::IsEmpty);
  ComboBox28 = app::make_lookup(this, QStringLiteral("ComboBox28"), QStringLiteral("Клиент"), true, true,
                                app::Placeholder::IsEmpty);
  ComboBox15 = make_number_combo(this, QStringLiteral("ComboBox15"), QStringLiteral("№ Акта"), 10);
  Edit8 = app::make_edit(this, QStringLiteral("Edit8"), false);
  ComboBox18 = app::make_lookup(this, QStringLiteral("ComboBox18"), QStringLiteral("Тип акта обнуления"), true, true,
                                app::Placeholder::IsEmpty);
  DateTimePicker3 = app::make_date_picker(this, QStringLiteral("DateTimePicker3"));
  ComboBox29 = app::make_lookup(this, QStringLiteral("ComboBox29"), QStringLiteral("Мастер"), true, true,
                                app::Placeholder::IsEmpty);
  ComboBox16 = app::make_lookup(this, QStringLiteral("ComboBox16"), QStringLiteral("№ замены ЭКЛЗ"), true, true,
                                app::Placeholder::IsEmpty);
  ComboBox64 = app::make_lookup(this, QStringLiteral("ComboBox64"), QStringLiteral("Сортировка"));
  Edit20 = app::make_edit(this, QStringLiteral("Edit20"));
  Edit21 = app::make_edit(this, QStringLiteral("Edit21"), false);
  // Both numbers start at "0". Edit20Change is not connected yet, so the second one is not raised
  // to 1 here.
  for (QLineEdit* e : {Edit20, Edit21}) {
    app::digit_filter(e);
    e->setText(QStringLiteral("0"));
  }
  Edit11 = make_amount_edit(this, QStringLiteral("Edit11"));
  Edit12 = make_amount_edit(this, QStringLiteral("Edit12"));
  Edit13 = make_amount_edit(this, QStringLiteral("Edit13"));
  Edit14 = make_amount_edit(this, QStringLiteral("Edit14"));
  Edit15 = make_amount_edit(this, QStringLiteral("Edit15"));
  Edit16 = make_amount_edit(this, QStringLiteral("Edit16"));
  // The check boxes steer the amount rules and the printing. Neither the insert nor the update
  // binds them, and loading an act leaves them as the operator set them.
  CheckBox1 = make_check(this, QStringLiteral("CheckBox1"), QStringLiteral("ОЗУ равно ФП"), false);
  CheckBox2 = make_check(this, QStringLiteral("CheckBox2"), QStringLiteral("ЭКЛЗ равно ОЗУ и ФП"), false);
  CheckBox9 = make_check(this, QStringLiteral("CheckBox9"), QStringLiteral("Замена ЭКЛЗ"), false);
  Edit5 = app::make_edit(this, QStringLiteral("Edit5"));
  CheckBox15 = make_check(this, QStringLiteral("CheckBox15"), QStringLiteral("Пустой акт"), false);
}

void ZeroActTab::lay_out() {
  GridRows rows(this);
  rows.add({"ККТ тип", ComboBox20, "ККМ номер", ComboBox14});
  rows.add({"Клиент", ComboBox28, "№ Акта", ComboBox15});
  rows.add({"РНМ", Edit8, "Тип акта обнуления", ComboBox18});
  rows.add({"Дата", DateTimePicker3, "Мастер", ComboBox29});
  rows.add({"№ замены ЭКЛЗ", ComboBox16, "Сортировка", ComboBox64});
  // From here each row pairs the first value of a counter with its second one, the same pairs the
  // amount rules work on.
  rows.add({"Z", Edit20, "", Edit21});
  rows.add({"ОЗУ", Edit11, "", Edit12});
  rows.add({"ФП", Edit13, "", Edit14});
  rows.add({"ЭКЛЗ", Edit15, "", Edit16});
  rows.add({"", CheckBox1, CheckBox2, CheckBox9});
  rows.add({"Дополнительная информация", Edit5, "", CheckBox15});
  rows.finish();
}

void ZeroActTab::connect_controls() {
  app::on_key_down(ComboBox15, [this](int key) { return ComboBox15KeyDown(key); });
  app::on_key_down(ComboBox16, [this](int key) { return ComboBox16KeyDown(key); });
  app::on_key_down(ComboBox14, [this](int key) { return ComboBox14KeyDown(key); });
  app::on_key_down(ComboBox28, [this](int key) { return ComboBox28KeyDown(key); });
  // The rules form chains without a loop: Edit11 feeds Edit12, Edit13, Edit15 and Edit16, Edit12
  // feeds Edit14 and Edit16, Edit13 feeds Edit14, and Edit15 feeds Edit16. Edit14, Edit16 and
  // Edit21 have no handler and end the chains. A new rule must not lead back to an earlier field,
  // or the handlers could call each other endlessly.
  connect(Edit11, &QLineEdit::textChanged, this, [this] { Edit11Change(); });
  connect(Edit12, &QLineEdit::textChanged, this, [this] { Edit12Change(); });
  connect(Edit13, &QLineEdit::textChanged, this, [this] { Edit13Change(); });
  connect(Edit15, &QLineEdit::textChanged, this, [this] { Edit15Change(); });
  connect(Edit20, &QLineEdit::textChanged, this, [this] { Edit20Change(); });
}

// The list follows the parameters of kInsertZeroAct one by one, with nullptr where the value is an
// id or a date and not typed text. When the insert's parameters are reordered or extended, this
// list must change with the values in add_zero_act, or a field gets the limit of another column.
void ZeroActTab::limit_inputs() {
  app::guarded(tdm_.dialogs(), [this] {
    // The change writes the same columns as the insert.
    app::limit_to_marks(tdm_.database(), sql::kInsertZeroAct,
                        {ComboBox15->lineEdit(), nullptr, nullptr, nullptr, nullptr, Edit11, Edit13, Edit15, Edit12,
                         Edit14, Edit16, nullptr, nullptr, Edit8, Edit5, Edit20, Edit21});
  });
}

void ZeroActTab::write_record() {
  app::guarded(tdm_.dialogs(), [this] { add_zero_act(); });
}

void ZeroActTab::change_record() {
  app::guarded(tdm_.dialogs(), [this] { change_zero_act(); });
}

void ZeroActTab::set_quietly(QLineEdit* field, const QString& text) {
  // The earlier state is restored, not simply false, so a call made while the rules are already
  // silent does not wake them.
  const bool was = quiet_;
  quiet_ = true;
  field->setText(text);
  quiet_ = was;
}

// ---------------------------------------------------------------------------------------------
// Keys and amount rules

bool ZeroActTab::ComboBox15KeyDown(int key) {
  // F3 loads the act whose number is in the box, F8 refills the list of acts. The result is true
  // for these two keys and false for the rest.
  if (key == Qt::Key_F3)
    app::guarded(tdm_.dialogs(), [this] { load_zero_act(); });
  else if (key == Qt::Key_F8)
    app::guarded(tdm_.dialogs(), [this] { fill_act_list(tdm_, *ComboBox15, sql::kZeroActs); });
  else
    return false;
  return true;
}

bool ZeroActTab::ComboBox16KeyDown(int key) {
  if (key != Qt::Key_F3) return false;
  app::guarded(tdm_.dialogs(), [this] { load_eklz_act_into_zero(); });
  return true;
}

bool ZeroActTab::ComboBox14KeyDown(int key) {
  if (key == Qt::Key_F5)
    app::guarded(tdm_.dialogs(), [this] { find_kkm_by_number(tdm_, *ComboBox14, *ComboBox20); });
  else if (key == Qt::Key_F8)
    ComboBox14->clear_items();
  else
    return false;
  return true;
}

bool ZeroActTab::ComboBox28KeyDown(int key) {
  // Enter is turned away before the shared client key handling can see it.
  if (app::is_enter(key)) return false;
  return client_combo_key(tdm_, key, *ComboBox28, nullptr, nullptr);
}

// Each setText runs the handler of its target at once, so the order of the lines decides the
// result. With all three boxes ticked, typing 100 sets Edit13 and Edit15 to 100 and, through their
// handlers, Edit14 to 101,11 and Edit16 to 1,11. Then Edit12 becomes 101,11, and its handler
// copies that into Edit14 and Edit16.
void ZeroActTab::Edit11Change() {
  if (quiet_) return;
  if (CheckBox1->isChecked()) Edit13->setText(Edit11->text());
  if (CheckBox2->isChecked()) Edit15->setText(Edit11->text());
  if (CheckBox9->isChecked()) {
    Edit12->setText(amount_plus(Edit11->text(), kReplacementAmount));
    // Has to stay after the change of Edit12: with CheckBox2 ticked, Edit12Change has just put the
    // sum into Edit16, and this line brings back the fixed amount.
    Edit16->setText(office::money_text_local(kReplacementAmount));
  }
}

void ZeroActTab::Edit12Change() {
  if (quiet_) return;
  if (CheckBox1->isChecked()) Edit14->setText(Edit12->text());
  if (CheckBox2->isChecked()) Edit16->setText(Edit12->text());
}

// Runs both for typing and for the copy made by Edit11Change. With a replacement, 250 in this
// field makes Edit14 251,11.
void ZeroActTab::Edit13Change() {
  if (quiet_) return;
  if (CheckBox9->isChecked()) Edit14->setText(amount_plus(Edit13->text(), kReplacementAmount));
}

void ZeroActTab::Edit15Change() {
  if (quiet_) return;
  // With a replacement, the second EKLZ amount is the fixed amount itself, not a sum with the
  // first one.
  if (CheckBox9->isChecked()) Edit16->setText(office::money_text_local(kReplacementAmount));
}

void ZeroActTab::Edit20Change() {
  if (quiet_) return;
  // A text that is no integer yet (a cleared field) leaves the second number as it is.
  bool ok = false;
  const qlonglong z = Edit20->text().trimmed().toLongLong(&ok);
  // "41" makes the second number 42. The largest value is left out because adding 1 to it would
  // overflow, which is undefined for signed integers.
  if (ok && z < std::numeric_limits<qlonglong>::max()) Edit21->setText(QString::number(z + 1));
}

// ---------------------------------------------------------------------------------------------
// Loading

void ZeroActTab::rewrite_amounts() { show_amounts_local({Edit11, Edit12, Edit13, Edit14, Edit15, Edit16}); }

// Looks the act up by the text in the number box, so a number typed by hand works as well as one
// picked from the list. An unknown number leaves the screen as it is, without a message.
void ZeroActTab::load_zero_act() {
  db::Statement s(tdm_.database());
  s.execute(sql::kZeroAct, {ComboBox15->currentText()});
  if (!s.fetch()) {
    s.close();
    return;
  }
  // A loaded act shows what was stored: the amount rules do not run while it is loaded.
  const bool was = quiet_;
  quiet_ = true;
  DateTimePicker3->setDate(s.date("AKTZEROdate"));
  Edit20->setText(s.text("AKTZERONUMZ1"));
  Edit21->setText(s.text("AKTZERONUMZ2"));
  Edit8->setText(s.text("AKTZEROrnm"));
  Edit11->setText(s.text("AKTZEROOZU1"));
  Edit12->setText(s.text("AKTZEROOZU2"));
  Edit13->setText(s.text("AKTZEROfp1"));
  Edit14->setText(s.text("AKTZEROfp2"));
  Edit15->setText(s.text("AKTZEROeklz1"));
  Edit16->setText(s.text("AKTZEROeklz2"));
  Edit5->setText(s.text("AKTZERODESKR"));
  // The ids are copied out while the row is still open; the lists are set only after the statement
  // is closed.
  const int master = static_cast<int>(s.integer("AKTZEROmasdid"));
  const int kind = static_cast<int>(s.integer("AKTZEROTYPEAKTZEROID"));
  const int eklz_act = static_cast<int>(s.integer("AKTZEROEKLZCHANGEID"));
  const int kkm = static_cast<int>(s.integer("AKTZEROKKMID"));
  const int client = static_cast<int>(s.integer("AKTZEROKLIENTID"));
  s.close();
  ComboBox29->select_id(master);
  ComboBox18->select_id(kind);
  ComboBox16->select_id(eklz_act);
  // Belongs inside the silent stretch: rewriting may change the texts once more, and an active
  // rule could then replace a stored second amount with a calculated one.
  rewrite_amounts();
  quiet_ = was;
  // The returned text is dropped here on purpose of the data: Edit8 keeps the number stored with
  // the act, whereas load_eklz_act_into_zero fills Edit8 from the register.
  show_single_register(tdm_, *ComboBox14, *ComboBox20, kkm);
  show_single_client(tdm_, *ComboBox28, client);
}

// Takes only the client, the register and the registration number from the replacement act. The
// amounts, the date, the master and the kind of act stay as entered.
void ZeroActTab::load_eklz_act_into_zero() {
  db::Statement s(tdm_.database());
  s.execute(sql::kEklzActRegister, {ComboBox16->currentText()});
  if (!s.fetch()) {
    s.close();
    app::tell_not_written(tdm_.dialogs(), QStringLiteral("Такого акта обнуления нет!"));
    return;
  }
  // Columns are read by position, counted from 0, so these are the second and third of
  // kEklzActRegister; reordering that query's columns would swap or shift the ids.
  const int client = static_cast<int>(s.integer(1));
  const int kkm = static_cast<int>(s.integer(2));
  s.close();
  // The list is filled first so that the client's id has an entry to be selected.
  load_all_clients(tdm_, *ComboBox28);
  ComboBox28->select_id(client);
  Edit8->setText(show_single_register(tdm_, *ComboBox14, *ComboBox20, kkm));
}

void ZeroActTab::reload_eklz_acts() { fill_act_list(tdm_, *ComboBox16, sql::kEklzActs); }

// ---------------------------------------------------------------------------------------------
// Writing

void ZeroActTab::check_zero_act_selections() {
  // Shared by insert and change, both of which bind an id from each of these lists. The
  // replacement act is no exception: an act without a replacement needs the "0" entry chosen, not
  // an empty box.
  app::require_choices({{ComboBox20, "Укажите тип ККТ"},
                      {ComboBox14, "Выберите ККМ"},
                      {ComboBox28, "Укажите клиента"},
                      {ComboBox18, "Укажите типа акта на обнуления"},
                      {ComboBox29, "Укажите мастера"},
                      {ComboBox16, "Укажите акт замены ЭКЛЗ. Если нет замены то \"0\""}});
}

// An amount field as the database keeps it: two decimals and ".".
QString ZeroActTab::money(const QLineEdit* field) { return office::money_text(field->text()); }

void ZeroActTab::add_zero_act() {
  check_zero_act_selections();
  rewrite_amounts();
  const QString question = QStringLiteral("Вы хотите записать акт на обнуление № ") +
                           office::int_text(ComboBox15->currentText()) + QStringLiteral("\n") +
                           QStringLiteral("присвоенный к клиенту ") + ComboBox28->currentText() +
                           QStringLiteral("\n") + QStringLiteral("за ККМ ") + ComboBox20->currentText() +
                           QStringLiteral(" заводской номер  ") + ComboBox14->currentText();
  // Sets the fixed amount again just before writing, because an Edit12 typed by hand with
  // CheckBox2 ticked has been copied over Edit16.
  if (CheckBox9->isChecked()) set_quietly(Edit16, office::money_text_local(kReplacementAmount));
  auto& dialogs = tdm_.dialogs();
  // Asked before the unit of work is opened, so no unit stays open while the operator thinks, and
  // a refusal has nothing to undo.
  if (!app::confirm_write(dialogs, question, QStringLiteral("Добавление нового акта обнуления"),
                         QStringLiteral("Новые данные не добавлены")))
    return;
  db::Statement s(tdm_.database());
  // The act number is read inside the act's unit, after the question.
  app::UnitOfWork unit(tdm_, app::kInsertFailed);
  refuse_existing_act(unit, tdm_, sql::kZeroActId, ComboBox15->currentText());
  // The first amounts of the three counters are bound together, then the three second ones:
  // Edit11, Edit13, Edit15, then Edit12, Edit14, Edit16. Two swapped amounts would still be
  // accepted as amounts, so check the order against the statement.
  unit.execute(s, sql::kInsertZeroAct,
               {ComboBox15->currentText(), ComboBox28->id_or_stop(), ComboBox14->id_or_stop(),
                DateTimePicker3->date(), ComboBox18->id_or_stop(), money(Edit11), money(Edit13), money(Edit15),
                money(Edit12), money(Edit14), money(Edit16), ComboBox29->id_or_stop(), ComboBox16->id_or_stop(),
                Edit8->text(), Edit5->text(), Edit20->text(), Edit21->text()});
  unit.commit();
  dialogs.message(QStringLiteral("Новые данные добавлены"), QStringLiteral("Добавление записи"), app::Icon::Warning);
  // Refilled after the commit, so the list is read with the new act already stored.
  fill_act_list(tdm_, *ComboBox15, sql::kZeroActs);
}

void ZeroActTab::change_zero_act() {
  check_zero_act_selections();
  rewrite_amounts();
  auto& dialogs = tdm_.dialogs();
  if (!app::confirm_write(dialogs, QStringLiteral("Вы хотите изменить акт обнуления?"),
                         QStringLiteral("Изменение акта обнуления"), QStringLiteral("Акт обнудения не изменен")))
    return;
  db::Statement s(tdm_.database());
  app::UnitOfWork unit(tdm_, app::kUpdateFailed);
  // The number on the screen only finds the act and is not among the updated values, so an act
  // cannot be renumbered here. An id of 0 means there is no such act, and the change must end
  // there before 0 is bound as the key.
  const int act = act_id(tdm_, sql::kZeroActId, ComboBox15->currentText());
  if (act == 0) unit.fail(QStringLiteral("Такого акта обнуления нет!"), app::kWriteCancelledCaption, app::Icon::Warning);
  // The order differs from the insert: Edit5 follows the two Z numbers, the master and replacement
  // ids come after it, and the act's id is last. An update that changes no row counts as a
  // failure.
  unit.execute_changing(s, sql::kUpdateZeroAct,
                        {ComboBox28->id_or_stop(), ComboBox14->id_or_stop(), DateTimePicker3->date(),
                         ComboBox18->id_or_stop(), money(Edit11), money(Edit13), money(Edit15), money(Edit12),
                         money(Edit14), money(Edit16), Edit8->text(), Edit20->text(), Edit21->text(), Edit5->text(),
                         ComboBox29->id_or_stop(), ComboBox16->id_or_stop(), act});
  unit.commit();
  dialogs.message(QStringLiteral("Акт обнуления изменен"), QStringLiteral("Изменение записи"), app::Icon::Warning);
}

}  // namespace forms
