/*
 * Validates a thirteen-character text by weighing its first twelve digits 1 and 3 in turn against
 * the last digit.
 */
#include "forms/dogovor_/number_checks.h"

namespace forms::dogovor_checks {

bool eklz_zn_valid(const QString& text) {
  if (text.size() != 13) return false;
  int sum = 0;
  for (int i = 0; i < 12; ++i) {
    const QChar c = text[i];
    if (c < u'0' || c > u'9') return false;
    sum += (c.unicode() - u'0') * (i % 2 == 0 ? 1 : 3);
  }
  const QChar last = text[12];
  if (last < u'0' || last > u'9') return false;
  // 123456789012 sums to 92, so 8 must follow; the outer remainder makes a sum ending in 0 require
  // 0, not 10.
  return (last.unicode() - u'0') == (10 - sum % 10) % 10;
}

}  // namespace forms::dogovor_checks
