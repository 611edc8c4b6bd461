#pragma once
// The acts of the demo registers: EKLZ replacements (some with the zeroing act that goes with
// them), zeroing acts on their own and withdrawals from maintenance. They are gathered while the
// registers are made and written at the end in the order of their dates, so that their numbers
// run with time as a centre's do: replacements and zeroing acts share one sequence (an act with
// both takes one number for the two), withdrawals have their own. Both go on from the highest
// number the database already holds.

#include "db/statement.h"

#include <QDate>
#include <QString>

#include <vector>

namespace db {
class Database;
}

namespace demo {

// The register an act is drawn up on, with what the act copies from its contract.
struct ActRegister {
  qint64 client = 0;
  qint64 kkm = 0;
  qint64 dog = 0;
  qint64 master = 0;
  qint64 ifns = 0;
  qint64 dognum = 0;
  int suffix = 0;
  QString rnm;
};

// Counter readings before the act: Z-report number and three money amounts with two decimals.
struct Readings {
  int z = 0;
  QString ozu, fp, eklz;
};

struct PendingAct {
  enum class Kind { Replacement, Zeroing, Withdrawal };
  Kind kind = Kind::Replacement;
  QDate date;
  ActRegister on;
  Readings before;
  qint64 old_eklz = 0, new_eklz = 0;  // a replacement's tapes
  bool with_zeroing = false;          // a replacement with its zeroing act
};

struct ActCounts {
  int replacements = 0;
  int zeroings = 0;
  int withdrawals = 0;
};

class Acts {
 public:
  explicit Acts(db::Database& database);

  void add(PendingAct act) { pending_.push_back(std::move(act)); }
  // Writes the acts gathered, oldest first, and forgets them. repair_kind and replacement_kind
  // are the kinds of zeroing act (typeaktzero) of a zeroing on its own and of one that goes with
  // a replacement.
  ActCounts write(qint64 repair_kind, qint64 replacement_kind);

 private:
  qint64 integer_of(const QString& sql);
  qint64 write_replacement(const PendingAct& act, const QString& number);
  void write_zeroing(const PendingAct& act, const QString& number, qint64 kind, qint64 replacement);
  void write_withdrawal(const PendingAct& act, const QString& number);

  db::Statement lookup_, replacement_, zeroing_, withdrawal_;
  std::vector<PendingAct> pending_;
};

}  // namespace demo
