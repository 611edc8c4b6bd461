#include "app/progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

namespace app {

namespace {
constexpr int kShowAfterMs = 400;
constexpr int kScale = 100;       // the bar counts in hundredths of the work
constexpr int kEventsEveryMs = 40;  // how often the operator's "Отмена" is looked at
}  // namespace

Progress::Progress(QWidget* parent, const QString& label, std::int64_t total) : parent_(parent) {
  restart(label, total);
}

Progress::~Progress() = default;

void Progress::restart(const QString& label, std::int64_t total) {
  total_ = total;
  next_ = 0;
  if (total < kProgressThreshold) {
    if (dialog_) dialog_->reset();
    return;
  }
  if (!dialog_) {
    dialog_ = std::make_unique<QProgressDialog>(label, QStringLiteral("Отмена"), 0, kScale, parent_);
    dialog_->setObjectName(QStringLiteral("Progress"));
    dialog_->setWindowTitle(QStringLiteral("Подождите"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(kShowAfterMs);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
  } else {
    dialog_->setLabelText(label);
  }
  dialog_->setValue(0);
  since_events_.invalidate();   // the first step looks at the events at once
}

bool Progress::step(std::int64_t done) {
  if (cancelled_) return false;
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

std::function<bool(std::int64_t, std::int64_t)> Progress::callback() {
  return [this](std::int64_t done, std::int64_t total) {
    if (total != total_) restart(dialog_ ? dialog_->labelText() : QString(), total);
    return step(done);
  };
}

}  // namespace app
