/*
 * Sets up the session's document port and chooses where the start-up ini file lives.
 */
#include "app/Udmss.h"

#include "app/documents.h"
#include "app/spreadsheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

// The port gets callbacks instead of strings, so a folder changed later applies to the next
// document. They capture this, so the port must not outlive the session.
TDM::TDM(Dialogs& dialogs)
    : base_ini_path(default_base_ini_path()),
      dialogs_(dialogs),
      office_documents_(std::make_unique<OfficeDocuments>(dialogs, [this] { return templates_folder; },
                                                          [this] { return app::documents_folder(*this); })),
      documents_(office_documents_.get()) {}

TDM::~TDM() = default;

QString default_base_ini_path() {
  const QString beside = QCoreApplication::applicationDirPath();
  const QFileInfo existing(beside + QStringLiteral("/base.ini"));
  // An existing file is judged by its own writability; the folder's counts only while there is no
  // file.
  const bool writable = existing.exists() ? existing.isWritable() : QFileInfo(beside).isWritable();
  if (!beside.isEmpty() && writable) return existing.absoluteFilePath();
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ctokkm");
  QDir().mkpath(config);
  return config + QStringLiteral("/base.ini");
}

}  // namespace app
