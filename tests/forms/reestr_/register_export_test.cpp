/*
 * Drives the register window's two exports and reads the workbooks back from disk, checking cell
 * texts, types, styles, page setup and the printed page. The tests fill the grid with Button1 and
 * then click Button2 or Button3; the path of each finished workbook is added to dialogs.documents,
 * which keeps growing while a test runs. One test goes a step further and has LibreOffice turn
 * both workbooks into PDF. The last one covers the cases that must leave no file: an empty grid
 * and an export stopped from its progress callback.
 */
#include "forms/reestr_/register_export.h"

#include "app/errors.h"
#include "forms/reestr_/register_page.h"
#include "office/xlsx/cell_value.h"
#include "office/xlsx_reader.h"
#include "register_window.h"
#include "support/printers.h"

#include "office/MyExcel.h"
#include "office/template_files.h"

#include <QDir>
#include <QPushButton>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using reestr_test::RegisterWindowTest;

class RegisterExportTest : public RegisterWindowTest {
 protected:
  // The one workbook handed over, read back; nothing else was shown.
  office_test::ReadBook handed_over() {
    EXPECT_EQ(dialogs.documents.size(), 1u);
    // A document handed over is also recorded as one shown entry, so a size of 1 here leaves no
    // room for a message or a question beside it.
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // The empty() test comes first so that front() is not read from an empty list; the size check
    // above has already reported that case.
    EXPECT_TRUE(dialogs.shown.empty() || dialogs.shown.front().kind == support::Shown::Kind::Document);
    return office_test::ReadBook(std::filesystem::path(dialogs.documents.back().toStdString()));
  }
  QStringList files() const {
    // QDir::Files leaves subfolders out, so only plain files lying directly in the documents
    // folder are listed.
    return QDir(tdm.documents_folder).entryList(QDir::Files);
  }
};

TEST_F(RegisterExportTest, ImportWritesEveryColumnPastZTextsAsTextAndDatesAsDates) {
  auto w = open();
  check_all(*w);
  w->TabSheet1->Button1->click();
  w->TabSheet1->Button2->click();
  const office_test::ReadBook book = handed_over();

  EXPECT_EQ(book.text("A1"), QStringLiteral("№"));
  EXPECT_EQ(book.text("B1"), QStringLiteral("1 .Договор"));
  // AA is the 27th column: the ordinal stands in A and the fields numbered 1 to 26 in B to AA. A
  // column name built from a single letter would end at Z and miss this one.
  EXPECT_EQ(book.text("AA1"), QStringLiteral("26.Сумма"));
  // Contracts in the export's own form, as texts.
  EXPECT_EQ(book.text("B2"), QStringLiteral("0012 /0"));
  // In a workbook's XML the cell type s marks a text kept in the shared string table and n marks a
  // number, so the type shows what the cell text alone cannot.
  EXPECT_EQ(book.type("B2"), QStringLiteral("s"));
  EXPECT_EQ(book.text("B3"), QStringLiteral("0012 /3"));
  EXPECT_EQ(book.text("B4"), QStringLiteral("0040 /0"));
  // Digit texts keep their zeros; a year-only register date stays a text.
  EXPECT_EQ(book.text("U2"), QStringLiteral("0123456789012"));
  EXPECT_EQ(book.type("U2"), QStringLiteral("s"));
  EXPECT_EQ(book.text("V2"), QStringLiteral("0000012345"));
  EXPECT_EQ(book.type("V2"), QStringLiteral("s"));
  EXPECT_EQ(book.text("G2"), QStringLiteral("2008г."));
  // Dates are dates shown as dates.
  for (const char* ref : {"W2", "T2", "G3"}) {
    SCOPED_TRACE(ref);
    // A date is stored as a serial number of type n and only its number format makes it appear as
    // a date, so both halves are checked.
    EXPECT_EQ(book.type(ref), QStringLiteral("n"));
    const QString format = book.style(ref).number_format;
    EXPECT_TRUE(office::xlsx::is_date_format(format)) << format.toStdString();
  }
  // A day without a time is a whole serial number, 45366 for 15 March 2024 in the 1900 date
  // system. A double holds that exactly, so plain equality is enough.
  EXPECT_EQ(book.text("W2").toDouble(), office::xlsx::date_serial(QDate(2024, 3, 15)));
  EXPECT_EQ(book.text("AA2"), QStringLiteral("1000.5"));
  EXPECT_EQ(book.text("AB1"), QString());
  // Row 1 holds the headings and three records fill rows 2 to 4, so A5 is the first cell below the
  // table and must stay empty.
  EXPECT_EQ(book.text("A5"), QString());
  // Identifiers are texts of the text format, whatever their digits; the amount a number with
  // two decimals; the ordinal a whole number.
  for (const char* ref : {"B2", "D2", "F2", "N2", "P2", "R2", "S2", "U2", "V2"}) {
    SCOPED_TRACE(ref);
    EXPECT_EQ(book.type(ref), QStringLiteral("s"));
    // The format @ makes a spreadsheet treat the cell as text when somebody edits it later;
    // without it, retyping 6320000001 would turn the identifier into a number.
    EXPECT_EQ(book.style(ref).number_format, QStringLiteral("@"));
  }
  EXPECT_EQ(book.text("D2"), QStringLiteral("6320000001"));
  EXPECT_EQ(book.type("AA2"), QStringLiteral("n"));
  EXPECT_EQ(book.style("AA2").number_format, QStringLiteral("0.00"));
  EXPECT_EQ(book.type("A2"), QStringLiteral("n"));
  EXPECT_EQ(book.style("A2").number_format, QStringLiteral("0"));
}

// Both sheets print as tables: landscape A4 one page wide, the heading row repeated, the columns
// as wide as their values (no wider than the cap).
TEST_F(RegisterExportTest, BothSheetsArePageSetForPrint) {
  for (const bool register_sheet : {false, true}) {
    SCOPED_TRACE(register_sheet);
    auto w = open();
    check_all(*w);
    w->TabSheet1->Button1->click();
    (register_sheet ? w->TabSheet1->Button3 : w->TabSheet1->Button2)->click();
    // The window is new in each pass, but dialogs belongs to the fixture and still holds the first
    // pass's document. The second pass therefore expects 2 and reads the last one.
    ASSERT_EQ(dialogs.documents.size(), register_sheet ? 2u : 1u);
    const office_test::ReadBook book(std::filesystem::path(dialogs.documents.back().toStdString()));
    const pugi::xml_node ws = book.sheet.child("worksheet");
    // This flag switches page fitting on; without it a spreadsheet ignores the fitToWidth and
    // fitToHeight values of the page setup.
    EXPECT_STREQ(ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").value(), "1");
    const pugi::xml_node setup = ws.child("pageSetup");
    EXPECT_STREQ(setup.attribute("orientation").value(), "landscape");
    EXPECT_STREQ(setup.attribute("paperSize").value(), "9");
    // A height of 0 leaves the number of pages downwards open, so a long register runs on over
    // further pages while its width stays on one.
    EXPECT_STREQ(setup.attribute("fitToHeight").value(), "0");
    EXPECT_STRNE(setup.attribute("fitToWidth").value(), "0");  // absent: one page
    const auto workbook = office::ooxml::read_xml(book.package, "xl/workbook.xml");
    // Repeated heading rows are kept in the workbook part under this reserved defined name, not in
    // the sheet. Only the end of the reference is compared, so the sheet name in front of the !
    // does not matter.
    const pugi::xml_node titles =
        workbook.child("workbook").child("definedNames").find_child_by_attribute("name", "_xlnm.Print_Titles");
    EXPECT_TRUE(QString::fromUtf8(titles.text().get()).endsWith(QStringLiteral("!$1:$1"))) << titles.text().get();
    int columns = 0;
    for (pugi::xml_node col : ws.child("cols").children("col")) {
      const double width = col.attribute("width").as_double();
      EXPECT_GT(width, 2.0);
      EXPECT_LE(width, office::MyExcel::kMaxFittedWidth + 1);
      ++columns;
    }
    // One col element may span several columns, so this count holds only if each column has an
    // element of its own: A to K makes 11, A to AA makes 27.
    EXPECT_EQ(columns, register_sheet ? 11 : 27);
  }
}

// What LibreOffice prints of each sheet: one page, the last column's heading on it.
TEST_F(RegisterExportTest, EachSheetPrintsOnOnePageWithItsLastColumn) {
  const QString soffice = office::office_program();
  // Without LibreOffice the test is skipped, but once it is found a missing pdftotext is a
  // failure.
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed (scripts/deps.sh installs it)";
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  ASSERT_FALSE(pdftotext.isEmpty()) << "poppler-utils are not installed (scripts/deps.sh)";
  QStringList files;
  for (const bool register_sheet : {false, true}) {
    auto w = open();
    check_all(*w);
    w->TabSheet1->Button1->click();
    (register_sheet ? w->TabSheet1->Button3 : w->TabSheet1->Button2)->click();
    ASSERT_EQ(dialogs.documents.size(), register_sheet ? 2u : 1u);
    files << dialogs.documents.back();
  }
  QTemporaryDir work;
  QProcess lo;
  // The profile in the temporary folder keeps this run apart from a LibreOffice already open under
  // the user's own profile, which could otherwise take the call over. Both workbooks go into one
  // call, so the program starts once.
  lo.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=") +
                                    QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
                                QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                                work.filePath(QStringLiteral("pdf"))} +
                        files);
  ASSERT_TRUE(lo.waitForFinished(300000));
  const char* const last_heading[] = {"26.Сумма", "ГР"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(files[i].toStdString());
    // LibreOffice names the PDF after the workbook, and completeBaseName drops only what follows
    // the last dot, so a name with dots inside still matches.
    const QString pdf =
        work.filePath(QStringLiteral("pdf/") + QFileInfo(files[i]).completeBaseName() + QStringLiteral(".pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << lo.readAllStandardError().toStdString();
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                           QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    // Splitting at white space compares whole words, so ГР has to stand by itself and is not found
    // inside a longer word.
    const QStringList words = QString::fromUtf8(text.readAllStandardOutput()).split(QRegularExpression("\\s+"));
    EXPECT_TRUE(words.contains(QString::fromUtf8(last_heading[i]))) << words.join(u' ').toStdString();
    QProcess second;
    // pdftotext is asked to begin at page 2 and ends with an error when that lies past the last
    // page, so a nonzero exit code means the sheet took one page.
    second.start(pdftotext, {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"),
                             pdf, QStringLiteral("-")});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_NE(second.exitCode(), 0) << "a second page";
  }
}

TEST_F(RegisterExportTest, RegisterSheetFillsItsColumnsFromTheDefaultItemsAndLeavesHouseZeroOut) {
  auto w = open();  // the default items: no client, no INN
  w->TabSheet1->Button1->click();
  w->TabSheet1->Button3->click();
  const office_test::ReadBook book = handed_over();

  const std::vector<std::pair<const char*, const char*>> headings = {
      {"A1", "п.п."}, {"B1", "Тип ККМ"}, {"C1", "Зав. № "}, {"D1", "Дата вып."}, {"E1", "№ дог."}, {"F1", "РНМ"},
      {"G1", "Зав. № ЭКЛЗ"}, {"H1", "Рег. № ЭКЛЗ"}, {"I1", "Место установки"}, {"J1", "СО"}, {"K1", "ГР"}};
  for (const auto& [ref, text] : headings) EXPECT_EQ(book.text(ref), QString::fromUtf8(text)) << ref;

  const std::vector<std::pair<const char*, const char*>> first = {
      {"A2", "1"}, {"B2", "ЭЛВЕС-МИКРО-К"}, {"C2", "АБ101"}, {"D2", "2008г."}, {"E2", "0012"}, {"F2", ""},
      {"G2", "0123456789012"}, {"H2", "0000012345"}, {"I2", "ТОЛЬЯТТИ,УЛ ЛЕНИНА,5,МАГАЗИН №1"},
      {"J2", "S1/2009"}, {"K2", "G1/2008"}};
  for (const auto& [ref, text] : first) EXPECT_EQ(book.text(ref), QString::fromUtf8(text)) << ref;
  EXPECT_EQ(book.type("C2"), QStringLiteral("s"));
  EXPECT_EQ(book.text("C3"), QStringLiteral("102"));
  EXPECT_EQ(book.type("C3"), QStringLiteral("s"));  // the factory number is kept as text
  EXPECT_EQ(book.type("D3"), QStringLiteral("n"));  // a register date is a date
  // An empty street and an empty house keep their commas, giving four parts with two blank ones,
  // whereas a house "0" goes together with its comma and leaves three.
  EXPECT_EQ(book.text("I3"), QStringLiteral("ТОЛЬЯТТИ,,,КИОСК"));
  EXPECT_EQ(book.text("I4"), QStringLiteral("ТОЛЬЯТТИ,УЛ ЛЕНИНА,ЯРМАРКА"));  // house "0" left out
  // This sheet has the bare contract number, without the "/0" that the other export appends to it.
  EXPECT_EQ(book.text("E4"), QStringLiteral("0040"));
  EXPECT_EQ(book.type("E4"), QStringLiteral("s"));
  EXPECT_EQ(book.style("I3").wrap, true);
  EXPECT_EQ(book.style("A3").border.count("bottom"), 1u);
  EXPECT_TRUE(book.style("A1").bold);
  EXPECT_FALSE(book.style("I3").bold);
}

TEST_F(RegisterExportTest, StoppedExportLeavesNoFileAndAnEmptyGridNamesNoContract) {
  auto w = open();
  w->TabSheet1->Button2->click();
  EXPECT_EQ(dialogs.shown, (std::vector<support::Shown>{{support::Shown::Kind::Message,
                                                         QStringLiteral("Не выбран договор!"), app::kTitle,
                                                         app::Icon::Error}}));
  EXPECT_TRUE(dialogs.documents.empty());

  dialogs.clear();
  w->TabSheet1->Button1->click();
  // The outer function is given the caption and the total and returns the step callback. Its
  // answer turns false once done reaches 2, which stops the export midway.
  w->set_progress([](const QString&, int) { return [](int done, int) { return done < 2; }; });
  w->TabSheet1->Button2->click();
  w->TabSheet1->Button3->click();
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(dialogs.documents.empty());
  // The folder is looked at as well, because a half-written workbook could stay on disk without
  // ever being handed over.
  EXPECT_TRUE(files().isEmpty()) << files().join(QLatin1Char(' ')).toStdString();
}

}  // namespace
