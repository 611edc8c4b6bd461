#include "forms/spravochnik_/add_reference_entry.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "forms/spravochnik_/spravochnik_.h"

namespace forms {

void add_reference_entry(app::TDM& tdm, app::LookupCombo&, QWidget*, int, QWidget* parent) {
  TSprav window(tdm, parent);
  tdm.dialogs().show_modal(window);
}

}  // namespace forms
