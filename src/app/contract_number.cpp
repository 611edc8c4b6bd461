/*
 * Converts between a contract's number pair and its displayed text; 12 with suffix 3 becomes
 * "0012/3" and parses back to the same pair.
 */
#include "app/contract_number.h"

#include "app/errors.h"
#include "office/numtext.h"

namespace app {

namespace {

// The digit check comes first because toInt alone would accept a sign or surrounding spaces; a
// number too large for int also fails.
bool whole_number(const QString& text, int& value) {
  if (!office::all_digits(text)) return false;
  bool ok = false;
  value = text.toInt(&ok);
  return ok;
}

}  // namespace

QString contract_text(qint64 dognum, qint64 dognumsuff) {
  QString text = office::pad_left(QString::number(dognum), QLatin1Char('0'), 4);
  if (dognumsuff != 0) text += QLatin1Char('/') + QString::number(dognumsuff);
  return text;
}

ContractNumber parse_contract_number(const QString& text) {
  if (text.size() < 4) throw Stop(QStringLiteral("Не выбран договор!"));
  ContractNumber n;
  const qsizetype slash = text.indexOf(QLatin1Char('/'));
  n.number = slash < 0 ? text : text.left(slash);
  n.suffix = slash < 0 ? QStringLiteral("0") : text.mid(slash + 1);
  // Stripping turns "0012" into "12" and "0000" into an empty text, which cannot convert and so
  // leaves valid false.
  qsizetype zeros = 0;
  while (zeros < n.number.size() && n.number[zeros] == u'0') ++zeros;
  n.number.remove(0, zeros);
  n.valid = whole_number(n.number, n.dognum) && whole_number(n.suffix, n.dognumsuff);
  return n;
}

}  // namespace app
