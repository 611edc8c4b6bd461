/*
 * Exports the selected contracts to workbooks, reads the files back and checks cell texts, stored
 * types and styles. A test selects contracts first, then calls export_grid() for the grid's
 * checked columns or make_register_sheet() for a fixed layout, and picks the result up with
 * handed_over(). That helper expects exactly one document, so it suits a single export per test.
 */
#include "forms/reestr_/register_export.h"

#include "app/errors.h"
#include "office/xlsx/cell_value.h"
#include "office/xlsx_reader.h"
#include "register_window.h"
#include "support/printers.h"

#include <QDir>

namespace {

using reestr_test::RegisterWindowTest;

class RegisterExportTest : public RegisterWindowTest {
 protected:
  // The one workbook handed over, read back; nothing else was shown.
  office_test::ReadBook handed_over() {
    // EXPECT is used because googletest's ASSERT macros need a function that returns void.
    EXPECT_EQ(dialogs.documents.size(), 1u);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // The empty() test keeps front() from being called on an empty list.
    EXPECT_TRUE(dialogs.shown.empty() || dialogs.shown.front().kind == support::Shown::Kind::Document);
    return office_test::ReadBook(std::filesystem::path(dialogs.documents.back().toStdString()));
  }
  // Lists what is left in the documents folder, to show that a stopped export cleans up.
  QStringList files() const {
    return QDir(tdm.documents_folder).entryList(QDir::Files);
  }
};

TEST_F(RegisterExportTest, ImportWritesEveryColumnPastZTextsAsTextAndDatesAsDates) {
  auto w = open();
  // With all items checked the sheet has 27 columns, so the last one is AA and the step past Z is
  // covered.
  check_all(*w);
  w->select_contracts();
  w->export_grid();
  const office_test::ReadBook book = handed_over();

  EXPECT_EQ(book.text("A1"), QStringLiteral("№"));
  EXPECT_EQ(book.text("B1"), QStringLiteral("1 .Договор"));
  EXPECT_EQ(book.text("AA1"), QStringLiteral("26.Сумма"));
  // Contracts in the export's own form, as texts.
  EXPECT_EQ(book.text("B2"), QStringLiteral("0012 /0"));
  // In the xlsx format "s" marks a shared string and "n" a number.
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
    // Names the cell in a failure message, as the loop runs the same checks for three of them.
    SCOPED_TRACE(ref);
    EXPECT_EQ(book.type(ref), QStringLiteral("n"));
    // A workbook stores a date as a plain number; the number format is what makes it appear as a
    // date, so both are checked.
    const QString format = book.style(ref).number_format;
    EXPECT_TRUE(office::xlsx::is_date_format(format)) << format.toStdString();
  }
  EXPECT_EQ(book.text("W2").toDouble(), office::xlsx::date_serial(QDate(2024, 3, 15)));
  EXPECT_EQ(book.text("AA2"), QStringLiteral("1000.5"));
  // Nothing is written past column 27, nor, in the next check, below the heading and three
  // contracts.
  EXPECT_EQ(book.text("AB1"), QString());
  EXPECT_EQ(book.text("A5"), QString());
}

TEST_F(RegisterExportTest, RegisterSheetFillsItsColumnsFromTheDefaultItemsAndLeavesHouseZeroOut) {
  auto w = open();  // the default items: no client, no INN
  w->select_contracts();
  w->make_register_sheet();
  const office_test::ReadBook book = handed_over();

  const std::vector<std::pair<const char*, const char*>> headings = {
      {"A1", "п.п."}, {"B1", "Тип ККМ"}, {"C1", "Зав. № "}, {"D1", "Дата вып."}, {"E1", "№ дог."}, {"F1", "РНМ"},
      {"G1", "Зав. № ЭКЛЗ"}, {"H1", "Рег. № ЭКЛЗ"}, {"I1", "Место установки"}, {"J1", "СО"}, {"K1", "ГР"}};
  // The heading's cell is added to the message, because all failures would otherwise point at this
  // one line.
  for (const auto& [ref, text] : headings) EXPECT_EQ(book.text(ref), QString::fromUtf8(text)) << ref;

  // Town, street, house and place are joined with commas in one cell, and a hologram with its year
  // by a slash. F2 is empty.
  const std::vector<std::pair<const char*, const char*>> first = {
      {"A2", "1"}, {"B2", "ЭЛВЕС-МИКРО-К"}, {"C2", "АБ101"}, {"D2", "2008г."}, {"E2", "0012"}, {"F2", ""},
      {"G2", "0123456789012"}, {"H2", "0000012345"}, {"I2", "ТОЛЬЯТТИ,УЛ ЛЕНИНА,5,МАГАЗИН №1"},
      {"J2", "S1/2009"}, {"K2", "G1/2008"}};
  for (const auto& [ref, text] : first) EXPECT_EQ(book.text(ref), QString::fromUtf8(text)) << ref;
  EXPECT_EQ(book.type("C2"), QStringLiteral("s"));
  EXPECT_EQ(book.text("C3"), QStringLiteral("102"));
  EXPECT_EQ(book.type("C3"), QStringLiteral("s"));  // the factory number is kept as text
  EXPECT_EQ(book.type("D3"), QStringLiteral("n"));  // a register date is a date
  // A missing street and house keep their commas, so three stand in a row.
  EXPECT_EQ(book.text("I3"), QStringLiteral("ТОЛЬЯТТИ,,,КИОСК"));
  // Here the house goes together with its comma: two commas where the first contract has three.
  EXPECT_EQ(book.text("I4"), QStringLiteral("ТОЛЬЯТТИ,УЛ ЛЕНИНА,ЯРМАРКА"));  // house "0" left out
  EXPECT_EQ(book.text("E4"), QStringLiteral("0040"));
  EXPECT_EQ(book.type("E4"), QStringLiteral("s"));
  EXPECT_EQ(book.style("I3").wrap, true);
  EXPECT_EQ(book.style("A3").border.count("bottom"), 1u);
  EXPECT_TRUE(book.style("A1").bold);
  EXPECT_FALSE(book.style("I3").bold);
}

TEST_F(RegisterExportTest, StoppedExportLeavesNoFileAndAnEmptyGridNamesNoContract) {
  auto w = open();
  w->export_grid();
  EXPECT_EQ(dialogs.shown, (std::vector<support::Shown>{{support::Shown::Kind::Message,
                                                         QStringLiteral("Не выбран договор!"), app::kTitle,
                                                         app::Icon::Error}}));
  EXPECT_TRUE(dialogs.documents.empty());

  dialogs.clear();
  w->select_contracts();
  // The step goes on at 0 and 1 and stops at 2, so both exports below are broken off after work
  // has begun.
  w->set_progress([](const QString&, int) { return [](int done, int) { return done < 2; }; });
  w->export_grid();
  w->make_register_sheet();
  // A stop is the user's own doing and brings no message from either export.
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(dialogs.documents.empty());
  EXPECT_TRUE(files().isEmpty()) << files().join(QLatin1Char(' ')).toStdString();
}

}  // namespace
