#pragma once
// Steps the act tabs of the passport window (EKLZ replacement, zeroing, withdrawal) share.

#include <QString>

#include <initializer_list>

class QLineEdit;

namespace app {
class LookupCombo;
class TDM;
class UnitOfWork;
}  // namespace app

namespace forms::psapver {

// The key (1 or above) of the act with this number, read by sql; 0 when there is none.
int act_id(app::TDM& tdm, const QString& sql, const QString& number);
// True, after "Такой акт уже есть!", when an act has this number.
bool refuse_existing_act(app::TDM& tdm, const QString& sql, const QString& number);
// The same read inside the act's unit, after every question, so that an act another workstation
// wrote with this number meanwhile is never written twice: the unit is undone and the operator
// told "Такой акт уже есть!".
void refuse_existing_act(app::UnitOfWork& unit, app::TDM& tdm, const QString& sql, const QString& number);

// Shows the amounts as money texts with the system's decimal separator, without running the
// rules that follow their changes.
void show_amounts_local(std::initializer_list<QLineEdit*> amounts);

}  // namespace forms::psapver
