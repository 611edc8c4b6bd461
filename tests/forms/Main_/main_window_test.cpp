/*
 * Drives the main window against a test database and checks the lists, grids, status bar and
 * messages it leaves. The fixture writes pseudonyms, subdivisions and clients; a test adds its
 * contracts, calls loaded(), which sets the day to 20.01.2008 and runs the first load, and then
 * searches or clicks. Rows that the start itself has to count must be written before loaded().
 * Windows and questions go to scripted dialogs, which record them in order, so a callback or an
 * answer has to be set before the action that needs it. Most tests call the handlers directly;
 * those near the end send real keys and mouse clicks. The text form of contract numbers is tested
 * without a window.
 */
#include "forms/Main_/Main_.h"

#include "app/client_entry.h"
#include "app/contract_number.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/result_grid.h"
#include "app/status_bar.h"
#include "forms/Main_/centre_info.h"
#include "forms/To_/To_.h"
#include "forms/links/contract_card.h"
#include "forms/sroki_/sroki_.h"
#include "support/printers.h"
#include "support/test_database.h"
#include "support/bindings.h"
#include "support/typing.h"
#include "support/tab_order.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTest>

#include <functional>
#include <ostream>

namespace {

using support::Shown;

// Builds the record expected from the scripted dialogs. Records are compared whole, so a wrong
// caption or icon fails a test just as a wrong text does.
Shown message(const QString& text, const QString& caption, app::Icon icon = app::Icon::None) {
  return {Shown::Kind::Message, text, caption, icon};
}
Shown error(const QString& text) { return message(text, app::kTitle, app::Icon::Error); }
const Shown kNoClients = message(QStringLiteral("Нет клиентов в базе"), QStringLiteral("Ошибка ввода данных"),
                                 app::Icon::Warning);

constexpr int kInForce = 1;    // seeded statuses
constexpr int kEnded = 2;
constexpr int kFlowers = 10;   // pseudonym of the fixture
constexpr int kSouth = 20;     // its subdivisions, in the order they were written
constexpr int kNorth = 21;
constexpr int kArchive = 22;
constexpr int kRomashka = 11;  // clients
constexpr int kRomashka2 = 12; // shares the INN of kRomashka
constexpr int kLyutik = 13;    // not active

// The window with a small set of data around it. SessionTest supplies the database session, exec
// and the scripted dialogs; the helpers here write contracts, repeat the operator's usual steps
// and read grids and boxes back as plain lists.
class MainWindowTest : public support::SessionTest {
 protected:
  // The day set by loaded() is kept outside the fixture, so it is taken back here; otherwise it
  // would carry over into the tests that follow.
  ~MainWindowTest() override { app::set_today({}); }
  MainWindowTest() {
    exec(QStringLiteral("insert into descr (descrid, descrname) values (?, 'ЦВЕТЫ')"), {kFlowers});
    // Written in reverse alphabetical order, so that the order of writing and the alphabetical
    // order give different lists, and a different last entry: АРХИВ in the first, ЮГ in the
    // second.
    for (auto [id, name] : {std::pair{kSouth, "ЮГ"}, {kNorth, "СЕВЕР"}, {kArchive, "АРХИВ"}})
      exec(QStringLiteral("insert into subdescr (subdescrid, subdescrname, subdescrdescrid) values (?, ?, ?)"),
           {id, name, kFlowers});
    // The street that contract() puts into each row by its id 5; the grid shows it as "ЛЕНИНА УЛ".
    exec(QStringLiteral("insert into street (streetid, streetname, streetsokr) values (5, 'ЛЕНИНА', 'УЛ')"));
    client(kRomashka, "РОМАШКА", "6321000001", 1, kFlowers);
    // Same INN as the client above, but pseudonym 1, which the lists show as "БЕЗ ПСЕВДОНИМА". So
    // a search that goes by INN, or one that goes by pseudonym, can be told from one that goes by
    // client.
    client(kRomashka2, "РОМАШКА-2", "6321000001", 1, 1);
    client(kLyutik, "ЛЮТИК", "6321000003", 0, kFlowers);
  }

  // The legal form is fixed at id 1, which the client entries show as ООО. A status of 0 keeps the
  // client out of the list of active ones.
  void client(int id, const char* name, const char* inn, int status, int group) {
    exec(QStringLiteral("insert into klient (klientid, klientformid, klientname, klientinn, klientstatus, "
                        "klientdescription) values (?, 1, ?, ?, ?, ?)"),
         {id, name, inn, status, group});
  }

  // A contract with its register; without one it drops out of every contract list.
  int contract(int client, int num, int suff, int status = kInForce, int group = kFlowers, int section = kSouth,
               const QString& house = QStringLiteral("1"), bool with_register = true) {
    // The register number is made from the contract's: 12/3 gives 12 * 100 + 3 = 1203, shown as
    // АБ1203, so a row with the wrong register is seen at once. Without a register the contract
    // points to id 9999, which has no row.
    const int kkm = with_register
                        ? static_cast<int>(exec(QStringLiteral("insert into kkm (kkmnum, kkmnumstring, kkmkktid) "
                                                               "values (?, 'АБ', 1) returning kkmid"),
                                                {QString::number(num * 100 + suff)}))
                        : 9999;
    // Returns the id that the database gave the contract, for comparison with what the visit
    // window is opened on. City and master are the rows with id 1, shown as ТОЛЬЯТТИ and ИВАНОВ
    // И.И.
    return static_cast<int>(
        exec(QStringLiteral("insert into dogovor (dogkkmid, dognum, dognumsuff, dogstreetid, doghous, dogmastid, "
                            "dogcityid, dogtel, dogdescription, dogclientid, dogstatusid, dogdescrid, dogsektion) "
                            "values (?, ?, ?, 5, ?, 1, 1, '55-12-34', 'МАГАЗИН У ДОМА', ?, ?, ?, ?) returning dogid"),
             {kkm, num, suff, house, client, status, group, section}));
  }

  // The window after its first load, with the messages of the load forgotten.
  forms::TMain& loaded() {
    // The day has to be set before the load, because the month titles and the due counts are
    // worked out from it.
    app::set_today(QDate(2008, 1, 20));
    w.first_load();
    dialogs.clear();
    return w;
  }

  // F7 comes first because it lists every client: the box holds only active ones after the start,
  // and ЛЮТИК could not be selected there. The selection goes by id, so clients with the same INN
  // stay apart.
  void choose_client(int id) {
    w.ComboBox1KeyDown(Qt::Key_F7);
    w.ComboBox1->select_id(id);
    dialogs.clear();
  }
  // Enter on the chosen client: its contracts in the client layout.
  void list_contracts_of(int id) {
    choose_client(id);
    w.ComboBox1KeyDown(Qt::Key_Return);
  }
  // Leaves a text in the box without choosing an entry, as when the operator types it.
  void type_client(const QString& text) { w.ComboBox1->setEditText(text); }

  static QStringList items(const app::LookupCombo& combo) {
    QStringList out;
    for (const auto& item : combo.items()) out << item.text;
    return out;
  }
  // Starts at row 1, below the titles. An empty grid still has one blank data row, so the result
  // is then a single empty text, not an empty list.
  static QStringList column(const app::ResultGrid& grid, int col) {
    QStringList out;
    for (int r = 1; r < grid.row_count(); ++r) out << grid.cell(col, r);
    return out;
  }
  // Row 0 gives the titles.
  static QStringList row(const app::ResultGrid& grid, int r) {
    QStringList out;
    for (int c = 0; c < grid.column_count(); ++c) out << grid.cell(c, r);
    return out;
  }
  // The text of the first status panel, such as "Всего записей 2", as opposed to the grid's own
  // record_count().
  QString record_count() const { return app::status_panel_text(*w.StatusBar1, 0); }

  // Values copied out of the visit window while it is open. If no window opens they stay at their
  // defaults, and -1 is no master's id.
  struct Visit {
    QStringList memo;
    QDate date1, date2;
    QString panel;
    int contract_id = 0, master_id = -1;  // what the window was opened on
  };
  // Double-clicks a data row and records what the visit window was given.
  Visit double_click(int r) {
    Visit v;
    // Set before the double-click, since the callback runs while the window is open. It copies
    // what it needs into v instead of keeping the window.
    dialogs.on_window(QStringLiteral("TFTO"), [&v](QDialog& d) {
      auto& visit = static_cast<forms::TFTO&>(d);
      v.memo = visit.Memo1->toPlainText().split(QLatin1Char('\n'));
      v.date1 = visit.DateTimePicker1->date();
      v.date2 = visit.DateTimePicker2->date();
      v.panel = app::status_panel_text(*visit.StatusBar1, 0);
      v.contract_id = visit.opening().contract_id;
      v.master_id = visit.opening().master_id;
    });
    // The column comes first, then the row. Row 0 would sort the grid instead of opening a
    // contract.
    w.StringGrid1DblClick(0, r);
    return v;
  }

  // Members are built before the constructor's body runs, so the window exists before the
  // fixture's rows do. It reads its lists in first_load, not when it is built.
  forms::TMain w{tdm};
};

// ---------------------------------------------------------------------------------------------
// First load

TEST_F(MainWindowTest, FirstLoadFillsTheListsAndSelectsTheDefaults) {
  contract(kRomashka, 12, 0);
  // The steps of loaded() are written out here because loaded() forgets the messages, and a load
  // without messages is part of what is checked.
  app::set_today(QDate(2008, 1, 20));
  w.first_load();
  EXPECT_TRUE(dialogs.shown.empty());

  // Active clients by name, the first one's pseudonym and its subdivisions, the last selected.
  EXPECT_EQ(items(*w.ComboBox1), QStringList({"ООО ОСТРЕЛ-СЕРВИС | ООО | 6320123450", "РОМАШКА | ООО | 6321000001",
                                              "РОМАШКА-2 | ООО | 6321000001"}));
  EXPECT_EQ(w.ComboBox1->selected_index(), 0);
  EXPECT_EQ(items(*w.ComboBox4), QStringList({"ДЕЙСТ", "РАСТ"}));
  EXPECT_EQ(w.ComboBox4->id_or_stop(), kInForce);
  EXPECT_EQ(items(*w.ComboBox2), QStringList({"БЕЗ ПСЕВДОНИМА", "ЦВЕТЫ"}));
  // The first client in the list, ООО ОСТРЕЛ-СЕРВИС, has pseudonym 1, which has no subdivisions;
  // hence the empty box below.
  EXPECT_EQ(w.ComboBox2->id_or_stop(), 1);
  EXPECT_TRUE(w.ComboBox3->items().empty());

  // Empty client layout; the month titles from five months back to six ahead.
  EXPECT_EQ(w.StringGrid1->column_count(), 11);
  // One row of titles and one blank row: the grid's empty state.
  EXPECT_EQ(w.StringGrid1->row_count(), 2);
  EXPECT_EQ(w.StringGrid2->column_count(), 14);
  // Columns 1 to 12 hold the months and column 0 the contract. With five months before it, the
  // current one always falls on column 6, here January 2008.
  EXPECT_EQ(w.StringGrid2->cell(1, 0), QStringLiteral("авг.2007"));
  EXPECT_EQ(w.StringGrid2->cell(6, 0), QStringLiteral("янв.2008"));
  EXPECT_EQ(w.StringGrid2->cell(12, 0), QStringLiteral("июл.2008"));
}

// 77 is the id of no status, so the load finds nothing to select, warns, and falls back to the
// first entry. The constant is changed before first_load, and loaded() is avoided because it would
// clear the warning.
TEST_F(MainWindowTest, FirstLoadWarnsWhenTheInForceStatusIsMissing) {
  tdm.constants.dogtrue = 77;
  w.first_load();
  EXPECT_EQ(dialogs.shown, std::vector<Shown>({message(QStringLiteral("Не присвоен договор для действующего статуса!"),
                                                       QStringLiteral("Загрузка настроек"), app::Icon::Warning)}));
  EXPECT_EQ(w.ComboBox4->currentText(), QStringLiteral("ДЕЙСТ"));
  EXPECT_EQ(w.ComboBox4->selected_index(), 0);
}

// Both days are the last of their month, which other months may not have: three months after 30
// November 2007 there is no 30 February. The titles still go month by month, five back and six
// ahead, so November 2007 ends with May 2008.
TEST_F(MainWindowTest, MonthTitlesAcrossAYearBoundary) {
  EXPECT_EQ(forms::month_titles(QDate(2008, 2, 29)),
            QStringList({"сен.2007", "окт.2007", "ноя.2007", "дек.2007", "янв.2008", "фев.2008", "мар.2008",
                         "апр.2008", "май.2008", "июн.2008", "июл.2008", "авг.2008"}));
  EXPECT_EQ(forms::month_titles(QDate(2007, 11, 30)).back(), QStringLiteral("май.2008"));
}

// ---------------------------------------------------------------------------------------------
// Client lists

TEST_F(MainWindowTest, ClientSearchesFillTheBoxAndShowTheFirstClientsPseudonym) {
  loaded();
  // F8 lists the active clients, F7 all of them, which adds ЛЮТИК and КЛИЕНТ БЕЗ ДОГОВОРА, and F5
  // those whose name contains the typed part, active or not. F5 has to stay last, since the checks
  // after the loop read the state it leaves.
  struct Case {
    int key;
    QString typed;
    QStringList names;
  } cases[] = {
      {Qt::Key_F8, {}, {"ООО ОСТРЕЛ-СЕРВИС", "РОМАШКА", "РОМАШКА-2"}},
      {Qt::Key_F7, {}, {"КЛИЕНТ БЕЗ ДОГОВОРА", "ЛЮТИК", "ООО ОСТРЕЛ-СЕРВИС", "РОМАШКА", "РОМАШКА-2"}},
      {Qt::Key_F5, QStringLiteral("ЮТИ"), {"ЛЮТИК"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Puts the pseudonym box on 1 before each search, so that the change to ЦВЕТЫ after F5 can
    // only come from the search.
    w.ComboBox2->select_id(1);
    if (!c.typed.isEmpty()) type_client(c.typed);
    EXPECT_TRUE(w.ComboBox1KeyDown(c.key));
    QStringList names;
    // An entry reads "name | form | INN"; only the name is compared here.
    for (const auto& item : w.ComboBox1->items()) names << app::client_name_part(item.text);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(w.ComboBox1->selected_index(), 0);
    EXPECT_TRUE(dialogs.shown.empty());
  }
  // F5 found ЛЮТИК, whose pseudonym is ЦВЕТЫ.
  EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("ЛЮТИК | ООО | 6321000003"));
  EXPECT_EQ(w.ComboBox2->id_or_stop(), kFlowers);
}

// A typed % is looked for as a plain character. Taken as a wildcard it would match every client
// and the box would not be empty.
TEST_F(MainWindowTest, NameSearchWithoutMatchEmptiesTheBox) {
  loaded();
  for (const QString& typed : {QStringLiteral("НЕТ ТАКОГО"), QStringLiteral("%")}) {
    type_client(typed);
    w.ComboBox1KeyDown(Qt::Key_F5);
    EXPECT_EQ(w.ComboBox1->count(), 0);
    EXPECT_EQ(w.ComboBox1->currentText(), QString());
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({kNoClients}));
    dialogs.clear();
  }
}

// F7 in the subdivision box gives the order of writing, F8 the alphabetical one. Either way the
// last entry is selected, so the selection moves from АРХИВ to ЮГ and back.
TEST_F(MainWindowTest, AllClientsReloadTheSubdivisionsNaturalAndAlphabetical) {
  loaded();
  w.ComboBox1KeyDown(Qt::Key_F7);  // КЛИЕНТ БЕЗ ДОГОВОРА first: pseudonym 1, no subdivisions
  EXPECT_TRUE(w.ComboBox3->items().empty());
  w.ComboBox1->select_id(kLyutik);
  w.ComboBox2->select_id(kFlowers);
  // The handler is called here by hand to load the subdivisions of the pseudonym just selected.
  w.ComboBox2Change();
  EXPECT_EQ(items(*w.ComboBox3), QStringList({"ЮГ", "СЕВЕР", "АРХИВ"}));
  EXPECT_EQ(w.ComboBox3->id_or_stop(), kArchive);
  w.ComboBox3KeyDown(Qt::Key_F8);
  EXPECT_EQ(items(*w.ComboBox3), QStringList({"АРХИВ", "СЕВЕР", "ЮГ"}));
  EXPECT_EQ(w.ComboBox3->id_or_stop(), kSouth);
  w.ComboBox3KeyDown(Qt::Key_F7);
  EXPECT_EQ(w.ComboBox3->id_or_stop(), kArchive);
  EXPECT_TRUE(dialogs.shown.empty());
}

// With no client found there is no pseudonym to take over, so the box stays on ЦВЕТЫ and its
// subdivisions are loaded. ComboBox2Change is not called here, so the list can only come from F7.
TEST_F(MainWindowTest, AllClientsOnAnEmptyTableStillReloadTheSubdivisions) {
  loaded();
  w.ComboBox2->select_id(kFlowers);
  exec(QStringLiteral("delete from klient"));
  w.ComboBox1KeyDown(Qt::Key_F7);
  EXPECT_EQ(w.ComboBox1->count(), 0);
  EXPECT_EQ(dialogs.shown, std::vector<Shown>({kNoClients}));
  EXPECT_EQ(items(*w.ComboBox3), QStringList({"ЮГ", "СЕВЕР", "АРХИВ"}));
}

// The id, two blanks, then the entry's text: 11 is kRomashka.
TEST_F(MainWindowTest, F2ShowsTheSelectedClientsId) {
  loaded();
  choose_client(kRomashka);
  w.ComboBox1KeyDown(Qt::Key_F2);
  EXPECT_EQ(dialogs.shown,
            std::vector<Shown>({message(QStringLiteral("11  РОМАШКА | ООО | 6321000001"), app::kTitle)}));
}

// ---------------------------------------------------------------------------------------------
// Contracts of a client

TEST_F(MainWindowTest, ClientContractsInTheClientLayout) {
  // Written before 12/0 but expected after it, so the order of the rows comes from the search and
  // not from the order of writing. Of the four contracts two are listed: one has no register, and
  // one belongs to the other client with the same INN.
  const int with_suffix = contract(kRomashka, 12, 3, kInForce, kFlowers, kNorth, QStringLiteral("10А"));
  contract(kRomashka, 12, 0);
  contract(kRomashka, 40, 0, kInForce, kFlowers, kSouth, QStringLiteral("1"), false);  // no register row
  contract(kRomashka2, 500, 0);
  loaded();
  list_contracts_of(kRomashka);

  ASSERT_EQ(w.StringGrid1->column_count(), 11);
  EXPECT_EQ(row(*w.StringGrid1, 0),
            QStringList({" Договор", "Статус", "              Улица", "Дом", "      Тип ККТ", "     Номер ККТ", "Маст",
                         "      Город", "              Место", "           Секция", "      Телефон"}));
  // Widths before scaling; scaled_width turns them into the pixels that the columns really have.
  const int widths[] = {55, 40, 150, 30, 100, 100, 30, 90, 450, 450, 100};
  for (int c = 0; c < 11; ++c) EXPECT_EQ(w.StringGrid1->columnWidth(c), w.StringGrid1->scaled_width(widths[c])) << c;

  ASSERT_EQ(w.StringGrid1->row_count(), 3);
  // A suffix of 0 is not shown, and the register number is 12 * 100 + 0.
  EXPECT_EQ(row(*w.StringGrid1, 1), QStringList({"0012", "ДЕЙСТ", "ЛЕНИНА УЛ", "1", "ЭЛВЕС-МИКРО-К", "АБ1200",
                                                 "ИВАНОВ И.И.", "ТОЛЬЯТТИ", "МАГАЗИН У ДОМА", "ЮГ", "55-12-34"}));
  EXPECT_EQ(row(*w.StringGrid1, 2).mid(0, 6),
            QStringList({"0012/3", "ДЕЙСТ", "ЛЕНИНА УЛ", "10А", "ЭЛВЕС-МИКРО-К", "АБ1203"}));
  EXPECT_EQ(w.StringGrid1->cell(9, 2), QStringLiteral("СЕВЕР"));
  // The month grid lists the same contracts in the same order.
  EXPECT_EQ(column(*w.StringGrid2, 0), QStringList({"0012", "0012/3"}));
  EXPECT_EQ(record_count(), QStringLiteral("Всего записей 2"));
  // The client's pseudonym and its subdivisions follow the chosen client.
  EXPECT_EQ(w.ComboBox2->id_or_stop(), kFlowers);
  EXPECT_EQ(w.ComboBox3->id_or_stop(), kArchive);
  EXPECT_TRUE(dialogs.shown.empty());

  // The grid shows "0012/3", but the visit window writes the number without its leading zeros. The
  // last line of the memo is the id of the subdivision, 21.
  Visit v = double_click(2);
  EXPECT_EQ(v.memo, QStringList({"Договор: 12/3", "Адрес: г. ТОЛЬЯТТИ ЛЕНИНА УЛ д. 10А", "МАГАЗИН У ДОМА",
                                 "ККМ: ЭЛВЕС-МИКРО-К АБ1203", "Мастер закрепленный за ККМ: ИВАНОВ И.И.",
                                 QString::number(kNorth)}));
  EXPECT_EQ(v.panel, QString::number(with_suffix));
  EXPECT_EQ(v.contract_id, with_suffix);
  EXPECT_EQ(v.master_id, 1);
  // Here the zero suffix is written out, although the grid leaves it off.
  EXPECT_EQ(double_click(1).memo.front(), QStringLiteral("Договор: 12/0"));
}

// "0000" does not pass as a valid number in parse_contract_number, as the test of contract numbers
// shows. The visits must therefore open from the contract the row itself keeps, not from its text.
TEST_F(MainWindowTest, ContractNumberZeroOpensItsVisits) {
  const int zero = contract(kRomashka, 0, 0);
  loaded();
  list_contracts_of(kRomashka);
  ASSERT_EQ(column(*w.StringGrid1, 0), QStringList({"0000"}));
  const Visit v = double_click(1);
  EXPECT_EQ(v.panel, QString::number(zero));
  EXPECT_EQ(v.memo.value(0), QStringLiteral("Договор: 0/0"));
  EXPECT_EQ(dialogs.shown, std::vector<Shown>({{Shown::Kind::Window, "TFTO", "ТО", app::Icon::None}}));
}

// A chosen entry is looked up by its own id and a typed one by its INN. Both clients hold
// 6321000001, so the first way gives contract 500 of РОМАШКА-2 and the second contract 1 of
// РОМАШКА, whatever name was typed.
TEST_F(MainWindowTest, ChosenEntryShowsItsOwnClientWhenTwoShareAnInn) {
  contract(kRomashka, 1, 0);
  contract(kRomashka2, 500, 0);
  loaded();
  choose_client(kRomashka2);
  w.ComboBox1KeyDown(Qt::Key_Enter);
  EXPECT_EQ(column(*w.StringGrid1, 0), QStringList({"0500"}));

  // A typed entry text is found by its INN: the first client holding it.
  type_client(QStringLiteral("ЛЮБОЕ ИМЯ | ООО | 6321000001"));
  w.ComboBox1KeyDown(Qt::Key_Enter);
  EXPECT_EQ(column(*w.StringGrid1, 0), QStringList({"0001"}));
}

// Two clients hold 50/0, and the other client's was written first, so a lookup by number could
// open the wrong one. Sorting by house puts 3 before 7, which moves contract 50 to row 2, and the
// row must take its contract along.
TEST_F(MainWindowTest, DoubleClickOpensTheRowsOwnContractWhenAnotherClientHoldsItsNumber) {
  contract(kRomashka, 50, 0);
  const int own = contract(kLyutik, 50, 0, kInForce, kFlowers, kNorth, QStringLiteral("7"));
  contract(kLyutik, 60, 0, kInForce, kFlowers, kNorth, QStringLiteral("3"));
  loaded();
  list_contracts_of(kLyutik);
  ASSERT_EQ(column(*w.StringGrid1, 0), QStringList({"0050", "0060"}));
  w.StringGrid1DblClick(3, 0);  // sorted by the house: the row keeps its contract
  ASSERT_EQ(column(*w.StringGrid1, 0), QStringList({"0060", "0050"}));

  const Visit v = double_click(2);
  EXPECT_EQ(v.panel, QString::number(own));
  EXPECT_EQ(v.contract_id, own);
  EXPECT_EQ(v.memo.mid(0, 2), QStringList({"Договор: 50/0", "Адрес: г. ТОЛЬЯТТИ ЛЕНИНА УЛ д. 7"}));
  EXPECT_TRUE(dialogs.texts().empty());
}

// A text that is no full entry gives no client: the contracts listed before are cleared, both
// grids go back to one blank row, and the pseudonym box stays as it was. No message is shown. An
// empty text, in contrast, is refused with an error.
TEST_F(MainWindowTest, TypedPartOfANameListsNothing) {
  contract(kRomashka, 12, 0);
  loaded();
  list_contracts_of(kRomashka);
  ASSERT_EQ(w.StringGrid1->record_count(), 1);
  const int group_before = w.ComboBox2->id_or_stop();

  type_client(QStringLiteral("РОМА"));  // its INN part is "МА"
  w.ComboBox1KeyDown(Qt::Key_Return);
  EXPECT_EQ(w.StringGrid1->row_count(), 2);
  EXPECT_EQ(row(*w.StringGrid1, 1), QStringList(11, QString()));
  EXPECT_EQ(w.StringGrid2->row_count(), 2);
  EXPECT_EQ(w.StringGrid2->cell(0, 1), QString());
  EXPECT_EQ(record_count(), QStringLiteral("Всего записей 0"));
  EXPECT_EQ(w.ComboBox2->id_or_stop(), group_before);
  EXPECT_TRUE(dialogs.shown.empty());

  type_client(QString());
  w.ComboBox1KeyDown(Qt::Key_Return);
  EXPECT_EQ(dialogs.shown, std::vector<Shown>({error(QStringLiteral("Укажите условие отбора."))}));
}

// ---------------------------------------------------------------------------------------------
// Contracts of a pseudonym and of a subdivision

TEST_F(MainWindowTest, GroupAndSubdivisionContractsInTheGroupLayout) {
  // Three contracts under ЦВЕТЫ, from two clients and in two subdivisions. The fourth has
  // pseudonym 1 and must not appear.
  contract(kRomashka, 12, 3, kInForce, kFlowers, kNorth);
  contract(kRomashka, 12345, 2);
  contract(kLyutik, 800, 0);
  contract(kRomashka2, 500, 0, kInForce, 1, -1);
  loaded();
  w.ComboBox2->select_id(kFlowers);
  w.ComboBox2Change();
  w.ComboBox2KeyDown(Qt::Key_Return);

  ASSERT_EQ(w.StringGrid1->column_count(), 13);
  EXPECT_EQ(row(*w.StringGrid1, 0),
            QStringList({" Договор", "               Клиент", "             ИНН", "Статус", "              Улица",
                         "Дом", "      Тип ККТ", "     Номер ККТ", "Маст", "      Город", "              Место",
                         "           Секция", "     Телефон"}));
  // The client layout with two more columns, the client and the INN, after the contract.
  const int widths[] = {55, 150, 100, 40, 150, 30, 100, 100, 30, 90, 450, 450, 100};
  for (int c = 0; c < 13; ++c) EXPECT_EQ(w.StringGrid1->columnWidth(c), w.StringGrid1->scaled_width(widths[c])) << c;
  EXPECT_EQ(column(*w.StringGrid1, 0), QStringList({"0012/3", "0800", "12345/2"}));
  EXPECT_EQ(row(*w.StringGrid1, 2).mid(0, 4), QStringList({"0800", "ЛЮТИК", "6321000003", "ДЕЙСТ"}));
  EXPECT_EQ(record_count(), QStringLiteral("Всего записей 3"));

  // Numbers above 9999 are shown whole and found again on double-click.
  EXPECT_EQ(double_click(3).memo.front(), QStringLiteral("Договор: 12345/2"));
  dialogs.clear();

  // Contract 12/3 lies in СЕВЕР, so the two of ЮГ are left.
  w.ComboBox3->select_id(kSouth);
  w.ComboBox3KeyDown(Qt::Key_Return);
  EXPECT_EQ(column(*w.StringGrid1, 0), QStringList({"0800", "12345/2"}));
  EXPECT_EQ(record_count(), QStringLiteral("Всего записей 2"));
  EXPECT_TRUE(dialogs.shown.empty());

  // A typed subdivision that is not chosen from the list stops the search before the grid is
  // touched, so the rows of the last search stay.
  w.ComboBox3->setEditText(QStringLiteral("ЗАПАД"));
  w.ComboBox3KeyDown(Qt::Key_Return);
  EXPECT_EQ(dialogs.shown, std::vector<Shown>({error(QStringLiteral("Укажите секцию."))}));
  EXPECT_EQ(column(*w.StringGrid1, 0), QStringList({"0800", "12345/2"}));
}

// The grid changes to the 13 columns of the group layout and is emptied first; then the missing
// status stops the search. So the old rows are gone although the search failed, and each of the
// two searches gives its own error.
TEST_F(MainWindowTest, GroupSearchesEmptyTheGridBeforeReadingTheStatus) {
  contract(kRomashka, 12, 0);
  loaded();
  list_contracts_of(kRomashka);
  ASSERT_EQ(w.StringGrid1->record_count(), 1);

  w.ComboBox4->setEditText(QStringLiteral("ДЕЙ"));  // typed, so no status is selected
  w.ComboBox2->select_id(kFlowers);
  w.ComboBox2KeyDown(Qt::Key_Return);
  w.ComboBox3->select_id(kSouth);
  w.ComboBox3KeyDown(Qt::Key_Return);
  EXPECT_EQ(w.StringGrid1->column_count(), 13);
  EXPECT_EQ(row(*w.StringGrid1, 1), QStringList(13, QString()));
  EXPECT_EQ(dialogs.shown, std::vector<Shown>(2, error(QStringLiteral("Не выбрано значение из списка «Статус»!"))));
}

// Contract 1 is in force; 2 and 3 have ended, 3 of them in СЕВЕР. With the status of ended
// contracts the client and the pseudonym give 2 and 3, and subdivision ЮГ gives 2 alone.
TEST_F(MainWindowTest, StatusFilterAppliesToEverySearch) {
  contract(kRomashka, 1, 0);
  contract(kRomashka, 2, 0, kEnded);
  contract(kRomashka, 3, 0, kEnded, kFlowers, kNorth);
  loaded();
  w.ComboBox4->select_id(kEnded);

  list_contracts_of(kRomashka);
  EXPECT_EQ(column(*w.StringGrid1, 1), QStringList({"РАСТ", "РАСТ"}));
  w.ComboBox2->select_id(kFlowers);
  w.ComboBox2KeyDown(Qt::Key_Return);
  EXPECT_EQ(column(*w.StringGrid1, 0), QStringList({"0002", "0003"}));
  w.ComboBox3->select_id(kSouth);
  w.ComboBox3KeyDown(Qt::Key_Return);
  EXPECT_EQ(column(*w.StringGrid1, 0), QStringList({"0002"}));

  // A new status takes effect with the next search, so Enter is pressed again.
  w.ComboBox4->select_id(kInForce);
  w.ComboBox3KeyDown(Qt::Key_Return);
  EXPECT_EQ(column(*w.StringGrid1, 0), QStringList({"0001"}));
  EXPECT_TRUE(dialogs.shown.empty());
}

// ---------------------------------------------------------------------------------------------
// The contract grid's double-click

TEST_F(MainWindowTest, DoubleClickOnATitleSortsByThatColumn) {
  contract(kRomashka, 1, 0, kInForce, kFlowers, kSouth, QStringLiteral("9"));
  contract(kRomashka, 2, 0, kInForce, kFlowers, kSouth, QStringLiteral("100"));
  contract(kRomashka, 3, 0, kInForce, kFlowers, kSouth, QStringLiteral("10"));
  loaded();
  list_contracts_of(kRomashka);
  ASSERT_EQ(w.StringGrid1->cell(3, 0), QStringLiteral("Дом"));
  // Houses are sorted as text, so "100" comes before "9". A second double-click on the same title
  // sorts again the same way and does not turn the order round.
  for (int twice = 0; twice < 2; ++twice) {
    w.StringGrid1DblClick(3, 0);
    EXPECT_EQ(column(*w.StringGrid1, 3), QStringList({"10", "100", "9"}));
    EXPECT_EQ(column(*w.StringGrid1, 0), QStringList({"0003", "0002", "0001"}));
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

// Three ways to have no contract: a blank row, a text shorter than four characters, which is
// treated the same, and a well-formed number that the database does not have. The texts are put
// straight into the cells, with no search behind them, so the window has only the text to go by.
TEST_F(MainWindowTest, DoubleClickWithoutAContract) {
  loaded();
  w.StringGrid1DblClick(0, 1);  // the empty data row of the empty grid
  w.StringGrid1->set_cell(0, 1, QStringLiteral("12"));
  w.StringGrid1DblClick(0, 1);
  w.StringGrid1->set_cell(0, 1, QStringLiteral("0077"));  // no longer in the database
  w.StringGrid1DblClick(0, 1);
  EXPECT_EQ(dialogs.shown, std::vector<Shown>({error(QStringLiteral("Не выбран договор!")),
                                               error(QStringLiteral("Не выбран договор!")),
                                               error(QStringLiteral("Договор 0077 не найден!"))}));
}

// Cleared, the box frees the date field, and the visit window takes that date for both of its own
// dates. Ticked again, it locks the field and puts today, 20.01.2008, back.
TEST_F(MainWindowTest, VisitDateIsTodayUnlessTheCurrentBoxIsCleared) {
  contract(kRomashka, 12, 0);
  loaded();
  list_contracts_of(kRomashka);

  EXPECT_TRUE(w.CheckBox1->isChecked());
  EXPECT_FALSE(w.DateTimePicker1->isEnabled());
  // The state is set first and the handler called afterwards, since the handler reads the box.
  w.CheckBox1->setChecked(false);
  w.CheckBox1Click();
  EXPECT_TRUE(w.DateTimePicker1->isEnabled());
  w.DateTimePicker1->setDate(QDate(2007, 11, 5));
  const Visit v = double_click(1);
  EXPECT_EQ(v.date1, QDate(2007, 11, 5));
  EXPECT_EQ(v.date2, QDate(2007, 11, 5));

  w.CheckBox1->setChecked(true);
  w.CheckBox1Click();
  EXPECT_FALSE(w.DateTimePicker1->isEnabled());
  EXPECT_EQ(w.DateTimePicker1->date(), QDate(2008, 1, 20));
}

// ---------------------------------------------------------------------------------------------
// Buttons and menu

TEST_F(MainWindowTest, ContractButtonOpensTheCardOnTheChosenClient) {
  loaded();
  // РОМАШКА-2 sorts after РОМАШКА; its name contains the other's, so a choice by name would fail.
  choose_client(kRomashka);
  // No client has the id -1, so the check fails if the card does not open at all.
  int shown_client = -1;
  // The cast to a reference throws if the window that opens is not a contract card.
  dialogs.on_window(QStringLiteral("Tdogovor"), [&](QDialog& card) {
    shown_client = dynamic_cast<forms::links::ContractCard&>(card).client_id();
  });
  w.Button3Click();
  EXPECT_EQ(shown_client, kRomashka);
  EXPECT_EQ(dialogs.shown.back(), (Shown{Shown::Kind::Window, "Tdogovor", "Ввод договора", app::Icon::None}));
}

// The records are compared as one list, so the two windows and the message must come in the order
// of the calls, with nothing between them.
TEST_F(MainWindowTest, ButtonsAndMenuItems) {
  loaded();
  w.Button5Click();
  w.MenuSkladClick();
  w.MenuBaseVersionClick();
  EXPECT_EQ(dialogs.shown,
            std::vector<Shown>({{Shown::Kind::Window, "Tzaivka", "Заявки", app::Icon::None},
                                {Shown::Kind::Window, "Tsklad", "Склад", app::Icon::None},
                                message(QStringLiteral("Версия базы : 2 от 23/05/2008 \n"), QStringLiteral("О базе"))}));
  EXPECT_EQ(w.MenuHelp->title(), QStringLiteral("Помощь"));
  EXPECT_EQ(w.MenuSprav->text(), QStringLiteral("Справочник"));
  EXPECT_EQ(w.MenuTuning->text(), QStringLiteral("Настройки"));
}

// On 20.01.2008: the register of 0001 has an EKLZ that ended on 01.01.2008; neither register in
// force had its January visit (due on the 31st, amber); the terminated contract counts for nothing.
TEST_F(MainWindowTest, TheStatusBarShowsTheDueCountsAtStartAndTheBoardOpensOnToday) {
  const int first = contract(kRomashka, 1, 0);
  contract(kRomashka, 2, 0);
  contract(kRomashka, 3, 0, kEnded);
  // Written before loaded(), because the counts at the start have to include it.
  exec(QStringLiteral("insert into eklz (eklzid, eklzdate, eklzstat) values (900, ?, 1)"), {QDate(2006, 12, 1)});
  exec(QStringLiteral("update kkm set kkmeklzid = 900 where kkmid = (select dogkkmid from dogovor where dogid = ?)"),
       {first});
  loaded();
  // The one overdue is the EKLZ. The two coming up are the January visits of contracts 1 and 2,
  // due on 31.01.2008 and so eleven days ahead.
  EXPECT_EQ(app::status_panel_text(*w.StatusBar1, 1), QStringLiteral("Сроки: просрочено 1, в ближайшие 30 дн. 2"));

  QStringList dates;
  // While the board is open its dates are read first, and then a visit of today is written for the
  // first contract. This leaves the board with three rows but lowers the count read after it
  // closes from 2 to 1.
  dialogs.on_window(QStringLiteral("Tsroki"), [&](QDialog& d) {
    dates = column(*static_cast<forms::Tsroki&>(d).StringGrid1, 0);
    exec(QStringLiteral("insert into tto (ttodogid, ttodate, ttomastid) values (?, ?, 1)"), {first, QDate(2008, 1, 20)});
  });
  w.Button6Click();
  EXPECT_EQ(dates, (QStringList{"01.01.2008", "31.01.2008", "31.01.2008"}));
  // The counts are read again when the board closes.
  EXPECT_EQ(app::status_panel_text(*w.StatusBar1, 1), QStringLiteral("Сроки: просрочено 1, в ближайшие 30 дн. 1"));
}

// Each click asks one question and uses up one answer. "No" leaves the window open; "yes" closes
// it and ends the process. A second question after one click would show up in
// unexpected_questions.
TEST_F(MainWindowTest, ExitAsksOnceAndClosesOnYesOnly) {
  dialogs.answer({false});
  w.Button1Click();
  EXPECT_FALSE(w.closed());
  dialogs.answer({true});
  w.Button1Click();
  EXPECT_TRUE(w.closed());
  EXPECT_TRUE(w.process_ended());
  EXPECT_EQ(dialogs.texts(), std::vector<QString>(2, QStringLiteral("Вы хотите выйти?")));
  EXPECT_EQ(dialogs.unexpected_questions, 0);
}

TEST_F(MainWindowTest, ProgramInformationComesFromTheInstallationFile) {
  // Without the file the values are empty, but their lines and growing indents remain. The version
  // comes from the program, not from the file.
  const QString expected_empty = app::kTitle + QStringLiteral("\n  ЦТО ККМ\n    \n      \n        \n          \n"
                                                              "            Версия ПО : 1.0.0.38 от 23/05/2008 \n"
                                                              "Благодарность за консультации: \n\n\n");
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/ctokkm";
  // Removes a file that an earlier run may have left.
  QFile::remove(folder + "/centre.ini");
  // The window must read the very path that is written below; otherwise the second half would test
  // nothing.
  ASSERT_EQ(forms::centre_ini_path(), folder + "/centre.ini");
  w.MenuProgramVersionClick();
  EXPECT_EQ(dialogs.last(), message(expected_empty, QStringLiteral("О программе")));

  QDir().mkpath(folder);
  QFile file(folder + "/centre.ini");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[centre]\naddress=г. Тольятти, ул. Юбилейная, 31\nphone=тел./факс 70-10-20\nemail=info@example.ru\n"
             "messenger=ICQ 12345\nadviser1=Сидоров С.С.\nadviser2=Кузнецова О.В.\n");
  // Closed before the menu item is used, so that the whole text is on disk when the window reads
  // it.
  file.close();
  w.MenuProgramVersionClick();
  EXPECT_EQ(dialogs.last().text,
            app::kTitle + QStringLiteral("\n  ЦТО ККМ\n    г. Тольятти, ул. Юбилейная, 31\n      тел./факс 70-10-20\n"
                                         "        info@example.ru\n          ICQ 12345\n"
                                         "            Версия ПО : 1.0.0.38 от 23/05/2008 \n"
                                         "Благодарность за консультации: \nСидоров С.С.\nКузнецова О.В.\n"));
  // Removed again, so that other tests find no centre data.
  QFile::remove(folder + "/centre.ini");
}

// ---------------------------------------------------------------------------------------------
// The contract text shared with the other windows

TEST(ContractNumber, TextAndParsingRoundTrip) {
  // The number is padded to four digits and never cut, and a suffix of 0 is left off: 7 gives
  // "0007", and 12345 with suffix 2 gives "12345/2". Parsing must lead back to the same two
  // numbers.
  struct Case {
    int num, suff;
    const char* text;
  } cases[] = {{12, 0, "0012"}, {12, 3, "0012/3"}, {7, 0, "0007"}, {1234, 0, "1234"}, {12345, 2, "12345/2"},
               {12345, 0, "12345"}};
  for (const auto& c : cases) {
    EXPECT_EQ(app::contract_text(c.num, c.suff), QString::fromLatin1(c.text));
    const app::ContractNumber n = app::parse_contract_number(QString::fromLatin1(c.text));
    EXPECT_TRUE(n.valid) << c.text;
    EXPECT_EQ(n.dognum, c.num) << c.text;
    EXPECT_EQ(n.dognumsuff, c.suff) << c.text;
  }
  // The parsed texts lose the padding, and a missing suffix becomes "0": "0012" gives "12/0".
  const app::ContractNumber plain = app::parse_contract_number(QStringLiteral("0012"));
  EXPECT_EQ(plain.number + "/" + plain.suffix, QStringLiteral("12/0"));
  // Long enough to be looked at, but not a number that can be used: zero, letters, or a slash with
  // no suffix after it. These come back as not valid and do not throw.
  EXPECT_FALSE(app::parse_contract_number(QStringLiteral("0000")).valid);
  EXPECT_FALSE(app::parse_contract_number(QStringLiteral("АБВГ")).valid);
  EXPECT_FALSE(app::parse_contract_number(QStringLiteral("0012/")).valid);
  // Texts of fewer than four characters throw Stop with the operator's message. ADD_FAILURE is
  // reached only when nothing was thrown.
  for (const char* shorter : {"", "12", "1/2"}) {
    try {
      app::parse_contract_number(QString::fromLatin1(shorter));
      ADD_FAILURE() << shorter;
    } catch (const app::Stop& s) {
      EXPECT_EQ(s.text(), QStringLiteral("Не выбран договор!"));
    }
  }
}

}  // namespace

namespace {

// focusWidget() names the child that holds the focus within the window, so the window need not be
// shown.
TEST_F(MainWindowTest, AfterTheFirstLoadTheFocusIsInTheClientBox) {
  loaded();
  EXPECT_EQ(w.focusWidget(), w.ComboBox1);
}

// The search stops with a message that names the character. The list stays as it was, and so does
// the typed text, for the operator to correct.
TEST_F(MainWindowTest, ASearchWithACharacterTheDatabaseCannotHoldChangesNothing) {
  loaded();
  const QStringList before = items(*w.ComboBox1);
  type_client(QStringLiteral("РОМ中"));
  w.ComboBox1KeyDown(Qt::Key_F5);
  ASSERT_EQ(dialogs.texts().size(), 1u);
  EXPECT_TRUE(dialogs.texts()[0].startsWith(QStringLiteral("Символ «中»"))) << dialogs.texts()[0].toStdString();
  EXPECT_EQ(items(*w.ComboBox1), before);
  EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("РОМ中"));
}

TEST_F(MainWindowTest, ContractColumnsHoldTheirTextsInTheProgramsFont) {
  loaded();
  const app::ResultGrid& grid = *w.StringGrid1;
  // The space that a Qt item view keeps free on both sides of a cell's text. Without it a text
  // could seem to fit and still be shown shortened.
  const int margin = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
  const struct {
    int column;
    const char* text;
  } cells[] = {{0, "0012/3"}, {1, "ДЕЙСТ"}, {3, "10А"}};
  for (const auto& c : cells)
    EXPECT_LE(grid.fontMetrics().horizontalAdvance(QString::fromUtf8(c.text)) + margin, grid.columnWidth(c.column))
        << c.text;
}

// Each binding of the window, driven by the operator's own keys and clicks.
TEST_F(MainWindowTest, KeysAndClicksReachTheirOperations) {
  // Houses 9 and 3, so that sorting by house turns the order of the two contracts round.
  contract(kRomashka, 12, 0, kInForce, kFlowers, kSouth, QStringLiteral("9"));
  contract(kRomashka, 14, 0, kInForce, kFlowers, kNorth, QStringLiteral("3"));
  loaded();
  // Keys are sent to the line edit inside the box, where the operator's typing arrives, so the way
  // from there to the box's handler is tested too.
  QLineEdit* client_box = w.ComboBox1->lineEdit();
  // Reads the list anew at each call, as the bindings below change it.
  auto names = [this] {
    QStringList out;
    for (const auto& item : w.ComboBox1->items()) out << app::client_name_part(item.text);
    return out;
  };
  using support::Binding;
  // Each entry is a name, an action and its check, in that order. The entries build on one
  // another: F2 shows the client that F5 found, the double-clicks need the contracts that Enter
  // listed, and F7 in the subdivision restores the list for the Enter after it. Moving one can
  // break those that follow.
  const std::vector<Binding> bindings{
      {"F7 in the client box", [&] { support::press_key(client_box, Qt::Key_F7); },
       [&] { EXPECT_EQ(names().size(), 5); }},
      {"F8 in the client box", [&] { support::press_key(client_box, Qt::Key_F8); },
       [&] { EXPECT_EQ(names(), QStringList({"ООО ОСТРЕЛ-СЕРВИС", "РОМАШКА", "РОМАШКА-2"})); }},
      {"F5 in the client box",
       [&] {
         client_box->clear();
         // Typed in small letters, it still finds ЛЮТИК.
         support::type_text(client_box, QStringLiteral("юти"));
         support::press_key(client_box, Qt::Key_F5);
       },
       [&] { EXPECT_EQ(names(), QStringList({"ЛЮТИК"})); }},
      {"F2 in the client box", [&] { support::press_key(client_box, Qt::Key_F2); },
       [&] { EXPECT_EQ(dialogs.texts(), std::vector<QString>({"13  ЛЮТИК | ООО | 6321000003"})); }},
      {"Enter in the client box",
       [&] {
         // The box holds only ЛЮТИК after the search before, so the active clients are listed
         // again before РОМАШКА can be selected.
         support::press_key(client_box, Qt::Key_F8);
         w.ComboBox1->select_id(kRomashka);
         support::press_key(client_box, Qt::Key_Return);
       },
       [&] { EXPECT_EQ(column(*w.StringGrid1, 0), QStringList({"0012", "0014"})); }},
      {"double-click on a title",
       [&] {
         // Header clicks arrive at the header's viewport, not at the grid. The point lies 5 pixels
         // inside column 3, the house.
         QTest::mouseDClick(w.StringGrid1->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                            QPoint(w.StringGrid1->horizontalHeader()->sectionViewportPosition(3) + 5, 5));
       },
       [&] { EXPECT_EQ(column(*w.StringGrid1, 0), QStringList({"0014", "0012"})); }},
      {"double-click on a contract", [&] { support::double_click_cell(*w.StringGrid1, 1, 0); },
       [&] {
         EXPECT_EQ(dialogs.shown, std::vector<Shown>({{Shown::Kind::Window, "TFTO", "ТО", app::Icon::None}}));
       }},
      {"choosing a pseudonym",
       [&] {
         // Starts on the entry before ЦВЕТЫ with an empty subdivision list, so that one press of
         // Down must both move the choice and load the three subdivisions.
         w.ComboBox2->select_id(1);
         w.ComboBox3->clear_items();
         support::press_key(w.ComboBox2, Qt::Key_Down);
       },
       [&] {
         EXPECT_EQ(w.ComboBox2->id_or_stop(), kFlowers);
         EXPECT_EQ(items(*w.ComboBox3), QStringList({"ЮГ", "СЕВЕР", "АРХИВ"}));
       }},
      {"Enter in the pseudonym", [&] { support::press_key(w.ComboBox2->lineEdit(), Qt::Key_Enter); },
       [&] { EXPECT_EQ(w.StringGrid1->column_count(), 13); }},
      {"F8 in the subdivision", [&] { support::press_key(w.ComboBox3->lineEdit(), Qt::Key_F8); },
       [&] { EXPECT_EQ(items(*w.ComboBox3), QStringList({"АРХИВ", "СЕВЕР", "ЮГ"})); }},
      {"F7 in the subdivision", [&] { support::press_key(w.ComboBox3->lineEdit(), Qt::Key_F7); },
       [&] { EXPECT_EQ(items(*w.ComboBox3), QStringList({"ЮГ", "СЕВЕР", "АРХИВ"})); }},
      {"Enter in the subdivision",
       [&] {
         // Of the two contracts only 14 lies in СЕВЕР.
         w.ComboBox3->select_id(kNorth);
         support::press_key(w.ComboBox3->lineEdit(), Qt::Key_Return);
       },
       [&] { EXPECT_EQ(column(*w.StringGrid1, 0), QStringList({"0014"})); }},
      {"click on Текущая", [&] { QTest::mouseClick(w.CheckBox1, Qt::LeftButton); },
       [&] { EXPECT_TRUE(w.DateTimePicker1->isEnabled()); }},
      {"Договор", [&] { QTest::mouseClick(w.Button3, Qt::LeftButton); },
       [&] {
         EXPECT_EQ(dialogs.shown, std::vector<Shown>({{Shown::Kind::Window, "Tdogovor", "Ввод договора", app::Icon::None}}));
       }},
      {"Заявка", [&] { QTest::mouseClick(w.Button5, Qt::LeftButton); },
       [&] { EXPECT_EQ(dialogs.shown, std::vector<Shown>({{Shown::Kind::Window, "Tzaivka", "Заявки", app::Icon::None}})); }},
      {"Сроки", [&] { QTest::mouseClick(w.Button6, Qt::LeftButton); },
       [&] { EXPECT_EQ(dialogs.shown, std::vector<Shown>({{Shown::Kind::Window, "Tsroki", "Сроки", app::Icon::None}})); }},
      {"F9 in the client box", [&] { support::press_key(client_box, Qt::Key_F9); },
       [&] { EXPECT_EQ(dialogs.shown, std::vector<Shown>({{Shown::Kind::Window, "Tsroki", "Сроки", app::Icon::None}})); }},
      {"Версия базы", [&] { w.MenuBaseVersion->trigger(); },
       [&] { EXPECT_EQ(dialogs.texts(), std::vector<QString>({"Версия базы : 2 от 23/05/2008 \n"})); }},
      {"Справочник", [&] { w.MenuSprav->trigger(); },
       [&] { EXPECT_EQ(dialogs.last().text, QStringLiteral("TSprav")); }},
      {"Настройки", [&] { w.MenuTuning->trigger(); },
       [&] { EXPECT_EQ(dialogs.last().text, QStringLiteral("Ttuning")); }},
      {"Версия программы", [&] { w.MenuProgramVersion->trigger(); },
       [&] { EXPECT_EQ(dialogs.last().caption, QStringLiteral("О программе")); }},
      {"Выход",
       [&] {
         // Answered with "no", so that the window is still open for the check after the last
         // binding.
         dialogs.answer({false});
         QTest::mouseClick(w.Button1, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), std::vector<QString>({"Вы хотите выйти?"})); }},
  };
  support::run_bindings(bindings, dialogs);
  EXPECT_FALSE(w.closed());
}

}  // namespace

namespace {

// Shown as at the start of a run, the window tabs in its reading order and its loaded boxes show
// their start. The start dialog it opens finds the test's session connected already.
TEST_F(MainWindowTest, TabFollowsTheReadingOrderAndLoadedTextsShowTheirStart) {
  contract(kRomashka, 12, 0);
  loaded();
  // Set before the window is shown, since the start dialog opens then. Clearing not_connected is
  // what that dialog would leave behind after a successful connection.
  dialogs.on_window(QStringLiteral("Tstart"), [this](QDialog&) { tdm.not_connected = false; });
  // The visit date is off while "Текущая" is ticked.
  support::expect_tab_order(w, w.ComboBox4,
                            {"ComboBox4", "ComboBox1", "ComboBox2", "ComboBox3", "StringGrid1", "StringGrid2",
                             "CheckBox1", "ComboBox5", "CheckBox2", "Button3", "Button5", "Button6", "Button1"});
}

}  // namespace
