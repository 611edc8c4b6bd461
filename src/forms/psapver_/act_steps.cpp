#include "forms/psapver_/act_steps.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/writing.h"
#include "db/statement.h"
#include "office/numtext.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace forms::psapver {

int act_id(app::TDM& tdm, const QString& sql, const QString& number) {
  db::Statement s(tdm.database());
  s.execute(sql, {number});
  const int id = s.fetch() ? static_cast<int>(s.integer(0)) : 0;
  s.close();
  return id > 0 ? id : 0;
}

bool refuse_existing_act(app::TDM& tdm, const QString& sql, const QString& number) {
  if (act_id(tdm, sql, number) == 0) return false;
  app::tell_not_written(tdm.dialogs(), QStringLiteral("Такой акт уже есть!"));
  return true;
}

void show_amounts_local(std::initializer_list<QLineEdit*> amounts) {
  for (QLineEdit* e : amounts) {
    const QSignalBlocker quiet(e);
    e->setText(office::money_text_local(e->text()));
  }
}

}  // namespace forms::psapver
