/*
 * Keeps an error's text both as a QString and as UTF-8 for what(), beside the server codes that
 * has_code searches.
 */
#include "db/error.h"

#include <algorithm>

namespace db {

Error::Error(const QString& text, std::vector<std::intptr_t> gdscodes)
    : std::runtime_error(text.toStdString()), text_(text), gdscodes_(std::move(gdscodes)) {}

bool Error::has_code(std::intptr_t code) const {
  return std::find(gdscodes_.begin(), gdscodes_.end(), code) != gdscodes_.end();
}

}  // namespace db
