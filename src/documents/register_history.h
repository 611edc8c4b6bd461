#pragma once
// The register history as a document the centre hands over: the register, its holder, the kind
// of events shown and the events themselves, one line each, as the history window lists them.

#include "app/documents.h"

#include <QDate>
#include <QString>

#include <vector>

namespace app {
class TDM;
}

namespace documents {

// One line of the list: its cells as shown.
struct HistoryLine {
  QString date;
  QString kind;
  QString number;
  QString who;
  QString summary;
};

struct RegisterHistoryValues {
  QString register_name;        // "<model> зав. № <factory number>"
  QString registration_number;  // kkmrnm
  QString owner;                // the client that holds the register
  QString kind;                 // the filter's item ("Все события", "Договоры", ...)
  QDate made;                   // the day the document is made
  std::vector<HistoryLine> lines;
};

// The document's text of one line: "<date>  <kind>  № <number>  <who>  <summary>", the empty
// parts left out.
QString history_line_text(const HistoryLine& line);

void fill_register_history(app::DocumentRequest& r, const RegisterHistoryValues& v);
void print_register_history(app::TDM& session, const RegisterHistoryValues& v);

}  // namespace documents
