#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace db {

// A failure reported by the database (with the server's own text and its gdscodes) or by this
// layer (bad conversion, unrepresentable character), where gdscodes stay empty.
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& text, std::vector<std::intptr_t> gdscodes = {});

  const QString& text() const { return text_; }
  const std::vector<std::intptr_t>& gdscodes() const { return gdscodes_; }
  bool has_code(std::intptr_t code) const;

 private:
  QString text_;
  std::vector<std::intptr_t> gdscodes_;
};

// A text holds a character that WIN1251 cannot store; raised before anything reaches the server.
class EncodingError : public Error {
 public:
  using Error::Error;
};

// Well-known gdscodes the program reacts to.
namespace gds {
constexpr std::intptr_t deadlock = 335544336;
constexpr std::intptr_t update_conflict = 335544451;
constexpr std::intptr_t concurrent_update = 335544878;
constexpr std::intptr_t login_failed = 335544472;
constexpr std::intptr_t network_error = 335544721;
}  // namespace gds

}  // namespace db
