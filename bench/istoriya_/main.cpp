// The register history on a large database: opening the window on a register with 500 events
// (contracts, EKLZ and their replacements, zeroing and withdrawal acts, stickers, passports,
// visits and requests) beside the bare fetch of its statements. Prints the times and the ratio.
//
//   bench_istoriya [--database PATH] [--clients N] [--big-pseudonym N] [--events N] [benchmark flags]
//
// The database is made once with the demo data generator and reused (bench_support.h); the
// events are added to one register the first time and found again on later runs.

#include "app/result_grid.h"
#include "app/writing.h"
#include "bench_support.h"
#include "db/statement.h"
#include "forms/istoriya_/istoriya_.h"
#include "forms/istoriya_/istoriya_sql.h"
#include "forms/istoriya_/register_events.h"
#include "forms/links/event_opener.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

namespace sql = forms::istoriya_sql;

struct NoWindows : forms::links::EventOpener {
  void open_contract_card(int) override {}
  void open_passport_act(forms::links::ActKind, int) override {}
};

int take_events(int& argc, char** argv) {
  int events = 500;
  bench::take_number_options(argc, argv, {{"--events", &events}});
  return events;
}

// The register with the most contracts: the history's register. Rows of every kind are added to
// it, one of each a round, until it has the events wanted; one unit of work.
int register_with_events(app::TDM& tdm, db::Statement& s, int wanted) {
  s.execute(QStringLiteral("select first 1 dogkkmid from dogovor where dogkkmid > 0 group by dogkkmid "
                           "order by count(*) desc, dogkkmid"));
  const int kkm = s.fetch() ? static_cast<int>(s.integer(0)) : 0;
  s.close();
  if (kkm == 0) return 0;
  int have = static_cast<int>(forms::istoriya::read_register_events(tdm, kkm).size());
  if (have >= wanted) return kkm;
  s.execute(QStringLiteral("select first 1 dogid from dogovor where dogkkmid = ? order by dogid"), {kkm});
  const int contract = s.fetch() ? static_cast<int>(s.integer(0)) : 0;
  s.close();
  app::UnitOfWork unit(tdm, app::kInsertFailed);
  for (int n = 0; have < wanted; ++n) {
    const QDate day = QDate(2010, 1, 1).addDays(n * 7);
    const QString number = QString::number(900000 + n);
    const std::pair<QString, std::vector<db::Param>> rows[] = {
        {QStringLiteral("insert into tto (ttodogid, ttomastid, ttodate, ttodopwork, ttodescr) values (?, 1, ?, "
                        "'ЧИСТКА ПУ, ЗАМЕНА ЛЕНТЫ', 'ПЛАНОВОЕ')"),
         {contract, day}},
        {QStringLiteral("insert into zaivka (zaivkanum, zaivkadate, zaivkatime, zaivkadogid, zaivkamastid, "
                        "zaivkastatusid, zaivkafinishmastid, zaivkafinishdate, zaivkadescr, zaivkawork) values (?, ?, "
                        "time '10:00:00', ?, 1, 0, 1, ?, 'НЕ ПЕЧАТАЕТ', 'ЗАМЕНА ПУ')"),
         {900000 + n, day, contract, day.addDays(1)}},
        {QStringLiteral("insert into eklzchange (eklzchangenum, eklzchangekkmid, eklzchangedate, eklzchangemastid, "
                        "eklzchangedescription) values (?, ?, ?, 1, 'ЗАКОНЧИЛСЯ ВРЕМЕННОЙ РЕСУРС ЭКЛЗ')"),
         {number, kkm, day}},
        {QStringLiteral("insert into aktzero (aktzeronum, aktzerokkmid, aktzerodate, aktzerotypeaktzeroid, "
                        "aktzeroozu1, aktzeroozu2, aktzeromasdid) values (?, ?, ?, 1, '1121.50', '0.00', 1)"),
         {number, kkm, day}},
        {QStringLiteral("insert into gologr (gologrnum, gologrtype, gologryear, gologrstat, gologrkkmid) values "
                        "(?, 'GR', ?, 0, ?)"),
         {number, day, kkm}},
    };
    for (const auto& [statement, params] : rows) {
      if (have >= wanted) break;
      unit.execute(s, statement, params);
      ++have;
    }
  }
  unit.commit();
  return kkm;
}

}  // namespace

int main(int argc, char** argv) {
  const int wanted = take_events(argc, argv);
  bench::Program program(argc, argv);
  if (!program.ready) return 1;
  app::TDM& tdm = program.tdm;
  db::Statement statement(tdm.database());
  const int kkm = register_with_events(tdm, statement, wanted);
  if (kkm == 0) {
    std::fprintf(stderr, "no register with a contract in the database\n");
    return 1;
  }

  NoWindows opener;
  // The program has shown windows before the history opens: the first window of the process pays
  // for the style, the fonts and the statements' first preparation, so one is made before timing.
  { forms::Tistoriya warm_up(tdm, opener, kkm); }
  int rows = 0;
  qint64 fetched = 0;
  const auto open_bare = [&] {
    fetched = bench::bare_fetch(statement, sql::kRegister, {kkm});
    for (const QString* q : {&sql::kContracts, &sql::kEklz, &sql::kZeroActs, &sql::kWithdrawals, &sql::kHolograms,
                             &sql::kPassports, &sql::kVisits, &sql::kRequests})
      fetched += bench::bare_fetch(statement, *q, {kkm});
    fetched += bench::bare_fetch(statement, sql::kEklzActs, {kkm, QStringLiteral("0")});
  };
  double interleaved_ratio = 0;
  bench::measure("open/bare", [&](benchmark::State& state) {
    for (auto _ : state) open_bare();
    state.counters["rows"] = static_cast<double>(fetched);
  }, 6);
  bench::measure("open/window", [&](benchmark::State& state) {
    for (auto _ : state) {
      forms::Tistoriya window(tdm, opener, kkm);
      rows = window.StringGrid1->record_count();
    }
    state.counters["events"] = rows;
  }, 6);
  // The two interleaved, each iteration one of each, so that the load of a shared machine falls on
  // both alike; the counters give the means and their ratio.
  bench::measure("open/interleaved", [&](benchmark::State& state) {
    double window_s = 0, bare_s = 0, read_s = 0;
    for (auto _ : state) {
      const auto t0 = std::chrono::steady_clock::now();
      { forms::Tistoriya window(tdm, opener, kkm); }
      const auto t1 = std::chrono::steady_clock::now();
      open_bare();
      const auto t2 = std::chrono::steady_clock::now();
      forms::istoriya::read_register_title(tdm, kkm);
      forms::istoriya::read_register_events(tdm, kkm);
      const auto t3 = std::chrono::steady_clock::now();
      window_s += std::chrono::duration<double>(t1 - t0).count();
      bare_s += std::chrono::duration<double>(t2 - t1).count();
      read_s += std::chrono::duration<double>(t3 - t2).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["read_ms"] = read_s / n * 1e3;
    state.counters["window_ms"] = window_s / n * 1e3;
    state.counters["bare_ms"] = bare_s / n * 1e3;
    state.counters["ratio"] = window_s / bare_s;
    interleaved_ratio = window_s / bare_s;
  }, 12);
  bench::measure("parts/events_read", [&](benchmark::State& state) {
    for (auto _ : state) forms::istoriya::read_register_events(tdm, kkm);
  }, 2);
  bench::measure("parts/list_shown_again", [&](benchmark::State& state) {
    forms::Tistoriya window(tdm, opener, kkm);
    for (auto _ : state) window.ComboBox1Change();
  }, 2);
  bench::measure("parts/window_without_events", [&](benchmark::State& state) {
    for (auto _ : state) forms::Tistoriya window(tdm, opener, 0);
  }, 2);
  // Each statement alone, to see where the time goes.
  const std::pair<const char*, const QString*> statements[] = {
      {"contracts", &sql::kContracts}, {"eklz", &sql::kEklz},           {"zero_acts", &sql::kZeroActs},
      {"withdrawals", &sql::kWithdrawals}, {"holograms", &sql::kHolograms}, {"passports", &sql::kPassports},
      {"visits", &sql::kVisits},       {"requests", &sql::kRequests}};
  for (const auto& [name, q] : statements)
    bench::measure(std::string("bare/") + name, [&, q = q](benchmark::State& state) {
      for (auto _ : state) bench::bare_fetch(statement, *q, {kkm});
    });
  bench::measure("bare/eklz_acts", [&](benchmark::State& state) {
    for (auto _ : state) bench::bare_fetch(statement, sql::kEklzActs, {kkm, QStringLiteral("0")});
  });

  const bench::SummaryReporter& reporter = program.run();
  std::printf("\n");
  reporter.print_ratio("open the history", "open/bare", "open/window");
  std::printf("interleaved, window / bare: %.2f\n", interleaved_ratio);
  std::printf("register %d: %d events; messages shown: %d\n", kkm, rows, program.dialogs.messages);
  benchmark::Shutdown();
  return 0;
}
