/*
 * Wires the office spreadsheet service to the session: the output folder, the hand-over of a saved
 * file, the progress and the error report are all set before the service is made.
 */
#include "app/spreadsheet.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/documents.h"
#include "app/errors.h"
#include "app/progress.h"
#include "app/stop_signals.h"
#include "office/ConnectWord.h"


namespace app {

QString documents_folder(const TDM& tdm) {
  return tdm.documents_folder.isEmpty() ? office::documents_folder() : tdm.documents_folder;
}

void hand_over_document(TDM& tdm, const QString& file) {
  if (stop_signal_received()) return;  // the run is ending: nothing new is opened
  if (tdm.dialogs().open_document(file)) return;
  show_not_opened(tdm.dialogs(), file);
}

office::MyExcel spreadsheet(TDM& tdm, Progress* progress) {
  // Without a progress object an empty function is passed on, and the other overload stores it as
  // it is.
  return spreadsheet(tdm, progress ? progress->callback() : std::function<bool(std::int64_t, std::int64_t)>());
}

office::MyExcel spreadsheet(TDM& tdm, std::function<bool(std::int64_t, std::int64_t)> progress) {
  office::SpreadsheetOutput output;
  output.folder = std::filesystem::path(documents_folder(tdm).toStdString());
  // Captured by reference, here and in report, so tdm has to outlive the returned service.
  output.hand_over = [&tdm](const std::filesystem::path& file) {
    hand_over_document(tdm, QString::fromStdString(file.string()));
  };
  output.progress = std::move(progress);
  output.report = [&tdm](const QString& text) { show_error(tdm.dialogs(), text); };
  return office::MyExcel(std::move(output));
}

}  // namespace app
