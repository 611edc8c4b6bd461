#pragma once
// A template workbook opened as a copy and filled in its own XML: values are written into the
// cells of its sheets, each cell keeping the style the template gives it, and the page set-up
// of a sheet can be changed. Every part the filling does not touch is saved as stored.

#include "office/ooxml/package.h"

#include <QString>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace office::xlsx {

class TemplateBook {
 public:
  // Throws ooxml::Error when the file is not a workbook.
  explicit TemplateBook(const std::filesystem::path& file);

  int sheet_count() const { return static_cast<int>(sheet_parts_.size()); }

  // sheet counts from 1. A value is classified as for new workbooks (cell_value.h): numbers and
  // dates become numbers (a date keeps the cell's own date format), everything else an inline
  // text. False when the sheet or the address does not exist.
  bool set_cell(int sheet, const QString& address, const QString& value);
  bool print_gridlines(int sheet, bool flag);
  bool landscape(int sheet, bool flag);
  bool margins(int sheet, double cm);

  // The text or number written in a cell, as stored ("" for none): for checks and tests.
  QString cell_text(int sheet, const QString& address);

  void save_as(const std::filesystem::path& file);

 private:
  pugi::xml_document& sheet_xml(int sheet);
  pugi::xml_node child_in_order(pugi::xml_node worksheet, const char* name);

  ooxml::Package package_;
  std::vector<std::string> sheet_parts_;
  std::map<int, pugi::xml_document> loaded_;
  bool values_changed_ = false;
};

}  // namespace office::xlsx
