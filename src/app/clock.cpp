/*
 * Serves the current date and time from two function-local statics that the setters overwrite,
 * using the system clock while they are invalid.
 */
#include "app/clock.h"

namespace app {
namespace {

QDate& fixed_today() {
  static QDate date;
  return date;
}

QDateTime& fixed_now() {
  static QDateTime moment;
  return moment;
}

}  // namespace

QDate today() {
  // A fixed date outranks the date of a fixed moment.
  if (fixed_today().isValid()) return fixed_today();
  return fixed_now().isValid() ? fixed_now().date() : QDate::currentDate();
}

void set_today(QDate date) { fixed_today() = date; }

QDateTime now() {
  if (fixed_now().isValid()) return fixed_now();
  return QDateTime(today(), QTime::currentTime());
}

void set_now(QDateTime moment) { fixed_now() = moment; }

}  // namespace app
