#pragma once
// Month charts: values by month for several named series, gathered from the rows of a selection
// (MonthTally, no drawing), and the widget that draws them (MonthChart): stacked bars with
// lines over them, Russian month names and axis titles, a legend, and "Сохранить график".
// A chart is also drawn to a PNG of a given size for a file or an exported workbook.

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QChart;
class QChartView;
class QPushButton;

namespace app {

class Dialogs;

// One series: a value for every month of the chart.
struct ChartSeries {
  QString name;
  std::vector<double> values;
  bool operator==(const ChartSeries&) const = default;
};

struct MonthChartData {
  QString title;
  std::vector<QDate> months;          // the first day of each month, in order, none left out
  std::vector<ChartSeries> stacked;   // bars stacked on one another
  std::vector<ChartSeries> lines;     // lines over the bars
  QString value_title;                // the title of the value axis on the left
  // Set: the lines get a value axis of their own on the right with this title (a sum beside
  // counts). Empty: the lines share the bars' axis.
  QString line_title;
};

// Values by month and series, added row by row.
class MonthTally {
 public:
  // Adds value to the series in the month of day; an invalid day is left out.
  void add(const QDate& day, const QString& series, double value = 1);
  // Every series by name, each with a value for every month from the month of first to the
  // month of last; values outside are left out. Series with no value in the range are kept.
  std::vector<ChartSeries> series(const QDate& first, const QDate& last) const;
  // The series in the given order (missing ones give zeros).
  std::vector<ChartSeries> series(const QDate& first, const QDate& last, const QStringList& names) const;
  // The first and the last month any value fell in; invalid when nothing was added.
  QDate first_month() const;
  QDate last_month() const;
  bool empty() const { return names_.isEmpty(); }

 private:
  QHash<QString, int> index_;                // series → index into names_ and sums_
  QStringList names_;
  std::vector<QHash<int, double>> sums_;     // by series: month number (year·12 + month−1) → sum
  int last_series_ = -1;                     // the series of the last row: rows often repeat it
  int first_ = 0, last_ = -1;
};

// The first days of the months from the month of first to the month of last.
std::vector<QDate> months_between(const QDate& first, const QDate& last);
// "янв 2026".
QString month_label(const QDate& month);
// Every step-th month is labelled so that labels of label_height across do not overlap on an
// axis of width pixels: 1 when all fit.
int label_step(int months, int width, int label_height);

// The chart drawn at size as a picture.
QImage chart_image(const MonthChartData& data, const QSize& size);
// The same as PNG; empty when it could not be made.
QByteArray chart_png(const MonthChartData& data, const QSize& size);
// The size of a chart written into a workbook.
inline constexpr QSize kWorkbookChartSize{960, 540};

// The chart with its button "Сохранить график"; redrawn whenever its size changes.
class MonthChart : public QWidget {
  Q_OBJECT
 public:
  MonthChart(Dialogs& dialogs, QWidget* parent);

  QChartView* ChartView;
  QPushButton* SaveButton;   // "Сохранить график"

  void show_data(MonthChartData data);
  const MonthChartData& data() const { return data_; }
  // The month labels as the axis shows them now (hidden ones empty).
  QStringList shown_labels() const;
  // Writes the chart at size to a PNG file; false when the file could not be written.
  bool save_png(const QString& file, const QSize& size) const;
  // The chart as PNG for a workbook; empty when there is nothing to draw.
  QByteArray workbook_png() const;

  // "Сохранить график": asks for a file and writes the chart at the size shown.
  void SaveButtonClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void relabel();

  Dialogs& dialogs_;
  MonthChartData data_;
  int step_ = 0;
};

}  // namespace app
