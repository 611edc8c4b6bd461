#pragma once
// The two spreadsheets of the register: the grid column for column ("Импорт") and the centre's
// eleven-column register sheet ("Реестр"). Both write sheet 1 of a new workbook; values go as
// texts and keep their kind (dates as dates, digit texts with their zeros).

#include <QString>

#include <functional>

namespace app {
class ResultGrid;
}

namespace office {
class MyExcel;
}

namespace forms::reestr {

// The contract as "Импорт" writes it: "0012 /0", "0012 /3". A text shorter than four characters
// stops with "Не выбран договор!".
QString exported_contract(const QString& grid_text);

// step(row) is called after each grid row; when it answers false the writing stops and false is
// returned (the workbook is then not to be handed over).
using RowStep = std::function<bool(int row)>;

// Every grid row, the title row included, from A1 on; grid column j goes to the j-th column
// (A, B, … Z, AA …), so no column is lost.
bool write_grid_sheet(office::MyExcel& excel, const app::ResultGrid& grid, const RowStep& step);

// The register sheet: headings, one row per grid data row with the values found by column code,
// borders, widths, fonts and the page set-up.
bool write_register_sheet(office::MyExcel& excel, const app::ResultGrid& grid, const RowStep& step);

}  // namespace forms::reestr
