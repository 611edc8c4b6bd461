#pragma once
// A table sheet made ready to print: a landscape A4 page one page wide, the heading rows on every
// page, each column as wide as its longest value within a cap (longer texts wrap), and each row as
// high as its wrapped texts need. The widths are estimated from the characters and the fonts, as
// the spreadsheet program would measure them.

#include "office/xlsx/workbook_model.h"

namespace office::xlsx {

// The width a column needs for the text in the font of the style, in the program's character
// units (the width of "0" in the default font), padding included.
double text_width(QStringView text, const Style& style);

// The text a cell shows: numbers in their format's decimals, dates as dd.mm.yyyy.
QString shown_text(const Cell& cell, const Style& style);

// The height a row of these cells needs for its wrapped texts, in points; 0 when every text
// fits on one line (the row keeps the program's own height). The column widths are those set.
double fitted_row_height(const Workbook& book, const Sheet& sheet, const std::vector<Cell>& line);

// Lays the sheet out for print. heading_rows rows from the top repeat on each page; no column is
// made wider than max_width, nor narrower than a width set before. The heights of a block's rows
// are found as they are written (write_workbook), from the widths set here.
void fit_for_print(Workbook& book, Sheet& sheet, int heading_rows, double max_width);

}  // namespace office::xlsx
