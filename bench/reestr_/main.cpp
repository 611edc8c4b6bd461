// The register window on a large database: "Выборка" of the contracts of one big pseudonym (about
// 20 000) with every column checked, against the bare fetch of the same statement through
// db::Statement; and "Импорт" of that grid, against libxlsxwriter writing the same cells (texts,
// numbers and dates, already sorted out) alone; and the register sheet. Prints the times and
// their ratios.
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
#include "office/xlsx/cell_value.h"

#include <xlsxwriter.h>

#include <QCheckBox>
#include <QDir>
#include <QListWidget>

#include <cstdio>

namespace {

class NoClient : public forms::links::ClientChoice {
 public:
  QString client_text() const override { return {}; }
  int client_id() const override { return 0; }
};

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
      case office::xlsx::CellValue::Kind::Text:
        worksheet_write_string(sheet, row, col, c.text.constData(), nullptr);
        break;
      case office::xlsx::CellValue::Kind::Number:
        worksheet_write_number(sheet, row, col, c.number, nullptr);
        break;
      case office::xlsx::CellValue::Kind::Date:
        worksheet_write_number(sheet, row, col, c.number, date);
        break;
      default:
        break;
    }
  }
  workbook_close(book);
}

void remove_files(const QString& folder) {
  QDir dir(folder);
  for (const QString& f : dir.entryList(QDir::Files)) dir.remove(f);
}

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

  const QString documents = QString::fromStdString(program.setup.database) + QStringLiteral(".documents");
  QDir().mkpath(documents);
  tdm.documents_folder = documents;
  const auto export_run = [&](void (forms::TReestr::*work)()) {
    return [&w, &documents, work](benchmark::State& state) {
      w.select_contracts();
      for (auto _ : state) {
        (w.*work)();
        state.PauseTiming();
        remove_files(documents);
        state.ResumeTiming();
      }
      state.counters["rows"] = static_cast<double>(w.StringGrid1->record_count());
    };
  };
  // The window's export before the library alone, so that the peak memory after it is that of
  // "Выборка" and "Импорт" (the library alone holds every cell until it saves).
  bench::measure("import/window", export_run(&forms::TReestr::export_grid));
  std::size_t cell_count = 0;
  bench::measure("import/xlsxwriter", [&](benchmark::State& state) {
    w.select_contracts();
    const std::vector<PlainCell> cells = plain_cells(*w.StringGrid1);
    cell_count = cells.size();
    const std::string file = (documents + QStringLiteral("/alone.xlsx")).toStdString();
    for (auto _ : state) write_alone(cells, file);
    state.counters["cells"] = static_cast<double>(cells.size());
    remove_files(documents);
  });
  bench::measure("register_sheet/window", export_run(&forms::TReestr::make_register_sheet));

  const bench::SummaryReporter& reporter = program.run();
  reporter.print_header("The register window (" + std::to_string(w.StringGrid1->record_count()) + " rows, " +
                        std::to_string(w.StringGrid1->column_count()) + " columns, " + std::to_string(cell_count) +
                        " cells)");
  reporter.print_ratio("Выборка", "select/bare", "select/window");
  reporter.print_ratio("Импорт", "import/xlsxwriter", "import/window");
  reporter.print_ratio("Реестр", {}, "register_sheet/window");
  std::printf("messages shown: %d\n", program.dialogs.messages);
  benchmark::Shutdown();
  return 0;
}
