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

#include "app/client_lists.h"
#include "app/lookup_combo.h"
#include "app/result_grid.h"
#include "bench_support.h"
#include "db/like.h"
#include "db/statement.h"
#include "forms/Main_/Main_.h"
#include "forms/Main_/Main_sql.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace {

const QString kFragment = QStringLiteral("ТОРГ");

}  // namespace

int main(int argc, char** argv) {
  bench::Program program(argc, argv);
  if (!program.ready) return 1;
  app::TDM& tdm = program.tdm;
  db::Statement statement(tdm.database());
  const int big_group = bench::big_pseudonym(statement, program.setup.big_pseudonym);

  forms::TMain w(tdm);
  w.first_load();
  const int in_force = tdm.constants.dogtrue;
  std::map<std::string, qint64> rows;

  auto pair = [&](const std::string& name, const QString& sql, std::vector<db::Param> params,
                  std::function<void()> search, std::function<qint64()> count) {
    bench::measure(name + "/bare", [&, sql, params, name](benchmark::State& state) {
      qint64 n = 0;
      for (auto _ : state) n = bench::bare_fetch(statement, sql, params);
      rows[name] = n;
      state.counters["rows"] = static_cast<double>(n);
    });
    bench::measure(name + "/window", [search, count](benchmark::State& state) {
      for (auto _ : state) search();
      state.counters["rows"] = static_cast<double>(count());
    });
  };
  auto clients = [&] { return static_cast<qint64>(w.ComboBox1->items().size()); };

  // The client lists read the clients from their table alone and sort them here; the joined list
  // sorted by the database, which they replace, is measured beside them.
  pair("F7_all_clients", app::kClientRows, {}, [&] { w.ComboBox1KeyDown(Qt::Key_F7); }, clients);
  pair("F8_active_clients", app::kClientRowsOfStatus, {1}, [&] { w.ComboBox1KeyDown(Qt::Key_F8); }, clients);
  for (const auto& [name, sql, params] :
       {std::tuple<std::string, QString, std::vector<db::Param>>{"F7_joined_sort", forms::Main_sql::kClientsAll, {}},
        {"F8_joined_sort", forms::Main_sql::kClientsActive, {1}}})
    bench::measure(name + "/bare", [&, sql, params](benchmark::State& state) {
      for (auto _ : state) bench::bare_fetch(statement, sql, params);
    });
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
  tdm.base_ini_path = QString::fromStdString(program.setup.database) + QStringLiteral(".base.ini");
  bench::measure("Popup_all_clients/window", [&](benchmark::State& state) {
    w.show();
    w.ComboBox1KeyDown(Qt::Key_F7);
    for (auto _ : state) {
      w.ComboBox1->showPopup();
      w.ComboBox1->hidePopup();
    }
    state.counters["rows"] = static_cast<double>(clients());
  });

  const bench::SummaryReporter& reporter = program.run();
  reporter.print_header("The main window's searches");
  for (const char* name : {"F7_all_clients", "F8_active_clients", "F5_name_contains", "Enter_pseudonym"}) {
    const std::string n(name);
    reporter.print_ratio(n + " (" + std::to_string(rows[name]) + " rows)", n + "/bare", n + "/window");
  }
  reporter.print_ratio("F7 against the joined sort", "F7_joined_sort/bare", "F7_all_clients/window");
  reporter.print_ratio("F8 against the joined sort", "F8_joined_sort/bare", "F8_active_clients/window");
  reporter.print_ratio("Popup_all_clients (" + std::to_string(clients()) + " rows)", {}, "Popup_all_clients/window");
  std::printf("messages shown: %d\n",
              program.dialogs.messages);
  benchmark::Shutdown();
  return 0;
}
