#pragma once
// The writing pattern: one statement, then commit-retaining; on failure the screen's message,
// rollback-retaining, and the operation stops.

#include "db/param.h"

#include <QString>

#include <vector>

namespace db {
class Statement;
}

namespace app {

class TDM;

inline const QString kInsertFailed = QStringLiteral("Ошибка при добавлении данных! Данные не введены.");
inline const QString kUpdateFailed = QStringLiteral("Ошибка при добавлении данных! Данные не изменены.");
inline const QString kInputErrorCaption = QStringLiteral("Ошибка Ввода");

// Runs the insert or update and makes it permanent at once. When the database refuses it, shows
// failure (caption "Ошибка Ввода", error icon), rolls back with rollback-retaining, closes the
// statement and stops silently. A text the database's code page cannot hold stops before the
// statement runs, with a message naming the character.
void write(TDM& tdm, db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
           const QString& failure = kInsertFailed);

// The same for an insert ... returning whose first column is the new row's key: the key the
// database gave the row (0 when the statement returned no row).
qint64 write_returning(TDM& tdm, db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
                       const QString& failure = kInsertFailed);

}  // namespace app
