#pragma once
// Switching a database's forced (synchronous) page writes. A bulk load writes far faster with
// them off; the load switches them on again when it ends.

#include "db/database.h"

#include <QString>

namespace demo {

// Attaches once with the switch in its parameters; false when the database refuses (a user who
// is not its owner, say). No other attachment of this process may hold an embedded database.
bool set_forced_writes(const QString& name, const db::Credentials& login, bool on);

}  // namespace demo
