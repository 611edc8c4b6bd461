#pragma once
// The due items of the registers under contract: the end of the fitted EKLZ, the renewal of a
// last year's СО sticker and the month's maintenance visit, each with its due date and its tone
// (overdue, near, later) on a given day.

#include <QDate>
#include <QRgb>
#include <QString>

#include <array>
#include <vector>

namespace app {
class TDM;
}

namespace db {
class Statement;
}

namespace forms::sroki {

// One register held by a contract in force, as read.
struct DueRegister {
  int contract = 0;   // dogid
  int client_id = 0;  // dogclientid
  int master = 0;     // dogmastid
  int pseudonym = 0;  // dogdescrid
  int town = 0;       // dogcityid
  QString client;
  QString contract_text;  // 0012/3
  QString address;        // town, street, house, installation place
  QString master_name;
  QString model;
  QString factory_number;
  QString phone;          // the installation place's, else the client's
  bool eklz_model = false;  // the model works with an EKLZ
  QDate eklz_activated;     // of the fitted EKLZ; invalid when none is fitted
  QDate sticker_year;       // a date within the fitted СО sticker's year; invalid when none
  bool visited = false;     // a visit recorded in the current month
};

enum class DueKind { Eklz = 0, Sticker = 1, Visit = 2 };
enum class Tone { Overdue = 0, Soon = 1, Later = 2 };
inline constexpr int kKinds = 3;
inline constexpr int kTones = 3;

// The day the items are worked out for and the two settings.
struct DueRules {
  QDate today;
  int eklz_life_months = 13;
  int amber_days = 30;
};
DueRules rules_of(const app::TDM& tdm, QDate today);

struct DueItem {
  int register_index = 0;  // into the registers the items were made from
  DueKind kind = DueKind::Eklz;
  QDate due;
  Tone tone = Tone::Later;
};

// Before today: overdue; from today to amber_days ahead: near; later: plain.
Tone tone_of(QDate due, const DueRules& rules);

// Every item of the registers, ordered by due date (then kind, then the registers' order):
// - the EKLZ end: activation plus the service life, for a model with an EKLZ that has one fitted;
// - the СО sticker: a sticker of a year before the current one is due on 1 January;
// - the visit: no visit in the current month is due on the month's last day.
std::vector<DueItem> due_items(const std::vector<DueRegister>& registers, const DueRules& rules);

// The kind as the board shows it: "Конец ЭКЛЗ", "Наклейка СО", "ТО за месяц".
QString kind_text(DueKind kind);
// The row backgrounds of the tones: pale red, amber, none (0).
QRgb tone_colour(Tone tone);

struct DueCounts {
  std::array<std::array<int, kTones>, kKinds> of{};  // [kind][tone]
  int kind(DueKind k) const;
  int tone(Tone t) const;
};
DueCounts count_items(const std::vector<DueItem>& items);

// Reads the registers of the contracts in force (of one contract when contract is not 0); the
// visits are looked for in the month of today.
std::vector<DueRegister> read_due_registers(db::Statement& statement, int in_force, QDate today, int contract = 0);

// The counts of the whole board on that day, for the main window's status bar.
DueCounts board_counts(app::TDM& tdm, QDate today);
// "Сроки: просрочено 4, в ближайшие 30 дн. 6"
QString board_summary(const DueCounts& counts, int amber_days);

}  // namespace forms::sroki
