// The register window on a large database: "Выборка" of the contracts of one big pseudonym (about
// 20 000) with every column checked, against the bare fetch of the same statement through
// db::Statement. Prints the times and their ratio.
//
//   bench_reestr [--database PATH] [--clients N] [--big-pseudonym N] [benchmark flags]
//
// The database is made once with the demo data generator and reused (bench_support.h).

#include "app/lookup_combo.h"
#include "app/result_grid.h"
#include "bench_support.h"
#include "db/statement.h"
#include "forms/links/client_choice.h"
#include "forms/reestr_/register_page.h"
#include "forms/reestr_/register_selection.h"
#include "forms/reestr_/reestr_.h"

#include <QCheckBox>
#include <QListWidget>

#include <cstdio>

namespace {

class NoClient : public forms::links::ClientChoice {
 public:
  QString client_text() const override { return {}; }
  int client_id() const override { return 0; }
};

}  // namespace

int main(int argc, char** argv) {
  bench::Program program(argc, argv);
  if (!program.ready) return 1;
  app::TDM& tdm = program.tdm;
  db::Statement statement(tdm.database());
  const int big_group = bench::big_pseudonym(statement, program.setup.big_pseudonym);

  NoClient client;
  forms::TReestr w(tdm, client);
  // No progress window: the work is timed, not watched.
  w.set_progress([](const QString&, int) { return [](int, int) { return true; }; });
  forms::reestr::RegisterPage& r = *w.TabSheet1;
  for (int i = 0; i < r.CheckListBox1->count(); ++i) r.set_item_checked(i, true);
  r.CheckBox2->setChecked(true);
  r.ComboBox3->select_id(big_group);
  forms::RegisterFilters filters;
  filters.pseudonym = big_group;
  const forms::Selection selection = forms::register_selection(filters);

  qint64 bare_rows = 0;
  bench::measure("select/bare", [&](benchmark::State& state) {
    for (auto _ : state) bare_rows = bench::bare_fetch(statement, selection.sql, selection.params);
    state.counters["rows"] = static_cast<double>(bare_rows);
  });
  bench::measure("select/window", [&](benchmark::State& state) {
    for (auto _ : state) w.select_contracts();
    state.counters["rows"] = static_cast<double>(w.StringGrid1->record_count());
  });

  const bench::SummaryReporter& reporter = program.run();
  std::printf("\n%-24s %14s %14s %7s   (%lld rows, %d columns; messages shown: %d)\n", "work", "alone", "window",
              "ratio", static_cast<long long>(bare_rows), w.StringGrid1->column_count(), program.dialogs.messages);
  reporter.print_ratio("Выборка", "select/bare", "select/window");
  benchmark::Shutdown();
  return 0;
}
