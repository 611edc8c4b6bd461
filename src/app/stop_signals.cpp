#include "app/stop_signals.h"

#include "app/window.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace app {
namespace {

int signal_descriptor = -1;
bool received = false;

sigset_t stop_set() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGHUP);
  return set;
}

// Closes every shown window, innermost first, without asking; message boxes and file dialogs
// close as refused. A window that opens afterwards (code that runs on after a closed question)
// meets the ended event loops: its exec() returns at once.
void close_everything() {
  received = true;
  for (int pass = 0; pass < 2; ++pass) {
    QList<QPointer<QWidget>> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) shown.prepend(w);
    for (const QPointer<QWidget>& w : shown) {
      if (!w || !w->isVisible()) continue;
      if (auto* window = qobject_cast<Window*>(w.data())) {
        window->close_without_question();
      } else if (auto* dialog = qobject_cast<QDialog*>(w.data())) {
        dialog->done(QDialog::Rejected);
      } else {
        w->hide();
      }
    }
  }
  QCoreApplication::exit(0);
}

void watch_descriptor() {
  if (signal_descriptor < 0) return;
  auto* notifier = new QSocketNotifier(signal_descriptor, QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    signalfd_siginfo info{};
    bool any = false;
    while (::read(signal_descriptor, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) any = true;
    if (any) close_everything();
  });
}

}  // namespace

void close_on_stop_signals() {
  if (signal_descriptor >= 0) return;
  const sigset_t set = stop_set();
  if (::pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0) return;
  signal_descriptor = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
  if (signal_descriptor < 0) {
    // Without the descriptor the signals keep their usual effect.
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    return;
  }
  if (QCoreApplication::instance())
    watch_descriptor();
  else
    qAddPreRoutine(watch_descriptor);
}

bool stop_signal_received() {
  if (received || signal_descriptor < 0) return received;
  // Long work asks between its rows, without waiting for the event loop: a signal read here
  // ends the run as soon as the work returns to the loop.
  signalfd_siginfo info{};
  bool any = false;
  while (::read(signal_descriptor, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) any = true;
  if (any) {
    received = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), close_everything, Qt::QueuedConnection);
  }
  return received;
}

}  // namespace app
