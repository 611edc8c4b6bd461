#pragma once
// Small zip archives written with libzip for the package tests.

#include <zip.h>

#include <string>
#include <utility>
#include <vector>

namespace office_test {

// A zip archive holding the given parts (name, bytes), deflated, in this order.
inline std::string make_zip(const std::vector<std::pair<std::string, std::string>>& parts) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* za = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  zip_source_keep(buffer);
  for (const auto& [name, bytes] : parts)
    zip_file_add(za, name.c_str(), zip_source_buffer(za, bytes.data(), bytes.size(), 0), 0);
  zip_close(za);
  zip_stat_t st;
  zip_source_stat(buffer, &st);
  std::string out(static_cast<size_t>(st.size), '\0');
  zip_source_open(buffer);
  zip_source_read(buffer, out.data(), out.size());
  zip_source_close(buffer);
  zip_source_free(buffer);
  zip_error_fini(&error);
  return out;
}

// The stored (compressed) bytes of one entry, as they sit in the archive.
inline std::string raw_entry(const std::string& archive, const std::string& name) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  zip_t* za = zip_open_from_source(source, ZIP_RDONLY, &error);
  std::string out;
  if (za) {
    const zip_int64_t index = zip_name_locate(za, name.c_str(), 0);
    zip_stat_t st;
    if (index >= 0 && zip_stat_index(za, index, 0, &st) == 0) {
      out.assign(static_cast<size_t>(st.comp_size), '\0');
      zip_file_t* file = zip_fopen_index(za, index, ZIP_FL_COMPRESSED);
      zip_fread(file, out.data(), out.size());
      zip_fclose(file);
    }
    zip_discard(za);
  } else {
    zip_source_free(source);
  }
  zip_error_fini(&error);
  return out;
}

}  // namespace office_test
