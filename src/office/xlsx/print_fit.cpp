#include "office/xlsx/print_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace office::xlsx {

namespace {

constexpr double kDefaultFontSize = 11;    // the workbook's default font, Calibri 11
constexpr double kPadding = 1.5;           // the room a cell keeps beside its text
constexpr double kDefaultWidth = 8.43;     // a column whose width was never set

// The advance of a character in em, for a sans-serif face of Arial's widths; none is wider than
// kWidestAdvance.
constexpr double kWidestAdvance = 0.80;
double measured_advance(QChar c) {
  if (c.isDigit()) return 0.556;
  if (c == u' ') return 0.278;
  if (QStringLiteral(".,:;'!|ilj").contains(c)) return 0.278;
  if (QStringLiteral("ШЩЖЮМЫФшщжюмыф").contains(c)) return kWidestAdvance;
  if (c.isUpper()) return 0.64;
  if (c.isLower()) return 0.50;
  return 0.45;
}

// The same, looked up for the Latin and Cyrillic letters (every cell's every character is
// measured).
constexpr char16_t kTabled = 0x500;
double advance(QChar c) {
  static const std::array<double, kTabled> table = [] {
    std::array<double, kTabled> t{};
    for (char16_t u = 0; u < kTabled; ++u) t[u] = measured_advance(QChar(u));
    return t;
  }();
  return c.unicode() < kTabled ? table[c.unicode()] : measured_advance(c);
}

double font_size(const Style& s) { return s.font_size > 0 ? s.font_size : kDefaultFontSize; }

// Character units per em at the style's size: "0" of the default font is one unit wide (7 pixels).
double units_per_em(const Style& s) {
  const double calibri = s.font_name.isEmpty() ? 0.92 : 1.0;  // the default face is narrower than Arial
  return font_size(s) * 4.0 / 3.0 / 7.0 * calibri * (s.bold ? 1.06 : 1.0);
}

// The most a text of so many characters may need, all of them of the widest.
double widest_width(qsizetype characters, const Style& s) {
  return static_cast<double>(characters) * kWidestAdvance * units_per_em(s) + kPadding;
}

// The height of one line of text in points, as the program sets a row of that font.
double line_height(const Style& s) { return std::ceil(font_size(s) * 1.36 * 4) / 4; }

int lines_needed(const QString& text, const Style& s, double width) {
  const double room = std::max(1.0, width - kPadding);
  int lines = 0;
  for (const QStringView part : QStringView(text).split(u'\n')) {
    // Words are not split, so a wrapped line holds somewhat less than the whole room.
    const double need = text_width(part, s) - kPadding;
    lines += std::max(1, static_cast<int>(std::ceil(need / (room * 0.95))));
  }
  return lines;
}

}  // namespace

double text_width(QStringView text, const Style& style) {
  double em = 0;
  for (const QChar c : text) em += advance(c);
  return em * units_per_em(style) + kPadding;
}

QString shown_text(const Cell& cell, const Style& style) {
  switch (cell.kind) {
    case CellValue::Kind::Text: return cell.text;
    case CellValue::Kind::Date: return QStringLiteral("00.00.0000");
    case CellValue::Kind::Number: {
      const qsizetype point = style.number_format.indexOf(u'.');
      if (point >= 0) return QString::number(cell.number, 'f', static_cast<int>(style.number_format.size() - point - 1));
      if (style.number_format == u"0") return QString::number(std::llround(cell.number));
      return QString::number(cell.number, 'g', 15);
    }
    case CellValue::Kind::Empty: break;
  }
  return {};
}

double fitted_row_height(const Workbook& book, const Sheet& sheet, const std::vector<Cell>& line) {
  double height = 0;
  bool wrapped = false;  // rows of single lines keep the height the program gives them
  for (size_t c = 0; c < line.size(); ++c) {
    const Cell& cell = line[c];
    if (cell.kind == CellValue::Kind::Empty) continue;
    const Style& s = book.styles[static_cast<size_t>(cell.style)];
    const double width = c < sheet.column_width.size() ? sheet.column_width[c] : kDefaultWidth;
    const int lines = s.wrap ? lines_needed(shown_text(cell, s), s, width) : 1;
    wrapped = wrapped || lines > 1;
    height = std::max(height, lines * line_height(s));
  }
  return wrapped ? height : 0;
}

void fit_for_print(Workbook& book, Sheet& sheet, int heading_rows, double max_width) {
  sheet.landscape = true;
  sheet.a4 = true;
  sheet.fit_width = true;
  sheet.repeat_rows = heading_rows;

  // What each column's values need, and whether a cell of it wraps, in one reading of the rows.
  // A block is read once: its values are kept (compact) for the writing, unless a row of it
  // also holds cells of its own (then the writing reads the source again).
  const auto style_of = [&](const Cell& c) -> const Style& { return book.styles[static_cast<size_t>(c.style)]; };
  std::vector<double> need;
  std::vector<char> wraps;
  std::vector<int> date_style;  // by column: the style its dates were last measured in, or -1
  const auto measure = [&](size_t c, const Cell& cell) {
    if (c >= need.size()) {
      need.resize(c + 1, 0);
      wraps.resize(c + 1, 0);
      date_style.resize(c + 1, -1);
    }
    const Style& s = style_of(cell);
    if (s.wrap) wraps[c] = 1;
    if (cell.kind == CellValue::Kind::Empty) return;
    // A text that could not be wider than the widest of its column so far is not measured, nor
    // a date in the style of the date measured before it (every date shows as wide).
    if (cell.kind == CellValue::Kind::Text && widest_width(cell.text.size(), s) <= need[c]) return;
    if (cell.kind == CellValue::Kind::Date) {
      if (date_style[c] == cell.style) return;
      date_style[c] = cell.style;
    }
    need[c] = std::max(need[c], text_width(shown_text(cell, s), s));
  };
  bool keep = sheet.block.rows > 0;
  for (int r = sheet.block.first_row; keep && r < sheet.block.first_row + sheet.block.rows; ++r)
    if (static_cast<size_t>(r) < sheet.rows.size() && !sheet.rows[static_cast<size_t>(r)].empty()) keep = false;
  ReadBlock read;
  QStringList values;
  std::vector<Cell> scratch;
  Cell cell;
  for (int r = 0; r < sheet.row_count(); ++r) {
    if (keep && sheet.in_block(r)) {
      values.clear();
      sheet.block.values(r - sheet.block.first_row, values);
      read.start_row();
      for (qsizetype i = 0; i < values.size(); ++i) {
        if (values[i].isEmpty()) continue;
        const int column = static_cast<int>(i);
        cell.style = sheet.column_style_of(column);
        CellValue v = classify(values[i], style_of(cell).number_format == u"@");
        read.add(column, v);
        cell.kind = v.kind;
        cell.number = v.number;
        cell.text = std::move(v.text);
        measure(static_cast<size_t>(i), cell);
      }
      continue;
    }
    const std::vector<Cell>& line = book.row_cells(sheet, r, values, scratch);
    for (size_t c = 0; c < line.size(); ++c) measure(c, line[c]);
  }
  if (keep) read.finish();

  const size_t columns = std::max(sheet.column_width.size(), need.size());
  sheet.column_width.resize(columns, 0);
  need.resize(columns, 0);
  wraps.resize(columns, 0);
  for (size_t c = 0; c < columns; ++c) {
    const int column = static_cast<int>(c);
    const bool wrapping = wraps[c] || book.styles[static_cast<size_t>(sheet.column_style_of(column))].wrap;
    const double set = sheet.column_width[c];
    double width = set > 0 && wrapping ? set : std::max(set, std::min(need[c], max_width));
    if (width <= 0) width = kDefaultWidth;
    sheet.column_width[c] = width;
    // What the cap cuts short wraps within the column.
    if (need[c] > width && !wrapping)
      book.restyle(sheet, Range{0, column, 0, column, true}, [](Style& s) { s.wrap = true; });
  }

  sheet.row_height.assign(sheet.rows.size(), 0);
  for (size_t r = 0; r < sheet.rows.size(); ++r)
    if (!sheet.in_block(static_cast<int>(r))) sheet.row_height[r] = fitted_row_height(book, sheet, sheet.rows[r]);
  sheet.fit_block_rows = true;
  // Kept after the restyling above, which drops what was read before it.
  if (keep) sheet.read_block = std::move(read);
}

}  // namespace office::xlsx
