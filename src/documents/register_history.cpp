/*
 * Turns the values copied from the history window into one Word document. print_register_history
 * names the template and hands produce_document a callback, which runs fill_register_history on
 * the request. That writes each value to its bookmark, with history_line_text making one text line
 * per event.
 */
#include "documents/register_history.h"

#include "app/Udmss.h"
#include "documents/printed_dates.h"

#include <QStringList>

namespace documents {

QString history_line_text(const HistoryLine& line) {
  QStringList parts;
  // The sign is joined to the number here, so an empty number drops out whole instead of leaving a
  // lone "№".
  for (const QString& part : {line.date, line.kind, line.number.isEmpty() ? QString() : QStringLiteral("№ ") + line.number,
                              line.who, line.summary})
    if (!part.isEmpty()) parts << part;
  return parts.join(QStringLiteral("  "));
}

void fill_register_history(app::DocumentRequest& r, const RegisterHistoryValues& v) {
  const auto fill = [&](const char* bookmark, const QString& text, bool bold, double size) {
    r.fill(QString::fromLatin1(bookmark), text, {bold, false, false, false, size, false});
  };
  fill("ist_kkm", v.register_name, true, 12);
  fill("ist_rnm", v.registration_number, true, 12);
  fill("ist_owner", v.owner, true, 12);
  fill("ist_kind", v.kind, false, 11);
  fill("ist_date", date_text(v.made), false, 11);
  QStringList lines;
  for (const HistoryLine& line : v.lines) lines << history_line_text(line);
  // The whole list goes into one bookmark, so the lines are joined with CR LF.
  fill("ist_events", lines.isEmpty() ? QStringLiteral("Событий нет") : lines.join(QStringLiteral("\r\n")), false, 10);
}

void print_register_history(app::TDM& session, const RegisterHistoryValues& v) {
  app::DocumentRequest r;
  r.template_name = QStringLiteral("istoriya.docx");
  r.page_margins = true;
  app::produce_document(session.documents(), std::move(r),
                        [&](app::DocumentRequest& request) { fill_register_history(request, v); });
}

}  // namespace documents
