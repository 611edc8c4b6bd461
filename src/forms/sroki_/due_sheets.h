#pragma once
// The board's two workbooks, both on sheet 1 of a new workbook and fitted for print with their
// heading repeated on every page: "Excel" is the list as shown; "Печать" is the masters' route,
// grouped by master and then by address. Due dates go as dates, every other value as a text (a
// factory number or a phone of digits keeps its zeros).

#include "app/grid_export.h"

#include <QDate>

namespace app {
class ResultGrid;
}

namespace office {
class MyExcel;
}

namespace forms::sroki {

// The board's grid columns.
namespace column {
inline constexpr int kDue = 0, kKind = 1, kClient = 2, kContract = 3, kAddress = 4, kMaster = 5, kModel = 6,
                     kFactoryNumber = 7, kPhone = 8, kCount = 9;
}

// The grid as a table export (app::write_grid_sheet): the titles in row 1, the rows below in the
// grid's order; picture (a PNG), when given, beside the table.
bool write_list_sheet(office::MyExcel& excel, const app::ResultGrid& grid, const app::RowStep& step,
                      const QByteArray& picture = {});

// A title line with the day, then for each master (in name order) a line "Мастер: …" and the
// master's rows ordered by address, then by due date.
bool write_route_sheet(office::MyExcel& excel, const app::ResultGrid& grid, QDate today, const app::RowStep& step);

}  // namespace forms::sroki
