#pragma once
// Fills a database of the program with demo data made by rule: clients with valid registration
// numbers, their contracts, registers with EKLZ, holograms and version passports, the acts drawn
// up on them, visits and service requests, and the catalogue rows they refer to. The data lies
// around a given day, as a centre's does on the day it is looked at: contracts of the last years,
// visits of this month and the months before, tapes and stickers some of which are due, requests
// of the last weeks. The same seed and day on the same starting database give the same rows.

#include <QDate>
#include <QString>

#include <cstdint>

namespace db {
class Database;
}

namespace demo {

struct Options {
  std::uint64_t seed = 1;
  int clients = 300;
  int big_pseudonym = 0;    // contracts put under one extra pseudonym of their own
  int commit_every = 2000;  // clients between two commits
  QDate today = QDate::currentDate();  // the day the data is made around
};

// A tape's service life: it ends this many months after its activation.
inline constexpr int kEklzLifeMonths = 13;

struct Summary {
  int clients = 0;
  int contracts = 0;
  int terminated = 0;
  int registers = 0;
  int eklz = 0;
  int holograms = 0;
  int passports = 0;
  int visits = 0;
  int requests = 0;
  int employees = 0;
  int models = 0;
  int replacement_acts = 0;
  int zeroing_acts = 0;
  int withdrawal_acts = 0;
  // Due items of the registers under contracts in force, on options.today.
  int tapes_past_end = 0;      // the fitted tape's life ended before today
  int tapes_ending_soon = 0;   // it ends today or within the next 30 days
  int stickers_of_old_year = 0;  // the fitted СО sticker is of an earlier year
  int without_visit = 0;       // no visit in today's month
  qint64 big_pseudonym_id = 0;  // 0 without --big-pseudonym
  QString big_pseudonym_name;
};

// `database` is attached with its transaction started and holds the program's structure and
// seed rows; everything is committed (commit-retaining) when this returns.
Summary generate(db::Database& database, const Options& options);

}  // namespace demo
