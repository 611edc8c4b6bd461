/*
 * Shows errors in one uniform style, adding a closing full stop where needed.
 */
#include "app/errors.h"

#include "app/dialogs.h"

namespace app {

QString error_display_text(const QString& text) {
  // Compares character codes: letters and digits lie above '.', so they get a full stop, while
  // '.', '!' and ')' do not.
  if (!text.isEmpty() && text.back().unicode() > u'.') return text + QLatin1Char('.');
  return text;
}

void show_error(Dialogs& dialogs, const QString& text) {
  dialogs.message(error_display_text(text), kTitle, Icon::Error);
}

}  // namespace app
