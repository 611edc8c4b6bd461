#include "app/guarded_application.h"

#include "app/errors.h"

#include <cstdio>

namespace app {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  QString failure;
  try {
    return QApplication::notify(receiver, event);
  } catch (const Stop& s) {
    if (s.is_silent()) return true;
    failure = s.text();
  } catch (const db::Error& e) {
    failure = e.text();
  } catch (const std::exception& e) {
    failure = QString::fromUtf8(e.what());
  } catch (...) {
    failure = QStringLiteral("Непредвиденная ошибка.");
  }
  if (dialogs_ != nullptr) {
    show_error(*dialogs_, failure);
  } else {
    std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
  }
  return true;
}

}  // namespace app
