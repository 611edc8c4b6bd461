#pragma once
// The client card: one client with its legal form, tax numbers, registration certificate, bank
// details, inspectorate and client group. Opened from the contract card on the client chosen
// there; the operator adds or changes a client, every number checked softly before it is
// written. After an add it refills the client lists it was given.

#include "app/window.h"
#include "db/param.h"
#include "db/statement.h"

#include <vector>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace app {
class LookupCombo;
}

namespace forms {

namespace links {
class ClientChoice;
class ClientList;
}  // namespace links

class TKlient : public app::Window {
  Q_OBJECT
 public:
  // contract_card: the client box the card opens on. client_lists: the windows whose client
  // lists an added client refills (the contract card's box, the main window's).
  TKlient(app::TDM& tdm, const links::ClientChoice& contract_card, std::vector<links::ClientList*> client_lists,
          QWidget* parent = nullptr);

  app::LookupCombo* ComboBox1;    // the client shown
  QCheckBox* CheckBox1;           // "Действ."
  app::LookupCombo* ComboBox2;    // "Псевдоним": client group
  app::LookupCombo* ComboBox6;    // hidden: the group's subdivisions after F10
  QLineEdit* Edit6;               // "Сокращенное имя для документов", case as typed
  app::LookupCombo* ComboBox3;    // "Форма"
  QLineEdit* Edit2;               // "Название"
  QLineEdit* Edit3;               // "ИНН"
  QLineEdit* Edit4;               // "КПП"
  QLineEdit* Edit5;               // "Телефон"
  QLineEdit* Edit7;               // "ЮрИмя:"
  QLineEdit* Edit8;               // "ЮрАдрес:"
  QLineEdit* Edit9;               // "ФактАдрес:"
  QLineEdit* Edit10;              // "Руководитель:"
  QLineEdit* Edit13;              // "Должность рук-ля"
  QLineEdit* Edit11;              // "Основание"
  QLineEdit* Edit18;              // "ГлавБух:"
  QLineEdit* Edit15;              // "ОГРН"
  QLineEdit* Edit12;              // "Св-воСер"
  QLineEdit* Edit21;              // "Св-во№"
  QDateEdit* DateTimePicker2;     // "Св-воДат"
  QLineEdit* Edit14;              // "Дополнительная информация"
  QLineEdit* Edit16;              // "Банк:"
  app::LookupCombo* ComboBox4;    // "ИФНС Головное"
  app::LookupCombo* ComboBox5;    // town of the inspectorate, disabled
  QLineEdit* Edit17;              // "Р/с:"
  QLineEdit* Edit19;              // "БИК:"
  QLineEdit* Edit1;               // "К/с:"
  QPushButton* Button3;           // "Добавить"
  QPushButton* Button2;           // "Очистить"
  QPushButton* Button1;           // "Изменить"
  QPushButton* Button4;           // "Импорт"
  QPushButton* Button5;           // "Выход"

  // Opening: the lists, the contract card's client selected and loaded.
  void FormCreate();

  // Key handlers; true when the key was handled.
  bool ComboBox1KeyDown(int key);  // F3 load, F5 search by part of the name
  bool ComboBox2KeyDown(int key);  // F10 reference books
  bool ComboBox3KeyDown(int key);
  bool ComboBox4KeyDown(int key);
  void ComboBox3Change();
  void ComboBox4Change();
  void Button1Click();  // change
  void Button2Click();  // clear
  void Button3Click();  // add
  void Button4Click();  // summary
  void Button5Click();  // close

  void load_klient_card(int id);
  void apply_legal_form();
  // Stops with the first missing lookup, focus on its combo.
  void check_klient_lookups();
  // The soft input check: true to write.
  bool check_klient_input();
  void show_klient_info();

 private:
  void create_controls();
  void lay_out();
  void connect_controls();
  void add_klient();
  void change_klient();
  // The 28 written values, in the statements' column order.
  std::vector<db::Param> written_values() const;
  void refill_client_lists(int select_client_id);

  const links::ClientChoice& contract_card_;
  std::vector<links::ClientList*> client_lists_;
  db::Statement IBSQL1;
};

}  // namespace forms
