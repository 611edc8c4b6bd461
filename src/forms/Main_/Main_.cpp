/*
 * Runs the main window: the operator picks a client, group or subdivision, lists the matching
 * contracts and opens the other windows modally from there. The choice runs downwards: the client
 * in ComboBox1 selects its group in ComboBox2, and the group decides the subdivisions in
 * ComboBox3. Each search fills StringGrid1 and keeps the contract id as the row's hidden key,
 * which a double click uses to read the contract again and open the visit window. The readings
 * here share the statement IBSQL1, so one result must be finished before the next query starts.
 * The constructor only builds and connects the controls; first_load brings in the data.
 */
#include "forms/Main_/Main_.h"

#include "app/widgets.h"
#include "app/Udmss.h"
#include "app/client_entry.h"
#include "app/client_lists.h"
#include "app/contract_number.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/guide.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/reference_lists.h"
#include "app/result_grid.h"
#include "app/status_bar.h"
#include "db/like.h"
#include "forms/Main_/Main_sql.h"
#include "forms/Main_/centre_info.h"
#include "forms/To_/To_.h"
#include "forms/dogovor_/dogovor_.h"
#include "forms/sklad_/sklad_.h"
#include "forms/spravochnik_/spravochnik_.h"
#include "forms/sroki_/due_items.h"
#include "forms/sroki_/sroki_.h"
#include "forms/tuning_/tuning_.h"
#include "forms/zaivka_/zaivka_.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace forms {

namespace {

const QString kNoClients = QStringLiteral("Нет клиентов в базе");
const QString kNoClientsCaption = QStringLiteral("Ошибка ввода данных");
constexpr int kActiveClient = 1;  // klientstatus of an active client

// The contract query's columns, looked up once per result rather than once per cell.
struct ContractColumns {
  // The client and INN columns are looked up only for the group queries. Otherwise their indexes
  // stay -1, so c.client and c.inn may be read only where the same flag is true.
  explicit ContractColumns(const db::Statement& s, bool group)
      : dogid(s.column_index("dogid")),
        dognum(s.column_index("dognum")),
        dognumsuff(s.column_index("dognumsuff")),
        dogsektion(s.column_index("dogsektion")),
        house(s.column_index("doghous")),
        place(s.column_index("dogdescription")),
        tel(s.column_index("dogtel")),
        status(s.column_index("statusdognameshort")),
        street(s.column_index("streetname")),
        street_kind(s.column_index("streetsokr")),
        model(s.column_index("kktname")),
        number_text(s.column_index("kkmnumstring")),
        number(s.column_index("kkmnum")),
        master_id(s.column_index("sotrid")),
        master(s.column_index("sotrnameshort")),
        city(s.column_index("cityname")),
        section(s.column_index("sektion")),
        client(group ? s.column_index("klientname") : -1),
        inn(group ? s.column_index("klientinn") : -1) {}
  int dogid, dognum, dognumsuff, dogsektion, house, place, tel, status, street, street_kind, model, number_text,
      number, master_id, master, city, section, client, inn;
};

QLabel* caption_label(const QString& text, QWidget* parent) { return new QLabel(text, parent); }


}  // namespace

// Gives twelve titles, from five months before today's month to six months after it. Today's month
// is entry 5 of the list, which becomes column 6 of StringGrid2 behind the contract column.
QStringList month_titles(QDate today) {
  static const char* const kMonths[] = {"янв", "фев", "мар", "апр", "май", "июн",
                                        "июл", "авг", "сен", "окт", "ноя", "дек"};
  const QDate first(today.year(), today.month(), 1);
  QStringList titles;
  for (int c = 1; c <= 12; ++c) {
    // The offset runs from -5 to 6. In March 2024, c = 1 gives "окт.2023", c = 6 gives "мар.2024"
    // and c = 12 gives "сен.2024"; addMonths carries the year across.
    const QDate month = first.addMonths(c - 6);
    titles << QString::fromUtf8(kMonths[month.month() - 1]) + QLatin1Char('.') + QString::number(month.year());
  }
  return titles;
}

// Builds the controls, lays them out, connects them and ends with the empty grid layouts. The
// lookup lists get their entries later, in first_load.
TMain::TMain(app::TDM& tdm, QWidget* parent)
    : app::Window(tdm, parent, QStringLiteral("TMain"), app::kTitle), IBSQL1(tdm.database()) {
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);

  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  MenuSprav = MainMenu1->addAction(QStringLiteral("Справочник"));
  MenuSklad = MainMenu1->addAction(QStringLiteral("Склад"));
  MenuTuning = MainMenu1->addAction(QStringLiteral("Настройки"));
  MenuHelp = MainMenu1->addMenu(QStringLiteral("Помощь"));
  MenuGuide = MenuHelp->addAction(QStringLiteral("Руководство оператора"));
  MenuGuide->setShortcut(QKeySequence(Qt::Key_F1));
  MenuGuide->setShortcutContext(Qt::WidgetShortcut);  // shown in the menu; F1 itself is every window's
  MenuBaseVersion = MenuHelp->addAction(QStringLiteral("Версия базы"));
  MenuProgramVersion = MenuHelp->addAction(QStringLiteral("Версия программы"));

  ComboBox4 = app::make_lookup(this, QStringLiteral("ComboBox4"), QStringLiteral("Статус"));
  ComboBox1 = app::make_lookup(this, QStringLiteral("ComboBox1"), QStringLiteral("Имя клиента"));
  ComboBox1->setToolTip(QStringLiteral(
      "F5- поиск клиента по части имени; F7- загрузка всех клиентов; F8- загрузка клиентов со статусом действующий;  "));
  ComboBox2 = app::make_lookup(this, QStringLiteral("ComboBox2"), QStringLiteral("Псевдоним"));
  ComboBox3 = app::make_lookup(this, QStringLiteral("ComboBox3"), QStringLiteral("Второй псевдоним"));
  ComboBox3->setToolTip(QStringLiteral("F8 - Сортировка по алфавиту; F7 - Сортировка по последней записи; "));

  StringGrid1 = new app::ResultGrid(this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  Label5 = new QLabel(this);
  Label5->setObjectName(QStringLiteral("Label5"));
  Label5->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 16pt;"));
  StringGrid2 = new app::ResultGrid(this);
  StringGrid2->setObjectName(QStringLiteral("StringGrid2"));

  Label6 = new QLabel(QStringLiteral("Актуальность ТО"), this);
  Label6->setObjectName(QStringLiteral("Label6"));
  DateTimePicker1 = app::make_date_picker(this, QStringLiteral("DateTimePicker1"));
  CheckBox1 = new QCheckBox(QStringLiteral("Текущая"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setChecked(true);
  ComboBox5 = new app::LookupCombo(this, false, false);
  ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
  ComboBox5->setMinimumContentsLength(16);  // a master's short name whole
  CheckBox2 = new QCheckBox(QStringLiteral("Мастер"), this);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));

  Button3 = app::make_button(this, QStringLiteral("Button3"), QStringLiteral("Договор"));
  Button5 = app::make_button(this, QStringLiteral("Button5"), QStringLiteral("Заявка"));
  Button6 = app::make_button(this, QStringLiteral("Button6"), QStringLiteral("Сроки"));
  Button6->setToolTip(QStringLiteral("F9 - сроки ЭКЛЗ, наклеек СО и ТО по действующим договорам"));
  Button1 = app::make_button(this, QStringLiteral("Button1"), QStringLiteral("Выход "));
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  // Panel 1 takes the due counts from show_due_counts; panel 0 takes the record count of the last
  // search.
  app::status_panel(*StatusBar1, 1);

  auto* search = new QGridLayout;
  search->addWidget(caption_label(QStringLiteral("Статус"), this), 0, 0);
  search->addWidget(caption_label(QStringLiteral("Имя клиента"), this), 0, 1);
  search->addWidget(caption_label(QStringLiteral("Псевдоним"), this), 0, 2);
  search->addWidget(caption_label(QStringLiteral("Второй псевдоним"), this), 0, 3);
  search->addWidget(ComboBox4, 1, 0);
  search->addWidget(ComboBox1, 1, 1);
  search->addWidget(ComboBox2, 1, 2);
  search->addWidget(ComboBox3, 1, 3);
  search->setColumnStretch(0, 1);
  search->setColumnStretch(1, 4);
  search->setColumnStretch(2, 2);
  search->setColumnStretch(3, 2);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Label6);
  bottom->addWidget(DateTimePicker1);
  bottom->addWidget(CheckBox1);
  bottom->addWidget(ComboBox5);
  bottom->addWidget(CheckBox2);
  bottom->addStretch();
  bottom->addWidget(Button3);
  bottom->addWidget(Button5);
  bottom->addWidget(Button6);
  bottom->addWidget(Button1);

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(MainMenu1);
  layout->addLayout(search);
  // Spare height is shared three to one between the contract grid and the month grid.
  layout->addWidget(StringGrid1, 3);
  layout->addWidget(Label5);
  layout->addWidget(StringGrid2, 1);
  layout->addLayout(bottom);
  layout->addWidget(StatusBar1);
  app::chain_tab_order({ComboBox4, ComboBox1, ComboBox2, ComboBox3, StringGrid1, StringGrid2, DateTimePicker1,
                        CheckBox1, ComboBox5, CheckBox2, Button3, Button5, Button6, Button1});
  resize(1100, 700);

  // The key handlers return true for a key they have taken and false for one they leave to others.
  app::on_key_down(ComboBox1, [this](int key) { return ComboBox1KeyDown(key); });
  app::on_key_down(ComboBox2, [this](int key) { return ComboBox2KeyDown(key); });
  app::on_key_down(ComboBox3, [this](int key) { return ComboBox3KeyDown(key); });
  // Only the operator's choice reloads the subdivisions; the window's own selections do it explicitly.
  connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
  connect(StringGrid1, &app::ResultGrid::cell_double_clicked, this, &TMain::StringGrid1DblClick);
  // clicked comes only from the operator, not from setChecked, so code that changes the box must
  // call CheckBox1Click itself.
  connect(CheckBox1, &QCheckBox::clicked, this, &TMain::CheckBox1Click);
  connect(Button1, &QPushButton::clicked, this, &TMain::Button1Click);
  connect(Button3, &QPushButton::clicked, this, &TMain::Button3Click);
  connect(Button5, &QPushButton::clicked, this, &TMain::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TMain::Button6Click);
  // A key no control of the window takes reaches the window itself.
  app::on_key(this, Qt::Key_F9, [this] { Button6Click(); });
  connect(MenuSprav, &QAction::triggered, this, &TMain::MenuSpravClick);
  connect(MenuSklad, &QAction::triggered, this, &TMain::MenuSkladClick);
  connect(MenuTuning, &QAction::triggered, this, &TMain::MenuTuningClick);
  connect(MenuBaseVersion, &QAction::triggered, this, &TMain::MenuBaseVersionClick);
  connect(MenuProgramVersion, &QAction::triggered, this, &TMain::MenuProgramVersionClick);
  connect(MenuGuide, &QAction::triggered, this, &TMain::MenuGuideClick);

  set_client_layout();
  write_month_titles();
  // The box was ticked before its signal was connected; this call brings the date picker in line
  // with it, locked and set to today.
  CheckBox1Click();
}

// show_modal returns only when the start window has closed, so not_connected is read after the
// connection attempt has had its outcome. Without a connection the main window closes at once.
void TMain::FormShow() {
  app::Tstart start(tdm_, *this, this);
  tdm_.dialogs().show_modal(start);
  if (tdm_.not_connected) end_process();
}

// The order matters: the clients come first, then the groups, then the subdivisions that depend on
// the chosen group. Nothing is guarded at this level, so an error thrown by a reading skips the
// remaining steps and reaches the caller.
void TMain::first_load() {
  load_active_clients();
  set_client_layout();
  StringGrid2->reset();
  write_month_titles();
  // The contract searches all take their status from this box through id_or_stop, so it needs its
  // list before the first search.
  app::fill_list(tdm_, *ComboBox4, IBSQL1, app::lists::kContractStatuses);
  ComboBox2->fill(IBSQL1, app::lists::kPseudonyms.sql);
  // load_active_clients has already looked up the group, but before ComboBox2 was filled. The
  // lookup is repeated now that the group can be selected, and load_subdivisions needs that
  // selection.
  show_client_group();
  load_subdivisions(false);
  show_due_counts();
  // The operator starts with a client: typing must not land in the status filter.
  ComboBox1->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Keys

bool TMain::ComboBox1KeyDown(int key) {
  // The key is first matched to an operation, which then runs once under app::guarded. A key
  // without an operation returns false before anything has run, while a taken key returns true
  // even when its operation stopped with an error.
  std::function<void()> operation;
  if (key == Qt::Key_F5)
    operation = [this] { load_clients_by_name(); };
  else if (key == Qt::Key_F7)
    operation = [this] { load_all_clients(); };
  else if (key == Qt::Key_F8)
    operation = [this] { load_active_clients(); };
  else if (app::is_enter(key))
    operation = [this] { load_client_contracts(); };
  else if (key == Qt::Key_F2)
    operation = [this] {
      // With no entries there is no id to show, so F2 does nothing.
      if (ComboBox1->count() == 0) return;
      tdm_.dialogs().message(QString::number(ComboBox1->id_or_stop()) + QStringLiteral("  ") + ComboBox1->currentText(),
                             app::kTitle, app::Icon::None);
    };
  else
    return false;
  app::guarded(tdm_.dialogs(), operation);
  return true;
}

bool TMain::ComboBox2KeyDown(int key) {
  if (!app::is_enter(key)) return false;
  app::guarded(tdm_.dialogs(), [this] { load_group_contracts(); });
  return true;
}

// F7 and F8 reload the same list in its two orders, and Enter searches by the chosen subdivision.
bool TMain::ComboBox3KeyDown(int key) {
  std::function<void()> operation;
  if (key == Qt::Key_F7)
    operation = [this] { load_subdivisions(false); };
  else if (key == Qt::Key_F8)
    operation = [this] { load_subdivisions(true); };
  else if (app::is_enter(key))
    operation = [this] { load_subdivision_contracts(); };
  else
    return false;
  app::guarded(tdm_.dialogs(), operation);
  return true;
}

void TMain::ComboBox2Change() {
  app::guarded(tdm_.dialogs(), [this] { load_subdivisions(false); });
}

void TMain::StringGrid1DblClick(int col, int row) {
  app::guarded(tdm_.dialogs(), [&] {
    // A double click on a title sorts the grid and ends here; other rows go on to the visit
    // window.
    if (app::sort_on_title(*StringGrid1, col, row)) return;
    open_visit_window(row);
  });
}

// While the box is ticked the date is today's and cannot be edited. Unticking it leaves that date
// in place as the starting point for another one. open_visit_window passes the picker's date on,
// so this also decides the date a visit opens with.
void TMain::CheckBox1Click() {
  const bool current = CheckBox1->isChecked();
  DateTimePicker1->setEnabled(!current);
  if (current) DateTimePicker1->setDate(app::today());
}

// ---------------------------------------------------------------------------------------------
// Buttons and menu

void TMain::Button1Click() {
  // The question is asked here, and end_process then closes without asking a second time.
  if (app::ask_close(tdm_)) end_process();
}

// The contract card, with the client of the client box preselected.
void TMain::Button3Click() {
  app::guarded(tdm_.dialogs(), [this] {
    Tdogovor card(tdm_, *this, this, this);
    tdm_.dialogs().show_modal(card);
  });
}

QString TMain::client_text() const { return ComboBox1->currentText(); }

// Unlike the searches, which use id_or_stop, this does not stop without a chosen entry. Callers
// have to treat 0 as no client.
int TMain::client_id() const { return ComboBox1->id_or_zero(); }

void TMain::Button5Click() {
  app::guarded(tdm_.dialogs(), [this] {
    Tzaivka window(tdm_, this, this);
    // The dates must be set before show_modal, which does not return until the window is closed.
    window.set_opening_dates();
    tdm_.dialogs().show_modal(window);
  });
}

// The due-date board on today; the main window's client list goes on to the contract card.
void TMain::Button6Click() {
  app::guarded(tdm_.dialogs(), [this] {
    Tsroki board(tdm_, this, app::today(), this);
    tdm_.dialogs().show_modal(board);
  });
  // The counts are read again because work done from the board may have changed them. The call
  // stands outside the guard above, so it also runs after an error there, and it has a guard of
  // its own.
  show_due_counts();
}

void TMain::show_due_counts() {
  // A failed reading shows its error and leaves the panel empty; the run goes on.
  app::set_status_panel(*StatusBar1, 1, QString());
  app::guarded(tdm_.dialogs(), [this] {
    const sroki::DueCounts counts = sroki::board_counts(tdm_, app::today());
    app::set_status_panel(*StatusBar1, 1, sroki::board_summary(counts, tdm_.constants.amber_days));
  });
}

// Opens a window that needs only the session and a parent. Windows with further arguments, such as
// Tsroki with its date, have handlers of their own.
template <typename W>
void TMain::show_window() {
  app::guarded(tdm_.dialogs(), [this] {
    // The window is a local object and is destroyed as soon as show_modal returns. Its destructor
    // takes it off the parent's list of children, so the parent does not delete it again.
    W window(tdm_, this);
    tdm_.dialogs().show_modal(window);
  });
}

void TMain::MenuSpravClick() { show_window<TSprav>(); }
void TMain::MenuSkladClick() { show_window<Tsklad>(); }
void TMain::MenuTuningClick() { show_window<Ttuning>(); }

void TMain::MenuBaseVersionClick() {
  app::guarded(tdm_.dialogs(), [this] {
    // Only the number is read from the database; the date after it is fixed text.
    tdm_.dialogs().message(QStringLiteral("Версия базы : ") + QString::number(app::structure_version(tdm_)) +
                               QStringLiteral(" от 23/05/2008 \n"),
                           QStringLiteral("О базе"), app::Icon::None);
  });
}

void TMain::MenuProgramVersionClick() {
  app::guarded(tdm_.dialogs(), [this] {
    tdm_.dialogs().message(program_information(read_centre_info(centre_ini_path())), QStringLiteral("О программе"),
                           app::Icon::None);
  });
}

// The guide from its first chapter.
void TMain::MenuGuideClick() {
  app::guarded(tdm_.dialogs(), [this] { app::open_guide(tdm_.dialogs(), QStringLiteral("start")); });
}

// ---------------------------------------------------------------------------------------------
// Client lists

void TMain::fill_clients(const QString& sql, const std::vector<db::Param>& params) {
  // The entry is put together from result columns 0, 4 and 1, and klientid becomes its hidden id.
  // A query passed in here must keep those positions and return that column.
  ComboBox1->fill(
      IBSQL1, sql, params,
      [](const db::Statement& s) { return app::client_entry_three(s.text(0), s.text(4), s.text(1)); }, "klientid");
}

// Reloads the full client list and selects the given client. The group and subdivision boxes are
// left as they are, so a caller that needs them to follow must update them itself.
void TMain::refill_clients(int select_client_id) {
  app::fill_client_entries(*ComboBox1, IBSQL1);
  ComboBox1->select_id(select_client_id);
}

void TMain::load_clients_by_name() {
  // The typed text is the search pattern and is read before the fill replaces the contents of the
  // same box.
  fill_clients(Main_sql::kClientsNameContains, {db::like_contains(ComboBox1->currentText())});
  show_client_group();
}

// The full list also reloads the subdivisions, which the name search and the active list do not.
void TMain::load_all_clients() {
  app::fill_client_entries(*ComboBox1, IBSQL1);
  show_client_group();
  load_subdivisions(false);
}

void TMain::load_active_clients() {
  // The subdivisions are not reloaded here; first_load does that itself after it has filled the
  // group box.
  app::fill_client_entries(*ComboBox1, IBSQL1, kActiveClient);
  show_client_group();
}

// Selects in ComboBox2 the group of the client chosen in ComboBox1. An empty client list gives a
// warning and no query.
void TMain::show_client_group() {
  if (ComboBox1->count() == 0) {
    tdm_.dialogs().message(kNoClients, kNoClientsCaption, app::Icon::Warning);
    return;
  }
  IBSQL1.execute(Main_sql::kClientGroup, {ComboBox1->id_or_stop()});
  const bool found = IBSQL1.fetch();
  // The found flag, not the value 0, tells a missing row from a group. Without a row ComboBox2
  // keeps its present choice.
  const int group = found ? static_cast<int>(IBSQL1.integer(0)) : 0;
  IBSQL1.close();
  if (found) ComboBox2->select_id(group);
}

// Fills ComboBox3 with the subdivisions of the group chosen in ComboBox2. Without a chosen group
// it moves the focus to ComboBox2 and leaves the old list standing.
void TMain::load_subdivisions(bool alphabetical) {
  if (!ComboBox2->has_choice()) {
    ComboBox2->setFocus();
    return;
  }
  ComboBox3->setEditText(QString());
  ComboBox3->fill(IBSQL1, alphabetical ? Main_sql::kSubdivisionsByName : Main_sql::kSubdivisions,
                  {ComboBox2->id_or_stop()}, "subdescrname", "subdescrID");
  // The last row is preselected: with three rows that is index 2. An empty list is skipped, as its
  // index would be -1.
  if (ComboBox3->count() > 0) ComboBox3->setCurrentIndex(ComboBox3->count() - 1);
}

// ---------------------------------------------------------------------------------------------
// Contract searches

namespace {

// The two layouts share their columns; the group layout adds the client and its INN, and its
// telephone title has one leading blank less.
std::vector<app::GridColumn> contract_columns(bool group_layout) {
  // The order here must match the order in which fill_contracts appends the cells. There are 11
  // columns in the client layout and 13 in the group layout, where the client and the INN stand
  // directly after the contract number.
  std::vector<app::GridColumn> columns{{QStringLiteral(" Договор"), 55}};
  if (group_layout) {
    columns.push_back({QStringLiteral("               Клиент"), 150});
    columns.push_back({QStringLiteral("             ИНН"), 100});
  }
  columns.insert(columns.end(), {{QStringLiteral("Статус"), 40},
                                 {QStringLiteral("              Улица"), 150},
                                 {QStringLiteral("Дом"), 30},
                                 {QStringLiteral("      Тип ККТ"), 100},
                                 {QStringLiteral("     Номер ККТ"), 100},
                                 {QStringLiteral("Маст"), 30},
                                 {QStringLiteral("      Город"), 90},
                                 {QStringLiteral("              Место"), 450},
                                 {QStringLiteral("           Секция"), 450}});
  columns.push_back({group_layout ? QStringLiteral("     Телефон") : QStringLiteral("      Телефон"), 100});
  return columns;
}

}  // namespace

void TMain::set_client_layout() { StringGrid1->set_columns(contract_columns(false)); }

void TMain::set_group_layout() { StringGrid1->set_columns(contract_columns(true)); }

void TMain::write_month_titles() {
  // The grid gets 14 columns: the contract, the twelve months and a narrow one without a title.
  // The titles follow the day of the call and change only when this method runs again.
  std::vector<app::GridColumn> columns{{QStringLiteral("Договор"), 55}};
  for (const QString& title : month_titles(app::today())) columns.push_back({title, 60});
  columns.push_back({QString(), 40});
  StringGrid2->set_columns(columns);
}

// The flag has to agree with both the query and the layout already set on StringGrid1. It decides
// whether the client and INN columns are looked up and whether their two cells are written, so a
// mismatch would shift the cells after the contract number.
void TMain::fill_contracts(const QString& sql, const std::vector<db::Param>& params, bool group_layout) {
  IBSQL1.execute(sql, params);
  // Column indexes exist only once the statement has been executed, so this must follow execute.
  // The lambdas below hold c by reference, which works because the fill is done before this method
  // returns.
  const ContractColumns c(IBSQL1, group_layout);
  StringGrid1->fill(
      IBSQL1,
      [&c, group_layout](const db::Statement& s, QStringList& row) {
        row << app::contract_text(s.integer(c.dognum), s.integer(c.dognumsuff));
        if (group_layout) row << s.text(c.client) << s.text(c.inn);
        row << s.text(c.status) << s.text(c.street) + QLatin1Char(' ') + s.text(c.street_kind) << s.text(c.house)
            << s.text(c.model) << s.text(c.number_text) + s.text(c.number) << s.text(c.master) << s.text(c.city)
            << s.text(c.place) << s.text(c.section) << s.text(c.tel);
      },
      [&c](const db::Statement& s) { return s.integer(c.dogid); });
}

void TMain::show_record_count() {
  // The count leaves out the title row, which is row 0 of the grid.
  app::set_status_panel(*StatusBar1, 0, QStringLiteral("Всего записей ") + QString::number(StringGrid1->record_count()));
}

// Lists the contracts of one client with the chosen status. Both grids are emptied first, so a
// stop over a missing text or status does not leave the previous client's contracts on screen.
void TMain::load_client_contracts() {
  set_client_layout();
  StringGrid2->reset();
  const QString text = ComboBox1->currentText();
  if (text.isEmpty()) throw app::Stop(QStringLiteral("Укажите условие отбора."));
  const int status = ComboBox4->id_or_stop();

  // The chosen entry names its client by its hidden id; a typed text by the INN part of it.
  int client = 0;
  bool found = ComboBox1->has_choice();
  if (found) {
    client = ComboBox1->id_or_stop();
  } else {
    // Only the first client found for the INN part is used. If none is found, both grids stay
    // empty and the count below shows no records.
    IBSQL1.execute(Main_sql::kFirstClientByInn, {app::client_inn_part(text)});
    found = IBSQL1.fetch();
    if (found) client = static_cast<int>(IBSQL1.integer(0));
    IBSQL1.close();
  }
  if (found) {
    fill_contracts(Main_sql::kContractsOfClient, {client, status}, false);
    std::vector<QStringList> numbers;
    numbers.reserve(static_cast<std::size_t>(StringGrid1->record_count()));
    // Data rows start at 1 because row 0 holds the titles; three records are read from rows 1 to
    // 3. Only the contract number is copied, so the month cells get no text here.
    for (int r = 1; r <= StringGrid1->record_count(); ++r) numbers.push_back({StringGrid1->cell(0, r)});
    StringGrid2->fill(std::move(numbers));
  }
  show_record_count();

  // show_client_group needs the id of a chosen entry, which a typed text lacks even if its client
  // was found by INN. In that case the focus returns to the client box and the group stays as it
  // was.
  if (ComboBox1->has_choice()) {
    show_client_group();
    load_subdivisions(false);
  } else {
    ComboBox1->setFocus();
  }
}

// Lists the contracts of every client in the chosen group, with the client and INN columns added.
// Without a group the focus goes to ComboBox2 and the present list remains.
void TMain::load_group_contracts() {
  if (!ComboBox2->has_choice()) {
    ComboBox2->setFocus();
    return;
  }
  // The grid is emptied first, so a missing status leaves no stale list behind its error.
  set_group_layout();
  const int status = ComboBox4->id_or_stop();
  fill_contracts(Main_sql::kContractsOfGroup, {ComboBox2->id_or_stop(), status}, true);
  show_record_count();
}

void TMain::load_subdivision_contracts() {
  // This check comes before the layout is set, so without a subdivision the present list stays on
  // screen. A missing status or group is noticed only after the grid has been emptied.
  app::require_choice(*ComboBox3, QStringLiteral("Укажите секцию"));
  set_group_layout();
  const int status = ComboBox4->id_or_stop();
  const int group = ComboBox2->id_or_stop();
  // The parameters are bound by position: subdivision, group, status. A change of order here needs
  // the same change in the query.
  fill_contracts(Main_sql::kContractsOfSubdivision, {ComboBox3->id_or_stop(), group, status}, true);
  show_record_count();
}

// ---------------------------------------------------------------------------------------------
// The visit window

void TMain::open_visit_window(int row) {
  const QString text = StringGrid1->cell(0, row);
  app::parse_contract_number(text);  // a row without a contract number names none
  // The row's own contract, by its id alone: another client may hold the same number and
  // suffix, and contract 0 shows as 0000.
  const qint64 id = StringGrid1->row_key(row);
  bool found = false;
  // A row without a positive key runs no query and ends in the same "not found" stop as a contract
  // that has since gone.
  if (id > 0) {
    IBSQL1.execute(Main_sql::kContractById, {id});
    found = IBSQL1.fetch();
  }
  if (!found) {
    // IBSQL1 belongs to the window and outlives the exception, so it is closed before the throw.
    IBSQL1.close();
    throw app::Stop(QStringLiteral("Договор %1 не найден!").arg(text));
  }
  // The client and INN columns are not used below, so the lookup is made without them.
  const ContractColumns c(IBSQL1, false);
  VisitOpening opening;
  opening.contract_id = static_cast<int>(IBSQL1.integer(c.dogid));
  opening.master_id = static_cast<int>(IBSQL1.integer(c.master_id));
  opening.date = DateTimePicker1->date();
  // The number and suffix are written plainly here, unlike the grid's contract text: number 12
  // with suffix 0 gives "12/0".
  opening.lines = {
      QStringLiteral("Договор: ") + QString::number(IBSQL1.integer(c.dognum)) + QLatin1Char('/') +
          QString::number(IBSQL1.integer(c.dognumsuff)),
      QStringLiteral("Адрес: г. ") + IBSQL1.text(c.city) + QLatin1Char(' ') + IBSQL1.text(c.street) + QLatin1Char(' ') +
          IBSQL1.text(c.street_kind) + QStringLiteral(" д. ") + IBSQL1.text(c.house),
      IBSQL1.text(c.place),
      QStringLiteral("ККМ: ") + IBSQL1.text(c.model) + QLatin1Char(' ') + IBSQL1.text(c.number_text) +
          IBSQL1.text(c.number),
      QStringLiteral("Мастер закрепленный за ККМ: ") + IBSQL1.text(c.master),
      IBSQL1.text(c.dogsektion)};
  // The values have been copied into opening by now. The statement is closed before the modal
  // window starts, so it does not stay open for as long as the visit is being edited.
  IBSQL1.close();

  TFTO visit(tdm_, opening, this);
  tdm_.dialogs().show_modal(visit);
}

void TMain::end_process() {
  // The flag is set before closing, so code that runs during the close already sees the process as
  // ended.
  process_ended_ = true;
  close_without_question();
}

}  // namespace forms
