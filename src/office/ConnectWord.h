#pragma once
// The word-processor service every document uses: a new document from a template, the
// insertion point moved to bookmarks, text typed there with character formatting. The document
// is written to a new file (never over the template), which the caller hands to the desktop's
// office program.

#include "office/word_document.h"

#include <QString>

#include <memory>
#include <stdexcept>

namespace office {

// A failure while filling (a bookmark the template lacks, a file that cannot be written); the
// text is for the standard error display.
class WordError : public std::runtime_error {
 public:
  explicit WordError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& text() const { return text_; }

 private:
  QString text_;
};

class ConnectWord {
 public:
  ConnectWord();
  ~ConnectWord();

  // Starts a new session; a document of an earlier one is dropped (its file, when saved, stays).
  void word_connect();
  // A new document from the template named in the templates folder (see locate_template).
  // Throws TemplateMissing with the path looked for, WordError for a damaged template.
  void word_new_document(const QString& templates_folder, const QString& template_name);
  // Margins 1 cm, gutter 0, header and footer at 1.27 cm.
  void word_page_margins();
  // Throws WordError when the template has no such bookmark.
  void word_goto_bookmark(const QString& name);
  void word_type_text(const QString& text, const TextAttributes& attributes);
  void word_go_to_start();

  // Writes the document as a new file in folder, named after the template with the time, and
  // ends the document. Returns the file's path; throws WordError when it cannot be written.
  QString word_save(const QString& folder);

 private:
  std::unique_ptr<WordDocument> document_;
  QString name_;  // the template's base name, for the file name
};

// The user's documents folder (home when the desktop names none).
QString documents_folder();

// A file name in folder that does not exist yet: base + " " + date and time + suffix, with
// " (2)", " (3)"... when needed.
QString new_file_name(const QString& folder, const QString& base, const QString& suffix);

}  // namespace office
