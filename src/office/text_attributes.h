#pragma once
// Character formatting of a text typed into a document.

namespace office {

// Bold, italic, strike-through and underline, the size in points, and whether the paragraph
// typed into is centred (a paragraph that is not centred keeps its own alignment).
struct TextAttributes {
  bool bold = false;
  bool italic = false;
  bool strike = false;
  bool underline = false;
  double size = 10;  // points
  bool centred = false;
  bool operator==(const TextAttributes&) const = default;
};

}  // namespace office
