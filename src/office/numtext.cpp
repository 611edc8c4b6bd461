#include "office/numtext.h"

#include <QLocale>

#include <stdexcept>

namespace office {

QString pad_left(const QString& text, QChar pad, int width) {
  if (text.size() >= width) return text;
  return QString(width - text.size(), pad) + text;
}

QString int_text(const QString& text) {
  bool ok = false;
  const qlonglong v = text.trimmed().toLongLong(&ok, 10);
  if (!ok) throw std::invalid_argument(("«" + text + "» не является целым числом").toStdString());
  return QString::number(v);
}

QString money_text(const QString& typed) {
  QString s = typed;
  if (s.isEmpty()) s = QStringLiteral("0.00");
  if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char(','))) s += QStringLiteral(".00");
  s += QStringLiteral("00");
  const qsizetype comma = s.indexOf(QLatin1Char(','));
  if (comma >= 0) {
    s.insert(comma + 1, QLatin1Char('.'));
    s.remove(QLatin1Char(','));
  }
  if (s.startsWith(QLatin1Char('.'))) s.prepend(QLatin1Char('0'));
  const qsizetype dot = s.indexOf(QLatin1Char('.'));
  QString fraction = s.mid(dot + 1);
  fraction.remove(QLatin1Char('.'));
  return s.left(dot) + QLatin1Char('.') + fraction.left(2);
}

QString money_text_local(const QString& text, QChar separator) {
  QString s = money_text(text);
  s.replace(QLatin1Char('.'), separator);
  return s;
}

QString money_text_local(const QString& text) { return money_text_local(text, system_decimal_separator()); }

QChar system_decimal_separator() {
  const QString d = QLocale::system().decimalPoint();
  return d.isEmpty() ? QLatin1Char('.') : d.front();
}

}  // namespace office
