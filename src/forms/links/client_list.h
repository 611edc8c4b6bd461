#pragma once
// A window whose client list another window refills after it added or changed a client (the client
// card refills the contract card's client box and the main window's).

namespace forms::links {

class ClientList {
 public:
  virtual ~ClientList() = default;
  // Reads every client into the window's client box again, each as that window shows its entries,
  // and selects the client with this id (no selection when it is not there).
  virtual void refill_clients(int select_client_id) = 0;
};

}  // namespace forms::links
