/*
 * Opens the due board on the fixture's registers and reads the chart back as text tables, one line
 * per series and one number per month. The stacked series are split by master, the lines by kind
 * of item, and both cover the same items of the list. A direct call to the chart's builder tests
 * the far edge of the period, and the exported workbook is opened to find the picture.
 */
#include "app/charts.h"
#include "support/chart_table.h"
#include "app/lookup_combo.h"
#include "forms/sroki_/due_chart.h"
#include "office/ooxml/package.h"
#include "sroki_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

using sroki_test::BoardTest;

using support::chart_table;

// The twelve months from today's: the EKLZ ends of 14.03 (Petrov), 15.03 (Ivanov), 14.04 (Petrov)
// and 15.04 (Ivanov), and the sticker overdue since 01.01 (Ivanov) counted in March.
TEST_F(BoardTest, TheChartPlansTheComingTwelveMonthsByMasterAndFollowsTheFilters) {
  auto w = open();
  const app::MonthChartData& chart = w->Chart1->data();
  ASSERT_EQ(chart.months.size(), 12u);
  EXPECT_EQ(app::month_label(chart.months.front()), "мар 2027");
  EXPECT_EQ(app::month_label(chart.months.back()), "фев 2028");
  EXPECT_EQ(chart_table(chart.stacked),
            QStringList({"ИВАНОВ И.И.: 2 1 0 0 0 0 0 0 0 0 0 0", "ПЕТРОВ П.П.: 1 1 0 0 0 0 0 0 0 0 0 0"}));
  EXPECT_EQ(chart_table(chart.lines),
            QStringList({"Конец ЭКЛЗ: 2 2 0 0 0 0 0 0 0 0 0 0", "Наклейка СО: 1 0 0 0 0 0 0 0 0 0 0 0"}));

  // The id is chosen while the list is still disabled; only the click on the box puts the filter
  // into force.
  w->ComboBox1->select_id(petrov);
  QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
  EXPECT_EQ(chart_table(w->Chart1->data().stacked), QStringList({"ПЕТРОВ П.П.: 1 1 0 0 0 0 0 0 0 0 0 0"}));

  // An item due after the twelve months is left out.
  const std::vector<forms::sroki::DueItem> late = {{0, forms::sroki::DueKind::Eklz, QDate(2028, 3, 1)},
                                                   {0, forms::sroki::DueKind::Eklz, QDate(2028, 2, 29)}};
  // Both items point at register 0, which has no master. Twelve months from March 2027 end with
  // February 2028, so 29.02.2028 falls in the last column and 01.03.2028 in none.
  const app::MonthChartData far = forms::sroki::due_chart({forms::sroki::DueRegister{}}, late, sroki_test::kToday);
  EXPECT_EQ(chart_table(far.lines).front(), "Конец ЭКЛЗ: 0 0 0 0 0 0 0 0 0 0 0 1");
  EXPECT_EQ(chart_table(far.stacked), QStringList({"Без мастера: 0 0 0 0 0 0 0 0 0 0 0 1"}));
}

TEST_F(BoardTest, ExcelWritesTheChartBesideTheList) {
  auto w = open();
  QTest::mouseClick(w->Button1, Qt::LeftButton);
  ASSERT_EQ(dialogs.documents.size(), 1u);
  const auto book = office::ooxml::Package::open(dialogs.documents[0].toStdString());
  ASSERT_TRUE(book.has_part("xl/media/image1.png"));
  const auto drawing = office::ooxml::read_xml(book, "xl/drawings/drawing1.xml");
  EXPECT_STREQ(drawing.document_element().first_child().child("xdr:from").child("xdr:col").text().get(), "10");
}

}  // namespace
