#pragma once
// Filters on typed characters and upper-case forcing. A rejected typed character is dropped;
// control characters (Backspace, Enter ...) always pass. Pasted or dropped text with a rejected
// character is refused whole (the filters also set the field's validator).

#include <QChar>
#include <QString>

class QLineEdit;
class QWidget;

namespace app {

// A text the program puts into the field (a load, a choice from a list) is shown from its start,
// with the caret at the start; what the operator types keeps the caret where the typing put it.
void show_start_on_load(QLineEdit* edit);

// Every typed character becomes its upper-case form.
void force_upper_case(QLineEdit* edit);

// Accepts "0" to "9".
void digit_filter(QLineEdit* edit);
// Accepts "0" to "9", "," and ".".
void decimal_filter(QLineEdit* edit);
// As decimal_filter; "," and "." are replaced by the system's decimal separator.
void decimal_separator_filter(QLineEdit* edit);

// The filters' rules on one character, for reuse and tests: the character to insert, or a null
// QChar when it is dropped.
QChar digit_rule(QChar c);
QChar decimal_rule(QChar c);
QChar decimal_separator_rule(QChar c, QChar separator);

}  // namespace app
