#pragma once
// The tab "Замена голограмм" of the passport window: a register's ГР and СО stickers replaced,
// moved from another register or marked expired.

#include "forms/psapver_/passport_tab.h"

#include <QDate>

#include <functional>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace app {
class LookupCombo;
class TDM;
}  // namespace app

namespace forms {

class HologramTab : public PassportTab {
  Q_OBJECT
 public:
  explicit HologramTab(app::TDM& tdm, QWidget* parent = nullptr);

  app::LookupCombo* ComboBox36;   // "Клиент"
  app::LookupCombo* ComboBox41;   // "Псевдоним"
  app::LookupCombo* ComboBox35;   // "ККТ тип"
  app::LookupCombo* ComboBox34;   // "ККМ номер"
  QCheckBox* CheckBox14;          // "С загрузкой"
  app::LookupCombo* ComboBox38;   // "Договор": number
  app::LookupCombo* ComboBox39;   // "Договор": suffix
  app::LookupCombo* ComboBox37;   // "Голограмма СО": number/year
  QDateEdit* DateTimePicker7;     // year of the СО sticker
  QCheckBox* CheckBox7;           // "Статус" of the СО sticker
  QPushButton* Button7;           // "Записать СО"
  app::LookupCombo* ComboBox40;   // "Голограмма ГР": number/year
  QDateEdit* DateTimePicker8;     // year of the ГР sticker
  QCheckBox* CheckBox8;           // "Статус" of the ГР sticker
  QPushButton* Button8;           // "Записать ГР"
  QLineEdit* Edit17;              // "Информация по голограмам активных на ККМ"

  bool ComboBox34KeyDown(int key);
  bool ComboBox36KeyDown(int key);
  bool ComboBox41KeyDown(int key);
  void ComboBox38Change();
  void Button7Click();
  void Button8Click();

  void load_kkm_holograms();
  void show_hologram_status();
  void write_hologram(const QString& type);
  void link_active_hologram(const QString& type);
  void load_pseudonym_clients();
  void load_client_pseudonym();

 private:
  void create_controls();
  void lay_out();
  void connect_controls();
  void number_changed(app::LookupCombo& box);

  app::TDM& tdm_;
  std::vector<QDate> so_years_;
  std::vector<QDate> gr_years_;
};

}  // namespace forms
