/*
 * Checks the chart drawn by the analysis on the extra page, visits stacked by technician and month
 * with a line for the sum of tariffs, and whether it travels into the exported workbook. The
 * fixture adds one visit to each of three contracts; analyse sets the period and clicks the
 * button, after which the tests compare Chart1's data or open the exported package. The chart goes
 * with the analysis that filled the grid: a later selection with Button1 exports without it.
 */
#include "app/charts.h"
#include "support/chart_table.h"
#include "app/lookup_combo.h"
#include "forms/reestr_/extra_page.h"
#include "forms/reestr_/register_page.h"
#include "forms/reestr_/reestr_.h"
#include "office/ooxml/package.h"
#include "register_window.h"
#include "support/printers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>

namespace reestr_test {
namespace {

using support::chart_table;

class VisitChartTest : public RegisterWindowTest {
 protected:
  VisitChartTest() {
    exec(QStringLiteral("update dogovor set dogtaxid = ? where dogid = ?"), {second_tariff, b});
    // Contracts b and c are visited a day apart in June, yet the chart is expected to count one
    // June visit, because one of the two contracts is terminated.
    for (auto [contract, day] : {std::pair{a, QDate(2024, 4, 15)}, {b, QDate(2024, 6, 10)}, {c, QDate(2024, 6, 11)}})
      exec(QStringLiteral("insert into tto (ttodogid, ttodate, ttomastid) values (?, ?, ?)"), {contract, day, petrov});
  }
  static void analyse(forms::TReestr& w, QDate first, QDate last) {
    forms::reestr::ExtraPage& e = *w.TabSheet3;
    e.DateTimePicker6->setDate(first);
    e.DateTimePicker7->setDate(last);
    QTest::mouseClick(e.Button9, Qt::LeftButton);
  }
};

TEST_F(VisitChartTest, VisitsByMonthAndTechnicianWithTheSumOfTariffsOfTheAnalysis) {
  auto w = open();
  forms::reestr::ExtraPage& e = *w->TabSheet3;
  analyse(*w, QDate(2024, 3, 20), QDate(2024, 6, 30));
  // The terminated contract's visit is left out, as it is from the list.
  const app::MonthChartData& chart = e.Chart1->data();
  // Each month the period touches gets a column, so March is present though it begins on the 20th
  // and has no visit.
  QStringList months;
  for (const QDate& m : chart.months) months << app::month_label(m);
  EXPECT_EQ(months, QStringList({"мар 2024", "апр 2024", "май 2024", "июн 2024"}));
  EXPECT_EQ(chart_table(chart.stacked), QStringList({"ИВАНОВ И.И.: 0 0 2 0", "ПЕТРОВ П.П.: 0 1 0 1"}));
  // The tariff is added once for each visit: two visits in May give 2 x 1000.5 = 2001.
  EXPECT_EQ(chart_table(chart.lines), QStringList({"Сумма тарифов: 0 1000.5 2001 1000.5"}));
  EXPECT_EQ(chart.value_title, "Визитов");
  EXPECT_EQ(chart.line_title, "Сумма тарифов, руб.");

  // Limited to the technician assigned in the contract: contract a's visits alone.
  e.CheckBox20->setChecked(true);
  e.ComboBox18->select_id(petrov);
  analyse(*w, QDate(2024, 4, 1), QDate(2024, 6, 30));
  // The limit looks at the contract's technician, not at who came: petrov is selected, yet the two
  // visits made by ИВАНОВ stay.
  EXPECT_EQ(chart_table(e.Chart1->data().stacked), QStringList({"ИВАНОВ И.И.: 0 2 0", "ПЕТРОВ П.П.: 1 0 0"}));

  // "NOT TO": the contracts listed had no visit, so none is charted.
  e.CheckBox20->setChecked(false);
  e.CheckBox18->setChecked(true);
  analyse(*w, QDate(2024, 7, 1), QDate(2024, 7, 31));
  // Without visits there is no stacked series at all, while the line remains with a zero for the
  // single month of the period.
  EXPECT_TRUE(e.Chart1->data().stacked.empty());
  EXPECT_EQ(chart_table(e.Chart1->data().lines), QStringList({"Сумма тарифов: 0"}));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(VisitChartTest, TheExportOfTheAnalysisCarriesItsChartAndASelectionsExportDoesNot) {
  auto w = open();
  check_all(*w);
  analyse(*w, QDate(2024, 4, 1), QDate(2024, 6, 30));
  QTest::mouseClick(w->TabSheet1->Button2, Qt::LeftButton);
  ASSERT_EQ(dialogs.documents.size(), 1u);
  const auto book = office::ooxml::Package::open(dialogs.documents[0].toStdString());
  ASSERT_TRUE(book.has_part("xl/media/image1.png"));
  EXPECT_TRUE(book.has_part("xl/drawings/drawing1.xml"));
  EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(book.read("xl/media/image1.png")), "PNG").size(),
            app::kWorkbookChartSize);

  // The same window makes a new selection here, which must drop the chart left by the analysis.
  QTest::mouseClick(w->TabSheet1->Button1, Qt::LeftButton);
  QTest::mouseClick(w->TabSheet1->Button2, Qt::LeftButton);
  ASSERT_EQ(dialogs.documents.size(), 2u);
  EXPECT_FALSE(office::ooxml::Package::open(dialogs.documents[1].toStdString()).has_part("xl/media/image1.png"));
}

}  // namespace
}  // namespace reestr_test
