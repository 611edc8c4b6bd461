/*
 * Finds the templates and base.ini from the program's folder; finding a templates folder is what
 * marks the program as installed.
 */
#include "app/program_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

QString installed_templates_folder(const QString& program_folder) {
  if (program_folder.isEmpty()) return {};
  const QString folder = QDir::cleanPath(program_folder + QStringLiteral("/../share/ctokkm/templates"));
  return QFileInfo(folder).isDir() ? folder + QLatin1Char('/') : QString();
}

QString base_ini_path_for(const QString& program_folder) {
  const QFileInfo existing(program_folder + QStringLiteral("/base.ini"));
  // A base.ini that does not exist yet is judged by the folder it would be created in.
  const bool writable = existing.exists() ? existing.isWritable() : QFileInfo(program_folder).isWritable();
  if (!program_folder.isEmpty() && writable && installed_templates_folder(program_folder).isEmpty())
    return existing.absoluteFilePath();
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ctokkm");
  // The folder has to exist before base.ini can be created; mkpath also succeeds when it is
  // already there.
  QDir().mkpath(config);
  return config + QStringLiteral("/base.ini");
}

QString program_version() { return QStringLiteral(CTOKKM_VERSION); }

}  // namespace app
