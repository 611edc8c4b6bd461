/*
 * Makes the smallest Word package the tests need and turns a document part back into comparable
 * text. A test passes paragraph markup to docx(), which wraps it through document_xml() and zips
 * it, and canonical_body() later reduces a document part to its body markup. write_bytes() and
 * read_bytes() move packages to and from disk unchanged.
 */
#pragma once
// Small .docx files for the filler tests: a body of WordprocessingML wrapped into a package.

#include "office/zip_fixture.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <string>

namespace office_test {

inline const std::string kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// The body goes in unescaped, so it must be well-formed markup using the w prefix. The section
// properties are appended after it, as the last child of the body, where the format expects them.
inline std::string document_xml(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:document xmlns:w=\"" + kWordNs +
         "\"><w:body>" + body +
         "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"850\" w:bottom=\"1134\" "
         "w:left=\"1701\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>";
}

// The relationship target and the override name must both match the third entry's name, or a
// reader cannot find the main document.
inline std::string docx(const std::string& body) {
  return make_zip({
      {"[Content_Types].xml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
       "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
       "ContentType=\"application/xml\"/><Override PartName=\"/word/document.xml\" "
       "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
      {"_rels/.rels",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
       "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
       "Target=\"word/document.xml\"/></Relationships>"},
      {"word/document.xml", document_xml(body)},
  });
}

// The temporary stream is closed at the end of the statement, so the file is complete on return.
// Binary mode keeps line ends from being translated.
inline void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A path that cannot be opened gives an empty string.
inline std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The body of a document part, serialised the one way pugixml writes it, so that an expected
// body written by hand compares with a filled one.
inline std::string canonical_body(const std::string& document) {
  pugi::xml_document doc;
  // Without parse_ws_pcdata pugixml would drop text made only of blanks, and a lost space between
  // runs would go unnoticed.
  doc.load_string(document.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  std::ostringstream out;
  // Skips the section properties that document_xml() adds, but only directly under the body; those
  // inside a paragraph are kept.
  for (pugi::xml_node n = doc.document_element().child("w:body").first_child(); n; n = n.next_sibling())
    if (std::string(n.name()) != "w:sectPr") n.print(out, "", pugi::format_raw);
  return out.str();
}

}  // namespace office_test
