/*
 * Drives the board of due dates through its window and compares what the operator would see: rows,
 * tones, status counts, filters, search, layout, the contract card and the two workbooks. The
 * fixture's contracts are written to the database first, then open() builds the window on the
 * fixed day, so a test that needs other data or settings must change them before open(). Due items
 * become grid rows keyed by contract id, and the filters, the counts and both exports work from
 * those rows. The dialogs object records messages, windows and handed-over documents.
 */
#include "app/charts.h"
#include "app/lookup_combo.h"
#include "app/start_.h"
#include "app/status_bar.h"
#include "forms/dogovor_/dogovor_.h"
#include "forms/sroki_/due_items.h"
#include "forms/sroki_/due_sheets.h"
#include "office/ooxml/package.h"
#include "office/xlsx/cell_value.h"
#include "office/xlsx_reader.h"
#include "sroki_fixture.h"
#include "support/printers.h"
#include "support/typing.h"
#include "support/tab_order.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QChartView>
#include <QPushButton>
#include <QStatusBar>

namespace {

using sroki_test::BoardTest;
using sroki_test::kToday;
using support::Shown;

// The colours are taken from the form's own function, so a changed shade breaks nothing here,
// while a wrong tone does.
const QRgb kRed = forms::sroki::tone_colour(forms::sroki::Tone::Overdue);
const QRgb kAmber = forms::sroki::tone_colour(forms::sroki::Tone::Soon);

// Contracts 0006 and 0008 must give no row, and 0004 none for its sticker, which is of the current
// year. A missing visit is due on the last day of the month, 31.03.2027.
TEST_F(BoardTest, EachItemAtItsBoundariesByDueDateWithItsTone) {
  auto w = open();
  EXPECT_EQ(shown(*w), (QStringList{"01.01.2027 Наклейка СО 0005", "14.03.2027 Конец ЭКЛЗ 0001",
                                    "15.03.2027 Конец ЭКЛЗ 0002", "31.03.2027 ТО за месяц 0007",
                                    "14.04.2027 Конец ЭКЛЗ 0003", "15.04.2027 Конец ЭКЛЗ 0004"}));
  // An item due today is already amber, not yet red. With 30 days, 14.04 is the last amber date
  // and 15.04, a day further, has no colour. Grid row 0 is the heading, hence r - 1.
  const std::vector<QRgb> tones = {kRed, kRed, kAmber, kAmber, kAmber, 0};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(w->StringGrid1->row_colour(r), tones[static_cast<std::size_t>(r - 1)]) << r;

  // Every column of a row; the place's phone, else the client's.
  EXPECT_EQ(row(*w, 2), (QStringList{"14.03.2027", "Конец ЭКЛЗ", "АЛЬФА", "0001",
                                     "ТОЛЬЯТТИ, УЛ ЛЕНИНА, д. 5, МАГАЗИН №1", "ПЕТРОВ П.П.", "ЭЛВЕС-МИКРО-К",
                                     "00000101", "55-12-34"}));
  // The contract's own phone is '0', which counts as no phone, so the client's is shown. An
  // address without a street is the town alone.
  EXPECT_EQ(row(*w, 3), (QStringList{"15.03.2027", "Конец ЭКЛЗ", "БЕТА", "0002", "ТОЛЬЯТТИ", "ИВАНОВ И.И.",
                                     "ЭЛВЕС-МИКРО-К", "00000102", "8(8482)11-22-33"}));
  // The key is the contract's id and not its number, as numbers can repeat between clients.
  EXPECT_EQ(w->StringGrid1->row_key(2), yesterday);

  // Both panels count the same six items, once by kind (4 + 1 + 1) and once by tone (2 + 3 + 1).
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0),
            QStringLiteral("Конец ЭКЛЗ: 4   Наклейка СО: 1   ТО за месяц: 1"));
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 1),
            QStringLiteral("Просрочено: 2   В ближайшие 30 дн.: 3   Позже: 1"));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BoardTest, TheSettingsMoveTheDueDatesAndTheAmberWindow) {
  exec(QStringLiteral("update constprog set constprogdata = '12' where constprogid = 35"));
  exec(QStringLiteral("update constprog set constprogdata = '31' where constprogid = 36"));
  // The session keeps its own copy of the settings, so it is loaded again after the table changes
  // and before the board is built.
  app::load_session_constants(tdm);
  auto w = open();
  // Twelve months: every EKLZ ends a month sooner; 31 days make the last one amber.
  EXPECT_EQ(shown(*w), (QStringList{"01.01.2027 Наклейка СО 0005", "14.02.2027 Конец ЭКЛЗ 0001",
                                    "15.02.2027 Конец ЭКЛЗ 0002", "14.03.2027 Конец ЭКЛЗ 0003",
                                    "15.03.2027 Конец ЭКЛЗ 0004", "31.03.2027 ТО за месяц 0007"}));
  // The sticker and the dates 14.02, 15.02 and 14.03 are past, which makes four; today's 15.03 and
  // 31.03 are the two amber ones.
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 1),
            QStringLiteral("Просрочено: 4   В ближайшие 31 дн.: 2   Позже: 0"));
}

// Two ways to lack a setting are tried at once: row 35 is deleted, row 36 holds a value that is
// empty, not a number, zero or negative.
TEST_F(BoardTest, ADatabaseWithoutTheSettingsOrWithAWrongOneUsesTheDefaults) {
  for (const char* value : {"", "много", "0", "-5"}) {
    SCOPED_TRACE(value);
    exec(QStringLiteral("delete from constprog where constprogid = 35"));
    exec(QStringLiteral("update constprog set constprogdata = ? where constprogid = 36"), {QString::fromUtf8(value)});
    // Both fields are set to 1, which is neither default, so the expected 13 and 30 can come only
    // from the load and not from what was there before.
    tdm.constants.eklz_life_months = 1;
    tdm.constants.amber_days = 1;
    app::load_session_constants(tdm);
    EXPECT_EQ(tdm.constants.eklz_life_months, 13);
    // No days at all is a setting of its own: nothing is amber but what is due today.
    EXPECT_EQ(tdm.constants.amber_days, std::string_view(value) == "0" ? 0 : 30);
  }
}

// Thirteen months from 31.01.2026 lead to February 2027, which has no 31st day; the end is drawn
// back to the 28th and does not run over into March.
TEST_F(BoardTest, AnEklzActivatedAtAMonthEndEndsOnTheLastDayOfTheShorterMonth) {
  forms::sroki::DueRegister r;
  r.eklz_model = true;
  // Marking the register as visited keeps the monthly visit out, so the EKLZ end is the one item
  // returned.
  r.visited = true;
  r.eklz_activated = QDate(2026, 1, 31);
  const auto items = forms::sroki::due_items({r}, {kToday, 13, 30});
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].due, QDate(2027, 2, 28));
  EXPECT_EQ(items[0].tone, forms::sroki::Tone::Overdue);
}

// The cases share one window and each changes only what its name says, so every expected list
// depends on the filters left by the cases before it. A case can't be moved or dropped without
// going through the later ones again.
TEST_F(BoardTest, FiltersCombine) {
  auto w = open();
  struct Case {
    const char* name;
    std::function<void()> set;
    QStringList contracts;
  };
  // Unlike shown(), this keeps a row whose key is 0. That is how the empty row of a list without
  // matches comes out as one empty string.
  const auto contracts = [&w] {
    QStringList out;
    for (int r = 1; r < w->StringGrid1->row_count(); ++r) out << w->StringGrid1->cell(3, r);
    return out;
  };
  // In the list of kinds index 0 stands for all, 1 for the EKLZ end, 2 for the sticker and 3 for
  // the visit. The first case also checks that a filter's list is enabled only once its box is
  // ticked.
  const std::vector<Case> cases = {
      {"master", [&] { EXPECT_FALSE(w->ComboBox1->isEnabled()); w->ComboBox1->select_id(petrov); w->CheckBox1->click(); EXPECT_TRUE(w->ComboBox1->isEnabled()); }, {"0001", "0003"}},
      {"master, only overdue", [&] { w->CheckBox4->click(); }, {"0001"}},
      {"master off, only overdue", [&] { w->CheckBox1->click(); }, {"0005", "0001"}},
      {"overdue off, town", [&] { w->CheckBox4->click(); w->ComboBox3->select_id(samara); w->CheckBox3->click(); },
       {"0005", "0003"}},
      {"town and kind", [&] { w->ComboBox4->setCurrentIndex(1); }, {"0003"}},
      {"town off, sticker", [&] { w->CheckBox3->click(); w->ComboBox4->setCurrentIndex(2); }, {"0005"}},
      {"visit", [&] { w->ComboBox4->setCurrentIndex(3); }, {"0007"}},
      {"visit of the pseudonym: none, one empty row", [&] { w->ComboBox2->select_id(chain); w->CheckBox2->click(); },
       {""}},
      {"all of the pseudonym", [&] { w->ComboBox4->setCurrentIndex(0); }, {"0002"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set();
    EXPECT_EQ(contracts(), c.contracts);
  }
  // The counts follow the filters too: with the pseudonym alone in force, contract 0002 and its
  // EKLZ end are all that is left.
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0),
            QStringLiteral("Конец ЭКЛЗ: 1   Наклейка СО: 0   ТО за месяц: 0"));
}

// The search starts below the current row. Row 1 holds 00000105, which also begins with the typed
// digits, yet the first F5 goes on to row 2 and the second to row 3.
TEST_F(BoardTest, F5FindsTheNextRowOfAClientOrAFactoryNumber) {
  auto w = open();
  w->StringGrid1->set_current_row(1);
  support::type_text(w->Edit1, QStringLiteral("0000010"));
  support::press_key(w->Edit1, Qt::Key_F5);
  EXPECT_EQ(w->StringGrid1->current_row(), 2);
  support::press_key(w->Edit1, Qt::Key_F5);
  EXPECT_EQ(w->StringGrid1->current_row(), 3);
  w->Edit1->clear();
  support::type_text(w->Edit1, QStringLiteral("евро"));
  // Typed letters are turned into capitals, so a search entered in lower case still finds the
  // client.
  EXPECT_EQ(w->Edit1->text(), QStringLiteral("ЕВРО"));
  support::press_key(w->Edit1, Qt::Key_F5);
  EXPECT_EQ(w->StringGrid1->current_row(), 1);  // past the end, from the top
  EXPECT_TRUE(dialogs.shown.empty());

  // This client is in the database, but its contract is not in force and gives no row. The search
  // covers the list only, and a miss leaves the current row where it was.
  w->Edit1->setText(QStringLiteral("ИРИС"));
  support::press_key(w->Edit1, Qt::Key_F5);
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Message,
                                                QStringLiteral("В списке нет клиента или заводского номера «ИРИС»"),
                                                QStringLiteral("Сроки"), app::Icon::Information}}));
  EXPECT_EQ(w->StringGrid1->current_row(), 1);
}

// The list takes the free height and is always the taller; the chart keeps the height it is read
// at, its button with it, whatever the window's size.
TEST_F(BoardTest, TheListIsTallerThanItsChartAtEverySize) {
  auto w = open();
  w->show();
  for (const QSize size : {QSize(1200, 750), QSize(1280, 800), QSize(1024, 700), QSize(1600, 1000)}) {
    SCOPED_TRACE(QStringLiteral("%1×%2").arg(size.width()).arg(size.height()).toStdString());
    w->resize(size);
    // The new size reaches the child widgets through events, so these must be handled before any
    // height is read.
    QApplication::processEvents();
    EXPECT_GT(w->StringGrid1->height(), w->Chart1->height());
    // The height equals the size hint at each window size, so all the extra height goes to the
    // list.
    EXPECT_EQ(w->Chart1->height(), w->Chart1->sizeHint().height());
    EXPECT_GE(w->Chart1->ChartView->height(), w->Chart1->ChartView->minimumHeight());
    EXPECT_TRUE(w->Chart1->SaveButton->isVisible());
    EXPECT_LE(w->Chart1->geometry().bottom(), w->Button1->geometry().top());
  }
}

// Two clients hold contract 0007: the card opens on the one of the row, by its id; after it closes
// the contract is read again, so the visit recorded meanwhile takes its row away.
TEST_F(BoardTest, DoubleClickAndEnterOpenTheCardOnTheRowsContractAndReadItAgain) {
  // The twin has the same contract number and the same due date as no_visit, so the two rows
  // differ only in client and register, and a card opened by number could show the wrong one.
  const int twin = with_register("ЗЕНИТ-2", 7, {.number = "00000109"}, {}, false);
  auto w = open();
  QStringList rows = shown(*w);
  // Indexes 3 and 4 of the shown rows are grid rows 4 and 5, because the grid counts its heading
  // as row 0.
  ASSERT_EQ(rows.mid(3, 2), (QStringList{"31.03.2027 ТО за месяц 0007", "31.03.2027 ТО за месяц 0007"}));
  // The order of two rows with equal date, kind and number is not relied on; the key tells which
  // of them is the twin.
  const int twin_row = w->StringGrid1->row_key(4) == twin ? 4 : 5;
  const auto client_of = [this](int contract) {
    return static_cast<int>(exec(QStringLiteral("select dogclientid from dogovor where dogid = ?"), {contract}));
  };

  std::vector<int> opened;
  // The handler stands in for the operator while the card is open: it notes which contract was
  // loaded, checks that the client belongs to it and records a visit on 15.03.2027, inside the
  // month.
  dialogs.on_window(QStringLiteral("Tdogovor"), [&](QDialog& d) {
    auto& card = static_cast<forms::Tdogovor&>(d);
    opened.push_back(card.loaded_contract);
    EXPECT_EQ(card.client_id(), client_of(card.loaded_contract));
    exec(QStringLiteral("insert into tto (ttodogid, ttodate, ttomastid) values (?, ?, 1)"),
         {card.loaded_contract, QDate(2027, 3, 15)});
  });
  w->show();
  // The row is passed less one because this helper counts from the first row under the heading.
  support::double_click_cell(*w->StringGrid1, twin_row - 1, 2);
  EXPECT_EQ(opened, (std::vector<int>{twin}));
  rows = shown(*w);
  EXPECT_EQ(rows.size(), 6);
  // The twin's row is gone and the other contract 0007 has moved into row 4, or stayed there, so
  // the key is compared and not the number.
  EXPECT_EQ(w->StringGrid1->row_key(4), no_visit);
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0),
            QStringLiteral("Конец ЭКЛЗ: 4   Наклейка СО: 1   ТО за месяц: 1"));

  w->StringGrid1->setFocus();
  w->StringGrid1->set_current_row(4);
  support::press_key(w->StringGrid1, Qt::Key_Return);
  EXPECT_EQ(opened, (std::vector<int>{twin, no_visit}));
  EXPECT_EQ(shown(*w).size(), 5);
  // Opening the card twice must bring up nothing but the two windows: no message and no question.
  for (const Shown& s : dialogs.shown) EXPECT_EQ(s.kind, Shown::Kind::Window) << s.text.toStdString();
}

class BoardExportTest : public BoardTest {
 protected:
  // Exactly one document is expected for each click, and it is read back from the disk as a reader
  // of the file would get it.
  office_test::ReadBook handed_over() {
    EXPECT_EQ(dialogs.documents.size(), 1u);
    return office_test::ReadBook(std::filesystem::path(dialogs.documents.back().toStdString()));
  }
  // A date has to be a number cell with a date format. A text that merely looks like a date would
  // fail on the type, and a bare serial number on the format.
  static void expect_date(const office_test::ReadBook& book, const char* ref, QDate date) {
    SCOPED_TRACE(ref);
    EXPECT_EQ(book.type(ref), QStringLiteral("n"));
    EXPECT_TRUE(office::xlsx::is_date_format(book.style(ref).number_format));
    EXPECT_EQ(book.text(ref).toDouble(), office::xlsx::date_serial(date));
  }
  // Landscape, one page wide, the heading rows (to the given one) repeated on every page.
  static void expect_print_ready(const office_test::ReadBook& book, const char* heading) {
    const pugi::xml_node ws = book.sheet.child("worksheet");
    EXPECT_STREQ(ws.child("pageSetup").attribute("orientation").value(), "landscape");
    EXPECT_STREQ(ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").value(), "1");
    const auto workbook = office::ooxml::read_xml(book.package, "xl/workbook.xml");
    const pugi::xml_node titles =
        workbook.child("workbook").child("definedNames").find_child_by_attribute("name", "_xlnm.Print_Titles");
    // The defined name begins with the sheet's name, so only its end, the range of rows, is
    // compared.
    EXPECT_TRUE(QString::fromUtf8(titles.text().get()).endsWith(QString::fromUtf8(heading))) << titles.text().get();
  }
  static void expect_text(const office_test::ReadBook& book, const char* ref, const char* text) {
    SCOPED_TRACE(ref);
    EXPECT_EQ(book.text(ref), QString::fromUtf8(text));
    // Type "s" is a shared string. Held as a number, 0001 or 00000101 would lose its leading
    // zeros.
    EXPECT_EQ(book.type(ref), QStringLiteral("s"));
  }
};

TEST_F(BoardExportTest, ExcelWritesTheShownRowsIdentifiersAsTextsAndDatesAsDates) {
  auto w = open();
  // The overdue rows are the sticker of 0005 and the EKLZ end of 0001, which land in sheet rows 2
  // and 3 below the headings.
  w->CheckBox4->click();  // only overdue: two rows
  w->Button1->click();
  const office_test::ReadBook book = handed_over();
  const std::vector<std::pair<const char*, const char*>> titles = {
      {"A1", "Срок"},  {"B1", "Что"},   {"C1", "Клиент"}, {"D1", "Договор"}, {"E1", "Адрес"},
      {"F1", "Мастер"}, {"G1", "ККМ"}, {"H1", "Зав. №"}, {"I1", "Телефон"}};
  for (const auto& [ref, text] : titles) expect_text(book, ref, text);
  expect_date(book, "A2", QDate(2027, 1, 1));
  expect_date(book, "A3", QDate(2027, 3, 14));
  expect_text(book, "B3", "Конец ЭКЛЗ");
  expect_text(book, "D3", "0001");
  expect_text(book, "H3", "00000101");
  expect_text(book, "H2", "00000105");
  expect_text(book, "I3", "55-12-34");
  // An empty cell under the second row shows that the rows hidden by the filter were not written.
  EXPECT_EQ(book.text("A4"), QString());
  EXPECT_TRUE(book.style("A1").bold);
  expect_print_ready(book, "!$1:$1");
}

TEST_F(BoardExportTest, PrintGroupsTheRouteByMasterThenAddress) {
  // The contract in САМАРА gets a street and house number lower than any other, while its town
  // stays. It then shares the street with 0001 but not the town. Both updates come before open(),
  // which reads the contracts.
  exec(QStringLiteral("update dogovor set doghous = '1' where dogid = ?"), {in_30});
  exec(QStringLiteral("update dogovor set dogstreetid = ? where dogid = ?"), {lenina, in_30});
  auto w = open();
  w->Button2->click();
  const office_test::ReadBook book = handed_over();
  expect_text(book, "A1", "Маршрут по срокам на 15.03.2027");
  const std::vector<std::pair<const char*, const char*>> titles = {
      {"A3", "Адрес"}, {"B3", "Клиент"}, {"C3", "Телефон"}, {"D3", "ККМ"}, {"E3", "Зав. №"}, {"F3", "Договор"},
      {"G3", "Что"},   {"H3", "Срок"}};
  for (const auto& [ref, text] : titles) expect_text(book, ref, text);
  // ИВАНОВ before ПЕТРОВ; within a master by address (САМАРА before ТОЛЬЯТТИ), then by due date.
  const std::vector<QString> a = {book.text("A4"), book.text("A5"), book.text("A6"), book.text("A7"),
                                  book.text("A8"), book.text("A9"), book.text("A10"), book.text("A11")};
  EXPECT_EQ(a, (std::vector<QString>{"Мастер: ИВАНОВ И.И.", "САМАРА", "ТОЛЬЯТТИ", "ТОЛЬЯТТИ", "ТОЛЬЯТТИ",
                                     "Мастер: ПЕТРОВ П.П.", "САМАРА, УЛ ЛЕНИНА, д. 1",
                                     "ТОЛЬЯТТИ, УЛ ЛЕНИНА, д. 5, МАГАЗИН №1"}));
  // Three contracts share the address ТОЛЬЯТТИ, so their order rests on the due dates alone:
  // 15.03, 31.03 and 15.04.
  expect_text(book, "F6", "0002");
  expect_text(book, "F7", "0007");
  expect_text(book, "F8", "0004");
  expect_date(book, "H6", QDate(2027, 3, 15));
  EXPECT_TRUE(book.style("A4").bold);
  // Three rows are repeated here, since the route has its title in row 1 and its column headings
  // in row 3.
  expect_print_ready(book, "!$1:$3");
}

}  // namespace

namespace {

TEST_F(BoardTest, TabFollowsTheReadingOrderAndLoadedTextsShowTheirStart) {
  auto w = open();
  // A filter's box stands above its list as its caption: the two are read together, the next
  // filter beside them.
  for (QCheckBox* box : {w->CheckBox1, w->CheckBox2, w->CheckBox3}) QTest::mouseClick(box, Qt::LeftButton);
  using support::kNextPanel;
  // The boxes are ticked beforehand because a disabled list takes no focus, and the three filter
  // lists would be missing from the order.
  support::expect_tab_order(*w, w->CheckBox1,
                            {"CheckBox1", "ComboBox1", kNextPanel, "CheckBox2", "ComboBox2", kNextPanel, "CheckBox3",
                             "ComboBox3", "ComboBox4", "CheckBox4", "Edit1", "StringGrid1", "ChartView",
                             "SaveButton", "Button1", "Button2", "Button3"});
}

}  // namespace
