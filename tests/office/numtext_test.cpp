#include "office/numtext.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(NumText, MoneyText) {
  const std::pair<const char*, const char*> cases[] = {
      {"5", "5.00"},   {"12,5", "12.50"}, {",75", "0.75"},  {"3.456", "3.45"}, {"", "0.00"},
      {"1,2,3", "1.23"}, {"7.", "7.00"}, {"0.999", "0.99"}, {"1200", "1200.00"}, {"1.2.3", "1.23"},
  };
  for (const auto& [typed, expected] : cases)
    EXPECT_EQ(office::money_text(QString::fromUtf8(typed)), QString::fromUtf8(expected)) << typed;
  EXPECT_EQ(office::money_text_local(QStringLiteral("12,5"), QLatin1Char(',')), QStringLiteral("12,50"));
}

TEST(NumText, PadLeft) {
  EXPECT_EQ(office::pad_left(QStringLiteral("12"), u'0', 4), QStringLiteral("0012"));
  EXPECT_EQ(office::pad_left(QStringLiteral("7"), u'0', 4), QStringLiteral("0007"));
  EXPECT_EQ(office::pad_left(QStringLiteral("1234"), u'0', 4), QStringLiteral("1234"));
  EXPECT_EQ(office::pad_left(QStringLiteral("12345"), u'0', 4), QStringLiteral("12345"));
  EXPECT_EQ(office::pad_left(QStringLiteral("5"), u'0', 2), QStringLiteral("05"));
}

TEST(NumText, IntText) {
  EXPECT_EQ(office::int_text(QStringLiteral(" 0042 ")), QStringLiteral("42"));
  EXPECT_EQ(office::int_text(QStringLiteral("-7")), QStringLiteral("-7"));
  EXPECT_THROW(office::int_text(QStringLiteral("4 2")), std::invalid_argument);
  EXPECT_THROW(office::int_text(QStringLiteral("")), std::invalid_argument);
  EXPECT_THROW(office::int_text(QStringLiteral("1.5")), std::invalid_argument);
}

}  // namespace
