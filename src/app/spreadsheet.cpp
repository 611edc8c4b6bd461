#include "app/spreadsheet.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/progress.h"

#include <QDir>
#include <QStandardPaths>

namespace app {

QString documents_folder(const TDM& tdm) {
  if (!tdm.documents_folder.isEmpty()) return tdm.documents_folder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return documents.isEmpty() ? QDir::homePath() : documents;
}

void hand_over_document(TDM& tdm, const QString& file) {
  if (tdm.dialogs().open_document(file)) return;
  tdm.dialogs().message(QStringLiteral("Документ сохранен в файл ") + QDir::toNativeSeparators(file) +
                            QStringLiteral(".\r\nПрограмма для его открытия не найдена."),
                        QStringLiteral("Документ"), Icon::Information);
}

office::MyExcel spreadsheet(TDM& tdm, Progress* progress) {
  return spreadsheet(tdm, progress ? progress->callback() : std::function<bool(std::int64_t, std::int64_t)>());
}

office::MyExcel spreadsheet(TDM& tdm, std::function<bool(std::int64_t, std::int64_t)> progress) {
  office::SpreadsheetOutput output;
  output.folder = std::filesystem::path(documents_folder(tdm).toStdString());
  output.hand_over = [&tdm](const std::filesystem::path& file) {
    hand_over_document(tdm, QString::fromStdString(file.string()));
  };
  output.progress = std::move(progress);
  return office::MyExcel(std::move(output));
}

}  // namespace app
