#pragma once
// The tab "Акт обнуления" of the passport window: zeroing acts (form КМ-2) with their counter
// amounts, linked to the EKLZ replacement act they accompany.

#include "forms/psapver_/passport_tab.h"

#include <functional>

class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace app {
class LookupCombo;
class TDM;
}  // namespace app

namespace forms {

namespace psapver {
// An amount as typed plus another, both exact to the kopeck, with the system separator and no
// trailing zeros ("101,11", "5", "12,5"). Empty when the text is no amount.
QString amount_plus(const QString& amount, const QString& added);
}  // namespace psapver

class ZeroActTab : public PassportTab {
  Q_OBJECT
 public:
  explicit ZeroActTab(app::TDM& tdm, QWidget* parent = nullptr);

  app::LookupCombo* ComboBox20;   // "ККТ тип"
  app::LookupCombo* ComboBox14;   // "ККМ номер"
  app::LookupCombo* ComboBox28;   // "Клиент"
  app::LookupCombo* ComboBox15;   // "№ Акта"
  QLineEdit* Edit8;               // "РНМ"
  app::LookupCombo* ComboBox18;   // "Тип акта обнуления"
  QDateEdit* DateTimePicker3;     // "Дата"
  app::LookupCombo* ComboBox29;   // "Мастер"
  app::LookupCombo* ComboBox16;   // "№ замены ЭКЛЗ"
  app::LookupCombo* ComboBox64;   // "Сортировка"
  QLineEdit* Edit20;              // "Z" first
  QLineEdit* Edit21;              // "Z" second
  QLineEdit* Edit11;              // "ОЗУ" 1
  QLineEdit* Edit12;              // "ОЗУ" 2
  QLineEdit* Edit13;              // "ФП" 1
  QLineEdit* Edit14;              // "ФП" 2
  QLineEdit* Edit15;              // "ЭКЛЗ" 1
  QLineEdit* Edit16;              // "ЭКЛЗ" 2
  QCheckBox* CheckBox1;           // "ОЗУ равно ФП"
  QCheckBox* CheckBox2;           // "ЭКЛЗ равно ОЗУ и ФП"
  QCheckBox* CheckBox9;           // "Замена ЭКЛЗ"
  QLineEdit* Edit5;               // "Дополнительная информация"
  QCheckBox* CheckBox15;          // "Пустой акт"

  void write_record() override;
  void change_record() override;
  void print_documents() override;

  bool ComboBox15KeyDown(int key);
  bool ComboBox16KeyDown(int key);
  bool ComboBox14KeyDown(int key);
  bool ComboBox28KeyDown(int key);
  // Amount rules.
  void Edit11Change();
  void Edit12Change();
  void Edit13Change();
  void Edit15Change();
  void Edit20Change();

  void load_zero_act();
  void load_eklz_act_into_zero();
  void check_zero_act_selections();
  void add_zero_act();
  void change_zero_act();
  void reload_eklz_acts();

 private:
  void create_controls();
  void lay_out();
  void connect_controls();
  // Each input holds no more than the column it is written to.
  void limit_inputs();
  // Sets a field without running the amount rules.
  void set_quietly(QLineEdit* field, const QString& text);
  // The amounts shown as money texts with the system's separator (the fields take no other).
  void rewrite_amounts();
  static QString money(const QLineEdit* field);

  app::TDM& tdm_;
  bool quiet_ = false;
};

}  // namespace forms
