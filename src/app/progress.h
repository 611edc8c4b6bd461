#pragma once
// Progress of long work (an export, a list of many rows): a dialog with a bar and "Отмена" that
// appears when the work goes on for more than a moment. Short work shows nothing.
// Two rules say when the dialog appears: by the size of the work (ShowWhen::Large) or after a
// second of work of any size (ShowWhen::AfterASecond).

#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

namespace app {

// Work of fewer steps than this shows no dialog and cannot be cancelled.
inline constexpr std::int64_t kProgressThreshold = 2000;
// The total of work whose size is not known beforehand: a busy bar appears once it has gone on
// for a moment, and it can always be cancelled.
inline constexpr std::int64_t kUnknownTotal = 0;

enum class ShowWhen {
  // Work of kProgressThreshold steps or more shows its bar once it lasts more than a moment;
  // work of unknown total shows a busy bar after that moment; smaller work shows nothing.
  Large,
  // Any work shows the dialog once it has gone on for a second, with a bar when its total is
  // known and a busy bar when it is not; it can be cancelled from then on.
  AfterASecond,
};

class Progress {
 public:
  // label is shown above the bar; total is the number of steps (rows), or kUnknownTotal.
  Progress(QWidget* parent, const QString& label, std::int64_t total, ShowWhen when = ShowWhen::Large);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // The next stage of the same work, with its own label and steps.
  void restart(const QString& label, std::int64_t total);
  // Moves the bar to done and lets the operator press "Отмена"; false once the work was
  // cancelled, or once a stop signal came (the run is ending: app/stop_signals.h).
  bool step(std::int64_t done);
  bool cancelled() const { return cancelled_; }
  // Takes the dialog away when the work ends before its last step.
  void finish();
  // step() as a callback that also takes the total, for the office services.
  std::function<bool(std::int64_t done, std::int64_t total)> callback();

 private:
  void make_dialog(int maximum);
  // The dialog made, or kept, only once the work has lasted (unknown total or AfterASecond).
  bool shown_late() const { return total_ == kUnknownTotal || when_ == ShowWhen::AfterASecond; }
  bool step_late(std::int64_t done);
  // True, and the work cancelled, once a stop signal came.
  bool stopped();
  void take_away();

  QWidget* parent_;
  ShowWhen when_;
  QString label_;
  std::unique_ptr<QProgressDialog> dialog_;
  QElapsedTimer started_;
  std::int64_t total_ = 0;
  std::int64_t next_ = 0;      // the next step at which the bar moves
  QElapsedTimer since_events_; // time since the operator's events were last handled
  bool cancelled_ = false;
};

}  // namespace app
