/*
 * Computes the control digits of registration numbers, EAN-13 numbers and bank accounts, and
 * checks whole numbers against them. The makers demand an exact count of ASCII digits and throw
 * std::invalid_argument otherwise, while the checks answer false for malformed text. Checks of
 * registration and EAN-13 numbers cut off the control digits and run the maker again, so each rule
 * is written once. Account checks recompute the key and compare it with the ninth digit. The only
 * shared state is constant tables, so calls may come in any order.
 */
#include "russian_numbers.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace demo {
namespace {

// An empty text passes, so callers test the length as well.
bool all_digits(std::string_view s) {
  for (const char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

void require_digits(std::string_view s, std::size_t n) {
  if (s.size() != n || !all_digits(s)) throw std::invalid_argument("wrong digits for a control digit");
}

// Reads exactly N digits without a bounds check; the caller must have verified the length.
template <std::size_t N>
int weighted(std::string_view digits, const std::array<int, N>& weights) {
  int s = 0;
  for (std::size_t i = 0; i < N; ++i) s += (digits[i] - '0') * weights[i];
  return s;
}

char digit(int v) { return static_cast<char>('0' + v); }

// Each table's length fixes how many digits weighted() reads. The longer ones are the shorter ones
// with one more weight in front: 7, then 3.
constexpr std::array<int, 9> kInn10{2, 4, 10, 3, 5, 9, 4, 6, 8};
constexpr std::array<int, 10> kInn12a{7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
constexpr std::array<int, 11> kInn12b{3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8};

// A remainder of 10 becomes 0: a sum of 43 gives 43 mod 11 = 10, hence digit 0.
int inn_digit(int weighted_sum) { return weighted_sum % 11 % 10; }

// The longest input here is 14 digits, well within 64 bits.
std::uint64_t number_of(std::string_view digits) {
  std::uint64_t v = 0;
  for (const char c : digits) v = v * 10 + static_cast<std::uint64_t>(c - '0');
  return v;
}

// For 123456789012 the sum is 26 + 3 × 22 = 92, so the digit is 8. The outer mod 10 turns 10 into
// 0 when the sum already ends in 0.
int ean13_digit(std::string_view first12) {
  int s = 0;
  for (std::size_t i = 0; i < 12; ++i) s += (first12[i] - '0') * (i % 2 == 0 ? 1 : 3);
  return (10 - s % 10) % 10;
}

// The 23 digits prefix + account weighted 7, 1, 3, ... with the key position counted as 0; the
// key makes the whole sum a multiple of 10. Its weight is 3, so key = 7 × (−s) mod 10.
constexpr std::size_t kKeyPosition = 8;

int account_key(std::string_view prefix3, std::string_view account) {
  const std::string all = std::string(prefix3) + std::string(account);
  int s = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Skipping the key's place makes the result independent of the digit standing there, so the
    // same function serves both making and checking.
    if (i == 3 + kKeyPosition) continue;
    static constexpr int kWeights[3] = {7, 1, 3};
    s += (all[i] - '0') * kWeights[i % 3];
  }
  // Multiplying by 3 equals 7 × (−s) modulo 10. With s = 124 the key is 2, and 124 + 2 × 3 = 130.
  return (s % 10) * 3 % 10;
}

std::string keyed(std::string_view account, std::string_view prefix3) {
  require_digits(account, 20);
  std::string out(account);
  out[kKeyPosition] = digit(account_key(prefix3, account));
  return out;
}

// BIK 123456789 gives "056" here and "789" in settlement_prefix.
std::string correspondent_prefix(std::string_view bik) {
  require_digits(bik, 9);
  return "0" + std::string(bik.substr(4, 2));
}

std::string settlement_prefix(std::string_view bik) {
  require_digits(bik, 9);
  return std::string(bik.substr(6, 3));
}

bool key_matches(std::string_view account, std::string_view bik, std::string (*prefix)(std::string_view)) {
  // The BIK is tested before prefix(bik) runs, because that call would throw on a malformed one.
  if (account.size() != 20 || !all_digits(account) || bik.size() != 9 || !all_digits(bik)) return false;
  return account[kKeyPosition] == digit(account_key(prefix(bik), account));
}

// Valid when the maker, given the digits before the control digits, gives the number back.
bool remade(std::string_view number, std::size_t controls, std::string (*make)(std::string_view)) {
  // The digit test must come first: it keeps the maker from throwing on letters. Callers have
  // already fixed the length.
  return all_digits(number) && make(number.substr(0, number.size() - controls)) == number;
}

}  // namespace

std::string inn10(std::string_view first9) {
  require_digits(first9, 9);
  return std::string(first9) + digit(inn_digit(weighted(first9, kInn10)));
}

std::string inn12(std::string_view first10) {
  require_digits(first10, 10);
  std::string out = std::string(first10) + digit(inn_digit(weighted(first10, kInn12a)));
  // The second control digit is weighted over eleven digits, the first control digit included, so
  // the two cannot be computed in the other order.
  return out + digit(inn_digit(weighted(out, kInn12b)));
}

bool inn_valid(std::string_view inn) {
  return inn.size() == 10 ? remade(inn, 1, inn10) : inn.size() == 12 && remade(inn, 2, inn12);
}

std::string ogrn13(std::string_view first12) {
  require_digits(first12, 12);
  // The remainder is of the whole number, not of a digit sum: 100000000000 mod 11 is 10, which
  // becomes 0.
  return std::string(first12) + digit(static_cast<int>(number_of(first12) % 11 % 10));
}

std::string ogrnip15(std::string_view first14) {
  require_digits(first14, 14);
  return std::string(first14) + digit(static_cast<int>(number_of(first14) % 13 % 10));
}

bool ogrn_valid(std::string_view ogrn) {
  return ogrn.size() == 13 ? remade(ogrn, 1, ogrn13) : ogrn.size() == 15 && remade(ogrn, 1, ogrnip15);
}

std::string ean13(std::string_view first12) {
  require_digits(first12, 12);
  return std::string(first12) + digit(ean13_digit(first12));
}

bool ean13_valid(std::string_view number) { return number.size() == 13 && remade(number, 1, ean13); }

std::string keyed_correspondent_account(std::string_view account, std::string_view bik) {
  return keyed(account, correspondent_prefix(bik));
}

std::string keyed_settlement_account(std::string_view account, std::string_view bik) {
  return keyed(account, settlement_prefix(bik));
}

bool correspondent_account_valid(std::string_view account, std::string_view bik) {
  return key_matches(account, bik, correspondent_prefix);
}

bool settlement_account_valid(std::string_view account, std::string_view bik) {
  return key_matches(account, bik, settlement_prefix);
}

}  // namespace demo
