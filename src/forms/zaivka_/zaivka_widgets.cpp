/*
 * Builds small form pieces: a field row with its caption, a time picker in the format of
 * kTimeFormat, and a date and time pair that the user edits or the context's clock fills.
 */
#include "forms/zaivka_/zaivka_widgets.h"

#include "app/widgets.h"
#include "forms/zaivka_/context.h"
#include "forms/zaivka_/request_list.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimeEdit>

namespace forms::zaivka {

QHBoxLayout* captioned(QWidget* parent, const QString& caption, QWidget* field) {
  auto* label = new QLabel(caption, parent);
  label->setBuddy(field);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(field, 1);
  return row;
}

QTimeEdit* make_time_picker(QWidget* parent, const QString& name) {
  return app::make_time_picker(parent, name, kTimeFormat);
}

void follow_clock(Context& context, const QCheckBox& current, QDateEdit& date, QTimeEdit& time) {
  const bool on = current.isChecked();
  date.setEnabled(!on);
  time.setEnabled(!on);
  if (!on) return;
  // The clock is read once for both fields, so midnight cannot fall between the date and the time.
  const QDateTime now = context.now();
  date.setDate(now.date());
  time.setTime(now.time());
}

}  // namespace forms::zaivka
