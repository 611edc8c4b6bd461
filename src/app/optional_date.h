#pragma once
// Date pickers of fields that may hold no date: the picker's earliest date stands for none, shows
// blank and reads back as a null date, which is written as null. Showing a row always sets the
// picker, so a row without a date never keeps the date of the row shown before.

#include <QDate>

class QDateEdit;

namespace app {

// Lets the picker show "no date".
void allow_no_date(QDateEdit& picker);
// Shows the date, or none when it is null.
void show_date(QDateEdit& picker, QDate date);
// The date shown, or a null date when none is shown.
QDate shown_date(const QDateEdit& picker);

}  // namespace app
