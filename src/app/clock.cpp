#include "app/clock.h"

namespace app {
namespace {

QDate& fixed_today() {
  static QDate date;
  return date;
}

}  // namespace

QDate today() { return fixed_today().isValid() ? fixed_today() : QDate::currentDate(); }

void set_today(QDate date) { fixed_today() = date; }

}  // namespace app
