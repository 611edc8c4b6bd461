#pragma once
// Routines the tabs of the passport window share: client and contract lists, register searches,
// the part lookups and inserts of the register card and the EKLZ tab, act lists.

#include "app/lookup_combo.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace app {
class TDM;
class UnitOfWork;
}
namespace db {
class Statement;
}

namespace forms::psapver {

// A register as every register list shows it: its text part followed by its factory number.
QString register_text(const QString& text_part, const QString& number);

// 1 January and 31 December of the date's year.
QDate year_start(QDate date);
QDate year_end(QDate date);
// The date with another year; 29 February becomes 28 February in a year that has none.
QDate with_year(QDate date, int year);
// The date with its own year and the month and day of another date.
QDate with_month_day_of(QDate date, QDate month_day);

// The integers of a query's first column, each as an item showing its number with itself as id.
std::vector<app::LookupModel::Item> integer_items(app::TDM& tdm, const QString& sql,
                                                  const std::vector<db::Param>& params);

// ---- clients and contracts
// Fills with the clients whose name contains the name part of the combo's text (two-part entries).
void find_clients_by_name(app::TDM& tdm, app::LookupCombo& clients);
// Fills with all clients (three-part entries).
void load_all_clients(app::TDM& tdm, app::LookupCombo& clients);
// Only this client, as a three-part entry, selected (an empty item with id 0 when there is none).
void show_single_client(app::TDM& tdm, app::LookupCombo& clients, int client_id);
void load_client_contract_numbers(app::TDM& tdm, app::LookupCombo& clients, app::LookupCombo& numbers,
                                  app::LookupCombo& suffixes);
void load_contract_suffixes(app::TDM& tdm, app::LookupCombo& numbers, app::LookupCombo& suffixes);
// Enter, F5 and F8 of a client combo; numbers and suffixes given when the combo loads contracts.
// True when the key was one of them.
bool client_combo_key(app::TDM& tdm, int key, app::LookupCombo& clients, app::LookupCombo* numbers,
                      app::LookupCombo* suffixes);

// ---- registers
// F3 loads the selected register (load), F5 finds the registers by number and loads the first
// when auto_load is ticked, F8 empties the list. True when the key was one of them.
bool register_combo_key(app::TDM& tdm, int key, app::LookupCombo& registers, app::LookupCombo& models,
                        const QCheckBox& auto_load, const std::function<void()>& load);
void find_kkm_by_number(app::TDM& tdm, app::LookupCombo& registers, app::LookupCombo& models);
// The client and contract a register is kept under (0 each when it has none or is not found).
struct RegisterHolder {
  int client = 0;
  int contract = 0;
};
RegisterHolder register_holder(db::Statement& s, int kkm_id);
// The selected register's client, contract number and suffix, inspectorate and its town.
void load_kkm_contract(app::TDM& tdm, app::LookupCombo& registers, app::LookupCombo& clients,
                       app::LookupCombo& towns, app::LookupCombo& inspectorates, app::LookupCombo& suffixes,
                       app::LookupCombo& numbers);
// The register as messages name it: model, " зав. № " and the register text; empty when not found.
QString register_description(app::TDM& tdm, int kkm_id);
// Only this register, selected, and its model selected by id. Returns its registration number.
QString show_single_register(app::TDM& tdm, app::LookupCombo& registers, app::LookupCombo& models, int kkm_id);

// Selects the item whose text equals the text; true when there is one. Without one nothing is
// selected, so no other row is taken for it.
bool select_item_by_text(QComboBox& combo, const QString& text);
// Selects the row of an EKLZ pair whose factory and registration numbers are both these; true
// when there is one. Without one the selection stays as it is.
bool select_eklz_pair(QComboBox& zn_box, QComboBox& rn_box, const QString& zn, const QString& rn);

// ---- act lists: items ordered by the integer value of the act number
// Reads (id, number) rows, ordered so.
std::vector<app::LookupModel::Item> read_act_list(app::TDM& tdm, const QString& sql,
                                                  const std::vector<db::Param>& params = {});
void fill_act_list(app::TDM& tdm, app::LookupCombo& acts, const QString& sql);
// The integer in an act number text; a text that is not an integer stops the operation.
int act_number(const QString& text);

// The integer in the first column of the statement's first row; 0 when there is no row.
int first_id(app::TDM& tdm, const QString& sql, const std::vector<db::Param>& params);

// ---- parts of a register
bool eklz_exists(app::TDM& tdm, const QString& zn, const QString& rn);
bool hologram_exists(app::TDM& tdm, const QString& type, const QString& number, QDate date);
bool passport_exists(app::TDM& tdm, const QString& version, const QString& number);
// The register of this model, factory number and text part (its kkmid); 0 when there is none.
// The tests of parts and registers go through read_for_write: a refusal shows the write's message.
int find_kkm(app::TDM& tdm, int model_id, const QString& number, const QString& text_part);
// Each insert is written and committed (or joins the open unit of work): a failure shows its
// message and stops the operation. insert_eklz gives the new tape's key.
int insert_eklz(app::TDM& tdm, const QString& zn, const QString& rn, QDate date);
void insert_hologram(app::TDM& tdm, const QString& type, const QString& number, QDate date);
void insert_passport(app::TDM& tdm, const QString& version, const QString& number, QDate date);

// How a search reads the rows whose number contains the box's text: any part typed, or a whole
// number typed (the same rows, found through the indexes; see psapver_sql.h).
enum class Typed { part, whole };

// Fills the pair from (id, factory number, registration number) rows, one item per row in the
// same order, and selects the first item in both.
void fill_eklz_pair(app::TDM& tdm, const QString& sql, const std::vector<db::Param>& params, app::LookupCombo& zn,
                    app::LookupCombo& rn);
// Fills the pair (one item per EKLZ row, same order) and selects the first item in both.
void find_eklz_by_zn(app::TDM& tdm, app::LookupCombo& zn, app::LookupCombo& rn, Typed typed = Typed::part);
void find_eklz_by_rn(app::TDM& tdm, app::LookupCombo& rn, app::LookupCombo& zn);
// Each selection in one box of the pair selects the same index in the other.
void pair_lists(app::LookupCombo& first, app::LookupCombo& second);

// Holograms of a type whose number contains the box's text in the picker's year; years receives
// the year of each item. Selects the first and sets the picker to its year.
void find_holograms(app::TDM& tdm, app::LookupCombo& numbers, QDateEdit& year, const QString& type,
                    std::vector<QDate>& years, Typed typed = Typed::part);
// The picker follows the item selected in the list: it shows that item's year (years as
// find_holograms gives them).
void follow_years(QComboBox& list, QDateEdit& year, const std::vector<QDate>& years);
void find_passports(app::TDM& tdm, const QString& version, app::LookupCombo& numbers, Typed typed = Typed::part);

// Stops with a message naming the other register when the part is in force on a register other
// than this one (kkm_id 0: a register not yet written), so that no part is taken silently.
enum class Part { eklz, gr, so, passport };
void refuse_part_fitted_elsewhere(app::TDM& tdm, Part part, int part_id, int kkm_id);
void refuse_eklz_fitted_elsewhere(app::TDM& tdm, int eklz_id, int kkm_id);

// A write that sets a version passport out of force takes it off the registers that point at it,
// so that none is left on a passport out of force, and only after the operator agrees. Before the
// write's unit: the registers pointing at the passport now, after the question naming them (asked
// only when there are some; on No the operator is told not_written and nothing comes back).
std::optional<std::vector<int>> agree_passport_off_registers(app::TDM& tdm, int passport_id, const QString& number,
                                                             const QString& caption, const QString& not_written);
// Inside the write's unit: the registers agreed on lose the passport; when others point at it now
// (another workstation fitted it meanwhile) the unit is undone and the operator told so.
void take_passport_off_registers(app::UnitOfWork& unit, app::TDM& tdm, int passport_id, const QString& number,
                                 const std::vector<int>& agreed, const QString& not_written);

}  // namespace forms::psapver
