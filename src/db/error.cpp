/*
 * Carries a database failure's text together with the engine's codes, so that callers can tell a
 * lost connection by code and not by wording.
 */
#include "db/error.h"

#include <algorithm>

namespace db {

Error::Error(const QString& text, std::vector<std::intptr_t> gdscodes)
    : std::runtime_error(text.toStdString()), text_(text), gdscodes_(std::move(gdscodes)) {}

bool Error::has_code(std::intptr_t code) const {
  return std::find(gdscodes_.begin(), gdscodes_.end(), code) != gdscodes_.end();
}

bool Error::connection_lost() const {
  // One match anywhere in the list is enough; an error without codes gives false.
  for (const std::intptr_t code : {gds::network_error, gds::shutdown, gds::conn_lost, gds::net_read_err,
                                   gds::net_write_err, gds::lost_db_connection, gds::att_shutdown})
    if (has_code(code)) return true;
  return false;
}

}  // namespace db
