#pragma once
// The application object with the last safety net: an exception that escapes an event handler
// is shown in the standard error display instead of ending the process. A write past the
// process's file-size limit is an ordinary failed write (SIGXFSZ is ignored).

#include <QApplication>

namespace app {

class Dialogs;

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  // The port that shows an escaped failure; without one the failure is written to stderr.
  void set_dialogs(Dialogs* dialogs) { dialogs_ = dialogs; }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  Dialogs* dialogs_ = nullptr;
};

}  // namespace app
