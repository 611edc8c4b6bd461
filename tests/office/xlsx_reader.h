#pragma once
// Reads a saved workbook back from its XML for the checks: cell values with their types, and the
// number format, font, wrap and borders of each cell's style.

#include "office/ooxml/package.h"

#include <QString>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace office_test {

struct ReadCell {
  QString type;    // "n" number, "s" text; "" for a cell holding only a style
  QString value;   // the text, or the number as stored
  int style = 0;
};

struct ReadStyle {
  QString number_format;   // "" for the general format
  QString font_name;
  double font_size = 0;
  bool bold = false;
  bool wrap = false;
  std::map<std::string, std::string> border;   // edge ("left", "bottom" …) → "style rgb"
};

class ReadBook {
 public:
  explicit ReadBook(const std::filesystem::path& file);

  std::map<std::string, ReadCell> cells;   // sheet 1, by reference ("A1")
  std::vector<ReadStyle> styles;           // cellXfs in order
  pugi::xml_document sheet;                // sheet 1 as stored
  office::ooxml::Package package;

  QString text(const std::string& ref) const {
    const auto it = cells.find(ref);
    return it == cells.end() ? QString() : it->second.value;
  }
  QString type(const std::string& ref) const {
    const auto it = cells.find(ref);
    return it == cells.end() ? QString() : it->second.type;
  }
  const ReadStyle& style(const std::string& ref) const {
    static const ReadStyle none;
    const auto it = cells.find(ref);
    return it == cells.end() || it->second.style >= static_cast<int>(styles.size()) ? none
                                                                                   : styles[it->second.style];
  }
};

}  // namespace office_test
