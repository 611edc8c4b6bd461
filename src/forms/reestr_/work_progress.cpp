/*
 * Shows a cancellable progress window for work that calls step() from its own loop. One timer,
 * started at construction, delays the window; the other spaces out the event processing that
 * redraws it and notices a cancel.
 */
#include "forms/reestr_/work_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace forms::reestr {

namespace {
constexpr qint64 kQuietMs = 1000;   // work shorter than this shows nothing
constexpr qint64 kEventsMs = 100;   // how often the window is redrawn and "Отмена" looked at
}  // namespace

WorkProgress::WorkProgress(QWidget* parent, QString text, int total)
    : parent_(parent), text_(std::move(text)), total_(total) {
  started_.start();
}

// Defined here because the unique_ptr needs the complete QProgressDialog to delete it.
WorkProgress::~WorkProgress() = default;

bool WorkProgress::step(int done) {
  if (!dialog_) {
    if (started_.elapsed() < kQuietMs) return true;
    dialog_ = std::make_unique<QProgressDialog>(text_, QStringLiteral("Отмена"), 0, total_, parent_);
    dialog_->setWindowTitle(QStringLiteral("Выполнение"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    // Otherwise the dialog would reset and hide itself on reaching the total.
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->show();
    events_.start();
    QCoreApplication::processEvents();
  }
  if (events_.elapsed() >= kEventsMs) {
    if (total_ > 0) dialog_->setValue(std::min(done, total_));
    QCoreApplication::processEvents();
    events_.restart();
  }
  return !dialog_->wasCanceled();
}

}  // namespace forms::reestr
