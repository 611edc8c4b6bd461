/*
 * Turns the contract registers of the database into dated, coloured items. read_due_registers
 * loads the small name lists and then the registers through one statement, due_items derives up to
 * three items from each register, and count_items tallies them by kind and tone. An item refers to
 * its register by position, so a list of items is good only with the very vector it was made from,
 * in unchanged order. The day is passed in and not taken from the clock, which keeps all dates of
 * one run consistent.
 */
#include "forms/sroki_/due_items.h"

#include "app/Udmss.h"
#include "app/contract_number.h"
#include "db/statement.h"
#include "forms/sroki_/sroki_sql.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace forms::sroki {

namespace {

// Positions of the statement's columns, looked up once per result.
struct Columns {
  // Built after the statement has been executed, since the positions belong to its result; the
  // fetch loop then reads by number and not by name.
  explicit Columns(const db::Statement& s)
      : dogid(s.column_index("dogid")),
        dognum(s.column_index("dognum")),
        dognumsuff(s.column_index("dognumsuff")),
        client_id(s.column_index("dogclientid")),
        master(s.column_index("dogmastid")),
        pseudonym(s.column_index("dogdescrid")),
        town(s.column_index("dogcityid")),
        street(s.column_index("dogstreetid")),
        house(s.column_index("doghous")),
        place(s.column_index("dogdescription")),
        place_phone(s.column_index("dogtel")),
        client(s.column_index("klientname")),
        client_phone(s.column_index("klienttel")),
        model(s.column_index("kkmkktid")),
        number_text(s.column_index("kkmnumstring")),
        number(s.column_index("kkmnum")),
        eklz_date(s.column_index("eklzdate")),
        so_year(s.column_index("so_year")),
        visited(s.column_index("visited")) {}
  int dogid, dognum, dognumsuff, client_id, master, pseudonym, town, street, house, place, place_phone, client,
      client_phone, model, number_text, number, eklz_date, so_year, visited;
};

// The names of the small lists by id.
struct Names {
  // The EKLZ set holds the ids of the models whose third column is 1.
  QHash<int, QString> towns, streets, masters, models;
  QSet<int> eklz_models;
};

// Expects the name in column 0 and the id in column 1; column 2 is read only when a set is passed.
// The statement is closed at the end because the caller runs its next query on the same one.
QHash<int, QString> names_of(db::Statement& statement, const QString& sql, QSet<int>* flagged = nullptr) {
  QHash<int, QString> names;
  statement.execute(sql);
  while (statement.fetch()) {
    const int id = static_cast<int>(statement.integer(1));
    names.insert(id, statement.text(0));
    if (flagged && statement.integer(2) == 1) flagged->insert(id);
  }
  statement.close();
  return names;
}

// A value the contract card writes as "0" when it was not given counts as none.
bool given(const QString& text) { return !text.isEmpty() && text != QLatin1String("0"); }

// Collects the parts that are present and joins them at the end, so a missing town or a house of
// "0" leaves no stray comma. An id without a name in the lists yields an empty text and is left
// out in the same way.
QString address_of(const db::Statement& s, const Columns& c, const Names& n) {
  QStringList parts;
  const QString town = n.towns.value(static_cast<int>(s.integer(c.town))).trimmed();
  if (!town.isEmpty()) parts << town;
  const QString street = n.streets.value(static_cast<int>(s.integer(c.street)));
  if (!street.isEmpty()) parts << street;
  const QString house = s.text(c.house).trimmed();
  if (given(house)) parts << QStringLiteral("д. ") + house;
  const QString place = s.text(c.place).trimmed();
  if (!place.isEmpty()) parts << place;
  return parts.join(QStringLiteral(", "));
}

DueRegister register_of(const db::Statement& s, const Columns& c, const Names& n) {
  DueRegister r;
  r.contract = static_cast<int>(s.integer(c.dogid));
  r.client_id = static_cast<int>(s.integer(c.client_id));
  r.master = static_cast<int>(s.integer(c.master));
  r.pseudonym = static_cast<int>(s.integer(c.pseudonym));
  r.town = static_cast<int>(s.integer(c.town));
  r.client = s.text(c.client);
  r.contract_text = app::contract_text(s.integer(c.dognum), s.integer(c.dognumsuff));
  r.address = address_of(s, c, n);
  r.master_name = n.masters.value(r.master);
  const int model = static_cast<int>(s.integer(c.model));
  r.model = n.models.value(model);
  // The text part comes first and the numeric part follows without a separator: "AB" and 12 give
  // "AB12".
  r.factory_number = s.text(c.number_text) + s.text(c.number);
  const QString place_phone = s.text(c.place_phone).trimmed();
  // A place phone that is empty or "0" falls back to the client's phone.
  r.phone = given(place_phone) ? place_phone : s.text(c.client_phone).trimmed();
  r.eklz_model = n.eklz_models.contains(model);
  r.eklz_activated = s.date(c.eklz_date);
  r.sticker_year = s.date(c.so_year);
  r.visited = s.integer(c.visited) != 0;
  return r;
}

}  // namespace

DueRules rules_of(const app::TDM& tdm, QDate today) {
  return {today, tdm.constants.eklz_life_months, tdm.constants.amber_days};
}

// With today at 10 March and 30 amber days, 9 March is overdue, 10 March to 9 April is soon, and
// 10 April is later.
Tone tone_of(QDate due, const DueRules& rules) {
  if (due < rules.today) return Tone::Overdue;
  if (due <= rules.today.addDays(rules.amber_days)) return Tone::Soon;
  return Tone::Later;
}

std::vector<DueItem> due_items(const std::vector<DueRegister>& registers, const DueRules& rules) {
  // A renewal due on 1 January is overdue from 2 January on; on 1 January itself it still counts
  // as soon, given amber days of zero or more.
  const QDate year_start(rules.today.year(), 1, 1);
  // The month's end is not before today, so a visit is never overdue; with 30 amber days it is
  // soon on any day of the month.
  const QDate month_end(rules.today.year(), rules.today.month(), rules.today.daysInMonth());
  std::vector<DueItem> items;
  // Room for two items a register is an estimate; a register can give three and the vector then
  // grows.
  items.reserve(registers.size() * 2);
  const auto add = [&](int index, DueKind kind, QDate due) { items.push_back({index, kind, due, tone_of(due, rules)}); };
  for (std::size_t i = 0; i < registers.size(); ++i) {
    const DueRegister& r = registers[i];
    const int index = static_cast<int>(i);
    // Both conditions are needed: the date would be invalid without a fitted EKLZ.
    // QDate::addMonths falls back to the month's last day, so 31 January 2023 plus 13 months gives
    // 29 February 2024.
    if (r.eklz_model && r.eklz_activated.isValid())
      add(index, DueKind::Eklz, r.eklz_activated.addMonths(rules.eklz_life_months));
    if (r.sticker_year.isValid() && r.sticker_year.year() < rules.today.year()) add(index, DueKind::Sticker, year_start);
    if (!r.visited) add(index, DueKind::Visit, month_end);
  }
  // Items were added in register order, and the stable sort keeps that order among equal dates and
  // kinds. The board relies on equal dates standing together.
  std::stable_sort(items.begin(), items.end(), [](const DueItem& a, const DueItem& b) {
    if (a.due != b.due) return a.due < b.due;
    return a.kind < b.kind;
  });
  return items;
}

QString kind_text(DueKind kind) {
  switch (kind) {
    case DueKind::Eklz: return QStringLiteral("Конец ЭКЛЗ");
    case DueKind::Sticker: return QStringLiteral("Наклейка СО");
    case DueKind::Visit: return QStringLiteral("ТО за месяц");
  }
  return QString();
}

QRgb tone_colour(Tone tone) {
  switch (tone) {
    case Tone::Overdue: return qRgb(255, 190, 190);
    case Tone::Soon: return qRgb(255, 222, 150);
    case Tone::Later: return 0;
  }
  return 0;
}

// Sums one row of the table, a kind over its tones.
int DueCounts::kind(DueKind k) const {
  int n = 0;
  for (const int c : of[static_cast<std::size_t>(k)]) n += c;
  return n;
}

// Sums one column of the table, a tone over the kinds.
int DueCounts::tone(Tone t) const {
  int n = 0;
  for (const auto& row : of) n += row[static_cast<std::size_t>(t)];
  return n;
}

DueCounts count_items(const std::vector<DueItem>& items) {
  DueCounts counts;
  for (const DueItem& item : items)
    ++counts.of[static_cast<std::size_t>(item.kind)][static_cast<std::size_t>(item.tone)];
  return counts;
}

std::vector<DueRegister> read_due_registers(db::Statement& statement, int in_force, QDate today, int contract) {
  const QDate month_start(today.year(), today.month(), 1);
  const QDate month_end(today.year(), today.month(), today.daysInMonth());
  // The order of the parameters follows the placeholders of the statement; the contract goes last
  // because its condition is appended to the end of the text.
  std::vector<db::Param> params{month_start, month_end, in_force};
  QString sql = sroki_sql::kDueRegisters;
  if (contract != 0) {
    sql += sroki_sql::kOfContract;
    params.emplace_back(contract);
  }
  std::vector<DueRegister> registers;
  try {
    // The names are read before the main query because all five run on the same statement, and the
    // next execute must not cut into an open result.
    Names names;
    names.towns = names_of(statement, sroki_sql::kTownNames);
    names.streets = names_of(statement, sroki_sql::kStreetNames);
    names.masters = names_of(statement, sroki_sql::kMasterNames);
    names.models = names_of(statement, sroki_sql::kModelNames, &names.eklz_models);
    statement.execute(sql, params);
    const Columns columns(statement);
    while (statement.fetch()) registers.push_back(register_of(statement, columns, names));
  } catch (...) {
    // The statement belongs to the caller and may be used again, so it is closed on failure too
    // before the error goes on.
    statement.close();
    throw;
  }
  statement.close();
  return registers;
}

// Counts every item of the contracts in force, with no filter of the board applied.
DueCounts board_counts(app::TDM& tdm, QDate today) {
  db::Statement statement(tdm.database());
  const std::vector<DueRegister> registers = read_due_registers(statement, tdm.constants.dogtrue, today);
  return count_items(due_items(registers, rules_of(tdm, today)));
}

QString board_summary(const DueCounts& counts, int amber_days) {
  return QStringLiteral("Сроки: просрочено %1, в ближайшие %2 дн. %3")
      .arg(counts.tone(Tone::Overdue))
      .arg(amber_days)
      .arg(counts.tone(Tone::Soon));
}

}  // namespace forms::sroki
