#pragma once
// Today's date as every window reads it: the system's date, or the one a test fixes.

#include <QDateTime>

namespace app {

QDate today();

// Fixes today's date for the windows; an invalid date gives the system's date back.
void set_today(QDate date);

// The date and time now: the system's, the fixed date at the system's time, or the moment a test
// fixes (which fixes today too); an invalid moment gives the system's back.
QDateTime now();
void set_now(QDateTime moment);

}  // namespace app
