/*
 * Fills a spreadsheet through one set of calls with two targets behind them: a workbook built in
 * memory (book_) or a template read from disk (template_). excel_create has to succeed first; then
 * excel_add_workbook or excel_open_workbook sets one target and drops the other. Later calls go to
 * the target that is set, and some work with only one of the two. excel_set_visible ends the
 * sequence by writing a new file and passing its path on. Failures come back as false rather than
 * as exceptions, and sheets are counted from 1.
 */
#include "office/MyExcel.h"

#include "office/ConnectWord.h"
#include "office/template_files.h"
#include "office/xlsx/print_fit.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

namespace office {

namespace fs = std::filesystem;

namespace {

// The spreadsheet program's default palette, colour index 1 to 56, as 0xRRGGBB.
constexpr std::array<std::uint32_t, 56> kPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

const QString kFontName = QStringLiteral("Arial Cyr");
constexpr double kMarginCm = 1.0;

// The libxlsxwriter line for the program's line style and weight; -1 when there is none.
int border_line(int style, int weight) {
  using namespace border;
  // The dashed styles come in two strengths only, so thick counts as medium and the other weights
  // take the lighter line. kDash with kThick gives 8, which is "mediumDashed" in kLineNames.
  const bool medium = weight == kMedium || weight == kThick;
  switch (style) {
    case kNone: return 0;  // LXW_BORDER_NONE
    case kContinuous:
      if (weight == kHairline) return 7;  // HAIR
      if (weight == kMedium) return 2;    // MEDIUM
      if (weight == kThick) return 5;     // THICK
      if (weight == kThin) return 1;      // THIN
      return -1;
    case kDouble: return 6;
    case kDash: return medium ? 8 : 3;
    case kDot: return 4;
    case kDashDot: return medium ? 10 : 9;
    case kDashDotDot: return medium ? 12 : 11;
    case kSlantDashDot: return 13;
    default: return -1;
  }
}

// The line names of the file format, by libxlsxwriter line.
constexpr std::array<std::string_view, 14> kLineNames = {
    "",       "thin",          "medium",     "dashed",           "dotted", "thick", "double", "hair", "mediumDashed",
    "dashDot", "mediumDashDot", "dashDotDot", "mediumDashDotDot", "slantDashDot"};

// A template's change made on a style of the new workbook.
void apply(const xlsx::StyleChange& change, xlsx::Style& st) {
  // Only what the change carries is applied, so a border set after a font leaves the font alone. A
  // font size of 0 and an empty border side mean that the change has no such part.
  if (change.number_format) st.number_format = *change.number_format;
  if (change.wrap) st.wrap = *change.wrap;
  if (change.font_size > 0) {
    st.font_name = change.font_name;
    st.bold = change.bold;
    st.font_size = change.font_size;
  }
  if (!change.border_side.empty()) {
    // The position of a name in kLineNames is its line number: "dashed" gives 3, and the empty
    // name gives 0, which clears the edge. excel_border takes its names from the same table, so
    // they are found here.
    const auto line = std::find(kLineNames.begin(), kLineNames.end(), change.border_style) - kLineNames.begin();
    const xlsx::Edge e{static_cast<std::uint8_t>(line), change.border_rgb};
    const std::string& side = change.border_side;
    (side == "left" ? st.left : side == "right" ? st.right : side == "top" ? st.top : st.bottom) = e;
  }
}

// The program's colour number is blue·65536 + green·256 + red.
std::uint32_t rgb_of_colour(int colour) {
  // The top byte is dropped, then red and blue change places while green stays: 255, pure red for
  // the caller, becomes 0xFF0000.
  const auto c = static_cast<std::uint32_t>(colour) & 0xFFFFFFu;
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// Characters a file name cannot hold become "_".
QString file_safe(QString name) {
  for (QChar& c : name)
    if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' ||
        c == u'|' || c.unicode() < 32)
      c = u'_';
  // A name of blanks alone gets the default name, since nothing would remain after trimming.
  return name.trimmed().isEmpty() ? QStringLiteral("Книга") : name.trimmed();
}

}  // namespace

MyExcel::MyExcel(SpreadsheetOutput output) : output_(std::move(output)) {}
MyExcel::MyExcel(MyExcel&&) noexcept = default;
MyExcel& MyExcel::operator=(MyExcel&&) noexcept = default;
MyExcel::~MyExcel() = default;

// Runs the body of a public call and turns any exception into false, without a message; a step
// that wants the user told calls report itself. Changes the body made before the exception are not
// undone.
template <typename F>
bool MyExcel::guarded(F&& f) noexcept {
  try {
    return f();
  } catch (...) {
    return false;
  }
}

void MyExcel::report(const QString& text) const {
  if (output_.report) output_.report(text);
}

// Gives null for an index outside 1 to the sheet count, and also while a template is open, because
// book_ is empty then. Callers use that null to refuse work that only a new workbook supports.
xlsx::Sheet* MyExcel::sheet(int index) {
  if (!book_ || index < 1 || static_cast<size_t>(index) > book_->sheets.size()) return nullptr;
  return &book_->sheets[static_cast<size_t>(index) - 1];
}

// The shared end of the format, wrap, font and border calls. A template receives the change as
// data, while a new workbook has it applied to the styles of the range's cells.
bool MyExcel::restyle(int index, const xlsx::Range& range, const xlsx::StyleChange& change) {
  if (template_) return template_->restyle(index, range, change);
  xlsx::Sheet* s = sheet(index);
  return s && book_->restyle(*s, range, [&](xlsx::Style& st) { apply(change, st); });
}

// Starts a session: the earlier document and its results are forgotten, and created_ opens the way
// for the two calls that choose a target.
bool MyExcel::excel_create() {
  return guarded([&] {
    book_.reset();
    template_.reset();
    saved_.clear();
    cancelled_ = false;
    created_ = false;
    std::error_code ec;
    fs::create_directories(output_.folder, ec);
    // Success is judged by the folder being there, not by the result of creating it, so a folder
    // that already exists is fine.
    created_ = fs::is_directory(output_.folder, ec);
    if (!created_)
      report(QStringLiteral("Не удалось создать папку %1").arg(QString::fromStdString(output_.folder.string())));
    return created_;
  });
}

bool MyExcel::excel_add_workbook() {
  return guarded([&] {
    if (!created_) return false;
    template_.reset();
    book_ = std::make_unique<xlsx::Workbook>();
    book_->sheets.emplace_back();
    book_->sheets.back().name = QStringLiteral("Лист1");
    template_name_.clear();
    return true;
  });
}

bool MyExcel::excel_open_workbook(const QString& path) {
  return guarded([&] {
    if (!created_) return false;
    const QFileInfo given(path);
    QString found;
    try {
      // The path is split into folder and file name because locate_template does the search; the
      // file found may differ from the path given, so later steps use found.
      found = office::locate_template(given.path(), given.fileName());
    } catch (const office::TemplateMissing&) {
      return false;
    }
    // A damaged template is reported to the user, whereas a missing one above only returns false
    // and leaves the message to the caller.
    try {
      template_ = std::make_unique<xlsx::TemplateBook>(fs::path(found.toStdString()));
    } catch (const ooxml::Error& e) {
      report(QString::fromStdString(e.what()));
      return false;
    }
    // The workbook is dropped only after the template has loaded, so a failed opening leaves the
    // previous document in place.
    book_.reset();
    template_name_ = QFileInfo(found).completeBaseName();
    return true;
  });
}

// Only checks that the sheet exists. No current sheet is remembered; the other calls take their
// own index.
bool MyExcel::excel_select_sheet(int index) {
  if (template_) return index >= 1 && index <= template_->sheet_count();
  return sheet(index) != nullptr;
}

bool MyExcel::excel_set_cell(int index, const QString& range, const QString& value) {
  return guarded([&] {
    if (template_) return template_->set_cell(index, range, value);
    xlsx::Sheet* s = sheet(index);
    const auto r = xlsx::parse_range(range);
    return s && r && book_->set_value(*s, *r, value);
  });
}

// Writes one row of values to the right of first_column. Row and column count from 0 here, unlike
// the sheet index. Empty values are skipped, so what a cell already holds stays there.
bool MyExcel::excel_set_row(int index, int row, int first_column, const QStringList& values) {
  return guarded([&] {
    if (row < 0 || row >= xlsx::kMaxRows || first_column < 0 || first_column + values.size() > xlsx::kMaxColumns)
      return false;
    // The write stands before "&& all" in the loops below, so one failed cell makes the result
    // false but does not stop the cells after it.
    bool all = true;
    if (template_) {
      for (qsizetype i = 0; i < values.size(); ++i)
        if (!values[i].isEmpty())
          all = template_->set_cell(index, xlsx::cell_address(row, first_column + static_cast<int>(i)), values[i]) && all;
      return all;
    }
    xlsx::Sheet* s = sheet(index);
    if (!s) return false;
    for (qsizetype i = 0; i < values.size(); ++i) {
      if (values[i].isEmpty()) continue;
      const int column = first_column + static_cast<int>(i);
      all = book_->set_value(*s, xlsx::Range{row, column, row, column, false}, values[i]) && all;
    }
    return all;
  });
}

// Takes count rows from a callback that fills row i, counted from 0 within the block. With a
// template the callback runs here, row by row; with a new workbook it is stored.
bool MyExcel::excel_set_rows(int index, int first_row, int count,
                             std::function<void(int i, QStringList& out)> values) {
  return guarded([&] {
    // The sum is taken in 64 bits: a first_row and a count of 2,000,000,000 each would overflow an
    // int and could slip past the limit.
    if (first_row < 0 || count < 0 || first_row + static_cast<std::int64_t>(count) > xlsx::kMaxRows || !values)
      return false;
    if (template_) {
      bool all = true;
      QStringList row;
      for (int i = 0; i < count; ++i) {
        row.clear();
        values(i, row);
        all = excel_set_row(index, first_row + i, 0, row) && all;
      }
      return all;
    }
    xlsx::Sheet* s = sheet(index);
    // A sheet holds one block of rows, so a second one is refused rather than replacing the first.
    if (!s || s->block.rows > 0) return false;
    // The callback is kept with the sheet and not called here, so whatever it refers to must live
    // on after this call returns.
    s->block = xlsx::RowBlock{first_row, count, std::move(values)};
    return true;
  });
}

// Works on a new workbook only. Columns count from 1 here, whereas excel_set_row counts them from
// 0.
bool MyExcel::excel_column_width(int index, int column, double width) {
  return guarded([&] {
    xlsx::Sheet* s = sheet(index);
    if (!s || column < 1 || column > xlsx::kMaxColumns || width < 0 || width > 255) return false;
    // The list grows just far enough, with 0 for the columns passed over: setting column 5 in a
    // list of two adds zeros for 3, 4 and 5, then the fifth entry gets the width.
    if (s->column_width.size() < static_cast<size_t>(column)) s->column_width.resize(static_cast<size_t>(column), 0);
    s->column_width[static_cast<size_t>(column) - 1] = width;
    return true;
  });
}

bool MyExcel::excel_number_format(int index, const QString& range, const QString& format) {
  return guarded([&] {
    const auto r = xlsx::parse_range(range);
    xlsx::StyleChange change;
    // "General" in any letter case is stored as an empty format. The field is still set, so it
    // replaces a format given earlier.
    change.number_format = format.compare(u"General", Qt::CaseInsensitive) == 0 ? QString() : format;
    return r && restyle(index, *r, change);
  });
}

bool MyExcel::excel_wrap_text(int index, const QString& range, bool flag) {
  return guarded([&] {
    const auto r = xlsx::parse_range(range);
    xlsx::StyleChange change;
    // Set even when flag is false, so that wrapping can be turned off; a change without this field
    // would leave it as it was.
    change.wrap = flag;
    return r && restyle(index, *r, change);
  });
}

bool MyExcel::excel_font(int index, const QString& range, double size, bool bold) {
  return guarded([&] {
    const auto r = xlsx::parse_range(range);
    // A size of 0 or less has to be refused here, since apply reads it as "no font in this change"
    // and the call would succeed without effect.
    if (!r || size <= 0 || size > 409) return false;
    xlsx::StyleChange change;
    change.font_size = size;
    change.font_name = kFontName;
    change.bold = bold;
    return restyle(index, *r, change);
  });
}

bool MyExcel::excel_page_margins(int index) {
  return guarded([&] {
    if (template_) return template_->margins(index, kMarginCm);
    xlsx::Sheet* s = sheet(index);
    if (!s) return false;
    s->margins_set = true;
    s->margin_cm = kMarginCm;
    return true;
  });
}

// Draws one edge of a range, or its inner lines, by narrowing the range to the cells that carry
// the line and setting one side of each. For B2:D5, kLeft sets the left side of B2:B5.
bool MyExcel::excel_border(int index, const QString& range, int edge, int line_style, int weight, int colour_index,
                           int colour) {
  return guarded([&] {
    xlsx::Sheet* s = sheet(index);
    const auto r = xlsx::parse_range(range);
    const int line = border_line(line_style, weight);
    // A line of 0 passes, as it removes a border; only -1, an unknown style or weight, is refused.
    if ((!s && !template_) || !r || line < 0) return false;
    std::uint32_t rgb = 0;
    // A palette index above 0 takes precedence over colour, and counts from 1: index 3 reads entry
    // 2, 0xFF0000. With 0 or less the colour number is used.
    if (colour_index > 0) {
      if (colour_index > static_cast<int>(kPalette.size())) return false;
      rgb = kPalette[static_cast<size_t>(colour_index) - 1];
    } else {
      rgb = rgb_of_colour(colour);
    }
    // The cells whose edge the range's edge is, and which of their edges.
    xlsx::Range part = *r;
    xlsx::StyleChange change;
    using namespace border;
    switch (edge) {
      case kLeft:
        part.last_column = part.first_column;
        change.border_side = "left";
        break;
      case kRight:
        part.first_column = part.last_column;
        change.border_side = "right";
        break;
      case kTop:
        part.last_row = part.first_row;
        // Without this the range would still stand for whole columns, and the line would not be
        // limited to the first row.
        part.whole_columns = false;
        change.border_side = "top";
        break;
      case kBottom:
        if (r->whole_columns) return true;  // the bottom of a whole column is beyond any print
        part.first_row = part.last_row;
        change.border_side = "bottom";
        break;
      case kInsideVertical:
        // A single column has no line inside it, so there is nothing to draw and the call
        // succeeds.
        if (part.first_column == part.last_column) return true;
        // The last column is left out because its right side is the outer edge: for B2:D5 the
        // right sides of columns B and C are set.
        --part.last_column;
        change.border_side = "right";
        break;
      case kInsideHorizontal:
        // Whole columns have no last row to leave out, so the range stays as it is and the bottom
        // side is set throughout.
        if (!r->whole_columns) {
          if (part.first_row == part.last_row) return true;
          --part.last_row;
        }
        change.border_side = "bottom";
        break;
      default:
        return false;
    }
    change.border_style = kLineNames[static_cast<size_t>(line)];
    change.border_rgb = rgb;
    return restyle(index, part, change);
  });
}

bool MyExcel::excel_print_gridlines(int index, bool flag) {
  return guarded([&] {
    if (template_) return template_->print_gridlines(index, flag);
    xlsx::Sheet* s = sheet(index);
    if (!s) return false;
    s->print_gridlines = flag;
    return true;
  });
}

bool MyExcel::excel_orientation(int index, int orientation) {
  return guarded([&] {
    if (orientation != kPortrait && orientation != kLandscape) return false;
    if (template_) return template_->landscape(index, orientation == kLandscape);
    xlsx::Sheet* s = sheet(index);
    if (!s) return false;
    s->landscape = orientation == kLandscape;
    return true;
  });
}

// Works on a template only. The caller counts rows from 1 and the template from 0, hence row - 1.
bool MyExcel::excel_insert_rows(int index, int row, int count) {
  return guarded([&] { return template_ && template_->insert_rows(index, row - 1, count); });
}

// Needs a new workbook, since a template gives no sheet here; the fitting changes the workbook as
// well as the sheet.
bool MyExcel::excel_fit_for_print(int index, int heading_rows, double max_width) {
  return guarded([&] {
    xlsx::Sheet* s = sheet(index);
    if (!s || heading_rows < 0 || max_width <= 0) return false;
    xlsx::fit_for_print(*book_, *s, heading_rows, max_width);
    return true;
  });
}

// Only notes the picture with its cell, counted from 0; the image bytes are not examined beyond
// being non-empty. A template is refused.
bool MyExcel::excel_insert_picture(int index, int row, int column, const QByteArray& png) {
  return guarded([&] {
    xlsx::Sheet* s = sheet(index);
    if (!s || png.isEmpty() || row < 0 || row >= xlsx::kMaxRows || column < 0 || column >= xlsx::kMaxColumns)
      return false;
    s->pictures.push_back({row, column, png});
    return true;
  });
}

// Writes the document under a name not yet used in the output folder and passes the path to
// hand_over. With flag false it does nothing and succeeds, even without a document.
bool MyExcel::excel_set_visible(bool flag) {
  return guarded([&] {
    if (!flag) return true;
    if (!book_ && !template_) return false;
    cancelled_ = false;
    // The name set for the document comes first, then the template's own name, then the default.
    const QString name = !document_name_.isEmpty() ? document_name_
                         : template_ ? template_name_
                                     : QStringLiteral("Книга");
    const fs::path target =
        office::new_file_name(QString::fromStdString(output_.folder.string()), file_safe(name), QStringLiteral(".xlsx"))
            .toStdString();
    const QString not_written = QStringLiteral("Не удалось записать файл %1").arg(QString::fromStdString(target.string()));
    if (template_) {
      try {
        template_->save_as(target);  // written beside and renamed into place
      } catch (const ooxml::Error&) {
        report(not_written);
        return false;
      }
    } else {
      // Written under a temporary name and renamed when complete, so that a cancelled or failed
      // writing leaves no file behind.
      fs::path partial = target;
      // The temporary file lies in the same folder as the target, so finishing it is a rename and
      // not a copy.
      partial += ".partial";
      const auto result = xlsx::write_workbook(*book_, partial, output_.progress);
      if (result != xlsx::WriteResult::Written) {
        std::error_code ec;
        fs::remove(partial, ec);
        // A cancelled writing also returns false but shows no message; cancelled_ is what tells it
        // from a failure.
        cancelled_ = result == xlsx::WriteResult::Cancelled;
        if (!cancelled_) report(not_written);
        return false;
      }
      std::error_code ec;
      fs::rename(partial, target, ec);
      if (ec) {
        fs::remove(partial, ec);
        report(not_written);
        return false;
      }
    }
    // Reached only when the complete file stands under its final name, so saved_ and hand_over
    // never get a partial one.
    saved_ = target;
    if (output_.hand_over) output_.hand_over(target);
    return true;
  });
}

}  // namespace office
