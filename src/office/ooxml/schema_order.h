#pragma once
// Office programs refuse a part whose child elements stand out of the order the file format
// gives them; a child added to such a parent is put in its place.

#include <pugixml.hpp>

#include <span>
#include <string_view>

namespace office::ooxml {

// An element name without its namespace prefix ("w:rPr" → "rPr").
inline std::string_view local_name(std::string_view name) {
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The child of parent named name (prefix included), made when missing before the first element
// child that comes later in order (names are compared without prefix; unknown names come last).
inline pugi::xml_node ordered_child(pugi::xml_node parent, const char* name, std::span<const char* const> order) {
  if (pugi::xml_node existing = parent.child(name)) return existing;
  const auto rank = [order](std::string_view element) {
    const std::string_view local = local_name(element);
    size_t i = 0;
    while (i < order.size() && local != order[i]) ++i;
    return i;
  };
  const size_t mine = rank(name);
  for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element && rank(child.name()) > mine) return parent.insert_child_before(name, child);
  return parent.append_child(name);
}

}  // namespace office::ooxml
