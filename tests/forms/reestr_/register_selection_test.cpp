/*
 * Runs the SQL that the register's filters produce against five contracts and checks which of them
 * come back. The fixture constructor writes the contracts and keeps each one's dogid under a
 * letter; listed() executes the statement with its parameters and turns the rows back into
 * letters. A result such as "AB" therefore shows missing rows, repeated rows and the order in one
 * comparison. The main test walks a table of cases, each setting its filters on a fresh
 * RegisterFilters, and a last test without a database checks how a period is widened to whole
 * months.
 */
#include "forms/reestr_/register_selection.h"

#include "db/statement.h"
#include "register_data.h"
#include "support/printers.h"

#include <QMap>

#include <functional>

namespace {

using forms::DatePeriod;
using forms::RegisterFilters;
using reestr_test::Contract;
using reestr_test::Register;

// Five contracts that differ in every filtered value. A has everything; B's register has no
// EKLZ and no holograms, and B has no street, house or place; E has no register at all.
class SelectionTest : public reestr_test::RegisterData {
 protected:
  SelectionTest() {
    // The lookup rows come first because the contracts below refer to them by the ids returned
    // here.
    lenina = street(QStringLiteral("ЛЕНИНА"), QStringLiteral("УЛ"));
    mira = street(QStringLiteral("МИРА"), QStringLiteral("ПР-КТ"));
    samara = town(QStringLiteral("САМАРА"));
    petrov = master(QStringLiteral("ПЕТРОВ П.П."));
    chain = pseudonym(QStringLiteral("СЕТЬ"));
    torg = client(QStringLiteral("ТОРГ"), QStringLiteral("6320000001"));
    lavka = client(QStringLiteral("ЛАВКА"), QStringLiteral("6320000002"));
    no_eklz_model = model(QStringLiteral("МЕРКУРИЙ"), 0);

    Register ra{"", "101", QDate(2008, 1, 1), 0, 1, eklz(QDate(2024, 3, 15), "1", "1"),
                hologram("G1", "GR", 2008), hologram("S1", "SO", 2008)};
    // The new dogid is the map's key and the letter its value, so rows are translated directly and
    // ids.key('A') finds the id again.
    ids[contract({.number = 12, .kkm = kkm(ra), .street = lenina, .house = "5", .place = "МАГАЗИН №1",
                  .master = petrov, .client = torg, .pseudonym = chain})] = 'A';
    // B shares number 12 with A and differs by its suffix, which is why the filter on the number
    // expects "AB".
    ids[contract({.number = 12, .suffix = 3, .kkm = kkm({"", "102", {}, 0, no_eklz_model}), .town = samara,
                  .client = lavka, .status = 2})] = 'B';
    // C's SO hologram is of 2005, so it answers to "before 2008", and its EKLZ of April 2023 lies
    // outside the period asked for later.
    Register rc{"", "103", {}, 0, 1, eklz(QDate(2023, 4, 5), "3", "3"), 0, hologram("S3", "SO", 2005)};
    ids[contract({.number = 40, .kkm = kkm(rc), .street = mira, .house = "0", .place = "МАГАЗИН_2",
                  .client = torg})] = 'C';
    // D's EKLZ is dated in March 2024 but its model takes none; its SO hologram is no longer in force.
    Register rd{"", "104", {}, 0, no_eklz_model, eklz(QDate(2024, 3, 20), "4", "4"), 0,
                hologram("S4", "SO", 2008, 0)};
    // This place differs from C's "МАГАЗИН_2" in one letter where C has an underscore; a search
    // that took _ as a wildcard would find both.
    ids[contract({.number = 50, .kkm = kkm(rd), .street = lenina, .house = "5", .place = "МАГАЗИНХ2"})] = 'D';
    ids[contract({.number = 60})] = 'E';

    // A gets two visits inside May 2024 and one just after it, C one on the day before it. The May
    // filter must give "AA": one row per visit inside the period and none from its neighbours.
    const int a = ids.key('A');
    visit(a, QDate(2024, 5, 3));
    visit(a, QDate(2024, 5, 28));
    visit(a, QDate(2024, 6, 2));
    visit(ids.key('C'), QDate(2024, 4, 30));
  }

  // The contracts the selection lists, in its order, by their letters.
  QString listed(const RegisterFilters& filters) {
    const forms::Selection s = forms::register_selection(filters);
    db::Statement statement(tdm.database());
    // The statement runs with the parameters the selection supplies, so a mismatch between the
    // text and its parameters shows up here too. A dogid that the fixture did not record becomes
    // '?' and fails the comparison.
    statement.execute(s.sql, s.params);
    QString letters;
    while (statement.fetch()) letters += ids.value(static_cast<int>(statement.integer("dogid")), '?');
    return letters;
  }

  int lenina, mira, samara, petrov, chain, torg, lavka, no_eklz_model;
  QMap<int, QChar> ids;
};

TEST_F(SelectionTest, EachFilterAloneAndTogether) {
  const DatePeriod may{QDate(2024, 5, 1), QDate(2024, 5, 31)};
  struct Case {
    const char* what;
    std::function<void(RegisterFilters&)> set;
    QString expected;
  };
  // The lambdas capture the fixture's ids and the period by reference, which holds because they
  // run inside this test body.
  const std::vector<Case> cases = {
      // Nothing dropped when every filter is off: no EKLZ, no street, no house, no register at all.
      {"all off", [](RegisterFilters&) {}, "ABCDE"},
      {"number", [](RegisterFilters& f) { f.number = 12; }, "AB"},
      {"pseudonym", [&](RegisterFilters& f) { f.pseudonym = chain; }, "A"},
      {"master", [&](RegisterFilters& f) { f.master = petrov; }, "A"},
      {"status", [](RegisterFilters& f) { f.status = 2; }, "B"},
      {"street", [&](RegisterFilters& f) { f.street = lenina; }, "AD"},
      {"house", [](RegisterFilters& f) { f.house = QStringLiteral("5"); }, "AD"},
      {"house is compared whole", [](RegisterFilters& f) { f.house = QStringLiteral("%"); }, ""},
      {"town", [&](RegisterFilters& f) { f.town = samara; }, "B"},
      {"client", [&](RegisterFilters& f) { f.client = torg; }, "AC"},
      {"place exact", [](RegisterFilters& f) { f.place = QStringLiteral("МАГАЗИН №1"); }, "A"},
      {"place exact is not a part", [](RegisterFilters& f) { f.place = QStringLiteral("МАГАЗИН"); }, ""},
      {"place contains",
       [](RegisterFilters& f) {
         f.place = QStringLiteral("МАГАЗИН");
         f.place_exact = false;
       },
       "ACD"},
      {"place contains takes _ literally",
       [](RegisterFilters& f) {
         // With _ as a wildcard "Н_2" would also match D's "МАГАЗИНХ2"; expecting C alone proves
         // that it is escaped.
         f.place = QStringLiteral("Н_2");
         f.place_exact = false;
       },
       "C"},
      {"model", [&](RegisterFilters& f) { f.model = no_eklz_model; }, "BD"},
      {"house longer than the column", [](RegisterFilters& f) { f.house = QString(60, QLatin1Char('5')); }, ""},
      {"place longer than the column", [](RegisterFilters& f) { f.place = QString(260, QLatin1Char('M')); }, ""},
      {"place contains a text as long as the column",
       [](RegisterFilters& f) {
         f.place = QString(250, QLatin1Char('_'));
         f.place_exact = false;
       },
       ""},
      {"SO of the year, in force only", [](RegisterFilters& f) { f.so_year = 2008; }, "A"},
      {"SO of the years before",
       [](RegisterFilters& f) {
         // The bound is strict: C's hologram of 2005 qualifies, while A's of 2008 itself does not.
         f.so_year = 2008;
         f.so_before = true;
       },
       "C"},
      {"EKLZ period of a model that takes one",
       [](RegisterFilters& f) { f.eklz = DatePeriod{QDate(2024, 3, 1), QDate(2024, 3, 31)}; }, "A"},
      {"visits: once per visit", [&](RegisterFilters& f) { f.visits = may; }, "AA"},
      {"street, house and model",
       [&](RegisterFilters& f) {
         // Street and house alone leave A and D; model 1, which A's register was given, drops D.
         f.street = lenina;
         f.house = QStringLiteral("5");
         f.model = 1;
       },
       "A"},
      {"status and client",
       [&](RegisterFilters& f) {
         // A and C are written without a status and are expected under 1; B has 2.
         f.status = 1;
         f.client = torg;
       },
       "AC"},
      {"visits and status",
       [&](RegisterFilters& f) {
         // A has visits in May but not status 2, B has status 2 but no visits, so the combined
         // conditions leave nothing.
         f.visits = may;
         f.status = 2;
       },
       ""},
      {"town and earlier SO",
       [](RegisterFilters& f) {
         // C is written without a town and is expected under town 1.
         f.town = 1;
         f.so_year = 2008;
         f.so_before = true;
       },
       "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RegisterFilters filters;
    c.set(filters);
    EXPECT_EQ(listed(filters), c.expected);
  }
}

// 15 March to 10 April becomes 1 March to 30 April. The second call has its end before its start
// and checks that the last day comes from the end's own month, the 29th in the leap year 2024.
TEST(WholeMonths, ThePeriodGrowsToTheFirstAndLastDayOfItsMonths) {
  const DatePeriod p = forms::whole_months({QDate(2024, 3, 15), QDate(2024, 4, 10)});
  EXPECT_EQ(p.from, QDate(2024, 3, 1));
  EXPECT_EQ(p.to, QDate(2024, 4, 30));
  EXPECT_EQ(forms::whole_months({QDate(2024, 2, 29), QDate(2024, 2, 1)}).to, QDate(2024, 2, 29));
}

}  // namespace
