#pragma once
// The tab "Регистрация" of the passport window: fields only; nothing fills, reads or writes them.

#include "forms/psapver_/passport_tab.h"

class QDateEdit;
class QLineEdit;

namespace app {
class LookupCombo;
}

namespace forms {

class RegistrationTab : public PassportTab {
  Q_OBJECT
 public:
  explicit RegistrationTab(QWidget* parent = nullptr);

  app::LookupCombo* ComboBox68;   // "Клиент"
  QDateEdit* DateTimePicker15;    // "Дата"
  QLineEdit* Edit23;              // "Рег. номер"
  app::LookupCombo* ComboBox69;   // "Тип ККМ"
  app::LookupCombo* ComboBox70;   // "ККМ"
  app::LookupCombo* ComboBox71;   // "Мастер"
  QLineEdit* Edit25;              // "Пароль НИ"
  QLineEdit* Edit29;              // "Дополнительная информация"
};

}  // namespace forms
