#pragma once
// The one port through which windows show messages, ask questions, pick files and show other
// windows modally. The real one uses Qt's boxes; tests use a scripted double.

#include <QString>

#include <memory>

class QDialog;
class QMessageBox;
class QWidget;

namespace app {

enum class Icon { None, Information, Warning, Error, Question };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message box with OK.
  virtual void message(const QString& text, const QString& caption, Icon icon) = 0;
  // A question with Yes, No and Cancel; true only for Yes.
  virtual bool ask(const QString& text, const QString& caption) = 0;
  // The same question with No as the default button, for a question whose Yes loses work
  // (Enter after a stray Escape keeps the window).
  virtual bool ask_default_no(const QString& text, const QString& caption) { return ask(text, caption); }
  // A file-open dialog; the chosen file's full path, or empty when cancelled.
  virtual QString open_file(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter, const QString& default_suffix) = 0;
  // A file-save dialog; the chosen file's full path (with default_suffix when none was typed),
  // or empty when cancelled. A double without one cancels.
  virtual QString save_file(QWidget* /*parent*/, const QString& /*caption*/, const QString& /*folder*/,
                            const QString& /*filter*/, const QString& /*default_suffix*/) {
    return QString();
  }
  // Shows a window modally and returns its result code.
  virtual int show_modal(QDialog& window) = 0;
  // Hands a saved document to the desktop's program for its kind; false when none opens it
  // (a double without a desktop opens nothing).
  virtual bool open_document(const QString& /*file*/) { return false; }
};

// Dialogs through QMessageBox, QFileDialog and QDialog::exec.
class QtDialogs : public Dialogs {
 public:
  void message(const QString& text, const QString& caption, Icon icon) override;
  bool ask(const QString& text, const QString& caption) override;
  bool ask_default_no(const QString& text, const QString& caption) override;
  QString open_file(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                    const QString& default_suffix) override;
  QString save_file(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                    const QString& default_suffix) override;
  int show_modal(QDialog& window) override;
  bool open_document(const QString& file) override;
};

// The box of QtDialogs' questions: "Да", "Нет" and "Отмена", with "Да" or "Нет" as the default.
std::unique_ptr<QMessageBox> question_box(const QString& text, const QString& caption, bool default_no);

}  // namespace app
