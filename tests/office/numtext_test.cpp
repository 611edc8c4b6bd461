/*
 * Checks, with tables of input and exact expected text, how typed amounts, whole numbers and dates
 * are normalised and written out in Russian words. Blanks at the end of a result are part of what
 * is compared. The functions refuse bad input in different ways, and the tests fix which does
 * what: int_text and date_in_words throw std::invalid_argument, while the functions that write
 * numbers and amounts in words return an empty string.
 */
#include "office/numtext.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

namespace {

// The first comma or point parts roubles from kopecks and later ones are dropped, so "1,2,3" gives
// 1.23. Digits past the second are cut, not rounded: 3.456 gives 3.45 and 0.999 gives 0.99. Empty
// text counts as zero.
TEST(NumText, MoneyText) {
  const std::pair<const char*, const char*> cases[] = {
      {"5", "5.00"},   {"12,5", "12.50"}, {",75", "0.75"},  {"3.456", "3.45"}, {"", "0.00"},
      {"1,2,3", "1.23"}, {"7.", "7.00"}, {"0.999", "0.99"}, {"1200", "1200.00"}, {"1.2.3", "1.23"},
      // digit groups parted by blanks, no-break and narrow no-break blanks
      {"1 000", "1000.00"}, {"12 345,6", "12345.60"}, {"1\u00a0000\u00a0000,5", "1000000.50"},
      {"2\u202f500", "2500.00"}, {" 1 000 ", "1000.00"},
  };
  for (const auto& [typed, expected] : cases)
    EXPECT_EQ(office::money_text(QString::fromUtf8(typed)), QString::fromUtf8(expected)) << typed;
  // The local form takes the separator to write as an argument; money_text writes a point
  // whichever one was typed.
  EXPECT_EQ(office::money_text_local(QStringLiteral("12,5"), QLatin1Char(',')), QStringLiteral("12,50"));
}

// The last argument is a least width, not a limit: "12345" padded to 4 keeps all five digits.
TEST(NumText, PadLeft) {
  EXPECT_EQ(office::pad_left(QStringLiteral("12"), u'0', 4), QStringLiteral("0012"));
  EXPECT_EQ(office::pad_left(QStringLiteral("7"), u'0', 4), QStringLiteral("0007"));
  EXPECT_EQ(office::pad_left(QStringLiteral("1234"), u'0', 4), QStringLiteral("1234"));
  EXPECT_EQ(office::pad_left(QStringLiteral("12345"), u'0', 4), QStringLiteral("12345"));
  EXPECT_EQ(office::pad_left(QStringLiteral("5"), u'0', 2), QStringLiteral("05"));
}

// Blanks around the number and leading zeros go, and the sign stays. A blank inside, a fraction or
// empty text throws.
TEST(NumText, IntText) {
  EXPECT_EQ(office::int_text(QStringLiteral(" 0042 ")), QStringLiteral("42"));
  EXPECT_EQ(office::int_text(QStringLiteral("-7")), QStringLiteral("-7"));
  EXPECT_THROW(office::int_text(QStringLiteral("4 2")), std::invalid_argument);
  EXPECT_THROW(office::int_text(QStringLiteral("")), std::invalid_argument);
  EXPECT_THROW(office::int_text(QStringLiteral("1.5")), std::invalid_argument);
}

}  // namespace

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// A thousand at the very front is written without "one" (1000, 1001), but after millions it has
// it: 1001000. Thousands are feminine, so 21000 takes "одна" where 21 million takes "один".
// Endings 11 to 19 take the plural of many: 111000 gives "тысяч", 101000 "тысяча". Zero alone is
// capitalised. The range ends at 999999999, and a leading zero, a sign or a blank gives an empty
// string.
TEST(NumText, NumberInWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "Ноль "},
      {"7", "семь "},
      {"10", "десять "},
      {"11", "одиннадцать "},
      {"15", "пятнадцать "},
      {"19", "девятнадцать "},
      {"110", "сто десять "},
      {"1000", "тысяча "},
      {"1001", "тысяча один "},
      {"2000", "две тысячи "},
      {"5000", "пять тысяч "},
      {"9000", "девять тысяч "},
      {"10000", "десять тысяч "},
      {"12345", "двенадцать тысяч триста сорок пять "},
      {"21000", "двадцать одна тысяча "},
      {"22000", "двадцать две тысячи "},
      {"101000", "сто одна тысяча "},
      {"111000", "сто одиннадцать тысяч "},
      {"1000000", "один миллион "},
      {"1000001", "один миллион один "},
      {"1001000", "один миллион одна тысяча "},
      {"5001200", "пять миллионов одна тысяча двести "},
      {"2000000", "два миллиона "},
      {"2500000", "два миллиона пятьсот тысяч "},
      {"11000000", "одиннадцать миллионов "},
      {"21012000", "двадцать один миллион двенадцать тысяч "},
      {"999999999", "девятьсот девяносто девять миллионов девятьсот девяносто девять тысяч девятьсот девяносто девять "},
      // outside the range or not plain digits
      {"1000000000", ""},
      {"", ""},
      {"012", ""},
      {"-5", ""},
      {"1 000", ""},
  };
  for (const auto& [digits, words] : cases) EXPECT_EQ(office::number_in_words(u(digits)), u(words)) << digits;
}

// The parts come back as typed, without padding: ",5" gives kopecks "5", not "50". Missing kopecks
// become "00" and missing roubles before a separator "0", but wholly empty text keeps its roubles
// empty. In "1.2,3" the split is at the comma and the point stays with the roubles.
TEST(NumText, SplitAmount) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"12345,67", "12345", "67"}, {"12.50", "12", "50"}, {"7,", "7", "00"}, {",5", "0", "5"},
      {"42", "42", "00"},          {"1.2,3", "1.2", "3"}, {"", "", "00"},
      {",", "0", ""},  // a separator alone: the kopecks are what follows it, nothing
  };
  for (const auto& [text, roubles, kopecks] : cases)
    EXPECT_EQ(office::split_amount(u(text)), (office::AmountParts{u(roubles), u(kopecks)})) << text;
}

// A single kopeck digit counts as tens, so "12,5" prints 50, while "21,05" prints 5 without its
// zero. More than two digits are cut: "1,119" gives 11. Blanks are dropped wherever they stand, so
// "1 2" is twelve. The double blank before "руб." is expected.
TEST(NumText, AmountInWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"12.50", "Двенадцать  руб. 50 коп. "},
      {"12,50", "Двенадцать  руб. 50 коп. "},
      {"12,5", "Двенадцать  руб. 50 коп. "},
      {"21,05", "Двадцать один  руб. 5 коп. "},
      {"7,", "Семь  руб. 00 коп. "},
      {"7", "Семь  руб. 00 коп. "},
      {"0", "Ноль  руб. 00 коп. "},
      {",99", "Ноль  руб. 99 коп. "},
      {"1,119", "Один  руб. 11 коп. "},
      {"5000,00", "Пять тысяч  руб. 00 коп. "},
      {"1000000,10", "Один миллион  руб. 10 коп. "},
      {"+3", "Три  руб. 00 коп. "},
      {"1 000", "Тысяча  руб. 00 коп. "},
      {"25\u00a0000,50", "Двадцать пять тысяч  руб. 50 коп. "},
      {"1 2", "Двенадцать  руб. 00 коп. "},
      {"12 руб", ""},
      // what cannot be read prints nothing
      {"", ""},
      {"abc", ""},
      {"12,ab", ""},
      {",", ""},
      {"12,-5", ""},
      {"-1", ""},
      {"1000000000", ""},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(office::amount_in_words(u(text)), u(words)) << text;
}

// Only the roubles are written, so the 50 kopecks of "1121,50" vanish. The first letter is a
// capital, unlike in number_in_words.
TEST(NumText, RoubleWords) {
  EXPECT_EQ(office::rouble_words(u("12")), u("Двенадцать "));
  EXPECT_EQ(office::rouble_words(u("1121,50")), u("Тысяча сто двадцать один "));
  EXPECT_EQ(office::rouble_words(u("x")), QString());
}

}  // namespace

namespace {

// Input needs two digits for day and month, so "2.1.2024" is refused like a day that does not
// exist; the output drops the day's leading zero.
TEST(NumText, DateInWords) {
  EXPECT_EQ(office::date_in_words(QStringLiteral("02.01.2024")), QString::fromUtf8("2 января 2024 г."));
  EXPECT_EQ(office::date_in_words(QStringLiteral("31.12.2025")), QString::fromUtf8("31 декабря 2025 г."));
  EXPECT_EQ(office::date_in_words(QStringLiteral("15.05.2008")), QString::fromUtf8("15 мая 2008 г."));
  for (const char* bad : {"31.02.2024", "2.1.2024", "", "01.13.2024"}) {
    // Caught by hand, not with EXPECT_THROW, because the message is compared too: it must quote
    // the input as typed.
    try {
      office::date_in_words(QString::fromUtf8(bad));
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("\"%1\" - такой даты нет!").arg(QString::fromUtf8(bad)));
    }
  }
}

}  // namespace
