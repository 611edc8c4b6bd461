/*
 * Builds a workbook of cells and shared styles in memory and writes it to disk through
 * libxlsxwriter. Cells refer to styles by index, and restyle and set_value create the cells they
 * need before changing them; both also drop the sheet's read_block, because it was packed from the
 * earlier state. ReadBlock packs streamed rows into one byte string, which the writer later walks
 * without asking the source again. For each row write_workbook takes either those packed bytes or
 * the cells that row_cells assembles, and gets the library's format objects from Formats. Rows
 * must reach the library in ascending order, since its constant-memory mode keeps the current row
 * alone.
 */
#include "office/xlsx/workbook_model.h"

#include "office/xlsx/print_fit.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unordered_map>

namespace office::xlsx {

namespace {

// Beyond this many cells a rectangle is refused rather than filled cell by cell.
constexpr std::int64_t kMaxRangeCells = 4'000'000;

// Appends the text as UTF-8; false, with part of it appended, at a surrogate (a text outside
// the basic plane, or a broken one), which QString::toUtf8 is left to write.
bool append_utf8(std::string& out, const QString& text) {
  // Room is made for the worst case, three bytes for each UTF-16 unit, so the loop can write
  // through a bare pointer without checking. For "a€" six bytes are added and four are kept: 61,
  // then E2 82 AC.
  const std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(text.size()) * 3);
  char* p = out.data() + at;
  bool whole = true;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x80) {
      *p++ = static_cast<char>(u);
    } else if (u < 0x800) {
      *p++ = static_cast<char>(0xC0 | (u >> 6));
      *p++ = static_cast<char>(0x80 | (u & 0x3F));
    } else if (c.isSurrogate()) {
      whole = false;
      break;
    } else {
      *p++ = static_cast<char>(0xE0 | (u >> 12));
      *p++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  // Cuts off the unused room; after a surrogate this leaves the part converted so far, which the
  // caller has to remove.
  out.resize(static_cast<std::size_t>(p - out.data()));
  return whole;
}

}  // namespace

// Packs one cell at the end of the current row, so start_row must have been called for that row
// before, and finish after the last one. A Number takes 3 + 8 = 11 bytes, the Text "ab" 3 + 4 + 2
// + 1 = 10. The layout must stay in step with ReadBlock::for_each, which finds the next cell by
// these sizes alone.
void ReadBlock::add(int column, const CellValue& value) {
  // A column beyond the sheet's last stays beyond it: libxlsxwriter refuses it as it would the value.
  const auto col = static_cast<std::uint16_t>(std::min(column, kMaxColumns));
  char head[3];
  // Values go in by memcpy because they land at arbitrary offsets of the string, where a direct
  // store could be misaligned.
  std::memcpy(head, &col, 2);
  head[2] = static_cast<char>(value.kind);
  bytes_.append(head, 3);
  if (value.kind != CellValue::Kind::Text) {
    char number[8];
    std::memcpy(number, &value.number, 8);
    bytes_.append(number, 8);
    return;
  }
  // The length is known only after the conversion, so four bytes are held open and filled in
  // afterwards. Positions are kept as offsets, not pointers, because the appends may move the
  // string's memory.
  const std::size_t size_at = bytes_.size();
  bytes_.append(4, '\0');
  const std::size_t text_at = bytes_.size();
  if (!append_utf8(bytes_, value.text)) {
    // Drops the partly converted text before the whole of it is appended again by way of toUtf8;
    // without this its beginning would be stored twice.
    bytes_.resize(text_at);
    const QByteArray utf8 = value.text.toUtf8();
    bytes_.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  }
  const auto size = static_cast<std::uint32_t>(bytes_.size() - text_at);
  std::memcpy(bytes_.data() + size_at, &size, 4);
  // The closing zero lets the writer hand the stored text to the library as a C string. It is not
  // counted in the length, so for_each steps over one byte more.
  bytes_.push_back('\0');
}

// Grows the sheet just as far as needed: cell(2, 3) on an empty sheet gives three rows, the first
// two without cells and the third with four. Row and column must not be negative. The reference
// holds until the sheet's rows or that row grow again, so take it anew for each cell.
Cell& Sheet::cell(int row, int column) {
  if (static_cast<size_t>(row) >= rows.size()) rows.resize(static_cast<size_t>(row) + 1);
  auto& line = rows[static_cast<size_t>(row)];
  if (static_cast<size_t>(column) >= line.size()) {
    const size_t old = line.size();
    line.resize(static_cast<size_t>(column) + 1);
    // The cells passed over on the way also start with their column's style, so a gap looks the
    // same as if each had been created by itself.
    for (size_t c = old; c < line.size(); ++c) line[c].style = column_style_of(static_cast<int>(c));
  }
  return line[static_cast<size_t>(column)];
}

int Sheet::column_style_of(int column) const {
  return static_cast<size_t>(column) < column_style.size() ? column_style[static_cast<size_t>(column)] : 0;
}

// A block starting at row 5 with 100 rows ends the sheet at 105, unless held rows reach further.
// Rows that merely have a height set are not counted.
int Sheet::row_count() const {
  const int held = static_cast<int>(rows.size());
  return block.rows > 0 ? std::max(held, block.first_row + block.rows) : held;
}

// Puts the default style at index 0, which every new cell and every column without an entry refers
// to; the list must never be empty.
Workbook::Workbook() { styles.emplace_back(); }

// Searches from the front, so an equal style gives the lowest index. Styles are only appended,
// never moved or removed, which keeps the indexes held by cells and columns valid.
int Workbook::intern(const Style& style) {
  for (size_t i = 0; i < styles.size(); ++i)
    if (styles[i] == style) return static_cast<int>(i);
  styles.push_back(style);
  return static_cast<int>(styles.size() - 1);
}

// Styles are shared, so none is edited in place: each one met in the range is copied, changed and
// interned, and the cells are pointed at the result. A range refused for its size leaves cells and
// styles alone, though read_block is already gone by then.
bool Workbook::restyle(Sheet& sheet, const Range& range, const std::function<void(Style&)>& change) {
  sheet.read_block = {};
  std::unordered_map<int, int> changed;  // old style → new style, for this call
  auto apply = [&](int old) {
    auto it = changed.find(old);
    if (it != changed.end()) return it->second;
    // A copy, not a reference: intern may append to styles and move its memory. The result is
    // remembered per old style, so change runs once for each distinct style of the range, not once
    // per cell.
    Style s = styles[static_cast<size_t>(old)];
    change(s);
    const int now = intern(s);
    changed.emplace(old, now);
    return now;
  };
  if (range.whole_columns) {
    if (sheet.column_style.size() <= static_cast<size_t>(range.last_column))
      sheet.column_style.resize(static_cast<size_t>(range.last_column) + 1, 0);
    for (int c = range.first_column; c <= range.last_column; ++c)
      sheet.column_style[static_cast<size_t>(c)] = apply(sheet.column_style[static_cast<size_t>(c)]);
    // Existing cells carry their own style index and would not follow the column, so they are
    // changed one by one. Cells past a row's end are not created; they take the new column style
    // when they come into being.
    for (auto& line : sheet.rows)
      for (int c = range.first_column; c <= range.last_column && static_cast<size_t>(c) < line.size(); ++c)
        line[static_cast<size_t>(c)].style = apply(line[static_cast<size_t>(c)].style);
    return true;
  }
  // Multiplied in 64 bits, as the product of two ints could overflow. A range of 2000 by 2000 is
  // exactly at the limit and passes.
  if (static_cast<std::int64_t>(range.rows()) * range.columns() > kMaxRangeCells) return false;
  for (int r = range.first_row; r <= range.last_row; ++r)
    for (int c = range.first_column; c <= range.last_column; ++c) {
      Cell& cell = sheet.cell(r, c);
      cell.style = apply(cell.style);
    }
  return true;
}

// For a row outside the block the result refers to the sheet's own cells, or to a shared empty
// row; for a block row it refers to line. Use it before the next call with the same line and
// before the sheet changes.
const std::vector<Cell>& Workbook::row_cells(const Sheet& sheet, int row, QStringList& values,
                                             std::vector<Cell>& line) const {
  static const std::vector<Cell> kNone;
  const auto r = static_cast<size_t>(row);
  const std::vector<Cell>& held = r < sheet.rows.size() ? sheet.rows[r] : kNone;
  if (!sheet.in_block(row)) return held;
  values.clear();
  sheet.block.values(row - sheet.block.first_row, values);
  // Works on a copy, so the block's values never enter the sheet itself.
  line = held;
  for (qsizetype i = 0; i < values.size(); ++i) {
    const QString& value = values[i];
    if (value.isEmpty()) continue;
    const auto c = static_cast<size_t>(i);
    if (c >= line.size()) {
      const size_t old = line.size();
      line.resize(c + 1);
      for (size_t n = old; n < line.size(); ++n) line[n].style = sheet.column_style_of(static_cast<int>(n));
    }
    Cell& cell = line[c];
    // The kind depends on the cell's number format, so the cell must have its style before the
    // value is classified.
    const CellValue v = classify(value, styles[static_cast<size_t>(cell.style)].number_format == u"@");
    cell.kind = v.kind;
    cell.number = v.number;
    cell.text = v.text;
  }
  return line;
}

// The value is classified anew for each cell, because the cells may differ in number format: the
// same text can end up as different kinds within one range. Styles stay as they are.
bool Workbook::set_value(Sheet& sheet, const Range& range, const QString& value) {
  sheet.read_block = {};
  if (range.whole_columns) return false;
  if (static_cast<std::int64_t>(range.rows()) * range.columns() > kMaxRangeCells) return false;
  for (int r = range.first_row; r <= range.last_row; ++r)
    for (int c = range.first_column; c <= range.last_column; ++c) {
      Cell& cell = sheet.cell(r, c);
      const CellValue v = classify(value, styles[static_cast<size_t>(cell.style)].number_format == u"@");
      cell.kind = v.kind;
      cell.number = v.number;
      cell.text = v.text;
    }
  return true;
}

namespace {

// Closes the workbook on every early return. workbook_close also frees it, so it must run once
// only.
struct Closer {
  void operator()(lxw_workbook* wb) const {
    if (wb) workbook_close(wb);
  }
};

// lxw formats of the workbook's styles, made on first use. A date in a cell whose format shows
// no date gets its style with the date format added, so that a date is always seen as one.
class Formats {
 public:
  // libxlsxwriter takes 0 for "no colour"; black has its own value.
  static lxw_color_t colour(std::uint32_t rgb) { return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb; }

  // Two slots per style: style 3 has slot 6 for its plain format and slot 7 for the one with the
  // date format added. The format objects belong to the lxw workbook and go with it.
  Formats(lxw_workbook* wb, const Workbook& book) : wb_(wb), book_(book), made_(book.styles.size() * 2, nullptr) {}

  lxw_format* get(int style, bool date) {
    const Style& s = book_.styles[static_cast<size_t>(style)];
    const bool add_date = date && !is_date_format(s.number_format);
    const size_t slot = static_cast<size_t>(style) * 2 + (add_date ? 1 : 0);
    if (slot >= made_.size()) made_.resize(slot + 1, nullptr);
    // The default style without a date stays null, which the library takes as no format of its
    // own.
    if (!made_[slot] && (style != 0 || add_date)) made_[slot] = make(s, add_date);
    return made_[slot];
  }

 private:
  lxw_format* make(const Style& s, bool add_date) {
    lxw_format* f = workbook_add_format(wb_);
    const QString number = add_date ? kDateNumberFormat : s.number_format;
    if (!number.isEmpty()) format_set_num_format(f, number.toUtf8().constData());
    if (s.wrap) format_set_text_wrap(f);
    if (!s.font_name.isEmpty()) format_set_font_name(f, s.font_name.toUtf8().constData());
    if (s.font_size > 0) format_set_font_size(f, s.font_size);
    if (s.bold) format_set_bold(f);
    if (s.left.line) { format_set_left(f, s.left.line); format_set_left_color(f, colour(s.left.rgb)); }
    if (s.right.line) { format_set_right(f, s.right.line); format_set_right_color(f, colour(s.right.rgb)); }
    if (s.top.line) { format_set_top(f, s.top.line); format_set_top_color(f, colour(s.top.rgb)); }
    if (s.bottom.line) { format_set_bottom(f, s.bottom.line); format_set_bottom_color(f, colour(s.bottom.rgb)); }
    return f;
  }

  lxw_workbook* wb_;
  const Workbook& book_;
  std::vector<lxw_format*> made_;
};

constexpr double kCmPerInch = 2.54;
constexpr std::size_t kRowFileBuffer = std::size_t{1} << 20;

}  // namespace

WriteResult write_workbook(const Workbook& book, const std::filesystem::path& file, const WriteProgress& progress) {
  std::int64_t total = 0;
  // Counts the rows of all sheets beforehand, so that progress can be given against a fixed total.
  for (const Sheet& s : book.sheets) total += s.row_count();
  // Rows go out in order, each as soon as it is complete: the library holds one row at a time.
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  // The buffers of the sheets' row files, which the closing of the workbook reads back: declared
  // before it, so that they outlive it.
  std::vector<std::unique_ptr<char[]>> row_buffers;
  std::unique_ptr<lxw_workbook, Closer> wb(workbook_new_opt(file.string().c_str(), &options));
  if (!wb) return WriteResult::Failed;
  Formats formats(wb.get(), book);
  std::int64_t done = 0;
  bool ok = true;
  QStringList values;
  std::vector<Cell> scratch;
  for (const Sheet& s : book.sheets) {
    lxw_worksheet* ws = workbook_add_worksheet(wb.get(), s.name.toUtf8().constData());
    if (!ws) return WriteResult::Failed;
    // The library writes each row to a temporary file through a buffer of one disk block, a
    // system call every few cells; a larger one, given before anything is written, makes it few.
    if (ws->optimize_tmpfile) {
      row_buffers.push_back(std::make_unique_for_overwrite<char[]>(kRowFileBuffer));
      setvbuf(ws->optimize_tmpfile, row_buffers.back().get(), _IOFBF, kRowFileBuffer);
    }
    const size_t columns = std::max(s.column_style.size(), s.column_width.size());
    for (size_t c = 0; c < columns; ++c) {
      const double width = c < s.column_width.size() && s.column_width[c] > 0 ? s.column_width[c] : LXW_DEF_COL_WIDTH;
      const int style = s.column_style_of(static_cast<int>(c));
      // Only columns that differ from the library's defaults are written; a missing or zero width
      // counts as the default one.
      if (style != 0 || width != LXW_DEF_COL_WIDTH)
        worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width, formats.get(style, false));
    }
    if (s.landscape) worksheet_set_landscape(ws);
    if (s.a4) worksheet_set_paper(ws, 9);
    if (s.fit_width) worksheet_fit_to_pages(ws, 1, 0);
    // The last row is inclusive: repeat_rows of 3 repeats rows 0 to 2.
    if (s.repeat_rows > 0) worksheet_repeat_rows(ws, 0, static_cast<lxw_row_t>(s.repeat_rows - 1));
    if (s.print_gridlines) worksheet_gridlines(ws, LXW_SHOW_ALL_GRIDLINES);
    if (s.margins_set) {
      // The library wants inches: 1.27 cm becomes 0.5.
      const double inch = s.margin_cm / kCmPerInch;
      worksheet_set_margins(ws, inch, inch, inch, inch);
    }
    for (const Picture& p : s.pictures) {
      const auto* data = reinterpret_cast<const unsigned char*>(p.png.constData());
      if (worksheet_insert_image_buffer(ws, static_cast<lxw_row_t>(p.row), static_cast<lxw_col_t>(p.column), data,
                                        static_cast<size_t>(p.png.size())) != LXW_NO_ERROR)
        ok = false;
    }
    // A sheet of streamed rows tells of each row as it begins: writing them is the whole work.
    const bool streamed = s.block.rows > 0;
    const int rows = std::max(s.row_count(), static_cast<int>(s.row_height.size()));
    // The block's rows as the fitting read them, when it did; else from the source.
    const bool stored = !s.read_block.empty();
    for (int r = 0; r < rows; ++r) {
      if (streamed && progress && !progress(done, total)) return WriteResult::Cancelled;
      const auto row = static_cast<lxw_row_t>(r);
      if (stored && s.in_block(r)) {
        const int i = r - s.block.first_row;
        if (s.fit_block_rows) {
          // The row's cells for its height: the texts of wrapping cells only are wanted.
          scratch.clear();
          s.read_block.for_each(i, [&](const ReadBlock::Item& item) {
            if (scratch.size() <= static_cast<size_t>(item.column)) scratch.resize(static_cast<size_t>(item.column) + 1);
            Cell& cell = scratch[static_cast<size_t>(item.column)];
            cell.kind = item.kind;
            cell.style = s.column_style_of(item.column);
            cell.number = item.number;
            if (item.kind == CellValue::Kind::Text && book.styles[static_cast<size_t>(cell.style)].wrap)
              cell.text = QString::fromUtf8(item.text, static_cast<qsizetype>(item.size));
          });
          const double height = fitted_row_height(book, s, scratch);
          if (height > 0) worksheet_set_row(ws, row, height, nullptr);
        }
        s.read_block.for_each(i, [&](const ReadBlock::Item& item) {
          const auto col = static_cast<lxw_col_t>(item.column);
          const int style = s.column_style_of(item.column);
          lxw_error e = LXW_NO_ERROR;
          if (item.kind == CellValue::Kind::Text)
            e = worksheet_write_string(ws, row, col, item.text, formats.get(style, false));
          else
            e = worksheet_write_number(ws, row, col, item.number,
                                       formats.get(style, item.kind == CellValue::Kind::Date));
          if (e != LXW_NO_ERROR) ok = false;
        });
        ++done;
        continue;
      }
      const std::vector<Cell>& line = book.row_cells(s, r, values, scratch);
      // A row's height goes before its cells.
      const double height = s.in_block(r) ? (s.fit_block_rows ? fitted_row_height(book, s, line) : 0)
                            : static_cast<size_t>(r) < s.row_height.size() ? s.row_height[static_cast<size_t>(r)]
                                                                           : 0;
      if (height > 0) worksheet_set_row(ws, row, height, nullptr);
      for (size_t c = 0; c < line.size(); ++c) {
        const Cell& cell = line[c];
        const auto col = static_cast<lxw_col_t>(c);
        lxw_error e = LXW_NO_ERROR;
        switch (cell.kind) {
          case CellValue::Kind::Text:
            e = worksheet_write_string(ws, row, col, cell.text.toUtf8().constData(), formats.get(cell.style, false));
            break;
          case CellValue::Kind::Number:
            e = worksheet_write_number(ws, row, col, cell.number, formats.get(cell.style, false));
            break;
          case CellValue::Kind::Date:
            e = worksheet_write_number(ws, row, col, cell.number, formats.get(cell.style, true));
            break;
          case CellValue::Kind::Empty:
            if (cell.style != s.column_style_of(static_cast<int>(c)) && cell.style != 0)
              e = worksheet_write_blank(ws, row, col, formats.get(cell.style, false));
            break;
        }
        if (e != LXW_NO_ERROR) ok = false;
      }
      if (r >= s.row_count()) continue;  // a height beyond the last row is no row of the work
      ++done;
      if (!streamed && progress && (done % 256 == 0 || done == total) && !progress(done, total))
        return WriteResult::Cancelled;
    }
    if (streamed && progress && done == total && !progress(done, total)) return WriteResult::Cancelled;
  }
  lxw_workbook* raw = wb.release();
  if (workbook_close(raw) != LXW_NO_ERROR) return WriteResult::Failed;
  return ok ? WriteResult::Written : WriteResult::Failed;
}

}  // namespace office::xlsx
