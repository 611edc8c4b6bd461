/*
 * Judges the typed numbers of an EKLZ in two ways: the colouring turns a faulty field red, and
 * check_eklz_pair gathers fault lines into one question before a write. Both rest on
 * eklz_zn_valid, whose app::Stop for a non-digit is caught by the colouring but passes through the
 * check to its caller, so no question is asked then.
 */
#include "forms/psapver_/number_checks.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "forms/psapver_/passport_routines.h"

#include <QComboBox>

namespace forms::psapver {

bool eklz_zn_valid(const QString& text) {
  if (text.size() != 13) return false;
  int digits[13];
  for (int i = 0; i < 13; ++i) {
    const QChar c = text.at(i);
    if (c < u'0' || c > u'9')
      throw app::Stop(QStringLiteral("\"%1\" не является числом").arg(text));
    digits[i] = c.unicode() - u'0';
  }
  int s = 0;
  for (int i = 0; i < 12; ++i) s += (i % 2 == 0) ? digits[i] : 3 * digits[i];
  // Sum and check digit must complete a ten: 1234567890128 has the weighted sum 92, and 8 + 2 =
  // 10. The result 0 arises when the sum ends in 0 and the check digit is 0.
  const int a = digits[12] + s % 10;
  return a == 0 || a == 10;
}

void color_eklz_pair(QComboBox& zn, QComboBox& rn) {
  bool valid = false;
  try {
    valid = eklz_zn_valid(zn.currentText());
  } catch (const app::Stop&) {
    valid = false;
  }
  set_red(&zn, !valid);
  set_red(&rn, rn.currentText().size() != 10);
}

void color_length(QWidget* field, const QString& text, int length) { set_red(field, text.size() != length); }

bool ask_write_anyway(app::TDM& tdm, QString faults) {
  if (faults.isEmpty()) return true;
  faults += QStringLiteral("Записать в базу данных?\r\n");
  return tdm.dialogs().ask(faults, QStringLiteral("Ошибка ввода данных"));
}

bool check_eklz_pair(app::TDM& tdm, QComboBox& rn, QComboBox& zn) {
  rn.setEditText(rn.currentText().trimmed());
  zn.setEditText(zn.currentText().trimmed());
  const QString z = zn.currentText();
  const QString r = rn.currentText();
  QString faults;
  if (z.size() <= 5) faults += QStringLiteral("Не правильно введен заводской номер ЭКЛЗ\r\n");
  if (!eklz_zn_valid(z)) faults += QStringLiteral("Не совпадает контрольная сумма заводского номера ЭКЛЗ\r\n");
  if (r.size() != 10) faults += QStringLiteral("Не правильно введен регистрационный номер ЭКЛЗ\r\n");
  return ask_write_anyway(tdm, faults);
}

}  // namespace forms::psapver
