#include "app/guarded_application.h"

#include "app/errors.h"

#include <csignal>
#include <cstdio>

namespace app {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // A file-size limit makes a write fail (EFBIG), as a full disk does, instead of ending the run.
  std::signal(SIGXFSZ, SIG_IGN);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = true;  // also after a failure: the event is taken
  std::optional<QString> failure;
  try {
    failure = failure_text([&] { handled = QApplication::notify(receiver, event); });
  } catch (...) {
    failure = QStringLiteral("Непредвиденная ошибка.");
  }
  if (!failure) return handled;
  // The pointer is not owned: the Dialogs object must outlive event handling or be reset to
  // nullptr first.
  if (dialogs_ != nullptr) {
    show_error(*dialogs_, *failure);
  } else {
    std::fprintf(stderr, "%s\n", failure->toLocal8Bit().constData());
  }
  return true;
}

}  // namespace app
