#pragma once
// The one port through which windows show messages, ask questions, pick files and show other
// windows modally. The real one uses Qt's boxes; tests use a scripted double.

#include <QString>

class QDialog;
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
  QString open_file(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                    const QString& default_suffix) override;
  QString save_file(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                    const QString& default_suffix) override;
  int show_modal(QDialog& window) override;
  bool open_document(const QString& file) override;
};

}  // namespace app
