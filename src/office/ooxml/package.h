#pragma once
// Access to an Office Open XML package (.docx, .xlsx): a zip archive of parts, most of them XML.
//
// A Package is a copy of the file taken when it is opened: the file may change or vanish
// afterwards. Parts are read and replaced in memory; saving builds a new archive (the opened one
// is only ever read), copying every part that was not replaced byte for byte, compressed data
// included, and save_as writes it atomically (a temporary file beside it, renamed into place).

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace office::ooxml {

// A package that cannot be opened, read or written. what() is a Russian text for the operator
// that names the file.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most a package may hold, its parts unpacked and added up (and so the most any one part
// may hold): a template is a few pages, and a larger package is refused before it is unpacked.
inline constexpr std::uint64_t kMaxPackageBytes = std::uint64_t{64} << 20;

class Package {
 public:
  // Reads the whole file. Throws Error when it is missing, unreadable, not a zip archive, or
  // larger than kMaxPackageBytes (by its own size or by the sizes its parts declare).
  static Package open(const std::filesystem::path& file);
  // A package from the bytes of a zip archive (name is used in messages only).
  static Package from_bytes(std::string bytes, const std::string& name = {});

  Package(Package&&) noexcept;
  Package& operator=(Package&&) noexcept;
  ~Package();

  // Part names as stored in the archive ("word/document.xml"), in archive order, then the
  // added parts in the order they were added.
  std::vector<std::string> part_names() const;
  bool has_part(std::string_view name) const;

  // The part's bytes (its replacement when replaced). Throws Error when there is no such part.
  std::string read(std::string_view name) const;
  // Replaces the part's bytes, or adds a new part under that name.
  void replace(std::string_view name, std::string bytes);
  // True when the part has been replaced or added since opening.
  bool changed(std::string_view name) const;

  // The whole package as zip bytes.
  std::string to_bytes() const;
  // Writes the package to file atomically; an existing file is replaced only when the new one
  // is complete. Throws Error "Не удалось записать файл <file>" on any failure.
  void save_as(const std::filesystem::path& file) const;

  const std::string& name() const { return name_; }

 private:
  struct Archive;
  Package();

  std::string name_;
  std::unique_ptr<Archive> archive_;             // the archive as opened, with read access to it
  std::map<std::string, std::string, std::less<>> replaced_;
  std::vector<std::string> added_;               // names of new parts, in order
};

// XML parts. Parsing keeps whitespace-only text (a blank typed in a document is a text node of
// its own) and the XML declaration; writing adds no indentation and no declaration of its own.
pugi::xml_document read_xml(const Package& package, std::string_view part);
void write_xml(Package& package, std::string_view part, const pugi::xml_document& doc);

}  // namespace office::ooxml
