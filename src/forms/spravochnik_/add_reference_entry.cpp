#include "forms/spravochnik_/add_reference_entry.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/lookup_combo.h"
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
using app::SessionConstants;

// A tab's list as other windows show it, with the session default selected after a refill.
struct ReferenceList {
  int tab;
  const QString& sql;
  const char* table = nullptr;  // no table: no default
  const char* key = nullptr;
  int SessionConstants::*constant = nullptr;
  const char16_t* warning = nullptr;
};

const ReferenceList kLists[] = {
    {0, sql::kCityList, "citi", "citiid", &SessionConstants::city_open,
     u"Не присвоен город для первоначальной загрузки!"},
    {1, sql::kPseudonymList, "descr", "descrid", &SessionConstants::descr_open,
     u"Не присвоен псевдоним для первоначальной загрузки!"},
    {2, sql::kInspectorateList, "ifns", "ifnsid", &SessionConstants::ifns_open,
     u"Не присвоен ИФНС для первоначальной загрузки!"},
    {4, sql::kContractStatusList, "statusdog", "statusdogid", &SessionConstants::dogtrue,
     u"Не присвоен договор для действующего статуса!"},
    {6, sql::kActivityList, "typedescr", "typedescid", &SessionConstants::typedescr_open,
     u"Не присвоен Вид деятельности для первоначальной загрузки!"},
    {7, sql::kContractTypeList, "typedog", "typedogid", &SessionConstants::dogtype_open,
     u"Не присвоен тип договора для первоначальной загрузки!"},
    {8, sql::kTradePointList, "typett", "typettid", &SessionConstants::typett_open,
     u"Не присвоен тип торговой точки для первоначальной загрузки!"},
    {9, sql::kLegalFormList},
    {10, sql::kEmployeeList, "\"sotr\"", "sotrid", &SessionConstants::mast_open,
     u"Не присвоен мастер для первоначальной загрузки!"},
    {11, sql::kPseudonymList, "descr", "descrid", &SessionConstants::descr_open,
     u"Не присвоен псевдоним для первоначальной загрузки!"},
    {18, sql::kTariffList, "priceto", "pricetoid", &SessionConstants::tarif_open,
     u"Не присвоен тариф для первоначальной загрузки!"},
};

const ReferenceList* list_of(int tab) {
  for (const ReferenceList& l : kLists)
    if (l.tab == tab) return &l;
  return nullptr;
}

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
    auto& kinds = companion_as<QComboBox>(companion, 5);
    kinds.setCurrentIndex(app::kDefaultStreetType);
    kind = kinds.currentText();
  }
  db::Statement statement(tdm.database());
  combo.fill(statement, sql::kStreetList, {db::like_starts(combo.currentText()), kind});
}

void reload_subdivisions(app::TDM& tdm, const app::LookupCombo& pseudonyms, app::LookupCombo& subdivisions) {
  if (!pseudonyms.has_selection()) {
    subdivisions.clear_items();
    return;
  }
  db::Statement statement(tdm.database());
  subdivisions.fill(statement, sql::kSubdivisionsOfPseudonym, {pseudonyms.selected_id()});
  if (subdivisions.count() > 0) subdivisions.setCurrentIndex(subdivisions.count() - 1);
}

// The field that only a legal form acting on a charter needs follows the selected form.
void enable_for_charter(app::TDM& tdm, const app::LookupCombo& forms, QWidget& field) {
  bool charter = false;
  if (forms.has_selection()) {
    db::Statement statement(tdm.database());
    statement.execute(sql::kLegalFormCharter, {forms.selected_id()});
    charter = statement.fetch() && statement.integer(0) != 0;
    statement.close();
  }
  field.setEnabled(charter);
}

}  // namespace

void add_reference_entry(app::TDM& tdm, app::LookupCombo& combo, QWidget* companion, int tab, QWidget* parent) {
  {
    auto window = std::make_unique<TSprav>(tdm, parent);
    window->show_tab(tab);
    tdm.dialogs().show_modal(*window);
  }

  if (tab == 5) {
    reload_streets(tdm, combo, companion);
    return;
  }
  const ReferenceList* list = list_of(tab);
  if (!list) return;
  {
    db::Statement statement(tdm.database());
    combo.fill(statement, list->sql);
  }
  if (list->constant)
    combo.select_default(tdm, list->table, list->key, tdm.constants.*(list->constant),
                         QString::fromUtf16(list->warning));

  if (!companion) return;
  switch (tab) {
    case 1:
    case 11:
      reload_subdivisions(tdm, combo, companion_as<app::LookupCombo>(companion, tab));
      break;
    case 2:
      app::show_ifns_city(tdm, combo, companion_as<app::LookupCombo>(companion, tab));
      break;
    case 9:
      enable_for_charter(tdm, combo, *companion);
      break;
    default:
      break;
  }
}

}  // namespace forms
