#pragma once
// The pieces every benchmark program shares. A program takes
//   [--database PATH] [--clients N] [--big-pseudonym N] [--rounds N] [benchmark flags]
// makes the database once (in a child process, so its memory does not count) with the demo-data
// generator, and reuses it on later runs. Its benchmarks run in rounds (5 unless --rounds says),
// each round every benchmark once in the order registered, so a window and its bare side take
// turns; the table gives each one's median over the rounds. Pin the program to a core for
// steadier figures on a shared machine: `taskset -c 3 bench_reestr`.

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "db/database.h"
#include "db/param.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace db {
class Statement;
}

namespace bench {

inline const db::Credentials kLogin{QStringLiteral("SYSDBA"), QStringLiteral("bench")};

// Messages are counted, never shown; every question is answered No (Yes once answer_yes is set,
// for a benchmark of an operation that asks before it writes).
class SilentDialogs : public app::Dialogs {
 public:
  void message(const QString&, const QString&, app::Icon) override { ++messages; }
  bool ask(const QString&, const QString&) override { return answer_yes; }
  QString open_file(QWidget*, const QString&, const QString&, const QString&, const QString&) override { return {}; }
  int show_modal(QDialog&) override { return 0; }
  bool open_document(const QString&) override { return true; }
  int messages = 0;
  bool answer_yes = false;
};

struct Setup {
  std::string database;
  int clients = 100000;
  int big_pseudonym = 20000;
  int rounds = 5;
};

// A program that makes a database of its own in place of the demo data: its default path, its
// own options taken out of argv first, and the maker of the database at a path (run in the child
// process; it throws when it fails).
struct OwnDatabase {
  std::string path;
  std::function<void(int& argc, char** argv)> take_options;
  std::function<void(const QString& path)> make;
};

// Takes the options above out of argv. The default database is default_database when given, else
// a file of the temporary folder named by its sizes, so every benchmark program reuses the one
// made first.
Setup parse_setup(int& argc, char** argv, const std::string& default_database = {});

// Makes the database when it does not exist yet, with the demo data unless own is given; false
// when that failed.
bool ensure_database(const Setup& setup, const OwnDatabase* own = nullptr);

// Attaches the session to the database and starts its transaction; reads the session constants
// as the start window does.
void open_session(app::TDM& tdm, const Setup& setup);

// A program's own number options ("--requests N"), taken out of argv before the shared ones; an
// option missing keeps its value. With usage given, "--help" prints it and ends the program.
struct NumberOption {
  const char* flag;
  int* value;
};
void take_number_options(int& argc, char** argv, std::initializer_list<NumberOption> options,
                         const char* usage = nullptr);

// For a database a benchmark makes of its own: clients "КЛИЕНТ i" (legal form 1, INN 63 and i in
// eight digits) and employees "МАСТЕР i.i.", their keys following the rows the schema creates.
void add_clients(db::Statement& statement, int count);
void add_employees(db::Statement& statement, int count);

// The pseudonym whose contracts come nearest the given count.
int big_pseudonym(db::Statement& statement, int contracts);

// The bare fetch: every column of every row read as text; the number of rows.
qint64 bare_fetch(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params);

// Adds name, with real time in milliseconds and a fixed number of iterations a round, to the
// benchmarks Program::run runs in rounds.
void measure(const std::string& name, std::function<void(benchmark::State&)> body, int iterations = 1);

// Collects the real time of every round of every benchmark for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter();
  void ReportRuns(const std::vector<Run>& runs) override;
  // Median over the rounds of a benchmark's mean seconds, or a negative number when it did not run.
  double seconds_of(const std::string& name) const;
  // The summary is one table per run: a line per action with the window's time, the bare time
  // (the statements or the library alone), their ratio, and the process's peak memory once the
  // window's benchmark had run its first round (benchmarks run in the order registered, so an
  // action's growth over the one before shows). The title line gives the rounds, the cores the
  // process may run on and the machine's load when the run began and when it ended.
  void print_header(const std::string& title) const;
  // One line of the table; base may be empty (or not run) for an action without a bare side.
  void print_ratio(const std::string& label, const std::string& base, const std::string& measured) const;

  std::map<std::string, std::vector<double>> seconds;  // by benchmark, a round each
  std::map<std::string, double> peak_mb;               // by benchmark, after its first round
  int rounds = 0;
  std::string load_before;
};

// The process's peak resident memory in megabytes.
double peak_memory_mb();

// What a benchmark program's main holds: the options, the database made once, the application on
// the offscreen platform (unless another is set), benchmark's own flags taken, and a session
// attached to the database with silent dialogs. ready is false when the database could not be made.
struct Program {
  Program(int& argc, char** argv, const OwnDatabase* own = nullptr);
  // Runs the registered benchmarks and returns the reporter for the summary.
  const SummaryReporter& run();

  bool ready = false;  // set while setup is made, so declared first
  Setup setup;
  QApplication application;
  SilentDialogs dialogs;
  app::TDM tdm{dialogs};
  SummaryReporter reporter;
};

}  // namespace bench
