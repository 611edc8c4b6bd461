#pragma once
// Control digits of Russian registration numbers and of EAN-13 factory numbers. Each maker
// takes the digits in front of the control digit(s) and returns the whole number; each check
// takes a whole number. Texts are ASCII digits.

#include <string>
#include <string_view>

namespace demo {

// INN of an organisation: nine digits + one control digit.
std::string inn10(std::string_view first9);
// INN of a person (entrepreneur): ten digits + two control digits.
std::string inn12(std::string_view first10);
bool inn_valid(std::string_view inn);

// OGRN of an organisation: twelve digits + (number mod 11) mod 10.
std::string ogrn13(std::string_view first12);
// OGRNIP of an entrepreneur: fourteen digits + (number mod 13) mod 10.
std::string ogrnip15(std::string_view first14);
bool ogrn_valid(std::string_view ogrn);

// EAN-13 (the EKLZ factory number): twelve digits + check digit.
std::string ean13(std::string_view first12);
bool ean13_valid(std::string_view number);

// Bank accounts, 20 digits whose ninth digit is the control key of the Bank of Russia rule: a
// correspondent account is keyed with "0" and the fifth and sixth BIK digits, a settlement
// account with the last three BIK digits. `account` is any 20 digits; its ninth digit is replaced.
std::string keyed_correspondent_account(std::string_view account, std::string_view bik);
std::string keyed_settlement_account(std::string_view account, std::string_view bik);
bool correspondent_account_valid(std::string_view account, std::string_view bik);
bool settlement_account_valid(std::string_view account, std::string_view bik);

}  // namespace demo
