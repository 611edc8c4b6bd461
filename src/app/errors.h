#pragma once
// How an operation stops, and the standard error display.

#include "db/error.h"

#include <QString>

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace app {

class Dialogs;

// The application title: caption of the main window, the start dialog and every error box.
inline const QString kTitle = QStringLiteral("ООО \"Острел-Сервис\"");

// An operation that must stop. With a text the guard shows it in the standard error display;
// a silent stop follows a message the operation has already shown.
class Stop : public std::exception {
 public:
  explicit Stop(QString text) : text_(std::move(text)) {}
  static Stop silent() { return Stop(QString()); }
  const QString& text() const { return text_; }
  bool is_silent() const { return text_.isEmpty(); }
  const char* what() const noexcept override { return "operation stopped"; }

 private:
  QString text_;
};

// What the operator is told when a read meets a lost connection to the database server (an
// operation's write shows its own failure text instead); the next action attaches again.
inline const QString kConnectionLost =
    QStringLiteral("Нет связи с сервером базы данных. Повторите действие, когда связь восстановится.");

// The text as the error box shows it: a full stop is appended when the last character's code is
// above that of the full stop (a letter, a digit, a question mark).
QString error_display_text(const QString& text);

// The standard error display: the text, the application title as caption, an error icon, OK.
void show_error(Dialogs& dialogs, const QString& text);

// Runs f and gives the text of the failure it ended with (a Stop with a text, a database error or
// another std::exception), or nothing when it ran through or stopped silently. A lost connection
// gives kConnectionLost, never the engine's text.
template <typename F>
std::optional<QString> failure_text(F&& f) {
  try {
    f();
  } catch (const Stop& s) {
    if (!s.is_silent()) return s.text();
  } catch (const db::Error& e) {
    return e.connection_lost() ? kConnectionLost : e.text();
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
  return std::nullopt;
}

// Runs one handler: any Stop, database error or other failure ends the operation and is shown
// in the standard error display; nothing escapes into the window loop.
template <typename F>
void guarded(Dialogs& dialogs, F&& f) {
  if (const auto text = failure_text(std::forward<F>(f))) show_error(dialogs, *text);
}

}  // namespace app
