#pragma once
// The contract card's header: the client, the contract's number and suffix, its date, status,
// tariff, master, type, pseudonym and subdivision.

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace app {
class LookupCombo;
}

namespace forms {

class ContractHeader : public QWidget {
  Q_OBJECT
 public:
  explicit ContractHeader(QWidget* parent);

  app::LookupCombo* ComboBox3;        // "Клиент": client entries; its text is also the search text
  app::LookupCombo* ComboBox1;        // "Дог. №": the client's contract numbers, digits only
  app::LookupCombo* ComboBox2;        // suffix of the number, digits only
  app::LookupCombo* ComboBox19;       // number/suffix of every contract ever made on the register
  QDateEdit* DateTimePicker1;         // "ДатаДог"
  app::LookupCombo* ComboBox6;        // "Статус "
  app::LookupCombo* ComboBox4;        // "Тариф "
  app::LookupCombo* ComboBox20;       // "Договор": contract template of the tariff, follows ComboBox4
  app::LookupCombo* ComboBox5;        // "Мастер"
  app::LookupCombo* ComboBox7;        // "Тип договора"
  QLineEdit* Edit13;                  // "Информация по договору"
  app::LookupCombo* ComboBox15;       // "Псевдоним"
  app::LookupCombo* ComboBox16;       // "Подразделение"
  QPushButton* Button2;               // "Просмотр": the client card

 private:
  void create_controls();
  void lay_out();
};

}  // namespace forms
