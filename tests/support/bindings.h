#pragma once
// Tables of a window's bindings for wiring tests: each row sends a real event and checks the
// effect of the operation bound to it, so that a lost key binding or connection fails its row.

#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace support {

struct Binding {
  const char* name;
  std::function<void()> act;    // the key press, click or selection, as the operator makes it
  std::function<void()> check;  // what the bound operation must have done
};

// Runs the rows in order, each with the dialogs recorded afresh and its name in any failure.
inline void run_bindings(const std::vector<Binding>& bindings, ScriptedDialogs& dialogs) {
  for (const Binding& b : bindings) {
    SCOPED_TRACE(b.name);
    dialogs.clear();
    b.act();
    b.check();
  }
}

}  // namespace support
