#pragma once
// The tab "Замена ЭКЛЗ" of the passport window: EKLZ replacement acts, new EKLZ rows, and a new
// EKLZ fitted to a register without an act.

#include "forms/psapver_/passport_tab.h"

#include <functional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace app {
class LookupCombo;
class TDM;
}  // namespace app

namespace forms {

class EklzTab : public PassportTab {
  Q_OBJECT
 public:
  EklzTab(app::TDM& tdm, QStatusBar& status_bar, QWidget* parent = nullptr);

  QDateEdit* DateTimePicker4;     // "Дата" of the act
  app::LookupCombo* ComboBox63;   // "Сортировка"
  app::LookupCombo* ComboBox25;   // "№ замены ЭКЛЗ": acts
  app::LookupCombo* ComboBox17;   // "Клиент"
  app::LookupCombo* ComboBox30;   // "ИФНС"
  app::LookupCombo* ComboBox23;   // "ККТ тип"
  QCheckBox* CheckBox10;          // "С загрузкой"
  app::LookupCombo* ComboBox32;   // "Договор": number
  app::LookupCombo* ComboBox33;   // "Договор": suffix
  app::LookupCombo* ComboBox31;   // "ИФНС город"
  app::LookupCombo* ComboBox19;   // "ККМ номер"
  QLineEdit* Edit1;               // "РНМ"
  app::LookupCombo* ComboBox26;   // "Мастер"
  app::LookupCombo* ComboBox27;   // old EKLZ: "ЭКЛЗ зав №"
  app::LookupCombo* ComboBox21;   // old EKLZ: "ЭКЛЗ рег. №"
  QDateEdit* DateTimePicker5;     // old EKLZ: activation date
  QCheckBox* CheckBox3;           // old EKLZ: "Статус"
  QPushButton* Button5;           // "+": the old EKLZ as a new row
  app::LookupCombo* ComboBox24;   // new EKLZ: factory number
  app::LookupCombo* ComboBox22;   // new EKLZ: registration number
  QDateEdit* DateTimePicker6;     // new EKLZ: "Дата"
  QCheckBox* CheckBox4;           // new EKLZ: "Статус"
  QPushButton* Button6;           // "+": the new EKLZ as a new row
  QLineEdit* Edit19;              // "Описание": reason of the replacement
  QCheckBox* CheckBox5;           // "Закончилась ЭКЛЗ"
  QLineEdit* Edit6;               // "Дополнительная информация"
  QCheckBox* CheckBox6;           // "Дата сегодня"
  QRadioButton* RadioGroup1[3];   // "Тип  акта": "Заявл.", "Закл.", "Закл.+Заявл."
  QPushButton* Button10;          // "Без акта"

  // Runs after a new act is written (the zeroing tab's list of replacement acts follows).
  std::function<void()> on_acts_changed;

  void write_record() override;
  void change_record() override;
  void print_documents() override;

  bool ComboBox25KeyDown(int key);
  bool ComboBox19KeyDown(int key);
  bool ComboBox17KeyDown(int key);
  bool EklzBoxKeyDown(app::LookupCombo& box, int key);
  void CheckBox5Click();
  void Button5Click();
  void Button6Click();
  void Button10Click();

  void load_kkm_eklz();
  void load_kkm_all_eklz();
  void load_eklz_act();
  // old: the left column, else the right one.
  void add_eklz_row(bool old);
  void check_act_number();
  // tapes: the two tapes too (the add asks about a tape not chosen instead).
  void check_eklz_act_selections(bool tapes);
  void add_eklz_act();
  void change_eklz_act();
  void assign_eklz_without_act();

 private:
  void create_controls();
  void lay_out();
  void connect_controls();
  // Each input holds no more than the column it is written to.
  void limit_inputs();
  void register_keys_f3();
  // Steps 2 to 4 of adding a row, for the act: returns false when the row is refused.
  bool insert_eklz_row(bool old);
  // The checks of a row to add (its numbers trimmed in the boxes): false, after telling why, when
  // it is refused.
  bool eklz_row_acceptable(bool old);
  // For the act, a tape typed but not in the base: asks to add it and checks it (false after a No
  // or a refusal); *missing is then set and the act inserts it inside its own unit.
  bool plan_missing_eklz(bool old, bool* missing);
  // Each asks, and after a No says "Новые данные не добавлены" and returns false.
  bool ask_or_cancel(const QString& text, const QString& caption);
  // When the old and the new EKLZ share their factory or their registration number.
  bool ask_same_numbers();
  // When the new EKLZ's date is not today or its status box is clear.
  bool ask_new_date_and_status();
  void load_eklz_into(int eklz_id, app::LookupCombo& zn, app::LookupCombo& rn, QDateEdit& date, QCheckBox& status);

  app::TDM& tdm_;
  QStatusBar& status_bar_;
};

}  // namespace forms
