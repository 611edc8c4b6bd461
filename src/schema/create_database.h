#pragma once
// Creating a database of this program: the tables, sequences, key triggers and indexes, then
// the program constants and the catalogue rows they point at.

#include "db/database.h"

#include <QString>

namespace schema {

QString schema_sql();
QString seed_sql();

// Creates the database named (a local path or host/port:/path), runs both scripts and leaves
// `database` attached with its transaction started.
void create_database(db::Database& database, const QString& name, const db::Credentials& credentials);

}  // namespace schema
