#pragma once
// The tab "Паспорт версии" of the passport window: a version passport with its components, its
// client side and its status.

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

class PassportVersionTab : public PassportTab {
  Q_OBJECT
 public:
  explicit PassportVersionTab(app::TDM& tdm, QWidget* parent = nullptr);

  app::LookupCombo* ComboBox46;   // "Номер ПВ": passports (F3, F5, F7)
  QCheckBox* CheckBox16;          // "Статус"
  app::LookupCombo* ComboBox2;    // "Версия"
  app::LookupCombo* ComboBox1;    // "Модель ККТ"
  // Components: number, name and software fields of each kind.
  app::LookupCombo* ComboBox3;    // ПУ number
  app::LookupCombo* ComboBox8;    // ПУ name
  app::LookupCombo* ComboBox4;    // СП number
  app::LookupCombo* ComboBox9;    // СП name
  app::LookupCombo* ComboBox57;   // СП software
  app::LookupCombo* ComboBox5;    // ФП number
  app::LookupCombo* ComboBox10;   // ФП name
  app::LookupCombo* ComboBox58;   // ФП software
  app::LookupCombo* ComboBox6;    // ДО number
  app::LookupCombo* ComboBox11;   // ДО name
  app::LookupCombo* ComboBox59;   // ДО software
  app::LookupCombo* ComboBox7;    // ППП number
  app::LookupCombo* ComboBox12;   // ППП name
  app::LookupCombo* ComboBox56;   // "Номер ККТ": registers (F5, F7)
  QLineEdit* Edit4;               // name of the centre
  QLineEdit* Edit9;               // position of the centre's signer
  app::LookupCombo* ComboBox13;   // the centre's signer
  QDateEdit* DateTimePicker1;     // date on the centre's side
  app::LookupCombo* ComboBox47;   // the client
  QLineEdit* Edit10;              // position of the client's signer
  QLineEdit* Edit2;               // name of the client's signer
  QDateEdit* DateTimePicker2;     // date on the client's side

  void write_record() override;
  void change_record() override;
  void print_documents() override;

  bool ComboBox1KeyDown(int key);
  bool ComboBox2KeyDown(int key);
  bool ComboBox46KeyDown(int key);
  bool ComboBox56KeyDown(int key);
  bool ComboBox47KeyDown(int key);

  void load_passport_versions();
  void load_passport_components();
  void find_kkm_passport();
  void find_passport_kkm();
  void show_client_signer();
  void write_passport();
  void change_passport();

 private:
  void create_controls();
  void lay_out();
  void connect_controls();

  app::TDM& tdm_;
};

}  // namespace forms
