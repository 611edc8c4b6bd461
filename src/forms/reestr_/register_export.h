#pragma once
// The two spreadsheets of the register: the grid column for column ("Импорт") and the centre's
// eleven-column register sheet ("Реестр"). Both are sheet writings for app::export_workbook:
// sheet 1 of a new workbook; values go as texts and keep their kind (dates as dates, digit texts
// with their zeros).

#include "app/grid_export.h"

#include <QByteArray>
#include <QString>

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

// "Импорт": the grid as app::write_grid_sheet writes it, each column in the number format of its
// code and the contracts in their exported form; picture (a PNG), when given, beside the table.
bool write_import_sheet(office::MyExcel& excel, const app::ResultGrid& grid, const app::RowStep& step,
                        const QByteArray& picture = {});

// The register sheet: headings, one row per grid data row with the values found by column code,
// borders, widths, fonts and the page set-up.
bool write_register_sheet(office::MyExcel& excel, const app::ResultGrid& grid, const app::RowStep& step);

}  // namespace forms::reestr
