// The requests window on a large database: the four request lists on 100 000 requests, each
// against the bare fetch of the statements it runs (the names of the keys, then the list), and the route-sheet export of 5 000 requests
// against libxlsxwriter writing the same cells alone. Prints the times and the ratios.
//
//   bench_zaivka [--database PATH] [--requests N] [--export-rows N] [benchmark flags]
//
// The database is made on the first run and reused on later ones.

#include "app/Udmss.h"
#include "bench_support.h"
#include "app/dialogs.h"
#include "app/result_grid.h"
#include "app/start_.h"
#include "db/database.h"
#include "db/statement.h"
#include "forms/zaivka_/current_page.h"
#include "forms/zaivka_/request_list.h"
#include "forms/zaivka_/route_page.h"
#include "forms/zaivka_/zaivka_.h"
#include "forms/zaivka_/zaivka_sql.h"
#include "office/xlsx/cell_value.h"
#include "schema/create_database.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Fixed dates inside the two years the requests are spread over, so every run on the reused
// database covers the same period: 3013 of 100000 requests are dated from the first to the second.
const QDate kFrom(2026, 12, 1);
const QDate kTo(2026, 12, 22);

struct Options {
  int requests = 100000;
  int export_rows = 5000;
};

void take_options(Options& s, int& argc, char** argv) {
  bench::take_number_options(argc, argv, {{"--requests", &s.requests}, {"--export-rows", &s.export_rows}},
                             "bench_zaivka [--database PATH] [--requests N] [--export-rows N] [benchmark flags]");
}

// Requests spread over two years up to the end of 2026, one in three open, with their clients,
// streets and employees.
void make_database(const Options& options, const QString& path) {
  db::Database database;
  schema::create_database(database, path, bench::kLogin);
  db::Statement s(database);
  bench::add_clients(s, 200);
  for (int i = 0; i < 50; ++i)
    s.execute(QStringLiteral("insert into street (streetname, streetsokr) values (?, 'УЛ')"),
              {QStringLiteral("УЛИЦА %1").arg(i)});
  bench::add_employees(s, 10);
  database.commit_retaining();
  const QString insert = QStringLiteral(
      "insert into zaivka (zaivkanum, zaivkadate, zaivkatime, zaivkaklientid, zaivkaklientdescr, zaivkadescr, "
      "zaivkastreetid, zaivkahouse, zaivkacityid, zaivkaspeedid, zaivkamastid, zaivkadescraddr, zaivkadogid, "
      "zaivkastatusid, zaivkastartmastid, zaivkainfoformast, zaivkafinishmastid, zaivkafinishdate, zaivkafinishtime, "
      "zaivkawork) values (?, ?, '09:30:00', ?, '', ?, ?, ?, 1, 1, 1, 'МАГАЗИН', 0, ?, ?, ?, ?, ?, ?, ?)");
  // The 730 days from here end on 31 December 2026, as neither year is a leap year.
  const QDate first(2025, 1, 1);
  for (int i = 0; i < options.requests; ++i) {
    // Open requests keep their finishing fields null. Request i = 4 is closed: dated 5 January
    // 2025, client 7, street 5, employee 6, finished the next day at 15:00.
    const bool open = i % 3 == 0;
    const QDate date = first.addDays(i % 730);
    const int master = 2 + i % 10;
    // The moduli repeat the counts added above: 200 clients from key 3, 50 streets from 1, ten
    // employees from 2. Change a count and its modulus together, since a modulus above its count
    // would point at missing rows.
    s.execute(insert, {i + 1, date, 3 + i % 200, QStringLiteral("НЕ ПЕЧАТАЕТ ЧЕК, ЗАМЯТИЕ ЛЕНТЫ %1").arg(i),
                       1 + i % 50, QString::number(1 + i % 120), open ? 1 : 0, master,
                       QStringLiteral("ВЗЯТЬ ЗАПЧАСТИ"), open ? db::Param(db::null) : db::Param(master),
                       open ? db::Param(db::null) : db::Param(date.addDays(1)),
                       open ? db::Param(db::null) : db::Param(QTime(15, 0)),
                       open ? db::Param(db::null) : db::Param(QStringLiteral("ЗАМЕНА ПЕЧАТАЮЩЕГО МЕХАНИЗМА"))});
  }
  database.commit_retaining();
  // ensure_database renames the file once this returns, so the attachment is closed here.
  database.detach();
}

// The same cells written by libxlsxwriter alone: texts as strings, plain numbers as numbers.
void bare_export(const std::vector<QStringList>& rows, const std::string& file) {
  lxw_workbook* wb = workbook_new(file.c_str());
  lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
  lxw_format* zero = workbook_add_format(wb);
  format_set_num_format(zero, "0");
  worksheet_set_column(ws, 0, 25, LXW_DEF_COL_WIDTH, zero);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < rows[r].size(); ++c) {
      // Sorting out the cells and converting the texts is part of the time measured here. An empty
      // cell matches neither branch and stays unwritten.
      const office::xlsx::CellValue v = office::xlsx::classify(rows[r][c]);
      if (v.kind == office::xlsx::CellValue::Kind::Number)
        worksheet_write_number(ws, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), v.number, zero);
      else if (v.kind == office::xlsx::CellValue::Kind::Text)
        worksheet_write_string(ws, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), v.text.toUtf8().constData(),
                               zero);
    }
  // Writes the file and frees the workbook with its sheet and formats.
  workbook_close(wb);
}

}  // namespace

int main(int argc, char** argv) {
  // Declared ahead of own, whose functions hold it by reference: Program's constructor fills it
  // from argv, and the forked child then reads the request count from it.
  Options options;
  // The name holds the user id and not the request count, so --requests shapes the data only when
  // the file is made.
  const bench::OwnDatabase own{
      QStringLiteral("%1/ctokkm-bench-zaivka-%2.fdb").arg(QDir::tempPath()).arg(::getuid()).toStdString(),
      [&options](int& count, char** values) { take_options(options, count, values); },
      [&options](const QString& path) { make_database(options, path); }};
  bench::Program program(argc, argv, &own);
  if (!program.ready) return 1;
  app::TDM& tdm = program.tdm;
  // Takes the exported files and is deleted with them when main returns.
  QTemporaryDir out;
  tdm.documents_folder = out.path();
  db::Statement statement(tdm.database());

  forms::Tzaivka w(tdm, nullptr);
  w.PageControl2->setCurrentIndex(forms::Tzaivka::kCurrent);
  std::map<std::string, qint64> rows;
  const char* const kinds[] = {"open", "open_in_period", "closed_in_period", "all_in_period"};
  for (int kind = 0; kind < 4; ++kind) {
    const std::string name = std::string("list_") + kinds[kind];
    const std::vector<db::Param> params = kind == 0 ? std::vector<db::Param>{} : std::vector<db::Param>{kFrom, kTo};
    // kind, params and name are captured by value because the loop ends before program.run() calls
    // the body; what is captured by reference lives as long as main.
    bench::measure(name + "/bare", [&, kind, params, name](benchmark::State& state) {
      qint64 n = 0;
      // The statements the window runs: the names of the keys, then the list.
      for (auto _ : state) {
        // The names of the keys count towards the time but not towards the rows.
        for (const QString& names : forms::zaivka_sql::kRequestNames) bench::bare_fetch(statement, names, {});
        n = bench::bare_fetch(statement, forms::zaivka_sql::kRequestLists[kind], params);
      }
      rows[name] = n;
      state.counters["rows"] = static_cast<double>(n);
    });
    bench::measure(name + "/window", [&, kind](benchmark::State& state) {
      for (auto _ : state) {
        // The lists share one window and take turns within a round, so each body sets its own list
        // and period again. The setting is part of the time.
        w.current->ComboBox4->setCurrentIndex(kind);
        w.current->DateTimePicker5->setDate(kFrom);
        w.current->DateTimePicker14->setDate(kTo);
        w.refresh_request_list();
      }
      state.counters["rows"] = static_cast<double>(w.current->StringGrid1->record_count());
    });
  }

  // The route sheet of export_rows requests from the open list, with typed arrival times.
  forms::zaivka::RoutePage& route = *w.route;
  route.StringGrid3->setRowCount(options.export_rows);
  {
    // names, the list and c all use the one statement: names must be ready before the list is
    // executed, and c is built on the open list.
    const forms::zaivka::RequestNames names(statement);
    statement.execute(forms::zaivka_sql::kRequestLists[0]);
    forms::zaivka::RequestLine c(statement, names);
    // Stops at the first of three: enough rows, the end of the list, or find_names giving false.
    // Rows past that get no items. Row 75 gets the arrival time 09:15.
    for (int r = 0; r < options.export_rows && statement.fetch() && c.find_names(statement); ++r) {
      const QStringList cells = {statement.text(c.number), c.client_text(statement, 2), c.address(statement),
                                 statement.text(c.text), QStringLiteral("09:%1").arg(r % 60, 2, 10, QChar(u'0')),
                                 QStringLiteral("10:00"), QStringLiteral("ЗАМЕНЕН БЛОК ПИТАНИЯ"), QString()};
      for (int col = 0; col < cells.size(); ++col) route.StringGrid3->setItem(r, col, new QTableWidgetItem(cells[col]));
    }
    statement.close();
  }
  // Gathered once here, so reading the grid is not part of the bare time.
  const std::vector<QStringList> route_rows = route.route_rows();
  bench::measure("export/bare", [&](benchmark::State& state) {
    const std::string file = (out.path() + QStringLiteral("/bare.xlsx")).toStdString();
    for (auto _ : state) bare_export(route_rows, file);
    rows["export"] = static_cast<qint64>(route_rows.size());
  });
  bench::measure("export/window", [&](benchmark::State& state) {
    for (auto _ : state) {
      route.export_route();
      // Deleting the exported file is kept out of the time, and leaves the folder clear for the
      // next round.
      state.PauseTiming();
      for (const QString& f : QDir(out.path()).entryList({"Маршрут*"})) QFile::remove(out.path() + "/" + f);
      state.ResumeTiming();
    }
  });

  // The bodies run here and fill rows, so the labels below can be built only afterwards.
  const bench::SummaryReporter& reporter = program.run();
  reporter.print_header("The requests window (" + std::to_string(options.requests) + " requests)");
  std::vector<std::string> names;
  for (const char* k : kinds) names.push_back(std::string("list_") + k);
  names.push_back("export");
  // The names must match those given to measure: list_open becomes list_open/bare and
  // list_open/window.
  for (const std::string& name : names)
    reporter.print_ratio(name + " (" + std::to_string(rows[name]) + " rows)", name + "/bare", name + "/window");
  std::printf("messages shown: %d\n", program.dialogs.messages);
  benchmark::Shutdown();
  return 0;
}
