/*
 * Drives the workbook writer through its public calls, saves real .xlsx files to a temporary
 * folder and reads them back, so the checks see the stored cells, styles and sheet XML. The
 * Spreadsheet fixture carries the shared state: the output settings given to each MyExcel and the
 * list of files handed over. A workbook has to go through excel_create, then adding or opening a
 * book, then filling and formatting, and excel_set_visible saves it. One test covers cell
 * addresses, and the rest go from new workbooks through streamed rows and refused calls to filled
 * templates and failed writes.
 */
#include "office/MyExcel.h"
#include "support/file_size_limit.h"
#include "support/printers.h"
#include "office/xlsx/sheet_range.h"
#include "office/xlsx_reader.h"
#include "office/zip_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using office::MyExcel;
using office_test::ReadBook;

// Binary mode keeps every byte, since templates are compared before and after use. A file that
// cannot be opened reads as an empty string.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// With the error code, a folder that does not exist gives an empty list instead of an exception,
// so the checks for "no files left" also hold when the folder was not made.
std::vector<fs::path> files_in(const fs::path& folder) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) out.push_back(e.path());
  return out;
}

// GoogleTest builds a new fixture for each test, so folders, settings and the list of handed files
// do not carry over from one to another.
class Spreadsheet : public ::testing::Test {
 protected:
  // The output folder has a Cyrillic name and is not created here, so saving depends on the writer
  // making it. The hand-over callback just records the path, and no program is started to show the
  // file.
  Spreadsheet() {
    output.folder = fs::path(dir.path().toStdString()) / "Документы";
    output.hand_over = [this](const fs::path& f) { handed.push_back(f); };
  }
  // Runs the opening calls in the order the writer needs: excel_create, a workbook, then its
  // sheet. EXPECT is used because ASSERT cannot appear in a function that returns a value.
  MyExcel new_book() {
    MyExcel excel(output);
    EXPECT_TRUE(excel.excel_create());
    EXPECT_TRUE(excel.excel_add_workbook());
    EXPECT_TRUE(excel.excel_select_sheet(1));
    return excel;
  }
  // Making the book visible is what writes the file and hands it over, so each use adds one path
  // to the handed list. A test that counts hand-overs has to include it.
  ReadBook saved(MyExcel& excel) {
    EXPECT_TRUE(excel.excel_set_visible(true));
    return ReadBook(excel.saved_file());
  }

  // Deletes the folder and what was written in it when the fixture is destroyed.
  QTemporaryDir dir;
  office::SpreadsheetOutput output;
  // Paths in the order of hand-over; a refused or cancelled save must leave it unchanged.
  std::vector<fs::path> handed;
};

// Column letters count in base 26 without a zero digit, from index 0. AA is 1*26 + 1 - 1 = 26, ZZ
// is 26*26 + 26 - 1 = 701, and XFD is 24*676 + 6*26 + 4 - 1 = 16383. Both directions are checked
// on the same pairs, chosen where the number of letters changes and at the last column.
TEST(SheetRange, AddressesAndColumnsPastZ) {
  using office::xlsx::column_index;
  using office::xlsx::column_letters;
  for (auto [index, letters] : std::vector<std::pair<int, QString>>{
           {0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}}) {
    EXPECT_EQ(column_letters(index), letters);
    EXPECT_EQ(column_index(letters), index);
  }
  // One past XFD, the last column an xlsx sheet can have.
  EXPECT_EQ(column_index("XFE"), -1);
  // The corners may come in any order and dollar signs are ignored. The parsed range is sorted and
  // counts from zero: rows 3 and 1 become 0 to 2, columns K and B become 1 to 10.
  const auto r = office::xlsx::parse_range("K3:$B$1");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->first_row, 0);
  EXPECT_EQ(r->last_row, 2);
  EXPECT_EQ(r->first_column, 1);
  EXPECT_EQ(r->last_column, 10);
  // A range without row numbers stands for whole columns and says so by a flag.
  const auto cols = office::xlsx::parse_range("A:Z");
  ASSERT_TRUE(cols);
  EXPECT_TRUE(cols->whole_columns);
  EXPECT_EQ(cols->last_column, 25);
  // Rows run from 1 to 1048576, so A0 and A1048577 both fail, one on each side. The others fail by
  // their shape: a cell paired with a column, three corners, a letter outside the Latin alphabet.
  for (const char* bad : {"", "A", "1", "A0", "1A", "A1:B", "XFE1", "A1048577", "A1:B2:C3", "Ж1"})
    EXPECT_FALSE(office::xlsx::parse_range(bad)) << bad;
}

TEST_F(Spreadsheet, TextsStayTextNumbersAndDatesKeepTheirKindUnderTheColumnsFormat) {
  MyExcel excel = new_book();
  // Set before any value is written, so every cell of column A meets a numeric format and the test
  // shows that it does not turn texts into numbers.
  ASSERT_TRUE(excel.excel_number_format(1, "A:Z", "0"));
  struct Case {
    const char* value;
    const char* type;
    const char* stored;
  };
  // A value becomes a number only if nothing is lost by it: "3,5" is stored as 3.5, but leading
  // zeros and a twenty-digit number stay text. A date becomes its day count, 45323 for 01.02.2024,
  // while 31.02.2024 does not exist and stays text. A leading apostrophe forces text and is not
  // stored.
  const std::vector<Case> cases = {
      {"12", "n", "12"},          {"3,5", "n", "3.5"},        {"-7.25", "n", "-7.25"},
      {"08:30", "s", "08:30"},    {"0012", "s", "0012"},      {"0012/1", "s", "0012/1"},
      {"'123", "s", "123"},       {"12345678901234567890", "s", "12345678901234567890"},
      {"01.02.2024", "n", "45323"}, {"31.02.2024", "s", "31.02.2024"}, {"ИВАНОВ И.И.", "s", "ИВАНОВ И.И."},
      {"1.", "s", "1."},          {"01/02/2024", "s", "01/02/2024"}, {"0000012345", "s", "0000012345"}};
  for (size_t i = 0; i < cases.size(); ++i)
    ASSERT_TRUE(excel.excel_set_cell(1, QStringLiteral("A%1").arg(i + 1), QString::fromUtf8(cases[i].value)));
  ASSERT_TRUE(excel.excel_set_cell(1, "Z3", "Z"));
  ASSERT_TRUE(excel.excel_set_cell(1, "AB3", "за Z"));
  const ReadBook book = saved(excel);
  // Case i was written to row i + 1, so the same index finds it again.
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string ref = "A" + std::to_string(i + 1);
    EXPECT_EQ(book.type(ref), cases[i].type) << cases[i].value;
    EXPECT_EQ(book.text(ref), QString::fromUtf8(cases[i].stored)) << cases[i].value;
  }
  EXPECT_EQ(book.style("A1").number_format, "0");
  // A9 holds the ninth case, 01.02.2024. Under the column's own "0" it would show as 45323.
  EXPECT_EQ(book.style("A9").number_format, "dd.mm.yyyy");   // a date shows as a date
  EXPECT_EQ(book.text("AB3"), "за Z");
  EXPECT_EQ(book.style("Z3").number_format, "0");            // the column's format
  EXPECT_EQ(book.style("AB3").number_format, "");            // past Z, outside A:Z
}

TEST_F(Spreadsheet, ARowIsWrittenAsItsCellsOneByOne) {
  MyExcel excel = new_book();
  // Twenty-eight values reach from column A to AB, so the row goes past Z. Positions left empty
  // must write nothing.
  QStringList values;
  for (int c = 0; c < 28; ++c) values << QString();
  values[0] = QStringLiteral("0012 /0");
  values[1] = QStringLiteral("15.03.2024");
  values[2] = QStringLiteral("1000.5");
  values[27] = QStringLiteral("за Z");
  // Written before the row, in a column where the row has an empty value.
  ASSERT_TRUE(excel.excel_set_cell(1, "D2", "стоит"));
  // The row and the first column count from zero here, unlike the sheet number and the cell
  // addresses: row 1 lands in A2 to AB2.
  ASSERT_TRUE(excel.excel_set_row(1, 1, 0, values));
  EXPECT_FALSE(excel.excel_set_row(2, 1, 0, values));  // no second sheet
  EXPECT_FALSE(excel.excel_set_row(1, -1, 0, values));
  const ReadBook book = saved(excel);
  EXPECT_EQ(book.type("A2"), "s");
  EXPECT_EQ(book.text("A2"), "0012 /0");
  EXPECT_EQ(book.type("B2"), "n");
  EXPECT_EQ(book.style("B2").number_format, "dd.mm.yyyy");
  EXPECT_EQ(book.text("C2"), "1000.5");
  EXPECT_EQ(book.text("D2"), "стоит");  // an empty value leaves the cell alone
  EXPECT_EQ(book.text("AB2"), "за Z");
}

TEST_F(Spreadsheet, FormatsReachTheCellsWrittenBeforeAndAfterThem) {
  MyExcel excel = new_book();
  // Written before any format is set, while I2 comes after the font and wrap calls; both must end
  // up formatted.
  ASSERT_TRUE(excel.excel_set_cell(1, "I1", "АДРЕС"));
  ASSERT_TRUE(excel.excel_font(1, "A:K", 8, true));
  ASSERT_TRUE(excel.excel_wrap_text(1, "I:I", true));
  ASSERT_TRUE(excel.excel_set_cell(1, "I2", "г. Владикавказ, ул. Абаева, 5"));
  ASSERT_TRUE(excel.excel_font(1, "I2:I2", 10, false));
  ASSERT_TRUE(excel.excel_set_cell(1, "L2", "вне"));
  // This range takes in I2, so the border has to join the font and wrapping that cell already has.
  // L2 lies just outside it.
  ASSERT_TRUE(excel.excel_border(1, "A2:K2", office::border::kBottom, office::border::kDouble, office::border::kThin, 0, 0));
  ASSERT_TRUE(excel.excel_border(1, "A1", office::border::kLeft, office::border::kContinuous, office::border::kMedium, 3, 0));
  // A right border on a range belongs to the range's outer edge: C1 gets it and B1 does not. The
  // colour has red in its lowest byte, so 0xFF0000 comes back as FF0000FF, opaque blue.
  ASSERT_TRUE(excel.excel_border(1, "B1:C1", office::border::kRight, office::border::kContinuous, office::border::kThin, 0,
                                 0xFF0000));  // blue as the program numbers colours
  ASSERT_TRUE(excel.excel_column_width(1, 9, 30));
  ASSERT_TRUE(excel.excel_column_width(1, 28, 5));
  ASSERT_TRUE(excel.excel_print_gridlines(1, true));
  ASSERT_TRUE(excel.excel_orientation(1, office::kLandscape));
  // Takes no sizes; the margins checked below are one centimetre, stored in inches as 1 / 2.54,
  // about 0.39.
  ASSERT_TRUE(excel.excel_page_margins(1));
  const ReadBook book = saved(excel);

  EXPECT_EQ(book.style("I1").font_name, "Arial Cyr");
  EXPECT_EQ(book.style("I1").font_size, 8);
  EXPECT_TRUE(book.style("I1").bold);
  EXPECT_TRUE(book.style("I1").wrap);
  EXPECT_EQ(book.style("I2").font_size, 10);
  EXPECT_FALSE(book.style("I2").bold);
  EXPECT_TRUE(book.style("I2").wrap);
  EXPECT_EQ(book.style("I2").border.at("bottom"), "double FF000000");
  EXPECT_EQ(book.style("A2").border.at("bottom"), "double FF000000");
  EXPECT_EQ(book.style("A1").border.at("left"), "medium FFFF0000");   // palette index 3 is red
  EXPECT_EQ(book.style("C1").border.at("right"), "thin FF0000FF");
  EXPECT_FALSE(book.style("B1").border.count("right"));
  EXPECT_FALSE(book.style("L2").bold);                                 // column L is outside A:K
  EXPECT_FALSE(book.style("L2").border.count("bottom"));

  const pugi::xml_node ws = book.sheet.child("worksheet");
  EXPECT_STREQ(ws.child("printOptions").attribute("gridLines").value(), "1");
  EXPECT_STREQ(ws.child("pageSetup").attribute("orientation").value(), "landscape");
  EXPECT_NEAR(ws.child("pageMargins").attribute("left").as_double(), 1 / 2.54, 1e-6);
  EXPECT_NEAR(ws.child("pageMargins").attribute("bottom").as_double(), 1 / 2.54, 1e-6);
  // Keyed by the first column of each col element, so a width can be looked up here by that column
  // alone.
  std::map<int, double> widths;
  for (pugi::xml_node col : ws.child("cols").children("col"))
    widths[col.attribute("min").as_int()] = col.attribute("width").as_double();
  EXPECT_NEAR(widths[9], 30.7, 0.1);   // libxlsxwriter stores the width with its padding
  EXPECT_NEAR(widths[28], 5.7, 0.1);
}

// Fitted for print: each column as wide as its longest value, no wider than the cap, never
// narrower than a width set; a text past the cap wraps and its row grows by its lines; rows of
// one line keep their height.
TEST_F(Spreadsheet, AFittedTableWidensItsColumnsToTheirValuesAndRaisesTheRowsOfWrappedTexts) {
  MyExcel excel = new_book();
  // About 120 characters. Against the cap of 40 set below, it needs at least three lines.
  const QString address = QStringLiteral("445057, САМАРСКАЯ ОБЛАСТЬ, Г. ТОЛЬЯТТИ, АВТОЗАВОДСКИЙ РАЙОН, "
                                         "УЛ. 40 ЛЕТ ПОБЕДЫ, Д. 112, КОРП. 3, ОФИС 415, ВХОД СО ДВОРА");
  // The text format keeps the twelve-digit ИНН as typed, not as a number.
  ASSERT_TRUE(excel.excel_number_format(1, "A:D", "@"));
  const QStringList heading = {"№", "ИНН", "Адрес", "Код"};
  const QStringList row = {"1", "632000000123", address, "7"};
  ASSERT_TRUE(excel.excel_set_row(1, 0, 0, heading));
  ASSERT_TRUE(excel.excel_set_row(1, 1, 0, row));
  ASSERT_TRUE(excel.excel_set_row(1, 2, 0, {"2", "6320", "ТОЛЬЯТТИ", "8"}));
  // Set before the fitting. Column D holds "Код" and single digits, so fitting alone would make it
  // narrower than this.
  ASSERT_TRUE(excel.excel_column_width(1, 4, 12));
  // There is no second sheet, so the call is refused and changes nothing on the first.
  EXPECT_FALSE(excel.excel_fit_for_print(2, 1));
  ASSERT_TRUE(excel.excel_fit_for_print(1, 1, 40));
  const ReadBook book = saved(excel);

  const pugi::xml_node ws = book.sheet.child("worksheet");
  std::map<int, double> widths;
  for (pugi::xml_node col : ws.child("cols").children("col"))
    widths[col.attribute("min").as_int()] = col.attribute("width").as_double();
  EXPECT_LT(widths[1], 5);                         // "№" and one digit
  EXPECT_GT(widths[2], 12);                        // twelve digits are not cut
  EXPECT_LT(widths[2], 16);
  EXPECT_NEAR(widths[3], 40.7, 0.1);               // the cap
  EXPECT_NEAR(widths[4], 12.7, 0.1);               // as set
  // Wrapping is set where a text went past the cap; the ИНН in the same row fits its column and
  // stays unwrapped.
  EXPECT_TRUE(book.style("C2").wrap);
  EXPECT_FALSE(book.style("B2").wrap);
  // Collects rows with an explicit height only. Rows 1 and 3 must be absent from the map, which is
  // how "keeps its height" is checked.
  std::map<int, double> heights;
  for (pugi::xml_node r : ws.child("sheetData").children("row"))
    if (r.attribute("customHeight")) heights[r.attribute("r").as_int()] = r.attribute("ht").as_double();
  ASSERT_EQ(heights.count(2), 1u);
  // Heights are taken as multiples of a 15-point line. The range from three to five lines leaves
  // room for where the words break.
  EXPECT_GE(heights[2], 3 * 15.0);                 // the address takes three lines or more
  EXPECT_LE(heights[2], 5 * 15.0);
  EXPECT_EQ(heights.count(1) + heights.count(3), 0u);
  EXPECT_STREQ(ws.child("pageSetup").attribute("orientation").value(), "landscape");
  // Zero leaves the number of pages downwards free, so a long table is fitted to the page by its
  // width and not squeezed into one page.
  EXPECT_STREQ(ws.child("pageSetup").attribute("fitToHeight").value(), "0");
}

// Rows given by a source are written as the same rows given one by one: values (a text beyond
// the basic plane, one of two lines and one of some three hundred characters among them), styles, the fitted widths and the heights of
// wrapped rows; the saving tells of each of them, and the source is read once.
TEST_F(Spreadsheet, StreamedRowsWriteWhatHeldRowsWrite) {
  const QString address = QStringLiteral("445057, САМАРСКАЯ ОБЛАСТЬ, Г. ТОЛЬЯТТИ, АВТОЗАВОДСКИЙ РАЙОН, "
                                         "УЛ. 40 ЛЕТ ПОБЕДЫ, Д. 112, КОРП. 3, ОФИС 415, ВХОД СО ДВОРА");
  const std::vector<QStringList> rows = {{"1", "0012", address, "05.12.2026", ""},
                                         {"2", "632000000123", "ТОЛЬЯТТИ", "", "3,5"},
                                         {"3", "", "'123", "31.02.2026", "-7"},
                                         {"4", "", QStringLiteral("КАССА \U0001F5A8 №2"), "", "0.125"},
                                         {"5", "", QStringLiteral("ЭТАЖ 2\nПОМЕЩЕНИЕ 14, ") + address, "", ""},
                                         {"6", "", address + QStringLiteral("; ") + address + QStringLiteral("; ") + address, "", ""}};
  // Counted by the streaming callback alone; the held pass does not touch it.
  std::vector<int> reads(rows.size(), 0);
  std::vector<std::string> sheets;
  std::vector<std::vector<std::int64_t>> told;
  // Both passes make the same calls in the same order apart from how the rows are given, so any
  // difference in the output comes from that step.
  for (const bool streamed : {false, true}) {
    SCOPED_TRACE(streamed);
    told.emplace_back();
    // Packs both numbers into one: 37 means 3 of 7. This stays unambiguous because the total, six
    // rows and the heading, is below 10.
    output.progress = [&](std::int64_t done, std::int64_t total) {
      told.back().push_back(done * 10 + total);
      return true;
    };
    MyExcel excel = new_book();
    ASSERT_TRUE(excel.excel_number_format(1, "B:B", "@"));
    ASSERT_TRUE(excel.excel_set_row(1, 0, 0, {"№", "ИНН", "Адрес", "Дата", "Сумма"}));
    // The source covers sheet rows 2 to 7, below the heading set as an ordinary row, so a book may
    // mix held and streamed rows.
    if (streamed) {
      ASSERT_TRUE(excel.excel_set_rows(1, 1, static_cast<int>(rows.size()), [&](int i, QStringList& out) {
        ++reads[static_cast<std::size_t>(i)];
        out = rows[static_cast<std::size_t>(i)];
      }));
      // Refused although its rows would fall inside the first block; the source already given
      // stays in force.
      EXPECT_FALSE(excel.excel_set_rows(1, 5, 1, [](int, QStringList&) {}));  // one block a sheet
    } else {
      for (std::size_t r = 0; r < rows.size(); ++r) ASSERT_TRUE(excel.excel_set_row(1, static_cast<int>(r) + 1, 0, rows[r]));
    }
    ASSERT_TRUE(excel.excel_font(1, "A1:E1", 9, true));
    // The widths depend on the longest values, so the source has to be read at this point, before
    // saving. The read count at the end shows that saving does not ask for the rows again.
    ASSERT_TRUE(excel.excel_fit_for_print(1, 1, 30));
    ASSERT_TRUE(excel.excel_set_visible(true));
    const ReadBook book(excel.saved_file());
    std::ostringstream xml;
    // The sheet and the styles go into one string, so a difference in either makes the comparison
    // fail.
    book.sheet.save(xml);
    office::ooxml::read_xml(book.package, "xl/styles.xml").save(xml);
    sheets.push_back(xml.str());
  }
  EXPECT_EQ(sheets[0], sheets[1]);
  // Keeps the equality above from passing on two sheets that both failed to wrap.
  EXPECT_NE(sheets[1].find("customHeight"), std::string::npos);  // the address wraps
  // The four bytes are U+1F5A8 in UTF-8. QString holds that character as two code units, and they
  // must not be split or escaped one by one.
  EXPECT_NE(sheets[1].find("КАССА \xF0\x9F\x96\xA8 №2"), std::string::npos);
  // Held rows are reported once, when all 7 of 7 are done. Streamed ones are reported from 0 of 7
  // up to 7 of 7, one step for each row.
  EXPECT_EQ(told[0], (std::vector<std::int64_t>{77}));
  EXPECT_EQ(told[1], (std::vector<std::int64_t>{7, 17, 27, 37, 47, 57, 67, 77}));
  EXPECT_EQ(reads, std::vector<int>(rows.size(), 1));
}

// What the fitting read of a source is not written over a change made after it: a value set in a
// row of the source and a column's new number format are written as for rows not yet read.
TEST_F(Spreadsheet, AChangeAfterTheFittingIsWrittenWithTheStreamedRows) {
  // C1 is empty in the source and C2 is not, so the test can tell a value that was added from one
  // that must be left as it was.
  const std::vector<QStringList> rows = {{"1", "ТОЛЬЯТТИ", ""}, {"2", "САМАРА", "x"}};
  MyExcel excel = new_book();
  ASSERT_TRUE(excel.excel_set_rows(1, 0, 2, [&](int i, QStringList& out) { out = rows[static_cast<std::size_t>(i)]; }));
  // Reads the source to measure it; the two changes below come after that read.
  ASSERT_TRUE(excel.excel_fit_for_print(1, 0));
  ASSERT_TRUE(excel.excel_set_cell(1, "C1", "ДОБАВЛЕНО"));
  // Changes the stored kind and not just the look: "1" would be a number without it, and the check
  // below expects text.
  ASSERT_TRUE(excel.excel_number_format(1, "A:A", "@"));
  const ReadBook book = saved(excel);
  EXPECT_EQ(book.text("C1"), "ДОБАВЛЕНО");
  EXPECT_EQ(book.text("C2"), "x");
  EXPECT_EQ(book.type("A1"), "s");
  EXPECT_EQ(book.text("A2"), "2");
  EXPECT_EQ(book.text("B2"), "САМАРА");
}

TEST_F(Spreadsheet, ARefusedCallReturnsFalseAndTheRestIsStillWritten) {
  MyExcel excel(output);
  // Without excel_create there is nothing to put a workbook into. The object is then replaced by a
  // properly opened one.
  EXPECT_FALSE(excel.excel_add_workbook());          // before excel_create
  excel = new_book();
  EXPECT_FALSE(excel.excel_set_cell(2, "A1", "x"));  // the workbook has one sheet
  // Sheets count from 1.
  EXPECT_FALSE(excel.excel_select_sheet(0));
  EXPECT_FALSE(excel.excel_set_cell(1, "A0", "x"));
  // A whole column is a valid range for formats but not a place for a value.
  EXPECT_FALSE(excel.excel_set_cell(1, "A:A", "x"));
  EXPECT_FALSE(excel.excel_number_format(1, "nope", "0"));
  // Each of the three border calls has one bad argument: the side, the line style, then a palette
  // index past the 56 colours.
  EXPECT_FALSE(excel.excel_border(1, "A1", 99, office::border::kDouble, office::border::kThin, 0, 0));
  EXPECT_FALSE(excel.excel_border(1, "A1", office::border::kTop, 12345, office::border::kThin, 0, 0));
  EXPECT_FALSE(excel.excel_border(1, "A1", office::border::kTop, office::border::kDouble, office::border::kThin, 57, 0));
  EXPECT_FALSE(excel.excel_font(1, "A1", 0, true));
  EXPECT_FALSE(excel.excel_orientation(1, 3));
  // The range covers the entire sheet, 16384 * 1048576 or some 17 billion cells, and must be
  // refused before anything is filled.
  EXPECT_FALSE(excel.excel_set_cell(1, "A1:XFD1048576", "x"));  // too large to hold
  EXPECT_TRUE(excel.excel_set_cell(1, "B2", "осталось"));
  const ReadBook book = saved(excel);
  EXPECT_EQ(book.text("B2"), "осталось");
  // One cell in the file shows that no refused call left part of its work behind.
  EXPECT_EQ(book.cells.size(), 1u);

  // A folder that cannot be made: the service cannot start, and nothing is handed over.
  std::ofstream(fs::path(dir.path().toStdString()) / "file") << "x";
  // The parent is an ordinary file, so no folder can be created under it, whatever rights the test
  // runs with.
  output.folder = fs::path(dir.path().toStdString()) / "file" / "sub";
  MyExcel nowhere(output);
  EXPECT_FALSE(nowhere.excel_create());
  EXPECT_FALSE(nowhere.excel_add_workbook());
  EXPECT_FALSE(nowhere.excel_set_visible(true));
  // The one hand-over is from the save above; the three refused calls added none.
  EXPECT_EQ(handed.size(), 1u);
}

TEST_F(Spreadsheet, EachHandOverSavesANewNamedFileAndACancelledOneLeavesNone) {
  MyExcel excel = new_book();
  // A colon is not allowed in Windows file names, and the check below expects an underscore in its
  // place.
  excel.set_document_name("Заявки: открытые");
  ASSERT_TRUE(excel.excel_set_cell(1, "A1", "1"));
  ASSERT_TRUE(excel.excel_set_visible(true));
  // Nothing changed since the first save, yet a second file under another name is expected, so a
  // file the operator already has open is not overwritten.
  ASSERT_TRUE(excel.excel_set_visible(true));
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_NE(handed[0], handed[1]);
  EXPECT_EQ(handed[0].parent_path(), output.folder);
  EXPECT_EQ(handed[0].extension(), ".xlsx");
  // The given name takes 16 characters and a space follows; the rest of the name differs between
  // saves and is not compared.
  EXPECT_EQ(QString::fromStdString(handed[0].filename().string()).left(17), "Заявки_ открытые ");
  EXPECT_EQ(files_in(output.folder).size(), 2u);

  int calls = 0;
  // The total of 3000 equals the number of rows written below. Returning false stops the save.
  output.progress = [&](std::int64_t done, std::int64_t total) {
    ++calls;
    EXPECT_EQ(total, 3000);
    return done < 1000;   // the operator cancels part-way
  };
  // A folder of its own for the cancelled book, so that the two files saved earlier do not show up
  // in the check for leftovers.
  output.folder /= "второй";
  MyExcel big = new_book();
  for (int r = 1; r <= 3000; ++r) big.excel_set_cell(1, QStringLiteral("A%1").arg(r), QString::number(r));
  EXPECT_FALSE(big.excel_set_visible(true));
  EXPECT_TRUE(big.cancelled());
  // More than one call shows that saving went on while the callback returned true and stopped
  // later, not at the start.
  EXPECT_GT(calls, 1);
  EXPECT_TRUE(big.saved_file().empty());
  EXPECT_TRUE(files_in(output.folder).empty());   // no half-written file, no temporary one
  EXPECT_EQ(handed.size(), 2u);
}

// A small template: a styled cell, a formula with its cached result, a picture part.
std::vector<std::pair<std::string, std::string>> template_parts() {
  const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
  // The sheet is reached by its relationship, rId7, and its part is named route.xml, so code that
  // assumes a sheet1.xml would fail. B2 uses style 1, a date format, and A5 uses style 2, a
  // General one; both matter to the tests that fill them. The image contains zero bytes, which is
  // why its length of 10 is given explicitly.
  return {{"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
       {"xl/workbook.xml", "<workbook " + ns + "><sheets><sheet name=\"ПЛ\" sheetId=\"1\" r:id=\"rId7\"/></sheets></workbook>"},
       {"xl/_rels/workbook.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/route.xml\"/></Relationships>"},
       {"xl/worksheets/route.xml",
        "<worksheet " + ns + "><sheetData>"
        "<row r=\"2\"><c r=\"B2\" s=\"1\" t=\"s\"><v>0</v></c><c r=\"D2\"><f>SUM(B4:B5)</f><v>7</v></c></row>"
        "<row r=\"5\"><c r=\"A5\" s=\"2\"/></row>"
        "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
        "<drawing r:id=\"rId1\"/></worksheet>"},
       {"xl/sharedStrings.xml", "<sst " + ns + "><si><t>Дата</t></si></sst>"},
       {"xl/styles.xml",
        "<styleSheet " + ns + "><fonts count=\"1\"><font><sz val=\"10\"/><name val=\"Arial\"/></font></fonts>"
        "<fills count=\"1\"><fill><patternFill patternType=\"none\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" borderId=\"0\"/>"
        "<xf numFmtId=\"14\" fontId=\"0\" borderId=\"0\" applyNumberFormat=\"1\"/>"
        "<xf numFmtId=\"0\" fontId=\"0\" borderId=\"0\"/></cellXfs></styleSheet>"},
       {"xl/media/image1.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10)}};
}

// Packed without touching the disk, so a test can write it under any name and compare entries
// later.
std::string template_bytes() { return office_test::make_zip(template_parts()); }

TEST_F(Spreadsheet, ATemplateIsFilledAsACopyKeepingEveryOtherPartAndTheTemplateStaysBlank) {
  const fs::path folder = fs::path(dir.path().toStdString()) / "templates";
  fs::create_directories(folder);
  // Kept in memory to compare with the file on disk and with the untouched parts of the copy.
  const std::string bytes = template_bytes();
  std::ofstream(folder / "pl.xls", std::ios::binary) << bytes;   // OOXML under the old name

  MyExcel excel(output);
  ASSERT_TRUE(excel.excel_create());
  ASSERT_TRUE(excel.excel_open_workbook(QString::fromStdString((folder / "pl.xls").string())));
  EXPECT_TRUE(excel.excel_select_sheet(1));
  EXPECT_FALSE(excel.excel_select_sheet(2));
  // The cells are written out of sheet order on purpose, and rows 1, 3 and 4 are not in the
  // template. They must be inserted at their places.
  ASSERT_TRUE(excel.excel_set_cell(1, "B2", "22.12.2026"));
  ASSERT_TRUE(excel.excel_set_cell(1, "B4", "5"));
  ASSERT_TRUE(excel.excel_set_cell(1, "C3", "08:30"));
  ASSERT_TRUE(excel.excel_set_cell(1, "A5", "ИВАНОВ"));
  ASSERT_TRUE(excel.excel_set_cell(1, "AA5", "дальше Z"));
  ASSERT_TRUE(excel.excel_set_cell(1, "A1", "шапка"));
  // The template has neither a printOptions nor a pageSetup element, so this call and the next
  // have to add them at the positions the schema fixes.
  ASSERT_TRUE(excel.excel_print_gridlines(1, true));
  ASSERT_TRUE(excel.excel_orientation(1, office::kLandscape));
  // Formats change the named cells only, each from its own format.
  ASSERT_TRUE(excel.excel_font(1, "B2:C2", 8, true));
  ASSERT_TRUE(excel.excel_number_format(1, "A5", "0.00"));
  ASSERT_TRUE(excel.excel_wrap_text(1, "A5", true));
  ASSERT_TRUE(excel.excel_border(1, "A5:B5", office::border::kBottom, office::border::kDouble, office::border::kThin,
                                 3, 0));
  // Refused calls must leave the copy usable: the save that follows still succeeds.
  EXPECT_FALSE(excel.excel_font(1, "A:A", 8, true));     // whole columns are refused on a template
  EXPECT_FALSE(excel.excel_column_width(1, 1, 20));
  ASSERT_TRUE(excel.excel_set_visible(true));
  ASSERT_EQ(handed.size(), 1u);
  // The copy is named after the template, "pl" and a space, followed by a part not compared here.
  EXPECT_EQ(handed[0].filename().string().rfind("pl ", 0), 0u);

  EXPECT_EQ(read_file(folder / "pl.xls"), bytes);   // the blank stays blank
  const ReadBook book(handed[0]);
  EXPECT_EQ(book.type("B2"), "n");
  // 22.12.2026 as a day count: 01.01.2026 is 46023, and 355 days later is 46378.
  EXPECT_EQ(book.text("B2"), "46378");
  EXPECT_EQ(book.style("B2").number_format, "mm-dd-yy");   // its own date format, with the new font
  EXPECT_EQ(book.style("B2").font_name, "Arial Cyr");
  EXPECT_EQ(book.style("B2").font_size, 8);
  EXPECT_TRUE(book.style("B2").bold);
  EXPECT_EQ(book.style("C2").font_name, "Arial Cyr");
  EXPECT_EQ(book.style("C2").number_format, "");
  EXPECT_EQ(book.style("A5").number_format, "0.00");
  EXPECT_TRUE(book.style("A5").wrap);
  EXPECT_EQ(book.style("A5").border.at("bottom"), "double FFFF0000");
  EXPECT_EQ(book.style("A5").font_name, "Arial");
  EXPECT_EQ(book.style("B5").border.at("bottom"), "double FFFF0000");
  // Cells point to shared formats by index. A changed cell must move to a new format, since
  // editing the old one would alter each cell that uses it.
  EXPECT_EQ(book.styles.at(1).font_name, "Arial");       // cells sharing the old format keep it
  EXPECT_EQ(book.styles.at(2).number_format, "");
  EXPECT_EQ(book.text("C3"), "08:30");
  EXPECT_EQ(book.type("C3"), "s");
  EXPECT_EQ(book.text("A5"), "ИВАНОВ");
  EXPECT_EQ(book.text("AA5"), "дальше Z");
  EXPECT_EQ(book.text("A1"), "шапка");
  // Rows and cells stay in the order the format requires.
  std::vector<std::string> refs;
  // Read in document order. C2 and B5 have no value and appear because a format was set on them;
  // A1 comes first although it was written late, and AA5 follows B5, by column and not by
  // alphabet.
  for (pugi::xml_node row : book.sheet.child("worksheet").child("sheetData").children("row"))
    for (pugi::xml_node c : row.children("c")) refs.push_back(c.attribute("r").value());
  EXPECT_EQ(refs, (std::vector<std::string>{"A1", "B2", "C2", "D2", "C3", "B4", "A5", "B5", "AA5"}));
  const pugi::xml_node ws = book.sheet.child("worksheet");
  EXPECT_FALSE(ws.select_node("//c[@r='D2']/v"));     // a stale formula result is dropped
  EXPECT_TRUE(ws.select_node("//c[@r='D2']/f"));
  // The schema fixes the order of these elements: printOptions before pageMargins, and pageSetup
  // after the margins but before drawing. Excel may refuse a sheet that breaks it.
  EXPECT_STREQ(ws.child("printOptions").next_sibling().name(), "pageMargins");
  EXPECT_STREQ(ws.child("pageSetup").next_sibling().name(), "drawing");
  // Compares the entries with those of the blank. The shared strings are among them, so the new
  // texts must be stored without adding to that part.
  for (const char* part : {"xl/media/image1.png", "xl/sharedStrings.xml", "xl/workbook.xml", "[Content_Types].xml"})
    EXPECT_EQ(office_test::raw_entry(read_file(handed[0]), part), office_test::raw_entry(bytes, part)) << part;
}

TEST_F(Spreadsheet, ADateInATemplateCellOfGeneralFormatIsShownAsADate) {
  const fs::path file = fs::path(dir.path().toStdString()) / "pl.xlsx";
  std::ofstream(file, std::ios::binary) << template_bytes();
  MyExcel excel(output);
  ASSERT_TRUE(excel.excel_create());
  ASSERT_TRUE(excel.excel_open_workbook(QString::fromStdString(file.string())));
  // This cell exists in the template with style 2, while C7 and E7 lie in a row the template does
  // not have and start from style 0.
  ASSERT_TRUE(excel.excel_set_cell(1, "A5", "22.12.2026"));   // a General format of its own
  ASSERT_TRUE(excel.excel_set_cell(1, "C7", "23.12.2026"));   // no format at all
  ASSERT_TRUE(excel.excel_set_cell(1, "E7", "24.12.2026"));
  ASSERT_TRUE(excel.excel_set_cell(1, "B2", "25.12.2026"));   // a date format: kept
  ASSERT_TRUE(excel.excel_set_visible(true));
  ASSERT_EQ(handed.size(), 1u);
  const ReadBook book(handed[0]);
  EXPECT_EQ(book.text("A5"), "46378");
  for (const char* ref : {"A5", "C7", "E7"}) EXPECT_EQ(book.style(ref).number_format, "dd.mm.yyyy") << ref;
  EXPECT_EQ(book.style("B2").number_format, "mm-dd-yy");
  // The dated look must go to copies; changing styles 0 or 2 themselves would turn plain numbers
  // elsewhere in the template into dates.
  EXPECT_EQ(book.styles.at(0).number_format, "");   // the formats themselves stay General
  EXPECT_EQ(book.styles.at(2).number_format, "");
  // Three formats of the template and two copies, one of style 0 and one of style 2. C7 and E7
  // share a copy, so filling many dates does not make the style table grow with each.
  EXPECT_EQ(book.styles.size(), 5u);               // one dated copy of each
}

TEST_F(Spreadsheet, ATemplateIsFoundUnderItsOldNameOrBesideItAndAMissingOneOpensNothing) {
  const fs::path folder = fs::path(dir.path().toStdString()) / "templates";
  fs::create_directories(folder);
  // Not a zip package, so it must be refused while there is no other file to use.
  std::ofstream(folder / "pl.xls", std::ios::binary) << "\xD0\xCF\x11\xE0 legacy binary";
  MyExcel excel(output);
  ASSERT_TRUE(excel.excel_create());
  EXPECT_FALSE(excel.excel_open_workbook(QString::fromStdString((folder / "pl.xls").string())));
  std::ofstream(folder / "pl.xlsx", std::ios::binary) << template_bytes();
  // The path asked for is still pl.xls; what opens is the pl.xlsx now lying beside it.
  EXPECT_TRUE(excel.excel_open_workbook(QString::fromStdString((folder / "pl.xls").string())));
  // Starts over after a successful opening. The book opened above must not be shown in place of
  // the missing one, which the failed excel_set_visible below confirms.
  ASSERT_TRUE(excel.excel_create());
  EXPECT_FALSE(excel.excel_open_workbook(QString::fromStdString((folder / "нет.xls").string())));
  EXPECT_FALSE(excel.excel_set_visible(true));   // nothing open, nothing shown
  EXPECT_TRUE(handed.empty());
}

// A template that cannot be used, or a file that cannot be written: the operator is told with the
// file's name, and nothing is handed over.
TEST_F(Spreadsheet, ABrokenTemplateOrAFileThatCannotBeWrittenIsReportedAndNothingIsHandedOver) {
  std::vector<QString> reported;
  // The messages meant for the operator are collected here, so both their wording and their number
  // can be checked.
  output.report = [&](const QString& text) { reported.push_back(text); };
  const fs::path folder = fs::path(dir.path().toStdString()) / "templates";
  fs::create_directories(folder);
  // Writes a template with one part replaced, or dropped when the bytes are empty, and returns its
  // path. The old part is removed first so that the package does not hold two entries of the same
  // name.
  auto blank = [&](const std::string& name, const std::string& part, const std::string& bytes) {
    auto parts = template_parts();
    parts.erase(std::remove_if(parts.begin(), parts.end(), [&](const auto& p) { return p.first == part; }), parts.end());
    if (!bytes.empty()) parts.emplace_back(part, bytes);
    std::ofstream(folder / name, std::ios::binary) << office_test::make_zip(parts);
    return QString::fromStdString((folder / name).string());
  };
  struct Case {
    const char* name;
    QString file;
    QString message;
  };
  // The workbook still refers to this sheet, so the gap shows when the relationship is followed.
  const QString no_sheet = blank("no_sheet.xlsx", "xl/worksheets/route.xml", "");
  // The fonts element is left unclosed; the end of the expected message is the XML parser's own
  // wording.
  const QString bad_styles = blank("bad_styles.xlsx", "xl/styles.xml", "<styleSheet><fonts></styleSheet>");
  for (const Case& c : std::vector<Case>{
           {"a sheet missing", no_sheet, "В файле нет части xl/worksheets/route.xml: «" + no_sheet + "»"},
           {"styles not XML", bad_styles, "Часть xl/styles.xml файла «" + bad_styles + "» повреждена: Start-end tags mismatch"}}) {
    SCOPED_TRACE(c.name);
    reported.clear();
    MyExcel excel(output);
    ASSERT_TRUE(excel.excel_create());
    EXPECT_FALSE(excel.excel_open_workbook(c.file));
    EXPECT_FALSE(excel.excel_set_visible(true));
    // Exactly one message: the failed excel_set_visible after the failed opening must not report a
    // second time.
    EXPECT_EQ(reported, std::vector<QString>{c.message});
  }

  std::ofstream(folder / "pl.xlsx", std::ios::binary) << template_bytes();
  // The two kinds of book are saved differently, one written from nothing and one copied from a
  // template, and both must fail in the same way.
  for (const bool from_template : {false, true}) {
    SCOPED_TRACE(from_template ? "a template's copy" : "a new workbook");
    reported.clear();
    MyExcel excel(output);
    ASSERT_TRUE(excel.excel_create());
    ASSERT_TRUE(from_template ? excel.excel_open_workbook(QString::fromStdString((folder / "pl.xlsx").string()))
                              : excel.excel_add_workbook());
    ASSERT_TRUE(excel.excel_set_cell(1, "A1", "1"));
    {
      // The block limits the lifetime of the size limit to the save, so the checks after it run
      // without it.
      const support::FileSizeLimit limit(500);
      EXPECT_FALSE(excel.excel_set_visible(true));
    }
    // A failed write has to be told apart from a cancel by the operator, who would expect no
    // message then.
    EXPECT_FALSE(excel.cancelled());
    EXPECT_TRUE(excel.saved_file().empty());
    ASSERT_EQ(reported.size(), 1u);
    // The middle of the file name varies from save to save, so the message is checked by its
    // beginning and its end.
    EXPECT_TRUE(reported[0].startsWith("Не удалось записать файл " + QString::fromStdString(output.folder.string()) + "/"))
        << reported[0].toStdString();
    EXPECT_TRUE(reported[0].endsWith(".xlsx")) << reported[0].toStdString();
    EXPECT_TRUE(files_in(output.folder).empty());
  }
  // Covers both loops, since the list is not cleared between the cases.
  EXPECT_TRUE(handed.empty());
}

}  // namespace
