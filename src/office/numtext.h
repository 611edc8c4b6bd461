#pragma once
// Number texts shared by every window: contract numbers, integers typed as text, money amounts.

#include <QString>

namespace office {

// text right-aligned in exactly width characters, filled on the left with pad. A text longer
// than width is returned whole (contract numbers above 9999 stay readable).
QString pad_left(const QString& text, QChar pad, int width);

// True when the text is not empty and holds the digits 0-9 only (no sign, blank or separator).
bool all_digits(const QString& text);

// The integer in text (blanks around it allowed) without blanks and leading zeros. A text that
// is not an integer raises std::invalid_argument with a Russian message.
QString int_text(const QString& text);

// The text without the blanks (also no-break and thin ones) that stand between digit groups:
// "1 000,50" → "1000,50". Other blanks stay.
QString without_group_blanks(const QString& text);

// A typed amount (digit groups may be parted by blanks) with exactly two decimals and "." as separator; the fraction is truncated.
QString money_text(const QString& text);

// As money_text, with the given decimal separator (the system locale's by default).
QString money_text_local(const QString& text);
QString money_text_local(const QString& text, QChar separator);

// The decimal separator of the operating system's locale.
QChar system_decimal_separator();

// Amounts in Russian words, as financial documents print them.
//
// number_in_words: the decimal digits of a whole number from 0 to 999 999 999, without leading
// zeros, in words, each word followed by one blank ("двадцать одна тысяча "); 0 is "Ноль ".
// The thousands are feminine and an empty group of thousands is not named. Any other text gives
// the empty text.
QString number_in_words(const QString& digits);

// The roubles and kopecks texts of an amount: split at the first "," (else the first "."); no
// separator gives kopecks "00", a leading one roubles "0" and the kopecks after it (nothing for
// a separator alone), a trailing one kopecks "00".
struct AmountParts {
  QString roubles;
  QString kopecks;
  bool operator==(const AmountParts&) const = default;
};
AmountParts split_amount(const QString& text);

// "12345,67" (or "12 345,67") as "Двенадцать тысяч триста сорок пять  руб. 67 коп. ": the roubles in words with a
// capital first letter, " руб. ", the kopecks in figures without leading zeros, " коп. ". The
// kopecks are the first two places after the separator ("12,5" is 50 kopecks; "00" stays
// "00"). The empty text when the amount cannot be read or is outside 0 to 999 999 999 roubles.
QString amount_in_words(const QString& text);

// A date text dd.mm.yyyy in words: "2 января 2024 г.". A text that is not a valid date raises
// std::invalid_argument with the message "\"<text>\" - такой даты нет!".
QString date_in_words(const QString& date_text);

// The rouble words of amount_in_words followed by one blank ("Двенадцать "), the empty text
// when the amount cannot be read.
QString rouble_words(const QString& text);

}  // namespace office
