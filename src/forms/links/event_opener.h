#pragma once
// How the register history opens the window of an event it lists. The window that opens the
// history implements it and passes itself: the contract card opens a contract in a card of its
// own and an act in the passport window; the passport window opens an act in a passport window
// and a contract through the card that opened it. So the history depends on neither window.

namespace forms::links {

// The acts of the passport window, each on its own tab.
enum class ActKind { EklzReplacement, Zeroing, Withdrawal };

class EventOpener {
 public:
  virtual ~EventOpener() = default;
  // The contract card on the contract of this key (dogid).
  virtual void open_contract_card(int contract_id) = 0;
  // The passport window on the act's tab with the act of this key loaded.
  virtual void open_passport_act(ActKind kind, int act_id) = 0;
};

}  // namespace forms::links
