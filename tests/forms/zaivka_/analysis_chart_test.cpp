/*
 * Drives the analysis page through its buttons and checks the month chart and the workbook
 * exported from it. The fixture's constructor stores six requests before a window is opened, so
 * both tests start from the same data for October to December 2026. Button11 runs the selection
 * with the filters currently set and fills Chart1; Button12 exports that selection and refuses
 * when none has been made. Filter changes show up in the chart only after the next click on
 * Button11, which is why each group of settings ends with one.
 */
#include "app/charts.h"
#include "support/chart_table.h"
#include "forms/zaivka_/analysis_page.h"
#include "office/ooxml/package.h"
#include "zaivka_fixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace zaivka_test {
namespace {

using support::chart_table;

// Turns the months into the texts the chart shows, in order, so one comparison covers both the
// range and the sequence.
QStringList labels(const app::MonthChartData& data) {
  QStringList out;
  for (const QDate& m : data.months) out << app::month_label(m);
  return out;
}

class AnalysisChartTest : public ZaivkaTest {
 protected:
  AnalysisChartTest() {
    // number, opened, closed by (0: still open)
    const std::tuple<int, QDate, int> requests[] = {
        {11, {2026, 10, 5}, kIvanov}, {12, {2026, 10, 20}, petrov}, {13, {2026, 11, 2}, 0},
        {14, {2026, 12, 1}, petrov},  {15, {2026, 12, 15}, petrov}, {16, {2026, 12, 20}, 0}};
    for (const auto& [number, opened, closer] : requests) {
      // The last argument is 1 for a request still open and 0 for a closed one. Closing falls
      // three days after opening, which keeps both dates in one month: 20 October closes on 23
      // October.
      const int id = request(number, opened, closer ? 0 : 1);
      if (closer)
        exec(QStringLiteral("update zaivka set zaivkafinishmastid = ?, zaivkafinishdate = ? where zaivkaid = ?"),
             {closer, opened.addDays(3), id});
    }
  }
};

TEST_F(AnalysisChartTest, RequestsByMonthStackedByTheCloserWithOpenAgainstClosedFollowingTheFilters) {
  auto w = open();
  auto& p = *w->analysis;
  w->show();
  w->PageControl2->setCurrentIndex(forms::Tzaivka::kAnalysis);
  QTest::mouseClick(p.Button11, Qt::LeftButton);
  const app::MonthChartData& chart = p.Chart1->data();
  EXPECT_EQ(labels(chart), QStringList({"окт 2026", "ноя 2026", "дек 2026"}));
  // A request still open has no closer and is counted under "Без мастера". Bars and lines must add
  // up alike: October has 1 + 1 closed, November 1 open, December 1 open and 2 closed.
  EXPECT_EQ(chart_table(chart.stacked), QStringList({"Без мастера: 0 1 1", "ИВАНОВ И.И.: 1 0 0", "ПЕТРОВ П.П.: 1 0 2"}));
  EXPECT_EQ(chart_table(chart.lines), QStringList({"Открытые: 0 1 1", "Закрытые: 2 0 2"}));
  EXPECT_EQ(chart.value_title, "Заявок");

  // The opening-date period gives the months, empty ones included; the closer filter the bars.
  p.CheckBox2->setChecked(true);
  // September has no requests but still gets its place. Within the period the closer filter drops
  // requests 11 and 13 and leaves only 12, so October alone is not zero.
  p.DateTimePicker16->setDate(QDate(2026, 9, 10));
  p.DateTimePicker17->setDate(QDate(2026, 11, 30));
  p.CheckBox1->setChecked(true);
  p.ComboBox23->select_id(petrov);
  QTest::mouseClick(p.Button11, Qt::LeftButton);
  EXPECT_EQ(labels(p.Chart1->data()), QStringList({"сен 2026", "окт 2026", "ноя 2026"}));
  EXPECT_EQ(chart_table(p.Chart1->data().stacked), QStringList({"ПЕТРОВ П.П.: 0 1 0"}));
  EXPECT_EQ(chart_table(p.Chart1->data().lines), QStringList({"Открытые: 0 0 0", "Закрытые: 0 1 0"}));

  // Nothing found: no months, nothing drawn.
  p.DateTimePicker16->setDate(QDate(2025, 1, 1));
  p.DateTimePicker17->setDate(QDate(2025, 1, 31));
  // With this box cleared the opening period no longer applies. The chosen closer does have
  // request 11, so the empty result has to come from the period switched on by CheckBox8.
  p.CheckBox2->setChecked(false);
  p.ComboBox23->select_id(kIvanov);
  p.CheckBox8->setChecked(true);
  p.DateTimePicker18->setDate(QDate(2025, 1, 1));
  p.DateTimePicker19->setDate(QDate(2025, 1, 31));
  QTest::mouseClick(p.Button11, Qt::LeftButton);
  EXPECT_TRUE(p.Chart1->data().months.empty());
}

TEST_F(AnalysisChartTest, TheExportWritesTheListWithTheChartBesideIt) {
  auto w = open();
  auto& p = *w->analysis;
  w->show();
  w->PageControl2->setCurrentIndex(forms::Tzaivka::kAnalysis);
  // Exporting before any selection must give the error and write no document.
  QTest::mouseClick(p.Button12, Qt::LeftButton);
  EXPECT_EQ(dialogs.last(), error("Нет данных для экспорта: сделайте выборку."));
  EXPECT_TRUE(dialogs.documents.empty());

  QTest::mouseClick(p.Button11, Qt::LeftButton);
  // Drops the earlier error, so that what follows belongs to the second export alone.
  dialogs.clear();
  QTest::mouseClick(p.Button12, Qt::LeftButton);
  ASSERT_EQ(dialogs.documents.size(), 1u);
  EXPECT_TRUE(dialogs.documents[0].contains(QStringLiteral("Анализ заявок")));
  const auto package = office::ooxml::Package::open(dialogs.documents[0].toStdString());
  ASSERT_TRUE(package.has_part("xl/media/image1.png"));
  EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(package.read("xl/media/image1.png")), "PNG").size(),
            app::kWorkbookChartSize);
  const auto drawing = office::ooxml::read_xml(package, "xl/drawings/drawing1.xml");
  // Seven list columns, one left empty, the chart from the eighth on (counted from 0).
  EXPECT_STREQ(drawing.document_element().first_child().child("xdr:from").child("xdr:col").text().get(), "8");
  // The rows are written one after another, each text in its own cell.
  const auto sheet = office::ooxml::read_xml(package, "xl/worksheets/sheet1.xml");
  // The first cell must carry its own reference and hold its text inline, under is/t, instead of
  // pointing into a shared string table.
  const pugi::xml_node a1 = sheet.child("worksheet").child("sheetData").child("row").child("c");
  EXPECT_STREQ(a1.attribute("r").value(), "A1");
  EXPECT_STREQ(a1.child("is").child("t").text().get(), "№");
}

}  // namespace
}  // namespace zaivka_test
