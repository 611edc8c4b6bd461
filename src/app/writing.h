#pragma once
// The writing pattern: one statement, then commit-retaining; on failure the screen's message,
// rollback-retaining, and the operation stops.

#include "db/param.h"

#include <QString>

#include <functional>
#include <vector>

namespace db {
class Statement;
}

namespace app {

class Dialogs;
class TDM;

inline const QString kInsertFailed = QStringLiteral("Ошибка при добавлении данных! Данные не введены.");
inline const QString kUpdateFailed = QStringLiteral("Ошибка при добавлении данных! Данные не изменены.");
inline const QString kInputErrorCaption = QStringLiteral("Ошибка Ввода");
inline const QString kWriteCancelledCaption = QStringLiteral("Отмена записи");

// Asks the operator before a write (a yes/no question); on "no" tells that nothing was written.
// True when the operator agreed.
bool confirm_write(Dialogs& dialogs, const QString& question, const QString& caption, const QString& not_written);
// Tells that nothing was written (caption "Отмена записи", warning icon).
void tell_not_written(Dialogs& dialogs, const QString& text);

// Runs the insert or update and makes it permanent at once. When the database refuses it, shows
// failure (caption "Ошибка Ввода", error icon), rolls back with rollback-retaining, closes the
// statement and stops silently. A text the database's code page cannot hold stops before the
// statement runs, with a message naming the character.
void write(TDM& tdm, db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
           const QString& failure = kInsertFailed);

// The same for an insert ... returning <key>: the new row's key, read from the insert itself
// (never found again by its values, which another row may share).
qint64 insert_returning_key(TDM& tdm, db::Statement& statement, const QString& sql,
                            const std::vector<db::Param>& params, const QString& failure = kInsertFailed);

// Runs the reads an add or change makes before its write (a duplicate test, the month's visits).
// When the database refuses one, the operator sees failure as for the write itself, never the
// engine's text, and the operation stops silently; a text the code page cannot hold stops with
// the message naming the character.
void read_for_write(TDM& tdm, const QString& failure, const std::function<void()>& reads);

}  // namespace app
