/*
 * Checks the route tab, where open requests are moved into a sheet that is then written to a
 * workbook, and the analysis tab, which lists requests by filters. The fixture stores three
 * requests before the form is opened, two open and one closed, and the tests build on them.
 * Workbooks are not opened in an office program: the dialogs object records the path of the
 * document, and sheet_cells reads the cells back from its XML. The comparison can therefore cover
 * a cell's type as well as its text.
 */
#include "app/status_bar.h"
#include "forms/zaivka_/analysis_page.h"
#include "forms/zaivka_/route_page.h"
#include "office/ooxml/package.h"
#include "support/tab_order.h"
#include "support/typing.h"
#include "zaivka_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>

namespace zaivka_test {
namespace {

using Cell = std::pair<QString, QString>;

// The cells of sheet 1 of a saved workbook: reference → (type, text).
std::map<QString, std::pair<QString, QString>> sheet_cells(const QString& file) {
  // Text is returned as type s whether it is stored in the shared table or in the cell, so the
  // tests do not depend on how the writer keeps it.
  const auto package = office::ooxml::Package::open(file.toStdString());
  std::vector<QString> shared;
  // The shared string part is optional: a workbook without shared strings may lack it, and then
  // the table stays empty.
  if (package.has_part("xl/sharedStrings.xml")) {
    const auto strings = office::ooxml::read_xml(package, "xl/sharedStrings.xml");
    for (pugi::xml_node si : strings.child("sst").children("si"))
      shared.push_back(QString::fromUtf8(si.child("t").text().get()));
  }
  // The first sheet is found as the format prescribes: its r:id in the workbook names a
  // relationship, whose target is the part. A target of worksheets/sheet1.xml gives
  // xl/worksheets/sheet1.xml, so targets must be relative to xl.
  const auto rels = office::ooxml::read_xml(package, "xl/_rels/workbook.xml.rels");
  const auto book = office::ooxml::read_xml(package, "xl/workbook.xml");
  const std::string rid = book.child("workbook").child("sheets").child("sheet").attribute("r:id").value();
  std::string part;
  for (pugi::xml_node rel : rels.child("Relationships").children("Relationship"))
    if (rid == rel.attribute("Id").value()) part = std::string("xl/") + rel.attribute("Target").value();
  std::map<QString, std::pair<QString, QString>> cells;
  const auto sheet = office::ooxml::read_xml(package, part);
  for (pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row"))
    for (pugi::xml_node c : row.children("c")) {
      // A cell with a value but neither text type counts as a number. A cell that has only a
      // format is left out, which lets the tests count filled cells and check that one is empty.
      // An index beyond the shared table throws.
      const std::string t = c.attribute("t").value();
      const QString ref = QString::fromUtf8(c.attribute("r").value());
      if (t == "s")
        cells[ref] = {"s", shared.at(c.child("v").text().as_uint())};
      else if (t == "inlineStr")
        cells[ref] = {"s", QString::fromUtf8(c.child("is").child("t").text().get())};
      else if (c.child("v"))
        cells[ref] = {"n", QString::fromUtf8(c.child("v").text().get())};
    }
  return cells;
}

// Returns an empty array when the file cannot be opened, so make sure the file exists before
// comparing two results.
QByteArray file_bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RouteTest : public ZaivkaTest {
 protected:
  // Requests 3 and 4 are open and fill the route tab's list. Request 5 is closed, so it must stay
  // out of that list and serves the analysis test.
  RouteTest() {
    request(3, QDate(2026, 12, 5), 1, kRomashka, 0, QStringLiteral("ЗАМЕНА ЭКЛЗ"));
    request(4, QDate(2026, 12, 6), 1, kLyutik, 0, QStringLiteral("НЕ ПЕЧАТАЕТ"));
    request(5, QDate(2026, 12, 6), 0);
  }
  // Also used to read the list anew: the Return handler refills it even when the tab is already
  // shown.
  static void fill_open(forms::Tzaivka& w) {
    w.PageControl2->setCurrentIndex(forms::Tzaivka::kRoute);
    w.route->ComboBox28KeyDown(Qt::Key_Return);
  }
  // Rows count from 0 here, unlike in the result grids, where row 0 is the heading. A cell nobody
  // has written has no item, and its null pointer is turned into an empty string.
  static QStringList route_row(const forms::zaivka::RoutePage& p, int row) {
    QStringList cells;
    for (int c = 0; c < p.StringGrid3->columnCount(); ++c)
      cells << (p.StringGrid3->item(row, c) ? p.StringGrid3->item(row, c)->text() : QString());
    return cells;
  }
};

TEST_F(RouteTest, MovingRequestsIntoTheRouteTakesThemOutOfTheList) {
  auto w = open();
  auto& p = *w->route;
  fill_open(*w);
  ASSERT_EQ(column(*p.StringGrid7, 0), QStringList({"3", "4"}));
  // Row 2 goes first, so the route must keep the order of moving, 4 then 3, and not the order of
  // the list.
  p.StringGrid7DblClick(0, 2);
  p.StringGrid7DblClick(0, 1);
  EXPECT_EQ(p.StringGrid3->rowCount(), 2);
  EXPECT_EQ(route_row(p, 0), QStringList({"4", "ООО \"ЛЮТИК\"", "ТОЛЬЯТТИ УЛ ЛЕНИНА 7 МАГАЗИН", "НЕ ПЕЧАТАЕТ", "", "",
                                          "", ""}));
  EXPECT_EQ(route_row(p, 1).mid(0, 4), QStringList({"3", "ООО \"РОМАШКА\"", "ТОЛЬЯТТИ УЛ ЛЕНИНА 7 МАГАЗИН",
                                                    "ЗАМЕНА ЭКЛЗ"}));
  EXPECT_EQ(column(*p.StringGrid7, 0), QStringList({""}));   // one empty row remains
  p.StringGrid7DblClick(0, 1);                                // and cannot be moved
  EXPECT_EQ(p.StringGrid3->rowCount(), 2);
  // Moving changes only the form, not the database, so reading the list again brings both requests
  // back.
  fill_open(*w);                                              // the requests stay open
  EXPECT_EQ(column(*p.StringGrid7, 0), QStringList({"3", "4"}));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(RouteTest, TheExportWritesTheTitlesThenTheRouteWithNumbersAndTypedTimesKeptAsText) {
  auto w = open();
  auto& p = *w->route;
  fill_open(*w);
  p.StringGrid7DblClick(0, 1);
  // Columns 4 and 5 become E and F. The leading zero in 08:30 survives only if the cell is written
  // as text.
  p.StringGrid3->setItem(0, 4, new QTableWidgetItem(QStringLiteral("08:30")));
  p.StringGrid3->setItem(0, 5, new QTableWidgetItem(QStringLiteral("09:05")));
  p.Button12Click();
  ASSERT_EQ(dialogs.documents.size(), 1u);
  const QString file = dialogs.documents[0];
  EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(tdm.documents_folder).absolutePath());
  const auto cells = sheet_cells(file);
  // The six are the number, the client, the address, the defect and the two times; the empty cells
  // of the route are not written.
  EXPECT_EQ(cells.size(), 14u);   // eight titles, six route cells that hold a value
  EXPECT_EQ(cells.at("A1"), Cell("s", " № "));
  EXPECT_EQ(cells.at("H1"), Cell("s", "Подпись заказчика"));
  EXPECT_EQ(cells.at("A2"), Cell("s", "3"));
  EXPECT_EQ(cells.at("B2"), Cell("s", "ООО \"РОМАШКА\""));
  EXPECT_EQ(cells.at("E2"), Cell("s", "08:30"));
  EXPECT_EQ(cells.at("F2"), Cell("s", "09:05"));
  EXPECT_EQ(dialogs.texts(), std::vector<QString>());
}

TEST_F(RouteTest, TheRouteSheetIsACopyOfTheBlankWithTheHeaderAndTheRoute) {
  // The folder has to exist first, because QFile::copy creates no folders. It lies under the
  // test's own documents folder, so the blank that came with the sources is not touched.
  QDir().mkpath(tdm.documents_folder + "/templates");
  tdm.templates_folder = tdm.documents_folder + "/templates";
  const QString blank = tdm.templates_folder + "/pl.xlsx";
  ASSERT_TRUE(QFile::copy(QStringLiteral(CTOKKM_TEMPLATES_DIR "/pl.xlsx"), blank));
  const QByteArray before = file_bytes(blank);
  auto w = open();
  auto& p = *w->route;
  fill_open(*w);
  p.StringGrid7DblClick(0, 1);
  // Row 1 again: once request 3 is moved, request 4 takes its place, so the route is 3, then 4.
  p.StringGrid7DblClick(0, 1);
  p.DateTimePicker7->setDate(QDate(2026, 12, 23));
  p.ComboBox9->select_id(petrov);
  p.ComboBox10->setEditText(QStringLiteral("ГАЗЕЛЬ А123БВ"));
  p.Edit7->setText(QStringLiteral("20"));
  // The route starts on sheet row 7, so row 1, column 6 of the grid is cell G8.
  p.StringGrid3->setItem(1, 6, new QTableWidgetItem(QStringLiteral("ЗАМЕНЕН БЛОК")));
  p.Button14Click();
  ASSERT_EQ(dialogs.documents.size(), 1u);
  EXPECT_EQ(file_bytes(blank), before);   // the blank stays blank
  const auto cells = sheet_cells(dialogs.documents[0]);
  EXPECT_EQ(cells.at("A1").second, "ПУТЕВОЙ ЛИСТ МЕХАНИКА");
  // A spreadsheet date is a day number: 01.01.2026 is 46023, and 23 December comes 356 days later,
  // which gives 46379.
  EXPECT_EQ(cells.at("B3"), Cell("n", "46379"));   // 23.12.2026
  EXPECT_EQ(cells.at("E3").second, "ПЕТРОВ П.П.");
  EXPECT_EQ(cells.at("B4").second, "ГАЗЕЛЬ А123БВ");
  // The mileage field is typed as text but must arrive as a number, and so must the request number
  // in A7, which the plain export keeps as text.
  EXPECT_EQ(cells.at("E4"), Cell("n", "20"));
  EXPECT_EQ(cells.at("A6").second, "№");
  EXPECT_EQ(cells.at("A7"), Cell("n", "3"));
  EXPECT_EQ(cells.at("D8").second, "НЕ ПЕЧАТАЕТ");
  EXPECT_EQ(cells.at("G8").second, "ЗАМЕНЕН БЛОК");
  EXPECT_TRUE(dialogs.texts().empty());

  // Without the blank nothing opens and nothing is said.
  QFile::remove(blank);
  // The count of documents stays at 1, the one from the first call.
  p.Button14Click();
  EXPECT_EQ(dialogs.documents.size(), 1u);
  EXPECT_TRUE(dialogs.texts().empty());
}

// A route longer than the blank's twenty rows: the table grows by rows drawn as its own, and the
// signature lines stay below the last request.
TEST_F(RouteTest, ALongRouteGrowsTheTableAndKeepsTheSignaturesBelowIt) {
  QDir().mkpath(tdm.documents_folder + "/templates");
  tdm.templates_folder = tdm.documents_folder + "/templates";
  ASSERT_TRUE(QFile::copy(QStringLiteral(CTOKKM_TEMPLATES_DIR "/pl.xlsx"), tdm.templates_folder + "/pl.xlsx"));
  auto w = open();
  auto& p = *w->route;
  // Fills the sheet directly, without requests or the list, because only the length of the route
  // matters here.
  p.StringGrid3->setRowCount(23);
  for (int r = 0; r < 23; ++r) {
    p.StringGrid3->setItem(r, 0, new QTableWidgetItem(QString::number(100 + r)));
    p.StringGrid3->setItem(r, 1, new QTableWidgetItem(QStringLiteral("КЛИЕНТ %1").arg(r + 1)));
  }
  p.Button14Click();
  ASSERT_EQ(dialogs.documents.size(), 1u);
  const auto cells = sheet_cells(dialogs.documents[0]);
  EXPECT_EQ(cells.at("A7"), Cell("n", "100"));
  // The numbers run from 100 to 122 on rows 7 to 29, as 7 + 22 = 29. The blank's own twenty rows
  // end at 26, so three rows are added.
  EXPECT_EQ(cells.at("A29"), Cell("n", "122"));
  EXPECT_EQ(cells.at("B29").second, "КЛИЕНТ 23");
  // Row 30 stays empty between the table and the signatures, which move down to row 31.
  EXPECT_EQ(cells.count("A30") + cells.count("E30"), 0u);
  EXPECT_EQ(cells.at("A31").second, "Механик ____________________");
  EXPECT_EQ(cells.at("E31").second, "Диспетчер ____________________");

  // The added rows carry the drawn rows' formats (their borders) and height.
  const auto package = office::ooxml::Package::open(dialogs.documents[0].toStdString());
  const auto sheet = office::ooxml::read_xml(package, "xl/worksheets/sheet1.xml");
  std::map<int, pugi::xml_node> rows;
  for (pugi::xml_node r : sheet.child("worksheet").child("sheetData").children("row")) rows[r.attribute("r").as_int()] = r;
  // Finds a cell by its position in the row, not by its reference, so it fits rows whose cells are
  // written without gaps from column A. A missing cell gives none.
  const auto style = [&](int row, int column) {
    int i = 0;
    for (pugi::xml_node c : rows[row].children("c"))
      if (i++ == column) return std::string(c.attribute("s").value());
    return std::string("none");
  };
  // These are the three added rows, each compared with row 26, the last one drawn in the blank.
  for (const int row : {27, 28, 29}) {
    SCOPED_TRACE(row);
    EXPECT_STREQ(rows[row].attribute("ht").value(), rows[26].attribute("ht").value());
    for (int c = 0; c < 8; ++c) EXPECT_EQ(style(row, c), style(26, c)) << c;
  }
}

// Tab leaves the route sheet, from a cell being typed in too; the arrows move inside it.
TEST_F(RouteTest, TabLeavesTheRouteSheetAndTheArrowsMoveInsideIt) {
  auto w = open();
  auto& p = *w->route;
  fill_open(*w);
  p.StringGrid7DblClick(0, 1);
  // Keyboard focus is given only in an active window, so the focus checks below mean nothing
  // unless this succeeds.
  ASSERT_TRUE(support::show_active(*w));
  QTableWidget& sheet = *p.StringGrid3;
  sheet.setFocus(Qt::TabFocusReason);
  sheet.setCurrentCell(0, 4);

  support::press_key(&sheet, Qt::Key_Right);
  EXPECT_EQ(sheet.currentColumn(), 5);
  support::press_key(&sheet, Qt::Key_Left);
  EXPECT_EQ(sheet.currentColumn(), 4);
  EXPECT_EQ(QApplication::focusWidget(), &sheet);

  support::press_key(&sheet, Qt::Key_F2);  // the cell's editor
  // A guarded pointer, since the editor is deleted later in the test and the pointer must then
  // read as null.
  QPointer<QWidget> editor = QApplication::focusWidget();
  // Makes sure that F2 opened an editor; otherwise the text would be typed into the sheet itself.
  ASSERT_NE(editor.data(), static_cast<QWidget*>(&sheet));
  support::type_text(editor, QStringLiteral("08:30"));
  // Tab has to do two things here: store the typed text in the cell and move the focus out of the
  // sheet, not to the next cell.
  support::press_key(editor, Qt::Key_Tab);
  QCoreApplication::processEvents();
  ASSERT_NE(sheet.item(0, 4), nullptr);
  EXPECT_EQ(sheet.item(0, 4)->text(), QStringLiteral("08:30"));
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(p.ComboBox28));
  // The editor is deleted through a deferred event, which processEvents does not reliably deliver,
  // so it is sent here explicitly before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(editor.isNull()) << "the editor stays open";

  sheet.setFocus(Qt::TabFocusReason);
  QTest::keyClick(&sheet, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(p.Button13));
  sheet.setFocus(Qt::TabFocusReason);
  support::press_key(&sheet, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(p.ComboBox28));
  // The current cell has not moved, so Tab went to the next control without first stepping through
  // the cells.
  EXPECT_EQ(sheet.currentColumn(), 4);
}

// Gives the three requests different closing data, checks the unfiltered list, then each filter,
// two filters together, and a client that is not in the list.
TEST_F(RouteTest, TheAnalysisListsByItsFiltersInClosingDateOrder) {
  const int dog = contract(kRomashka, 12, 1);
  exec(QStringLiteral("update zaivka set zaivkadogid = ? where zaivkanum = 3"), {dog});
  // Sets a closer and a closing date but leaves the status open; the analysis shows and filters
  // this request by that data all the same.
  exec(QStringLiteral("update zaivka set zaivkafinishmastid = ?, zaivkafinishdate = '2026-12-20' where zaivkanum = 4"),
       {petrov});
  exec(QStringLiteral("update zaivka set zaivkafinishmastid = 1, zaivkafinishdate = '2026-12-07' where zaivkanum = 5"));
  auto w = open();
  auto& p = *w->analysis;
  w->PageControl2->setCurrentIndex(forms::Tzaivka::kAnalysis);
  EXPECT_FALSE(p.ComboBox23->isEnabled());
  EXPECT_FALSE(p.Label40->isEnabled());
  p.Button11Click();
  QStringList rows;
  for (int r = 1; r < p.StringGrid6->row_count(); ++r) {
    QStringList cells;
    for (int c = 0; c < 7; ++c) cells << p.StringGrid6->cell(c, r);
    rows << cells.join('|');
  }
  // The first column is a running number. The order follows the closing date: request 3 has none
  // and comes first, then 07.12 and 20.12.
  EXPECT_EQ(rows, QStringList({"1|3|05.12.2026||ООО \"РОМАШКА\"|ЦВЕТЫ|", "2|5|06.12.2026|07.12.2026|ООО \"РОМАШКА\"||ИВАНОВ И.И.",
                               "3|4|06.12.2026|20.12.2026|ООО \"ЛЮТИК\"||ПЕТРОВ П.П."}));
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 1), "Всего записей 3");

  struct Case {
    const char* name;
    std::function<void()> set;
    QStringList numbers;
  };
  const std::vector<Case> cases = {
      {"closer", [&] { p.CheckBox1->setChecked(true); p.ComboBox23->select_id(petrov); }, {"4"}},
      {"opening dates", [&] {
         // Both ends are the same day, so the period must include its ends. Requests 4 and 5 match
         // and still come in closing date order, 5 before 4.
         p.CheckBox2->setChecked(true);
         p.DateTimePicker16->setDate(QDate(2026, 12, 6));
         p.DateTimePicker17->setDate(QDate(2026, 12, 6));
       }, {"5", "4"}},
      {"closing dates", [&] {
         // Request 5 was closed on the last day of this period and counts; request 3 has no
         // closing date and drops out.
         p.CheckBox8->setChecked(true);
         p.DateTimePicker18->setDate(QDate(2026, 12, 1));
         p.DateTimePicker19->setDate(QDate(2026, 12, 7));
       }, {"5"}},
      {"client", [&] { p.CheckBox3->setChecked(true); p.ComboBox24->select_id(kLyutik); }, {"4"}},
      {"pseudonym", [&] { p.CheckBox4->setChecked(true); p.ComboBox25->select_id(5); }, {"3"}},
      {"none found", [&] {
         // Filters narrow each other: Petrov closed only request 4, which belongs to the other
         // client, so nothing is left but the empty row.
         p.CheckBox1->setChecked(true);
         p.ComboBox23->select_id(petrov);
         p.CheckBox3->setChecked(true);
         p.ComboBox24->select_id(kRomashka);
       }, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears every filter so that a case is not narrowed by the one before. The values in the
    // combos and date fields stay, but count only while their box is ticked.
    for (QCheckBox* box : {p.CheckBox1, p.CheckBox2, p.CheckBox8, p.CheckBox3, p.CheckBox4}) box->setChecked(false);
    c.set();
    p.run_request_analysis();
    EXPECT_EQ(column(*p.StringGrid6, 1), c.numbers);
  }
  // Relies on the none found case being the last one run.
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 1), "Всего записей 0");

  p.CheckBox3->setChecked(true);
  // The text matches no client in the list, so the filter has no key to search by and the button
  // refuses instead of listing everything.
  p.ComboBox24->setEditText(QStringLiteral("НЕТ ТАКОГО"));
  dialogs.clear();
  p.Button11Click();
  EXPECT_EQ(dialogs.last(), error("Не выбрано значение из списка «Клиент»!"));
}

}  // namespace
}  // namespace zaivka_test
