// The contract card on a large database, each beside the bare fetch of the same statements
// through db::Statement: opening the card (every lookup with its default, the streets, a client
// box of all clients in use, the client's group and contract numbers) and loading one contract
// with its register, holograms, version passport and EKLZ. Prints the times, the ratios and the
// peak memory of the process.
//
//   bench_dogovor [--database PATH] [--clients N] [benchmark flags]
//
// The database is made once (in a child process, so its memory does not count) with the demo
// data generator and reused on later runs; by default it is the main window benchmark's.

#include "app/Udmss.h"
#include "app/client_lists.h"
#include "app/dialogs.h"
#include "app/lookup_combo.h"
#include "app/reference_lists.h"
#include "app/session_constants.h"
#include "db/database.h"
#include "db/like.h"
#include "db/statement.h"
#include "forms/dogovor_/contract_header.h"
#include "forms/dogovor_/dogovor_.h"
#include "forms/dogovor_/dogovor_sql.h"
#include "forms/links/client_choice.h"
#include "generator.h"
#include "schema/create_database.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

class Opener : public forms::links::ClientChoice {
 public:
  QString text;
  int id = 0;
  QString client_text() const override { return text; }
  int client_id() const override { return id; }
};

struct Setup {
  std::string database;
  int clients = 100000;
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
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  return s;
}

bool ensure_database(const Setup& s) {
  const QString path = QString::fromStdString(s.database);
  if (QFile::exists(path)) return true;
  std::fprintf(stderr, "Creating %s: %d clients...\n", s.database.c_str(), s.clients);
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
        options.big_pseudonym = 20000;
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

using Query = std::pair<QString, std::vector<db::Param>>;

// The bare fetch: every column of every row read as text.
qint64 bare_fetch(db::Statement& statement, const std::vector<Query>& queries) {
  qint64 rows = 0;
  for (const auto& [sql, params] : queries) {
    statement.execute(sql, params);
    const int columns = statement.column_count();
    while (statement.fetch()) {
      for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(statement.text(c));
      ++rows;
    }
    statement.close();
  }
  return rows;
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

struct Contract {
  int client = 0, dognum = 0, dognumsuff = 0, kkm = 0, so = 0, gr = 0, passport = 0, street = 0, group = 0,
      model = 0, ifns = 0, client_group = 0;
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
  for (const auto& row : app::kSessionConstantRows) {
    statement.execute(QStringLiteral("select constprogdata from constprog where constprogid = ?"), {row.row});
    if (statement.fetch()) tdm.constants.*row.value = static_cast<int>(statement.integer(0));
    statement.close();
  }

  // A contract in force whose register has every part.
  Contract k;
  statement.execute(QStringLiteral(
      "select first 1 dogclientid, dognum, dognumsuff, dogkkmid, kkmsoid, kkmgpid, kkmverpaspid, dogstreetid, "
      "dogdescrid, kkmkktid, dogifnsid from dogovor join kkm on kkmid = dogkkmid "
      "join klient on klientid = dogclientid where kkmeklzid > 0 and kkmsoid > 0 and kkmgpid > 0 "
      "and kkmverpaspid > 0 and klientstatus = 1 and dogstatusid = ? and exists (select 1 from subdescr "
      "where subdescrid = dogsektion and subdescrdescrid = dogdescrid)"),
                    {tdm.constants.dogtrue});
  if (statement.fetch()) {
    int* fields[] = {&k.client, &k.dognum, &k.dognumsuff, &k.kkm, &k.so,    &k.gr,
                     &k.passport, &k.street, &k.group,     &k.model, &k.ifns};
    for (int c = 0; c < 11; ++c) *fields[c] = static_cast<int>(statement.integer(c));
  }
  statement.close();
  statement.execute(app::lists::kClientGroup, {k.client});
  if (statement.fetch()) k.client_group = static_cast<int>(statement.integer(0));
  statement.close();
  if (k.client == 0) {
    std::fprintf(stderr, "No contract with a complete register in %s\n", setup.database.c_str());
    return 1;
  }
  Opener opener;
  opener.id = k.client;
  opener.text = QStringLiteral("КЛИЕНТ");

  namespace lists = app::lists;
  namespace sql = forms::dogovor_sql;
  const std::vector<Query> open_queries = {
      {lists::kPseudonyms.sql, {}},
      {sql::kTariffsWithWording, {}},
      {lists::kEmployees.sql, {}},
      {lists::kContractStatuses.sql, {}},
      {lists::kContractTypes.sql, {}},
      {lists::kModels.sql, {}},
      {sql::kModelHasTextPart, {k.model}},
      {lists::kActivities.sql, {}},
      {lists::kTradePoints.sql, {}},
      {lists::kTowns.sql, {}},
      {lists::kInspectorates.sql, {}},
      {QStringLiteral("select ifnsidcity from ifns where ifnsid = ?"), {k.ifns}},
      {lists::kStreetsStartingWith, {db::like_starts(QStringLiteral("АБАЕВА")), QStringLiteral("УЛ")}},
      {app::kLegalFormNames, {}},
      {app::kClientRowsOfStatus, {lists::kActiveClient}},
      {lists::kClientGroup, {k.client}},
      {lists::kSubdivisionsOfGroup, {k.client_group}},
      {sql::kContractNumbersOfClient, {k.client}},
      {sql::kSuffixesOfNumber, {k.dognum}},
  };
  const std::vector<Query> load_queries = {
      {sql::kContractNumbersOfClient, {k.client}},
      {sql::kSuffixesOfNumber, {k.dognum}},
      {sql::kContractOfClient, {k.dognumsuff, k.dognum, k.client}},
      {sql::kRegister, {k.kkm}},
      {sql::kModelHasTextPart, {k.model}},
      {sql::kHologram, {k.so}},
      {sql::kHologram, {k.gr}},
      {sql::kPassport, {k.passport}},
      {sql::kStreet, {k.street}},
      {sql::kContractNumbersOfClient, {k.client}},
      {sql::kSuffixesOfNumber, {k.dognum}},
      {QStringLiteral("select ifnsidcity from ifns where ifnsid = ?"), {k.ifns}},
      {lists::kClientGroup, {k.client}},
      {lists::kSubdivisionsOfGroup, {k.client_group}},
      {lists::kSubdivisionsOfGroup, {k.group}},
  };

  // Where the opening's time goes: one bare pass of each statement, the slowest named.
  for (const Query& q : open_queries) {
    QElapsedTimer timer;
    timer.start();
    const qint64 n = bare_fetch(statement, {q});
    if (timer.elapsed() >= 20)
      std::fprintf(stderr, "%6lld ms %7lld rows  %s\n", static_cast<long long>(timer.elapsed()),
                   static_cast<long long>(n), q.first.left(70).toUtf8().constData());
  }

  std::map<std::string, qint64> rows;
  std::unique_ptr<forms::Tdogovor> card;
  auto bare = [&](const std::string& name, const std::vector<Query>& queries) {
    benchmark::RegisterBenchmark((name + "/bare").c_str(), [&, name, queries](benchmark::State& state) {
      qint64 n = 0;
      for (auto _ : state) n = bare_fetch(statement, queries);
      rows[name] = n;
      state.counters["rows"] = static_cast<double>(n);
    })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
  };
  bare("Open_card", open_queries);
  benchmark::RegisterBenchmark("Open_card/window", [&](benchmark::State& state) {
    for (auto _ : state) {
      card.reset();
      card = std::make_unique<forms::Tdogovor>(tdm, opener);
    }
    state.counters["clients"] = static_cast<double>(card->header->ComboBox3->count());
  })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
  bare("Load_contract", load_queries);
  benchmark::RegisterBenchmark("Load_contract/window", [&](benchmark::State& state) {
    if (!card) card = std::make_unique<forms::Tdogovor>(tdm, opener);
    for (auto _ : state) {
      card->header->ComboBox1->setEditText(QString::number(k.dognum));
      card->header->ComboBox2->setEditText(QString::number(k.dognumsuff));
      card->NumberKeyDown(Qt::Key_F3);
    }
  })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  std::printf("\n%-16s %8s %11s %11s %7s\n", "operation", "rows", "bare, ms", "window, ms", "ratio");
  for (const char* name : {"Open_card", "Load_contract"}) {
    const auto b = reporter.seconds.find(std::string(name) + "/bare");
    const auto w = reporter.seconds.find(std::string(name) + "/window");
    if (b == reporter.seconds.end() || w == reporter.seconds.end()) continue;
    std::printf("%-16s %8lld %11.1f %11.1f %7.2f\n", name, static_cast<long long>(rows[name]), b->second * 1e3,
                w->second * 1e3, w->second / b->second);
  }
  std::printf("peak memory (ru_maxrss): %.1f MB; messages shown: %d\n", static_cast<double>(usage.ru_maxrss) / 1024.0,
              dialogs.messages);
  card.reset();
  benchmark::Shutdown();
  return 0;
}
