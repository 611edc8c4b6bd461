/*
 * Stores a grid's column widths in an ini file and gives them back only when they fit the grid's
 * present columns. Writer and reader meet at a key made of the window, the grid and its titles.
 */
#include "app/grid_widths.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QStandardPaths>

namespace app {
namespace {

QString file() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ctokkm/grids.ini");
}

}  // namespace

QString grid_widths_key(const QString& window, const QString& grid, const QStringList& titles) {
  // The line break keeps titles apart: "ab", "c" and "a", "bc" give different digests. Changing
  // the separator or the length of 12 would orphan the widths already kept.
  const QByteArray digest =
      QCryptographicHash::hash(titles.join(QChar(u'\n')).toUtf8(), QCryptographicHash::Md5).toHex().left(12);
  return (window.isEmpty() ? QStringLiteral("-") : window) + QLatin1Char('/') +
         (grid.isEmpty() ? QStringLiteral("-") : grid) + QLatin1Char('/') + QString::fromLatin1(digest);
}

std::vector<int> kept_grid_widths(const QString& key, int columns) {
  const QStringList texts = QSettings(file(), QSettings::IniFormat).value(key).toStringList();
  if (texts.size() != columns) return {};
  std::vector<int> widths;
  for (const QString& t : texts) {
    bool ok = false;
    const int w = t.toInt(&ok);
    // One unreadable or non-positive width drops the whole set, so a grid never gets part of its
    // widths.
    if (!ok || w <= 0) return {};
    widths.push_back(w);
  }
  return widths;
}

void keep_grid_widths(const QString& key, const std::vector<int>& widths) {
  QStringList texts;
  for (int w : widths) texts << QString::number(w);
  QSettings settings(file(), QSettings::IniFormat);
  settings.setValue(key, texts);
}

}  // namespace app
