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
  // The attachment is gone (the server stopped, the network failed, the database shut down):
  // nothing more can run on it.
  bool connection_lost() const;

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
constexpr std::intptr_t io_error = 335544344;
constexpr std::intptr_t network_error = 335544721;
constexpr std::intptr_t shutdown = 335544528;
constexpr std::intptr_t conn_lost = 335544648;
constexpr std::intptr_t net_read_err = 335544726;
constexpr std::intptr_t net_write_err = 335544727;
constexpr std::intptr_t lost_db_connection = 335544741;
constexpr std::intptr_t att_shutdown = 335544856;
}  // namespace gds

}  // namespace db
