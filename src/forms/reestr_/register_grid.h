#pragma once
// The register grid: "№" and the columns of the checked items, filled from a selection by the
// code of each column's title; every data row carries its contract's id as its key.

#include "app/grid_reading.h"
#include "forms/reestr_/register_columns.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace app {
class ResultGrid;
struct GridColumn;
}  // namespace app

namespace db {
class Statement;
}

namespace forms::reestr {

// "№" followed by the columns of the checked items in item order (checked[i] for item i).
std::vector<app::GridColumn> register_grid_columns(const std::vector<bool>& checked);

// The column code of every grid column (0 for "№" and any title without one).
std::vector<int> grid_column_codes(const app::ResultGrid& grid);

// The grid column holding the code, or -1 when it is not shown.
int grid_column_of(const app::ResultGrid& grid, int code);

// Runs the statement into the grid through app::read_into_grid: the ordinal in column 0, each
// further column the value of its code; a value the statement does not read stays empty. go_on
// is asked now and then with the rows read so far; when it answers false the reading stops,
// the grid is left with one empty row and nothing is returned.
struct FilledRows {
  QHash<int, QString> contracts;  // the contract text of every row by contract id
  std::vector<QString> amounts;   // the tariff amount of every row, in reading order
};
std::optional<FilledRows> fill_register_grid(app::ResultGrid& grid, db::Statement& statement, const QString& sql,
                                             const std::vector<db::Param>& params, const app::ReadingGoOn& go_on);

}  // namespace forms::reestr
