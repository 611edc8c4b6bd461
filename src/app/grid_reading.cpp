/*
 * Feeds a query's rows into a grid and lets a callback break off the work by an exception thrown
 * from inside the grid's row loop, so stopping and failing both close the statement and empty the
 * grid.
 */
#include "app/grid_reading.h"

#include "app/result_grid.h"
#include "db/statement.h"

namespace app {

namespace {

// Thrown out of the grid's reading when the operator stops it; never leaves read_into_grid.
struct ReadingStopped {};

}  // namespace

bool read_into_grid(ResultGrid& grid, db::Statement& statement, const QString& sql,
                    const std::vector<db::Param>& params,
                    const std::function<void(const db::Statement&, QStringList&)>& row_of,
                    const std::function<qint64(const db::Statement&)>& key_of, const ReadingGoOn& go_on) {
  int rows = 0;
  try {
    statement.execute(sql, params);
    grid.fill(statement, [&](const db::Statement& s, QStringList& cells) {
      // Tested before the row is counted: the first question comes with 255 rows done, the next
      // with 511, and a result of 255 rows or fewer never asks.
      if ((rows & 255) == 255 && go_on && !go_on(rows)) throw ReadingStopped{};
      ++rows;
      row_of(s, cells);
    }, key_of);
  } catch (const ReadingStopped&) {
    statement.close();
    grid.reset();
    return false;
  } catch (...) {
    statement.close();
    grid.reset();
    throw;
  }
  return true;
}

}  // namespace app
