#pragma once
// Reading a long result into a result grid that the operator may stop: a window that lists many
// rows asks its progress now and then while the rows come in, and a stopped reading shows none.

#include "db/param.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace db {
class Statement;
}

namespace app {

class ResultGrid;

// Asked every 256 rows with the number of rows read so far; false stops the reading.
using ReadingGoOn = std::function<bool(int rows)>;

// Runs the statement and reads every row into the grid as ResultGrid::fill does (row_of writes
// one row's cells; key_of, when given, reads the row's hidden key), asking go_on now and then.
// True when every row was read. False when go_on stopped the reading: the statement is closed and
// the grid holds no row of the half-read result (the title row and one empty data row). A
// reading that fails leaves the statement and the grid the same way and throws on.
bool read_into_grid(ResultGrid& grid, db::Statement& statement, const QString& sql,
                    const std::vector<db::Param>& params,
                    const std::function<void(const db::Statement&, QStringList&)>& row_of,
                    const std::function<qint64(const db::Statement&)>& key_of, const ReadingGoOn& go_on);

}  // namespace app
