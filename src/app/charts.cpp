/*
 * Sums values by month and series, then draws them as a Qt chart on screen or into an image.
 * Months are handled as running numbers, so ranges and offsets are plain subtraction. Both ways of
 * drawing go through step_for, which picks the label spacing from the width, and then build, which
 * refills a chart from nothing. The widget keeps its data and the step last used: a resize
 * replaces the labels alone, and only when the step changes, while a saved picture is drawn afresh
 * from the data.
 */
#include "app/charts.h"

#include "app/dialogs.h"
#include "app/errors.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace app {

namespace {

constexpr std::array<const char*, 12> kMonthNames = {"янв", "фев", "мар", "апр", "май", "июн",
                                                     "июл", "авг", "сен", "окт", "ноя", "дек"};

// Neighbouring months differ by one even across a year's end: January 2026 is 2026 * 12 + 0 =
// 24312, December 2025 is 24311. month_start reverses it, as 24312 / 12 = 2026 with remainder 0,
// which is January.
int month_number(const QDate& day) { return day.year() * 12 + day.month() - 1; }
QDate month_start(int number) { return QDate(number / 12, number % 12 + 1, 1); }

// The step of labels that stand side by side, every month labelled; upright labels have a step of
// 1 or more.
constexpr int kSideBySide = 0;
// Between two labels side by side.
constexpr int kLabelGap = 12;
// What the value axes and the legend take of the chart's width.
constexpr int kBesideThePlot = 260;
constexpr int kLabelPoints = 8;

QFont label_font() {
  QFont f;
  f.setPointSize(kLabelPoints);
  return f;
}

int label_height() { return QFontMetrics(label_font()).height() + 2; }

// Distinct colours for up to some twenty series: hues around the circle, alternately lighter.
QColor series_colour(int index, int count) {
  // With four series the hues are 200, 290, 20 and 110. The max keeps a count of zero from
  // dividing by zero.
  const int hue = (index * 360 / std::max(count, 1) + 200) % 360;
  return QColor::fromHsv(hue, index % 2 ? 140 : 220, index % 3 == 2 ? 170 : 225);
}

// Every step-th month labelled; the others get labels that show nothing yet stay distinct, as
// the axis needs.
QStringList axis_labels(const std::vector<QDate>& months, int step) {
  // A hidden label is i + 1 zero-width spaces, so its length alone makes it differ from the
  // others. The step must be at least 1 because it is a divisor; callers raise kSideBySide to 1
  // first.
  QStringList out;
  for (std::size_t i = 0; i < months.size(); ++i)
    out << (i % static_cast<std::size_t>(step) == 0 ? month_label(months[i])
                                                    : QString(static_cast<qsizetype>(i) + 1, QChar(0x200B)));
  return out;
}

// Labels stand side by side where they all fit so, else upright and thinned out to fit.
int step_for(const MonthChartData& data, int chart_width) {
  const int months = static_cast<int>(data.months.size());
  const QFontMetrics metrics(label_font());
  int widest = 0;
  for (const QDate& m : data.months) widest = std::max(widest, metrics.horizontalAdvance(month_label(m)));
  // If the widest label is 50 pixels, twelve months need 12 * 62 = 744, so they stand side by side
  // from a chart width of 744 + 260 = 1004 pixels. Below that the label height decides, since
  // upright labels take up their height along the axis.
  if (months * (widest + kLabelGap) <= chart_width - kBesideThePlot) return kSideBySide;
  return label_step(months, chart_width - kBesideThePlot, label_height());
}

// The highest point the value axis must reach: stacked series add up within a month, lines count
// by their largest value. A series shorter than the months counts as zero for the rest, and the
// result is never below zero.
double top_of(const std::vector<ChartSeries>& series, std::size_t months, bool stacked) {
  double top = 0;
  for (std::size_t m = 0; m < months; ++m) {
    double sum = 0;
    for (const ChartSeries& s : series) {
      const double v = m < s.values.size() ? s.values[m] : 0;
      sum = stacked ? sum + v : std::max(sum, v);
    }
    top = std::max(top, sum);
  }
  return top;
}

QValueAxis* value_axis(const QString& title, double top) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setLabelsFont(label_font());
  // Five percent of headroom keeps the highest value off the top edge. With nothing above zero the
  // range is 0 to 1, since 0 to 0 would have no height.
  axis->setRange(0, top > 0 ? top * 1.05 : 1);
  axis->applyNiceNumbers();
  // Small ranges get one decimal, as whole numbers would repeat on neighbouring ticks.
  axis->setLabelFormat(top >= 10 || top == 0 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
  return axis;
}

void build(QChart& chart, const MonthChartData& data, int step) {
  chart.removeAllSeries();
  // Removing the series leaves the axes in place, and removeAxis hands ownership back to the
  // caller, so they are deleted here; otherwise every redraw would add another set.
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  chart.setTitle(data.title);
  chart.setAnimationOptions(QChart::NoAnimation);
  // Narrow borders: the height goes to the bars and the legend.
  chart.setMargins(QMargins(4, 2, 4, 2));
  chart.layout()->setContentsMargins(0, 0, 0, 0);
  chart.legend()->setVisible(true);
  chart.legend()->setAlignment(Qt::AlignRight);
  chart.legend()->setFont(label_font());

  const std::size_t months = data.months.size();
  auto* months_axis = new QBarCategoryAxis;
  months_axis->append(axis_labels(data.months, std::max(step, 1)));
  months_axis->setTitleText(QStringLiteral("Месяц"));
  months_axis->setLabelsFont(label_font());
  // Thinned out instead (label_step), so each label shown is whole.
  months_axis->setTruncateLabels(false);
  months_axis->setLabelsAngle(step == kSideBySide ? 0 : -90);
  chart.addAxis(months_axis, Qt::AlignBottom);

  // With a shared axis the left range must cover both bars and lines, so the larger top is taken.
  // With an axis of their own the lines don't stretch the bars' scale.
  const bool own_axis = !data.line_title.isEmpty();
  const double bars_top = top_of(data.stacked, months, true);
  const double lines_top = top_of(data.lines, months, false);
  QValueAxis* left = value_axis(data.value_title, own_axis ? bars_top : std::max(bars_top, lines_top));
  chart.addAxis(left, Qt::AlignLeft);
  QValueAxis* right = nullptr;
  if (own_axis && !data.lines.empty()) {
    right = value_axis(data.line_title, lines_top);
    chart.addAxis(right, Qt::AlignRight);
  }

  const int colours = static_cast<int>(data.stacked.size() + data.lines.size());
  int index = 0;
  if (!data.stacked.empty()) {
    auto* bars = new QStackedBarSeries;
    for (const ChartSeries& s : data.stacked) {
      auto* set = new QBarSet(s.name);
      // Padded with zeros to one value per month, so a short series still lines up with the
      // categories; surplus values are dropped.
      QList<qreal> values(static_cast<qsizetype>(months), 0);
      for (std::size_t m = 0; m < months && m < s.values.size(); ++m) values[static_cast<qsizetype>(m)] = s.values[m];
      set->append(values);
      set->setColor(series_colour(index++, colours));
      set->setBorderColor(Qt::transparent);
      bars->append(set);
    }
    bars->setBarWidth(0.8);
    chart.addSeries(bars);
    // A series can be attached only to axes of the chart it already belongs to, so addAxis and
    // addSeries both come first.
    bars->attachAxis(months_axis);
    bars->attachAxis(left);
  }
  for (const ChartSeries& s : data.lines) {
    auto* line = new QLineSeries;
    line->setName(s.name);
    QList<QPointF> points;
    // The category axis centres category m on x = m, so the month's index puts the point over the
    // middle of its bar.
    for (std::size_t m = 0; m < months && m < s.values.size(); ++m) points << QPointF(static_cast<qreal>(m), s.values[m]);
    line->append(points);
    // The index has gone on counting from the bars, so it equals the number of stacked series at
    // the first line: that one is black, later ones red.
    QPen pen(index == static_cast<int>(data.stacked.size()) ? QColor(Qt::black) : QColor(200, 30, 30));
    pen.setWidth(2);
    line->setPen(pen);
    ++index;
    chart.addSeries(line);
    line->attachAxis(months_axis);
    line->attachAxis(right ? right : left);
  }
}

}  // namespace

void MonthTally::add(const QDate& day, const QString& series, double value) {
  if (!day.isValid()) return;
  int year = 0, month_of_year = 0;
  day.getDate(&year, &month_of_year, nullptr);
  const int month = year * 12 + month_of_year - 1;
  // Rows often repeat the series before them, so the name is compared with the last one before the
  // hash is searched. A new name goes into index_, names_ and sums_ together, which keeps one
  // index valid for all three.
  if (last_series_ < 0 || names_[last_series_] != series) {
    const auto found = index_.constFind(series);
    if (found != index_.cend()) {
      last_series_ = found.value();
    } else {
      last_series_ = static_cast<int>(names_.size());
      index_.insert(series, last_series_);
      names_ << series;
      sums_.emplace_back();
    }
  }
  sums_[static_cast<std::size_t>(last_series_)][month] += value;
  // first_ greater than last_ means nothing has been added yet, as in the initial 0 and -1; the
  // first value sets both ends.
  if (first_ > last_) {
    first_ = last_ = month;
  } else {
    first_ = std::min(first_, month);
    last_ = std::max(last_, month);
  }
}

std::vector<ChartSeries> MonthTally::series(const QDate& first, const QDate& last) const {
  // A copy is sorted, because index_ refers to positions in names_ itself.
  QStringList names = names_;
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
  return series(first, last, names);
}

std::vector<ChartSeries> MonthTally::series(const QDate& first, const QDate& last, const QStringList& names) const {
  // Both end months are included: November 2025 to February 2026 is 24310 to 24313, giving four
  // values, with January at index 2. A reversed range gives series without values.
  const int from = month_number(first), to = month_number(last);
  std::vector<ChartSeries> out;
  for (const QString& name : names) {
    ChartSeries s{name, std::vector<double>(static_cast<std::size_t>(std::max(to - from + 1, 0)), 0)};
    const auto found = index_.constFind(name);
    if (found != index_.cend())
      for (auto it = sums_[static_cast<std::size_t>(*found)].cbegin(); it != sums_[static_cast<std::size_t>(*found)].cend();
           ++it)
        if (it.key() >= from && it.key() <= to) s.values[static_cast<std::size_t>(it.key() - from)] = it.value();
    out.push_back(std::move(s));
  }
  return out;
}

QDate MonthTally::first_month() const { return first_ > last_ ? QDate() : month_start(first_); }
QDate MonthTally::last_month() const { return first_ > last_ ? QDate() : month_start(last_); }

std::vector<QDate> months_between(const QDate& first, const QDate& last) {
  std::vector<QDate> out;
  if (!first.isValid() || !last.isValid()) return out;
  for (int m = month_number(first); m <= month_number(last); ++m) out.push_back(month_start(m));
  return out;
}

// The month must be a valid date, since its number indexes the table of names.
QString month_label(const QDate& month) {
  return QString::fromUtf8(kMonthNames[static_cast<std::size_t>(month.month() - 1)]) + QLatin1Char(' ') +
         QString::number(month.year());
}

int label_step(int months, int width, int label_height) {
  if (months <= 0 || label_height <= 0) return 1;
  // An axis of 700 pixels holds 700 / 15 = 46 labels 15 pixels high, so 100 months give (100 + 45)
  // / 46 = 3: every third is labelled. Rounding up matters, as a step of 2 would need 50 places.
  // At least one label is assumed to fit, which also avoids dividing by zero.
  const int fit = std::max(width / label_height, 1);
  return std::max((months + fit - 1) / fit, 1);
}

QImage chart_image(const MonthChartData& data, const QSize& size) {
  auto* chart = new QChart;
  // The step follows the requested width, so a picture may label other months than the widget
  // does.
  build(*chart, data, step_for(data, size.width()));
  // Made on the chart: setChart() on a default view would release the view's own chart unowned.
  QChartView view(chart);
  view.setAttribute(Qt::WA_DontShowOnScreen);
  view.setRenderHint(QPainter::Antialiasing);
  view.resize(size);
  view.show();
  // The view is shown off screen and pending events are delivered, so that the layout for the new
  // size is done before rendering.
  QCoreApplication::sendPostedEvents();
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  view.render(&painter);
  painter.end();
  return image;
}

QByteArray chart_png(const MonthChartData& data, const QSize& size) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!chart_image(data, size).save(&buffer, "PNG")) return {};
  return png;
}

MonthChart::MonthChart(Dialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
  ChartView = new QChartView(new QChart, this);
  ChartView->setObjectName(QStringLiteral("ChartView"));
  ChartView->setRenderHint(QPainter::Antialiasing);
  ChartView->setMinimumSize(320, 240);
  SaveButton = new QPushButton(QStringLiteral("Сохранить график"), this);
  SaveButton->setObjectName(QStringLiteral("SaveButton"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(SaveButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ChartView, 1);
  layout->addLayout(buttons);
  connect(SaveButton, &QPushButton::clicked, this, &MonthChart::SaveButtonClick);
}

void MonthChart::show_data(MonthChartData data) {
  data_ = std::move(data);
  // The step is remembered so that relabel can tell whether a later resize changes anything.
  step_ = step_for(data_, ChartView->width());
  build(*ChartView->chart(), data_, step_);
}

// Zero-width spaces at the start mark a label hidden by axis_labels; it is returned as an empty
// string, so positions still match the months.
QStringList MonthChart::shown_labels() const {
  QStringList out;
  for (QAbstractAxis* axis : ChartView->chart()->axes(Qt::Horizontal))
    if (auto* months = qobject_cast<QBarCategoryAxis*>(axis))
      for (const QString& label : months->categories()) out << (label.startsWith(QChar(0x200B)) ? QString() : label);
  return out;
}

void MonthChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relabel();
}

void MonthChart::relabel() {
  const int step = step_for(data_, ChartView->width());
  // Most resizes leave the step as it is, and replacing the categories would then be wasted work.
  if (step == step_) return;
  step_ = step;
  for (QAbstractAxis* axis : ChartView->chart()->axes(Qt::Horizontal))
    if (auto* months = qobject_cast<QBarCategoryAxis*>(axis)) {
      months->setCategories(axis_labels(data_.months, std::max(step_, 1)));
      months->setLabelsAngle(step_ == kSideBySide ? 0 : -90);
    }
}

bool MonthChart::save_png(const QString& file, const QSize& size) const {
  return chart_image(data_, size).save(file, "PNG");
}

QByteArray MonthChart::workbook_png() const {
  if (data_.months.empty()) return {};
  return chart_png(data_, kWorkbookChartSize);
}

void MonthChart::SaveButtonClick() {
  guarded(dialogs_, [this] {
    if (data_.months.empty()) throw Stop(QStringLiteral("График пуст: сначала сделайте выборку."));
    const QString file = dialogs_.save_file(this, QStringLiteral("Сохранить график"), QString(),
                                            QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("png"));
    // No file chosen: the action ends without a message, unlike an empty chart or a failed write,
    // which throw Stop.
    if (file.isEmpty()) return;
    if (!save_png(file, ChartView->size()))
      throw Stop(QStringLiteral("Не удалось записать рисунок ") + file);
  });
}

}  // namespace app
