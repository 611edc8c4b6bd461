#pragma once
// Progress of a long piece of work with a way to stop it: nothing is shown for the first second;
// after that a progress window with "Отмена" appears and stays until the work ends.

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace forms::reestr {

class WorkProgress {
 public:
  // total 0: the amount of work is not known beforehand.
  WorkProgress(QWidget* parent, QString text, int total = 0);
  ~WorkProgress();
  WorkProgress(const WorkProgress&) = delete;
  WorkProgress& operator=(const WorkProgress&) = delete;

  // Reports the work done so far; false once the operator has pressed "Отмена".
  bool step(int done);

 private:
  QWidget* parent_;
  QString text_;
  int total_;
  QElapsedTimer started_;
  QElapsedTimer events_;
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace forms::reestr
