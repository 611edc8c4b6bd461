#pragma once
// The names of a small catalogue by key, read once, so that a long list finds the names of its
// rows in the program instead of joining the catalogue to every row.

#include <QHash>
#include <QString>

namespace db {
class Statement;
}

namespace app {

using NamesById = QHash<qint64, QString>;

// Every row of sql: the key first, the name second (a null name as empty text).
NamesById names_by_id(db::Statement& statement, const QString& sql);

}  // namespace app
