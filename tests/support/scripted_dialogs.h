#pragma once
// The test double of the dialogs port: records every message, question, file dialog and window
// shown, and answers from a script.

#include "app/dialogs.h"

#include <QDialog>
#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace support {

struct Shown {
  enum class Kind { Message, Question, File, Window, Document };
  Kind kind;
  QString text;     // message or question text; file dialog caption; window objectName; document file
  QString caption;  // caption; for a window its title
  app::Icon icon = app::Icon::None;

  bool operator==(const Shown&) const = default;
};

class ScriptedDialogs : public app::Dialogs {
 public:
  void message(const QString& text, const QString& caption, app::Icon icon) override;
  bool ask(const QString& text, const QString& caption) override;
  QString open_file(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                    const QString& default_suffix) override;
  // Recorded as a file dialog; answers from the same script as open_file.
  QString save_file(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                    const QString& default_suffix) override;
  int show_modal(QDialog& window) override;
  // Records the document and answers documents_open.
  bool open_document(const QString& file) override;

  // Answers to the next questions, in order; a question with no scripted answer gets No and is
  // recorded as unexpected.
  void answer(std::initializer_list<bool> yes) { answers.insert(answers.end(), yes); }
  // Files the next file dialogs choose; an empty text cancels.
  void choose_file(const QString& path) { files.push_back(path); }
  // What to do when a window with this objectName is shown modally; without a handler the
  // window is shown and closed at once.
  void on_window(const QString& object_name, std::function<void(QDialog&)> handler) {
    windows[object_name] = std::move(handler);
  }

  // Message texts in the order shown (messages and questions), for compact assertions.
  std::vector<QString> texts() const;
  // The last message shown, or an empty record.
  Shown last() const { return shown.empty() ? Shown{} : shown.back(); }
  void clear() { shown.clear(); }

  std::vector<Shown> shown;
  std::deque<bool> answers;
  std::deque<QString> files;
  std::map<QString, std::function<void(QDialog&)>> windows;
  int unexpected_questions = 0;
  // Runs while a question is open, before it is answered (another workstation acting meanwhile).
  std::function<void(const QString& question)> on_question;
  bool documents_open = true;       // whether a program takes the documents handed over
  std::vector<QString> documents;   // every document handed over, in order
  QString last_file_folder;
};

}  // namespace support
