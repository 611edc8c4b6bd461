#pragma once
// Filling a database file with demo data from start to end: the database is created when the
// file does not exist, loaded with forced writes off, and left with them on.

#include "generator.h"

#include "db/database.h"

#include <QString>

namespace demo {

// Raises db::Error when the database cannot be created, attached or written.
Summary fill_database(const QString& name, const db::Credentials& login, const Options& options);

}  // namespace demo
