#pragma once
// The one port through which windows produce documents: "template X filled with these values at
// these bookmarks". The real one fills a copy of the template, writes it as a new file in the
// documents folder and hands it to the desktop's office program, as workbooks are; tests use a
// recording double (tests/support/recording_documents.h) and check every value a document gets.

#include "office/text_attributes.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace app {

class Dialogs;

// Bold, italic, strike-through, underline, size in points, centred paragraph.
using TextFormat = office::TextAttributes;

// One value typed at one bookmark of the template.
struct Fill {
  QString bookmark;  // spelled exactly as in the template
  QString text;      // CR LF (or CR, LF) becomes a line break; an empty text leaves the bookmark as it is
  TextFormat format;
  bool operator==(const Fill&) const = default;
};

struct DocumentRequest {
  QString template_name;      // as stored ("KM_1.doc", "КМ-2.DOC"), found in the templates folder
  bool page_margins = false;  // margins of 1 cm, gutter 0, header and footer at 1.27 cm
  bool go_to_start = false;   // leave the insertion point at the start of the document
  std::vector<Fill> fills;    // typed in this order

  void fill(const QString& bookmark, const QString& text, const TextFormat& format) {
    fills.push_back({bookmark, text, format});
  }
  // The first fill of the bookmark, or nullptr.
  const Fill* find(const QString& bookmark) const {
    for (const Fill& f : fills)
      if (f.bookmark == bookmark) return &f;
    return nullptr;
  }
};

class Documents {
 public:
  virtual ~Documents() = default;
  // Produces the document and shows it to the operator. Never throws: a missing template, a
  // bookmark the template lacks, a file that cannot be written or a missing office program are
  // shown to the operator here, and only this document is abandoned. A bookmark the template
  // lacks stops the filling there; what was typed so far is still saved and shown.
  virtual void produce(const DocumentRequest& request) = 0;
};

// Builds the request with build(request) and produces it. When build throws (a value that cannot
// be read, a date that does not exist), the document is produced with the fills made so far and
// the exception goes on to the handler's guard, as the operator expects a partly filled document.
template <typename Build>
void produce_document(Documents& documents, DocumentRequest request, Build&& build) {
  try {
    build(request);
  } catch (...) {
    documents.produce(request);
    throw;
  }
  documents.produce(request);
}

// The real port: fills the template through the word-processor service of src/office.
class OfficeDocuments : public Documents {
 public:
  // Hands a saved file to the desktop's program; false when none took it.
  using Opener = std::function<bool(const QString& file)>;

  // Both folders are read at each document (the settings window may change them); an empty
  // output folder is the user's documents folder; the opener defaults to the dialogs port.
  OfficeDocuments(Dialogs& dialogs, std::function<QString()> templates_folder,
                  std::function<QString()> output_folder = {}, Opener opener = {});
  void produce(const DocumentRequest& request) override;

  // The file written by the last document, or empty when it wrote none.
  const QString& last_file() const { return last_file_; }

 private:
  void fill_and_show(const DocumentRequest& request);

  Dialogs& dialogs_;
  std::function<QString()> templates_folder_;
  std::function<QString()> output_folder_;
  Opener opener_;
  QString last_file_;
};

// The desktop's way of opening a file (QDesktopServices::openUrl); false also when the desktop
// names no program for files of its kind. A file followed by "#anchor" opens at that anchor.
bool open_with_desktop(const QString& file);

// The texts the real port shows: a template that cannot be found (with the path looked for), and
// a saved document that no program opened (with the path it was saved to).
QString template_missing_text(const QString& path);
QString not_opened_text(const QString& file);

// Tells the operator that no program opened the saved file, and where it is.
void show_not_opened(Dialogs& dialogs, const QString& file);

}  // namespace app
