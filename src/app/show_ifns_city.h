#pragma once
// Shows in a town combo the town of the inspectorate selected in an inspectorate combo.

namespace app {

class LookupCombo;
class TDM;

// When "no inspectorate" is reported: whenever none is selected, or only when the list is empty
// (an inspectorate missing from a list that has some, a contract's say, then selects no town).
enum class NoIfns { Always, WhenListEmpty };

// Without a selected inspectorate: "В базе данных нет ИФНС" (caption "Ошибка ввода данных") and
// nothing else. Otherwise selects the inspectorate's town (no selection when it is not listed).
void show_ifns_city(TDM& tdm, LookupCombo& ifns, LookupCombo& town, NoIfns report = NoIfns::Always);

}  // namespace app
