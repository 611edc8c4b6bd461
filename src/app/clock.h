#pragma once
// Today's date as every window reads it: the system's date, or the one a test fixes.

#include <QDate>

namespace app {

QDate today();

// Fixes today's date for the windows; an invalid date gives the system's date back.
void set_today(QDate date);

}  // namespace app
