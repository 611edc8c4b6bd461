// The passport window on a large database: opening it (every list of its seven tabs), the
// register searches of the tab "ККМ" (F5 by part of the number, F3 loading the register found,
// F8 clearing) and registering a new register with its EKLZ, holograms and passport (add_kkm),
// each beside the bare statements through db::Statement. Prints the times and their ratios.
//
//   bench_psapver [--database PATH] [--clients N] [--big-pseudonym N] [benchmark flags]
//
// The database is made once with the demo data generator and reused (bench_support.h).

#include "app/client_lists.h"
#include "app/lookup_combo.h"
#include "app/reference_lists.h"
#include "app/writing.h"
#include "bench_support.h"
#include "db/like.h"
#include "db/statement.h"
#include "forms/links/contract_card.h"
#include "forms/psapver_/kkm_tab.h"
#include "forms/psapver_/psapver_.h"
#include "forms/psapver_/psapver_sql.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

#include <cstdio>

namespace {

namespace sql = forms::psapver_sql;

// The F5 benchmarks search for this text on both sides, bare and window, so that they match the
// same registers; F8 uses it to have something to clear.
const QString kFragment = QStringLiteral("123");

// Stands in for the contract card the passport window is opened from. The client is fixed at id 1
// and the passport number is left empty; main fills in the model before the first window is made.
// If no model has a register, the model stays empty with id 0.
struct Card : forms::links::ContractCard {
  QString model;
  int model_no = 0;
  QString client_text() const override { return {}; }
  int client_id() const override { return 1; }
  QString model_text() const override { return model; }
  int model_id() const override { return model_no; }
  QString passport_number_text() const override { return {}; }
};

// A number of `length` digits, different for each n.
QString digits(qint64 n, int length) { return QString::number(n).rightJustified(length, QLatin1Char('0')).right(length); }

// An EKLZ factory number with its check digit.
QString eklz_number(qint64 n) {
  // The twelve digits are weighted 1, 3, 1, 3 from the left, and the thirteenth brings the sum up
  // to a multiple of ten. For n = 9900001 the twelve are 000009900001, the sum is 9*3 + 9*1 + 1*3
  // = 39 and the check digit is 1. The outer remainder turns 10 into 0 when the sum already ends
  // in 0.
  QString twelve = digits(n, 12);
  int s = 0;
  for (int i = 0; i < 12; ++i) s += (twelve.at(i).unicode() - u'0') * (i % 2 == 0 ? 1 : 3);
  return twelve + QString::number((10 - s % 10) % 10);
}

}  // namespace

// The benchmarks share one window, one statement and one serial counter, and rely on running in
// the order written: opening leaves the window the others work on, and F5 leaves the list that F3
// loads from.
int main(int argc, char** argv) {
  bench::Program program(argc, argv);
  if (!program.ready) return 1;
  app::TDM& tdm = program.tdm;
  db::Statement statement(tdm.database());

  // The model with the most registers.
  Card card;
  // Used only when the query below finds no model; otherwise the model's own kktnumcount sets how
  // many digits a register number has.
  int number_length = 8;
  statement.execute(QStringLiteral(
      "select first 1 kktid, kktname, kktnumcount from kkt join kkm on kkmkktid = kktid "
      "group by kktid, kktname, kktnumcount order by count(*) desc"));
  if (statement.fetch()) {
    card.model_no = static_cast<int>(statement.integer(0));
    card.model = statement.text(1);
    number_length = static_cast<int>(statement.integer(2));
  }
  statement.close();

  // Declared outside the benchmarks because the window of the last opening is kept for the F5, F3,
  // F8 and add_kkm benchmarks.
  std::unique_ptr<forms::Tpaspver> window;
  bench::measure("open/window", [&](benchmark::State& state) {
    for (auto _ : state) {
      // The previous window is destroyed before the next is built, so two never exist at once. The
      // timer is not paused, so from the second pass on this closing counts in the time.
      window.reset();
      window = std::make_unique<forms::Tpaspver>(tdm, card, forms::PassportOpening::add_register(QDate::currentDate()));
    }
  });
  // The statements the window runs as it opens, in its order: the lists of its tabs (the clients
  // read as the client boxes read them: the legal forms, then the clients unsorted), then the
  // passport versions, the client's signer and the model of the opening. Of the act lists only the
  // EKLZ tab's: the other act tabs read theirs when first shown.
  bench::measure("open/bare", [&](benchmark::State& state) {
    namespace lists = app::lists;
    for (auto _ : state) {
      for (const QString* list : {&lists::kPseudonyms.sql, &lists::kTowns.sql, &lists::kInspectorates.sql,
                                  &lists::kModels.sql, &app::kLegalFormNames, &app::kClientRows,
                                  &lists::kZeroingActKinds.sql, &sql::kEmployees, &sql::kEklzActs})
        bench::bare_fetch(statement, *list, {});
      // These three depend on the card, so they take the same model and client that the window
      // gets through it.
      bench::bare_fetch(statement, sql::kPassportVersions, {card.model_no});
      bench::bare_fetch(statement, sql::kClientSigner, {card.client_id()});
      bench::bare_fetch(statement, sql::kModel, {card.model});
    }
  });

  // Kept outside the benchmark because the closing summary prints it too; only the bare F5 sets
  // it.
  qint64 found = 0;
  bench::measure("F5_number_contains/bare", [&](benchmark::State& state) {
    for (auto _ : state)
      found = bench::bare_fetch(statement, sql::kRegistersByNumberAndText,
                                {db::like_contains(kFragment), db::like_contains(QString()), card.model_no});
    state.counters["rows"] = static_cast<double>(found);
  });
  bench::measure("F5_number_contains/window", [&](benchmark::State& state) {
    forms::KkmTab& k = *window->kkm;
    for (auto _ : state) {
      // The key handler is called directly, without a key event. Setting the text is part of the
      // timed pass.
      k.ComboBox55->setEditText(kFragment);
      k.ComboBox55KeyDown(Qt::Key_F5);
    }
    state.counters["rows"] = static_cast<double>(k.ComboBox55->count());
  });

  bench::measure("F3_load_register/bare", [&](benchmark::State& state) {
    // The first register in the list left by the F5 benchmark, the same entry the window benchmark
    // selects with index 0. With an empty list the id is 0 and the statements still run.
    const int kkm = window->kkm->ComboBox55->count() > 0 ? window->kkm->ComboBox55->id_at(0) : 0;
    for (auto _ : state) {
      statement.execute(sql::kRegister, {kkm});
      // Columns 5 to 8 of the register row are the keys of its parts: two holograms, the passport
      // and the EKLZ, in that order. They stay 0 when no row comes back.
      qint64 keys[4] = {0, 0, 0, 0};
      if (statement.fetch())
        for (int i = 0; i < 4; ++i) keys[i] = statement.integer(5 + i);
      // The keys are copied out first, because the same statement is executed again for the parts.
      statement.close();
      bench::bare_fetch(statement, sql::kPassport, {static_cast<int>(keys[2])});
      bench::bare_fetch(statement, sql::kEklz, {static_cast<int>(keys[3])});
      for (int i = 0; i < 2; ++i)
        bench::bare_fetch(statement, QStringLiteral("select GOLOGRNUM, GOLOGRYEAR from gologr where GOLOGRID = ?"),
                          {static_cast<int>(keys[i])});
    }
  });
  bench::measure("F3_load_register/window", [&](benchmark::State& state) {
    forms::KkmTab& k = *window->kkm;
    for (auto _ : state) {
      k.ComboBox55->setCurrentIndex(0);
      k.ComboBox55KeyDown(Qt::Key_F3);
    }
  });
  bench::measure("F8_clear/window", [&](benchmark::State& state) {
    forms::KkmTab& k = *window->kkm;
    for (auto _ : state) {
      // Filling the list again is not timed, but it is needed in each pass: after the first F8
      // there would be nothing left to clear.
      state.PauseTiming();
      k.ComboBox55->setEditText(kFragment);
      k.ComboBox55KeyDown(Qt::Key_F5);
      state.ResumeTiming();
      k.ComboBox55KeyDown(Qt::Key_F8);
    }
  });

  // New numbers for every register added: none of them in the database yet.
  qint64 serial = 9900000;
  auto taken = [&](const QString& sql_text, const QString& value) {
    statement.execute(sql_text, {value});
    // The answer is saved before closing, which frees the shared statement for the next check.
    const bool found = statement.fetch();
    statement.close();
    return found;
  };
  // Steps forward until the register number, both hologram numbers, the passport number and the
  // EKLZ number made from the serial are all free. The offset of 5000000 keeps the two holograms
  // apart: serial 9900001 gives 9900001 and, from the last seven digits of 14900001, 4900001.
  auto next_serial = [&] {
    do {
      ++serial;
    } while (taken(QStringLiteral("select kkmid from kkm where kkmnum = ?"), digits(serial, number_length)) ||
             taken(QStringLiteral("select gologrid from gologr where gologrnum containing ?"), digits(serial, 7)) ||
             taken(QStringLiteral("select gologrid from gologr where gologrnum containing ?"),
                   digits(serial + 5000000, 7)) ||
             taken(QStringLiteral("select paspver from paspver where paspvernum containing ?"), digits(serial, 7)) ||
             taken(QStringLiteral("select eklzid from eklz where eklzzn = ?"), eklz_number(serial)));
  };
  auto fill = [&](forms::KkmTab& k) {
    next_serial();
    k.Edit27->setText(digits(serial, number_length));
    // The counter of the window benchmark finds the added registers by this value.
    k.Edit30->setText(QStringLiteral("77"));
    k.ComboBox52->setEditText(digits(serial, 7));
    k.ComboBox53->setEditText(digits(serial + 5000000, 7));
    // Both dates follow the one already in DateTimePicker9, so the three agree.
    k.DateTimePicker10->setDate(k.DateTimePicker9->date());
    k.DateTimePicker11->setDate(k.DateTimePicker9->date());
    k.ComboBox54->setEditText(digits(serial, 7));
    k.ComboBox49->setEditText(eklz_number(serial));
    k.ComboBox50->setEditText(digits(serial, 10));
  };
  bench::measure("add_kkm/window", [&](benchmark::State& state) {
    forms::KkmTab& k = *window->kkm;
    // Questions are to be answered with yes only while registers are being added; the setting is
    // put back after the loop.
    program.dialogs.answer_yes = true;
    for (auto _ : state) {
      state.PauseTiming();
      // Untimed, since the search for a free serial runs several queries of its own.
      fill(k);
      state.ResumeTiming();
      k.add_kkm();
    }
    program.dialogs.answer_yes = false;
    // Counts the registers in the whole database that carry this value, so in a reused database
    // those of earlier runs are included.
    state.counters["registers"] = static_cast<double>(bench::bare_fetch(
        statement, QStringLiteral("select kkmid from kkm where kkmrnm = '77'"), {}));
  }, 4);
  // The same statements, one after another, each committed on its own (the window commits them
  // together, once).
  bench::measure("add_kkm/bare", [&](benchmark::State& state) {
    const QDate today = QDate::currentDate();
    // The hologram statements look within the current calendar year, bounded by these two dates.
    const QDate first(today.year(), 1, 1);
    const QDate last(today.year(), 12, 31);
    for (auto _ : state) {
      state.PauseTiming();
      next_serial();
      state.ResumeTiming();
      const QString number = digits(serial, number_length);
      const QString gr = digits(serial, 7);
      const QString so = digits(serial + 5000000, 7);
      const QString zn = eklz_number(serial);
      const QString rn = digits(serial, 10);
      bench::bare_fetch(statement, sql::kKkmExists, {card.model_no, number, QString()});
      // Slots: 0 the GR hologram, 1 the SO hologram, 2 the EKLZ, 3 the passport. A slot stays 0 if
      // its part is not found after the insert.
      int ids[4] = {0, 0, 0, 0};
      // Adds one part as three steps: the duplicate check, the insert with its own commit, and the
      // search that gives the new row's id. The result of the check is not used, as next_serial
      // has already chosen free numbers; it runs for its cost.
      auto part = [&](int slot, const QString& exists_sql, std::vector<db::Param> exists, const QString& insert_sql,
                      std::vector<db::Param> insert, const QString& find_sql, std::vector<db::Param> find) {
        bench::bare_fetch(statement, exists_sql, exists);
        app::write_and_commit(tdm, statement, insert_sql, insert, app::kInsertFailed);
        // If several rows match, the last one fetched gives the id.
        statement.execute(find_sql, find);
        while (statement.fetch()) ids[slot] = static_cast<int>(statement.integer(0));
        statement.close();
      };
      part(0, sql::kHologramExists, {gr, QStringLiteral("GR"), first, last}, sql::kInsertHologram,
           {gr, QStringLiteral("GR"), today}, sql::kHologramsHolding,
           {gr, 7, db::like_contains(gr), QStringLiteral("GR"), first, last});
      part(1, sql::kHologramExists, {so, QStringLiteral("SO"), first, last}, sql::kInsertHologram,
           {so, QStringLiteral("SO"), today}, sql::kHologramsHolding,
           {so, 7, db::like_contains(so), QStringLiteral("SO"), first, last});
      // The length given here is 13, twelve digits and the check digit, against 7 for the
      // holograms and the passport.
      part(2, sql::kEklzExists, {zn, rn}, sql::kInsertEklz, {rn, zn, today}, sql::kEklzHoldingZn,
           {zn, 13, db::like_contains(zn)});
      part(3, sql::kPassportExists, {QStringLiteral("01"), gr}, sql::kInsertPassport, {QStringLiteral("01"), gr, today},
           sql::kPassportsHolding, {gr, 7, db::like_contains(gr), QStringLiteral("01")});
      bench::bare_fetch(statement, sql::kEklz, {ids[2]});
      // The register goes in after its parts because its row carries their four ids. Its own new
      // id is needed for the updates that follow.
      const int kkm = static_cast<int>(app::insert_and_commit(
          tdm, statement, sql::kInsertKkm,
          {today, number, QString(), card.model_no, 0, ids[3], ids[2], ids[0], ids[1], QString(), QStringLiteral("77")},
          app::kInsertFailed));
      // The link is written from the other side as well: the EKLZ, both holograms and the passport
      // each receive the register's id, every update with its own commit.
      app::write_and_commit(tdm, statement, sql::kFitEklz, {kkm, ids[2]}, app::kInsertFailed);
      app::write_and_commit(tdm, statement, sql::kFitHologram, {kkm, ids[0]}, app::kInsertFailed);
      app::write_and_commit(tdm, statement, sql::kFitHologram, {kkm, ids[1]}, app::kInsertFailed);
      app::write_and_commit(tdm, statement, sql::kFitPassport, {kkm, ids[3]}, app::kInsertFailed);
    }
  }, 4);

  const bench::SummaryReporter& reporter = program.run();
  reporter.print_header("The passport window");
  reporter.print_ratio("open (all lists)", "open/bare", "open/window");
  reporter.print_ratio("F5 number contains", "F5_number_contains/bare", "F5_number_contains/window");
  reporter.print_ratio("F3 load register", "F3_load_register/bare", "F3_load_register/window");
  // Clearing has no bare counterpart, so the name of the bare benchmark is left empty.
  reporter.print_ratio("F8 clear", {}, "F8_clear/window");
  reporter.print_ratio("add_kkm", "add_kkm/bare", "add_kkm/window");
  std::printf("rows found by F5: %lld; messages shown: %d\n", static_cast<long long>(found), program.dialogs.messages);
  benchmark::Shutdown();
  return 0;
}
