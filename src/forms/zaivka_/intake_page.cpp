/*
 * Takes service requests: the operator fills the fields and saves a new request, or names an
 * existing one to load and change it. Key and click handlers do little themselves; they run the
 * working methods inside app::guarded, so a Stop thrown halfway ends just that action. Most
 * queries share the statement IBSQL1, so a method copies what it needs and closes the cursor
 * before another query runs on it. A contract double-clicked in the grid fills the address fields
 * and is remembered as a text and id pair, which saving consults before it looks the contract up
 * by number.
 */
#include "forms/zaivka_/intake_page.h"

#include "app/Udmss.h"
#include "app/client_entry.h"
#include "app/client_lists.h"
#include "app/contract_number.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/input_limits.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/reference_lists.h"
#include "app/result_grid.h"
#include "app/street_types.h"
#include "app/text_filters.h"
#include "app/widgets.h"
#include "app/writing.h"
#include "db/like.h"
#include "db/statement.h"
#include "forms/zaivka_/context.h"
#include "forms/zaivka_/request_list.h"
#include "forms/zaivka_/zaivka_widgets.h"
#include "forms/zaivka_/zaivka_sql.h"
#include "office/numtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace forms::zaivka {

namespace {

// The street box starts with this text, and load_first_streets uses the box's text as its search
// prefix, so this word decides which streets the first list holds.
const QString kStreetAtStart = QStringLiteral("АБАЕВА");
const QString kAddCaption = QStringLiteral("Добавление новой заявки");

using office::all_digits;

}  // namespace

// The order matters: create_controls assigns the widget pointers that lay_out and connect_controls
// then use.
IntakePage::IntakePage(Context& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName(QStringLiteral("TabSheet1"));
  create_controls();
  lay_out();
  connect_controls();
}

void IntakePage::create_controls() {
  ComboBox1 = app::make_lookup(this, QStringLiteral("ComboBox1"), QStringLiteral("Номер"));
  ComboBox1->setToolTip(QStringLiteral("F3 - загрузка заявки с этим номером"));
  app::digit_filter(ComboBox1->lineEdit());
  DateTimePicker1 = app::make_date_picker(this, QStringLiteral("DateTimePicker1"));
  DateTimePicker2 = make_time_picker(this, QStringLiteral("DateTimePicker2"));
  CheckBox9 = new QCheckBox(QStringLiteral("Текущее"), this);
  CheckBox9->setObjectName(QStringLiteral("CheckBox9"));
  // Set before any handler is connected, so a new tab starts in the mode where date and time
  // follow the clock.
  CheckBox9->setChecked(true);
  ComboBox3 = app::make_lookup(this, QStringLiteral("ComboBox3"), QStringLiteral("Заявку принял"));
  ComboBox21 = app::make_lookup(this, QStringLiteral("ComboBox21"), QStringLiteral("Тип заявки"), true, false);
  DateTimePicker3 = app::make_date_picker(this, QStringLiteral("DateTimePicker3"));
  DateTimePicker4 = make_time_picker(this, QStringLiteral("DateTimePicker4"));
  ComboBox2 = app::make_lookup(this, QStringLiteral("ComboBox2"), QStringLiteral("Клиент"));
  ComboBox2->setToolTip(QStringLiteral("F7 - договоры клиента"));
  ComboBox19 = app::make_lookup(this, QStringLiteral("ComboBox19"), QStringLiteral("Клиент не введенный в базу"));
  Label52 = new QLabel(QStringLiteral("Клиент не введенный в базу"), this);
  Label52->setObjectName(QStringLiteral("Label52"));
  // Hidden from the start; apply_client_rule shows the box and its label for the unregistered
  // client.
  ComboBox19->hide();
  Label52->hide();
  ComboBox22 = new QComboBox(this);
  ComboBox22->setObjectName(QStringLiteral("ComboBox22"));
  ComboBox22->addItems(app::kStreetTypes);
  ComboBox22->setCurrentIndex(app::kDefaultStreetType);
  ComboBox20 = app::make_lookup(this, QStringLiteral("ComboBox20"), QStringLiteral("Улица"));
  ComboBox20->setToolTip(QStringLiteral("F5 - поиск по началу названия улицы"));
  ComboBox20->setEditText(kStreetAtStart);
  Edit12 = app::make_edit(this, QStringLiteral("Edit12"));
  ComboBox18 = app::make_lookup(this, QStringLiteral("ComboBox18"), QStringLiteral("Город"));
  Edit2 = app::make_edit(this, QStringLiteral("Edit2"));
  Edit8 = app::make_edit(this, QStringLiteral("Edit8"), false);
  Edit13 = app::make_edit(this, QStringLiteral("Edit13"));
  Button10 = app::make_button(this, QStringLiteral("Button10"), QStringLiteral(">>"));
  StringGrid5 = new app::ResultGrid(this);
  StringGrid5->setObjectName(QStringLiteral("StringGrid5"));
  Edit1 = app::make_edit(this, QStringLiteral("Edit1"));
  Edit3 = app::make_edit(this, QStringLiteral("Edit3"));
  Edit4 = app::make_edit(this, QStringLiteral("Edit4"));
  Button4 = app::make_button(this, QStringLiteral("Button4"), QStringLiteral("Записать"));
  Button5 = app::make_button(this, QStringLiteral("Button5"), QStringLiteral("Изменить"));
  Edit14 = app::make_edit(this, QStringLiteral("Edit14"), false);
  Edit14->setReadOnly(true);
  // No typed text is longer than the column "Записать" or "Изменить" writes it to.
  db::Database& database = context_.tdm.database();
  // The list goes by position: each entry stands for the parameter mark of the same place in the
  // statement, and nullptr marks a value that no text box supplies. It must keep the order of the
  // values in save_new_request, where the caller is the fifth value and the place description the
  // sixteenth. The contract, the last value, needs no entry.
  app::limit_to_marks(database, zaivka_sql::kInsertRequest,
                      {nullptr, nullptr, nullptr, nullptr, ComboBox19->lineEdit(), Edit1, nullptr, Edit12, nullptr,
                       Edit3, Edit4, nullptr, nullptr, nullptr, nullptr, Edit2});
  // The change statement has its own order: here the place description comes tenth, before the
  // contact name and telephone, as in change_request. Copying the insert list would tie these
  // three boxes to the wrong columns.
  app::limit_to_marks(database, zaivka_sql::kChangeRequest,
                      {nullptr, nullptr, nullptr, nullptr, ComboBox19->lineEdit(), Edit1, nullptr, Edit12, nullptr,
                       Edit2, Edit3, Edit4});
}

void IntakePage::lay_out() {
  auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
  auto* fields = new QGridLayout;
  fields->addWidget(label("Номер"), 0, 0);
  fields->addWidget(ComboBox1, 0, 1);
  fields->addWidget(label("Дата"), 0, 2);
  fields->addWidget(DateTimePicker1, 0, 3);
  fields->addWidget(label("Время"), 0, 4);
  fields->addWidget(DateTimePicker2, 0, 5);
  fields->addWidget(CheckBox9, 0, 6);
  fields->addWidget(label("Заявку принял"), 1, 0);
  fields->addWidget(ComboBox3, 1, 1);
  fields->addWidget(label("Тип заявки"), 1, 2);
  fields->addWidget(ComboBox21, 1, 3);
  fields->addWidget(label("Дата "), 1, 4);
  fields->addWidget(DateTimePicker3, 1, 5);
  fields->addWidget(label("Время"), 1, 6);
  fields->addWidget(DateTimePicker4, 1, 7);
  fields->addWidget(label("Клиент"), 2, 0);
  fields->addWidget(ComboBox2, 2, 1, 1, 5);
  fields->addWidget(Label52, 3, 0);
  fields->addWidget(ComboBox19, 3, 1, 1, 5);
  fields->addWidget(label("Город"), 4, 0);
  fields->addWidget(ComboBox18, 4, 1);
  fields->addWidget(label("Улица"), 4, 2);
  fields->addWidget(ComboBox22, 4, 3);
  fields->addWidget(ComboBox20, 4, 4, 1, 2);
  fields->addWidget(label("Дом"), 4, 6);
  fields->addWidget(Edit12, 4, 7);
  fields->addWidget(label("Адрес"), 5, 0);
  fields->addWidget(Edit2, 5, 1, 1, 5);
  fields->addWidget(label("Договор"), 5, 6);
  fields->addWidget(Edit8, 5, 7);
  fields->addWidget(label("Текст заявки"), 6, 0);
  fields->addWidget(Edit1, 6, 1, 1, 7);
  fields->addWidget(label("Контактное лицо"), 7, 0);
  fields->addWidget(Edit3, 7, 1, 1, 3);
  fields->addWidget(label("Контактное телефон"), 7, 4);
  fields->addWidget(Edit4, 7, 5, 1, 3);
  // Spare width is shared two to one between columns 1 and 5; the other columns have no stretch of
  // their own.
  fields->setColumnStretch(1, 2);
  fields->setColumnStretch(5, 1);

  auto* search = new QHBoxLayout;
  search->addWidget(label("Поиск"));
  search->addWidget(Edit13, 1);
  search->addWidget(Button10);
  search->addStretch(2);
  search->addWidget(Button4);
  search->addWidget(Button5);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(search);
  // The contract grid is the one item with a stretch factor, so it takes the extra height when the
  // window grows.
  layout->addWidget(StringGrid5, 1);
  layout->addLayout(captioned(this, QStringLiteral("Сводка по заявке"), Edit14));
  // Enter in the client and street boxes calls focusNextChild, so this chain also decides where
  // Enter leads. From ComboBox2 it goes to ComboBox19 while that is visible; when hidden, Qt skips
  // it and the focus lands on the town.
  app::chain_tab_order({ComboBox1, DateTimePicker1, DateTimePicker2, CheckBox9, ComboBox3, ComboBox21, DateTimePicker3,
                        DateTimePicker4, ComboBox2, ComboBox19, ComboBox18, ComboBox22, ComboBox20, Edit12, Edit2, Edit8,
                        Edit1, Edit3, Edit4, Edit13, Button10, Button4, Button5, StringGrid5, Edit14});
}

// The key handlers return true when they acted on the key and false when they left it alone.
void IntakePage::connect_controls() {
  app::on_key_down(ComboBox1, [this](int key) { return ComboBox1KeyDown(key); });
  app::on_key_down(ComboBox2, [this](int key) { return ComboBox2KeyDown(key); });
  app::on_key_down(ComboBox20, [this](int key) { return ComboBox20KeyDown(key); });
  app::on_key_down(Edit13, [this](int key) { return Edit13KeyDown(key); });
  app::on_key_down(StringGrid5, [this](int key) { return StringGrid5KeyDown(key); });
  // Only the operator's choice is a client change; the window's own selections are not.
  connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
  connect(Button4, &QPushButton::clicked, this, &IntakePage::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &IntakePage::Button5Click);
  connect(Button10, &QPushButton::clicked, this, &IntakePage::Button10Click);
  // The signal clicked comes from the operator's action and not from setChecked, so setting the
  // box in code does not trigger a refresh.
  connect(CheckBox9, &QCheckBox::clicked, this, [this] { context_.refresh_current_time(); });
  connect(StringGrid5, &app::ResultGrid::cell_double_clicked, this, &IntakePage::StringGrid5DblClick);
}

// ---------------------------------------------------------------------------------------------
// Handlers

bool IntakePage::ComboBox1KeyDown(int key) {
  // The number is loaded on F3 alone; choosing or typing one does not touch the other fields, so a
  // half-filled request is not overwritten by moving through the list.
  if (key != Qt::Key_F3) return false;
  app::guarded(context_.tdm.dialogs(), [this] { load_request(); });
  return true;
}

bool IntakePage::ComboBox2KeyDown(int key) {
  if (app::is_enter(key)) {
    focusNextChild();
    return true;
  }
  if (key != Qt::Key_F7) return false;
  app::guarded(context_.tdm.dialogs(), [this] { load_client_contracts(); });
  return true;
}

bool IntakePage::ComboBox20KeyDown(int key) {
  if (app::is_enter(key)) {
    focusNextChild();
    return true;
  }
  if (key != Qt::Key_F5) return false;
  app::guarded(context_.tdm.dialogs(), [this] { search_streets(); });
  return true;
}

bool IntakePage::Edit13KeyDown(int key) {
  if (key != Qt::Key_F5) return false;
  Button10Click();
  return true;
}

// F5 in the grid repeats the search for the text in Edit13. The search makes the found cell
// current and starts after the current cell, so pressing F5 again steps from match to match.
bool IntakePage::StringGrid5KeyDown(int key) { return Edit13KeyDown(key); }

void IntakePage::Button4Click() {
  app::guarded(context_.tdm.dialogs(), [this] { save_new_request(); });
}

void IntakePage::Button5Click() {
  app::guarded(context_.tdm.dialogs(), [this] { change_request(); });
}

void IntakePage::Button10Click() {
  app::guarded(context_.tdm.dialogs(), [this] {
    // The result is also false when the grid has no data rows, so the same message appears before
    // any contracts are listed.
    if (!search_grid_text(*StringGrid5, Edit13->text()))
      context_.tdm.dialogs().message(QStringLiteral("Ничего не нашел"), app::kTitle, app::Icon::None);
  });
}

void IntakePage::ComboBox2Change() {
  // Without a choice the focus returns to the box and the caller field stays as it was.
  if (!ComboBox2->has_choice()) {
    ComboBox2->setFocus();
    return;
  }
  apply_client_rule();
}

void IntakePage::StringGrid5DblClick(int col, int row) {
  app::guarded(context_.tdm.dialogs(), [&] {
    // Row 0 is the title row: a double click there sorts the data rows, 1 to row_count() - 1, by
    // the clicked column. On any other row it takes that contract's address.
    if (row == 0) {
      app::sort_grid(*StringGrid5, col, 1, StringGrid5->row_count() - 1);
      return;
    }
    take_contract_address(row);
  });
}

bool IntakePage::apply_client_rule() {
  // has_choice is tested first because id_or_stop stops when nothing is chosen, and this check has
  // to work with an empty client box too.
  const bool unregistered =
      ComboBox2->has_choice() && ComboBox2->id_or_stop() == context_.tdm.constants.klientnotiddog_open;
  // A name typed for the unregistered client must not survive a switch to a registered one. This
  // is also why load_request calls this method before it sets the caller name.
  if (!unregistered) ComboBox19->setEditText(QString());
  ComboBox19->setVisible(unregistered);
  Label52->setVisible(unregistered);
  return unregistered;
}

void IntakePage::refresh_time() { follow_clock(context_, *CheckBox9, *DateTimePicker1, *DateTimePicker2); }

// ---------------------------------------------------------------------------------------------
// Set-up lists

void IntakePage::setup_contract_grid() {
  // The ten columns match, in order, the ten cells load_client_contracts builds for a row. The
  // contract text has to stay in column 0, where take_contract_address reads it.
  StringGrid5->set_columns({{QStringLiteral(" Договор"), 60},
                            {QStringLiteral("Статус"), 50},
                            {QStringLiteral("              Улица"), 150},
                            {QStringLiteral("Дом"), 40},
                            {QStringLiteral("      Тип ККТ"), 100},
                            {QStringLiteral("     Номер ККТ"), 100},
                            {QStringLiteral("Маст"), 80},
                            {QStringLiteral("      Город"), 90},
                            {QStringLiteral("              Место"), 150},
                            {QStringLiteral("           Секция"), 120}});
}

void IntakePage::load_first_streets() {
  // The same query as in search_streets, but without its check for an empty text, since the box is
  // given a starting text on creation.
  ComboBox20->fill(context_.IBSQL1, app::lists::kStreetsStartingWith,
                   {db::like_starts(ComboBox20->currentText()), ComboBox22->currentText()});
}

void IntakePage::load_caller_names() {
  ComboBox19->fill(context_.IBSQL1, zaivka_sql::kCallerNames);
  // The names serve as suggestions, so the box is left with no item and no text; otherwise a new
  // request could start with somebody else's name.
  ComboBox19->setCurrentIndex(-1);
  ComboBox19->setEditText(QString());
}

void IntakePage::preselect_client(const QString& opener_client_text, app::LookupCombo& analysis_clients) {
  const QString wanted = app::client_name_part(opener_client_text);
  db::Statement& s = context_.IBSQL1;
  app::fill_client_entries(*ComboBox2, s);
  // Both boxes get the same entries in the same order, so an index found in one is valid in the
  // other. The code below relies on this when it copies the index.
  analysis_clients.set_items(ComboBox2->items());
  // An opener without a client has nothing to look for but a client without a name.
  if (wanted.isEmpty()) {
    if (const int at = app::find_client_entry(ComboBox2->items(), wanted, app::NameMatch::Last); at >= 0) {
      ComboBox2->setCurrentIndex(at);
      analysis_clients.setCurrentIndex(at);
    }
    return;
  }
  // The second box follows only when the preselection succeeded; otherwise its selection is left
  // alone.
  if (app::preselect_client(context_.tdm.dialogs(), *ComboBox2, s, wanted))
    analysis_clients.setCurrentIndex(ComboBox2->currentIndex());
}

void IntakePage::load_request_numbers() {
  ComboBox1->fill(context_.IBSQL1, zaivka_sql::kRequestNumbers);
  // Selects the last entry of the list, so after a save the box moves on from the number that was
  // typed. An empty list leaves nothing to select.
  if (ComboBox1->count() > 0) ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
}

// ---------------------------------------------------------------------------------------------
// The request summary and loading

void IntakePage::show_request_summary(qint64 request_id) {
  db::Statement& s = context_.IBSQL1;
  const RequestNames names(s);
  s.execute(zaivka_sql::kRequestSummary, {request_id});
  QString number;
  QStringList parts;
  if (s.fetch()) {
    RequestLine c(s, names);
    // When the names cannot be found, both the number and the parts stay empty, so an existing
    // request then looks like an unknown one.
    if (c.find_names(s)) {
      number = s.text(c.number);
      // There are thirteen parts, the same count that the loop below uses for the empty line. A
      // value added here needs that count raised as well.
      parts << s.date(c.date).toString(app::kDateFormat)
            << c.client_text(s, context_.tdm.constants.klientnotiddog_open) << s.text(c.text) << c.address(s)
            << c.urgency() << c.employee(s, c.taker_id) << c.employee(s, c.assigned_id) << s.text(c.note)
            << s.text(c.closer_id) << c.employee(s, c.closer_id) << s.text(c.work)
            << s.date(c.closing_date).toString(app::kDateFormat) << s.time(c.closing_time).toString(kTimeFormat);
    }
  }
  s.close();
  // A request that is not there (or lacks its town, street or urgency) shows empty parts.
  if (parts.isEmpty())
    for (int i = 0; i < 13; ++i) parts << QString();
  QString line = QStringLiteral("Заявка № ") + number;
  for (const QString& p : parts) line += QLatin1Char(' ') + p;
  Edit14->setText(line);
  // A line longer than the box shows its start, the request number.
  Edit14->setCursorPosition(0);
}

void IntakePage::show_latest_request() {
  db::Statement& s = context_.IBSQL1;
  s.execute(zaivka_sql::kLatestRequest);
  // With no requests the id is 0, which the summary normally shows as the empty line. The cursor
  // is closed before the call, because show_request_summary executes on the same statement.
  const qint64 id = s.fetch() ? s.integer(0) : 0;
  s.close();
  show_request_summary(id);
}

qint64 IntakePage::named_request() {
  const int selected = ComboBox1->selected_index();
  // A selected entry carries its own key, so the right request is found even when several share a
  // number; the query below is for typed text.
  if (selected >= 0) return ComboBox1->id_at(selected);
  const QString text = ComboBox1->currentText().trimmed();
  // Nine digits are the limit because 999999999 fits an int, while ten digits such as 9999999999
  // do not and toInt would give 0. Anything else names no request.
  if (!all_digits(text) || text.size() > 9) return 0;
  db::Statement& s = context_.IBSQL1;
  s.execute(zaivka_sql::kRequestsOfNumber, {text.toInt()});
  const qint64 id = s.fetch() ? s.integer(0) : 0;
  s.close();
  return id;
}

void IntakePage::load_request() {
  const qint64 id = named_request();
  db::Statement& s = context_.IBSQL1;
  if (id != 0) s.execute(zaivka_sql::kRequest, {id});
  // The test of id comes first, so no fetch is tried when no query was run. The cursor is closed
  // before the message, and the fields keep what they showed.
  if (id == 0 || !s.fetch()) {
    s.close();
    context_.tdm.dialogs().message(QStringLiteral("Заявки с таким номером нет."), QStringLiteral("Загрузка заявки"),
                                   app::Icon::Warning);
    return;
  }
  DateTimePicker1->setDate(s.date("zaivkadate"));
  DateTimePicker2->setTime(s.time("zaivkatime"));
  ComboBox3->select_id(static_cast<int>(s.integer("zaivkamastid")));
  ComboBox21->select_id(static_cast<int>(s.integer("zaivkaspeedid")));
  DateTimePicker3->setDate(s.date("zaivkaperioddate"));
  DateTimePicker4->setTime(s.time("zaivkaperiodtime"));
  ComboBox18->select_id(static_cast<int>(s.integer("zaivkacityid")));
  Edit12->setText(s.text("zaivkahouse"));
  Edit1->setText(s.text("zaivkadescr"));
  Edit3->setText(s.text("zaivkaagentname"));
  Edit4->setText(s.text("zaivkaagenttel"));
  ComboBox2->select_id(static_cast<int>(s.integer("zaivkaklientid")));
  // These values are copied because the statement is closed before they are used; it is needed
  // again for the contract number.
  const QString caller = s.text("zaivkaklientdescr");
  const qint64 contract = s.integer("zaivkadogid");
  const qint64 street = s.integer("zaivkastreetid");
  const QString place = s.text("zaivkadescraddr");
  s.close();
  // Selecting the client in code does not emit activated, so the rule is applied here by hand. It
  // must come before the name is set, because it empties the box for registered clients.
  if (apply_client_rule()) ComboBox19->setEditText(caller);
  show_street(street);
  Edit2->setText(place);

  s.execute(zaivka_sql::kContractNumber, {contract});
  // A request without a contract shows "0000", which contract_of_text turns back into 0 when the
  // fields are saved as a new request.
  Edit8->setText(s.fetch() ? app::contract_text(s.integer(0), s.integer(1)) : QStringLiteral("0000"));
  s.close();
  // Edit8 now shows the loaded request's contract. If the remembered pair stayed, an earlier pick
  // of 0012 would lend its id to a loaded 0012 even if that were a different contract.
  taken_contract_text_.clear();
  taken_contract_id_ = 0;
}

// ---------------------------------------------------------------------------------------------
// Saving and changing

qint64 IntakePage::contract_of_text() {
  const QString text = Edit8->text().trimmed();
  // While the text is still that of the picked row, the row's own id is used. A lookup by number
  // takes the first contract it finds, which need not be the picked one. As soon as the operator
  // edits the text, the pair no longer matches and the lookup decides.
  if (!taken_contract_text_.isEmpty() && text == taken_contract_text_) return taken_contract_id_;
  const app::ContractNumber n = app::parse_contract_number(text);
  if (!n.valid) {
    // "0000" (what a request without a contract shows) names no contract.
    if (n.number.isEmpty() && all_digits(n.suffix)) return 0;
    throw app::Stop(QStringLiteral("Договор «%1» указан неверно: номер договора пишется цифрами, "
                                   "например 0012 или 0012/1.")
                        .arg(text));
  }
  db::Statement& s = context_.IBSQL1;
  s.execute(zaivka_sql::kContractByNumber, {n.dognum, n.dognumsuff});
  // A well-formed number that finds no contract gives 0, the same as "0000"; a malformed text has
  // already stopped above.
  const qint64 id = s.fetch() ? s.integer(0) : 0;
  s.close();
  return id;
}

void IntakePage::save_new_request() {
  app::TDM& tdm = context_.tdm;
  // Done before the question and before the values are read, so a request taken in the
  // current-time mode is stored with the time of saving and not that of the last refresh.
  context_.refresh_current_time();
  // Blanks around the number would make the digit test below fail and so skip the search for a
  // duplicate.
  ComboBox1->setEditText(ComboBox1->currentText().trimmed());
  if (!app::confirm_write(tdm.dialogs(), QStringLiteral("Вы хотите записать заявку?"), kAddCaption, kNotAdded)) return;
  db::Statement& s = context_.IBSQL1;
  QString number = ComboBox1->currentText();
  bool renumber = false;
  if (all_digits(number) && number.size() <= 9) {
    bool exists = false;
    app::read_for_write(tdm, app::kInsertFailed, [&] {
      s.execute(zaivka_sql::kRequestsOfNumber, {number.toInt()});
      exists = s.fetch();
      s.close();
    });
    if (exists) {
      // Answering no leaves everything unwritten and the typed number in the box, so the operator
      // can correct it.
      if (!tdm.dialogs().ask(QStringLiteral("Заявка с таким номером уже есть! Присвоить новый номер?"), kAddCaption))
        return;
      renumber = true;
    }
  }

  // The next number and the contract are read inside the request's unit, after the questions.
  app::UnitOfWork unit(tdm, app::kInsertFailed);
  if (renumber) {
    unit.read([&] {
      s.execute(zaivka_sql::kMaxNumber);
      // One above the highest number: 118 gives 119, and no row at all gives 1. It is read after
      // the operator's answer, so the time spent on the question cannot make it outdated.
      number = QString::number((s.fetch() ? s.integer(0) : 0) + 1);
      s.close();
    });
    ComboBox1->setEditText(number);
  }
  qint64 contract = 0;
  unit.read([&] { contract = contract_of_text(); });
  // Each of these stops when its box has no choice. They come before the insert, so an incomplete
  // request leaves without writing a row or reaching the commit.
  const int client = ComboBox2->id_or_stop();
  const int street = ComboBox20->id_or_stop();
  const int town = ComboBox18->id_or_stop();
  const int urgency = ComboBox21->id_or_stop();
  const int taker = ComboBox3->id_or_stop();
  // The caller name is stored for the unregistered client only; a registered client is identified
  // by its id.
  const QString caller = client == tdm.constants.klientnotiddog_open ? ComboBox19->currentText() : QString();
  // A number of up to nine digits is passed as an integer, any other text as it was typed. The
  // length limit is the one used for the duplicate check, so toInt cannot overflow.
  const db::Param number_param = all_digits(number) && number.size() <= 9 ? db::Param(number.toInt()) : db::Param(number);
  unit.insert_returning_key(
      s, zaivka_sql::kInsertRequest,
      {number_param, DateTimePicker2->time(), DateTimePicker1->date(), client, caller, Edit1->text(), street,
       Edit12->text(), town, Edit3->text(), Edit4->text(), urgency, DateTimePicker3->date(), DateTimePicker4->time(),
       taker, Edit2->text(), contract});
  // The message and the reloading wait for the commit, so success is reported for data that is
  // really stored and the new request is in the refreshed lists.
  unit.commit();
  tdm.dialogs().message(QStringLiteral("Новые данные добавлены"), QStringLiteral("Добавление записи"),
                        app::Icon::Warning);
  load_request_numbers();
  // The summary shows the request with the highest number, which a typed lower number is not.
  show_latest_request();
}

void IntakePage::change_request() {
  app::TDM& tdm = context_.tdm;
  if (!app::confirm_write(tdm.dialogs(), QStringLiteral("Вы хотите изменить заявку?"),
                          QStringLiteral("Изменение новой заявки"), kNotAdded))
    return;
  // The request comes from the number box, not from the last F3 load: fields filled by hand are
  // written to whatever request the box names at this moment.
  const qint64 id = named_request();
  if (id == 0) throw app::Stop(QStringLiteral("Такой заявки нет!"));
  const int client = ComboBox2->id_or_stop();
  const int street = ComboBox20->id_or_stop();
  const int town = ComboBox18->id_or_stop();
  const int urgency = ComboBox21->id_or_stop();
  const int taker = ComboBox3->id_or_stop();
  const QString caller = client == tdm.constants.klientnotiddog_open ? ComboBox19->currentText() : QString();
  // A request deleted meanwhile changes no row and is not changed.
  app::UnitOfWork unit(tdm, app::kInsertFailed);
  // The values follow the marks of the change statement, where the date comes before the time,
  // unlike in the insert. The request's number and contract are not passed; the key comes last.
  unit.execute_changing(context_.IBSQL1, zaivka_sql::kChangeRequest,
                        {taker, DateTimePicker1->date(), DateTimePicker2->time(), client, caller, Edit1->text(), street,
                         Edit12->text(), town, Edit2->text(), Edit3->text(), Edit4->text(), urgency,
                         DateTimePicker3->date(), DateTimePicker4->time(), id});
  unit.commit();
}

// ---------------------------------------------------------------------------------------------
// Streets and the client's contracts

void IntakePage::show_street(qint64 street_id) {
  // Uses the second statement, so it does not disturb a cursor its caller may have on IBSQL1.
  db::Statement& s = context_.IBSQL2;
  s.execute(zaivka_sql::kStreet, {street_id});
  std::vector<app::LookupModel::Item> items;
  QString kind;
  bool found = false;
  if (s.fetch()) {
    items.push_back({s.text(0), static_cast<int>(s.integer(1))});
    kind = s.text(2);
    found = true;
  }
  s.close();
  // The list is replaced by this one street, or emptied when the id is unknown. To pick another
  // street the operator has to search again with F5.
  ComboBox20->set_items(items);
  if (found) {
    const int k = ComboBox22->findText(kind);
    // A kind that the box does not list leaves the current kind selected.
    if (k >= 0) ComboBox22->setCurrentIndex(k);
  }
}

void IntakePage::search_streets() {
  // An empty beginning would not narrow the list at all, so a text is required before the query
  // runs.
  if (ComboBox20->currentText().isEmpty()) throw app::Stop(QStringLiteral("Укажите условие отбора."));
  ComboBox20->fill(context_.IBSQL1, app::lists::kStreetsStartingWith,
                   {db::like_starts(ComboBox20->currentText()), ComboBox22->currentText()});
}

void IntakePage::load_client_contracts() {
  // Clears the previous client's rows first, so they cannot be taken for the new client if the
  // query fails.
  StringGrid5->reset();
  // The contracts of the client chosen, by its id: an INN may be shared by several clients.
  const int client = ComboBox2->has_choice() ? ComboBox2->id_or_stop() : 0;
  db::Statement& s = context_.IBSQL1;
  s.execute(zaivka_sql::kClientContracts, {client});
  StringGrid5->fill(
      s,
      [](const db::Statement& r, QStringList& cells) {
        // Result column 0, the contract's id, is not shown but becomes the row key below. Columns
        // 1 and 2 form the contract text, while 4 with 5 and 8 with 9 are joined into one cell
        // each.
        cells << app::contract_text(r.integer(1), r.integer(2)) << r.text(3) << r.text(4) + QLatin1Char(' ') + r.text(5)
              << r.text(6) << r.text(7) << r.text(8) + r.text(9) << r.text(10) << r.text(11) << r.text(12)
              << r.text(13);
      },
      [](const db::Statement& r) { return r.integer(0); });
}

void IntakePage::take_contract_address(int row) {
  const QString text = StringGrid5->cell(0, row);
  Edit8->setText(text);
  // Only its check is wanted: a cell too short for a contract number stops with "Не выбран договор!".
  app::parse_contract_number(text);
  // The id comes from the row key and not from the parsed number, so it is exactly the row that
  // was clicked.
  const qint64 contract = StringGrid5->row_key(row);
  db::Statement& s = context_.IBSQL1;
  s.execute(zaivka_sql::kContractAddress, {contract});
  // If the contract is gone, Edit8 already shows its text but the address and the remembered pair
  // stay unchanged, so a text that differs from the remembered one is looked up by number on
  // saving.
  if (!s.fetch()) {
    s.close();
    return;
  }
  Edit2->setText(s.text(0));
  Edit12->setText(s.text(1));
  const qint64 street = s.integer(2);
  const int town = static_cast<int>(s.integer(3));
  s.close();
  show_street(street);
  ComboBox18->select_id(town);
  // Remembered last, once the address has been read, for contract_of_text to compare with Edit8.
  taken_contract_text_ = text;
  taken_contract_id_ = contract;
}

// ---------------------------------------------------------------------------------------------

bool search_grid_text(app::ResultGrid& grid, const QString& text) {
  // row_count includes the title row, so the data rows are one fewer.
  const int rows = grid.row_count() - 1;
  const int cols = grid.column_count();
  // Without data cells there is nothing to search, and the remainder by total below would divide
  // by zero.
  if (rows < 1 || cols < 1) return false;
  const QString wanted = text.toUpper();
  const QModelIndex current = grid.currentIndex();
  // Cells counted row by row from the first data cell; start after the current one.
  const int total = rows * cols;
  // With 10 columns and the current cell at model row 1, column 3, the start is 1 * 10 + 3 + 1 =
  // 14, which the loop turns into grid row 2, column 4. In a grid of 30 cells the last one gives
  // 30, which wraps to 0, the first data cell.
  const int start = current.isValid() ? current.row() * cols + current.column() + 1 : 0;
  // Going through all cells from the one after the current puts the current cell last, so a sole
  // match is found again instead of being reported as absent.
  for (int k = 0; k < total; ++k) {
    const int n = (start + k) % total;
    const int row = n / cols + 1;
    const int col = n % cols;
    // An empty search text is contained in every cell, so it simply moves to the next one.
    if (grid.cell(col, row).toUpper().contains(wanted)) {
      // The model does not count the title row while cell() does, hence row - 1.
      grid.setCurrentIndex(grid.model()->index(row - 1, col));
      grid.setFocus();
      return true;
    }
  }
  return false;
}

}  // namespace forms::zaivka
