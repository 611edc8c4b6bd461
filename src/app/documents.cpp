/*
 * Fills a template through the word-processor service, saves the result and hands the file to the
 * desktop. produce wraps fill_and_show, which runs in a fixed order: open the template, set
 * margins, type the fills, save, open. A failure to open the template or to save ends the run,
 * while a failed fill is remembered and reported at the end. The opener is either the caller's or
 * the dialogs port, which in QtDialogs leads back to open_with_desktop.
 */
#include "app/documents.h"

#include "app/dialogs.h"
#include "app/errors.h"
#include "app/stop_signals.h"
#include "office/ConnectWord.h"
#include "office/template_files.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace app {

QString template_missing_text(const QString& path) { return QStringLiteral("файл не найден: %1").arg(path); }

QString not_opened_text(const QString& file) {
  return QStringLiteral("Не найдена программа, которая открыла бы документ.\nДокумент сохранён в файле %1").arg(file);
}

void show_not_opened(Dialogs& dialogs, const QString& file) {
  dialogs.message(not_opened_text(QDir::toNativeSeparators(file)), kTitle, Icon::Warning);
}

bool open_with_desktop(const QString& target) {
  // A page of the guide comes with the anchor of its chapter ("index.html#dogovor").
  QString file = target;
  QString anchor;
  const qsizetype hash = target.lastIndexOf(QLatin1Char('#'));
  // The text is split only when the whole of it names no file and the part before the last "#"
  // does, so a document saved as "act#2.doc" is opened whole.
  if (hash > 0 && !QFileInfo::exists(target) && QFileInfo::exists(target.left(hash))) {
    file = target.left(hash);
    anchor = target.mid(hash + 1);
  }
  // xdg-open starts detached and cannot say whether a program took the file; ask the desktop's
  // association first where it can be asked.
  const QString xdg_mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (!xdg_mime.isEmpty()) {
    QProcess query;
    query.start(xdg_mime, {QStringLiteral("query"), QStringLiteral("default"),
                           QMimeDatabase().mimeTypeForFile(file).name()});
    // Only a normal exit with code 0 and empty output counts as "no program". A query that fails
    // to start, fails or exceeds five seconds proves nothing, and the file is still handed over.
    if (query.waitForFinished(5000) && query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
        query.readAllStandardOutput().trimmed().isEmpty())
      return false;
  }
  QUrl url = QUrl::fromLocalFile(file);
  // fromLocalFile takes its whole argument as a path and would encode a "#", so the anchor is set
  // separately as the fragment.
  if (!anchor.isEmpty()) url.setFragment(anchor);
  return QDesktopServices::openUrl(url);
}

// The default opener keeps a reference to dialogs, as the object itself does, so dialogs must
// outlive it.
OfficeDocuments::OfficeDocuments(Dialogs& dialogs, std::function<QString()> templates_folder,
                                 std::function<QString()> output_folder, Opener opener)
    : dialogs_(dialogs),
      templates_folder_(std::move(templates_folder)),
      output_folder_(std::move(output_folder)),
      opener_(opener ? std::move(opener)
                     : Opener([&dialogs](const QString& file) { return dialogs.open_document(file); })) {}

void OfficeDocuments::produce(const DocumentRequest& request) {
  try {
    fill_and_show(request);
  } catch (const std::exception& e) {
    show_error(dialogs_, QString::fromUtf8(e.what()));
  }
}

void OfficeDocuments::fill_and_show(const DocumentRequest& request) {
  // Cleared first, so a run that returns before saving does not leave the previous document's path
  // in last_file().
  last_file_.clear();
  office::ConnectWord word;
  word.word_connect();
  try {
    word.word_new_document(templates_folder_ ? templates_folder_() : QString(), request.template_name);
  } catch (const office::TemplateMissing& missing) {
    dialogs_.message(template_missing_text(missing.path()), kTitle, Icon::None);
    return;
  } catch (const office::WordError& e) {
    show_error(dialogs_, e.text());
    return;
  }
  if (request.page_margins) word.word_page_margins();

  // A failing fill stops the filling; the document is still saved and shown with what was typed.
  QString stopped;
  try {
    for (const Fill& f : request.fills) {
      word.word_goto_bookmark(f.bookmark);
      word.word_type_text(f.text, f.format);
    }
  } catch (const office::WordError& e) {
    // Held back rather than shown now, so the saving goes on: if the third of five fills fails,
    // the first two stay and the last two are skipped.
    stopped = e.text();
  }
  if (request.go_to_start) word.word_go_to_start();

  try {
    const QString folder = output_folder_ ? output_folder_() : QString();
    last_file_ = word.word_save(folder.isEmpty() ? office::documents_folder() : folder);
  } catch (const office::WordError& e) {
    show_error(dialogs_, e.text());
    return;
  }
  if (stop_signal_received()) return;  // the run is ending: nothing new is opened
  if (!opener_(last_file_)) show_not_opened(dialogs_, last_file_);
  if (!stopped.isEmpty()) show_error(dialogs_, stopped);
}

}  // namespace app
