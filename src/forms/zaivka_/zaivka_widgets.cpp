#include "forms/zaivka_/zaivka_widgets.h"

#include "app/widgets.h"
#include "forms/zaivka_/context.h"
#include "forms/zaivka_/request_list.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QTimeEdit>

namespace forms::zaivka {

QTimeEdit* make_time_picker(QWidget* parent, const QString& name) {
  return app::make_time_picker(parent, name, kTimeFormat);
}

void follow_clock(Context& context, const QCheckBox& current, QDateEdit& date, QTimeEdit& time) {
  const bool on = current.isChecked();
  date.setEnabled(!on);
  time.setEnabled(!on);
  if (!on) return;
  const QDateTime now = context.now();
  date.setDate(now.date());
  time.setTime(now.time());
}

}  // namespace forms::zaivka
