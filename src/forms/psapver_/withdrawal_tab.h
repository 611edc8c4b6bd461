#pragma once
// The tab "Снятие с ТО" of the passport window: acts of withdrawal from maintenance; a new act
// sets the register's contract to the terminated status.

#include "forms/psapver_/passport_tab.h"

#include <functional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;

namespace app {
class LookupCombo;
class TDM;
}  // namespace app

namespace forms {

class WithdrawalTab : public PassportTab {
  Q_OBJECT
 public:
  explicit WithdrawalTab(app::TDM& tdm, QWidget* parent = nullptr);

  QDateEdit* DateTimePicker14;    // "Дата"
  app::LookupCombo* ComboBox62;   // "№ Акта "
  app::LookupCombo* ComboBox42;   // "Клиент"
  app::LookupCombo* ComboBox60;   // "Договор": number
  app::LookupCombo* ComboBox61;   // "Договор": suffix
  app::LookupCombo* ComboBox45;   // "Мастер"
  app::LookupCombo* ComboBox44;   // "ККТ тип"
  app::LookupCombo* ComboBox43;   // "ККМ номер"
  QCheckBox* CheckBox20;          // "C загрузкой"
  QLineEdit* Edit18;              // "Рег. номер"
  app::LookupCombo* ComboBox65;   // "ИФНС"
  app::LookupCombo* ComboBox66;   // "Город"
  QLineEdit* Edit26;              // "Z"
  QLineEdit* Edit7;               // "ОЗУ"
  QLineEdit* Edit22;              // "ФП"
  QLineEdit* Edit24;              // "ЭКЛЗ"
  QCheckBox* CheckBox18;          // "ОЗУ равно ФП"
  QCheckBox* CheckBox19;          // "ЭКЛЗ равно ОЗУ и ФП"
  QLineEdit* Edit31;              // "Дополнительная информация"
  app::LookupCombo* ComboBox67;   // "Сортировка"
  QRadioButton* RadioGroup2[3];   // "Печать": "КМ1", "Заявление", "КМ1+Заявление"
  QCheckBox* CheckBox17;          // "Пустой акт"

  void write_record() override;
  void change_record() override;
  void print_documents() override;

  bool ComboBox43KeyDown(int key);
  bool ComboBox62KeyDown(int key);
  bool ComboBox42KeyDown(int key);
  void Edit7Change();

  void check_withdrawal_selections();
  void add_withdrawal();
  void change_withdrawal();
  void load_withdrawal();
  // The contract of the number and suffix on the screen, the one holding the register first;
  // -1 when there is none.
  int find_contract();

 private:
  void create_controls();
  void lay_out();
  void connect_controls();
  // Each input holds no more than the column it is written to.
  void limit_inputs();
  void register_keys_f3();
  QString question(const QString& first_line) const;
  QString contract_text() const;
  void rewrite_amounts();

  app::TDM& tdm_;
};

}  // namespace forms
