#pragma once
// The passport window on a fresh database, opened by a small stand-in for the contract card,
// with the rows the tests need.

#include "app/clock.h"
#include "forms/links/contract_card.h"
#include "forms/psapver_/psapver_.h"
#include "support/printers.h"
#include "support/test_database.h"

#include <QDate>

#include <memory>

namespace passport_test {

using support::Shown;

Shown question(const QString& text, const QString& caption);
Shown warning(const QString& text, const QString& caption);
Shown error(const QString& text);

// What the window reads of the contract card.
struct FakeCard : forms::links::ContractCard {
  QString client;
  int client_no = 0;
  QString model = QStringLiteral("ЭЛВЕС-МИКРО-К");
  int model_no = 1;
  QString passport;

  QString client_text() const override { return client; }
  int client_id() const override { return client_no; }
  QString model_text() const override { return model; }
  int model_id() const override { return model_no; }
  QString passport_number_text() const override { return passport; }
};

constexpr int kModel = 1;    // the seeded model: 8-digit numbers, no text part, with an EKLZ
constexpr int kCentre = 1;   // the seeded client
constexpr int kMaster = 1;   // the seeded employee
constexpr int kIfns = 1;     // the seeded inspectorate
constexpr int kNoReplacement = 1;  // the seeded replacement act numbered "0"

// A valid EKLZ factory number (its check digit is right) and registration number.
inline const QString kZn = QStringLiteral("1234567890128");
inline const QString kRn = QStringLiteral("1234567890");

// The windows' today in these tests: inside a month, so a day picker steps either way on any date
// the suite runs.
inline const QDate kToday(2026, 6, 10);

class PassportTest : public support::SessionTest {
 protected:
  PassportTest() { app::set_today(kToday); }
  ~PassportTest() override { app::set_today({}); }

  std::unique_ptr<forms::Tpaspver> open(
      const forms::PassportOpening& opening = forms::PassportOpening::add_register(kToday));

  int client(const QString& name, const QString& inn = QStringLiteral("6300000000"));
  int kkm(const QString& number, int client = kCentre, int contract = 0, int model = kModel);
  int contract(int number, int suffix, int client, int kkm, int status = 1);
  int eklz(const QString& zn, const QString& rn, int status = 0, int kkm = 0);
  int hologram(const QString& number, const QString& type, QDate year, int status = 0, int kkm = 0);
  int passport(const QString& number, const QString& version = QStringLiteral("01"), int model = kModel);

  // Another workstation on the same database file: a second attachment, made when first asked
  // for; support::exec on it commits at once (what it writes while a question is open).
  db::Database& elsewhere();

  FakeCard card;

 private:
  std::unique_ptr<db::Database> elsewhere_;
};

}  // namespace passport_test
