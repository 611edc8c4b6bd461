#include "office/xlsx/template_book.h"

#include "office/xlsx/cell_value.h"
#include "office/xlsx/sheet_range.h"

#include <cstring>

namespace office::xlsx {

namespace {

// Relationship targets are relative to the workbook part's folder unless they start with "/".
std::string resolve_target(const std::string& target) {
  if (!target.empty() && target[0] == '/') return target.substr(1);
  std::string t = target;
  std::string base = "xl";
  while (t.rfind("../", 0) == 0) {
    t = t.substr(3);
    const auto slash = base.rfind('/');
    base = slash == std::string::npos ? std::string() : base.substr(0, slash);
  }
  return base.empty() ? t : base + "/" + t;
}

// Cell references compare by row, then by column.
int column_of(const char* ref) {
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

int order_of(const char* name) {
  const char* local = std::strchr(name, ':') ? std::strchr(name, ':') + 1 : name;
  for (size_t i = 0; i < std::size(kWorksheetOrder); ++i)
    if (std::strcmp(kWorksheetOrder[i], local) == 0) return static_cast<int>(i);
  return static_cast<int>(std::size(kWorksheetOrder));
}

constexpr double kCmPerInch = 2.54;

}  // namespace

TemplateBook::TemplateBook(const std::filesystem::path& file) : package_(ooxml::Package::open(file)) {
  const pugi::xml_document book = ooxml::read_xml(package_, "xl/workbook.xml");
  const pugi::xml_document rels = ooxml::read_xml(package_, "xl/_rels/workbook.xml.rels");
  for (pugi::xml_node sheet : book.child("workbook").child("sheets").children("sheet")) {
    const char* rid = sheet.attribute("r:id").value();
    for (pugi::xml_node rel : rels.child("Relationships").children("Relationship"))
      if (std::strcmp(rel.attribute("Id").value(), rid) == 0)
        sheet_parts_.push_back(resolve_target(rel.attribute("Target").value()));
  }
  if (sheet_parts_.empty()) throw ooxml::Error("В книге «" + file.string() + "» нет листов");
}

pugi::xml_document& TemplateBook::sheet_xml(int sheet) {
  auto it = loaded_.find(sheet);
  if (it == loaded_.end())
    it = loaded_.emplace(sheet, ooxml::read_xml(package_, sheet_parts_[static_cast<size_t>(sheet - 1)])).first;
  return it->second;
}

pugi::xml_node TemplateBook::child_in_order(pugi::xml_node worksheet, const char* name) {
  if (pugi::xml_node found = worksheet.child(name)) return found;
  const int mine = order_of(name);
  for (pugi::xml_node n = worksheet.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_element && order_of(n.name()) > mine) return worksheet.insert_child_before(name, n);
  return worksheet.append_child(name);
}

bool TemplateBook::set_cell(int sheet, const QString& address, const QString& value) {
  try {
    if (sheet < 1 || sheet > sheet_count()) return false;
    const auto range = parse_range(address);
    if (!range || range->whole_columns || range->rows() != 1 || range->columns() != 1) return false;
    pugi::xml_node data = sheet_xml(sheet).child("worksheet").child("sheetData");
    if (!data) return false;
    const int row_number = range->first_row + 1;
    pugi::xml_node row;
    for (pugi::xml_node r = data.child("row"); r; r = r.next_sibling("row")) {
      const int n = r.attribute("r").as_int();
      if (n == row_number) { row = r; break; }
      if (n > row_number) { row = data.insert_child_before("row", r); break; }
    }
    if (!row) row = data.append_child("row");
    if (!row.attribute("r")) row.append_attribute("r") = row_number;
    const std::string ref = cell_address(range->first_row, range->first_column).toStdString();
    pugi::xml_node cell;
    for (pugi::xml_node c = row.child("c"); c; c = c.next_sibling("c")) {
      const int col = column_of(c.attribute("r").value());
      if (col == range->first_column) { cell = c; break; }
      if (col > range->first_column) { cell = row.insert_child_before("c", c); break; }
    }
    if (!cell) cell = row.append_child("c");
    if (!cell.attribute("r")) cell.append_attribute("r") = ref.c_str();
    while (pugi::xml_node child = cell.first_child()) cell.remove_child(child);
    cell.remove_attribute("t");
    const CellValue v = classify(value);
    switch (v.kind) {
      case CellValue::Kind::Empty:
        break;
      case CellValue::Kind::Number:
      case CellValue::Kind::Date:
        cell.append_child("v").text() = QString::number(v.number, 'g', 15).toUtf8().constData();
        break;
      case CellValue::Kind::Text: {
        cell.append_attribute("t") = "inlineStr";
        pugi::xml_node t = cell.append_child("is").append_child("t");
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
    pugi::xml_node options = child_in_order(ws, "printOptions");
    if (!options.attribute("gridLines")) options.append_attribute("gridLines");
    options.attribute("gridLines") = flag ? "1" : "0";
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TemplateBook::landscape(int sheet, bool flag) {
  try {
    if (sheet < 1 || sheet > sheet_count()) return false;
    pugi::xml_node setup = child_in_order(sheet_xml(sheet).child("worksheet"), "pageSetup");
    if (!setup.attribute("orientation")) setup.append_attribute("orientation");
    setup.attribute("orientation") = flag ? "landscape" : "portrait";
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TemplateBook::margins(int sheet, double cm) {
  try {
    if (sheet < 1 || sheet > sheet_count()) return false;
    pugi::xml_node m = child_in_order(sheet_xml(sheet).child("worksheet"), "pageMargins");
    const double inch = cm / kCmPerInch;
    for (const char* side : {"left", "right", "top", "bottom"}) {
      if (!m.attribute(side)) m.append_attribute(side);
      m.attribute(side) = inch;
    }
    for (const char* side : {"header", "footer"})
      if (!m.attribute(side)) m.append_attribute(side) = 0.3;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TemplateBook::save_as(const std::filesystem::path& file) {
  for (auto& [sheet, doc] : loaded_) {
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
