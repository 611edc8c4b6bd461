// The contract card's searches behind its function keys: clients by part of the name, contracts
// by number, registers by part of the factory number, streets by the start of the name, and
// what a found register brings onto the card.

#include "app/Udmss.h"
#include "app/client_entry.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/show_ifns_city.h"
#include "app/reference_lists.h"
#include "db/like.h"
#include "forms/dogovor_/address_panel.h"
#include "forms/dogovor_/contract_header.h"
#include "forms/dogovor_/dogovor_.h"
#include "forms/dogovor_/dogovor_sql.h"
#include "forms/dogovor_/register_panel.h"
#include "forms/dogovor_/whole_number.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <optional>

namespace forms {

namespace {

const QString kNoCondition = QStringLiteral("Укажите условие отбора.");

// A contract found by its number: its key, client, number and suffix.
struct FoundContract {
  int dogid, client, number, suffix;
};

std::optional<FoundContract> read_contract(db::Statement& s, const QString& sql, const std::vector<db::Param>& params) {
  s.execute(sql, params);
  std::optional<FoundContract> found;
  if (s.fetch())
    found = FoundContract{static_cast<int>(s.integer(0)), static_cast<int>(s.integer(1)),
                          static_cast<int>(s.integer(2)), static_cast<int>(s.integer(3))};
  s.close();
  if (found && found->dogid <= 0) found.reset();
  return found;
}

}  // namespace

void Tdogovor::connect_searches() {
  // The hints of these boxes are set where the boxes are made.
  app::on_key_down(header->ComboBox19, [this](int key) { return ComboBox19KeyDown(key); });
  app::on_key_down(kkm->ComboBox12, [this](int key) { return ComboBox12KeyDown(key); });
  app::on_key_down(address->ComboBox13, [this](int key) { return ComboBox13KeyDown(key); });
  app::on_key_down(header->ComboBox16, [this](int key) { return ComboBox16KeyDown(key); });
}

// ---------------------------------------------------------------------------------------------
// Keys

bool Tdogovor::ComboBox19KeyDown(int key) {
  if (key != Qt::Key_F3) return false;
  app::guarded(tdm_.dialogs(), [this] { load_from_history(); });
  return true;
}

bool Tdogovor::ComboBox12KeyDown(int key) {
  std::function<void()> operation;
  if (key == Qt::Key_F3) {
    operation = [this] { load_selected_kkm(); };
  } else if (key == Qt::Key_F5) {
    operation = [this] { find_kkm(); };
  } else if (key == Qt::Key_F7) {
    operation = [this] {
      load_client(*header->ComboBox3);
      if (kkm->CheckBox5->isChecked())
        load_kkm_dogovor();
      else
        load_kkm_history();
    };
  } else if (key == Qt::Key_F8) {
    operation = [this] { kkm->ComboBox12->clear_items(); };
  } else {
    return false;
  }
  app::guarded(tdm_.dialogs(), operation);
  return true;
}

// F10 of the street and the subdivision is the reference-book jump (card_jumps.cpp).
bool Tdogovor::ComboBox13KeyDown(int key) {
  if (key != Qt::Key_F5) return false;
  app::guarded(tdm_.dialogs(), [this] { find_street(); });
  return true;
}

bool Tdogovor::ComboBox16KeyDown(int key) {
  std::function<void()> operation;
  if (key == Qt::Key_F7)
    operation = [this] { load_subdescr(); };
  else if (key == Qt::Key_F8)
    operation = [this] { load_subdescr_sorted(); };
  else
    return false;
  app::guarded(tdm_.dialogs(), operation);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Clients and contracts

// Every client whose name contains the typed name, whatever its status and with or without a
// legal form, as two-part entries.
void Tdogovor::find_client() {
  app::LookupCombo& clients = *header->ComboBox3;
  const QString typed = clients.currentText();
  clients.fill(IBSQL1, app::lists::kClientNamesContaining, {db::like_contains(app::client_name_part(typed))},
               [](const db::Statement& s) { return app::client_entry_two(s.text(0), s.text(1)); }, "klientid");
  // Nothing found: the list stays empty and the typed text stays for another try.
  if (clients.count() == 0) clients.setEditText(typed);
}

void Tdogovor::show_last_dognum() {
  IBSQL1.execute(dogovor_sql::kLastContractNumber);
  const QString last = IBSQL1.fetch() ? IBSQL1.text(0) : QString();
  IBSQL1.close();
  tdm_.dialogs().message(QStringLiteral("Номер последнего договора в базе № ") + last,
                         QStringLiteral("Запрос номера последнего договора"), app::Icon::Question);
}

// The found contract's client with its lists. The found number and suffix are remembered, so
// they stay on screen for the F3 that loads the contract.
bool Tdogovor::find_dogovor_by_num(int number, int suffix) {
  const auto found = read_contract(IBSQL1, dogovor_sql::kContractOfNumberAndSuffix, {suffix, number});
  if (!found) {
    tdm_.dialogs().message(QStringLiteral("Нет такого договора"), QStringLiteral("Ошибка вывода данных"),
                           app::Icon::None);
    return false;
  }
  header->ComboBox3->select_id(found->client);
  remembered_number = found->number;
  remembered_suffix = found->suffix;
  load_dognum();
  app::show_ifns_city(tdm_, *address->ComboBox17, *address->ComboBox18, app::NoIfns::WhenListEmpty);
  load_client_descr();
  return true;
}

// The number is read before the suffix, so a wrong number is the one reported.
void Tdogovor::find_dogovor() {
  const int number = whole_number(header->ComboBox1->currentText());
  const int suffix = whole_number(header->ComboBox2->currentText());
  find_dogovor_by_num(number, suffix);
}

// The contract of the number with the lowest key, whatever its suffix.
void Tdogovor::find_client_by_dognum() {
  const auto found =
      read_contract(IBSQL1, dogovor_sql::kFirstContractOfNumber, {whole_number(header->ComboBox1->currentText())});
  if (!found) {
    tdm_.dialogs().message(QStringLiteral("Нет такого договора"), QStringLiteral("Ошибка вывода данных"),
                           app::Icon::None);
    return;
  }
  find_dogovor_by_num(found->number, found->suffix);
}

// "number/suffix" of the history list; the client list holds every client again first.
void Tdogovor::load_from_history() {
  load_client(*header->ComboBox3);
  const QString text = header->ComboBox19->currentText();
  const qsizetype slash = text.indexOf(u'/');
  const QString number = slash < 0 ? text : text.left(slash);
  const QString suffix = slash < 0 ? QString() : text.mid(slash + 1);
  header->ComboBox1->setEditText(number);
  header->ComboBox2->setEditText(suffix);
  const int number_value = whole_number(number);
  find_dogovor_by_num(number_value, whole_number(suffix));
  load_dogovor(client_id());
}

// ---------------------------------------------------------------------------------------------
// Registers

void Tdogovor::find_kkm() {
  app::LookupCombo& found = *kkm->ComboBox12;
  const QString text = found.currentText();
  if (text.isEmpty()) throw app::Stop(kNoCondition);
  const bool by_model = kkm->CheckBox3->isChecked();
  if (by_model && kkm->ComboBox8->count() == 0) return;
  const auto entry = [](const db::Statement& s) {
    return s.text("kkmnumstring") + s.text("kkmnum") + QStringLiteral(" | ") + s.text("kktname");
  };
  if (by_model)
    found.fill(IBSQL1, dogovor_sql::kRegistersOfModelNumberContains,
               {db::like_contains(text), kkm->ComboBox8->id_or_stop()}, entry, "kkmid");
  else
    found.fill(IBSQL1, dogovor_sql::kRegistersNumberContains, {db::like_contains(text)}, entry, "kkmid");
}

void Tdogovor::load_selected_kkm() {
  app::LookupCombo& found = *kkm->ComboBox12;
  if (found.currentText().isEmpty()) throw app::Stop(kNoCondition);
  if (found.count() == 0 || !found.currentText().contains(u'|')) return;
  load_kkm(found.id_or_stop());
  if (kkm->CheckBox2->isChecked()) load_dogovor(client_id());
}

// The register's client and the number of its contract in force; no number when its contract
// has ended.
void Tdogovor::load_kkm_dogovor() {
  IBSQL1.execute(dogovor_sql::kRegisterHolder, {kkm->ComboBox12->id_or_stop()});
  int holder = 0;
  int client = 0;
  if (IBSQL1.fetch()) {
    holder = static_cast<int>(IBSQL1.integer("kkmdogovorid"));
    client = static_cast<int>(IBSQL1.integer("kkmklientid"));
  }
  IBSQL1.close();
  header->ComboBox3->select_id(client);
  for (app::LookupCombo* box : {header->ComboBox1, header->ComboBox2}) {
    box->clear_items();
    box->setEditText(QString());
  }
  IBSQL1.execute(dogovor_sql::kContractInForce, {holder, tdm_.constants.dogtrue});
  if (IBSQL1.fetch()) {
    header->ComboBox1->setEditText(IBSQL1.text(0));
    header->ComboBox2->setEditText(IBSQL1.text(1));
  }
  IBSQL1.close();
}

// Every client that has or had a contract on the register, and those contracts in the history.
void Tdogovor::load_kkm_history() {
  const int register_id = kkm->ComboBox12->id_or_stop();
  header->ComboBox3->fill(
      IBSQL1, dogovor_sql::kClientsOfRegister, {register_id},
      [](const db::Statement& s) { return app::client_entry_three(s.text(0), s.text(4), s.text(1)); }, "klientid");
  header->ComboBox19->fill(IBSQL1, dogovor_sql::kContractsOfRegister, {register_id},
                           [](const db::Statement& s) { return s.text(0) + u'/' + s.text(1); }, "dogid");
  for (app::LookupCombo* box : {header->ComboBox1, header->ComboBox2}) {
    box->clear_items();
    box->setEditText(QString());
  }
}

// ---------------------------------------------------------------------------------------------
// Streets and subdivisions

void Tdogovor::find_street() {
  app::LookupCombo& streets = *address->ComboBox13;
  const QString text = streets.currentText();
  if (text.isEmpty()) throw app::Stop(kNoCondition);
  streets.fill(IBSQL1, app::lists::kStreetsStartingWith, {db::like_starts(text), address->ComboBox14->currentText()});
}

void Tdogovor::load_subdescr_sorted() {
  if (!header->ComboBox15->has_choice()) {
    header->ComboBox15->setFocus();
    return;
  }
  app::LookupCombo& subdivisions = *header->ComboBox16;
  subdivisions.setEditText(QString());
  subdivisions.fill(IBSQL1, app::lists::kSubdivisionsOfGroupByName, {header->ComboBox15->id_or_stop()});
  if (subdivisions.count() > 0) subdivisions.setCurrentIndex(subdivisions.count() - 1);
}

}  // namespace forms
