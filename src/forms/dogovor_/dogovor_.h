#pragma once
// The contract card "Ввод договора": entering and editing the maintenance contract of one client
// for one cash register at one address. Built as its parts: the header, the register panel, the
// address panel and the document buttons, each with its controls public. Other windows read it
// as a ContractCard and refill its client box as a ClientList.

#include "app/window.h"
#include "db/param.h"
#include "db/statement.h"
#include "forms/dogovor_/document_buttons.h"
#include "forms/links/client_list.h"
#include "forms/links/contract_card.h"
#include "forms/links/event_opener.h"

#include <vector>

class QPushButton;

namespace app {
class LookupCombo;
}

namespace forms {

class AddressPanel;
struct PassportOpening;
class ContractHeader;
class RegisterPanel;

// The contract the card opens on, loaded as F3 loads a contract; 0: the card opens on the opener's
// client alone.
struct ContractOpening {
  int contract_id = 0;
};

class Tdogovor : public app::Window,
                 public links::ContractCard,
                 public links::ClientList,
                 public links::EventOpener {
  Q_OBJECT
 public:
  // opener: the client box whose client the card preselects (the main window's); opener_clients:
  // the opener's client list, refilled with the card's own by the client card; opening: the
  // contract to load at opening.
  Tdogovor(app::TDM& tdm, const links::ClientChoice& opener, QWidget* parent = nullptr,
           links::ClientList* opener_clients = nullptr, ContractOpening opening = {});

  ContractHeader* header;
  RegisterPanel* kkm;
  AddressPanel* address;
  DocumentButtons* documents;
  QPushButton* Button1;   // "Добавить договор"
  QPushButton* Button6;   // "Изменить договор"
  QPushButton* Button12;  // "Операции"
  QPushButton* Button14;  // "История ККМ" (also F12 anywhere on the card)
  QPushButton* Button11;  // "Реестр"
  QPushButton* Button10;  // "Выход "

  // The state beside the controls.
  int remembered_number = -1;  // kept through reloads of the number list; -1: none
  int remembered_suffix = -1;
  int found_register = 0;      // kkmid found for the factory number on screen by the input check
  bool missing_data = false;   // the register or one of its parts is not in the database
  int loaded_contract = 0;     // dogid of the contract shown on the card; 0: none

  // Opening: the lookups with their defaults, the streets, the client preselected from the
  // opener, its group and contract numbers.
  void FormCreate();

  // Handlers.
  void Button1Click();   // add contract
  void Button6Click();   // change contract
  void Button2Click();   // "Просмотр"
  void Button5Click();   // "Добавить ККМ"
  void Button12Click();  // "Операции"
  void Button14Click();  // "История ККМ": the register on the card, named by its model and factory number
  void Button11Click();  // "Реестр"
  void Button10Click();  // "Выход "
  void ComboBox1Change();
  bool ComboBox3KeyDown(int key);
  bool NumberKeyDown(int key);  // the number and the suffix box
  void ComboBox15Change();
  void ComboBox17Change();
  void ComboBox8Change();
  void CheckBox5Click();
  void print_document(ContractDocument document);

  // Lists.
  void load_client(app::LookupCombo& combo);
  void load_client_descr();
  void load_subdescr();
  void load_dognum();
  void load_dognumsuff();
  void load_streets();
  void load_tariffs();
  void sync_tariff_wording();
  void show_kkm_string();

  // Loading.
  void load_dogovor(int client_id);
  // The contract of this key with its client, number and suffix, as F3 shows it; a message when
  // there is none.
  void open_contract(int contract_id);
  void load_kkm(int kkm_id);
  void load_street(int street_id);

  // Saving.
  void check_required_lookups();
  // The soft input check: true when the operation is to stop. failure: shown when a read is refused.
  bool check_contract_input(const QString& failure);
  void add_contract();
  void change_contract();
  // Part of the add or change: links the register while its holder is still held_by (as read
  // before the question); otherwise undoes the operation, naming the holder, then not_written.
  void link_kkm(int dogid, int kkm_id, int client_id, int held_by, const QString& not_written);

  // Searches (card_searches.cpp).
  void find_client();
  void show_last_dognum();
  void find_dogovor();
  void find_client_by_dognum();
  void load_from_history();
  // The contract of this number and suffix with its client and lists; false when there is none.
  bool find_dogovor_by_num(int number, int suffix);
  void find_kkm();
  void load_selected_kkm();
  void load_kkm_dogovor();
  void load_kkm_history();
  void find_street();
  void load_subdescr_sorted();
  bool ComboBox19KeyDown(int key);
  bool ComboBox12KeyDown(int key);
  bool ComboBox13KeyDown(int key);
  bool ComboBox16KeyDown(int key);

  // Reference-book jumps and the inspectorate's summary (card_jumps.cpp).
  void show_ifns_info();
  bool ComboBox17KeyDown(int key);

  // The windows the card opens (linked_windows.cpp); Button5Click, Button12Click
  // and Button11Click above.
  bool Edit2KeyDown(int key);

  // links::ContractCard
  QString client_text() const override;
  int client_id() const override;
  QString model_text() const override;
  int model_id() const override;
  QString passport_number_text() const override;
  // links::ClientList
  void refill_clients(int select_client_id) override;
  // links::EventOpener: for the register history, a contract in a card of its own over it, an
  // act in the passport window.
  void open_contract_card(int contract_id) override;
  void open_passport_act(links::ActKind kind, int act_id) override;

 private:
  void create_controls();
  void lay_out();
  void connect_controls();
  // The function keys of the searches and jumps, with the boxes' hints.
  void connect_searches();
  void connect_jumps();
  void open_passport_window(const PassportOpening& opening);
  void load_lookups();
  void preselect_client();
  std::vector<db::Param> contract_values(int kkm_id, bool inserting) const;
  struct ContractRow;  // the columns of a contract that the card shows (dogovor_load.cpp)
  void show_contract(const ContractRow& c);
  // Every typed text of the contract no longer than the column it is written to.
  void limit_inputs();

  const links::ClientChoice& opener_;
  links::ClientList* opener_clients_;
  const ContractOpening opening_;
  db::Statement IBSQL1;
};

}  // namespace forms
