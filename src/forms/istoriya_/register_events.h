#pragma once
// The events of one register, read by its key from every table that records one, and put in
// date order: contracts and their ends, EKLZ fitted and replaced, zeroing and withdrawal acts,
// stickers, version passports, maintenance visits and service requests.

#include "forms/links/event_opener.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace app {
class TDM;
}

namespace forms::istoriya {

enum class EventKind {
  Contract,         // a contract that held the register
  ContractEnd,      // a contract ended when another one took the register
  Eklz,             // an EKLZ fitted to the register
  EklzAct,          // an EKLZ replacement act
  ZeroAct,          // a zeroing act (КМ-2)
  Withdrawal,       // a withdrawal act
  HologramGr,       // a ГР sticker
  HologramSo,       // a СО sticker
  Passport,         // a version passport
  Visit,            // a maintenance visit
  Request,          // a service request
};

// The kinds as the list's column "Вид" names them.
QString kind_text(EventKind kind);

struct RegisterEvent {
  QDate date;              // invalid when the row has none: such events come first
  bool year_only = false;  // stickers keep their year only
  EventKind kind = EventKind::Contract;
  QString number;          // the document's number
  QString who;             // master or operator, where the row names one
  QString summary;         // one line
  int key = 0;             // the row's key: dogid of a contract and its end, the act's key, ...
};

// The date as the list shows it: dd.MM.yyyy, the year alone for a sticker, empty for none.
QString date_text(const RegisterEvent& event);

// The window that opens on a double-click on the event, when there is one.
struct EventTarget {
  bool contract = false;  // the contract card on key; else the passport window on the act
  links::ActKind act = links::ActKind::EklzReplacement;
  int key = 0;
};
std::optional<EventTarget> target_of(const RegisterEvent& event);

// The register as the history names it: "<model> зав. № <factory number>", its registration
// number and the client that holds it; empty texts when there is no such register.
struct RegisterTitle {
  bool found = false;
  QString name;
  QString registration_number;
  QString owner;
};
RegisterTitle read_register_title(app::TDM& tdm, int register_id);

// Every event of the register, in date order; events of one day by kind in the order of
// EventKind, then by key.
std::vector<RegisterEvent> read_register_events(app::TDM& tdm, int register_id);

// The filter "Вид": its items in order, and whether an item shows the event. Item 0 shows all.
const std::vector<QString>& filter_items();
bool filter_shows(int item, EventKind kind);

}  // namespace forms::istoriya
