/*
 * Checks how a program folder decides where templates are read from and where base.ini is kept. A
 * folder with share/ctokkm/templates beside its bin gets that path and a base.ini in the user's
 * configuration folder; one without it gets an empty templates path and a base.ini in the program
 * folder itself.
 */
#include "app/program_files.h"
#include "support/test_database.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// A program folder <prefix>/bin, installed when <prefix>/share/ctokkm/templates is beside it.
QString program_folder(const QString& name, bool installed) {
  const QString prefix = support::scratch_folder() + QLatin1Char('/') + name;
  QDir().mkpath(prefix + QStringLiteral("/bin"));
  // Apart from the name, this folder is the only difference between the two layouts the test
  // compares.
  if (installed) QDir().mkpath(prefix + QStringLiteral("/share/ctokkm/templates"));
  return prefix + QStringLiteral("/bin");
}

TEST(ProgramFiles, AnInstalledProgramTakesItsTemplatesAndWritesNothingBesideItself) {
  const QString own_base_ini =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ctokkm/base.ini");

  const QString installed = program_folder(QStringLiteral("usr"), true);
  EXPECT_EQ(app::installed_templates_folder(installed),
            support::scratch_folder() + QStringLiteral("/usr/share/ctokkm/templates/"));
  EXPECT_EQ(app::base_ini_path_for(installed), own_base_ini);  // even where bin could be written

  const QString built = program_folder(QStringLiteral("build"), false);
  EXPECT_EQ(app::installed_templates_folder(built), QString());
  EXPECT_EQ(app::base_ini_path_for(built), built + QStringLiteral("/base.ini"));
}

}  // namespace
