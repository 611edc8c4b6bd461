/*
 * Queries the town of the selected inspectorate and selects it in the town combo; with no
 * inspectorate selected it either clears the town or shows a message, depending on the report mode
 * and on whether the list is empty.
 */
#include "app/show_ifns_city.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/lookup_combo.h"
#include "app/reference_lists.h"
#include "db/statement.h"

namespace app {

void show_ifns_city(TDM& tdm, LookupCombo& ifns, LookupCombo& town, NoIfns report) {
  if (report == NoIfns::WhenListEmpty && ifns.count() > 0 && !ifns.has_choice()) {
    town.setCurrentIndex(-1);
    return;
  }
  if (!ifns.has_choice()) {
    tdm.dialogs().message(QStringLiteral("В базе данных нет ИФНС"), QStringLiteral("Ошибка ввода данных"),
                          Icon::Question);
    return;
  }
  db::Statement statement(tdm.database());
  statement.execute(lists::kTownOfInspectorate, {ifns.id_or_stop()});
  // An inspectorate without a row passes 0 to select_id.
  const int town_id = statement.fetch() ? static_cast<int>(statement.integer(0)) : 0;
  statement.close();
  town.select_id(town_id);
}

}  // namespace app
