#include "app/progress.h"

#include "app/stop_signals.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

namespace app {

namespace {
constexpr int kShowAfterMs = 400;
constexpr int kAfterASecondMs = 1000;
constexpr int kScale = 100;         // the bar counts in hundredths of the work
constexpr int kEventsEveryMs = 40;  // how often the operator's "Отмена" is looked at
}  // namespace

Progress::Progress(QWidget* parent, const QString& label, std::int64_t total, ShowWhen when)
    : parent_(parent), when_(when) {
  restart(label, total);
}

Progress::~Progress() = default;

void Progress::restart(const QString& label, std::int64_t total) {
  total_ = total;
  next_ = 0;
  label_ = label;
  started_.start();
  since_events_.invalidate();   // the first step looks at the events at once
  if (shown_late()) {
    // Shown again once this stage has gone on for its moment.
    take_away();
    return;
  }
  if (total < kProgressThreshold) {
    take_away();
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
  if (stopped()) return false;
  if (shown_late()) return step_late(done);
  if (!dialog_ || total_ < kProgressThreshold || done < next_) return true;
  next_ = done + std::max<std::int64_t>(1, total_ / kScale);
  // The bar moves by hundredths, and no more often than the events are looked at: each move of a
  // modal dialog's bar handles the events and paints the dialog.
  if (done < total_ && since_events_.isValid() && since_events_.elapsed() < kEventsEveryMs) return true;
  dialog_->setValue(static_cast<int>(std::min<std::int64_t>(kScale, done * kScale / total_)));
  QCoreApplication::processEvents();
  since_events_.start();
  cancelled_ = dialog_->wasCanceled() || stop_signal_received();
  if (cancelled_ || done >= total_) take_away();
  return !cancelled_;
}

bool Progress::step_late(std::int64_t done) {
  if (since_events_.isValid() && since_events_.elapsed() < kEventsEveryMs) return true;
  const bool known = total_ != kUnknownTotal;
  const int wait_ms = when_ == ShowWhen::AfterASecond ? kAfterASecondMs : kShowAfterMs;
  if (!(dialog_ && dialog_->isVisible()) && started_.elapsed() >= wait_ms) {
    make_dialog(known ? kScale : 0);
    dialog_->setMinimumDuration(0);
    dialog_->setValue(0);
  }
  if (dialog_ && known)
    dialog_->setValue(static_cast<int>(std::clamp<std::int64_t>(done * kScale / total_, 0, kScale)));
  QCoreApplication::processEvents();
  since_events_.start();
  cancelled_ = (dialog_ && dialog_->wasCanceled()) || stop_signal_received();
  if (cancelled_) take_away();
  return !cancelled_;
}

bool Progress::stopped() {
  if (!stop_signal_received()) return false;
  cancelled_ = true;
  take_away();
  return true;
}

void Progress::finish() { take_away(); }

void Progress::take_away() {
  if (!dialog_) return;
  dialog_->reset();   // with auto-close off this alone leaves the window shown
  dialog_->hide();
}

std::function<bool(std::int64_t, std::int64_t)> Progress::callback() {
  // Holds this object by pointer, so the object must outlive the callback.
  return [this](std::int64_t done, std::int64_t total) {
    if (total != total_) restart(label_, total);
    return step(done);
  };
}

}  // namespace app
