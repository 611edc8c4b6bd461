// The contract card on a large database, each beside the bare fetch of the same statements
// through db::Statement: opening the card (every lookup with its default, the streets, a client
// box of all clients in use, the client's group and contract numbers) and loading one contract
// with its register, holograms, version passport and EKLZ. Prints the times, the ratios and the
// peak memory of the process.
//
//   bench_dogovor [--database PATH] [--clients N] [--big-pseudonym N] [benchmark flags]
//
// The database is made once (in a child process, so its memory does not count) with the demo
// data generator and reused on later runs, by every benchmark program of the same sizes.

#include "app/client_lists.h"
#include "app/lookup_combo.h"
#include "app/reference_lists.h"
#include "bench_support.h"
#include "db/like.h"
#include "db/statement.h"
#include "forms/dogovor_/contract_header.h"
#include "forms/dogovor_/dogovor_.h"
#include "forms/dogovor_/dogovor_sql.h"
#include "forms/links/client_choice.h"

#include <QElapsedTimer>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class Opener : public forms::links::ClientChoice {
 public:
  QString text;
  int id = 0;
  QString client_text() const override { return text; }
  int client_id() const override { return id; }
};

using Query = std::pair<QString, std::vector<db::Param>>;

qint64 bare_fetch(db::Statement& statement, const std::vector<Query>& queries) {
  qint64 rows = 0;
  for (const auto& [sql, params] : queries) rows += bench::bare_fetch(statement, sql, params);
  return rows;
}

struct Contract {
  int client = 0, dognum = 0, dognumsuff = 0, kkm = 0, so = 0, gr = 0, passport = 0, street = 0, group = 0,
      model = 0, ifns = 0, client_group = 0;
};

}  // namespace

int main(int argc, char** argv) {
  bench::Program program(argc, argv);
  if (!program.ready) return 1;
  app::TDM& tdm = program.tdm;
  db::Statement statement(tdm.database());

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
    std::fprintf(stderr, "No contract with a complete register in %s\n", program.setup.database.c_str());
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
    bench::measure(name + "/bare", [&, name, queries](benchmark::State& state) {
      qint64 n = 0;
      for (auto _ : state) n = bare_fetch(statement, queries);
      rows[name] = n;
      state.counters["rows"] = static_cast<double>(n);
    });
  };
  bare("Open_card", open_queries);
  // Opening only: closing the card opened before is not timed.
  bench::measure("Open_card/window", [&](benchmark::State& state) {
    for (auto _ : state) {
      state.PauseTiming();
      card.reset();
      state.ResumeTiming();
      card = std::make_unique<forms::Tdogovor>(tdm, opener);
    }
    state.counters["clients"] = static_cast<double>(card->header->ComboBox3->count());
  });
  bare("Load_contract", load_queries);
  bench::measure(
      "Load_contract/window",
      [&](benchmark::State& state) {
        if (!card) card = std::make_unique<forms::Tdogovor>(tdm, opener);
        for (auto _ : state) {
          card->header->ComboBox1->setEditText(QString::number(k.dognum));
          card->header->ComboBox2->setEditText(QString::number(k.dognumsuff));
          card->NumberKeyDown(Qt::Key_F3);
        }
      },
      20);

  const bench::SummaryReporter& reporter = program.run();
  reporter.print_header("The contract card");
  for (const char* name : {"Open_card", "Load_contract"}) {
    const std::string n(name);
    reporter.print_ratio(n + " (" + std::to_string(rows[n]) + " rows)", n + "/bare", n + "/window");
  }
  std::printf("messages shown: %d\n",
              program.dialogs.messages);
  card.reset();
  benchmark::Shutdown();
  return 0;
}
