#pragma once
// Tables of a window's bindings for wiring tests: each row sends a real event and checks the
// effect of the operation bound to it, so that a lost key binding or connection fails its row.

#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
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

// Runs one row as a test case of its own (a parameterised case per row): the rows before it
// are replayed, their acts only, each with the dialogs recorded afresh, to bring the window to
// where the row starts; then the row's act and check run. A failing row fails alone.
inline void run_binding(const std::vector<Binding>& bindings, std::size_t row, ScriptedDialogs& dialogs) {
  ASSERT_LT(row, bindings.size()) << "the table has " << bindings.size() << " rows";
  for (std::size_t i = 0; i < row; ++i) {
    SCOPED_TRACE(std::string("replaying ") + bindings[i].name);
    dialogs.clear();
    bindings[i].act();
    dialogs.unexpected_questions = 0;  // what a replayed row asks is checked in its own case
  }
  SCOPED_TRACE(bindings[row].name);
  dialogs.clear();
  bindings[row].act();
  bindings[row].check();
}

}  // namespace support
