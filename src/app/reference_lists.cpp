/*
 * Fills combos from the shared list descriptions and finds their defaults: the list's member
 * pointer picks the field of tdm.constants that holds the default's id, and a null pointer ends
 * the work before table and key are used.
 */
#include "app/reference_lists.h"

#include "app/Udmss.h"
#include "app/lookup_combo.h"

namespace app {

void fill_list(TDM& tdm, LookupCombo& combo, db::Statement& statement, const ReferenceList& list) {
  combo.fill(statement, list.sql);
  select_list_default(tdm, combo, list);
}

void select_list_default(TDM& tdm, LookupCombo& combo, const ReferenceList& list) {
  if (list.constant) combo.select_default(tdm, list.table, list.key, tdm.constants.*(list.constant), list.warning);
}

std::optional<int> found_list_default(TDM& tdm, const ReferenceList& list) {
  if (!list.constant) return std::nullopt;
  const int id = tdm.constants.*(list.constant);
  if (!LookupCombo::default_exists(tdm, list.table, list.key, id, list.warning)) return std::nullopt;
  return id;
}

}  // namespace app
