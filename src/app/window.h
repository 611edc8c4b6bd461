#pragma once
// The base of every window: a dialog bound to the session, with the close question
// "Вы хотите выйти?" asked on every way of closing unless the window turns it off. F1 anywhere in
// a window opens the operator's guide at the window's chapter.

#include <QDialog>

namespace app {

class TDM;

// Asks "Вы хотите выйти?" (caption "Закрытие формы"), "Нет" the default; true only for Yes.
bool ask_close(TDM& tdm);

class Window : public QDialog {
  Q_OBJECT
 public:
  Window(TDM& tdm, QWidget* parent, const QString& object_name, const QString& caption);

  // Closes the window as the operator would (through FormCloseQuery).
  void request_close();
  // Closes without asking.
  void close_without_question();
  // True once the window has really closed (tests check it when the window is not shown).
  bool closed() const { return closed_; }

  void done(int result) override;

 protected:
  // Whether a close may proceed; by default the close question.
  virtual bool FormCloseQuery();
  // Runs once when the window is first shown.
  virtual void FormShow() {}
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void set_close_question(bool on) { ask_on_close_ = on; }

  TDM& tdm_;

 private:
  bool ask_on_close_ = true;
  bool closing_confirmed_ = false;
  bool closed_ = false;
  bool shown_once_ = false;
};

}  // namespace app
