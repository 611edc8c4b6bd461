// Takes the pictures of the operator's guide into the folder named on the command line, on the
// display the program is started on (scripts/screenshots.sh starts it under Xvfb).

#include "pictures.h"

#include "app/guarded_application.h"

#include <QDir>
#include <QFile>

#include <cstdio>

#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ctokkm-guide-pictures FOLDER\n");
    return 2;
  }
  // A private lock and config folder, as for the tests: the pictures touch no real settings.
  const QString scratch = QDir::tempPath() + QStringLiteral("/ctokkm-pictures-env-%1").arg(::getuid());
  QDir().mkpath(scratch + QStringLiteral("/lock"));
  if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) qputenv("FIREBIRD_LOCK", QFile::encodeName(scratch + "/lock"));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(support::scratch_folder() + "/config"));
  app::GuardedApplication application(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  pictures::Pictures pictures(folder);
  return pictures.take_all() ? 0 : 1;
}
