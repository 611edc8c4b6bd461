#pragma once
// An ini file with sections and keys compared without regard to case; order and comments are
// kept on save. Texts are UTF-8; an older file in WIN1251 (not valid UTF-8) is read in that code
// page and saved as UTF-8.

#include <QString>

#include <memory>

namespace app {

class IniFile {
 public:
  IniFile();
  ~IniFile();
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;

  // Reads the file; a missing file reads as empty. False when it exists but cannot be read.
  bool open(const QString& path);
  // Writes the file back (creating it) through a temporary file renamed over it; false when it
  // cannot be written, and then the file on disk is as it was. An existing file in a folder that
  // cannot be written is written in place.
  bool save() const;
  bool is_open() const { return !path_.isEmpty(); }
  const QString& path() const { return path_; }

  QString text(const char* section, const char* key, const QString& fallback = QString()) const;
  // Any integer other than 0 is true; anything that is not an integer is the fallback.
  bool boolean(const char* section, const char* key, bool fallback) const;
  int integer(const char* section, const char* key, int fallback) const;

  // A value is one line: line breaks in it are written as single spaces.
  void set_text(const char* section, const char* key, const QString& value);
  void set_boolean(const char* section, const char* key, bool value);
  void set_integer(const char* section, const char* key, int value);

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
  QString path_;
};

}  // namespace app
