/*
 * Builds the fields of the registration tab and sets them out as a form of captions and inputs,
 * all of it in the constructor.
 */
#include "forms/psapver_/registration_tab.h"

#include "app/lookup_combo.h"
#include "app/widgets.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>

namespace forms {

RegistrationTab::RegistrationTab(QWidget* parent) : PassportTab(parent) {
  // Each control is given its member's name as a string, so the two must be changed together.
  ComboBox68 = app::make_lookup(this, QStringLiteral("ComboBox68"), QStringLiteral("Клиент"));
  DateTimePicker15 = app::make_date_picker(this, QStringLiteral("DateTimePicker15"));
  Edit23 = app::make_edit(this, QStringLiteral("Edit23"));
  ComboBox69 = app::make_lookup(this, QStringLiteral("ComboBox69"), QStringLiteral("Тип ККМ"));
  ComboBox70 = app::make_lookup(this, QStringLiteral("ComboBox70"), QStringLiteral("ККМ"));
  ComboBox71 = app::make_lookup(this, QStringLiteral("ComboBox71"), QStringLiteral("Мастер"));
  Edit25 = app::make_edit(this, QStringLiteral("Edit25"));
  Edit29 = app::make_edit(this, QStringLiteral("Edit29"));

  // Giving the tab to the layout installs it there, and the tab owns it; no separate setLayout or
  // delete is needed. The rows appear in the order they are added.
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("Клиент"), ComboBox68);
  form->addRow(QStringLiteral("Дата"), DateTimePicker15);
  form->addRow(QStringLiteral("Рег. номер"), Edit23);
  form->addRow(QStringLiteral("Тип ККМ"), ComboBox69);
  form->addRow(QStringLiteral("ККМ"), ComboBox70);
  form->addRow(QStringLiteral("Мастер"), ComboBox71);
  form->addRow(QStringLiteral("Пароль НИ"), Edit25);
  form->addRow(QStringLiteral("Дополнительная информация"), Edit29);
}

}  // namespace forms
