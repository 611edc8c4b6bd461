#pragma once
// Fills a database of the program with demo data made by rule: clients with valid registration
// numbers, their contracts, registers with EKLZ, holograms and version passports, visits and
// service requests, and the catalogue rows they refer to. The same seed on the same starting
// database gives the same rows.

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
};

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
  qint64 big_pseudonym_id = 0;  // 0 without --big-pseudonym
  QString big_pseudonym_name;
};

// `database` is attached with its transaction started and holds the program's structure and
// seed rows; everything is committed (commit-retaining) when this returns.
Summary generate(db::Database& database, const Options& options);

}  // namespace demo
