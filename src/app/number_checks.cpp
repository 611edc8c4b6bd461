/*
 * Tests document numbers by length and control digits, and gathers the failures into one text the
 * operator may override. The validators that do arithmetic check the digit count first, since
 * digit_at relies on it. The findings functions run their tests without stopping at the first
 * failure, so the operator sees the results together; write_anyway then asks once, and the answer
 * decides whether the caller goes on.
 */
#include "app/number_checks.h"

#include "app/dialogs.h"
#include "office/numtext.h"

#include <array>
#include <cstdint>
#include <span>

namespace app {
namespace {

using office::all_digits;

bool digits_of_length(const QString& text, qsizetype length) { return text.size() == length && all_digits(text); }

// The index must be inside the text and the character a digit; callers test this first.
int digit_at(const QString& text, qsizetype i) { return text.at(i).unicode() - u'0'; }

int weighted(const QString& digits, std::span<const int> weights) {
  int s = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) s += digit_at(digits, static_cast<qsizetype>(i)) * weights[i];
  return s;
}

// One weight per digit in front of the control digit. The second 12-digit table has eleven, so it
// also covers the first control digit.
constexpr std::array kInn10{2, 4, 10, 3, 5, 9, 4, 6, 8};
constexpr std::array kInn12First{7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
constexpr std::array kInn12Second{3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8};

// A remainder of 10 becomes 0: a sum of 21 gives 21 % 11 = 10, then 0.
int inn_control(int weighted_sum) { return weighted_sum % 11 % 10; }

// The remainder of the number formed by the first `count` digits.
int remainder_of(const QString& digits, qsizetype count, int divisor) {
  // Callers pass at most 14 digits, more than 32 bits can hold but well within 64.
  std::uint64_t value = 0;
  for (qsizetype i = 0; i < count; ++i) value = value * 10 + static_cast<std::uint64_t>(digit_at(digits, i));
  return static_cast<int>(value % static_cast<std::uint64_t>(divisor));
}

// The three digits in front of the account and the account's 20 digits, weighted 7, 1, 3, ...:
// a keyed account makes the sum a multiple of ten.
bool account_key_matches(const QString& prefix, const QString& account) {
  static constexpr int kWeights[3] = {7, 1, 3};
  const QString all = prefix + account;
  int s = 0;
  for (qsizetype i = 0; i < all.size(); ++i) s += digit_at(all, i) * kWeights[i % 3];
  // Multiplying by 3 does not change the test, as 3 and 10 share no factor: a sum of 120 gives 0
  // and passes, 124 gives 4 * 3 % 10 = 2 and fails.
  return s % 10 * 3 % 10 == 0;
}

void add_line(QString& findings, bool fault, const QString& line) {
  if (fault) findings += line + u'\n';
}

}  // namespace

bool inn_is_valid(const QString& inn) {
  // For 1234567894 the weighted sum is 279, 279 % 11 is 4, and the last digit is 4, so it passes.
  if (digits_of_length(inn, 10)) return inn_control(weighted(inn, kInn10)) == digit_at(inn, 9);
  if (digits_of_length(inn, 12))
    return inn_control(weighted(inn, kInn12First)) == digit_at(inn, 10) &&
           inn_control(weighted(inn, kInn12Second)) == digit_at(inn, 11);
  return false;
}

bool ogrn_is_valid(const QString& ogrn) {
  // For 1000000000000 the first twelve digits leave 10 modulo 11, compared as 0 with the last
  // digit.
  if (digits_of_length(ogrn, 13)) return remainder_of(ogrn, 12, 11) % 10 == digit_at(ogrn, 12);
  if (digits_of_length(ogrn, 15)) return remainder_of(ogrn, 14, 13) % 10 == digit_at(ogrn, 14);
  return false;
}

bool ks_is_valid(const QString& account, const QString& bik) {
  // The account needs the BIK only up to its sixth digit.
  if (!digits_of_length(account, 20) || bik.size() < 6 || !all_digits(bik)) return false;
  // A BIK of 012345678 gives the prefix 045.
  return account_key_matches(QStringLiteral("0") + bik.mid(4, 2), account);
}

bool eklz_zn_valid(const QString& zn) {
  if (!digits_of_length(zn, 13)) return false;
  int s = 0;
  for (qsizetype i = 0; i < 12; ++i) s += digit_at(zn, i) * (i % 2 == 0 ? 1 : 3);
  // For 1234567890128 the sum is 92, so 8 + 2 = 10 passes; a is 0 when both parts are 0.
  const int a = digit_at(zn, 12) + s % 10;
  return a == 0 || a == 10;
}

bool hologram_number_valid(const QString& number) { return number.size() == kHologramLength; }

bool passport_number_valid(const QString& number) { return number.size() == kPassportLength; }

bool eklz_rn_valid(const QString& rn) { return rn.size() == kEklzRnLength; }

bool has_length(const QString& text, int length) { return text.size() == length; }

QString kkm_card_findings(const RegisterCardNumbers& card) {
  QString findings;
  add_line(findings, !has_length(card.factory_number, card.factory_number_length),
           QStringLiteral("Не правильно введен заводской номер KKM"));
  add_line(findings, !has_length(card.text_part, card.text_part_length),
           QStringLiteral("Не правильно введен текст номера KKM"));
  add_line(findings, card.registration_number.trimmed().isEmpty(), QStringLiteral("Не правильно введен рег. номер KKM"));
  add_line(findings, !hologram_number_valid(card.hologram_gr),
           QStringLiteral("Не правильно введен номер голограммы ГР"));
  add_line(findings, card.hologram_gr_year != card.issue_year,
           QStringLiteral("Год голограммы ГР не равен году выпуска ККМ"));
  add_line(findings, !hologram_number_valid(card.hologram_so),
           QStringLiteral("Не правильно введен номер голограммы СО"));
  add_line(findings, !passport_number_valid(card.passport_number),
           QStringLiteral("Не правильно введен номер паспорта версии"));
  add_line(findings, card.passport_version.isEmpty(), QStringLiteral("Не правильно введена версия KKM"));
  if (card.eklz_shown) {
    // A number under six characters gives two lines, as it also fails the 13-digit test; one of
    // six to twelve gives only the second.
    add_line(findings, card.eklz_zn.size() < kEklzZnShortest, QStringLiteral("Не правильно введен заводской номер ЭКЛЗ"));
    add_line(findings, !eklz_zn_valid(card.eklz_zn), QStringLiteral("Не верна контрольная сумма номера ЭКЛЗ"));
    add_line(findings, !eklz_rn_valid(card.eklz_rn),
             QStringLiteral("Не правильно введен регистрационный номер ЭКЛЗ"));
  }
  return findings;
}

QString eklz_pair_findings(const QString& rn, const QString& zn) {
  const QString r = rn.trimmed();
  const QString z = zn.trimmed();
  QString findings;
  add_line(findings, z.size() < kEklzZnShortest, QStringLiteral("Не правильно введен заводской номер ЭКЛЗ"));
  add_line(findings, !eklz_zn_valid(z), QStringLiteral("Не совпадает контрольная сумма заводского номера ЭКЛЗ"));
  add_line(findings, !eklz_rn_valid(r), QStringLiteral("Не правильно введен регистрационный номер ЭКЛЗ"));
  return findings;
}

bool write_anyway(Dialogs& dialogs, const QString& findings, const QString& question) {
  if (findings.isEmpty()) return true;
  return dialogs.ask(findings + question + u'\n', kFindingsCaption);
}

// True may also mean that the operator chose to write despite the findings, so it does not prove
// the numbers valid.
bool check_kkm_card(Dialogs& dialogs, const RegisterCardNumbers& card) {
  return write_anyway(dialogs, kkm_card_findings(card), kWriteQuestion);
}

bool check_eklz_pair(Dialogs& dialogs, const QString& rn, const QString& zn) {
  return write_anyway(dialogs, eklz_pair_findings(rn, zn), kWriteQuestion);
}

}  // namespace app
