#include "app/progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

namespace app {

namespace {
constexpr int kShowAfterMs = 400;
constexpr int kScale = 100;         // the bar counts in hundredths of the work
constexpr int kEventsEveryMs = 40;  // how often the operator's "Отмена" is looked at
}  // namespace

Progress::Progress(QWidget* parent, const QString& label, std::int64_t total) : parent_(parent) {
  restart(label, total);
}

Progress::~Progress() = default;

void Progress::restart(const QString& label, std::int64_t total) {
  total_ = total;
  next_ = 0;
  label_ = label;
  started_.start();
  since_events_.invalidate();   // the first step looks at the events at once
  if (total == kUnknownTotal) {
    // Made once the work has gone on for a moment, as a busy bar.
    if (dialog_) dialog_->reset();
    return;
  }
  if (total < kProgressThreshold) {
    if (dialog_) dialog_->reset();
    return;
  }
  make_dialog(kScale);
  dialog_->setValue(0);
}

void Progress::make_dialog(int maximum) {
  if (!dialog_) {
    dialog_ = std::make_unique<QProgressDialog>(label_, QStringLiteral("Отмена"), 0, maximum, parent_);
    dialog_->setObjectName(QStringLiteral("Progress"));
    dialog_->setWindowTitle(QStringLiteral("Подождите"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
  } else {
    dialog_->setLabelText(label_);
    dialog_->setRange(0, maximum);
  }
  dialog_->setMinimumDuration(maximum == 0 ? 0 : kShowAfterMs);
}

bool Progress::step(std::int64_t done) {
  if (cancelled_) return false;
  if (total_ == kUnknownTotal) {
    if (since_events_.isValid() && since_events_.elapsed() < kEventsEveryMs) return true;
    if (!dialog_ && started_.elapsed() >= kShowAfterMs) {
      make_dialog(0);
      dialog_->setValue(0);
    }
    QCoreApplication::processEvents();
    since_events_.start();
    cancelled_ = dialog_ && dialog_->wasCanceled();
    if (cancelled_) dialog_->reset();
    return !cancelled_;
  }
  if (!dialog_ || total_ < kProgressThreshold || done < next_) return true;
  next_ = done + std::max<std::int64_t>(1, total_ / kScale);
  dialog_->setValue(static_cast<int>(std::min<std::int64_t>(kScale, done * kScale / total_)));
  if (!since_events_.isValid() || since_events_.elapsed() >= kEventsEveryMs) {
    QCoreApplication::processEvents();
    since_events_.start();
  }
  cancelled_ = dialog_->wasCanceled();
  if (cancelled_ || done >= total_) dialog_->reset();
  return !cancelled_;
}

void Progress::finish() {
  if (dialog_) dialog_->reset();
}

std::function<bool(std::int64_t, std::int64_t)> Progress::callback() {
  return [this](std::int64_t done, std::int64_t total) {
    if (total != total_) restart(label_, total);
    return step(done);
  };
}

}  // namespace app
