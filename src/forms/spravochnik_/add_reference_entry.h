#pragma once
// The jump into the reference books from another window's lookup (usually F10): the operator
// edits the tab's catalogue, then the lookup is reloaded with its default selection.

class QWidget;

namespace app {
class LookupCombo;
class TDM;
}  // namespace app

namespace forms {

// The reference-book tabs by their index.
enum ReferenceBookTab : int {
  kTownTab = 0,
  kPseudonymTab = 1,
  kInspectorateTab = 2,
  kStatusTab = 4,
  kStreetTab = 5,
  kActivityTab = 6,
  kContractTypeTab = 7,
  kTradePointTab = 8,
  kLegalFormTab = 9,
  kMasterTab = 10,
  kSubdivisionTab = 11,
  kTariffTab = 18,
};

// Opens the reference-books window modally on the tab (its index), destroys it, refills combo
// from the tab's table, applies the session default with its warning and runs the tab's
// follow-up on the companion:
//   tab 1, 11  the LookupCombo of subdivisions: refilled with those of the selected pseudonym,
//              last item selected;
//   tab 2      the LookupCombo of towns: the town of the selected inspectorate (show_ifns_city);
//   tab 5      the QComboBox of street types: set to "УЛ" before the streets are listed;
//   tab 9      any widget: enabled when the selected legal form acts on a charter.
// Other tabs need no companion (pass nullptr); a null companion skips the follow-up. Tabs
// without a list (3, 12 to 17) only open the window.
void add_reference_entry(app::TDM& tdm, app::LookupCombo& combo, QWidget* companion, int tab,
                         QWidget* parent = nullptr);

}  // namespace forms
