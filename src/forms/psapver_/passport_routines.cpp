/*
 * Carries the passport window's lists between its boxes and the database: text typed in a box goes
 * into a query, the rows come back as items holding a text and a key, and the chosen key drives
 * the next query. Contract boxes hang on the client, and the register, hologram and EKLZ searches
 * follow the same path. Parts are tested for duplicates and inserted by separate functions, so a
 * caller has to test first. Refusals are thrown as app::Stop; the two key handlers run their work
 * inside app::guarded. Taking a passport off registers needs the operator's agreement first and
 * the write, inside a unit, second.
 */
#include "forms/psapver_/passport_routines.h"

#include "app/Udmss.h"
#include "app/client_entry.h"
#include "app/client_lists.h"
#include "app/errors.h"
#include "app/keys.h"
#include "app/show_ifns_city.h"
#include "app/writing.h"
#include "db/like.h"
#include "db/statement.h"
#include "forms/psapver_/psapver_sql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QStringList>

#include <algorithm>

namespace forms::psapver {

namespace sql = psapver_sql;
using Items = std::vector<app::LookupModel::Item>;

// The text part goes in front with no separator: "AB" and "123" give "AB123". The joined text
// cannot be split back reliably, so lookups that need both parts take them separately.
QString register_text(const QString& text_part, const QString& number) { return text_part + number; }

// The day is cut to the length of the month in the new year, since 29 February may not exist
// there: 29.02.2024 moved to 2023 becomes 28.02.2023. An invalid date comes back unchanged.
QDate with_year(QDate date, int year) {
  if (!date.isValid()) return date;
  const int day = std::min(date.day(), QDate(year, date.month(), 1).daysInMonth());
  return QDate(year, date.month(), day);
}

// Takes the year from the first date and the month and day from the second: 10.05.2021 with
// 29.02.2024 gives 28.02.2021. If either is invalid the second is returned as it is, so the result
// can itself be invalid.
QDate with_month_day_of(QDate date, QDate month_day) {
  if (!date.isValid() || !month_day.isValid()) return month_day;
  return with_year(month_day, date.year());
}

// Together with year_end this turns a picker's date into the year bounds of the hologram queries:
// 15.06.2021 gives 01.01.2021 and 31.12.2021, so the day and month shown in the picker do not
// matter.
QDate year_start(QDate date) { return QDate(date.year(), 1, 1); }
QDate year_end(QDate date) { return QDate(date.year(), 12, 31); }

namespace {

// A duplicate test before a write: a refused read shows the write's message.
bool exists(app::TDM& tdm, const QString& sql, const std::vector<db::Param>& params) {
  bool found = false;
  // The lambda fills the result by reference; a query without rows leaves it false. No column is
  // read, because only the presence of a row counts.
  app::read_for_write(tdm, app::kInsertFailed, [&] {
    db::Statement s(tdm.database());
    s.execute(sql, params);
    found = s.fetch();
    s.close();
  });
  return found;
}

}  // namespace

// Column 0 becomes both the text and the key of an item, so for contract numbers and suffixes the
// item's key is the number itself, not the key of a contract row.
Items integer_items(app::TDM& tdm, const QString& sql, const std::vector<db::Param>& params) {
  db::Statement s(tdm.database());
  s.execute(sql, params);
  Items items;
  while (s.fetch()) items.push_back({QString::number(s.integer(0)), static_cast<int>(s.integer(0))});
  s.close();
  return items;
}

// ---------------------------------------------------------------------------------------------
// Clients and contracts

void find_clients_by_name(app::TDM& tdm, app::LookupCombo& clients) {
  const QString name = app::client_name_part(clients.currentText());
  db::Statement s(tdm.database());
  clients.fill(s, sql::kClientsNameContains, {db::like_contains(name)},
               [](const db::Statement& row) { return app::client_entry_two(row.text(0), row.text(1)); },
               "klientid");
}

void load_all_clients(app::TDM& tdm, app::LookupCombo& clients) {
  clients.clear_items();
  db::Statement s(tdm.database());
  app::fill_client_entries(clients, s);
}

// The list ends with exactly one item in either case: an unknown client gives an empty text with
// key 0 instead of an empty list.
void show_single_client(app::TDM& tdm, app::LookupCombo& clients, int client_id) {
  db::Statement s(tdm.database());
  s.execute(sql::kClient, {client_id});
  Items items;
  if (s.fetch())
    items.push_back({app::client_entry_three(s.text(0), s.text(4), s.text(1)), static_cast<int>(s.integer(2))});
  else
    items.push_back({QString(), 0});
  s.close();
  clients.set_items(std::move(items));
}

void load_client_contract_numbers(app::TDM& tdm, app::LookupCombo& clients, app::LookupCombo& numbers,
                                  app::LookupCombo& suffixes) {
  // Cleared before the client is asked for, so that if id_or_stop ends the operation, the numbers
  // of an earlier client are no longer on offer.
  numbers.clear_items();
  const int client = clients.id_or_stop();
  numbers.set_items(integer_items(tdm, sql::kContractNumbers, {client}));
  // Must follow set_items: the suffixes are read for whatever number the box shows at this moment.
  load_contract_suffixes(tdm, numbers, suffixes);
}

void load_contract_suffixes(app::TDM& tdm, app::LookupCombo& numbers, app::LookupCombo& suffixes) {
  // An empty box is given "0" and the query then runs with that text; the suffix box gets the same
  // "0" below when no suffix is found.
  if (numbers.currentText().isEmpty()) numbers.setEditText(QStringLiteral("0"));
  const QString number = numbers.currentText();
  suffixes.clear_items();
  Items items = integer_items(tdm, sql::kContractSuffixes, {number});
  // Taken before the items are moved away, because the vector's content cannot be relied on
  // afterwards.
  const bool none = items.empty();
  suffixes.set_items(std::move(items));
  if (none) suffixes.setEditText(QStringLiteral("0"));
}

// True means the key was consumed, even if the guarded work was stopped. The contract boxes take
// part only when both pointers are given; without them Enter is still consumed but does nothing.
bool client_combo_key(app::TDM& tdm, int key, app::LookupCombo& clients, app::LookupCombo* numbers,
                      app::LookupCombo* suffixes) {
  const bool contracts = numbers != nullptr && suffixes != nullptr;
  auto follow_up = [&] {
    // After a search there may be no chosen client, which is no error here, so the contract load
    // is skipped. Enter has no such test and leaves the answer to id_or_stop.
    if (contracts && clients.has_choice()) load_client_contract_numbers(tdm, clients, *numbers, *suffixes);
  };
  if (app::is_enter(key)) {
    if (contracts) app::guarded(tdm.dialogs(), [&] { load_client_contract_numbers(tdm, clients, *numbers, *suffixes); });
    return true;
  }
  if (key == Qt::Key_F5) {
    app::guarded(tdm.dialogs(), [&] {
      find_clients_by_name(tdm, clients);
      follow_up();
    });
    return true;
  }
  if (key == Qt::Key_F8) {
    app::guarded(tdm.dialogs(), [&] {
      load_all_clients(tdm, clients);
      follow_up();
    });
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Registers

void find_kkm_by_number(app::TDM& tdm, app::LookupCombo& registers, app::LookupCombo& models) {
  // All refusals come before the fill, so a search that cannot start leaves the found registers in
  // the list.
  if (registers.currentText().isEmpty()) throw app::Stop(QStringLiteral("Укажите условие отбора."));
  if (models.count() == 0) throw app::Stop(QStringLiteral("Не выбран ККМ."));
  const int model = models.id_or_stop();
  db::Statement s(tdm.database());
  registers.fill(s, sql::kRegistersByNumber, {model, db::like_contains(registers.currentText())},
                 [](const db::Statement& row) { return register_text(row.text(1), row.text(2)); }, "kkmid");
}

// F3 loads the register, F5 searches, F8 empties the list; any other key returns false so that the
// caller can pass it on.
bool register_combo_key(app::TDM& tdm, int key, app::LookupCombo& registers, app::LookupCombo& models,
                        const QCheckBox& auto_load, const std::function<void()>& load) {
  if (key == Qt::Key_F3) {
    app::guarded(tdm.dialogs(), load);
  } else if (key == Qt::Key_F5) {
    app::guarded(tdm.dialogs(), [&] {
      find_kkm_by_number(tdm, registers, models);
      // The load runs in the same guarded call as the search, so a stop in either ends both. An
      // empty result is not loaded.
      if (auto_load.isChecked() && registers.count() > 0) load();
    });
  } else if (key == Qt::Key_F8) {
    registers.clear_items();
  } else {
    return false;
  }
  return true;
}

// Runs on the caller's statement and closes it, so the caller can execute its next query on it at
// once. When the register is not found, the holder keeps its initial values.
RegisterHolder register_holder(db::Statement& s, int kkm_id) {
  RegisterHolder holder;
  s.execute(sql::kRegister, {kkm_id});
  if (s.fetch()) {
    holder.client = static_cast<int>(s.integer("kkmklientid"));
    holder.contract = static_cast<int>(s.integer("kkmdogovorid"));
  }
  s.close();
  return holder;
}

void load_kkm_contract(app::TDM& tdm, app::LookupCombo& registers, app::LookupCombo& clients,
                       app::LookupCombo& towns, app::LookupCombo& inspectorates, app::LookupCombo& suffixes,
                       app::LookupCombo& numbers) {
  const int kkm = registers.id_or_stop();
  db::Statement s(tdm.database());
  const RegisterHolder holder = register_holder(s, kkm);
  clients.select_id(holder.client);
  s.execute(sql::kContract, {holder.contract});
  // Without a contract row the number, suffix and inspectorate boxes keep what they showed before.
  if (s.fetch()) {
    numbers.setEditText(s.text(0));
    suffixes.setEditText(s.text(1));
    inspectorates.select_id(static_cast<int>(s.integer(2)));
  }
  s.close();
  // Has to come after the inspectorate is selected, because the town is derived from that box. It
  // also runs when no contract was found, with the inspectorate still standing there.
  app::show_ifns_city(tdm, inspectorates, towns);
}

// Gives a text such as "M зав. № AB123" for model M, text part "AB" and number "123", and an empty
// text when the key finds no row.
QString register_description(app::TDM& tdm, int kkm_id) {
  db::Statement s(tdm.database());
  s.execute(sql::kRegisterWithModel, {kkm_id});
  QString where;
  if (s.fetch()) where = s.text(0) + QStringLiteral(" зав. № ") + register_text(s.text(1), s.text(2));
  s.close();
  return where;
}

// Returns the KKMRNM value for the caller to show. For an unknown key it is empty, the list gets
// one empty item with key 0, and the model box is left alone.
QString show_single_register(app::TDM& tdm, app::LookupCombo& registers, app::LookupCombo& models, int kkm_id) {
  db::Statement s(tdm.database());
  s.execute(sql::kRegister, {kkm_id});
  QString rnm;
  if (s.fetch()) {
    registers.set_items({{register_text(s.text("KKMNUMSTRING"), s.text("KKMNUM")), kkm_id}});
    models.select_id(static_cast<int>(s.integer("kkmkktid")));
    rnm = s.text("KKMRNM");
  } else {
    registers.set_items({{QString(), 0}});
  }
  s.close();
  return rnm;
}

bool select_item_by_text(QComboBox& combo, const QString& text) {
  for (int i = 0; i < combo.count(); ++i) {
    if (combo.itemText(i) == text) {
      combo.setCurrentIndex(i);
      return true;
    }
  }
  // The index is reset first because Qt empties the edit line of an editable box at index -1; in
  // the other order the text would be lost. The result is false although the text is now shown, as
  // no item, and so no key, stands behind it.
  combo.setCurrentIndex(-1);
  if (combo.isEditable()) combo.setEditText(text);
  return false;
}

// Relies on item i of both boxes being the same EKLZ, as fill_eklz_pair builds them. Both numbers
// are compared, so a match in only one box is passed over. Without a match the selection stays as
// it was.
bool select_eklz_pair(QComboBox& zn_box, QComboBox& rn_box, const QString& zn, const QString& rn) {
  for (int i = 0; i < zn_box.count() && i < rn_box.count(); ++i) {
    if (zn_box.itemText(i) == zn && rn_box.itemText(i) == rn) {
      zn_box.setCurrentIndex(i);
      rn_box.setCurrentIndex(i);
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Act lists

namespace {

// Numbers that are not integers sort after all that are, by their text.
bool act_before(const app::LookupModel::Item& a, const app::LookupModel::Item& b) {
  bool a_ok = false;
  bool b_ok = false;
  const qlonglong x = a.text.trimmed().toLongLong(&a_ok);
  const qlonglong y = b.text.trimmed().toLongLong(&b_ok);
  if (a_ok != b_ok) return a_ok;
  // Numbers compare by value, so "9" comes before "10". Equal values such as "07" and "7" fall
  // through to the text comparison, which puts "07" first.
  if (a_ok && x != y) return x < y;
  return a.text < b.text;
}

}  // namespace

// The key is in column 0 and the act's number in column 1, which every query passed here has to
// keep to.
Items read_act_list(app::TDM& tdm, const QString& sql, const std::vector<db::Param>& params) {
  db::Statement s(tdm.database());
  s.execute(sql, params);
  Items items;
  while (s.fetch()) items.push_back({s.text(1), static_cast<int>(s.integer(0))});
  s.close();
  // The sort is stable, so acts with identical texts stay in the order the query gave them.
  std::stable_sort(items.begin(), items.end(), act_before);
  return items;
}

void fill_act_list(app::TDM& tdm, app::LookupCombo& acts, const QString& sql) {
  Items items = read_act_list(tdm, sql);
  // Counted before the move. The last item after sorting is the highest number, or a non-integer
  // text if there is one: "3", "10", "5a" selects "5a". An empty list gives -1, which means no
  // selection.
  const int last = static_cast<int>(items.size()) - 1;
  acts.set_items(std::move(items));
  acts.setCurrentIndex(last);
}

// Blanks around the number are accepted, so " 12 " gives 12. An empty text, "5a" or a value too
// large for int stops the operation and quotes the text as typed.
int act_number(const QString& text) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  if (!ok) throw app::Stop(QStringLiteral("\"%1\" не является целым числом").arg(text));
  return n;
}

// 0 stands for "no row", which find_kkm passes on to its callers in the same meaning.
int first_id(app::TDM& tdm, const QString& sql, const std::vector<db::Param>& params) {
  db::Statement s(tdm.database());
  s.execute(sql, params);
  const int id = s.fetch() ? static_cast<int>(s.integer(0)) : 0;
  s.close();
  return id;
}

// ---------------------------------------------------------------------------------------------
// Parts

bool eklz_exists(app::TDM& tdm, const QString& zn, const QString& rn) {
  return exists(tdm, sql::kEklzExists, {zn, rn});
}

// The same number and type in another year does not count as a duplicate, since the date is
// widened to its whole year.
bool hologram_exists(app::TDM& tdm, const QString& type, const QString& number, QDate date) {
  return exists(tdm, sql::kHologramExists, {number, type, year_start(date), year_end(date)});
}

// The passport's date takes no part in the test, only version and number.
bool passport_exists(app::TDM& tdm, const QString& version, const QString& number) {
  return exists(tdm, sql::kPassportExists, {version, number});
}

int find_kkm(app::TDM& tdm, int model_id, const QString& number, const QString& text_part) {
  int id = 0;
  app::read_for_write(tdm, app::kInsertFailed, [&] { id = first_id(tdm, sql::kKkmExists, {model_id, number, text_part}); });
  return id;
}

int insert_eklz(app::TDM& tdm, const QString& zn, const QString& rn, QDate date) {
  db::Statement s(tdm.database());
  // The parameters go in as RN, ZN, date, while kEklzExists takes ZN before RN. Both are texts, so
  // a swap would go unnoticed by the compiler.
  return static_cast<int>(app::insert_and_commit(tdm, s, sql::kInsertEklz, {rn, zn, date}, app::kInsertFailed));
}

void insert_hologram(app::TDM& tdm, const QString& type, const QString& number, QDate date) {
  db::Statement s(tdm.database());
  app::write_and_commit(tdm, s, sql::kInsertHologram, {number, type, date}, app::kInsertFailed);
}

void insert_passport(app::TDM& tdm, const QString& version, const QString& number, QDate date) {
  db::Statement s(tdm.database());
  app::write_and_commit(tdm, s, sql::kInsertPassport, {version, number, date}, app::kInsertFailed);
}

namespace {

// The values that select the rows whose number contains the text.
std::vector<db::Param> containing(const QString& text, Typed typed) {
  // The parameter count must fit the query the caller picks by the same Typed value: one pattern
  // for a part, otherwise text, length and pattern, so "123" gives "123", 3 and its pattern.
  // Callers append their own parameters after these.
  if (typed == Typed::part) return {db::like_contains(text)};
  return {text, static_cast<int>(text.size()), db::like_contains(text)};
}

}  // namespace

// Both lists are built from the same rows, so equal indexes mean the same EKLZ and carry the same
// key. pair_lists and select_eklz_pair depend on this.
void fill_eklz_pair(app::TDM& tdm, const QString& sql, const std::vector<db::Param>& params, app::LookupCombo& zn,
                    app::LookupCombo& rn) {
  db::Statement s(tdm.database());
  s.execute(sql, params);
  Items zns;
  Items rns;
  while (s.fetch()) {
    const int id = static_cast<int>(s.integer(0));
    zns.push_back({s.text(1), id});
    rns.push_back({s.text(2), id});
  }
  s.close();
  zn.set_items(std::move(zns));
  rn.set_items(std::move(rns));
}

void find_eklz_by_zn(app::TDM& tdm, app::LookupCombo& zn, app::LookupCombo& rn, Typed typed) {
  fill_eklz_pair(tdm, typed == Typed::part ? sql::kEklzByZn : sql::kEklzHoldingZn, containing(zn.currentText(), typed),
                 zn, rn);
}

// Takes the boxes in the opposite order to find_eklz_by_zn, but hands them to fill_eklz_pair as
// ZN, then RN, to match columns 1 and 2.
void find_eklz_by_rn(app::TDM& tdm, app::LookupCombo& rn, app::LookupCombo& zn) {
  fill_eklz_pair(tdm, sql::kEklzByRn, containing(rn.currentText(), Typed::part), zn, rn);
}

// The two connections do not loop: choosing item 2 in the first box moves the second to 2, whose
// signal sets the first to 2 again, and Qt emits nothing for an unchanged index. An index of -1 or
// one beyond the other list is not passed on.
void pair_lists(app::LookupCombo& first, app::LookupCombo& second) {
  QObject::connect(&first, qOverload<int>(&QComboBox::currentIndexChanged), &second, [&second](int i) {
    if (i >= 0 && i < second.count()) second.setCurrentIndex(i);
  });
  QObject::connect(&second, qOverload<int>(&QComboBox::currentIndexChanged), &first, [&first](int i) {
    if (i >= 0 && i < first.count()) first.setCurrentIndex(i);
  });
}

void find_holograms(app::TDM& tdm, app::LookupCombo& numbers, QDateEdit& year, const QString& type,
                    std::vector<QDate>& years, Typed typed) {
  const QDate date = year.date();
  std::vector<db::Param> params = containing(numbers.currentText(), typed);
  params.insert(params.end(), {type, year_start(date), year_end(date)});
  db::Statement s(tdm.database());
  s.execute(typed == Typed::part ? sql::kHologramsContaining : sql::kHologramsHolding, params);
  Items items;
  std::vector<QDate> found;
  while (s.fetch()) {
    items.push_back({s.text(1), static_cast<int>(s.integer(0))});
    found.push_back(s.date(2));
  }
  s.close();
  // The years are replaced before the items, because set_items may change the current index and
  // the handler from follow_years then reads this vector by that index.
  years = std::move(found);
  numbers.set_items(std::move(items));
  // With nothing found the picker keeps the year that was searched.
  if (!years.empty()) year.setDate(years.front());
}

// The vector is captured by reference, so it must live as long as the connection and be refilled
// in place, as find_holograms does. The index is checked against its size because the list and the
// vector are not replaced in one step.
void follow_years(QComboBox& list, QDateEdit& year, const std::vector<QDate>& years) {
  // An invalid date (no year read) leaves the picker as it is.
  QObject::connect(&list, qOverload<int>(&QComboBox::currentIndexChanged), &year, [&year, &years](int i) {
    if (i >= 0 && i < static_cast<int>(years.size()) && years[static_cast<std::size_t>(i)].isValid())
      year.setDate(years[static_cast<std::size_t>(i)]);
  });
}

void find_passports(app::TDM& tdm, const QString& version, app::LookupCombo& numbers, Typed typed) {
  std::vector<db::Param> params = containing(numbers.currentText(), typed);
  params.push_back(version);
  db::Statement s(tdm.database());
  numbers.fill(s, typed == Typed::part ? sql::kPassportsContaining : sql::kPassportsHolding, params, "PASPVERNUM",
               "PASPVER");
}

// Stops when the part is in force on a register other than kkm_id. A part in force on register 7
// passes for kkm_id 7 and is refused for 12; with 0, for a new register, any owner counts as
// another one. A part_id of 0 or less means no part was chosen, and nothing is checked.
void refuse_part_fitted_elsewhere(app::TDM& tdm, Part part, int part_id, int kkm_id) {
  if (part_id <= 0) return;
  QString number;
  QString other;
  app::read_for_write(tdm, app::kInsertFailed, [&] {
    db::Statement s(tdm.database());
    // The three owner queries share one column order: number, in-force flag, register key. Both
    // hologram types use the same query.
    s.execute(part == Part::eklz       ? sql::kEklzOwner
              : part == Part::passport ? sql::kPassportOwner
                                       : sql::kHologramOwner,
              {part_id});
    // Leaves only the lambda; the other register's text stays empty, and the function then returns
    // without refusing.
    if (!s.fetch()) return;
    number = s.text(0).trimmed();
    const bool in_force = s.integer(1) != 0;
    const int fitted_to = static_cast<int>(s.integer(2));
    s.close();
    // The "0" placeholder of a part not given is no register's own part.
    if (in_force && fitted_to > 0 && fitted_to != kkm_id && number != QLatin1String("0"))
      other = register_description(tdm, fitted_to);
  });
  // The refusal is thrown after read_for_write has finished, so it stays apart from the handling
  // of failed reads.
  if (other.isEmpty()) return;
  switch (part) {
    case Part::eklz:
      throw app::Stop(
          QStringLiteral("ЭКЛЗ зав.№ %1 уже установлена на ККМ %2. Сначала замените её на той ККМ!").arg(number, other));
    case Part::passport:
      throw app::Stop(QStringLiteral("ПВ № %1 уже установлен на ККМ %2. Сначала замените его на той ККМ!").arg(number, other));
    case Part::gr:
    case Part::so:
      throw app::Stop(QStringLiteral("Голограмма %1 № %2 уже установлена на ККМ %3. Сначала замените её на той ККМ!")
                          .arg(part == Part::gr ? QStringLiteral("ГР") : QStringLiteral("СО"), number, other));
  }
}

void refuse_eklz_fitted_elsewhere(app::TDM& tdm, int eklz_id, int kkm_id) {
  refuse_part_fitted_elsewhere(tdm, Part::eklz, eklz_id, kkm_id);
}

namespace {

// The order of the keys matters: take_passport_off_registers compares two results of this function
// as whole vectors.
std::vector<int> passport_registers(app::TDM& tdm, int passport_id) {
  std::vector<int> registers;
  app::read_for_write(tdm, app::kInsertFailed, [&] {
    db::Statement s(tdm.database());
    s.execute(sql::kPassportRegisters, {passport_id});
    while (s.fetch()) registers.push_back(static_cast<int>(s.integer(0)));
    s.close();
  });
  return registers;
}

}  // namespace

// There are three outcomes: an empty vector when the passport is on no register and nothing was
// asked, the agreed registers after a Yes, and nullopt when the operator declined. Callers must
// not treat nullopt and the empty vector alike.
std::optional<std::vector<int>> agree_passport_off_registers(app::TDM& tdm, int passport_id, const QString& number,
                                                             const QString& caption, const QString& not_written) {
  std::vector<int> registers = passport_registers(tdm, passport_id);
  if (registers.empty()) return registers;
  QStringList names;
  for (const int kkm : registers) names << register_description(tdm, kkm);
  const QString question = QStringLiteral("Внимание ! ПВ № ") + number + QStringLiteral(" установлен на ККМ ") +
                           names.join(QStringLiteral(", ")) + QStringLiteral(".\nСнять ПВ с ККМ?");
  if (!app::confirm_write(tdm.dialogs(), question, caption, not_written)) return std::nullopt;
  return registers;
}

void take_passport_off_registers(app::UnitOfWork& unit, app::TDM& tdm, int passport_id, const QString& number,
                                 const std::vector<int>& agreed, const QString& not_written) {
  // Registers are read again inside the unit, since the question may have stood open while another
  // workplace changed them. If {4, 9} was agreed and only {4} is found now, the unit fails before
  // any register is unlinked.
  if (passport_registers(tdm, passport_id) != agreed)
    unit.fail(QStringLiteral("ПВ № ") + number + QStringLiteral(" тем временем изменен на другом рабочем месте.\n") +
                  not_written,
              app::kWriteCancelledCaption, app::Icon::Warning);
  db::Statement s(tdm.database());
  // Each link is named by register and passport together. An empty agreed list executes nothing.
  for (const int kkm : agreed) unit.execute_changing(s, sql::kUnlinkRegisterPassport, {kkm, passport_id});
}

}  // namespace forms::psapver
