#include "russian_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Published numbers (a bank's INN and OGRN, the seed's own requisites, EAN-13 examples): the
// makers must reproduce them from their leading digits, and one changed digit must fail.
struct Known {
  const char* number;
  std::string (*make)(std::string_view);
  bool (*valid)(std::string_view);
};

const Known kKnown[] = {
    {"7707083893", demo::inn10, demo::inn_valid},
    {"500100732259", demo::inn12, demo::inn_valid},
    {"1027700132195", demo::ogrn13, demo::ogrn_valid},
    {"1026300123453", demo::ogrn13, demo::ogrn_valid},
    {"304500116000157", demo::ogrnip15, demo::ogrn_valid},
    {"4600000000008", demo::ean13, demo::ean13_valid},
    {"1234567890128", demo::ean13, demo::ean13_valid},
    {"4006381333931", demo::ean13, demo::ean13_valid},
    {"0000000000000", demo::ean13, demo::ean13_valid},
};

std::string with_last_changed(std::string s) {
  s.back() = s.back() == '9' ? '0' : static_cast<char>(s.back() + 1);
  return s;
}

TEST(RussianNumbers, KnownNumbersAreRebuiltAndOneWrongDigitFails) {
  for (const Known& k : kKnown) {
    const std::string number = k.number;
    const std::size_t checks = number.size() == 12 ? 2 : 1;
    EXPECT_EQ(k.make(number.substr(0, number.size() - checks)), number);
    EXPECT_TRUE(k.valid(number)) << number;
    EXPECT_FALSE(k.valid(with_last_changed(number))) << number;
  }
}

TEST(RussianNumbers, WrongLengthsAndLettersFail) {
  EXPECT_FALSE(demo::inn_valid("770708389"));
  EXPECT_FALSE(demo::inn_valid("77070838931"));
  EXPECT_FALSE(demo::inn_valid("77070838A3"));
  EXPECT_FALSE(demo::ogrn_valid("10277001321950"));
  EXPECT_FALSE(demo::ean13_valid("123456789012"));
  EXPECT_THROW(demo::inn10("77070838"), std::invalid_argument);
}

// The control key is the ninth digit; correspondent accounts are keyed with "0" and BIK digits
// 5-6, settlement accounts with the last three BIK digits.
TEST(RussianNumbers, AccountKeysFollowTheBik) {
  struct Account {
    const char* account;
    const char* bik;
    bool correspondent;
  };
  const Account accounts[] = {
      {"30101810400000000225", "044525225", true},
      {"30101810200000000607", "043601607", true},
      {"40702810154400012345", "043601607", false},
      {"40702810938000012345", "044525225", false},
  };
  for (const Account& a : accounts) {
    std::string blank = a.account;
    blank[8] = '0';
    const auto make = a.correspondent ? demo::keyed_correspondent_account : demo::keyed_settlement_account;
    const auto valid = a.correspondent ? demo::correspondent_account_valid : demo::settlement_account_valid;
    EXPECT_EQ(make(blank, a.bik), a.account);
    EXPECT_TRUE(valid(a.account, a.bik)) << a.account;
    std::string wrong = a.account;
    wrong[8] = wrong[8] == '9' ? '0' : static_cast<char>(wrong[8] + 1);
    EXPECT_FALSE(valid(wrong, a.bik)) << wrong;
  }
  // The same account does not carry the key of another bank's BIK.
  EXPECT_FALSE(demo::correspondent_account_valid("30101810400000000225", "043601607"));
}

}  // namespace
