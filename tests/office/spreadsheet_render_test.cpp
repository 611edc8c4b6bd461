// A workbook written by the service, opened by LibreOffice as the operator would open it.

#include "office/MyExcel.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(SpreadsheetRender, LibreOfficeShowsTextsAsTypedAndDatesAsDates) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  // A machine without LibreOffice skips the test and does not fail it.
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  QTemporaryDir dir;
  office::SpreadsheetOutput output;
  output.folder = (dir.path() + "/out").toStdString();
  office::MyExcel excel(output);
  ASSERT_TRUE(excel.excel_create());
  ASSERT_TRUE(excel.excel_add_workbook());
  // Set before any cell is written; it covers columns A to Z, so AA1 below lies outside it.
  ASSERT_TRUE(excel.excel_number_format(1, "A:Z", "0"));
  const QStringList row1 = {" № ", "Клиент", "Приб", "Отб.", "Дата"};
  const QStringList row2 = {"17", "ООО \"РОМАШКА\"", "08:30", "09:05", "22.12.2026"};
  const QStringList row3 = {"0012/1", "12345678901234567890", "3,5", "'007", ""};
  int r = 1;
  for (const QStringList& row : {row1, row2, row3}) {
    // The letter is computed as A plus the index, which works for the first 26 columns; the rows
    // here have five at most.
    for (int c = 0; c < row.size(); ++c)
      ASSERT_TRUE(excel.excel_set_cell(1, QString(QChar(u'A' + c)) + QString::number(r), row[c]));
    ++r;
  }
  ASSERT_TRUE(excel.excel_set_cell(1, "AA1", "после Z"));
  ASSERT_TRUE(excel.excel_set_visible(true));

  QProcess lo;
  lo.setWorkingDirectory(dir.path());
  // A profile inside the temporary folder keeps the conversion apart from the user's own
  // LibreOffice settings and from an instance already running.
  lo.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.path() + "/lo").toString(),
                     "--headless", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir",
                     dir.path() + "/csv", QString::fromStdString(excel.saved_file().string())});
  ASSERT_TRUE(lo.waitForFinished(120000)) << "LibreOffice did not finish";
  const QStringList csv = QDir(dir.path() + "/csv").entryList({"*.csv"});
  // The conversion is judged by its result: exactly one CSV file must exist, and LibreOffice's
  // error output is shown if not.
  ASSERT_EQ(csv.size(), 1) << lo.readAllStandardError().toStdString();
  QFile file(dir.path() + "/csv/" + csv.front());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  std::vector<std::string> lines;
  for (QString line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
    // The carriage return has to go first, or the line would not end in a comma and the loop below
    // would strip nothing.
    if (line.endsWith(QLatin1Char(0x0d))) line.chop(1);
    while (line.endsWith(',')) line.chop(1);   // the empty cells up to the widest row
    lines.push_back(line.toStdString());
  }
  ASSERT_EQ(lines.size(), 3u);
  // Дата is in column 5 and the last text in column 27, so 22 commas stand between them.
  EXPECT_EQ(lines[0], " № ,Клиент,Приб,Отб.,Дата,,,,,,,,,,,,,,,,,,,,,,после Z");
  // The doubled quotes are CSV escaping; the cell itself holds single ones.
  EXPECT_EQ(lines[1], "17,\"ООО \"\"РОМАШКА\"\"\",08:30,09:05,22.12.2026");
  EXPECT_EQ(lines[2], "0012/1,12345678901234567890,4,007");   // 3,5 under the format "0"
}

}  // namespace
