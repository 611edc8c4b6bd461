/*
 * Holds a zip archive in memory and lays changed parts over it without touching the original
 * bytes. Opening checks sizes and lists the names; a part is unpacked only when read asks for it.
 * replace stores new bytes in a map that read, has_part and to_bytes consult before the archive,
 * and names new to the archive are also kept in a list for their order. to_bytes merges both into
 * a fresh archive, which save_as puts on disk. The XML helpers work through read and replace, so
 * an edited document counts only once it is written back.
 */
#include "office/ooxml/package.h"

#include <QSaveFile>
#include <QString>

#include <zip.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>

namespace office::ooxml {

namespace {

// Copies the text before zip_error_fini, which may free it. The error is finished here, so a
// caller must not finish it again.
std::string zip_message(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

std::string archive_message(zip_t* archive) {
  return zip_error_strerror(zip_get_error(archive));
}

[[noreturn]] void too_large(const std::string& name) {
  throw Error("Файл «" + name + "» слишком велик: в нём больше " + std::to_string(kMaxPackageBytes >> 20) +
              " МБ данных");
}

[[noreturn]] void fail(const std::string& what, const std::string& name, const std::string& why) {
  throw Error(what + " «" + name + "»" + (why.empty() ? std::string() : ": " + why));
}

// An archive opened over a buffer. The buffer source stays referenced so that what zip_close
// writes into it can be read back.
struct Opened {
  zip_source_t* source = nullptr;
  zip_t* archive = nullptr;

  // The source neither copies nor owns the bytes (the 0 argument), so they must outlive this
  // object and stay at the same address.
  Opened(const std::string& bytes, int flags, const std::string& name) {
    zip_error_t error;
    zip_error_init(&error);
    source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) fail("Не удалось прочитать файл", name, zip_message(&error));
    archive = zip_open_from_source(source, flags, &error);
    if (!archive) {
      // A failed open leaves the source with the caller. The destructor does not run when a
      // constructor throws, so it is freed by hand here.
      zip_source_free(source);
      source = nullptr;
      fail("Файл не является документом Office Open XML", name, zip_message(&error));
    }
    zip_error_fini(&error);
    // The archive now owns the first reference. This second one belongs to the object, which is
    // why the destructor both discards the archive and frees the source.
    zip_source_keep(source);
  }
  ~Opened() {
    if (archive) zip_discard(archive);
    if (source) zip_source_free(source);
  }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
};

}  // namespace

// Member order matters: opened reads from bytes, and members are destroyed in reverse, so the
// archive is closed before its buffer goes. Living on the heap also keeps the buffer's address
// fixed when the Package is moved.
struct Package::Archive {
  std::string bytes;
  std::unique_ptr<Opened> opened;
  std::vector<std::string> names;
};

// Defined here, where Archive is complete, because the unique_ptr must be able to destroy it.
Package::Package() = default;
Package::Package(Package&&) noexcept = default;
Package& Package::operator=(Package&&) noexcept = default;
Package::~Package() = default;

Package Package::open(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) fail("Не удалось открыть файл", file.string(), {});
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  // Refuses a large file before loading it. When the size cannot be told, from_bytes still checks
  // the length of what was read.
  if (!ec && size > kMaxPackageBytes) too_large(file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) fail("Не удалось прочитать файл", file.string(), {});
  return from_bytes(std::move(bytes).str(), file.string());
}

Package Package::from_bytes(std::string bytes, const std::string& name) {
  if (bytes.size() > kMaxPackageBytes) too_large(name);
  Package package;
  package.name_ = name;
  package.archive_ = std::make_unique<Archive>();
  package.archive_->bytes = std::move(bytes);
  package.archive_->opened = std::make_unique<Opened>(package.archive_->bytes, ZIP_RDONLY, name);
  zip_t* za = package.archive_->opened->archive;
  const zip_int64_t count = zip_get_num_entries(za, 0);
  // The sizes the archive declares are checked before anything is read: a part is never
  // allocated at a size past the bound, whatever its header claims.
  std::uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* entry = zip_get_name(za, static_cast<zip_uint64_t>(i), 0);
    if (!entry) continue;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
      // A single size is tested before it is added, so total cannot wrap around: both operands are
      // at most 64 MB. Parts of 40 and 30 MB pass one by one but are refused together.
      if (st.size > kMaxPackageBytes || (total += st.size) > kMaxPackageBytes) too_large(name);
    }
    package.archive_->names.emplace_back(entry);
  }
  return package;
}

std::vector<std::string> Package::part_names() const {
  std::vector<std::string> names = archive_->names;
  names.insert(names.end(), added_.begin(), added_.end());
  return names;
}

bool Package::has_part(std::string_view name) const {
  // replaced_ holds the added parts too, so one lookup covers both kinds.
  if (replaced_.find(name) != replaced_.end()) return true;
  for (const auto& entry : archive_->names)
    if (entry == name) return true;
  return false;
}

bool Package::changed(std::string_view name) const { return replaced_.find(name) != replaced_.end(); }

std::string Package::read(std::string_view name) const {
  if (auto it = replaced_.find(name); it != replaced_.end()) return it->second;
  zip_t* za = archive_->opened->archive;
  // libzip needs a terminated string, which a string_view does not promise.
  const std::string part(name);
  const zip_int64_t index = zip_name_locate(za, part.c_str(), 0);
  if (index < 0) fail("В файле нет части " + part + ":", name_, {});
  zip_stat_t st;
  zip_stat_init(&st);
  // Without a declared size the buffer below could not be measured, so such a part is refused.
  if (zip_stat_index(za, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
    fail("Не удалось прочитать часть " + part + " файла", name_, archive_message(za));
  if (st.size > kMaxPackageBytes) too_large(name_);
  zip_file_t* file = zip_fopen_index(za, static_cast<zip_uint64_t>(index), 0);
  if (!file) fail("Не удалось прочитать часть " + part + " файла", name_, archive_message(za));
  std::string bytes(static_cast<size_t>(st.size), '\0');
  const zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
  // The part must end where its header says: one byte more is a part larger than declared (or
  // a damaged one, whose check sum is tested at its end).
  char beyond = 0;
  // The extra read gives 0 at a proper end, 1 when data goes on, and a negative number on an error
  // such as a bad check sum. A short first read counts as failure without it. An empty part skips
  // the first read but is still tested here.
  const zip_int64_t more = got == static_cast<zip_int64_t>(bytes.size()) ? zip_fread(file, &beyond, 1) : -1;
  const bool ok = more == 0;
  // Taken before zip_fclose, since the message belongs to the open part.
  const std::string why = ok || more > 0 ? std::string() : zip_file_strerror(file);
  zip_fclose(file);
  if (more > 0) fail("Не удалось прочитать часть " + part + " файла", name_, "часть длиннее, чем указано в архиве");
  if (!ok) fail("Не удалось прочитать часть " + part + " файла", name_, why);
  return bytes;
}

void Package::replace(std::string_view name, std::string bytes) {
  bool stored = false;
  for (const auto& entry : archive_->names)
    if (entry == name) stored = true;
  // Must run before the map is changed, otherwise the new name would always be found there. A
  // second replacement of an added part does not list it again, so to_bytes writes it once.
  if (!stored && replaced_.find(name) == replaced_.end()) added_.emplace_back(name);
  replaced_.insert_or_assign(std::string(name), std::move(bytes));
}

namespace {

// A new archive written into a buffer of its own; dropped unless closed.
struct NewArchive {
  zip_source_t* buffer = nullptr;
  zip_t* archive = nullptr;

  // Starts from an empty buffer that libzip allocates and grows itself. References are held as in
  // Opened, so the buffer survives zip_close and the result can be read from it.
  explicit NewArchive(const std::string& name) {
    zip_error_t error;
    zip_error_init(&error);
    buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) fail("Не удалось записать файл", name, zip_message(&error));
    archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
      zip_source_free(buffer);
      buffer = nullptr;
      fail("Не удалось записать файл", name, zip_message(&error));
    }
    zip_error_fini(&error);
    zip_source_keep(buffer);
  }
  ~NewArchive() {
    if (archive) zip_discard(archive);
    if (buffer) zip_source_free(buffer);
  }
  NewArchive(const NewArchive&) = delete;
  NewArchive& operator=(const NewArchive&) = delete;
};

}  // namespace

std::string Package::to_bytes() const {
  // With nothing replaced the original bytes are returned as they are, with no repacking.
  if (replaced_.empty()) return archive_->bytes;
  // Written as a new archive: the opened one is only read (libzip is never asked to change an
  // archive over a buffer it did not allocate). A part not replaced is copied as stored.
  NewArchive out(name_);
  zip_t* in = archive_->opened->archive;
  zip_t* za = out.archive;
  // zip_file_add takes over the source only when it succeeds; on failure it is still ours to free.
  // Sources over replaced_ do not copy its data, so the map must stay unchanged until zip_close.
  auto add = [&](const std::string& part, zip_source_t* source, zip_flags_t flags) {
    if (!source) fail("Не удалось записать файл", name_, archive_message(za));
    const zip_int64_t index = zip_file_add(za, part.c_str(), source, flags);
    if (index < 0) {
      zip_source_free(source);
      fail("Не удалось записать файл", name_, archive_message(za));
    }
    return static_cast<zip_uint64_t>(index);
  };
  for (size_t i = 0; i < archive_->names.size(); ++i) {
    const std::string& part = archive_->names[i];
    if (auto it = replaced_.find(part); it != replaced_.end()) {
      add(part, zip_source_buffer(za, it->second.data(), it->second.size(), 0), 0);
      continue;
    }
    // Looked up by name because names leaves out entries that have no readable name, so i need not
    // be the archive's own index.
    const zip_int64_t stored = zip_name_locate(in, part.c_str(), 0);
    zip_stat_t st;
    zip_stat_init(&st);
    if (stored < 0 || zip_stat_index(in, static_cast<zip_uint64_t>(stored), 0, &st) != 0)
      fail("Не удалось записать файл", name_, archive_message(in));
    const zip_uint64_t index =
        add(part, zip_source_zip(za, in, static_cast<zip_uint64_t>(stored), ZIP_FL_COMPRESSED, 0, 0), 0);
    // libzip compresses by default, so a part that was stored uncompressed has to be marked to
    // remain so.
    if ((st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE &&
        zip_set_file_compression(za, index, ZIP_CM_STORE, 0) != 0)
      fail("Не удалось записать файл", name_, archive_message(za));
  }
  for (const std::string& part : added_) {
    // The lookup cannot miss: replace enters every added name in the map as well.
    const std::string& data = replaced_.find(part)->second;
    add(part, zip_source_buffer(za, data.data(), data.size(), 0), ZIP_FL_ENC_UTF_8);
  }
  // The sources are read and the archive is written only now, so the input archive must still be
  // open.
  if (zip_close(za) != 0) fail("Не удалось записать файл", name_, archive_message(za));
  // A successful zip_close frees the handle, and clearing it keeps the destructor from discarding
  // it again. After a failed close the handle remains and is discarded there.
  out.archive = nullptr;

  zip_source_t* src = out.buffer;
  zip_stat_t st;
  zip_stat_init(&st);
  // The size is asked for after closing, when the buffer holds the finished archive.
  if (zip_source_stat(src, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(src) != 0)
    fail("Не удалось записать файл", name_, zip_error_strerror(zip_source_error(src)));
  std::string bytes(static_cast<size_t>(st.size), '\0');
  const zip_int64_t got = zip_source_read(src, bytes.data(), bytes.size());
  zip_source_close(src);
  if (got != static_cast<zip_int64_t>(bytes.size())) fail("Не удалось записать файл", name_, {});
  return bytes;
}

void Package::save_as(const std::filesystem::path& file) const {
  // Every failure, the archive's or the file's, is the same one for the operator: the file
  // named was not written, and an older file of that name is kept as it was.
  const QString path = QString::fromStdString(file.string());
  const Error failed(QStringLiteral("Не удалось записать файл %1").arg(path).toStdString());
  std::string bytes;
  try {
    bytes = to_bytes();
  } catch (const Error&) {
    throw failed;
  }
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) throw failed;
  // Nothing takes the target's name before commit. Leaving by an exception destroys the QSaveFile,
  // which drops its temporary file.
  if (out.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
      !out.flush() || !out.commit())
    throw failed;
}

pugi::xml_document read_xml(const Package& package, std::string_view part) {
  const std::string bytes = package.read(part);
  pugi::xml_document doc;
  // load_buffer makes its own copy, so the document stays valid after bytes is gone. The encoding
  // is fixed as UTF-8 instead of being detected.
  const auto result = doc.load_buffer(bytes.data(), bytes.size(),
                                      pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration,
                                      pugi::encoding_utf8);
  if (!result)
    throw Error("Часть " + std::string(part) + " файла «" + package.name() + "» повреждена: " +
                result.description());
  return doc;
}

void write_xml(Package& package, std::string_view part, const pugi::xml_document& doc) {
  std::ostringstream text;
  // A declaration kept by read_xml is a node of the document and is still written; the flag only
  // stops pugixml from adding one. The package changes in memory alone, and of two documents read
  // from one part the last written wins.
  doc.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  package.replace(part, std::move(text).str());
}

}  // namespace office::ooxml
