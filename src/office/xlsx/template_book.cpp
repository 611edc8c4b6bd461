/*
 * Fills an existing workbook by editing the parsed XML of its parts. The constructor resolves the
 * sheets to their parts in the workbook's order and parses each one; sheet numbers count from 1 in
 * that list. Writing a value or a format goes through cell_node, which finds the cell or creates
 * it in its sorted place. A cell's format is a position in a list shared by many cells, so a
 * change of format appends a copy and points the cell to it. The edits stay in memory until
 * save_as, where values_changed_ decides whether cached formula results are dropped and
 * styles_changed_ whether the styles are written.
 */
#include "office/xlsx/template_book.h"

#include "office/ooxml/schema_order.h"
#include "office/xlsx/cell_value.h"
#include "office/xlsx/sheet_range.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace office::xlsx {

using ooxml::ordered_child;

namespace {

// Relationship targets are relative to the workbook part's folder unless they start with "/".
std::string resolve_target(const std::string& target) {
  // Part names in the package carry no leading slash ("xl/workbook.xml"), so that of an absolute
  // target is cut off.
  if (!target.empty() && target[0] == '/') return target.substr(1);
  std::string t = target;
  std::string base = "xl";
  // Each "../" takes one folder off the base: "worksheets/sheet1.xml" gives
  // "xl/worksheets/sheet1.xml", while "../custom/a.xml" empties the base and gives "custom/a.xml".
  while (t.rfind("../", 0) == 0) {
    t = t.substr(3);
    const auto slash = base.rfind('/');
    base = slash == std::string::npos ? std::string() : base.substr(0, slash);
  }
  return base.empty() ? t : base + "/" + t;
}

// Cell references compare by row, then by column.
int column_of(const char* ref) {
  // Reads only the leading letters: "AB12" gives "AB", column 27 from 0. A missing reference
  // leaves no letters and so gives -1, which cell_node passes over, as no column it looks for is
  // negative.
  QString letters;
  for (const char* p = ref; *p && ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z')); ++p)
    letters += QLatin1Char(*p);
  return column_index(letters);
}

// The order of a worksheet's child elements the file format requires.
const char* const kWorksheetOrder[] = {
    "sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData", "sheetCalcPr",
    "sheetProtection", "protectedRanges", "scenarios", "autoFilter", "sortState", "dataConsolidate",
    "customSheetViews", "mergeCells", "phoneticPr", "conditionalFormatting", "dataValidations",
    "hyperlinks", "printOptions", "pageMargins", "pageSetup", "headerFooter", "rowBreaks", "colBreaks",
    "customProperties", "cellWatches", "ignoredErrors", "smartTags", "drawing", "legacyDrawing",
    "legacyDrawingHF", "picture", "oleObjects", "controls", "webPublishItems", "tableParts", "extLst"};

constexpr double kCmPerInch = 2.54;

// Sets the attribute, adding it when the node has none of that name.
template <typename Value>
void set_attribute(pugi::xml_node node, const char* name, Value value) {
  // pugixml ignores an assignment to an attribute that does not exist, so it has to be added
  // first. An existing one keeps its place and is not doubled, which would make the XML invalid.
  if (!node.attribute(name)) node.append_attribute(name);
  node.attribute(name) = value;
}

}  // namespace

TemplateBook::TemplateBook(const std::filesystem::path& file) : package_(ooxml::Package::open(file)) {
  const pugi::xml_document book = ooxml::read_xml(package_, "xl/workbook.xml");
  const pugi::xml_document rels = ooxml::read_xml(package_, "xl/_rels/workbook.xml.rels");
  // The order of the sheet elements, not the file names of the parts, decides which sheet is
  // number 1. The r:id of each is looked up among the relationships, which name the part.
  for (pugi::xml_node sheet : book.child("workbook").child("sheets").children("sheet")) {
    const char* rid = sheet.attribute("r:id").value();
    for (pugi::xml_node rel : rels.child("Relationships").children("Relationship"))
      if (std::strcmp(rel.attribute("Id").value(), rid) == 0)
        sheet_parts_.push_back(resolve_target(rel.attribute("Target").value()));
  }
  if (sheet_parts_.empty()) throw ooxml::Error("В книге «" + file.string() + "» нет листов");
  // Every part the filling may need is read now: a blank without one, or with one that is not
  // XML, is refused before anything is filled, never saved broken.
  for (int sheet = 1; sheet <= sheet_count(); ++sheet) sheet_xml(sheet);
  styles();
}

// Hands out the one parsed copy of a sheet, so that successive edits add up and save_as finds them
// in loaded_. The number is not checked here: callers make sure it lies between 1 and
// sheet_count() before they index sheet_parts_ with it.
pugi::xml_document& TemplateBook::sheet_xml(int sheet) {
  auto it = loaded_.find(sheet);
  if (it == loaded_.end())
    it = loaded_.emplace(sheet, ooxml::read_xml(package_, sheet_parts_[static_cast<size_t>(sheet - 1)])).first;
  return it->second;
}

// Finds or creates a cell, with row_index and column counted from 0. The file wants rows ascending
// and the cells of a row in column order, so a new node goes before the first one that lies beyond
// it, or at the end. The result is empty only when the sheet has no sheetData.
pugi::xml_node TemplateBook::cell_node(int sheet, int row_index, int column) {
  pugi::xml_node data = sheet_xml(sheet).child("worksheet").child("sheetData");
  if (!data) return {};
  const int row_number = row_index + 1;
  pugi::xml_node row;
  for (pugi::xml_node r = data.child("row"); r; r = r.next_sibling("row")) {
    const int n = r.attribute("r").as_int();
    if (n == row_number) { row = r; break; }
    // With rows 1 and 5 present and row 3 wanted, the loop stops at 5 and inserts before it. A row
    // without a number reads as 0 and is passed over.
    if (n > row_number) { row = data.insert_child_before("row", r); break; }
  }
  if (!row) row = data.append_child("row");
  // Only a node just created lacks its number here; one that was found matched by it.
  if (!row.attribute("r")) row.append_attribute("r") = row_number;
  const std::string ref = cell_address(row_index, column).toStdString();
  pugi::xml_node cell;
  for (pugi::xml_node c = row.child("c"); c; c = c.next_sibling("c")) {
    const int col = column_of(c.attribute("r").value());
    if (col == column) { cell = c; break; }
    if (col > column) { cell = row.insert_child_before("c", c); break; }
  }
  if (!cell) cell = row.append_child("c");
  if (!cell.attribute("r")) cell.append_attribute("r") = ref.c_str();
  return cell;
}

bool TemplateBook::set_cell(int sheet, const QString& address, const QString& value) {
  try {
    if (sheet < 1 || sheet > sheet_count()) return false;
    const auto range = parse_range(address);
    // Exactly one cell is accepted; "B7:B7" passes, since it is one row by one column.
    if (!range || range->whole_columns || range->rows() != 1 || range->columns() != 1) return false;
    pugi::xml_node cell = cell_node(sheet, range->first_row, range->first_column);
    if (!cell) return false;
    while (pugi::xml_node child = cell.first_child()) cell.remove_child(child);
    // The old type has to go with the old content: a number left under a text type would be
    // misread. The formula, if any, went with the children above, while the format in "s" stays.
    // An Empty value therefore leaves a blank cell that keeps its look.
    cell.remove_attribute("t");
    const CellValue v = classify(value);
    switch (v.kind) {
      case CellValue::Kind::Empty:
        break;
      case CellValue::Kind::Number:
      case CellValue::Kind::Date:
        // A number carries no type attribute, as numeric is the default. "3,5" is stored as 3.5
        // and 01.01.2024 as the serial 45292, which would show as that plain number without a date
        // format; hence the next step.
        cell.append_child("v").text() = QString::number(v.number, 'g', 15).toUtf8().constData();
        if (v.kind == CellValue::Kind::Date) show_as_date(sheet, *range, cell);
        break;
      case CellValue::Kind::Text: {
        // An inline string keeps the text in the cell itself, so the workbook's shared string
        // table need not be touched.
        cell.append_attribute("t") = "inlineStr";
        pugi::xml_node t = cell.append_child("is").append_child("t");
        // Without this the spreadsheet program may drop spaces at the ends of the text.
        t.append_attribute("xml:space") = "preserve";
        t.text() = v.text.toUtf8().constData();
        break;
      }
    }
    values_changed_ = true;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

namespace {

// A cell reference ("B7") moved down by count rows when its row is at or below first (from 1).
std::string moved_ref(const std::string& ref, int first, int count) {
  // With first 5 and count 3, "B7" becomes "B10" and "B4" stays. A reference without digits gives
  // row 0, which is below any first row, and comes back unchanged.
  size_t digits = 0;
  while (digits < ref.size() && !(ref[digits] >= '0' && ref[digits] <= '9')) ++digits;
  const int row = std::atoi(ref.c_str() + digits);
  if (row < first) return ref;
  return ref.substr(0, digits) + std::to_string(row + count);
}

// A range reference ("A1:H1", "B3") with each corner moved.
std::string moved_range(const std::string& ref, int first, int count) {
  // The corners move independently, so a range that spans the insertion grows: "A4:C6" with first
  // 5 and count 2 becomes "A4:C8".
  const auto colon = ref.find(':');
  if (colon == std::string::npos) return moved_ref(ref, first, count);
  return moved_ref(ref.substr(0, colon), first, count) + ":" + moved_ref(ref.substr(colon + 1), first, count);
}

}  // namespace

// Adds count rows below the given row, counted from 1, which serves as the model for their height
// and formats. The rows beneath are renumbered first, then the gap is filled, so no number occurs
// twice at the end.
bool TemplateBook::insert_rows(int sheet, int row, int count) {
  try {
    if (sheet < 1 || sheet > sheet_count() || row < 1 || count < 0 || row >= kMaxRows) return false;
    if (count == 0) return true;
    pugi::xml_node ws = sheet_xml(sheet).child("worksheet");
    pugi::xml_node data = ws.child("sheetData");
    if (!data) return false;
    int last = 0;
    for (pugi::xml_node r : data.children("row")) last = std::max(last, r.attribute("r").as_int());
    // Checked before anything is changed, so a sheet that would outgrow the row limit is left
    // untouched: last row 1048570 and 10 more rows would need 1048580 of 1048576.
    if (last + count > kMaxRows) return false;
    const int first = row + 1;  // the first row that moves, counted from 1
    // One pass finds both the row to copy from and the first row that moves; either may be
    // missing, since a sheet stores only the rows it needs.
    pugi::xml_node model, before;
    for (pugi::xml_node r : data.children("row")) {
      const int n = r.attribute("r").as_int();
      if (n == row) model = r;
      if (n >= first) {
        if (!before) before = r;
        // The new number comes from n, read before the change, and the references of the row's
        // cells have to follow it.
        r.attribute("r") = n + count;
        for (pugi::xml_node c : r.children("c"))
          c.attribute("r") = moved_ref(c.attribute("r").value(), first, count).c_str();
      }
    }
    for (int i = 0; i < count; ++i) {
      // Inserting each time before the same node keeps the new rows ascending: after row 4 with
      // count 2 come 5 and 6, and the old 5 is now 7. When nothing lies below, they go to the end.
      pugi::xml_node added = before ? data.insert_child_before("row", before) : data.append_child("row");
      added.append_attribute("r") = first + i;
      // Without a stored model row the new rows stay bare, with nothing but their numbers.
      if (!model) continue;
      for (const char* name : {"ht", "customHeight", "s", "customFormat"})
        if (pugi::xml_attribute a = model.attribute(name)) added.append_attribute(name) = a.value();
      for (pugi::xml_node c : model.children("c")) {
        pugi::xml_node cell = added.append_child("c");
        const std::string ref = c.attribute("r").value();
        size_t digits = 0;
        while (digits < ref.size() && !(ref[digits] >= '0' && ref[digits] <= '9')) ++digits;
        // The column letters come from the model's cell, the number from the new row. Only the
        // format is copied along, not the value or formula, so the new cells are blank.
        cell.append_attribute("r") = (ref.substr(0, digits) + std::to_string(first + i)).c_str();
        if (pugi::xml_attribute s = c.attribute("s")) cell.append_attribute("s") = s.value();
      }
    }
    for (pugi::xml_node m : ws.child("mergeCells").children("mergeCell"))
      m.attribute("ref") = moved_range(m.attribute("ref").value(), first, count).c_str();
    if (pugi::xml_attribute dim = ws.child("dimension").attribute("ref"))
      dim = moved_range(dim.value(), first, count).c_str();
    values_changed_ = true;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Returns the stored content, not the displayed one: a date written by set_cell comes back as its
// serial number. The address is compared as a string with the cell's reference, hence the upper
// case. A cell that does not exist gives the same empty text as a blank one.
QString TemplateBook::cell_text(int sheet, const QString& address) {
  if (sheet < 1 || sheet > sheet_count()) return {};
  const std::string ref = address.toUpper().toStdString();
  for (pugi::xml_node r : sheet_xml(sheet).child("worksheet").child("sheetData").children("row"))
    for (pugi::xml_node c : r.children("c"))
      if (ref == c.attribute("r").value())
        return QString::fromUtf8(c.child("is") ? c.child("is").child("t").text().get() : c.child("v").text().get());
  return {};
}

bool TemplateBook::print_gridlines(int sheet, bool flag) {
  try {
    if (sheet < 1 || sheet > sheet_count()) return false;
    pugi::xml_node ws = sheet_xml(sheet).child("worksheet");
    // The order list is passed so that a printOptions added here stands where the format wants it
    // among the worksheet's children.
    pugi::xml_node options = ordered_child(ws, "printOptions", kWorksheetOrder);
    set_attribute(options, "gridLines", flag ? "1" : "0");
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TemplateBook::landscape(int sheet, bool flag) {
  try {
    if (sheet < 1 || sheet > sheet_count()) return false;
    pugi::xml_node setup = ordered_child(sheet_xml(sheet).child("worksheet"), "pageSetup", kWorksheetOrder);
    set_attribute(setup, "orientation", flag ? "landscape" : "portrait");
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TemplateBook::margins(int sheet, double cm) {
  try {
    if (sheet < 1 || sheet > sheet_count()) return false;
    pugi::xml_node m = ordered_child(sheet_xml(sheet).child("worksheet"), "pageMargins", kWorksheetOrder);
    // The file holds margins in inches: 2 cm become about 0.787.
    const double inch = cm / kCmPerInch;
    for (const char* side : {"left", "right", "top", "bottom"}) set_attribute(m, side, inch);
    // The format requires all six margin attributes, so the header and footer distances are filled
    // in when missing; those the template has are kept.
    for (const char* side : {"header", "footer"})
      if (!m.attribute(side)) m.append_attribute(side) = 0.3;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

namespace {

// The children of a font in the order the file format requires.
const char* const kFontOrder[] = {"b", "i", "strike", "condense", "extend", "outline", "shadow", "u",
                                  "vertAlign", "sz", "color", "name", "family", "charset", "scheme"};
const char* const kBorderOrder[] = {"start", "left", "end", "right", "top", "bottom", "diagonal", "vertical",
                                    "horizontal"};
// Goes only as far as cellXfs, the last list that restyle asks for.
const char* const kStyleSheetOrder[] = {"numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs"};

// Counts from 0 among the children of that name, the way formats, fonts and borders are referred
// to in the styles part. An index outside the list gives an empty node.
pugi::xml_node nth_child(pugi::xml_node parent, const char* name, int index) {
  int i = 0;
  for (pugi::xml_node n = parent.child(name); n; n = n.next_sibling(name))
    if (i++ == index) return n;
  return {};
}

int count_children(pugi::xml_node parent, const char* name) {
  int n = 0;
  for (pugi::xml_node c = parent.child(name); c; c = c.next_sibling(name)) ++n;
  return n;
}

// A copy of the index-th child of list appended to it; the copy's index.
int copy_of(pugi::xml_node list, const char* name, int index) {
  pugi::xml_node original = nth_child(list, name, index);
  // An index outside the list gets an empty entry, which is then copied: with 3 fonts and index 7,
  // the empty one lands at 3 and its copy at 4, the value returned.
  if (!original) original = list.append_child(name);
  list.append_copy(original);
  const int count = count_children(list, name);
  // The list states its own length, which has to keep pace with the entries.
  set_attribute(list, "count", std::to_string(count).c_str());
  return count - 1;
}

}  // namespace

// Parses the styles on first use and keeps them for later changes. A package without that part
// gives a null pointer, which callers must check; restyle then returns false.
pugi::xml_document* TemplateBook::styles() {
  if (!styles_loaded_) {
    if (!package_.has_part("xl/styles.xml")) return nullptr;
    styles_ = ooxml::read_xml(package_, "xl/styles.xml");
    styles_loaded_ = true;
  }
  return &styles_;
}

bool TemplateBook::restyle(int sheet, const Range& range, const StyleChange& change) {
  try {
    if (sheet < 1 || sheet > sheet_count() || range.whole_columns) return false;
    // Multiplied in 64 bits, because a full sheet of 1048576 by 16384 cells overflows an int. The
    // limit matters since each cell in the range gets a node of its own, blank ones included.
    if (static_cast<std::int64_t>(range.rows()) * range.columns() > 100000) return false;
    pugi::xml_document* doc = styles();
    if (!doc) return false;
    pugi::xml_node ss = doc->child("styleSheet");
    pugi::xml_node xfs = ordered_child(ss, "cellXfs", kStyleSheetOrder);
    std::map<int, int> made;  // a cell's format → its changed copy, for this call
    // Builds the changed format from the old one and returns its position. The old entry is not
    // edited, as cells outside the range may use it; fonts and borders are copied for the same
    // reason.
    auto derive = [&](int old) {
      pugi::xml_node original = nth_child(xfs, "xf", old);
      // A cell that points past the end of the list is treated as having format 0, the default.
      const int index = copy_of(xfs, "xf", original ? old : 0);
      pugi::xml_node xf = nth_child(xfs, "xf", index);
      if (change.number_format) {
        pugi::xml_node formats = ordered_child(ss, "numFmts", kStyleSheetOrder);
        int id = -1;
        // Ids up to 163 are reserved for built-in formats, so the first custom one is 164. With
        // 164 and 170 taken, a new code gets 171; a code already listed is reused under its id.
        int highest = 163;
        const std::string code = change.number_format->toStdString();
        for (pugi::xml_node f : formats.children("numFmt")) {
          highest = std::max(highest, f.attribute("numFmtId").as_int());
          if (code == f.attribute("formatCode").value()) id = f.attribute("numFmtId").as_int();
        }
        // Id 0 is the General format, so an empty code resets the number format.
        if (code.empty()) id = 0;
        if (id < 0) {
          id = highest + 1;
          pugi::xml_node f = formats.append_child("numFmt");
          f.append_attribute("numFmtId") = id;
          f.append_attribute("formatCode") = code.c_str();
          set_attribute(formats, "count", std::to_string(count_children(formats, "numFmt")).c_str());
        }
        set_attribute(xf, "numFmtId", std::to_string(id).c_str());
        set_attribute(xf, "applyNumberFormat", "1");
      }
      if (change.wrap) {
        // The format wants alignment ahead of the other children of xf, so a new one is put first.
        pugi::xml_node alignment = xf.child("alignment") ? xf.child("alignment") : xf.prepend_child("alignment");
        set_attribute(alignment, "wrapText", *change.wrap ? "1" : "0");
        set_attribute(xf, "applyAlignment", "1");
      }
      // A positive size switches on the whole font change; bold and font name have no effect
      // without it.
      if (change.font_size > 0) {
        pugi::xml_node fonts = ordered_child(ss, "fonts", kStyleSheetOrder);
        const int font_index = copy_of(fonts, "font", xf.attribute("fontId").as_int());
        pugi::xml_node font = nth_child(fonts, "font", font_index);
        // Removed and added anew, so that each carries a single val attribute and bold disappears
        // when not asked for. Colour, italics and the rest of the copied font stay.
        for (const char* name : {"b", "sz", "name"}) font.remove_child(name);
        if (change.bold) ordered_child(font, "b", kFontOrder);
        ordered_child(font, "sz", kFontOrder).append_attribute("val") = change.font_size;
        ordered_child(font, "name", kFontOrder).append_attribute("val") = change.font_name.toUtf8().constData();
        set_attribute(xf, "fontId", std::to_string(font_index).c_str());
        set_attribute(xf, "applyFont", "1");
      }
      if (!change.border_side.empty()) {
        pugi::xml_node borders = ordered_child(ss, "borders", kStyleSheetOrder);
        const int border_index = copy_of(borders, "border", xf.attribute("borderId").as_int());
        pugi::xml_node border = nth_child(borders, "border", border_index);
        // The sides are created before one is picked, so the chosen edge exists even when the
        // copied border was empty.
        for (const char* side : {"left", "right", "top", "bottom", "diagonal"}) ordered_child(border, side, kBorderOrder);
        pugi::xml_node edge = border.child(change.border_side.c_str());
        while (pugi::xml_node child = edge.first_child()) edge.remove_child(child);
        // A side named with an empty style means that its line is taken away.
        if (change.border_style.empty()) {
          edge.remove_attribute("style");
        } else {
          set_attribute(edge, "style", change.border_style.c_str());
          char rgb[16];
          // Opaque alpha followed by six hex digits: 0x1A2B gives "FF001A2B". The mask keeps the
          // number to six digits, so the text fits the buffer.
          std::snprintf(rgb, sizeof rgb, "FF%06X", change.border_rgb & 0xFFFFFFu);
          edge.append_child("color").append_attribute("rgb") = rgb;
        }
        set_attribute(xf, "borderId", std::to_string(border_index).c_str());
        set_attribute(xf, "applyBorder", "1");
      }
      return index;
    };
    for (int r = range.first_row; r <= range.last_row; ++r)
      for (int c = range.first_column; c <= range.last_column; ++c) {
        pugi::xml_node cell = cell_node(sheet, r, c);
        if (!cell) return false;
        const int old = cell.attribute("s").as_int();
        // Cells that shared a format share its copy: a range with two formats adds two entries,
        // however many cells it has. The map lasts for one call because the next may bring a
        // different change.
        auto it = made.find(old);
        if (it == made.end()) it = made.emplace(old, derive(old)).first;
        set_attribute(cell, "s", std::to_string(it->second).c_str());
      }
    styles_changed_ = true;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Tells whether a cell format already displays dates. A custom format is judged by its code, and
// only an id not listed there is looked up among the built-in ranges. A style outside the list
// reads as id 0 and so is no date.
bool TemplateBook::shows_date(int style) {
  pugi::xml_document* doc = styles();
  if (!doc) return false;
  pugi::xml_node ss = doc->child("styleSheet");
  const int id = nth_child(ss.child("cellXfs"), "xf", style).attribute("numFmtId").as_int();
  for (pugi::xml_node f : ss.child("numFmts").children("numFmt"))
    if (f.attribute("numFmtId").as_int() == id) return is_date_format(QString::fromUtf8(f.attribute("formatCode").value()));
  // The built-in formats of dates and times.
  return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 58 && id != 48 && id != 49);
}

// Gives a cell holding a date serial a format that shows it, leaving the template's own date
// formats alone. dated_styles_ remembers the outcome for each old format, so a column of 300 dates
// in one format adds a single new entry.
void TemplateBook::show_as_date(int sheet, const Range& range, pugi::xml_node cell) {
  const int old = cell.attribute("s").as_int();
  auto it = dated_styles_.find(old);
  if (it == dated_styles_.end()) {
    if (shows_date(old)) {
      // Mapped to itself: the cell needs no change, and the next one with this format skips the
      // lookup.
      it = dated_styles_.emplace(old, old).first;
    } else {
      StyleChange change;
      change.number_format = kDateNumberFormat;
      // The range must be the single cell passed along, because the new format is read back from
      // that cell below. On failure nothing is remembered, so the next date tries again.
      if (!restyle(sheet, range, change)) return;
      it = dated_styles_.emplace(old, cell.attribute("s").as_int()).first;
    }
  }
  if (it->second != old) set_attribute(cell, "s", std::to_string(it->second).c_str());
}

void TemplateBook::save_as(const std::filesystem::path& file) {
  if (styles_changed_) ooxml::write_xml(package_, "xl/styles.xml", styles_);
  for (auto& [sheet, doc] : loaded_) {
    // Applies to all sheets once a value was written or rows were inserted, as a formula may refer
    // to another sheet. Changes of layout or format alone leave the cached results in place.
    if (values_changed_) {
      // A formula's cached result no longer fits the values written: drop it so that the
      // spreadsheet program recalculates when it opens the file.
      for (pugi::xml_node r : doc.child("worksheet").child("sheetData").children("row"))
        for (pugi::xml_node c : r.children("c"))
          if (c.child("f")) c.remove_child("v");
    }
    ooxml::write_xml(package_, sheet_parts_[static_cast<size_t>(sheet - 1)], doc);
  }
  package_.save_as(file);
}

}  // namespace office::xlsx
