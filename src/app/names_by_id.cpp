/*
 * Gathers a two-column query into a hash; of two rows with one key the later name stays.
 */
#include "app/names_by_id.h"

#include "db/statement.h"

namespace app {

NamesById names_by_id(db::Statement& statement, const QString& sql) {
  NamesById names;
  statement.execute(sql);
  while (statement.fetch()) names.insert(statement.integer(0), statement.text(1));
  statement.close();
  return names;
}

}  // namespace app
