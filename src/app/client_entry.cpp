#include "app/client_entry.h"

namespace app {

namespace {
const QString kSeparator = QStringLiteral(" | ");
}

QString client_entry_three(const QString& name, const QString& form, const QString& inn) {
  return name + kSeparator + form + kSeparator + inn;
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
  QString rest = entry;
  for (int step = 0; step < 2; ++step) {
    const qsizetype at = rest.indexOf(kSeparator);
    if (at >= 0) rest.remove(0, at + 1);
  }
  return rest.mid(2).trimmed();
}

}  // namespace app
