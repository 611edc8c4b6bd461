/*
 * Tests for adding up values by month, naming and thinning the month labels, and drawing, laying
 * out and saving the month chart. The tally and label checks call plain functions and need no
 * window. The chart tests build a widget over scripted dialogs, hand it data through show_data and
 * read back the labels, the axis angle, the legend or the saved image. After a shown chart is
 * resized, posted events are delivered by hand before it is read, because the test body does not
 * return to an event loop in between.
 */
#include "app/charts.h"
#include "app/errors.h"
#include "support/printers.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLegend>
#include <QLegendMarker>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using support::Shown;

// Fifteen technicians over three years, technician t doing t + 1 jobs in every month.
app::MonthChartData busy_chart() {
  // Each series holds 36 values because the range covers 36 months; a change to the dates must
  // change the lengths too. The stacked values of one month add up to 1 + 2 + ... + 15 = 120.
  app::MonthChartData data;
  data.title = QStringLiteral("Заявки по месяцам");
  data.value_title = QStringLiteral("Заявок");
  data.months = app::months_between(QDate(2024, 1, 1), QDate(2026, 12, 31));
  for (int t = 0; t < 15; ++t)
    data.stacked.push_back({QStringLiteral("МАСТЕР %1").arg(t + 1), std::vector<double>(36, t + 1)});
  data.lines.push_back({QStringLiteral("Открытые"), std::vector<double>(36, 10)});
  data.lines.push_back({QStringLiteral("Закрытые"), std::vector<double>(36, 110)});
  return data;
}

TEST(MonthTallyTest, SumsEachSeriesByMonthOverTheRangeAskedWithZerosBetween) {
  struct Row {
    QDate day;
    const char* series;
    double value;
  };
  // ПЕТРОВ's two October days add up to 1 + 2 = 3. The row without a valid date must be dropped:
  // its 100 appears in no month and does not disturb the first and last month.
  const Row rows[] = {{{2026, 10, 31}, "ПЕТРОВ", 1}, {{2026, 10, 1}, "ПЕТРОВ", 2}, {{2026, 12, 31}, "ИВАНОВ", 5},
                      {{2027, 1, 1}, "ИВАНОВ", 7},   {{2026, 9, 30}, "СИДОРОВ", 4}, {QDate(), "ПЕТРОВ", 100}};
  app::MonthTally tally;
  for (const Row& r : rows) tally.add(r.day, QString::fromUtf8(r.series), r.value);
  EXPECT_EQ(tally.first_month(), QDate(2026, 9, 1));
  EXPECT_EQ(tally.last_month(), QDate(2027, 1, 1));

  // October to December: the names in order, September and January left out.
  EXPECT_EQ(tally.series(QDate(2026, 10, 15), QDate(2026, 12, 1)),
            (std::vector<app::ChartSeries>{{"ИВАНОВ", {0, 0, 5}}, {"ПЕТРОВ", {3, 0, 0}}, {"СИДОРОВ", {0, 0, 0}}}));
  // Names passed in choose the series and their order: a name without data gets zeros, and
  // СИДОРОВ, not asked for, is absent.
  EXPECT_EQ(tally.series(QDate(2026, 12, 1), QDate(2027, 1, 1), {"НЕТ ТАКОГО", "ИВАНОВ"}),
            (std::vector<app::ChartSeries>{{"НЕТ ТАКОГО", {0, 0}}, {"ИВАНОВ", {5, 7}}}));
  EXPECT_TRUE(app::MonthTally().empty());
  EXPECT_FALSE(app::MonthTally().first_month().isValid());
}

TEST(MonthTallyTest, MonthsAreNamedInRussianAcrossTheYear) {
  // Only the month of each end counts, so 20 November to 3 February gives four months, across the
  // year's end.
  const std::vector<QDate> months = app::months_between(QDate(2026, 11, 20), QDate(2027, 2, 3));
  QStringList labels;
  for (const QDate& m : months) labels << app::month_label(m);
  EXPECT_EQ(labels, QStringList({"ноя 2026", "дек 2026", "янв 2027", "фев 2027"}));
  QStringList all;
  for (const QDate& m : app::months_between(QDate(2026, 1, 1), QDate(2026, 12, 1))) all << app::month_label(m).left(3);
  EXPECT_EQ(all.join(' '), "янв фев мар апр май июн июл авг сен окт ноя дек");
  EXPECT_TRUE(app::months_between(QDate(), QDate(2026, 1, 1)).empty());
}

TEST(MonthChartTest, LabelsThinOutSoThatTheyNeverOverlapAndComeBackWhenTheChartGrows) {
  // 36 labels of 20 need 720, so one unit less already shows only every second. In a width of 100
  // five labels fit: step 7 would show six of them, step 8 shows five. Without any width the step
  // is the whole count, not a division by zero.
  EXPECT_EQ(app::label_step(36, 720, 20), 1);
  EXPECT_EQ(app::label_step(36, 719, 20), 2);
  EXPECT_EQ(app::label_step(36, 100, 20), 8);
  EXPECT_EQ(app::label_step(36, 0, 20), 36);

  support::ScriptedDialogs dialogs;
  app::MonthChart chart(dialogs, nullptr);
  chart.resize(600, 400);
  chart.show();
  chart.show_data(busy_chart());
  // The list keeps one entry per month; a label thinned out is an empty string, so the visible
  // ones are the size less the empty ones.
  const QStringList narrow = chart.shown_labels();
  ASSERT_EQ(narrow.size(), 36);
  EXPECT_EQ(narrow.front(), "янв 2024");
  const int shown_narrow = static_cast<int>(narrow.size() - narrow.count(QString()));
  EXPECT_LT(shown_narrow, 36);
  EXPECT_GT(shown_narrow, 3);
  chart.resize(2400, 900);
  QApplication::sendPostedEvents();
  const QStringList wide = chart.shown_labels();
  EXPECT_EQ(wide.count(QString()), 0);
  EXPECT_EQ(wide.back(), "дек 2026");
  // Every technician and both lines in the legend; the axes titled.
  QChart* c = chart.ChartView->chart();
  EXPECT_EQ(c->legend()->markers().size(), 17);
  EXPECT_TRUE(c->legend()->isVisible());
  QStringList titles;
  for (QAbstractAxis* axis : c->axes()) titles << axis->titleText();
  EXPECT_EQ(titles, QStringList({"Месяц", "Заявок"}));
}

// Labels stand side by side where all of them fit so, which leaves the bars more height; else
// upright; a resize turns them.
TEST(MonthChartTest, LabelsStandSideBySideWhereTheyAllFitElseUpright) {
  support::ScriptedDialogs dialogs;
  app::MonthChart chart(dialogs, nullptr);
  chart.show();
  app::MonthChartData year = busy_chart();
  // Only the months are cut to 12; the series still carry 36 values each.
  year.months.resize(12);
  const struct {
    const app::MonthChartData data;
    int width;
    qreal angle;
  } cases[] = {{year, 1100, 0}, {year, 500, -90}, {busy_chart(), 1100, -90}, {busy_chart(), 3000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.data.months.size()) + " months at " + std::to_string(c.width));
    chart.resize(c.width, 400);
    QApplication::sendPostedEvents();
    chart.show_data(c.data);
    const auto axes = chart.ChartView->chart()->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    EXPECT_EQ(axes.front()->labelsAngle(), c.angle);
  }
  // The 12 months side by side, then narrowed: upright.
  chart.resize(1100, 400);
  QApplication::sendPostedEvents();
  chart.show_data(year);
  // No show_data follows this resize, so the labels must be turned by the resize itself.
  chart.resize(500, 400);
  QApplication::sendPostedEvents();
  EXPECT_EQ(chart.ChartView->chart()->axes(Qt::Horizontal).front()->labelsAngle(), -90);
}

TEST(MonthChartTest, SavedAsAPngOfTheSizeAskedFromTheButtonThroughTheFileDialog) {
  QTemporaryDir dir;
  support::ScriptedDialogs dialogs;
  app::MonthChart chart(dialogs, nullptr);
  chart.resize(700, 450);

  // Saving with no data must end in an error message.
  QTest::mouseClick(chart.SaveButton, Qt::LeftButton);
  EXPECT_EQ(dialogs.last(), (Shown{Shown::Kind::Message, "График пуст: сначала сделайте выборку.", app::kTitle,
                                   app::Icon::Error}));

  chart.show_data(busy_chart());
  const QString file = dir.filePath(QStringLiteral("график.png"));
  // The image takes the size asked for, not the widget's 700 by 450.
  ASSERT_TRUE(chart.save_png(file, QSize(800, 450)));
  QImage image(file);
  EXPECT_EQ(image.size(), QSize(800, 450));
  // Something is drawn: more than the white of the background.
  int coloured = 0;
  // Every fifth pixel each way gives 160 * 90 = 14400 samples, of which more than 1000 must differ
  // from white.
  for (int y = 0; y < image.height(); y += 5)
    for (int x = 0; x < image.width(); x += 5) coloured += image.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(coloured, 1000);

  dialogs.clear();
  const QString chosen = dir.filePath(QStringLiteral("кнопка.png"));
  // The answer must be set before the click, since the file dialog is asked for while the click is
  // handled. A successful save shows that dialog and no message.
  dialogs.choose_file(chosen);
  QTest::mouseClick(chart.SaveButton, Qt::LeftButton);
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::File, "Сохранить график", {}, app::Icon::None}}));
  EXPECT_GT(QFile(chosen).size(), 0);

  // Cancelled: no file and nothing more shown.
  dialogs.clear();
  // An empty file name stands for a cancelled dialog.
  dialogs.choose_file(QString());
  QTest::mouseClick(chart.SaveButton, Qt::LeftButton);
  EXPECT_EQ(dialogs.shown.size(), 1u);

  dialogs.clear();
  // The folder does not exist, so the writing fails after the choice, and the message names the
  // full path.
  dialogs.choose_file(dir.filePath(QStringLiteral("нет/такой/папки.png")));
  QTest::mouseClick(chart.SaveButton, Qt::LeftButton);
  EXPECT_EQ(dialogs.last().text,
            "Не удалось записать рисунок " + dir.filePath(QStringLiteral("нет/такой/папки.png")) + ".");

  // The picture for the workbook has its own fixed size, whatever the size of the widget.
  const QByteArray png = chart.workbook_png();
  EXPECT_EQ(QImage::fromData(png, "PNG").size(), app::kWorkbookChartSize);
}

}  // namespace
