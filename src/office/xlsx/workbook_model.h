#pragma once
// A new workbook held in memory while a table export writes it: cells with their values and
// styles, column styles and widths, and each sheet's page set-up. A sheet may also take a block of
// rows from a source (a table of many rows: no cell of it is held), read once, as the sheet is
// fitted, into a compact store the writing reads. write_workbook turns it into a file through
// libxlsxwriter, row after row (its constant-memory mode).

#include "office/xlsx/cell_value.h"
#include "office/xlsx/sheet_range.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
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
// leaves its cell alone). The source is read once when the sheet is fitted (Sheet::read_block),
// else when it is written.
struct RowBlock {
  int first_row = 0;
  int rows = 0;
  std::function<void(int index, QStringList& values)> values;
};

// A block's values as the sheet's fitting read them, kept compact so that the writing need not
// read the source again: a row is a run of its non-empty cells, each its column (2 bytes), its
// kind (1 byte), then a Number's or Date's value (8 bytes) or a Text's UTF-8 length (4 bytes),
// bytes and a closing zero.
class ReadBlock {
 public:
  bool empty() const { return row_start_.empty(); }
  // The cells of block row i follow those of row i - 1.
  void start_row() { row_start_.push_back(bytes_.size()); }
  void add(int column, const CellValue& value);
  void finish() { row_start_.push_back(bytes_.size()); }

  // One stored cell; text points at the zero-terminated UTF-8 text of a Text.
  struct Item {
    int column;
    CellValue::Kind kind;
    double number;
    const char* text;
    std::uint32_t size;
  };
  // Calls each(item) for the cells of block row i, in the order they were added.
  template <typename F>
  void for_each(int i, F&& each) const;

 private:
  std::string bytes_;
  std::vector<std::size_t> row_start_;  // by block row, and the end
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
  // The block's values read by the fitting; dropped by any later change of the sheet's cells or
  // styles, and then the writing reads the source again.
  ReadBlock read_block;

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

template <typename F>
void ReadBlock::for_each(int i, F&& each) const {
  const char* p = bytes_.data() + row_start_[static_cast<std::size_t>(i)];
  const char* const end = bytes_.data() + row_start_[static_cast<std::size_t>(i) + 1];
  while (p < end) {
    Item item{0, CellValue::Kind::Empty, 0, nullptr, 0};
    std::uint16_t column = 0;
    std::memcpy(&column, p, 2);
    item.column = column;
    item.kind = static_cast<CellValue::Kind>(static_cast<unsigned char>(p[2]));
    p += 3;
    if (item.kind == CellValue::Kind::Text) {
      std::memcpy(&item.size, p, 4);
      item.text = p + 4;
      p += 4 + item.size + 1;
    } else {
      std::memcpy(&item.number, p, 8);
      p += 8;
    }
    each(item);
  }
}

// Called while the file is written with the rows done and the rows in all; returning false
// cancels the writing.
using WriteProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

enum class WriteResult { Written, Failed, Cancelled };

// Writes the workbook to file (replaced when it exists). A cancelled or failed writing may leave
// a partial file: callers write to a temporary name.
WriteResult write_workbook(const Workbook& book, const std::filesystem::path& file,
                           const WriteProgress& progress = {});

}  // namespace office::xlsx
