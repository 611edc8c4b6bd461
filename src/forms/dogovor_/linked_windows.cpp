// The windows the contract card opens with values taken from it: the passport window on its
// register, operations or hologram page, the register history with the windows of its events,
// and the register window with its periods. Each is created, prepared, shown modally and
// destroyed when it closes. (The client card: dogovor_.cpp.)

#include "app/Udmss.h"
#include "app/clock.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/keys.h"
#include "forms/dogovor_/dogovor_.h"
#include "forms/dogovor_/dogovor_sql.h"
#include "forms/dogovor_/register_panel.h"
#include "forms/istoriya_/istoriya_.h"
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
    Tpaspver window(tdm_, *this, opening, this, this);
    tdm_.dialogs().show_modal(window);
  });
}

void Tdogovor::Button14Click() {
  app::guarded(tdm_.dialogs(), [this] {
    int found = 0;
    IBSQL1.execute(dogovor_sql::kRegisterByNumber, {kkm->Edit7->text(), kkm->Edit8->text(), model_id()});
    if (IBSQL1.fetch()) found = static_cast<int>(IBSQL1.integer(0));
    IBSQL1.close();
    if (found <= 0) throw app::Stop(QStringLiteral("Нет такого ККМ в базе данных"));
    Tistoriya history(tdm_, *this, found, this);
    tdm_.dialogs().show_modal(history);
  });
}

void Tdogovor::open_contract_card(int contract_id) {
  app::guarded(tdm_.dialogs(), [&] {
    Tdogovor card(tdm_, opener_, this, opener_clients_, ContractOpening{contract_id});
    tdm_.dialogs().show_modal(card);
  });
}

void Tdogovor::open_passport_act(links::ActKind kind, int act_id) {
  open_passport_window(PassportOpening::act(kind, act_id));
}

void Tdogovor::Button11Click() {
  app::guarded(tdm_.dialogs(), [this] {
    TReestr window(tdm_, *this, this);
    window.preset_periods(app::today());
    tdm_.dialogs().show_modal(window);
  });
}

}  // namespace forms
