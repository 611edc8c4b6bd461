#pragma once
// A template workbook opened as a copy and filled in its own XML: values are written into the
// cells of its sheets, each cell keeping the style the template gives it, and the page set-up
// of a sheet can be changed. Every part the filling does not touch is saved as stored.

#include "office/ooxml/package.h"
#include "office/xlsx/sheet_range.h"

#include <QString>

#include <filesystem>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace office::xlsx {

// A change of cell formats in a template: each part is applied when set.
struct StyleChange {
  std::optional<QString> number_format;   // "" is the general format
  std::optional<bool> wrap;
  double font_size = 0;                   // > 0: the font gets font_name, font_size and bold
  QString font_name;
  bool bold = false;
  std::string border_side;                // "left", "right", "top" or "bottom": that edge changes
  std::string border_style;               // as the file names it ("thin", "double"); "" removes it
  std::uint32_t border_rgb = 0;           // 0xRRGGBB
};

class TemplateBook {
 public:
  // Throws ooxml::Error naming the file when it is not a workbook, lacks a sheet it lists, or has
  // a sheet or its styles in XML that cannot be read.
  explicit TemplateBook(const std::filesystem::path& file);

  int sheet_count() const { return static_cast<int>(sheet_parts_.size()); }

  // sheet counts from 1. A value is classified as for new workbooks (cell_value.h): numbers and
  // dates become numbers (a date keeps the cell's own date format; a cell whose format shows no
  // date gets a copy of it with kDateNumberFormat), everything else an inline text. False when
  // the sheet or the address does not exist.
  bool set_cell(int sheet, const QString& address, const QString& value);
  bool print_gridlines(int sheet, bool flag);
  bool landscape(int sheet, bool flag);
  bool margins(int sheet, double cm);
  // Changes the formats of the cells of a cell range (whole columns are refused): each cell's
  // own format is copied with the change, so the other cells that share it keep theirs.
  bool restyle(int sheet, const Range& range, const StyleChange& change);

  // count empty rows inserted above row (counted from 0), each formatted as the row above it
  // (height and cell formats, borders included); the rows below move down with their merged
  // ranges. False when the sheet does not exist or the rows would pass the sheet's end.
  bool insert_rows(int sheet, int row, int count);

  // The text or number written in a cell, as stored ("" for none): for checks and tests.
  QString cell_text(int sheet, const QString& address);

  void save_as(const std::filesystem::path& file);

 private:
  pugi::xml_document& sheet_xml(int sheet);
  // The cell, made in its place (rows and cells in order) when missing.
  pugi::xml_node cell_node(int sheet, int row, int column);
  pugi::xml_document* styles();
  // True when the cell format (an index into cellXfs) shows a date.
  bool shows_date(int style);
  void show_as_date(int sheet, const Range& range, pugi::xml_node cell);

  ooxml::Package package_;
  std::vector<std::string> sheet_parts_;
  std::map<int, pugi::xml_document> loaded_;
  bool values_changed_ = false;
  pugi::xml_document styles_;
  bool styles_loaded_ = false;
  bool styles_changed_ = false;
  std::map<int, int> dated_styles_;  // a cell format → the one a date written into it gets
};

}  // namespace office::xlsx
