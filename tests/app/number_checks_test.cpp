/*
 * Checks the number rules and the colouring of input fields that rests on them. A table runs INN,
 * OGRN, KS and EKLZ numbers through check(), which picks the function by the kind in the row.
 * Later tests go up a level: they build a register card or an EKLZ pair and compare the findings
 * as one string, then see that the soft checks put this text to the operator as a question and
 * return the answer. The last test watches widgets gain and lose their invalid mark.
 */
#include "app/number_checks.h"
#include "app/number_colouring.h"
#include "support/printers.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using support::Shown;

// Real published numbers (Sberbank, Alfa-Bank, VTB, Bank Saint Petersburg, a sole proprietor of
// the tax service's examples, shop barcodes); each invalid one differs from a valid one by one digit.
struct NumberCase {
  const char* kind;
  const char* number;
  const char* bik;  // the correspondent account's BIK
  bool valid;
};

// Maps a row to its check. Only KS needs the BIK, so the other kinds leave it empty. A kind that
// matches nothing is recorded as a failure in its own right: the false returned with it would
// otherwise satisfy a row that expects an invalid number.
bool check(const NumberCase& c) {
  const QString number = QString::fromLatin1(c.number);
  const QString kind = QString::fromLatin1(c.kind);
  if (kind == u"INN") return app::inn_is_valid(number);
  if (kind == u"OGRN") return app::ogrn_is_valid(number);
  if (kind == u"KS") return app::ks_is_valid(number, QString::fromLatin1(c.bik));
  if (kind == u"EKLZ") return app::eklz_zn_valid(number);
  ADD_FAILURE() << "unknown kind " << c.kind;
  return false;
}

TEST(NumberChecks, TableOfPublishedNumbers) {
  // Worked INN row: 7707083893 gives 7*2 + 7*4 + 0*10 + 7*3 + 0*5 + 8*9 + 3*4 + 8*6 + 9*8 = 267,
  // and 267 mod 11 = 3, the last digit. For OGRN, 102770013213 leaves 10 when divided by 11, so
  // the thirteenth digit must be 0. For KS, digits five and six of the BIK enter the sum, so the
  // account ending in 790 passes with 044030790 and fails with 044525790.
  const NumberCase cases[] = {
      {"INN", "7707083893", "", true},    // Sberbank
      {"INN", "7728168971", "", true},    // Alfa-Bank
      {"INN", "7831000027", "", true},    // Bank Saint Petersburg
      {"INN", "7707083894", "", false},   // last digit changed
      {"INN", "7707093893", "", false},   // a middle digit changed
      {"INN", "500100732259", "", true},  // a person, two control digits
      {"INN", "500100732269", "", false}, // first control digit wrong
      {"INN", "500100732258", "", false}, // second control digit wrong
      {"INN", "500100733259", "", false}, // a weighted digit changed
      {"INN", "50010073225", "", false},  // 11 digits
      {"INN", "770708389", "", false},
      {"INN", "", "", false},
      {"INN", "77070838a3", "", false},   // pasted letters are not valid, never an error
      {"INN", "7707083893 ", "", false},

      {"OGRN", "1027700132195", "", true},  // Sberbank
      {"OGRN", "1027700067328", "", true},  // Alfa-Bank
      {"OGRN", "1027739609391", "", true},  // VTB
      {"OGRN", "1027700132194", "", false},
      {"OGRN", "1027700133195", "", false},
      {"OGRN", "1027700132130", "", true},  // remainder 10 compares as 0
      {"OGRN", "1027700132131", "", false},
      {"OGRN", "304500116000157", "", true},  // a sole proprietor, mod 13
      {"OGRN", "304500116000156", "", false},
      {"OGRN", "304500126000157", "", false},
      {"OGRN", "304500116000180", "", true},  // remainder 10 compares as 0
      {"OGRN", "304500116000181", "", false},
      {"OGRN", "30450011600015", "", false},  // 14 digits
      {"OGRN", "102770013219", "", false},
      {"OGRN", "10277001321x5", "", false},

      {"KS", "30101810400000000225", "044525225", true},  // Sberbank
      {"KS", "30101810700000000187", "044525187", true},  // VTB
      {"KS", "30101810200000000593", "044525593", true},  // Alfa-Bank
      {"KS", "30101810145250000974", "044525974", true},  // Tinkoff
      {"KS", "30101810900000000790", "044030790", true},  // Bank Saint Petersburg
      {"KS", "30101810400000000226", "044525225", false},
      {"KS", "30101810500000000225", "044525225", false}, // the key itself changed
      {"KS", "30101810900000000790", "044525790", false}, // another region's BIK
      {"KS", "30101810400000000225", "04452", false},     // a BIK too short to key the account
      {"KS", "30101810400000000225", "0", false},
      {"KS", "3010181040000000022", "044525225", false},   // 19 digits
      {"KS", "3010181040000000022A", "044525225", false},

      {"EKLZ", "4006381333931", "", true},
      {"EKLZ", "5901234123457", "", true},
      {"EKLZ", "4600051000057", "", true},
      {"EKLZ", "1234567890128", "", true},
      {"EKLZ", "0000000000000", "", true},  // a = 0
      {"EKLZ", "1234567890127", "", false},
      {"EKLZ", "1234567890129", "", false},
      {"EKLZ", "4006381335931", "", false},
      {"EKLZ", "123456789012", "", false},   // twelve right digits are still not a number
      {"EKLZ", "12345678901280", "", false},
      {"EKLZ", "123456789012A", "", false},  // not a digit: invalid, not an error
      {"EKLZ", "12345 7890128", "", false},
      {"EKLZ", "", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(check(c), c.valid) << c.kind << " " << c.number << " " << c.bik;
}

TEST(NumberChecks, FixedLengthsCountCharacters) {
  // Seven characters but nine bytes in UTF-8, since each Cyrillic letter takes two: the length
  // must be counted on the QString. Letters are accepted here.
  EXPECT_TRUE(app::hologram_number_valid(QStringLiteral("АБ12345")));
  EXPECT_FALSE(app::hologram_number_valid(QStringLiteral("123456")));
  EXPECT_FALSE(app::hologram_number_valid(QStringLiteral("12345678")));
  EXPECT_TRUE(app::passport_number_valid(QStringLiteral("1234567")));
  EXPECT_TRUE(app::eklz_rn_valid(QStringLiteral("1234567890")));
  EXPECT_FALSE(app::eklz_rn_valid(QStringLiteral("123456789")));
  // A null string has length 0, so a required length of 0 accepts it.
  EXPECT_TRUE(app::has_length(QString(), 0));
}

// Builds a card without findings, so a test can spoil one field and expect just the finding for
// it. The text part and its required length keep their defaults, which have to agree with each
// other for the card to pass.
app::RegisterCardNumbers right_card() {
  app::RegisterCardNumbers card;
  card.factory_number = QStringLiteral("12345678");
  card.factory_number_length = 8;
  card.registration_number = QStringLiteral("555");
  card.hologram_gr = QStringLiteral("1234567");
  card.hologram_gr_year = 2005;
  card.issue_year = 2005;
  card.hologram_so = QStringLiteral("7654321");
  card.passport_number = QStringLiteral("1111111");
  card.passport_version = QStringLiteral("01");
  card.eklz_shown = true;
  // Check digit: 1+3+5+7+9+1 = 26 and 3*(2+4+6+8+0+2) = 66 make 92, and 8 more reach the next
  // multiple of ten.
  card.eklz_zn = QStringLiteral("1234567890128");
  card.eklz_rn = QStringLiteral("1234567890");
  return card;
}

TEST(NumberChecks, RegisterCardListsEveryFaultInOrder) {
  EXPECT_EQ(app::kkm_card_findings(right_card()), QString());

  app::RegisterCardNumbers card;  // everything empty, a model of 8 digits with a text part of 2
  card.factory_number = QStringLiteral("1234567");
  card.factory_number_length = 8;
  card.text_part_length = 2;
  card.registration_number = QStringLiteral("   ");
  card.hologram_gr_year = 2006;
  card.issue_year = 2005;
  card.eklz_shown = true;
  // Breaks two rules at once, too short and no valid check digit, so it adds two lines to the
  // findings.
  card.eklz_zn = QStringLiteral("12345");
  // The whole text is compared, which fixes the order and the newline after each finding, the last
  // one included. The hologram numbers, the passport and its version were left unset and are
  // reported as faults too.
  EXPECT_EQ(app::kkm_card_findings(card),
            QStringLiteral("Не правильно введен заводской номер KKM\n"
                           "Не правильно введен текст номера KKM\n"
                           "Не правильно введен рег. номер KKM\n"
                           "Не правильно введен номер голограммы ГР\n"
                           "Год голограммы ГР не равен году выпуска ККМ\n"
                           "Не правильно введен номер голограммы СО\n"
                           "Не правильно введен номер паспорта версии\n"
                           "Не правильно введена версия KKM\n"
                           "Не правильно введен заводской номер ЭКЛЗ\n"
                           "Не верна контрольная сумма номера ЭКЛЗ\n"
                           "Не правильно введен регистрационный номер ЭКЛЗ\n"));
}

TEST(NumberChecks, RegisterCardEklzAndTextPartCases) {
  auto card = right_card();
  card.eklz_zn = QStringLiteral("123456789012");  // long enough, no check digit
  EXPECT_EQ(app::kkm_card_findings(card), QStringLiteral("Не верна контрольная сумма номера ЭКЛЗ\n"));

  card.eklz_shown = false;  // a model without EKLZ: whatever the hidden fields hold
  card.eklz_zn = QStringLiteral("1");
  card.eklz_rn.clear();
  EXPECT_EQ(app::kkm_card_findings(card), QString());

  // The required text length is still the default that suits an empty text, so two characters are
  // a fault. EKLZ stays hidden and adds nothing.
  card.text_part = QStringLiteral("АБ");  // left over from a model with a text part
  EXPECT_EQ(app::kkm_card_findings(card), QStringLiteral("Не правильно введен текст номера KKM\n"));
}

TEST(NumberChecks, EklzPairTrimsAndCountsLength) {
  // Each row holds the registration number, the factory number and the expected findings. The
  // outer blanks of the first row must go before counting, since with them the registration number
  // has 12 characters, not 10. Five characters of factory number are too few and six are enough,
  // yet both fail the check digit: length and sum are judged separately.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {" 1234567890 ", " 1234567890128 ", ""},
      {"1234567890", "12345",
       "Не правильно введен заводской номер ЭКЛЗ\nНе совпадает контрольная сумма заводского номера ЭКЛЗ\n"},
      {"1234567890", "123456", "Не совпадает контрольная сумма заводского номера ЭКЛЗ\n"},
      {"1234567890", "123456789012A", "Не совпадает контрольная сумма заводского номера ЭКЛЗ\n"},
      {"123456789", "", "Не правильно введен заводской номер ЭКЛЗ\nНе совпадает контрольная сумма заводского номера ЭКЛЗ\n"
                        "Не правильно введен регистрационный номер ЭКЛЗ\n"},
  };
  for (const auto& [rn, zn, findings] : cases)
    EXPECT_EQ(app::eklz_pair_findings(QString::fromUtf8(rn), QString::fromUtf8(zn)), QString::fromUtf8(findings)) << zn;
}

TEST(NumberChecks, SoftChecksAskAndYesWrites) {
  support::ScriptedDialogs dialogs;
  EXPECT_TRUE(app::check_eklz_pair(dialogs, QStringLiteral("1234567890"), QStringLiteral("1234567890128")));
  EXPECT_TRUE(dialogs.shown.empty());

  // Queued answers are used up in order: yes for the pair, no for the card.
  dialogs.answer({true, false});
  // The sum 92 calls for 8, so the final 7 is wrong; the yes still turns the result into true.
  EXPECT_TRUE(app::check_eklz_pair(dialogs, QStringLiteral("1234567890"), QStringLiteral("1234567890127")));
  auto card = right_card();
  card.factory_number = QStringLiteral("1234567");
  EXPECT_FALSE(app::check_kkm_card(dialogs, card));
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{
                {Shown::Kind::Question,
                 "Не совпадает контрольная сумма заводского номера ЭКЛЗ\nЗаписать в базу данных?\n",
                 "Ошибка ввода данных", app::Icon::Question},
                {Shown::Kind::Question, "Не правильно введен заводской номер KKM\nЗаписать в базу данных?\n",
                 "Ошибка ввода данных", app::Icon::Question},
            }));
}

TEST(NumberColouring, FieldsFollowTheirText) {
  QLineEdit factory;
  int required = 8;
  // The rule reads required by reference, so it follows later changes of the variable, which must
  // live as long as the rule can be called.
  app::keep_number_coloured(factory, [&required](const QString& t) { return app::has_length(t, required); });
  // An empty field is judged at once, before any text is typed: length 0 is not 8.
  EXPECT_TRUE(app::shown_invalid(factory));
  factory.setText(QStringLiteral("12345678"));
  EXPECT_FALSE(app::shown_invalid(factory));
  required = 7;  // another model: the window colours again
  // A change of required sends no signal from the field, so the colour would stay as it was
  // without this call: eight characters against seven.
  app::colour_number(factory, [&required](const QString& t) { return app::has_length(t, required); });
  EXPECT_TRUE(app::shown_invalid(factory));

  QComboBox hologram;
  hologram.setEditable(true);
  app::keep_seven_coloured(hologram);
  hologram.setEditText(QStringLiteral("123456"));
  EXPECT_TRUE(app::shown_invalid(hologram));
  hologram.setEditText(QStringLiteral("1234567"));
  EXPECT_FALSE(app::shown_invalid(hologram));

  QComboBox zn, rn;
  zn.setEditable(true);
  rn.setEditable(true);
  app::keep_eklz_pair_coloured(zn, rn);
  EXPECT_TRUE(app::shown_invalid(zn));
  EXPECT_TRUE(app::shown_invalid(rn));
  zn.setEditText(QStringLiteral("1234567890128"));
  rn.setEditText(QStringLiteral("1234567890"));
  EXPECT_FALSE(app::shown_invalid(zn));
  EXPECT_FALSE(app::shown_invalid(rn));
  // Thirteen characters, but the last is no digit, so the right length alone is not enough.
  zn.setEditText(QStringLiteral("123456789012A"));
  EXPECT_TRUE(app::shown_invalid(zn));
}

}  // namespace
