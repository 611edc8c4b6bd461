#pragma once
// The contract card's address panel: kind of activity and trade point, the installation's
// address, telephone and place, the tax inspectorate with its town, the KPP and the
// separate-subdivision block.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace app {
class LookupCombo;
}

namespace forms {

class AddressPanel : public QWidget {
  Q_OBJECT
 public:
  explicit AddressPanel(QWidget* parent);

  app::LookupCombo* ComboBox9;   // "Вид деятельности"
  app::LookupCombo* ComboBox10;  // "Тип торговой точки"
  app::LookupCombo* ComboBox11;  // "Город"
  QComboBox* ComboBox14;         // kind of street ("УЛ" at start)
  app::LookupCombo* ComboBox13;  // "Адрес ": street; its text is also the street search text
  QLineEdit* Edit10;             // "Дом"
  QLineEdit* Edit11;             // "Тел"
  QLineEdit* Edit12;             // "Место установки"
  app::LookupCombo* ComboBox17;  // "Налоговая"
  app::LookupCombo* ComboBox18;  // "Город ИФНС": the inspectorate's town, not editable
  QLineEdit* Edit3;              // "КПП": digits, at most 9, no upper case
  QCheckBox* CheckBox6;          // "ОП": the separate-subdivision block
  QLineEdit* Edit15;             // first line of that block
  QLineEdit* Edit16;             // second line of that block

 private:
  void create_controls();
  void lay_out();
};

}  // namespace forms
