#pragma once
// How a window gets the spreadsheet service: new workbooks are saved in the documents folder and
// handed to the operator through the dialogs port; a long writing shows its progress.

#include "office/MyExcel.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace app {

class Progress;
class TDM;

// The folder new documents are saved in: the session's documents_folder when set, otherwise the
// user's documents folder (the home folder when the desktop names none).
QString documents_folder(const TDM& tdm);

// Hands a saved document to the desktop's program. When none opens it, the operator is told
// where the file was saved. Never stops the caller.
void hand_over_document(TDM& tdm, const QString& file);

// The spreadsheet service wired to this session; progress, when given, follows the writing and
// lets the operator cancel it.
office::MyExcel spreadsheet(TDM& tdm, Progress* progress = nullptr);
// The same with the progress of the writing as a callback (rows done, rows in all; false cancels).
office::MyExcel spreadsheet(TDM& tdm, std::function<bool(std::int64_t, std::int64_t)> progress);

}  // namespace app
