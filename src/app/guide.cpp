/*
 * Finds the guide's chapter for a window and the guide's file beside the program, and hands both
 * to the desktop as one target. A missing file or a failed opening ends in a message to the
 * operator.
 */
#include "app/guide.h"

#include "app/dialogs.h"
#include "app/documents.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace app {

namespace {

struct Chapter {
  const char* window;
  const char* anchor;
};

// Every window the guide tells of, with the chapter that does.
constexpr Chapter kChapters[] = {
    {"Tstart", "start"},          {"TMain", "poisk"},        {"Tdogovor", "dogovor"},
    {"TKlient", "klient"},        {"Tpaspver", "akty"},   {"Tzaivka", "zayavki"},
    {"TFTO", "to"},               {"TReestr", "reestr"},     {"Tsroki", "sroki"},
    {"Tistoriya", "istoriya"},    {"TSprav", "spravochniki"}, {"Ttuning", "nastroyki"},
    {"Tsklad", "spravochniki"},
};

}  // namespace

// The name must match exactly, case included; a window absent from the table gets the opening
// chapter.
QString guide_chapter(const QString& window_name) {
  for (const Chapter& c : kChapters)
    if (window_name == QLatin1String(c.window)) return QLatin1String(c.anchor);
  return QStringLiteral("start");
}

// The path is worked out from the program's folder, not the current one: /opt/x/bin leads to
// /opt/x/share/ctokkm/guide/index.html. A folder of that name does not count as the guide.
QString guide_file(const QString& program_folder) {
  if (program_folder.isEmpty()) return {};
  const QString file = QDir::cleanPath(program_folder + QStringLiteral("/../share/ctokkm/guide/index.html"));
  return QFileInfo(file).isFile() ? file : QString();
}

void open_guide(Dialogs& dialogs, const QString& chapter) {
  const QString file = guide_file(QCoreApplication::applicationDirPath());
  if (file.isEmpty()) {
    // guide_file returns an empty text for a missing guide, so the path to show is built here
    // again and must stay the same as the one there.
    dialogs.message(QStringLiteral("Руководство оператора не установлено вместе с программой (нет файла %1)")
                        .arg(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                             QStringLiteral("/../share/ctokkm/guide/index.html"))),
                    QStringLiteral("Руководство оператора"), Icon::Warning);
    return;
  }
  // The anchor is added only after the file was found, since "index.html#sroki" is no file name on
  // disk.
  const QString target = file + QLatin1Char('#') + chapter;
  if (!dialogs.open_document(target)) show_not_opened(dialogs, file);
}

}  // namespace app
