/*
 * Maps a null date to the picker's minimum date and back, so a real date equal to that minimum
 * reads as null.
 */
#include "app/optional_date.h"

#include <QDateEdit>

namespace app {

void allow_no_date(QDateEdit& picker) { picker.setSpecialValueText(QStringLiteral(" ")); }

void show_date(QDateEdit& picker, QDate date) { picker.setDate(date.isValid() ? date : picker.minimumDate()); }

QDate shown_date(const QDateEdit& picker) {
  return picker.date() == picker.minimumDate() ? QDate() : picker.date();
}

}  // namespace app
