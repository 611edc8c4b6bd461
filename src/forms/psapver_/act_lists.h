#pragma once
// The act lists of the three act tabs by the sort order chosen in each tab's "Сортировка": all
// acts, or those of the tab's client, model, register, contract number or master, or of the day,
// month or year of the tab's date. Enter in the selector refills the list and shows the count in
// panel 2 of the window's status bar. Nothing is written.

#include <QString>

class QDateEdit;
class QStatusBar;

namespace app {
class LookupCombo;
class TDM;
}  // namespace app

namespace forms {

class EklzTab;
class WithdrawalTab;
class ZeroActTab;

namespace psapver_sql {
struct ActFilters;
}

namespace psapver {

// The sort orders, the hidden ids of the selector's items.
enum class ActSort { None, Client, Model, Register, Contract, Master, Day, Month, Year };

// The empty-list messages of one tab, by sort order.
struct ActMessages {
  QString client, model, kkm, contract, master, day, month, year;
};

// One tab's list with the fields its filters read; no contract field: no contract item.
struct ActList {
  app::LookupCombo* selector;
  app::LookupCombo* acts;
  QDateEdit* date;
  app::LookupCombo* client;
  app::LookupCombo* model;
  app::LookupCombo* kkm;
  app::LookupCombo* contract;
  app::LookupCombo* master;
  const psapver_sql::ActFilters* sql;
  const ActMessages* messages;
};

// The count of listed rows as panel 2 of the status bar shows it.
QString count_text(int count);

ActList eklz_act_list(EklzTab& tab);
ActList zero_act_list(ZeroActTab& tab);
ActList withdrawal_act_list(WithdrawalTab& tab);

// Fills the selector with its items, the first selected, and binds Enter to list_acts.
void set_up_act_list(app::TDM& tdm, const ActList& list, QStatusBar& status_bar);

// Refills the act list by the selected sort order. Numbers are ordered as integers; all acts
// select the last one, a filtered list its first. A filter without its field selected stops
// with its message, the focus on the field.
void list_acts(app::TDM& tdm, const ActList& list, QStatusBar& status_bar);

}  // namespace psapver
}  // namespace forms
