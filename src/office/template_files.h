#pragma once
// Finding a document template in the templates folder. The database stores template names as
// they were typed on another system ("KM_1.doc", "КМ-2.DOC"): a name is found without regard to
// case, "X.doc" may be an OOXML file under that name or stand beside it as "X.docx", and a legacy
// binary file is converted once to OOXML by LibreOffice into a cache.

#include <QString>

#include <stdexcept>

namespace office {

// The template cannot be used; path is the file looked for (folder and name joined).
class TemplateMissing : public std::runtime_error {
 public:
  explicit TemplateMissing(QString path) : std::runtime_error("template missing"), path_(std::move(path)) {}
  const QString& path() const { return path_; }

 private:
  QString path_;
};

enum class FileKind { Missing, Ooxml, LegacyBinary, Other };
FileKind file_kind(const QString& path);

// Folder and name joined as a path (a separator is added when the folder lacks one; "\" in the
// name counts as a separator).
QString template_path(const QString& folder, const QString& name);

// The OOXML file to fill for the template name, converting a legacy file when LibreOffice is
// installed. Throws TemplateMissing with the joined path otherwise. A name that leaves the
// folder (absolute, or with "..") is not looked up.
QString locate_template(const QString& folder, const QString& name);

// The LibreOffice program, or empty when it is not installed.
QString office_program();

// Converts a legacy binary document to .docx in the cache (once per file version); the cached
// file, or empty when the conversion failed.
QString converted_to_docx(const QString& legacy);

}  // namespace office
