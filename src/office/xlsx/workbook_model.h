#pragma once
// A new workbook held in memory while a table export writes it: cells with their values and
// styles, column styles and widths, and each sheet's page set-up. write_workbook turns it into a
// file through libxlsxwriter.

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
