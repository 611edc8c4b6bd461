#pragma once
// Number texts shared by every window: contract numbers, integers typed as text, money amounts.

#include <QString>

namespace office {

// text right-aligned in exactly width characters, filled on the left with pad. A text longer
// than width is returned whole (contract numbers above 9999 stay readable).
QString pad_left(const QString& text, QChar pad, int width);

// The integer in text (blanks around it allowed) without blanks and leading zeros. A text that
// is not an integer raises std::invalid_argument with a Russian message.
QString int_text(const QString& text);

// A typed amount with exactly two decimals and "." as separator; the fraction is truncated.
QString money_text(const QString& text);

// As money_text, with the given decimal separator (the system locale's by default).
QString money_text_local(const QString& text);
QString money_text_local(const QString& text, QChar separator);

// The decimal separator of the operating system's locale.
QChar system_decimal_separator();

}  // namespace office
