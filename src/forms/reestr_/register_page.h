#pragma once
// The tab "Реестр" of the register window: the column items, the filters with their boxes and
// the buttons of the selection and the exports.

#include "forms/reestr_/register_selection.h"

#include <QWidget>

#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;

namespace app {
class LookupCombo;
}

namespace forms::reestr {

class RegisterPage : public QWidget {
  Q_OBJECT
 public:
  explicit RegisterPage(QWidget* parent = nullptr);

  QListWidget* CheckListBox1;     // "Таблица": the nineteen column items

  QCheckBox* CheckBox1;           // contract number filter
  app::LookupCombo* ComboBox2;    // "Договор": distinct contract numbers
  QCheckBox* CheckBox2;           // pseudonym filter
  app::LookupCombo* ComboBox3;    // "Псевдоним"
  QCheckBox* CheckBox3;           // technician filter
  app::LookupCombo* ComboBox8;    // "Механик"
  QCheckBox* CheckBox11;          // status filter
  app::LookupCombo* ComboBox12;   // "Статус"
  QCheckBox* CheckBox4;           // street filter
  QComboBox* ComboBox14;          // street type
  app::LookupCombo* ComboBox4;    // "Улица": F5 lists the streets starting with its text
  QCheckBox* CheckBox5;           // house filter
  QComboBox* ComboBox5;           // "Дом": free text
  QCheckBox* CheckBox6;           // town filter
  app::LookupCombo* ComboBox7;    // "Город"
  QCheckBox* CheckBox8;           // client filter
  app::LookupCombo* ComboBox9;    // "Клиент": F5 search by part of the name, F8 all clients
  QCheckBox* CheckBox7;           // installation place filter
  QCheckBox* CheckBox9;           // "Точно": equal instead of contains
  QComboBox* ComboBox6;           // "Дескриптор": F3 places of the client, F5 places, F8 all places
  QCheckBox* CheckBox14;          // SO hologram filter
  QCheckBox* CheckBox13;          // "NOT": SO holograms of the earlier years
  QDateEdit* DateTimePicker3;     // "СО": the year
  QCheckBox* CheckBox12;          // EKLZ period filter
  QDateEdit* DateTimePicker1;     // "ЭКЛЗ за период с"
  QDateEdit* DateTimePicker2;     // "по"
  QCheckBox* CheckBox15;          // maintenance-visit filter
  QDateEdit* DateTimePicker4;     // "ТО за период с"
  QDateEdit* DateTimePicker5;     // "по"
  QCheckBox* CheckBox16;          // "NOT" (no effect)
  QCheckBox* CheckBox17;          // "Коментарии" (no effect)
  QCheckBox* CheckBox21;          // model filter
  app::LookupCombo* ComboBox19;   // "Тип ККМ"

  QPushButton* Button5;           // "Обновить": the columns of the checked items
  QPushButton* Button1;           // "Выборка"
  QPushButton* Button2;           // "Импорт"
  QPushButton* Button3;           // "Реестр"
  QPushButton* Button8;           // "Сохранить": the column choice for the next opening
  QPushButton* Button6;           // "Выход"

  // The check states of the column items, in item order.
  std::vector<bool> checked_items() const;
  void set_item_checked(int item, bool checked);

  // Enables each filter's value controls and their labels exactly when its box is checked.
  void apply_filter_states();

  // The filters that are on, with their values. A filter whose list has no selection stops with
  // the list's error; a contract number that is not a number stops with "Не выбран договор!".
  // The EKLZ period is taken as whole months.
  RegisterFilters filters() const;

 private:
  std::vector<std::pair<QCheckBox*, std::vector<QWidget*>>> filter_controls_;
};

}  // namespace forms::reestr
