#pragma once
// A database that refuses some writes, as a server refuses a row for its own reasons: the
// refusal comes back as the engine's text, which no window may show.

#include "db/database.h"
#include "support/test_database.h"

#include <QString>

namespace support {

// Every insert or update of the table whose new row meets the condition (an SQL condition on
// NEW) is refused by a trigger with the engine text "refused by the server".
inline void refuse_writes(db::Database& database, const QString& table, const QString& condition) {
  const QString exception = QStringLiteral("E_REFUSED_") + table.toUpper();
  exec(database, QStringLiteral("create exception %1 'refused by the server'").arg(exception));
  exec(database, QStringLiteral("create trigger T_REFUSED_%1 for %2 before insert or update as "
                                "begin if (%3) then exception %4; end")
                     .arg(table.toUpper(), table, condition, exception));
}

// While it lives, every insert or update of the table whose new row meets the condition is
// refused with the exception E_FAULT (which the test creates once): one step of an operation made
// to fail, for the tables of refused steps.
class RefusedStep {
 public:
  RefusedStep(db::Database& database, const QString& table, const QString& condition = QStringLiteral("1 = 1"))
      : database_(database), trigger_(QStringLiteral("T_FAULT_%1").arg(++made())) {
    exec(database_, QStringLiteral("create trigger %1 for %2 before insert or update as begin if (%3) then "
                                   "exception E_FAULT; end")
                        .arg(trigger_, table, condition));
  }
  ~RefusedStep() {
    try {
      exec(database_, QStringLiteral("drop trigger %1").arg(trigger_));
    } catch (...) {
      // The database is dropped with the test; a trigger left behind there harms nothing.
    }
  }
  RefusedStep(const RefusedStep&) = delete;
  RefusedStep& operator=(const RefusedStep&) = delete;

 private:
  static int& made() {
    static int count = 0;
    return count;
  }
  db::Database& database_;
  QString trigger_;
};

}  // namespace support
