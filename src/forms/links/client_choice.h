#pragma once
// The client chosen in another window's client box, as a window opened from it reads it: the main
// window's client box for the contract card and the requests window, the contract card's for the
// client card and the register window.

#include <QString>

namespace forms::links {

class ClientChoice {
 public:
  virtual ~ClientChoice() = default;
  // The box's text as shown (a client entry, or what the operator typed).
  virtual QString client_text() const = 0;
  // The hidden id of the selected client; 0 when the box selects none (a typed text, an empty list).
  virtual int client_id() const = 0;
};

}  // namespace forms::links
