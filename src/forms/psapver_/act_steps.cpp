/*
 * Looks up an act's key by its number, stops a second act with the same number, and reformats
 * amount fields for the act tabs.
 */
#include "forms/psapver_/act_steps.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/writing.h"
#include "forms/psapver_/passport_routines.h"
#include "office/numtext.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace forms::psapver {

int act_id(app::TDM& tdm, const QString& sql, const QString& number) {
  int id = 0;
  app::read_for_write(tdm, app::kInsertFailed, [&] { id = first_id(tdm, sql, {number}); });
  // A negative result of first_id becomes 0, so callers need only compare with 0.
  return std::max(id, 0);
}

namespace {

const QString kActExists = QStringLiteral("Такой акт уже есть!");

}  // namespace

bool refuse_existing_act(app::TDM& tdm, const QString& sql, const QString& number) {
  if (act_id(tdm, sql, number) == 0) return false;
  app::tell_not_written(tdm.dialogs(), kActExists);
  return true;
}

void refuse_existing_act(app::UnitOfWork& unit, app::TDM& tdm, const QString& sql, const QString& number) {
  if (act_id(tdm, sql, number) != 0) unit.fail(kActExists, app::kWriteCancelledCaption, app::Icon::Warning);
}

void show_amounts_local(std::initializer_list<QLineEdit*> amounts) {
  for (QLineEdit* e : amounts) {
    // The blocker lives for one pass of the loop: setText emits no textChanged, and the field
    // signals again before the next one is handled.
    const QSignalBlocker quiet(e);
    e->setText(office::money_text_local(e->text()));
  }
}

}  // namespace forms::psapver
