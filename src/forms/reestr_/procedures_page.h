#pragma once
// The tab "Процедуры" of the register window: the field to change, its new value, and the bulk
// change of every listed contract.

#include "db/param.h"

#include <QString>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace app {
class LookupCombo;
class TDM;
}  // namespace app

namespace forms::reestr {

// The items of "Поле".
enum Field { kNone = 0, kMaster, kStatus, kPseudonym, kSection, kPlace, kTariff };

// A change of one field as the operator chose it: the statement (its last parameter the
// contract's id), the values before the id, and the texts of the questions.
struct FieldChange {
  QString sql;
  std::vector<db::Param> values;
  QString shown_value;  // the value as the questions show it
};

class ProceduresPage : public QWidget {
  Q_OBJECT
 public:
  ProceduresPage(app::TDM& tdm, QWidget* parent = nullptr);

  QGroupBox* RadioGroup1;         // "Поле"
  QButtonGroup* RadioGroup1Items; // its seven items, ids 0 to 6
  app::LookupCombo* ComboBox10;   // "Механик"
  app::LookupCombo* ComboBox11;   // "Статус договора "
  app::LookupCombo* ComboBox15;   // "Псевдоним"
  app::LookupCombo* ComboBox16;   // "Секция"
  QComboBox* ComboBox17;          // "Место установки": the places of the register tab, free text
  app::LookupCombo* ComboBox20;   // "Тариф": abbreviation / amount
  QCheckBox* CheckBox10;          // "Изменение без потверждения"
  QPushButton* Button7;           // "Присвоить всем выбранным договорам"

  int field() const;
  void set_field(int item);

  // Enables the value controls of the chosen field and their labels, then load_sections.
  void apply_field_choice();
  // The subdivisions of the selected pseudonym (in the database's order, or by name), last
  // selected. Without a pseudonym: load_sections stops with "Нет такого псевдонима",
  // load_sections_sorted only moves the focus.
  void load_sections();
  void load_sections_sorted();

  // The chosen field's change with its values; a list without a selection stops with its error.
  FieldChange field_change() const;

 private:
  void fill_sections(const QString& sql);
  app::TDM& tdm_;
};

}  // namespace forms::reestr
