/*
 * Prepares a database with three contracts and opens the register window over it. The constructor
 * writes the lookup rows, then the contracts that refer to them, then the visits, and keeps the
 * ids as members for the tests to compare with. open() builds the window on this session and on
 * the card member, and the static helpers tick its check list or read its grid as strings.
 */
#pragma once
// The register window over three contracts, as the window tests use it.

#include "forms/links/client_choice.h"
#include "forms/reestr_/register_page.h"
#include "forms/reestr_/reestr_.h"
#include "app/result_grid.h"
#include "register_data.h"

#include <QListWidget>

#include <memory>

namespace reestr_test {

// Answers the window's request for a client with a text the test can change and the fixed id 0.
class CardClient : public forms::links::ClientChoice {
 public:
  QString text;
  QString client_text() const override { return text; }
  int client_id() const override { return 0; }
};

// Three contracts: A (12) with every partner row, B (12/3) with a register that has no EKLZ, and
// C (40), terminated, at house "0".
class RegisterWindowTest : public RegisterData {
 protected:
  RegisterWindowTest() {
    // The counter gives each fixture in the process a settings file of its own, so what one test's
    // window saves is not read by the next.
    tdm.database_ini_path = support::scratch_folder() + QStringLiteral("/reestr-%1.ini").arg(++ini_count);
    lenina = street(QStringLiteral("ЛЕНИНА"), QStringLiteral("УЛ"));
    petrov = master(QStringLiteral("ПЕТРОВ П.П."));
    chain = pseudonym(QStringLiteral("СЕТЬ"));
    department = section(QStringLiteral("ОТДЕЛ 1"), chain);
    torg = client(QStringLiteral("ТОРГ"), QStringLiteral("6320000001"), chain);
    lavka = client(QStringLiteral("ЛАВКА"), QStringLiteral("6320000002"));
    second_tariff = tariff(QStringLiteral("ТО2"), QStringLiteral("1000.5"));

    Register ra{"АБ", "101", QDate(2008, 1, 1), 1, 1,
                eklz(QDate(2024, 3, 15), QStringLiteral("0123456789012"), QStringLiteral("0000012345")),
                hologram(QStringLiteral("G1"), "GR", 2008), hologram(QStringLiteral("S1"), "SO", 2009),
                passport(QStringLiteral("01"), QStringLiteral("П1"), QDate(2008, 2, 10))};
    // A refers to a row of each lookup created above.
    a = contract({.number = 12, .kkm = kkm(ra), .street = lenina, .house = "5", .place = "МАГАЗИН №1",
                  .master = petrov, .tariff = second_tariff, .client = torg, .pseudonym = chain,
                  .section = department});
    b = contract({.number = 12, .suffix = 3, .kkm = kkm({"", "102", QDate(2009, 5, 6)}), .place = "КИОСК",
                  .client = lavka});
    c = contract({.number = 40, .street = lenina, .house = "0", .place = "ЯРМАРКА", .client = torg, .status = 2});
    visit(a, QDate(2024, 5, 3));
    visit(a, QDate(2024, 5, 28));
    visit(c, QDate(2024, 5, 10));
    // The text carries the name and the number that client torg was created with.
    card.text = QStringLiteral("ТОРГ | ООО | 6320000001");
  }

  // The periods are set from a fixed day in May 2024, the month of the visits above, so results do
  // not depend on the day the tests run.
  std::unique_ptr<forms::TReestr> open() {
    auto w = std::make_unique<forms::TReestr>(tdm, card);
    w->preset_periods(QDate(2024, 5, 17));
    return w;
  }
  static void check_all(forms::TReestr& w) {
    for (int i = 0; i < w.TabSheet1->CheckListBox1->count(); ++i) w.TabSheet1->set_item_checked(i, true);
  }
  static QStringList grid_row(const forms::TReestr& w, int row) {
    QStringList cells;
    for (int col = 0; col < w.StringGrid1->column_count(); ++col) cells << w.StringGrid1->cell(col, row);
    return cells;
  }
  // Starts at row 1 and so leaves out row 0, which grid_row() can still read.
  static QStringList column(const forms::TReestr& w, int col) {
    QStringList cells;
    for (int row = 1; row < w.StringGrid1->row_count(); ++row) cells << w.StringGrid1->cell(col, row);
    return cells;
  }
  // Gives one entry per contract, ordered by dogid, so a test can see which contracts had their
  // master changed.
  std::vector<QString> masters() { return rows_of(QStringLiteral("select dogmastid from dogovor order by dogid")); }
  // Makes every change of contract b fail in the database.
  void refuse_changes_of(int contract) {
    // The exception has to exist before the trigger that names it. Both names are fixed, so a
    // second call on the same database would fail.
    exec(QStringLiteral("create exception refused 'refused'"));
    exec(QStringLiteral("create trigger refuse for dogovor before update as begin if (new.dogid = %1) then "
                        "exception refused; end")
             .arg(contract));
  }

  static inline int ini_count = 0;
  CardClient card;
  int lenina, petrov, chain, department, torg, lavka, second_tariff, a, b, c;
};

}  // namespace reestr_test
