// main of every test program: a private lock folder and config folder for the run, the
// offscreen platform, and one application object (the program's own, with its safety net).

#include "support/test_database.h"

#include "app/guarded_application.h"

#include <QDir>

#include <unistd.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  const QString scratch = QDir::tempPath() + QStringLiteral("/ctokkm-tests-env-%1").arg(::getuid());
  QDir().mkpath(scratch + QStringLiteral("/lock"));
  QDir().mkpath(scratch + QStringLiteral("/config"));
  if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) qputenv("FIREBIRD_LOCK", QFile::encodeName(scratch + "/lock"));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(support::scratch_folder() + "/config"));
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString runtime = support::scratch_folder() + QStringLiteral("/runtime");
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
  app::GuardedApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
