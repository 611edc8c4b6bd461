// The register window on a large database: "Выборка" of the contracts of one big pseudonym (about
// 20 000) with every column checked, against the bare fetch of the same statement through
// db::Statement; and "Импорт" of that grid, against libxlsxwriter writing the same cells (texts,
// numbers and dates, already sorted out) alone. Prints the times and their ratios.
//
//   bench_reestr [--database PATH] [--clients N] [--big-pseudonym N] [benchmark flags]
//
// The database is made once (in a child process) with the demo data generator and reused.

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/lookup_combo.h"
#include "app/result_grid.h"
#include "db/database.h"
#include "db/statement.h"
#include "forms/links/client_choice.h"
#include "forms/reestr_/register_page.h"
#include "forms/reestr_/register_selection.h"
#include "forms/reestr_/reestr_.h"
#include "office/xlsx/cell_value.h"
#include "generator.h"
#include "schema/create_database.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

const db::Credentials kLogin{QStringLiteral("SYSDBA"), QStringLiteral("bench")};

class SilentDialogs : public app::Dialogs {
 public:
  void message(const QString&, const QString&, app::Icon) override { ++messages; }
  bool ask(const QString&, const QString&) override { return false; }
  QString open_file(QWidget*, const QString&, const QString&, const QString&, const QString&) override { return {}; }
  int show_modal(QDialog&) override { return 0; }
  int messages = 0;
};

class NoClient : public forms::links::ClientChoice {
 public:
  QString client_text() const override { return {}; }
  int client_id() const override { return 0; }
};

struct Setup {
  std::string database;
  int clients = 100000;
  int big_pseudonym = 20000;
};

Setup parse_setup(int& argc, char** argv) {
  Setup s;
  s.database = (QDir::tempPath() + QStringLiteral("/ctokkm-bench-reestr-%1.fdb").arg(::getuid())).toStdString();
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

// The grid's cells as the export writes them, sorted out once: libxlsxwriter then only writes.
struct PlainCell {
  int row;
  int column;
  office::xlsx::CellValue::Kind kind;
  QByteArray text;
  double number;
};

std::vector<PlainCell> plain_cells(const app::ResultGrid& grid) {
  std::vector<PlainCell> cells;
  for (int r = 0; r < grid.row_count(); ++r)
    for (int c = 0; c < grid.column_count(); ++c) {
      const office::xlsx::CellValue v = office::xlsx::classify(grid.cell(c, r));
      if (v.kind == office::xlsx::CellValue::Kind::Empty) continue;
      cells.push_back({r, c, v.kind, v.text.toUtf8(), v.number});
    }
  return cells;
}

void write_alone(const std::vector<PlainCell>& cells, const std::string& file) {
  lxw_workbook* book = workbook_new(file.c_str());
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  lxw_format* date = workbook_add_format(book);
  format_set_num_format(date, "dd.mm.yyyy");
  for (const PlainCell& c : cells) {
    const auto row = static_cast<lxw_row_t>(c.row);
    const auto col = static_cast<lxw_col_t>(c.column);
    switch (c.kind) {
      case office::xlsx::CellValue::Kind::Text: worksheet_write_string(sheet, row, col, c.text.constData(), nullptr); break;
      case office::xlsx::CellValue::Kind::Number: worksheet_write_number(sheet, row, col, c.number, nullptr); break;
      case office::xlsx::CellValue::Kind::Date: worksheet_write_number(sheet, row, col, c.number, date); break;
      default: break;
    }
  }
  workbook_close(book);
}

void remove_files(const QString& folder) {
  QDir dir(folder);
  for (const QString& f : dir.entryList(QDir::Files)) dir.remove(f);
}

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
  statement.execute(QStringLiteral("select first 1 dogdescrid from dogovor group by dogdescrid "
                                   "order by abs(count(*) - ?)"),
                    {setup.big_pseudonym});
  const int big_group = statement.fetch() ? static_cast<int>(statement.integer(0)) : 0;
  statement.close();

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
  benchmark::RegisterBenchmark("select/bare", [&](benchmark::State& state) {
    for (auto _ : state) bare_rows = bare_fetch(statement, selection.sql, selection.params);
    state.counters["rows"] = static_cast<double>(bare_rows);
  })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
  benchmark::RegisterBenchmark("select/window", [&](benchmark::State& state) {
    for (auto _ : state) w.select_contracts();
    state.counters["rows"] = static_cast<double>(w.StringGrid1->record_count());
  })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

  const QString documents = QString::fromStdString(setup.database) + QStringLiteral(".documents");
  QDir().mkpath(documents);
  tdm.documents_folder = documents;
  std::vector<PlainCell> cells;
  benchmark::RegisterBenchmark("import/xlsxwriter", [&](benchmark::State& state) {
    w.select_contracts();
    cells = plain_cells(*w.StringGrid1);
    const std::string file = (documents + QStringLiteral("/alone.xlsx")).toStdString();
    for (auto _ : state) write_alone(cells, file);
    state.counters["cells"] = static_cast<double>(cells.size());
    remove_files(documents);
  })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
  benchmark::RegisterBenchmark("import/window", [&](benchmark::State& state) {
    w.select_contracts();
    for (auto _ : state) {
      w.export_grid();
      state.PauseTiming();
      remove_files(documents);
      state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(w.StringGrid1->record_count());
  })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
  benchmark::RegisterBenchmark("register_sheet/window", [&](benchmark::State& state) {
    w.select_contracts();
    for (auto _ : state) {
      w.make_register_sheet();
      state.PauseTiming();
      remove_files(documents);
      state.ResumeTiming();
    }
  })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const auto ratio = [&](const char* name, const char* base, const char* measured) {
    const auto b = reporter.seconds.find(base);
    const auto m = reporter.seconds.find(measured);
    if (b == reporter.seconds.end() || m == reporter.seconds.end()) return;
    std::printf("%-10s %11.1f ms %11.1f ms %7.2f\n", name, b->second * 1e3, m->second * 1e3, m->second / b->second);
  };
  std::printf("\n%-10s %14s %14s %7s   (%lld rows, %d columns; messages shown: %d)\n", "work", "alone", "window",
              "ratio", static_cast<long long>(bare_rows), w.StringGrid1->column_count(), dialogs.messages);
  ratio("Выборка", "select/bare", "select/window");
  ratio("Импорт", "import/xlsxwriter", "import/window");
  if (const auto sheet = reporter.seconds.find("register_sheet/window"); sheet != reporter.seconds.end())
    std::printf("%-10s %14s %11.1f ms\n", "Реестр", "-", sheet->second * 1e3);
  benchmark::Shutdown();
  return 0;
}
