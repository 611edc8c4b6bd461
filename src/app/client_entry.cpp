/*
 * Joins client names, legal forms and INNs into the lines of client lists and takes such lines
 * apart again. Builders and parsers depend on the same separator, so a change to it must be made
 * in both.
 */
#include "app/client_entry.h"

#include "db/win1251.h"

#include <algorithm>

namespace app {

namespace {
const QString kSeparator = QStringLiteral(" | ");
}

// Made in one piece: the lists hold 100 000 entries.
QString client_entry_three(const QString& name, const QString& form, const QString& inn) {
  QString entry;
  entry.reserve(name.size() + form.size() + inn.size() + 2 * kSeparator.size());
  entry.append(name).append(kSeparator).append(form).append(kSeparator).append(inn);
  return entry;
}

QString client_entry_three(std::string_view stored_name, const QString& form, std::string_view stored_inn) {
  // Windows-1251 has one byte per character, so the byte counts give the exact length. The text
  // starts uninitialized, and the three writes below must fill it completely, each going on where
  // the last ended.
  QString entry(static_cast<qsizetype>(stored_name.size() + stored_inn.size()) + form.size() + 2 * kSeparator.size(),
                Qt::Uninitialized);
  QChar* at = db::decode_win1251(stored_name, entry.data());
  for (const QString* part : {&kSeparator, &form, &kSeparator}) at = std::copy(part->begin(), part->end(), at);
  db::decode_win1251(stored_inn, at);
  return entry;
}

QString client_entry_two(const QString& name, const QString& inn) { return name + kSeparator + inn; }

QString client_name_part(const QString& entry) {
  if (!entry.contains(QLatin1Char('|'))) return entry.trimmed();
  const qsizetype at = entry.indexOf(QStringLiteral(" |"));
  return at < 0 ? entry.left(entry.indexOf(QLatin1Char('|'))) : entry.left(at);
}

QString client_form_part(const QString& entry) {
  const qsizetype name_end = entry.indexOf(kSeparator);
  if (name_end < 0) return {};
  const qsizetype start = name_end + kSeparator.size();
  const qsizetype end = entry.indexOf(QStringLiteral(" |"), start);
  return end < 0 ? entry.mid(start) : entry.mid(start, end - start);
}

QString client_inn_part(const QString& entry) {
  // "A | B | 77" becomes "| B | 77", then "| 77", and mid(2) leaves "77". For "A | 77" the second
  // pass finds no separator and changes nothing.
  QString rest = entry;
  for (int step = 0; step < 2; ++step) {
    const qsizetype at = rest.indexOf(kSeparator);
    if (at >= 0) rest.remove(0, at + 1);
  }
  return rest.mid(2).trimmed();
}

}  // namespace app
