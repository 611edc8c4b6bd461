#pragma once
// Shared plumbing over the Firebird OO API; internal to the db library.

#include "db/error.h"

#include <firebird/Interface.h>

namespace db::fb {

Firebird::IMaster* master();
Firebird::IUtil* util();

// Turns a failed status into db::Error with the server's text and the gdscodes.
[[noreturn]] void raise(const Firebird::IStatus* status);

// A status wrapper that raises db::Error when a call fails.
class Status {
 public:
  Status();
  ~Status();
  Status(const Status&) = delete;
  Status& operator=(const Status&) = delete;

  Firebird::CheckStatusWrapper* operator&() { return &wrapper_; }
  // True when the last call failed.
  bool failed() const { return (wrapper_.getState() & Firebird::IStatus::STATE_ERRORS) != 0; }
  // Call after each API call; raises on failure.
  void check();

 private:
  Firebird::IStatus* status_;
  Firebird::CheckStatusWrapper wrapper_;
};

constexpr unsigned kWin1251 = 52;  // character set id of WIN1251

}  // namespace db::fb
