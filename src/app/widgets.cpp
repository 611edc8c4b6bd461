#include "app/widgets.h"

#include "app/clock.h"
#include "app/lookup_combo.h"
#include "app/text_filters.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace app {

QPushButton* make_button(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Enter belongs to the fields (searches, moving on); no button presses itself on it.
  button->setAutoDefault(false);
  return button;
}

QLineEdit* make_edit(QWidget* parent, const QString& name, bool upper) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  if (upper) force_upper_case(edit);
  return edit;
}

QDateEdit* make_date_picker(QWidget* parent, const QString& name) {
  auto* picker = new QDateEdit(app::today(), parent);
  picker->setObjectName(name);
  picker->setDisplayFormat(kDateFormat);
  picker->setCalendarPopup(true);
  return picker;
}

QDateEdit* make_year_picker(QWidget* parent, const QString& name) {
  QDateEdit* picker = make_date_picker(parent, name);
  picker->setDisplayFormat(QStringLiteral("yyyy"));
  return picker;
}

LookupCombo* make_lookup(QWidget* parent, const QString& name, const QString& label, bool editable, bool upper,
                         Placeholder placeholder) {
  auto* combo = new LookupCombo(parent, editable, upper, placeholder);
  combo->setObjectName(name);
  combo->set_label(label);
  return combo;
}

}  // namespace app
