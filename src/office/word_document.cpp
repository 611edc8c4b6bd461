/*
 * Loads the main part of a Word package into an XML tree, edits the tree in place and writes it
 * back. Text goes in at point_, a parent node and the child after which the next run is put;
 * go_to_start and goto_bookmark set it, and type_text moves it behind what it has typed.
 * goto_bookmark also remembers the bookmark's start, so that the next non-empty text replaces the
 * runs inside it, once. take_package moves the package out of the object and therefore has to be
 * the last call.
 */
#include "office/word_document.h"

#include "office/ooxml/schema_order.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace office {

namespace {

constexpr const char* kWordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Child order of run and paragraph properties and of a section: Word refuses a document whose
// property elements stand out of this order.
constexpr const char* kRunOrder[] = {
    "rStyle", "rFonts", "b", "bCs", "i", "iCs", "caps", "smallCaps", "strike", "dstrike", "outline", "shadow",
    "emboss", "imprint", "noProof", "snapToGrid", "vanish", "webHidden", "color", "spacing", "w", "kern",
    "position", "sz", "szCs", "highlight", "u", "effect", "bdr", "shd", "fitText", "vertAlign", "rtl", "cs", "em",
    "lang", "eastAsianLayout", "specVanish", "oMath", "rPrChange"};
constexpr const char* kParagraphOrder[] = {
    "pStyle", "keepNext", "keepLines", "pageBreakBefore", "framePr", "widowControl", "numPr",
    "suppressLineNumbers", "pBdr", "shd", "tabs", "suppressAutoHyphens", "kinsoku", "wordWrap", "overflowPunct",
    "topLinePunct", "autoSpaceDE", "autoSpaceDN", "bidi", "adjustRightInd", "snapToGrid", "spacing", "ind",
    "contextualSpacing", "mirrorIndents", "suppressOverlap", "jc", "textDirection", "textAlignment",
    "textboxTightWrap", "outlineLvl", "divId", "cnfStyle", "rPr", "sectPr", "pPrChange"};
constexpr const char* kSectionOrder[] = {
    "headerReference", "footerReference", "footnotePr", "endnotePr", "type", "pgSz", "pgMar", "paperSrc",
    "pgBorders", "lnNumType", "pgNumType", "cols", "formProt", "vAlign", "noEndnote", "titlePg", "textDirection",
    "bidi", "rtlGutter", "docGrid", "printerSettings", "sectPrChange"};

// The next node in document order that is not inside node.
pugi::xml_node next_after(pugi::xml_node node) {
  // From the last run of a paragraph this climbs to the paragraph and gives the node following it.
  // Above the root the handle is null, which ends the walk.
  while (node) {
    if (node.next_sibling()) return node.next_sibling();
    node = node.parent();
  }
  return {};
}

// One step of a depth-first walk. It does not stop at the end of the subtree it began in but goes
// on to the end of the document.
pugi::xml_node next_in_order(pugi::xml_node node) {
  return node.first_child() ? node.first_child() : next_after(node);
}

bool is(const pugi::xml_node& node, const std::string& name) { return name == node.name(); }

// A point is 20 twips and a centimetre about 28.35 points, so 2 cm gives 1134.
long twips(double centimetres) { return std::lround(centimetres * 28.35 * 20.0); }

}  // namespace

// Takes the target of the first package relationship whose type ends in "/officeDocument".
// Comparing the ending alone accepts the type under different namespace addresses. Leading slashes
// are cut because parts are named without them here; with no usable relationship the customary
// path is returned.
std::string main_document_part(const ooxml::Package& package) {
  if (package.has_part("_rels/.rels")) {
    const pugi::xml_document rels = ooxml::read_xml(package, "_rels/.rels");
    for (pugi::xml_node rel = rels.document_element().first_child(); rel; rel = rel.next_sibling()) {
      const std::string_view type = rel.attribute("Type").value();
      if (type.size() >= 15 && type.substr(type.size() - 15) == "/officeDocument") {
        std::string target = rel.attribute("Target").value();
        while (!target.empty() && target.front() == '/') target.erase(0, 1);
        if (!target.empty()) return target;
      }
    }
  }
  return "word/document.xml";
}

WordDocument::WordDocument(ooxml::Package package) : package_(std::move(package)) {
  // Reads from package_, as the parameter has already been moved from.
  part_ = main_document_part(package_);
  xml_ = ooxml::read_xml(package_, part_);
  const pugi::xml_node root = xml_.document_element();
  // The prefix is whatever the root element binds to the namespace: a declaration "xmlns:x" with
  // that value gives "x:".
  for (pugi::xml_attribute a = root.first_attribute(); a; a = a.next_attribute()) {
    const std::string_view name = a.name();
    if (name.substr(0, 6) == "xmlns:" && std::strcmp(a.value(), kWordNamespace) == 0) {
      prefix_ = std::string(name.substr(6)) + ":";
      break;
    }
  }
  if (prefix_.empty()) prefix_ = "w:";
  go_to_start();
}

// The node itself counts. The nearest paragraph wins, so inside a text box it is the inner one.
pugi::xml_node WordDocument::paragraph_of(pugi::xml_node node) const {
  for (; node; node = node.parent())
    if (is(node, w("p"))) return node;
  return {};
}

// Drops any selection and puts the point in the first paragraph of the body, behind its
// properties, which must stay the first child. Without properties the second member is null and
// the run is put at the very front. A body with no paragraph leaves the point empty, and type_text
// then does nothing.
void WordDocument::go_to_start() {
  selected_start_ = {};
  point_ = {};
  const pugi::xml_node body = xml_.document_element().child(w("body").c_str());
  for (pugi::xml_node n = body; n; n = next_in_order(n))
    if (is(n, w("p"))) {
      point_ = {n, n.child(w("pPr").c_str())};
      return;
    }
}

// Names equal in every letter win over those that differ in case. The search also changes the
// tree: further starts in the winning group are deleted.
pugi::xml_node WordDocument::find_bookmark(const QString& name) {
  const std::string start_name = w("bookmarkStart");
  const std::string name_attr = w("name");
  const std::string utf8 = name.toStdString();
  std::vector<pugi::xml_node> exact, loose;
  for (pugi::xml_node n = xml_.document_element(); n; n = next_in_order(n)) {
    if (!is(n, start_name)) continue;
    const char* found = n.attribute(name_attr.c_str()).value();
    if (utf8 == found)
      exact.push_back(n);
    else if (QString::fromUtf8(found).compare(name, Qt::CaseInsensitive) == 0)
      loose.push_back(n);
  }
  std::vector<pugi::xml_node>& starts = exact.empty() ? loose : exact;
  if (starts.empty()) return {};
  // A converted template may carry the start of one bookmark twice; the first one counts.
  const std::string id_attr = w("id");
  const std::string kept_id = starts.front().attribute(id_attr.c_str()).value();
  for (size_t i = 1; i < starts.size(); ++i) {
    const std::string id = starts[i].attribute(id_attr.c_str()).value();
    // The end mark goes too when the extra start has an id of its own. With ids 3 and 7 the end of
    // 7 is removed; with 3 and 3 the end belongs to the kept start and must stay.
    if (id != kept_id) {
      const std::string end_name = w("bookmarkEnd");
      for (pugi::xml_node n = xml_.document_element(); n; n = next_in_order(n))
        if (is(n, end_name) && id == n.attribute(id_attr.c_str()).value()) {
          // The walk has to stop here, since n is no longer valid once removed.
          n.parent().remove_child(n);
          break;
        }
    }
    starts[i].parent().remove_child(starts[i]);
  }
  return starts.front();
}

// An unknown name leaves point and selection as they were. True means the bookmark exists, even if
// no paragraph follows it and the point is left empty.
bool WordDocument::goto_bookmark(const QString& name) {
  const pugi::xml_node start = find_bookmark(name);
  if (!start) return false;
  selected_start_ = start;
  if (paragraph_of(start)) {
    // Directly behind the start mark, so the new run stands inside the bookmark.
    point_ = {start.parent(), start};
    return true;
  }
  // A bookmark standing between paragraphs (or cells) begins with the next paragraph.
  for (pugi::xml_node n = next_after(start); n; n = next_in_order(n))
    if (is(n, w("p"))) {
      point_ = {n, n.child(w("pPr").c_str())};
      return true;
    }
  point_ = {};
  return true;
}

pugi::xml_node WordDocument::base_run_properties(const pugi::xml_node& removed_first) const {
  const std::string rpr = w("rPr");
  // The first run being replaced sets the look of the new text.
  if (removed_first) return removed_first.child(rpr.c_str());
  if (!point_.parent) return {};
  // Begins with point_.after itself, so a second text typed in a row takes its look from the
  // first.
  for (pugi::xml_node n = point_.after; n; n = n.previous_sibling())
    if (is(n, w("r"))) return n.child(rpr.c_str());
  for (pugi::xml_node n = point_.after ? point_.after.next_sibling() : point_.parent.first_child(); n;
       n = n.next_sibling())
    if (is(n, w("r"))) return n.child(rpr.c_str());
  if (const pugi::xml_node p = paragraph_of(point_.parent)) return p.child(w("pPr").c_str()).child(rpr.c_str());
  return {};
}

void WordDocument::type_text(const QString& text, const TextAttributes& a) {
  // Returns before the selection is used: an empty text leaves the bookmark's contents in place
  // and still selected.
  if (text.isEmpty() || !point_.parent) return;

  // The selected bookmark's contents: every run between its start and its end.
  std::vector<pugi::xml_node> removed;
  // Collected before the new run is inserted, so that run can never be among those removed. The
  // walk may cross paragraphs; only runs are taken, the paragraphs themselves remain.
  if (selected_start_) {
    const std::string id = selected_start_.attribute(w("id").c_str()).value();
    const std::string end_name = w("bookmarkEnd");
    bool ended = false;
    for (pugi::xml_node n = next_after(selected_start_); n;) {
      if (is(n, end_name) && id == n.attribute(w("id").c_str()).value()) {
        ended = true;
        break;
      }
      if (is(n, w("r"))) {
        removed.push_back(n);
        // Skips the run's inside, so a run nested in it is not listed a second time and removed
        // after its parent.
        n = next_after(n);
      } else {
        n = next_in_order(n);
      }
    }
    if (!ended) removed.clear();  // a bookmark without its end selects nothing
    selected_start_ = {};
  }

  pugi::xml_node run = point_.after ? point_.parent.insert_child_after(w("r").c_str(), point_.after)
                                    : point_.parent.prepend_child(w("r").c_str());
  pugi::xml_node props = run.append_child(w("rPr").c_str());
  if (const pugi::xml_node base = base_run_properties(removed.empty() ? pugi::xml_node() : removed.front())) {
    for (pugi::xml_node child = base.first_child(); child; child = child.next_sibling()) {
      const std::string_view local = ooxml::local_name(child.name());
      // Left out of the copy because they are set afresh below or, like dstrike and the revision
      // marks, must not carry over to the new text.
      static constexpr std::string_view kOwn[] = {"b",  "bCs", "i",  "iCs", "strike", "dstrike", "u",
                                                  "sz", "szCs", "ins", "del", "moveFrom", "moveTo", "rPrChange"};
      bool own = false;
      for (std::string_view o : kOwn) own = own || o == local;
      if (!own) props.append_copy(child);
    }
  }
  const auto flag = [&](const char* local, bool on) {
    // Copied children may already stand here. With rFonts and color present, "b" is put between
    // them.
    pugi::xml_node e = ooxml::ordered_child(props, w(local).c_str(), kRunOrder);
    // The bare element means on. Off is written out as "0", since leaving the element away would
    // let the style's setting show through.
    if (!on) e.append_attribute(w("val").c_str()) = "0";
  };
  flag("b", a.bold);
  flag("bCs", a.bold);
  flag("i", a.italic);
  flag("iCs", a.italic);
  flag("strike", a.strike);
  // Word counts sizes in half points: 10 becomes "20" and 10.5 becomes "21".
  const std::string half_points = std::to_string(std::lround(a.size * 2));
  ooxml::ordered_child(props, w("sz").c_str(), kRunOrder).append_attribute(w("val").c_str()) = half_points.c_str();
  ooxml::ordered_child(props, w("szCs").c_str(), kRunOrder).append_attribute(w("val").c_str()) = half_points.c_str();
  ooxml::ordered_child(props, w("u").c_str(), kRunOrder).append_attribute(w("val").c_str()) =
      a.underline ? "single" : "none";

  QString piece;
  const auto flush = [&] {
    if (piece.isEmpty()) return;
    pugi::xml_node t = run.append_child(w("t").c_str());
    // Without this Word drops spaces at the ends of the piece.
    t.append_attribute("xml:space") = "preserve";
    t.text() = piece.toStdString().c_str();
    piece.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r' || c == u'\n') {
      flush();
      run.append_child(w("br").c_str());
      // "\r\n" makes one break; a lone "\r" or "\n" makes one each.
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else if (c == u'\t') {
      flush();
      run.append_child(w("tab").c_str());
    } else if (c.unicode() >= 0x20) {
      piece += c;  // other control characters cannot stand in XML
    }
  }
  flush();

  // Done only now because the formatting above was read from the first of these runs.
  for (pugi::xml_node r : removed) r.parent().remove_child(r);

  if (a.centred)
    if (pugi::xml_node p = paragraph_of(run)) {
      pugi::xml_node ppr = p.child(w("pPr").c_str());
      if (!ppr) ppr = p.prepend_child(w("pPr").c_str());
      pugi::xml_node jc = ooxml::ordered_child(ppr, w("jc").c_str(), kParagraphOrder);
      // An alignment already present is replaced; appending alone would give the element the
      // attribute twice.
      jc.remove_attribute(w("val").c_str());
      jc.append_attribute(w("val").c_str()) = "center";
    }
  point_.after = run;
}

// Takes centimetres and changes every section in the tree, including those held in paragraph
// properties. A missing pgMar is created in its place.
void WordDocument::set_page_margins(double top, double bottom, double left, double right, double gutter,
                                    double header, double footer) {
  const std::string sect = w("sectPr");
  for (pugi::xml_node n = xml_.document_element(); n; n = next_in_order(n)) {
    if (!is(n, sect)) continue;
    pugi::xml_node margins = ooxml::ordered_child(n, w("pgMar").c_str(), kSectionOrder);
    const std::pair<const char*, double> values[] = {{"top", top},       {"right", right},   {"bottom", bottom},
                                                     {"left", left},     {"header", header}, {"footer", footer},
                                                     {"gutter", gutter}};
    for (const auto& [name, cm] : values) {
      const std::string attr = w(name);
      pugi::xml_attribute at = margins.attribute(attr.c_str());
      if (!at) at = margins.append_attribute(attr.c_str());
      at = std::to_string(twips(cm)).c_str();
    }
  }
}

ooxml::Package WordDocument::take_package() {
  // The edits live in the tree alone until they are written here, so this must come before the
  // move.
  ooxml::write_xml(package_, part_, xml_);
  return std::move(package_);
}

}  // namespace office
