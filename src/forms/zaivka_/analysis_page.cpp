/*
 * Builds a tab that queries requests by the filters the user ticks, lists them in a grid and
 * charts the same rows by month of opening. Button11 starts the path: run_request_analysis puts
 * together the statement and its values, executes it on the window's shared IBSQL1 and tallies
 * every row while the grid is being filled. The finished tallies then go to show_request_chart.
 * export_analysis works from what the grid and the chart hold at that moment and does not query
 * again, so a selection has to come first.
 */
#include "forms/zaivka_/analysis_page.h"

#include "app/Udmss.h"
#include "app/charts.h"
#include "app/errors.h"
#include "app/grid_export.h"
#include "app/progress.h"
#include "app/lookup_combo.h"
#include "app/result_grid.h"
#include "app/status_bar.h"
#include "app/widgets.h"
#include "db/statement.h"
#include "forms/zaivka_/context.h"
#include "forms/zaivka_/zaivka_sql.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace forms::zaivka {

AnalysisPage::AnalysisPage(Context& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName(QStringLiteral("TabSheet5"));
  // Boxes given an empty text take their caption from a separate QLabel, which can then be greyed
  // with the inputs it describes while the box itself stays clickable.
  auto check = [this](const char* name, const char* text) {
    auto* box = new QCheckBox(QString::fromUtf8(text), this);
    box->setObjectName(QString::fromLatin1(name));
    return box;
  };
  auto label = [this](const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  StringGrid6 = new app::ResultGrid(this);
  StringGrid6->setObjectName(QStringLiteral("StringGrid6"));
  CheckBox1 = check("CheckBox1", "Сотрудник");
  ComboBox23 = app::make_lookup(this, QStringLiteral("ComboBox23"), QStringLiteral("Сотрудник"), false);
  CheckBox2 = check("CheckBox2", "");
  Label40 = label("Label40", "Диапазон дат открытия заявки");
  DateTimePicker16 = app::make_date_picker(this, QStringLiteral("DateTimePicker16"));
  DateTimePicker17 = app::make_date_picker(this, QStringLiteral("DateTimePicker17"));
  CheckBox8 = check("CheckBox8", "");
  Label41 = label("Label41", "Диапазон дат закрытия заявки");
  DateTimePicker18 = app::make_date_picker(this, QStringLiteral("DateTimePicker18"));
  DateTimePicker19 = app::make_date_picker(this, QStringLiteral("DateTimePicker19"));
  CheckBox3 = check("CheckBox3", "Клиент");
  ComboBox24 = app::make_lookup(this, QStringLiteral("ComboBox24"), QStringLiteral("Клиент"));
  CheckBox4 = check("CheckBox4", "Псевдоним");
  ComboBox25 = app::make_lookup(this, QStringLiteral("ComboBox25"), QStringLiteral("Псевдоним"));
  CheckBox5 = check("CheckBox5", "Статус");
  ComboBox26 = app::make_lookup(this, QStringLiteral("ComboBox26"), QStringLiteral("Статус"));
  CheckBox6 = check("CheckBox6", "");
  Label42 = label("Label42", "Дескриптор");
  ComboBox27 = app::make_lookup(this, QStringLiteral("ComboBox27"), QStringLiteral("Дескриптор"));
  CheckBox7 = check("CheckBox7", "Точно");
  Button11 = app::make_button(this, QStringLiteral("Button11"), QStringLiteral("Выборка"));
  Button12 = app::make_button(this, QStringLiteral("Button12"), QStringLiteral("Экспорт"));
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(StringGrid6);
  Chart1 = new app::MonthChart(context_.tdm.dialogs(), split);
  Chart1->setObjectName(QStringLiteral("Chart1"));
  split->addWidget(Chart1);
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 1);

  auto* filters = new QGridLayout;
  filters->addWidget(CheckBox1, 0, 0);
  filters->addWidget(ComboBox23, 0, 1, 1, 2);
  filters->addWidget(CheckBox2, 1, 0);
  filters->addWidget(Label40, 1, 1);
  filters->addWidget(DateTimePicker16, 1, 2);
  filters->addWidget(DateTimePicker17, 1, 3);
  filters->addWidget(CheckBox8, 2, 0);
  filters->addWidget(Label41, 2, 1);
  filters->addWidget(DateTimePicker18, 2, 2);
  filters->addWidget(DateTimePicker19, 2, 3);
  filters->addWidget(CheckBox3, 0, 4);
  filters->addWidget(ComboBox24, 0, 5, 1, 2);
  filters->addWidget(CheckBox4, 1, 4);
  filters->addWidget(ComboBox25, 1, 5, 1, 2);
  filters->addWidget(CheckBox5, 2, 4);
  filters->addWidget(ComboBox26, 2, 5, 1, 2);
  filters->addWidget(CheckBox6, 3, 0);
  filters->addWidget(Label42, 3, 1);
  filters->addWidget(ComboBox27, 3, 2, 1, 2);
  filters->addWidget(CheckBox7, 3, 4);
  filters->addWidget(Button11, 3, 6);
  filters->addWidget(Button12, 2, 7);
  filters->setColumnStretch(5, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filters);
  layout->addWidget(split, 1);
  // Tab walks the filter grid row by row, left to right, and not in the order the widgets were
  // created. Row 0, for example, goes CheckBox1, ComboBox23, CheckBox3, ComboBox24. A widget moved
  // in the layout needs its place changed here too.
  app::chain_tab_order({CheckBox1, ComboBox23, CheckBox3, ComboBox24, CheckBox2, DateTimePicker16, DateTimePicker17,
                        CheckBox4, ComboBox25, CheckBox8, DateTimePicker18, DateTimePicker19, CheckBox5, ComboBox26,
                        Button12, CheckBox6, ComboBox27, CheckBox7, Button11, StringGrid6, Chart1});

  // CheckBox7 is left out because it switches no other control. The clicked signal comes from user
  // action and not from setChecked, so code that ticks a box itself must call
  // apply_analysis_filters afterwards.
  for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox8, CheckBox3, CheckBox4, CheckBox5, CheckBox6})
    connect(box, &QCheckBox::clicked, this, &AnalysisPage::apply_analysis_filters);
  connect(Button11, &QPushButton::clicked, this, &AnalysisPage::Button11Click);
  connect(Button12, &QPushButton::clicked, this, &AnalysisPage::Button12Click);
  connect(StringGrid6, &app::ResultGrid::cell_double_clicked, this, &AnalysisPage::StringGrid6DblClick);
  // Brings the inputs in line with the boxes, which start unticked, before the first click.
  apply_analysis_filters();
}

// The columns stand in the order in which run_request_analysis appends its cells; a column added
// or moved here needs the same change there.
void AnalysisPage::setup_analysis_grid() {
  StringGrid6->set_columns({{QStringLiteral("№"), 40},
                            {QStringLiteral("№ заявки"), 60},
                            {QStringLiteral("Дата нач."), 80},
                            {QStringLiteral("Дата закр."), 80},
                            {QStringLiteral("Клиент"), 200},
                            {QStringLiteral("Псевдоним"), 150},
                            {QStringLiteral("Маст."), 100}});
}

// Only the enabled state changes: a value chosen earlier stays in its input and is back in use
// when the box is ticked again. run_request_analysis reads the boxes and not the enabled state, so
// both depend on the same ticks.
void AnalysisPage::apply_analysis_filters() {
  ComboBox23->setEnabled(CheckBox1->isChecked());
  for (QWidget* w : std::initializer_list<QWidget*>{Label40, DateTimePicker16, DateTimePicker17})
    w->setEnabled(CheckBox2->isChecked());
  for (QWidget* w : std::initializer_list<QWidget*>{Label41, DateTimePicker18, DateTimePicker19})
    w->setEnabled(CheckBox8->isChecked());
  ComboBox24->setEnabled(CheckBox3->isChecked());
  ComboBox25->setEnabled(CheckBox4->isChecked());
  ComboBox26->setEnabled(CheckBox5->isChecked());
  for (QWidget* w : std::initializer_list<QWidget*>{ComboBox27, Label42, CheckBox7}) w->setEnabled(CheckBox6->isChecked());
}

void AnalysisPage::Button11Click() {
  app::guarded(context_.tdm.dialogs(), [this] { run_request_analysis(); });
}

void AnalysisPage::Button12Click() {
  app::guarded(context_.tdm.dialogs(), [this] { export_analysis(); });
}

void AnalysisPage::StringGrid6DblClick(int col, int row) {
  // Row 0 is the heading, so sorting covers rows 1 to row_count() - 1. A double click on a data
  // row does nothing.
  if (row == 0) app::sort_grid(*StringGrid6, col, 1, StringGrid6->row_count() - 1);
}

void AnalysisPage::run_request_analysis() {
  setup_analysis_grid();
  // Each checked filter adds its constant condition and binds its values.
  QStringList conditions;
  // Values are bound by position, so each block below adds its condition and its values together.
  // With CheckBox1 and CheckBox2 ticked, the closer's condition comes first and the date condition
  // second, and params holds the closer's id, the first day and the last day. Swapping the order
  // in only one of the two lists would bind values to the wrong condition.
  std::vector<db::Param> params;
  if (CheckBox1->isChecked()) {
    conditions << zaivka_sql::kAnalysisByCloser;
    params.emplace_back(ComboBox23->id_or_stop());
  }
  if (CheckBox2->isChecked()) {
    conditions << zaivka_sql::kAnalysisByDate;
    params.emplace_back(DateTimePicker16->date());
    params.emplace_back(DateTimePicker17->date());
  }
  if (CheckBox8->isChecked()) {
    conditions << zaivka_sql::kAnalysisByClosingDate;
    params.emplace_back(DateTimePicker18->date());
    params.emplace_back(DateTimePicker19->date());
  }
  if (CheckBox3->isChecked()) {
    conditions << zaivka_sql::kAnalysisByClient;
    params.emplace_back(ComboBox24->id_or_stop());
  }
  if (CheckBox4->isChecked()) {
    conditions << zaivka_sql::kAnalysisByPseudonym;
    params.emplace_back(ComboBox25->id_or_stop());
  }
  QString sql = zaivka_sql::kAnalysisColumns;
  // With no filter ticked the where clause is left out altogether and the statement runs over all
  // its rows.
  if (!conditions.isEmpty()) sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
  sql += zaivka_sql::kAnalysisOrder;
  // This statement object is shared with the other pages, so the rows are read to the end here
  // before anything else executes on it.
  db::Statement& s = context_.IBSQL1;
  s.execute(sql, params);
  int ordinal = 0;
  app::MonthTally by_closer, by_state;
  const QString open = QStringLiteral("Открытые"), closed = QStringLiteral("Закрытые");
  const QString nobody = QStringLiteral("Без мастера");
  // One pass fills the grid and both tallies, so list and chart come from the same rows. Result
  // columns 0 to 5 go into cells after the running number; column 6 is used only for the tally.
  StringGrid6->fill(s, [&](const db::Statement& r, QStringList& cells) {
    const QDate opened = r.date(1);
    const QString closer = r.text(5);
    cells << QString::number(++ordinal) << r.text(0) << opened.toString(app::kDateFormat)
          << r.date(2).toString(app::kDateFormat) << r.text(3) << r.text(4) << closer;
    // An empty closer is counted under its own name in the chart, while the grid cell stays empty.
    by_closer.add(opened, closer.isEmpty() ? nobody : closer);
    // Only the value 1 counts as open; any other value falls to the closed line.
    by_state.add(opened, r.integer(6) == 1 ? open : closed);
  });
  // Must follow fill, because the tallies are empty until its callback has run.
  show_request_chart(by_closer, by_state);
  app::set_status_panel(context_.status, 1, QStringLiteral("Всего записей ") + QString::number(StringGrid6->record_count()));
}

void AnalysisPage::show_request_chart(const app::MonthTally& by_closer, const app::MonthTally& by_state) {
  const bool period = CheckBox2->isChecked();
  // Both tallies receive the same opening dates, so the range of by_closer serves for by_state as
  // well.
  const QDate first = period ? DateTimePicker16->date() : by_closer.first_month();
  const QDate last = period ? DateTimePicker17->date() : by_closer.last_month();
  app::MonthChartData data;
  data.title = QStringLiteral("Заявки по месяцам");
  data.value_title = QStringLiteral("Заявок");
  data.months = app::months_between(first, last);
  if (!data.months.empty()) {
    data.stacked = by_closer.series(first, last);
    // The two names must be spelled exactly as in run_request_analysis, which uses them as the
    // tally keys.
    data.lines = by_state.series(first, last, {QStringLiteral("Открытые"), QStringLiteral("Закрытые")});
  }
  // Runs even when there are no months, so the chart then gets data with titles and no series in
  // place of the previous selection.
  Chart1->show_data(std::move(data));
}

void AnalysisPage::export_analysis() {
  // Refused before the progress object is created, so an empty list opens no export.
  if (StringGrid6->record_count() == 0) throw app::Stop(QStringLiteral("Нет данных для экспорта: сделайте выборку."));
  const QString name = QStringLiteral("Анализ заявок");
  // Includes the heading row, which is why the check above uses record_count() instead.
  const int rows = StringGrid6->row_count();
  app::Progress progress(this, QStringLiteral("Выгрузка анализа заявок"), rows);
  app::GridSheet sheet;
  // The picture is taken from the chart as last shown; filters changed since the selection affect
  // neither it nor the exported rows.
  sheet.picture = Chart1->workbook_png();
  app::export_workbook(context_.tdm, name, rows, progress.callback(),
                       [&](office::MyExcel& excel, const app::RowStep& step) {
                         return app::write_grid_sheet(excel, *StringGrid6, step, sheet);
                       });
}

}  // namespace forms::zaivka
