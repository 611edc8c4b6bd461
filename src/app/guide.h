#pragma once
// The operator's guide: one HTML file built from docs/guide/ and installed with the program
// (<prefix>/share/ctokkm/guide/index.html, beside the build's bin folder as well). F1 in a
// window and "Помощь → Руководство оператора" hand it to the desktop's browser, at the chapter
// of the window, through the same dialogs port as documents.

#include <QString>

namespace app {

class Dialogs;

// The guide's chapter (the anchor of its heading) that tells of a window, by its objectName;
// the chapter on starting the program for a window the guide does not name.
QString guide_chapter(const QString& window_name);

// The guide shipped with the program whose executable lies in program_folder; empty when there
// is none.
QString guide_file(const QString& program_folder);

// Hands the guide, at the chapter's anchor, to the desktop ("…/index.html#dogovor"); tells the
// operator when the guide is missing or no program opened it.
void open_guide(Dialogs& dialogs, const QString& chapter);

}  // namespace app
