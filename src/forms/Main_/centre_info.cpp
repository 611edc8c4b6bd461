/*
 * Finds the installation's contact file, reads the centre's contact lines from it and lays them
 * out, with the title and version, as the text of the program information.
 */
#include "forms/Main_/centre_info.h"

#include "app/errors.h"
#include "app/ini_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace forms {

QString centre_ini_path() {
  const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/centre.ini");
  if (QFile::exists(beside)) return beside;
  // Returned without checking that the file exists, so a caller can get a path to nothing.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/ctokkm/centre.ini");
}

CentreInfo read_centre_info(const QString& path) {
  app::IniFile ini;
  ini.open(path);
  // Filled by position: the order must match the fields of CentreInfo.
  return {ini.text("centre", "address"),   ini.text("centre", "phone"),    ini.text("centre", "email"),
          ini.text("centre", "messenger"), ini.text("centre", "adviser1"), ini.text("centre", "adviser2")};
}

QString program_information(const CentreInfo& centre) {
  const QStringList lines = {app::kTitle,     QStringLiteral("ЦТО ККМ"), centre.address,
                             centre.phone,    centre.email,              centre.messenger,
                             QStringLiteral("Версия ПО : 1.0.0.38 от 23/05/2008 ")};
  QString text;
  // Line i gets 2 * i blanks: the address (i = 2) gets 4, the version line (i = 6) gets 12.
  for (qsizetype i = 0; i < lines.size(); ++i) text += QString(2 * i, QLatin1Char(' ')) + lines[i] + QLatin1Char('\n');
  text += QStringLiteral("Благодарность за консультации: \n");
  text += centre.adviser1 + QLatin1Char('\n');
  text += centre.adviser2 + QLatin1Char('\n');
  return text;
}

}  // namespace forms
