/*
 * Exercises a result grid in two directions: database rows read into it, and its rows written out
 * to a workbook. The reading tests insert 300 cities, run app::read_into_grid through one helper
 * and look at rows, keys and the progress callback. The export tests fill the grid by hand, let
 * app::export_workbook call app::write_grid_sheet, then open the document recorded in dialogs and
 * compare cells, styles and the picture. The fixture is new for each test, but within a test the
 * grid, the statement and dialogs carry over from one run to the next.
 */
#include "app/charts.h"
#include "app/grid_export.h"
#include "app/grid_reading.h"
#include "app/result_grid.h"
#include "db/statement.h"
#include "office/MyExcel.h"
#include "office/xlsx_reader.h"
#include "support/printers.h"
#include "support/test_database.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using support::Shown;

class GridReadingTest : public support::SessionTest {
 protected:
  GridReadingTest() {
    grid.set_columns({{QStringLiteral("Город"), 80}});
    // These ids start above the bound 1000 that read() passes, so a city with a smaller id cannot
    // change the count of 300.
    for (int id = 1001; id <= 1300; ++id)
      exec(QStringLiteral("insert into citi (citiid, cityname) values (?, ?)"), {id, QStringLiteral("Г%1").arg(id)});
  }
  // Cells come from column 0 and the key from column 1, so a query passed in place of kCities must
  // keep that order and take one parameter.
  bool read(const app::ReadingGoOn& go_on, const QString& sql = kCities) {
    return app::read_into_grid(
        grid, statement, sql, {1000}, [](const db::Statement& s, QStringList& cells) { cells << s.text(0); },
        [](const db::Statement& s) { return s.integer(1); }, go_on);
  }
  // The order puts city 1000 + n in grid row n, which the checks of rows 1 and 300 rely on.
  static inline const QString kCities =
      QStringLiteral("select cityname, citiid from citi where citiid > ? order by citiid");
  app::ResultGrid grid;
  // Shared by the readings of a test, so one that left it busy would break the next.
  db::Statement statement{tdm.database()};
};

TEST_F(GridReadingTest, ReadsEveryRowWithItsKeyAskingNowAndThen) {
  std::vector<int> asked;
  EXPECT_TRUE(read([&](int rows) {
    asked.push_back(rows);
    return true;
  }));
  // For 300 rows there is one question, at 255; the end of the reading brings no other.
  EXPECT_EQ(asked, (std::vector<int>{255}));
  EXPECT_EQ(grid.record_count(), 300);
  // cell() takes the column first, then the row; row 0 holds the titles, so records run from 1 to
  // 300.
  EXPECT_EQ(grid.cell(0, 1), QStringLiteral("Г1001"));
  EXPECT_EQ(grid.row_key(300), 1300);
}

// A stopped reading and a failed one both leave no row of what was read and the statement free
// for the next reading.
TEST_F(GridReadingTest, StoppedOrFailedReadingShowsNoRowAndTheNextOneRuns) {
  // The old row is there to show that a stopped reading does not bring back the former content
  // either.
  grid.fill(std::vector<QStringList>{{"СТАРЫЙ"}});
  EXPECT_FALSE(read([](int) { return false; }));
  // An empty grid keeps two rows, the titles and one blank row whose key is 0.
  EXPECT_EQ(grid.row_count(), 2);
  EXPECT_EQ(grid.cell(0, 1), QString());
  EXPECT_EQ(grid.row_key(1), 0);

  // The names begin with a letter, so the database cannot cast them to integer and the reading
  // fails with db::Error.
  EXPECT_THROW(read({}, QStringLiteral("select cast(cityname as integer), citiid from citi where citiid > ?")),
               db::Error);
  EXPECT_EQ(grid.row_count(), 2);
  EXPECT_EQ(grid.cell(0, 1), QString());

  // An empty callback means the reading runs through without asking.
  EXPECT_TRUE(read({}));
  EXPECT_EQ(grid.record_count(), 300);
}

class GridExportTest : public support::SessionTest {
 protected:
  GridExportTest() {
    grid.set_columns({{QStringLiteral("№"), 40}, {QStringLiteral("Город"), 80}});
    // The third record has no number on purpose, for the check of A4; with the titles row_count()
    // is 4.
    grid.fill(std::vector<QStringList>{{"1", "ТОЛЬЯТТИ"}, {"2", "САМАРА"}, {"", "СЫЗРАНЬ"}});
  }
  // Exports the grid, the second column as text and through exported; the progress answers false at the row
  // stop_at of the writing. The rows the progress was told of, saving included.
  std::vector<std::int64_t> export_grid(int stop_at) {
    std::vector<std::int64_t> steps;
    app::export_workbook(tdm, QStringLiteral("Города"), grid.row_count(),
                         [&](std::int64_t done, std::int64_t total) {
                           steps.push_back(done);
                           // Saving reports here too, so the total is compared as well, to aim the
                           // stop at the writing. A stop_at of -1 lets the export finish.
                           return !(total == grid.row_count() && done == stop_at);
                         },
                         [&](office::MyExcel& excel, const app::RowStep& step) {
                           app::GridSheet sheet;
                           sheet.format = [](int column) { return column == 1 ? QStringLiteral("@") : QString(); };
                           sheet.exported = [](int column, const QString& shown) {
                             return column == 1 ? QStringLiteral("г. ") + shown : shown;
                           };
                           return app::write_grid_sheet(excel, grid, step, sheet);
                         });
    return steps;
  }
  QStringList files() const { return QDir(tdm.documents_folder).entryList(QDir::Files); }
  app::ResultGrid grid;
};

TEST_F(GridExportTest, EveryRowIsWrittenAndHandedOverUnlessTheOperatorStops) {
  // The title row reports 0 and the first record 1; after the false answer nothing more is
  // reported, shown or left in the folder.
  EXPECT_EQ(export_grid(1), (std::vector<std::int64_t>{0, 1}));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(files().isEmpty());

  const std::vector<std::int64_t> steps = export_grid(-1);
  ASSERT_GE(steps.size(), 3u);
  // Only the start is compared, because reports of the saving follow those of the rows.
  EXPECT_EQ(std::vector<std::int64_t>(steps.begin(), steps.begin() + 3), (std::vector<std::int64_t>{0, 1, 2}));
  ASSERT_EQ(dialogs.documents.size(), 1u);
  EXPECT_EQ(files().size(), 1);
  EXPECT_EQ(dialogs.shown.size(), 1u);
  const office_test::ReadBook book(std::filesystem::path(dialogs.documents.front().toStdString()));
  // The title row as shown, the data cells as exported.
  EXPECT_EQ(book.text("A1"), QStringLiteral("№"));
  EXPECT_EQ(book.text("B1"), QStringLiteral("Город"));
  EXPECT_EQ(book.text("A2"), QStringLiteral("1"));
  EXPECT_EQ(book.text("B2"), QStringLiteral("г. ТОЛЬЯТТИ"));
  EXPECT_EQ(book.text("B3"), QStringLiteral("г. САМАРА"));
  EXPECT_EQ(book.text("A4"), QString());  // an empty cell is left alone
  EXPECT_EQ(book.text("B4"), QStringLiteral("г. СЫЗРАНЬ"));
  EXPECT_EQ(book.text("A5"), QString());
  // The format goes by column: B was given text, A got an empty format.
  EXPECT_EQ(book.style("B2").number_format, QStringLiteral("@"));
  EXPECT_NE(book.style("A2").number_format, QStringLiteral("@"));
  EXPECT_TRUE(book.style("A1").bold);
  EXPECT_FALSE(book.style("A2").bold);
}

// A chart given with the sheet stands beside the table: the PNG among the workbook's media, drawn
// from the first row one empty column right of the last grid column.
TEST_F(GridExportTest, ThePictureGoesBesideTheTable) {
  app::MonthChartData chart;
  chart.months = app::months_between(QDate(2026, 1, 1), QDate(2026, 3, 1));
  chart.stacked = {{QStringLiteral("ТОЛЬЯТТИ"), {1, 2, 3}}};
  const QByteArray png = app::chart_png(chart, QSize(400, 300));
  ASSERT_FALSE(png.isEmpty());
  app::export_workbook(tdm, QStringLiteral("Города"), grid.row_count(), {},
                       [&](office::MyExcel& excel, const app::RowStep& step) {
                         app::GridSheet sheet;
                         sheet.picture = png;
                         return app::write_grid_sheet(excel, grid, step, sheet);
                       });
  ASSERT_EQ(dialogs.documents.size(), 1u);
  const office_test::ReadBook book(std::filesystem::path(dialogs.documents.front().toStdString()));
  EXPECT_EQ(book.text("B3"), QStringLiteral("САМАРА"));
  ASSERT_TRUE(book.package.has_part("xl/media/image1.png"));
  // The picture must be stored byte for byte, not encoded again.
  EXPECT_EQ(QByteArray::fromStdString(book.package.read("xl/media/image1.png")), png);
  const auto drawing = office::ooxml::read_xml(book.package, "xl/drawings/drawing1.xml");
  const pugi::xml_node from = drawing.document_element().first_child().child("xdr:from");
  // Anchor columns count from 0: the grid fills A and B (0 and 1), C (2) stays empty, so the
  // picture starts at D, which is 3.
  EXPECT_STREQ(from.child("xdr:col").text().get(), "3");
  EXPECT_STREQ(from.child("xdr:row").text().get(), "0");
  EXPECT_TRUE(book.sheet.child("worksheet").child("drawing"));

  // Without a picture the workbook has no drawing.
  dialogs.documents.clear();
  // The list was cleared just before, so front() below is the document of this export.
  export_grid(-1);
  ASSERT_EQ(dialogs.documents.size(), 1u);
  const office_test::ReadBook plain(std::filesystem::path(dialogs.documents.front().toStdString()));
  EXPECT_FALSE(plain.package.has_part("xl/media/image1.png"));
}

}  // namespace
