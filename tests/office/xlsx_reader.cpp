/*
 * Turns a saved workbook into plain lookup data for assertions. The constructor does all the work:
 * shared strings and styles are loaded first, then the sheet's cells are walked, each taking its
 * text from the string list where needed and keeping the index of its style. The string and style
 * parts may be absent, which leaves their lists empty. Missing XML nodes come back from pugixml as
 * empty handles, so absent attributes end up as 0, false or an empty string.
 */
#include "office/xlsx_reader.h"

#include <cstring>

namespace office_test {

namespace {

QString builtin_format(int id) {
  switch (id) {
    case 0: return {};
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 14: return QStringLiteral("mm-dd-yy");
    case 49: return QStringLiteral("@");
    default: return QStringLiteral("builtin %1").arg(id);
  }
}

// Follows the r:id of the first sheet element to its relationship. A target
// "/xl/worksheets/sheet1.xml" loses its slash, while "worksheets/sheet1.xml" is relative to xl/
// and gets that prefix; both give the same part name. Without a matching Id the conventional path
// is used.
std::string sheet1_part(const office::ooxml::Package& package) {
  const auto rels = office::ooxml::read_xml(package, "xl/_rels/workbook.xml.rels");
  const auto book = office::ooxml::read_xml(package, "xl/workbook.xml");
  const std::string rid = book.child("workbook").child("sheets").child("sheet").attribute("r:id").value();
  for (pugi::xml_node rel : rels.child("Relationships").children("Relationship"))
    if (rid == rel.attribute("Id").value()) {
      std::string target = rel.attribute("Target").value();
      return target[0] == '/' ? target.substr(1) : "xl/" + target;
    }
  return "xl/worksheets/sheet1.xml";
}

}  // namespace

ReadBook::ReadBook(const std::filesystem::path& file) : package(office::ooxml::Package::open(file)) {
  std::vector<QString> shared;
  if (package.has_part("xl/sharedStrings.xml")) {
    const auto doc = office::ooxml::read_xml(package, "xl/sharedStrings.xml");
    for (pugi::xml_node si : doc.child("sst").children("si")) {
      QString t;
      // Formatted text is split over several t elements under one si, so the pieces are joined;
      // one entry per si keeps positions equal to the indexes cells store.
      for (const pugi::xpath_node& n : si.select_nodes(".//t")) t += QString::fromUtf8(n.node().text().get());
      shared.push_back(t);
    }
  }
  if (package.has_part("xl/styles.xml")) {
    const auto doc = office::ooxml::read_xml(package, "xl/styles.xml");
    const pugi::xml_node ss = doc.child("styleSheet");
    std::map<int, QString> formats;
    for (pugi::xml_node f : ss.child("numFmts").children("numFmt"))
      formats[f.attribute("numFmtId").as_int()] = QString::fromUtf8(f.attribute("formatCode").value());
    std::vector<pugi::xml_node> fonts, borders;
    for (pugi::xml_node f : ss.child("fonts").children("font")) fonts.push_back(f);
    for (pugi::xml_node b : ss.child("borders").children("border")) borders.push_back(b);
    for (pugi::xml_node xf : ss.child("cellXfs").children("xf")) {
      ReadStyle st;
      const int id = xf.attribute("numFmtId").as_int();
      // Formats declared in the workbook win over the built-in table. With no numFmt of its own,
      // id 2 gives "0.00" and id 9 gives "builtin 9".
      st.number_format = formats.count(id) ? formats[id] : builtin_format(id);
      const auto font_id = static_cast<size_t>(xf.attribute("fontId").as_int());
      // A negative id turns into a huge size_t, so this one comparison rejects both ends.
      if (font_id < fonts.size()) {
        st.font_name = QString::fromUtf8(fonts[font_id].child("name").attribute("val").value());
        st.font_size = fonts[font_id].child("sz").attribute("val").as_double();
        st.bold = static_cast<bool>(fonts[font_id].child("b"));
      }
      st.wrap = xf.child("alignment").attribute("wrapText").as_bool();
      const auto border_id = static_cast<size_t>(xf.attribute("borderId").as_int());
      if (border_id < borders.size())
        for (pugi::xml_node edge : borders[border_id].children())
          if (edge.attribute("style"))
            st.border[edge.name()] =
                std::string(edge.attribute("style").value()) + " " + edge.child("color").attribute("rgb").value();
      styles.push_back(st);
    }
  }
  sheet = office::ooxml::read_xml(package, sheet1_part(package));
  for (pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row"))
    for (pugi::xml_node c : row.children("c")) {
      ReadCell cell;
      cell.style = c.attribute("s").as_int();
      const std::string t = c.attribute("t").value();
      if (t == "s") {
        cell.type = "s";
        const auto i = static_cast<size_t>(c.child("v").text().as_int());
        cell.value = i < shared.size() ? shared[i] : QString();
      } else if (t == "inlineStr") {
        cell.type = "s";
        cell.value = QString::fromUtf8(c.child("is").child("t").text().get());
      } else if (c.child("v")) {
        cell.type = "n";
        cell.value = QString::fromUtf8(c.child("v").text().get());
      }
      cells[c.attribute("r").value()] = cell;
    }
}

}  // namespace office_test
