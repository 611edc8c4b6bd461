#pragma once

#include <QString>
#include <QStringList>

namespace db {

class Database;

// Splits an SQL script into statements: ';' ends a statement, `SET TERM x ;` changes the
// terminator (for trigger bodies), `--` starts a comment to the end of the line, and quoted
// texts are kept whole.
QStringList split_script(const QString& script);

// Runs every statement of the script in order, committing (retaining) after each one.
void run_script(Database& database, const QString& script);

}  // namespace db
