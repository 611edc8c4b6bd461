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

}  // namespace support
