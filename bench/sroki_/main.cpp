// The due-date board on a large database: opening the window (every register under a contract in
// force read, its items worked out, sorted and shown) against the bare fetch of the same statement
// through db::Statement; the main window's counts at start; and a change of filter. Prints the
// times, their ratio and the peak memory.
//
//   bench_sroki [--database PATH] [--clients N] [--big-pseudonym N] [benchmark flags]
//
// The database is made once with the demo data generator and reused (bench_support.h).

#include "app/clock.h"
#include "app/result_grid.h"
#include "bench_support.h"
#include "db/statement.h"
#include "forms/sroki_/due_items.h"
#include "forms/sroki_/sroki_.h"
#include "forms/sroki_/sroki_sql.h"

#include <QCheckBox>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
  bench::Program program(argc, argv);
  if (!program.ready) return 1;
  app::TDM& tdm = program.tdm;
  db::Statement statement(tdm.database());
  const QDate today = app::today();
  const QDate month_start(today.year(), today.month(), 1);
  const QDate month_end(today.year(), today.month(), today.daysInMonth());

  qint64 bare_rows = 0;
  bench::measure("open/bare", [&](benchmark::State& state) {
    for (auto _ : state)
      bare_rows = bench::bare_fetch(statement, forms::sroki_sql::kDueRegisters,
                                    {month_start, month_end, tdm.constants.dogtrue});
    state.counters["rows"] = static_cast<double>(bare_rows);
  });
  int items = 0;
  bench::measure("open/window", [&](benchmark::State& state) {
    for (auto _ : state) {
      forms::Tsroki w(tdm, nullptr, today);
      items = w.StringGrid1->record_count();
    }
    state.counters["items"] = static_cast<double>(items);
  });
  bench::measure("counts/main", [&](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(forms::sroki::board_counts(tdm, today));
  });
  std::unique_ptr<forms::Tsroki> w;
  bench::measure("filter/overdue", [&](benchmark::State& state) {
    if (!w) w = std::make_unique<forms::Tsroki>(tdm, nullptr, today);
    for (auto _ : state) w->CheckBox4->toggle();
    state.counters["items"] = static_cast<double>(w->StringGrid1->record_count());
  });

  const bench::SummaryReporter& reporter = program.run();
  std::printf("\n%-24s %14s %14s %7s   (%lld registers, %d items on %s; messages shown: %d)\n", "work", "bare",
              "window", "ratio", static_cast<long long>(bare_rows), items,
              today.toString(QStringLiteral("dd.MM.yyyy")).toUtf8().constData(), program.dialogs.messages);
  reporter.print_ratio("Сроки", "open/bare", "open/window");
  std::printf("%-24s %14s %11.1f ms\n", "main window counts", "-", reporter.seconds_of("counts/main") * 1e3);
  std::printf("%-24s %14s %11.1f ms\n", "filter change", "-", reporter.seconds_of("filter/overdue") * 1e3);
  std::printf("peak memory %.0f MB\n", bench::peak_memory_mb());
  benchmark::Shutdown();
  return 0;
}
