/*
 * Stands in for the operator: each call that would open a dialog is appended to `shown` and
 * answered at once from what the test set up beforehand. Answers and files are queues taken from
 * the front, one a call, so a test queues them in the order the dialogs come, while a window's
 * handler is found by its objectName.
 */
#include "support/scripted_dialogs.h"

namespace support {

void ScriptedDialogs::message(const QString& text, const QString& caption, app::Icon icon) {
  shown.push_back({Shown::Kind::Message, text, caption, icon});
}

bool ScriptedDialogs::ask(const QString& text, const QString& caption) {
  shown.push_back({Shown::Kind::Question, text, caption, app::Icon::Question});
  // Runs before the queue is looked at, so the callback may still add the answer to this very
  // question.
  if (on_question) on_question(text);
  if (answers.empty()) {
    ++unexpected_questions;
    return false;
  }
  const bool yes = answers.front();
  answers.pop_front();
  return yes;
}

QString ScriptedDialogs::open_file(QWidget*, const QString& caption, const QString& folder, const QString&,
                                   const QString&) {
  shown.push_back({Shown::Kind::File, caption, QString(), app::Icon::None});
  last_file_folder = folder;
  if (files.empty()) return QString();
  const QString f = files.front();
  files.pop_front();
  return f;
}

QString ScriptedDialogs::save_file(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter, const QString& default_suffix) {
  return open_file(parent, caption, folder, filter, default_suffix);
}

int ScriptedDialogs::show_modal(QDialog& window) {
  shown.push_back({Shown::Kind::Window, window.objectName(), window.windowTitle(), app::Icon::None});
  const auto it = windows.find(window.objectName());
  // The handler stays in the map and serves later showings too; without one the window's result is
  // returned as it stands.
  if (it != windows.end()) it->second(window);
  return window.result();
}

bool ScriptedDialogs::open_document(const QString& file) {
  shown.push_back({Shown::Kind::Document, file, QString(), app::Icon::None});
  documents.push_back(file);
  return documents_open;
}

std::vector<QString> ScriptedDialogs::texts() const {
  std::vector<QString> out;
  for (const auto& s : shown)
    if (s.kind == Shown::Kind::Message || s.kind == Shown::Kind::Question) out.push_back(s.text);
  return out;
}

}  // namespace support
