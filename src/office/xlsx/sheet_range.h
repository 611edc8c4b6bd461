#pragma once
// Cell and range addresses in A1 notation: "B7", "A1:K1", whole columns "A:Z", "I:I".
// Columns go past Z as the spreadsheet counts them: Z, AA, AB … XFD.

#include <QString>

#include <optional>

namespace office::xlsx {

inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

// Column letters for a column counted from 0 (0 → "A", 25 → "Z", 26 → "AA").
QString column_letters(int column);
// The column counted from 0 named by the letters, or -1 when they name none.
int column_index(const QString& letters);

// A rectangle of cells, rows and columns counted from 0, both ends included. A whole-column
// range has whole_columns set and spans every row.
struct Range {
  int first_row = 0;
  int first_column = 0;
  int last_row = 0;
  int last_column = 0;
  bool whole_columns = false;

  int rows() const { return last_row - first_row + 1; }
  int columns() const { return last_column - first_column + 1; }
};

// The range an address names (corners in any order; "$" anchors are allowed and ignored), or
// nothing when it is not an address.
std::optional<Range> parse_range(const QString& address);

// "B7" for row 6, column 1 (both from 0).
QString cell_address(int row, int column);

}  // namespace office::xlsx
