#pragma once
// A WordprocessingML document (.docx) being filled: an insertion point that moves to bookmarks,
// text typed there with character formatting, page margins. Works on the main document part of
// a package and writes it back when the package is taken.

#include "office/ooxml/package.h"
#include "office/text_attributes.h"

#include <QString>

#include <pugixml.hpp>

namespace office {

class WordDocument {
 public:
  // Throws ooxml::Error when the package has no readable main document.
  explicit WordDocument(ooxml::Package package);

  // Selects the bookmark: what is typed next replaces its contents. A bookmark is found by its
  // name, exact or else without regard to case; a second start of the same name is dropped.
  // Returns false when the document has no such bookmark (the insertion point stays).
  bool goto_bookmark(const QString& name);
  // Types text at the insertion point (replacing the selected bookmark contents) as one run with
  // the attributes; CR LF, CR or LF become line breaks, tabs become tabs. The insertion point
  // moves behind the typed run. An empty text changes nothing.
  void type_text(const QString& text, const TextAttributes& attributes);
  // Margins of every section, in centimetres; gutter, header and footer distances too.
  void set_page_margins(double top, double bottom, double left, double right, double gutter, double header,
                        double footer);
  // Insertion point at the start of the document.
  void go_to_start();

  // The package with the filled document written back; the WordDocument is spent afterwards.
  ooxml::Package take_package();

 private:
  struct Point {
    pugi::xml_node parent;
    pugi::xml_node after;  // insert after this child; empty = as the first content of parent
  };
  std::string w(const char* local) const { return prefix_ + local; }
  pugi::xml_node find_bookmark(const QString& name);
  pugi::xml_node base_run_properties(const pugi::xml_node& removed_first) const;
  pugi::xml_node paragraph_of(pugi::xml_node node) const;

  ooxml::Package package_;
  std::string part_;
  pugi::xml_document xml_;
  std::string prefix_;  // "w:" as the document spells it
  Point point_;
  pugi::xml_node selected_start_;  // bookmark whose contents the next text replaces
};

// The main document part named by the package relationships ("word/document.xml" usually).
std::string main_document_part(const ooxml::Package& package);

}  // namespace office
