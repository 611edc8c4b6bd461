/*
 * Translates between A1 addresses and row and column indexes counted from 0. parse_range splits an
 * address at the colon, parse_corner reads each side with column_index, and the two corners are
 * sorted into a Range; cell_address goes the other way through column_letters.
 */
#include "office/xlsx/sheet_range.h"

#include <QStringList>

#include <algorithm>

namespace office::xlsx {

QString column_letters(int column) {
  QString letters;
  // Letters have no zero digit, hence the n - 1: column 27 starts as n = 28, gives "B", then n = 1
  // gives "A", so "AB".
  for (int n = column + 1; n > 0; n = (n - 1) / 26) letters.prepend(QChar(u'A' + (n - 1) % 26));
  return letters;
}

int column_index(const QString& letters) {
  // Three letters suffice for XFD and keep n far from overflow.
  if (letters.isEmpty() || letters.size() > 3) return -1;
  int n = 0;
  for (QChar c : letters) {
    const QChar u = c.toUpper();
    if (u < u'A' || u > u'Z') return -1;
    n = n * 26 + (u.unicode() - u'A' + 1);
  }
  return n <= kMaxColumns ? n - 1 : -1;
}

namespace {

struct Corner {
  int row = -1;     // -1 when the part names a whole column
  int column = -1;
};

std::optional<Corner> parse_corner(QString text) {
  text.remove(QLatin1Char('$'));
  qsizetype i = 0;
  while (i < text.size() && text[i].isLetter()) ++i;
  Corner corner;
  corner.column = column_index(text.left(i));
  if (corner.column < 0) return std::nullopt;
  const QString digits = text.mid(i);
  if (digits.isEmpty()) return corner;
  for (QChar c : digits)
    if (c < u'0' || c > u'9') return std::nullopt;
  bool ok = false;
  const int row = digits.toInt(&ok);
  if (!ok || row < 1 || row > kMaxRows) return std::nullopt;
  corner.row = row - 1;
  return corner;
}

}  // namespace

std::optional<Range> parse_range(const QString& address) {
  const QStringList parts = address.trimmed().split(QLatin1Char(':'));
  if (parts.size() > 2) return std::nullopt;
  // split yields at least one part, so parts[0] exists even for an empty address, which
  // parse_corner then refuses.
  const auto a = parse_corner(parts[0]);
  const auto b = parts.size() == 2 ? parse_corner(parts[1]) : a;
  if (!a || !b) return std::nullopt;
  // Both corners name whole columns, or both name cells; a single column letter alone ("A") is
  // not an address.
  if ((a->row < 0) != (b->row < 0) || (a->row < 0 && parts.size() == 1)) return std::nullopt;
  Range r;
  r.first_column = std::min(a->column, b->column);
  r.last_column = std::max(a->column, b->column);
  if (a->row < 0) {
    r.whole_columns = true;
    // Real row bounds keep rows() meaningful for whole columns.
    r.first_row = 0;
    r.last_row = kMaxRows - 1;
  } else {
    r.first_row = std::min(a->row, b->row);
    r.last_row = std::max(a->row, b->row);
  }
  return r;
}

QString cell_address(int row, int column) { return column_letters(column) + QString::number(row + 1); }

}  // namespace office::xlsx
