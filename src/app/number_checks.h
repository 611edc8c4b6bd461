#pragma once
// The shapes of the numbers copied from registration papers, cash registers and their fiscal
// parts: the control digits of INN, OGRN / OGRNIP, bank accounts and the EKLZ factory number, the
// fixed lengths of holograms, version passports and EKLZ registration numbers, and the two soft
// checks of a register card and of an EKLZ pair. Every rule takes plain texts: a text holding
// anything but the digits a rule needs is simply not valid, never an error.

#include <QString>

namespace app {

class Dialogs;

// The taxpayer number: 10 digits (an organisation, one control digit) or 12 (a person, two).
bool inn_is_valid(const QString& inn);
// The state registration number: 13 digits (mod 11) or 15 of a sole proprietor (mod 13); a
// remainder above 9 compares by its last digit.
bool ogrn_is_valid(const QString& ogrn);
// The control key (ninth digit) of a 20-digit correspondent account by the Bank of Russia rule:
// the account preceded by "0" and the BIK's fifth and sixth digits; a BIK of fewer than six
// digits fits no account.
bool ks_is_valid(const QString& account, const QString& bik);
// The EKLZ factory number: 13 digits whose last is the EAN-13 check digit.
bool eklz_zn_valid(const QString& zn);

inline constexpr int kHologramLength = 7;
inline constexpr int kPassportLength = 7;
inline constexpr int kEklzRnLength = 10;
// An EKLZ factory number shorter than this is not accepted as entered at all.
inline constexpr int kEklzZnShortest = 6;

// Hologram stickers (ГР, СО) and version passports: exactly 7 characters.
bool hologram_number_valid(const QString& number);
bool passport_number_valid(const QString& number);
// The EKLZ registration number: exactly 10 characters.
bool eklz_rn_valid(const QString& rn);
// The factory number of a register and its text part: exactly the model's count of characters
// (a model without a text part counts 0).
bool has_length(const QString& text, int length);

// What the register card holds when it is written, as the card shows it.
struct RegisterCardNumbers {
  QString factory_number;         // kkmnum
  int factory_number_length = 0;  // the model's kktnumcount
  QString text_part;              // kkmnumstring
  int text_part_length = 0;       // the model's KKTSTRINGCOUNT
  QString registration_number;    // kkmrnm; blanks around it do not count
  QString hologram_gr;
  int hologram_gr_year = 0;
  int issue_year = 0;             // the register's date of manufacture
  QString hologram_so;
  QString passport_number;
  QString passport_version;
  bool eklz_shown = false;        // the model has an EKLZ: only then are its numbers tested
  QString eklz_zn;
  QString eklz_rn;
};

// The findings of the register card, one line each followed by a line break; empty when all is
// right.
QString kkm_card_findings(const RegisterCardNumbers& card);
// The findings of an EKLZ pair (both numbers trimmed first).
QString eklz_pair_findings(const QString& rn, const QString& zn);

// Soft checks: no findings pass; otherwise the findings are asked with question (and a line
// break) appended, caption "Ошибка ввода данных"; Yes passes, any other answer refuses.
bool write_anyway(Dialogs& dialogs, const QString& findings, const QString& question);
inline const QString kWriteQuestion = QStringLiteral("Записать в базу данных?");
inline const QString kFindingsCaption = QStringLiteral("Ошибка ввода данных");

// Before a register is added or changed; the window first colours its EKLZ pair (colour_eklz_pair)
// and trims its registration-number field.
bool check_kkm_card(Dialogs& dialogs, const RegisterCardNumbers& card);
// Before a new EKLZ row is written; the window trims both fields first.
bool check_eklz_pair(Dialogs& dialogs, const QString& rn, const QString& zn);

}  // namespace app
