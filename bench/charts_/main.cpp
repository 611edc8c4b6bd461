// The chart of the requests analysis on a large database: "Выборка" of 100 000 requests over 36
// months closed by 15 technicians, chart included, against the chart's own share of it (the two
// tallies of every row, the series and the drawing of the chart). Prints the times.
//
//   bench_charts [--database PATH] [--requests N] [benchmark flags]
//
// The database is made on the first run and reused on later ones.

#include "app/Udmss.h"
#include "app/charts.h"
#include "app/result_grid.h"
#include "bench_support.h"
#include "db/database.h"
#include "db/statement.h"
#include "forms/zaivka_/analysis_page.h"
#include "forms/zaivka_/zaivka_.h"
#include "schema/create_database.h"

#include <benchmark/benchmark.h>

#include <QChartView>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QTabWidget>

#include <unistd.h>

#include <cstdio>

namespace {

const QDate kFirst(2024, 1, 1);
const QDate kLast(2026, 12, 31);
constexpr int kMasters = 15;

struct Options {
  int requests = 100000;
};

void take_options(Options& s, int& argc, char** argv) {
  bench::take_number_options(argc, argv, {{"--requests", &s.requests}},
                             "bench_charts [--database PATH] [--requests N] [benchmark flags]");
}

// Requests spread over the three years, one in three open, the others closed by one of fifteen
// technicians the day after.
void make_database(const Options& options, const QString& path) {
  db::Database database;
  schema::create_database(database, path, bench::kLogin);
  db::Statement s(database);
  bench::add_clients(s, 50);
  bench::add_employees(s, kMasters);
  database.commit_retaining();
  const QString insert = QStringLiteral(
      "insert into zaivka (zaivkanum, zaivkadate, zaivkatime, zaivkaklientid, zaivkaklientdescr, zaivkadescr, "
      "zaivkastreetid, zaivkahouse, zaivkacityid, zaivkaspeedid, zaivkamastid, zaivkadescraddr, zaivkadogid, "
      "zaivkastatusid, zaivkafinishmastid, zaivkafinishdate) "
      "values (?, ?, '09:30:00', ?, '', 'НЕ ПЕЧАТАЕТ ЧЕК', 1, '1', 1, 1, 1, 'МАГАЗИН', 0, ?, ?, ?)");
  const int days = static_cast<int>(kFirst.daysTo(kLast)) + 1;
  for (int i = 0; i < options.requests; ++i) {
    const bool open = i % 3 == 0;
    const QDate date = kFirst.addDays(i % days);
    s.execute(insert, {i + 1, date, 3 + i % 50, open ? 1 : 0, open ? db::Param(db::null) : db::Param(2 + i / 3 % kMasters),
                       open ? db::Param(db::null) : db::Param(date.addDays(1))});
  }
  database.commit_retaining();
  database.detach();
}

struct Row {
  QDate opened;
  QString closer;
  bool open;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const bench::OwnDatabase own{
      QStringLiteral("%1/ctokkm-bench-charts-%2.fdb").arg(QDir::tempPath()).arg(::getuid()).toStdString(),
      [&options](int& count, char** values) { take_options(options, count, values); },
      [&options](const QString& path) { make_database(options, path); }};
  bench::Program program(argc, argv, &own);
  if (!program.ready) return 1;
  app::TDM& tdm = program.tdm;

  forms::Tzaivka w(tdm, nullptr);
  w.resize(1400, 800);
  w.show();
  w.PageControl2->setCurrentIndex(forms::Tzaivka::kAnalysis);
  forms::zaivka::AnalysisPage& page = *w.analysis;
  page.CheckBox2->setChecked(true);
  page.DateTimePicker16->setDate(kFirst);
  page.DateTimePicker17->setDate(kLast);
  QApplication::processEvents();

  // The rows as the analysis reads them, for the chart's share alone.
  std::vector<Row> rows;
  {
    db::Statement s(tdm.database());
    s.execute(QStringLiteral("select z.zaivkadate, (select sotrnameshort from \"sotr\" where sotrid = "
                             "z.zaivkafinishmastid), z.zaivkastatusid from zaivka z where z.zaivkadate between ? and ?"),
              {kFirst, kLast});
    while (s.fetch()) rows.push_back({s.date(0), s.text(1), s.integer(2) == 1});
    s.close();
  }

  bench::measure("analysis/window", [&](benchmark::State& state) {
    for (auto _ : state) {
      page.run_request_analysis();
      page.Chart1->ChartView->grab();  // the chart drawn, as the next paint does
    }
    state.counters["rows"] = static_cast<double>(page.StringGrid6->record_count());
  });
  const QString open = QStringLiteral("Открытые"), closed = QStringLiteral("Закрытые");
  const QString nobody = QStringLiteral("Без мастера");
  app::MonthTally by_closer, by_state;
  bench::measure("chart/tally", [&](benchmark::State& state) {
    for (auto _ : state) {
      by_closer = {};
      by_state = {};
      for (const Row& r : rows) {
        by_closer.add(r.opened, r.closer.isEmpty() ? nobody : r.closer);
        by_state.add(r.opened, r.open ? open : closed);
      }
    }
  });
  bench::measure("chart/draw", [&](benchmark::State& state) {
    for (auto _ : state) {
      page.show_request_chart(by_closer, by_state);
      page.Chart1->ChartView->grab();
    }
    state.counters["series"] = static_cast<double>(page.Chart1->data().stacked.size());
    state.counters["months"] = static_cast<double>(page.Chart1->data().months.size());
  });

  const bench::SummaryReporter& reporter = program.run();
  const double window = reporter.seconds_of("analysis/window");
  const double tally = reporter.seconds_of("chart/tally"), draw = reporter.seconds_of("chart/draw");
  const double chart = tally + draw;
  std::printf("\n%-28s %8s %10s\n", "operation", "rows", "ms");
  std::printf("%-28s %8zu %10.1f\n", "Выборка with the chart", rows.size(), window * 1e3);
  std::printf("%-28s %8zu %10.1f\n", "the chart: tallies", rows.size(), tally * 1e3);
  std::printf("%-28s %8s %10.1f  (%zu series x %zu months)\n", "the chart: series, drawing", "", draw * 1e3,
              page.Chart1->data().stacked.size(), page.Chart1->data().months.size());
  std::printf("the chart adds %.1f ms (%s 50 ms)\n", chart * 1e3, chart < 0.050 ? "under" : "NOT under");
  std::printf("messages shown: %d\n", program.dialogs.messages);
  benchmark::Shutdown();
  return 0;
}
