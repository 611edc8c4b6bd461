#pragma once
// The settings window: the database ini file's options ("Основные") and the 18 session
// constants ("Константы"), which it writes to CONSTPROG, to the session and, for 15 of them,
// as a copy into section const of the database ini file; beside them the two due-date settings,
// written to CONSTPROG and the session.

#include "app/ini_file.h"
#include "app/window.h"
#include "db/statement.h"

#include <array>
#include <utility>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class QWidget;

namespace app {
class LookupCombo;
}

namespace forms {

class Ttuning : public app::Window {
  Q_OBJECT
 public:
  explicit Ttuning(app::TDM& tdm, QWidget* parent = nullptr);

  QTabWidget* PageControl1;
  QWidget* TabSheet1;  // "Основные"
  QWidget* TabSheet2;  // "Константы"

  // "Основные": inputs keep the case typed.
  QLineEdit* Edit1;        // "База данных": key base of section Options
  QPushButton* Button1;    // "..." choose the database file
  QLineEdit* Edit4;        // "Печатные формы": key forms of section Options
  QPushButton* Button2;    // "..." no operation
  QLineEdit* Edit2;        // "Пользователь": key login of section config
  QLineEdit* Edit3;        // "Пароль", masked: key password of section config, stored protected
  QCheckBox* CheckBox1;    // "Автосохранение": key avtosave of section config
  QCheckBox* CheckBox2;    // "Показывать только действующие ", not read or written

  // "Константы"
  app::LookupCombo* ComboBox1;   // "Договор рабочий статус" (dogtrue)
  app::LookupCombo* ComboBox2;   // "Договор рассторженный статус" (dogfalse)
  app::LookupCombo* ComboBox3;   // "Город" (city_open)
  app::LookupCombo* ComboBox4;   // "Мастер" / "Договора" (mast_open)
  app::LookupCombo* ComboBox13;  // "ПВ" (mastpv_open)
  app::LookupCombo* ComboBox14;  // "Заявки" (mastzv_open)
  app::LookupCombo* ComboBox17;  // "Замена" (masteklz_open)
  app::LookupCombo* ComboBox18;  // "Акт" (mastkm2_open)
  app::LookupCombo* ComboBox5;   // "ККТ" (kkt_open)
  app::LookupCombo* ComboBox8;   // "Тип договора" (dogtype_open)
  app::LookupCombo* ComboBox9;   // "Тип торговой точки" (typett_open)
  app::LookupCombo* ComboBox7;   // "Тариф" (tarif_open)
  app::LookupCombo* ComboBox10;  // "Псевдоним" (descr_open)
  app::LookupCombo* ComboBox15;  // "Клиент не имеющий договора по ККМ" (klientnotiddog_open)
  app::LookupCombo* ComboBox6;   // "Вид деятельности" (typedescr_open)
  app::LookupCombo* ComboBox11;  // "ИФНС" (ifns_open)
  app::LookupCombo* ComboBox12;  // town of the selected inspectorate, disabled
  app::LookupCombo* ComboBox16;  // "Предприятие ЦТО" (cto_open)
  app::LookupCombo* ComboBox19;  // "Тип КМ2" (typekm2_open)
  QSpinBox* SpinEdit1;           // "Срок службы ЭКЛЗ, мес." (eklz_life_months)
  QSpinBox* SpinEdit2;           // "Срок близок за, дн." (amber_days)

  QPushButton* Button4;    // "Сохранить"
  QPushButton* Button3;    // "Выход"
  QStatusBar* StatusBar1;  // panel 0: the database ini path

  // Opening: the ini file is read and held, both tabs are loaded.
  void FormCreate();
  void Button1Click();
  void ComboBox11Change();
  // Saves the tab shown, after the question "Вы хотите сохранить настройки?".
  void Button4Click();
  void Button3Click();

  // Releases the database ini file once the window really closes.
  void done(int result) override;

 private:
  void load_main_settings();
  void load_constants();
  void save_main_settings();
  void save_constants();
  void save_ini();
  app::LookupCombo* combo_of_row(int row) const;

  app::IniFile ini_;
  bool password_unreadable_ = false;  // the saved password could not be opened
  db::Statement IBSQL1;
  // The combo of each CONSTPROG row.
  std::array<std::pair<int, app::LookupCombo*>, 18> row_combos_{};
};

}  // namespace forms
