/*
 * Lets the operator edit a catalogue in a modal window and then brings the calling lookup up to
 * date from the database. The reload does not depend on what was done in the window, since its
 * result is not looked at. The lookup is refilled first and the companion after it, because the
 * companion follows the lookup's new selection; for streets it is the reverse, as their list
 * depends on the companion's kind.
 */
#include "forms/spravochnik_/add_reference_entry.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/lookup_combo.h"
#include "app/reference_lists.h"
#include "app/show_ifns_city.h"
#include "app/street_types.h"
#include "db/like.h"
#include "db/statement.h"
#include "forms/spravochnik_/spravochnik_.h"
#include "forms/spravochnik_/spravochnik_sql.h"

#include <QComboBox>

#include <memory>
#include <stdexcept>

namespace forms {

namespace {

namespace sql = spravochnik_sql;

// The list each tab feeds in the windows that jump here.
struct TabList {
  int tab;
  const app::ReferenceList& list;
};

// Subdivisions share the pseudonym list because the combo refilled for that tab is the pseudonym
// lookup; the subdivisions themselves go into the companion. Streets have no entry, as their query
// takes parameters.
const TabList kLists[] = {
    {kTownTab, app::lists::kTowns},
    {kPseudonymTab, app::lists::kPseudonyms},
    {kInspectorateTab, app::lists::kInspectorates},
    {kStatusTab, app::lists::kContractStatuses},
    {kActivityTab, app::lists::kActivities},
    {kContractTypeTab, app::lists::kContractTypes},
    {kTradePointTab, app::lists::kTradePoints},
    {kLegalFormTab, app::lists::kLegalForms},
    {kMasterTab, app::lists::kMasters},
    {kSubdivisionTab, app::lists::kPseudonyms},
    {kTariffTab, app::lists::kTariffs},
};

const app::ReferenceList* list_of(int tab) {
  for (const TabList& l : kLists)
    if (l.tab == tab) return &l.list;
  return nullptr;
}

// A null pointer fails the cast too, so callers test for an absent companion first.
template <typename W>
W& companion_as(QWidget* companion, int tab) {
  auto* w = qobject_cast<W*>(companion);
  if (!w) throw std::logic_error("add_reference_entry: wrong companion for tab " + std::to_string(tab));
  return *w;
}

// The streets of the kind in the companion whose name starts with the combo's text.
void reload_streets(app::TDM& tdm, app::LookupCombo& combo, QWidget* companion) {
  QString kind = app::kStreetTypes.at(app::kDefaultStreetType);
  if (companion) {
    auto& kinds = companion_as<QComboBox>(companion, kStreetTab);
    kinds.setCurrentIndex(app::kDefaultStreetType);
    kind = kinds.currentText();
  }
  db::Statement statement(tdm.database());
  // The combo's text is read while the arguments are built, before fill() replaces the items.
  combo.fill(statement, app::lists::kStreetsStartingWith, {db::like_starts(combo.currentText()), kind});
}

// Without a pseudonym the list is emptied, since the subdivisions in it would belong to an earlier
// choice. With three found, index 2 is selected.
void reload_subdivisions(app::TDM& tdm, const app::LookupCombo& pseudonyms, app::LookupCombo& subdivisions) {
  if (!pseudonyms.has_choice()) {
    subdivisions.clear_items();
    return;
  }
  db::Statement statement(tdm.database());
  subdivisions.fill(statement, sql::kSubdivisionsOfPseudonym, {pseudonyms.id_or_stop()});
  if (subdivisions.count() > 0) subdivisions.setCurrentIndex(subdivisions.count() - 1);
}

// The field that only a legal form acting on a charter needs follows the selected form.
void enable_for_charter(app::TDM& tdm, const app::LookupCombo& forms, QWidget& field) {
  // Stays false without a selection, without a row and for 0, so the field is enabled on a nonzero
  // answer only.
  bool charter = false;
  if (forms.has_choice()) {
    db::Statement statement(tdm.database());
    statement.execute(sql::kLegalFormCharter, {forms.id_or_stop()});
    charter = statement.fetch() && statement.integer(0) != 0;
    statement.close();
  }
  field.setEnabled(charter);
}

}  // namespace

void add_reference_entry(app::TDM& tdm, app::LookupCombo& combo, QWidget* companion, int tab, QWidget* parent) {
  {
    // The inner block destroys the window before the reload starts.
    auto window = std::make_unique<TSprav>(tdm, parent);
    window->show_tab(tab);
    tdm.dialogs().show_modal(*window);
  }

  if (tab == kStreetTab) {
    reload_streets(tdm, combo, companion);
    return;
  }
  const app::ReferenceList* list = list_of(tab);
  if (!list) return;
  {
    db::Statement statement(tdm.database());
    app::fill_list(tdm, combo, statement, *list);
  }

  if (!companion) return;
  switch (tab) {
    case kPseudonymTab:
    case kSubdivisionTab:
      reload_subdivisions(tdm, combo, companion_as<app::LookupCombo>(companion, tab));
      break;
    case kInspectorateTab:
      app::show_ifns_city(tdm, combo, companion_as<app::LookupCombo>(companion, tab));
      break;
    case kLegalFormTab:
      enable_for_charter(tdm, combo, *companion);
      break;
    default:
      break;
  }
}

}  // namespace forms
