/*
 * Carries a benchmark program from its command line to its summary table. The Program constructor
 * strips the options out of argv, lets a forked child build the database when its file is missing,
 * and then starts Qt and attaches the session. measure() queues bodies in one static list, which
 * Program::run registers with the library once per round and runs through SummaryReporter. The
 * reporter stores a time per benchmark and round, and print_ratio turns these into medians, so the
 * table makes sense only after run() has returned.
 */
#include "bench_support.h"

#include "app/Udmss.h"
#include "app/start_.h"
#include "db/statement.h"
#include "generator.h"
#include "schema/create_database.h"

#include <QDir>
#include <QFile>

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

// Compacts argv in place: kept never runs ahead of i, so no argument is overwritten before it is
// read. From "bench --clients 500 --benchmark_filter=x" argc becomes 2 and argv[1] the filter,
// left for the benchmark library. An option standing last without its value is left in argv too.
Setup parse_setup(int& argc, char** argv, const std::string& default_database) {
  Setup s;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (has_value && std::strcmp(argv[i], "--database") == 0)
      s.database = argv[++i];
    else if (has_value && std::strcmp(argv[i], "--clients") == 0)
      s.clients = std::atoi(argv[++i]);
    else if (has_value && std::strcmp(argv[i], "--big-pseudonym") == 0)
      s.big_pseudonym = std::atoi(argv[++i]);
    else if (has_value && std::strcmp(argv[i], "--rounds") == 0)
      s.rounds = std::max(1, std::atoi(argv[++i]));
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  if (s.database.empty()) s.database = default_database;
  // The sizes in the name keep databases of different sizes apart, and the user id does so for
  // users of one temporary folder: 100000, 20000 and user 1000 give
  // ctokkm-bench-100000-20000-1000.fdb.
  if (s.database.empty())
    s.database = QStringLiteral("%1/ctokkm-bench-%2-%3-%4.fdb")
                     .arg(QDir::tempPath())
                     .arg(s.clients)
                     .arg(s.big_pseudonym)
                     .arg(::getuid())
                     .toStdString();
  return s;
}

bool ensure_database(const Setup& s, const OwnDatabase* own) {
  const QString path = QString::fromStdString(s.database);
  // Existence is the whole test, so the sizes matter only on the run that makes the file.
  if (QFile::exists(path)) return true;
  if (own)
    std::fprintf(stderr, "Creating %s...\n", s.database.c_str());
  else
    std::fprintf(stderr, "Creating %s: %d clients, a pseudonym of %d contracts...\n", s.database.c_str(), s.clients,
                 s.big_pseudonym);
  const pid_t child = ::fork();
  if (child == 0) {
    // The child must leave by _exit: a return would run the rest of the program twice, and exit
    // would flush stdio buffers copied from the parent.
    int code = 0;
    try {
      // The work is done under another name and renamed at the end, so a run cut short leaves no
      // half-filled file that the test above would accept. What it does leave is removed by the
      // next attempt.
      const QString building = path + QStringLiteral(".building");
      QFile::remove(building);
      if (own) {
        own->make(building);
      } else {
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

void open_session(app::TDM& tdm, const Setup& setup) {
  tdm.database().attach(QString::fromStdString(setup.database), kLogin);
  tdm.database().start_transaction();
  app::load_session_constants(tdm);
}

void take_number_options(int& argc, char** argv, std::initializer_list<NumberOption> options, const char* usage) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (usage && std::strcmp(argv[i], "--help") == 0) {
      std::printf("%s\n", usage);
      std::exit(0);
    }
    const NumberOption* taken = nullptr;
    if (i + 1 < argc)
      for (const NumberOption& o : options)
        if (std::strcmp(argv[i], o.flag) == 0) taken = &o;
    if (taken)
      *taken->value = std::atoi(argv[++i]);
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
}

void add_clients(db::Statement& statement, int count) {
  for (int i = 0; i < count; ++i)
    statement.execute(QStringLiteral("insert into klient (klientformid, klientname, klientinn, klient1, klientstatus) "
                                     "values (1, ?, ?, ?, 1)"),
                      {QStringLiteral("КЛИЕНТ %1").arg(i), QStringLiteral("63%1").arg(i, 8, 10, QChar(u'0')),
                       QStringLiteral("ООО \"КЛИЕНТ %1\"").arg(i)});
}

void add_employees(db::Statement& statement, int count) {
  for (int i = 0; i < count; ++i)
    statement.execute(QStringLiteral("insert into \"sotr\" (sotrnameshort, sotrnamelong) values (?, ?)"),
                      {QStringLiteral("МАСТЕР %1.%1.").arg(i), QStringLiteral("МАСТЕР НОМЕР %1").arg(i)});
}

// Ranks the pseudonyms by distance from the wanted count: with 20000 wanted, groups of 19990 and
// 300 lie 10 and 19700 away, and the first is taken. Gives 0 when there are no contracts.
int big_pseudonym(db::Statement& statement, int contracts) {
  statement.execute(QStringLiteral("select first 1 dogdescrid from dogovor group by dogdescrid "
                                   "order by abs(count(*) - ?)"),
                    {contracts});
  const int id = statement.fetch() ? static_cast<int>(statement.integer(0)) : 0;
  statement.close();
  return id;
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

namespace {

struct Measured {
  std::string name;
  std::function<void(benchmark::State&)> body;
  int iterations;
};

std::vector<Measured>& measured() {
  static std::vector<Measured> all;
  return all;
}

// The load averages of the machine, as uptime shows them.
std::string load_average() {
  char text[64] = {0};
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (!std::fgets(text, sizeof text, f)) text[0] = 0;
    std::fclose(f);
  }
  std::string load(text);
  // The first three fields.
  std::size_t end = 0;
  // Each step starts one past the space just found. In "0.52 0.58 0.59 1/800 4242" the spaces at
  // 4, 9 and 14 are found and the first 14 characters kept. An empty text stops the loop at npos
  // and comes back empty.
  for (int field = 0; field < 3 && end != std::string::npos; ++field) end = load.find(' ', end + (field ? 1 : 0));
  return load.substr(0, end);
}

std::string allowed_cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) != 0) return "?";
  std::string cores;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &set)) cores += (cores.empty() ? "" : ",") + std::to_string(c);
  return cores;
}

}  // namespace

// Only queues the body, which runs later inside Program::run. Whatever it captures by reference
// must still be alive then.
void measure(const std::string& name, std::function<void(benchmark::State&)> body, int iterations) {
  measured().push_back({name, std::move(body), iterations});
}

SummaryReporter::SummaryReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const auto& r : runs)
    if (!r.error_occurred && r.run_type == Run::RT_Iteration) {
      // The bare name, without the suffixes the library adds for iterations and real time, so it
      // is the one print_ratio asks for.
      const std::string& name = r.run_name.function_name;
      seconds[name].push_back(r.real_accumulated_time / static_cast<double>(r.iterations));
      // The peak never falls, so later rounds would also carry the peaks of benchmarks registered
      // after this one.
      if (!peak_mb.count(name)) peak_mb[name] = peak_memory_mb();
    }
}

double SummaryReporter::seconds_of(const std::string& name) const {
  const auto found = seconds.find(name);
  if (found == seconds.end() || found->second.empty()) return -1.0;
  std::vector<double> sorted = found->second;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t n = sorted.size();
  // Five rounds give sorted[2]; four give the mean of sorted[1] and sorted[2].
  return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

void SummaryReporter::print_header(const std::string& title) const {
  std::printf("\n%s\nmedian of %d rounds; cores %s; load %s at the start, %s at the end\n", title.c_str(), rounds,
              allowed_cores().c_str(), load_before.c_str(), load_average().c_str());
  std::printf("%-32s %12s %12s %7s %14s\n", "action", "window, ms", "bare, ms", "ratio", "peak mem, MB");
}

void SummaryReporter::print_ratio(const std::string& label, const std::string& base,
                                  const std::string& measured) const {
  const double b = seconds_of(base);
  const double m = seconds_of(measured);
  // A benchmark left out, for instance by a filter, has -1 here: without the window's time the
  // line is dropped, without the bare time it gets dashes. Otherwise 0.2 s against 0.05 s prints
  // 200.0, 50.0 and 4.00.
  if (m < 0) return;
  const auto peak = peak_mb.find(measured);
  const double mb = peak == peak_mb.end() ? 0.0 : peak->second;
  if (b < 0)
    std::printf("%-32s %12.1f %12s %7s %14.1f\n", label.c_str(), m * 1e3, "-", "-", mb);
  else
    std::printf("%-32s %12.1f %12.1f %7.2f %14.1f\n", label.c_str(), m * 1e3, b * 1e3, m / b, mb);
}

double peak_memory_mb() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

namespace {

// Runs before the application exists: the database is made by a child process, and the platform
// must be chosen before Qt starts.
Setup prepare(int& argc, char** argv, bool& ready, const OwnDatabase* own) {
  if (own && own->take_options) own->take_options(argc, argv);
  Setup setup = parse_setup(argc, argv, own ? own->path : std::string());
  ready = ensure_database(setup, own);
  if (!ready) std::fprintf(stderr, "Could not create the database %s\n", setup.database.c_str());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return setup;
}

}  // namespace

// setup is initialised before application, which lets prepare fork and choose the platform first.
// Qt keeps the reference to argc, so argc and argv must outlive the Program. When ready is false
// no session is opened, and the caller must stop there.
Program::Program(int& argc, char** argv, const OwnDatabase* own)
    : setup(prepare(argc, argv, ready, own)), application(argc, argv) {
  benchmark::Initialize(&argc, argv);
  if (ready) open_session(tdm, setup);
}

const SummaryReporter& Program::run() {
  // Every round runs each benchmark once in the order registered.
  for (int round = 0; round < setup.rounds; ++round)
    for (const Measured& m : measured())
      benchmark::RegisterBenchmark(m.name.c_str(), m.body)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime()
          ->Iterations(m.iterations);
  reporter.rounds = setup.rounds;
  reporter.load_before = load_average();
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter;
}

}  // namespace bench
