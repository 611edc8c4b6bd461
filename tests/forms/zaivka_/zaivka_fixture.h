/*
 * Prepares what the tests of the requests window share: a clock stopped at kNow, a known set of
 * rows, and helpers that add contracts and requests or describe expected dialogs. The constructor
 * of ZaivkaTest stops the clock and inserts the rows, a test then adds its own, and open() builds
 * the window on the same session. Rows should be added before open() if the window is to find them
 * while it is being set up.
 */
#pragma once
// The requests window on a fresh database with a few clients, streets, contracts and employees.

#include "app/clock.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/result_grid.h"
#include "forms/links/client_choice.h"
#include "forms/zaivka_/zaivka_.h"
#include "support/printers.h"
#include "support/test_database.h"

#include <memory>

namespace zaivka_test {

using support::Shown;

// Builds the record a test expects for a yes-or-no question, to be compared with what the dialog
// recorder has stored.
inline Shown question(const QString& text, const QString& caption) {
  return {Shown::Kind::Question, text, caption, app::Icon::Question};
}
inline Shown warning(const QString& text, const QString& caption) {
  return {Shown::Kind::Message, text, caption, app::Icon::Warning};
}
// Takes no caption because errors are expected under the application title.
inline Shown error(const QString& text) { return {Shown::Kind::Message, text, app::kTitle, app::Icon::Error}; }

inline const Shown kAdded = warning(QStringLiteral("Новые данные добавлены"), QStringLiteral("Добавление записи"));
inline const Shown kNotAdded = warning(QStringLiteral("Новые данные не добавлены"), QStringLiteral("Отмена записи"));

constexpr int kIvanov = 1;        // seeded employee, default technician and request taker
constexpr int kUnregistered = 2;  // seeded client for callers not in the client table
// The ids from here to kUrgent must agree with the rows inserted by the ZaivkaTest constructor.
// Streets, town and urgency are written there as plain numbers, so both places change together.
constexpr int kRomashka = 10;
constexpr int kLyutik = 11;
constexpr int kRomashkaTwin = 12;  // shares Romashka's INN
constexpr int kLenina = 5;
constexpr int kMira = 8;
constexpr int kSamara = 2;
constexpr int kUrgent = 2;

// Late in the month on purpose of the date ranges: requests dated from 1 to 22 December 2026 fall
// between the first of the month and this day.
inline const QDateTime kNow(QDate(2026, 12, 22), QTime(10, 15, 30));

// Plays the window that opens this one and offers its chosen client. A test may change text before
// calling open(); the id is fixed at 0.
class Opener : public forms::links::ClientChoice {
 public:
  QString text;
  QString client_text() const override { return text; }
  int client_id() const override { return 0; }
};

class ZaivkaTest : public support::SessionTest {
 protected:
  // Hands the clock an empty value, so the stopped time does not carry over into later tests of
  // the same process.
  ~ZaivkaTest() override { app::set_now({}); }
  ZaivkaTest() {
    app::set_now(kNow);
    // The database assigns this id, so it is read back and kept for tests instead of being a
    // constant.
    petrov = static_cast<int>(exec(QStringLiteral("insert into \"sotr\" (sotrnameshort, sotrnamelong) "
                                                  "values ('ПЕТРОВ П.П.', 'ПЕТРОВ ПЕТР ПЕТРОВИЧ') returning sotrid")));
    exec(QStringLiteral("insert into citi (citiid, cityname) values (2, 'САМАРА')"));
    // Only the first entry spells out std::tuple; the type of the list is deduced from it and the
    // rest convert. The two streets АБАЕВА differ in kind alone.
    for (auto [id, name, kind] : {std::tuple{5, "ЛЕНИНА", "УЛ"}, {6, "АБАЕВА", "УЛ"}, {7, "АБАЕВА", "ПР-КТ"},
                                  {8, "МИРА", "ПР-КТ"}})
      exec(QStringLiteral("insert into street (streetid, streetname, streetsokr) values (?, ?, ?)"), {id, name, kind});
    exec(QStringLiteral("insert into zvkspeed (zvkspeedid, zvkspeedname, zvkspeednamesokr) values (2, 'СРОЧНАЯ', 'СРОЧ')"));
    client(kRomashka, "РОМАШКА", "6321000001");
    client(kLyutik, "ЛЮТИК", "6321000003");
    client(kRomashkaTwin, "РОМАШКА-2", "6321000001");
    exec(QStringLiteral("update klient set klient1 = 'ООО ОСТРЕЛ-СЕРВИС' where klientid = 1"));
    exec(QStringLiteral("insert into descr (descrid, descrname) values (5, 'ЦВЕТЫ')"));
    exec(QStringLiteral("insert into subdescr (subdescrid, subdescrname, subdescrdescrid) values (3, 'ЮГ', 5)"));
    opener.text = QStringLiteral("РОМАШКА | ООО | 6321000001");
  }

  // Derives the full name from the short one: РОМАШКА is stored with klient1 as ООО "РОМАШКА". The
  // texts are read as UTF-8.
  void client(int id, const char* name, const char* inn) {
    exec(QStringLiteral("insert into klient (klientid, klientformid, klientname, klientinn, klientstatus, klient1) "
                        "values (?, 1, ?, ?, 1, ?)"),
         {id, name, inn, QStringLiteral("ООО \"%1\"").arg(QString::fromUtf8(name))});
  }

  // Inserts a device first, because the contract row needs its id, and returns the dogid. The
  // device number is num * 10 + suff, so 12 with suffix 1 gives 121; a suffix of 10 or more would
  // run into the next number.
  int contract(int client, int num, int suff, int street = kLenina, const char* house = "7", int town = 1,
               int pseudonym = 5) {
    const int kkm = static_cast<int>(exec(
        QStringLiteral("insert into kkm (kkmnum, kkmnumstring, kkmkktid) values (?, 'АБ', 1) returning kkmid"),
        {QString::number(num * 10 + suff)}));
    return static_cast<int>(
        exec(QStringLiteral("insert into dogovor (dogkkmid, dognum, dognumsuff, dogstreetid, doghous, dogmastid, "
                            "dogcityid, dogdescription, dogclientid, dogstatusid, dogdescrid, dogsektion) "
                            "values (?, ?, ?, ?, ?, 1, ?, 'МАГАЗИН', ?, 1, ?, 3) returning dogid"),
             {kkm, num, suff, street, house, town, client, pseudonym}));
  }

  // A stored request; returns its zaivkaid.
  int request(int number, QDate date, int status = 1, int client = kRomashka, int contract = 0,
              const QString& text = QStringLiteral("НЕ ПЕЧАТАЕТ")) {
    // The bound values follow the placeholders, not the parameters: status is the third parameter
    // but the last value. Time, street, house, town, urgency and technician are the same for every
    // request.
    return static_cast<int>(exec(
        QStringLiteral("insert into zaivka (zaivkanum, zaivkadate, zaivkatime, zaivkaklientid, zaivkaklientdescr, "
                       "zaivkadescr, zaivkastreetid, zaivkahouse, zaivkacityid, zaivkaspeedid, zaivkamastid, "
                       "zaivkadescraddr, zaivkadogid, zaivkastatusid) "
                       "values (?, ?, '09:00:00', ?, '', ?, 5, '7', 1, 1, 1, 'МАГАЗИН', ?, ?) returning zaivkaid"),
        {number, date, client, text, contract, status}));
  }

  // The window is given the address of opener, a member of the fixture, so it must be destroyed
  // before the fixture is.
  std::unique_ptr<forms::Tzaivka> open() {
    auto w = std::make_unique<forms::Tzaivka>(tdm, &opener, nullptr);
    w->set_opening_dates();
    return w;
  }

  // Reads from row 1 because row 0 holds the titles, so a grid without data gives an empty list.
  // Note that cell() takes the column before the row.
  static QStringList column(const app::ResultGrid& grid, int col) {
    QStringList cells;
    for (int r = 1; r < grid.row_count(); ++r) cells << grid.cell(col, r);
    return cells;
  }

  int petrov = 0;
  Opener opener;
};

}  // namespace zaivka_test
