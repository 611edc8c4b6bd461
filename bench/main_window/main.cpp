// The main window's searches on a large database, each against the bare fetch of the same
// statement through db::Statement: F7 (all clients), F8 (active clients), F5 (a common part of a
// name) and Enter on a pseudonym with about 20 000 contracts; and opening the client box's list
// of all clients. Prints the times, the ratio of each search to its bare fetch and the peak
// memory of the process.
//
//   bench_main_window [--database PATH] [--clients N] [--big-pseudonym N] [benchmark flags]
//
// The database is made once (in a child process, so its memory does not count) with the demo
// data generator and reused on later runs.

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/lookup_combo.h"
#include "app/result_grid.h"
#include "db/database.h"
#include "db/like.h"
#include "db/statement.h"
#include "forms/Main_/Main_.h"
#include "forms/Main_/Main_sql.h"
#include "generator.h"
#include "schema/create_database.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace {

const db::Credentials kLogin{QStringLiteral("SYSDBA"), QStringLiteral("bench")};
const QString kFragment = QStringLiteral("ТОРГ");

// Messages are counted, never shown.
class SilentDialogs : public app::Dialogs {
 public:
  void message(const QString&, const QString&, app::Icon) override { ++messages; }
  bool ask(const QString&, const QString&) override { return false; }
  QString open_file(QWidget*, const QString&, const QString&, const QString&, const QString&) override { return {}; }
  int show_modal(QDialog&) override { return 0; }
  int messages = 0;
};

struct Setup {
  std::string database;
  int clients = 100000;
  int big_pseudonym = 20000;
};

Setup parse_setup(int& argc, char** argv) {
  Setup s;
  s.database = (QDir::tempPath() + QStringLiteral("/ctokkm-bench-main-window-%1.fdb").arg(::getuid())).toStdString();
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (has_value && std::strcmp(argv[i], "--database") == 0)
      s.database = argv[++i];
    else if (has_value && std::strcmp(argv[i], "--clients") == 0)
      s.clients = std::atoi(argv[++i]);
    else if (has_value && std::strcmp(argv[i], "--big-pseudonym") == 0)
      s.big_pseudonym = std::atoi(argv[++i]);
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  return s;
}

// Makes the database in a child process when it does not exist yet.
bool ensure_database(const Setup& s) {
  const QString path = QString::fromStdString(s.database);
  if (QFile::exists(path)) return true;
  std::fprintf(stderr, "Creating %s: %d clients, a pseudonym of %d contracts...\n", s.database.c_str(), s.clients,
               s.big_pseudonym);
  const pid_t child = ::fork();
  if (child == 0) {
    int code = 0;
    try {
      const QString building = path + QStringLiteral(".building");
      QFile::remove(building);
      {
        db::Database database;
        schema::create_database(database, building, kLogin);
        demo::Options options;
        options.clients = s.clients;
        options.big_pseudonym = s.big_pseudonym;
        demo::generate(database, options);
      }
      code = QFile::rename(building, path) ? 0 : 1;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      code = 1;
    }
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The bare fetch: every column of every row read as text.
qint64 bare_fetch(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params) {
  statement.execute(sql, params);
  qint64 rows = 0;
  const int columns = statement.column_count();
  while (statement.fetch()) {
    for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(statement.text(c));
    ++rows;
  }
  statement.close();
  return rows;
}

// Collects the mean real time of every benchmark for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs)
      if (!r.error_occurred && r.run_type == Run::RT_Iteration)
        seconds[r.run_name.function_name] = r.real_accumulated_time / static_cast<double>(r.iterations);
  }
  std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
  const Setup setup = parse_setup(argc, argv);
  if (!ensure_database(setup)) {
    std::fprintf(stderr, "Could not create the database %s\n", setup.database.c_str());
    return 1;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);

  SilentDialogs dialogs;
  app::TDM tdm(dialogs);
  tdm.database().attach(QString::fromStdString(setup.database), kLogin);
  tdm.database().start_transaction();
  db::Statement statement(tdm.database());
  // The searches need only the in-force status (CONSTPROG row 2).
  statement.execute(QStringLiteral("select constprogdata from constprog where constprogid = 2"));
  if (statement.fetch()) tdm.constants.dogtrue = static_cast<int>(statement.integer(0));
  statement.close();
  // The pseudonym whose contracts come nearest the size asked for.
  statement.execute(QStringLiteral("select first 1 dogdescrid from dogovor group by dogdescrid "
                                   "order by abs(count(*) - ?)"),
                    {setup.big_pseudonym});
  const int big_group = statement.fetch() ? static_cast<int>(statement.integer(0)) : 0;
  statement.close();

  forms::TMain w(tdm);
  w.first_load();
  const int in_force = tdm.constants.dogtrue;
  std::map<std::string, qint64> rows;

  auto pair = [&](const std::string& name, const QString& sql, std::vector<db::Param> params,
                  std::function<void()> search, std::function<qint64()> count) {
    benchmark::RegisterBenchmark((name + "/bare").c_str(), [&, sql, params, name](benchmark::State& state) {
      qint64 n = 0;
      for (auto _ : state) n = bare_fetch(statement, sql, params);
      rows[name] = n;
      state.counters["rows"] = static_cast<double>(n);
    })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
    benchmark::RegisterBenchmark((name + "/window").c_str(), [search, count](benchmark::State& state) {
      for (auto _ : state) search();
      state.counters["rows"] = static_cast<double>(count());
    })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
  };
  auto clients = [&] { return static_cast<qint64>(w.ComboBox1->items().size()); };

  pair("F7_all_clients", forms::Main_sql::kClientsAll, {}, [&] { w.ComboBox1KeyDown(Qt::Key_F7); }, clients);
  pair("F8_active_clients", forms::Main_sql::kClientsActive, {1}, [&] { w.ComboBox1KeyDown(Qt::Key_F8); }, clients);
  pair("F5_name_contains", forms::Main_sql::kClientsNameContains, {db::like_contains(kFragment)},
       [&] {
         w.ComboBox1->setEditText(kFragment);
         w.ComboBox1KeyDown(Qt::Key_F5);
       },
       clients);
  pair("Enter_pseudonym", forms::Main_sql::kContractsOfGroup, {big_group, in_force},
       [&] {
         w.ComboBox2->select_id(big_group);
         w.ComboBox2KeyDown(Qt::Key_Return);
       },
       [&] { return static_cast<qint64>(w.StringGrid1->record_count()); });

  // Opening the client box's list after F7: the window must be shown for that. The start
  // dialog it opens is not run (the dialogs are silent) and writes nothing.
  tdm.not_connected = false;
  tdm.base_ini_path = QString::fromStdString(setup.database) + QStringLiteral(".base.ini");
  benchmark::RegisterBenchmark("Popup_all_clients/window", [&](benchmark::State& state) {
    w.show();
    w.ComboBox1KeyDown(Qt::Key_F7);
    for (auto _ : state) {
      w.ComboBox1->showPopup();
      w.ComboBox1->hidePopup();
    }
    state.counters["rows"] = static_cast<double>(clients());
  })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  std::printf("\n%-20s %8s %11s %11s %7s\n", "search", "rows", "bare, ms", "window, ms", "ratio");
  for (const char* name : {"F7_all_clients", "F8_active_clients", "F5_name_contains", "Enter_pseudonym"}) {
    const auto bare = reporter.seconds.find(std::string(name) + "/bare");
    const auto window = reporter.seconds.find(std::string(name) + "/window");
    if (bare == reporter.seconds.end() || window == reporter.seconds.end()) continue;
    std::printf("%-20s %8lld %11.1f %11.1f %7.2f\n", name, static_cast<long long>(rows[name]), bare->second * 1e3,
                window->second * 1e3, window->second / bare->second);
  }
  if (const auto popup = reporter.seconds.find("Popup_all_clients/window"); popup != reporter.seconds.end())
    std::printf("%-20s %8lld %11s %11.1f\n", "Popup_all_clients", static_cast<long long>(clients()), "-",
                popup->second * 1e3);
  std::printf("peak memory (ru_maxrss): %.1f MB; messages shown: %d\n", static_cast<double>(usage.ru_maxrss) / 1024.0,
              dialogs.messages);
  benchmark::Shutdown();
  return 0;
}
