#pragma once
// A new workbook held in memory while a table export writes it: cells with their values and
// styles, column styles and widths, and each sheet's page set-up. A sheet may also take a block of
// rows from a source (a table of many rows: no cell of it is held), read as the sheet is fitted
// and again as it is written. write_workbook turns it into a file through libxlsxwriter, row after
// row (its constant-memory mode).

#include "office/xlsx/cell_value.h"
#include "office/xlsx/sheet_range.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace office::xlsx {

// One edge of a cell's border, in libxlsxwriter's terms.
struct Edge {
  std::uint8_t line = 0;      // LXW_BORDER_*; 0 is no border
  std::uint32_t rgb = 0;      // 0xRRGGBB
  bool operator==(const Edge&) const = default;
};

struct Style {
  QString number_format;      // empty: the general format
  bool wrap = false;
  QString font_name;          // empty: the workbook's default font
  double font_size = 0;       // 0: the default size
  bool bold = false;
  Edge left, right, top, bottom;
  bool operator==(const Style&) const = default;
};

struct Cell {
  CellValue::Kind kind = CellValue::Kind::Empty;
  int style = 0;              // index into Workbook::styles; 0 is the default style
  double number = 0;
  QString text;
};

// Rows given by a source instead of held as cells: the values of block row i (0 ...) are those of
// sheet row first_row + i, as Workbook::set_value would set them one by one (an empty value
// leaves its cell alone). The source is read when the sheet is fitted and when it is written.
struct RowBlock {
  int first_row = 0;
  int rows = 0;
  std::function<void(int index, QStringList& values)> values;
};

// A picture placed over the cells, its top left corner at a cell (counted from 0).
struct Picture {
  int row = 0;
  int column = 0;
  QByteArray png;
};

struct Sheet {
  QString name;
  std::vector<std::vector<Cell>> rows;   // rows[r][c]; rows and cells exist once touched
  std::vector<int> column_style;         // style of whole columns, by column
  std::vector<double> column_width;      // by column; 0 is the default width
  bool print_gridlines = false;
  bool landscape = false;
  bool margins_set = false;
  double margin_cm = 0;
  bool a4 = false;                       // the paper: A4 when set, the printer's default otherwise
  bool fit_width = false;                // printed one page wide
  int repeat_rows = 0;                   // rows from the top printed on every page
  std::vector<double> row_height;        // by row, in points; 0 is the default height
  std::vector<Picture> pictures;
  RowBlock block;                        // none when block.rows is 0
  bool fit_block_rows = false;           // the block's rows as high as their wrapped texts

  // Rows held and rows of the block: the sheet's rows.
  int row_count() const;
  bool in_block(int row) const { return row >= block.first_row && row < block.first_row + block.rows; }

  // The cell, created with its column's style when new.
  Cell& cell(int row, int column);
  int column_style_of(int column) const;
};

class Workbook {
 public:
  Workbook();

  std::vector<Sheet> sheets;
  std::vector<Style> styles;   // styles[0] is the default style

  // The index of an equal style, added when there is none.
  int intern(const Style& style);

  // Changes the style of every cell of the range with change; whole columns also change the
  // style later cells of those columns start with. False when the rectangle is too large to
  // hold cell by cell.
  bool restyle(Sheet& sheet, const Range& range, const std::function<void(Style&)>& change);
  // Sets the value of every cell of the range.
  bool set_value(Sheet& sheet, const Range& range, const QString& value);
  // The cells of a sheet row: those held, and for a row of the block its values set on them (a new
  // cell with its column's style). values and line are the caller's, reused from row to row.
  const std::vector<Cell>& row_cells(const Sheet& sheet, int row, QStringList& values, std::vector<Cell>& line) const;
};

// Called while the file is written with the rows done and the rows in all; returning false
// cancels the writing.
using WriteProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

enum class WriteResult { Written, Failed, Cancelled };

// Writes the workbook to file (replaced when it exists). A cancelled or failed writing may leave
// a partial file: callers write to a temporary name.
WriteResult write_workbook(const Workbook& book, const std::filesystem::path& file,
                           const WriteProgress& progress = {});

}  // namespace office::xlsx
