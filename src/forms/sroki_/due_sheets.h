#pragma once
// The board's two workbooks, both on sheet 1 of a new workbook and set up for printing on
// landscape pages: "Excel" is the list as shown; "Печать" is the masters' route, grouped by
// master and then by address. Due dates go as dates, every other value as a text (a factory
// number or a phone of digits keeps its zeros).

#include <QDate>

#include <functional>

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

// step(row) after each row written; false stops the writing and false is returned.
using RowStep = std::function<bool(int row)>;

// The titles in row 1 and every listed row below, in the grid's order.
bool write_list_sheet(office::MyExcel& excel, const app::ResultGrid& grid, const RowStep& step);

// A title line with the day, then for each master (in name order) a line "Мастер: …" and the
// master's rows ordered by address, then by due date.
bool write_route_sheet(office::MyExcel& excel, const app::ResultGrid& grid, QDate today, const RowStep& step);

}  // namespace forms::sroki
