// The windows the contract card opens with values taken from it: the passport window on its
// register, operations or hologram page, and the register window with its periods. Each is
// created, prepared, shown modally and destroyed when it closes. (The client card: dogovor_.cpp.)

#include "app/Udmss.h"
#include "app/clock.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/keys.h"
#include "forms/dogovor_/dogovor_.h"
#include "forms/dogovor_/register_panel.h"
#include "forms/psapver_/psapver_.h"
#include "forms/reestr_/reestr_.h"

#include <QDateEdit>
#include <QLineEdit>

namespace forms {

void Tdogovor::Button5Click() {
  open_passport_window(PassportOpening::add_register(kkm->DateTimePicker7->date()));
}

void Tdogovor::Button12Click() {
  open_passport_window(PassportOpening::operations(kkm->DateTimePicker7->date()));
}

// F10 in the СО hologram: the hologram page on the card's register.
bool Tdogovor::Edit2KeyDown(int key) {
  if (key != Qt::Key_F10) return false;
  open_passport_window(PassportOpening::holograms(kkm->Edit8->text() + kkm->Edit7->text()));
  return true;
}

void Tdogovor::open_passport_window(const PassportOpening& opening) {
  app::guarded(tdm_.dialogs(), [&] {
    Tpaspver window(tdm_, *this, opening, this);
    tdm_.dialogs().show_modal(window);
  });
}

void Tdogovor::Button11Click() {
  app::guarded(tdm_.dialogs(), [this] {
    TReestr window(tdm_, *this, this);
    window.preset_periods(app::today());
    tdm_.dialogs().show_modal(window);
  });
}

}  // namespace forms
