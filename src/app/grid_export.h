#pragma once
// A list sent to a new workbook: sheet 1 written row by row while a progress follows the writing,
// then the workbook handed to the operator. Values go as texts and keep their kind (dates as
// dates, digit texts with their zeros). A window that exports a result grid writes it with
// write_grid_sheet, or a sheet of its own with the same steps, through export_workbook.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace office {
class MyExcel;
}

namespace app {

class ResultGrid;
class TDM;

// Called after each row written with that row's index; false stops the writing.
using RowStep = std::function<bool(int row)>;
// Writes sheet 1 of the new workbook, calling step after each row; false when step stopped it.
using SheetWriting = std::function<bool(office::MyExcel& excel, const RowStep& step)>;

// Makes a new workbook named name, lets write fill its sheet 1 and hands the workbook to the
// operator. go_on is asked with the rows done and rows, and during the saving with the service's
// own counts; when it answers false the workbook is dropped and no file is made. Without the
// spreadsheet service nothing is done and nothing is shown.
void export_workbook(TDM& tdm, const QString& name, int rows,
                     const std::function<bool(std::int64_t done, std::int64_t total)>& go_on,
                     const SheetWriting& write);

// How write_grid_sheet writes the grid.
struct GridSheet {
  // The number format of a grid column's sheet column, set before the values are written: "@"
  // for identifiers, names and addresses (digit texts keep their zeros), "0", a date format.
  // None given, or an empty one: the column keeps the sheet's own format.
  std::function<QString(int column)> format;
  // The text written for a data row's cell of the grid column, given the text the grid shows.
  // None given: the text shown. The title row is always written as shown.
  std::function<QString(int column, const QString& shown)> exported;
  // A PNG (a chart of the rows) placed beside the table, one empty column to its right, from
  // the first row. Empty: no picture.
  QByteArray picture;
};

// A table export of the grid: every grid row, the title row included, from A1 of sheet 1 on;
// grid column j goes to the j-th sheet column (A, B, … Z, AA …), so no column is lost. The title
// row is bold, and the sheet is fitted for print with the title row repeated on every page; the
// sheet's picture, when given, stands beside the table.
// The data rows are read from the grid (and through sheet.exported) while the workbook is saved,
// so the grid must stay as it is until export_workbook returns; step is not called, the saving
// tells the progress of each row instead.
bool write_grid_sheet(office::MyExcel& excel, const ResultGrid& grid, const RowStep& step,
                      const GridSheet& sheet = {});

}  // namespace app
