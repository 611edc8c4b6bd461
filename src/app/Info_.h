#pragma once
// The information window: a block of text to read and copy.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QStatusBar;

namespace app {

class TInfo : public QDialog {
  Q_OBJECT
 public:
  explicit TInfo(QWidget* parent = nullptr);

  void add_line(const QString& line);

  QPlainTextEdit* Memo1;   // the text
  QPushButton* Button1;    // "Выход"
  QStatusBar* StatusBar1;  // stays empty
};

}  // namespace app
