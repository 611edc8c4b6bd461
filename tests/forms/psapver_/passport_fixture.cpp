#include "passport_fixture.h"

#include "app/errors.h"

#include <cstdlib>

namespace {
// Amounts on screen use the system's decimal separator; these tests run with a comma.
const int kLocale = [] {
  ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
  // The value itself means nothing; initialising the constant is what runs setenv. LC_ALL outranks
  // the other locale variables, and the last argument 1 replaces a value that is already set.
  return 0;
}();
}  // namespace

namespace passport_test {

Shown question(const QString& text, const QString& caption) {
  return {Shown::Kind::Question, text, caption, app::Icon::Question};
}
Shown warning(const QString& text, const QString& caption) {
  return {Shown::Kind::Message, text, caption, app::Icon::Warning};
}
// Errors carry the application's title as their caption, so tests give only the text.
Shown error(const QString& text) { return {Shown::Kind::Message, text, app::kTitle, app::Icon::Error}; }

// The contract card is the fixture's own member, so a test sets its fields before the call. Naming
// kLocale just keeps the constant in use, as its work is done at initialisation.
std::unique_ptr<forms::Tpaspver> PassportTest::open(const forms::PassportOpening& opening) {
  (void)kLocale;
  return std::make_unique<forms::Tpaspver>(tdm, card, opening);
}

db::Database& PassportTest::elsewhere() {
  if (!elsewhere_) {
    elsewhere_ = std::make_unique<db::Database>();
    elsewhere_->attach(database_path, {QStringLiteral("SYSDBA"), QStringLiteral("test")});
    elsewhere_->start_transaction();
  }
  return *elsewhere_;
}

int PassportTest::client(const QString& name, const QString& inn) {
  // All clients get the same director, whose name the window is expected to show on the passport
  // tab.
  return static_cast<int>(exec(QStringLiteral("insert into klient (klientname, klientinn, klientformid, klientdirektor, "
                                              "klientdirektorstat, klientdescription) values (?, ?, 1, "
                                              "'СИДОРОВ С.С.', 'ДИРЕКТОР', 1) returning klientid"),
                               {name, inn}));
}

int PassportTest::kkm(const QString& number, int client, int contract, int model) {
  // No part links are set, so a register made here starts without stickers, tape or passport. Its
  // 555 and 10.01.2024 differ from the card's values, which makes a change visible.
  return static_cast<int>(exec(QStringLiteral("insert into kkm (kkmnum, kkmnumstring, kkmkktid, kkmklientid, "
                                              "kkmdogovorid, kkmrnm, kkmdate) values (?, '', ?, ?, ?, '555', "
                                              "date '2024-01-10') returning kkmid"),
                               {number, model, client, contract}));
}

int PassportTest::contract(int number, int suffix, int client, int kkm, int status) {
  return static_cast<int>(exec(QStringLiteral("insert into dogovor (dognum, dognumsuff, dogclientid, dogkkmid, "
                                              "dogstatusid, dogifnsid) values (?, ?, ?, ?, ?, 1) returning dogid"),
                               {number, suffix, client, kkm, status}));
}

int PassportTest::eklz(const QString& zn, const QString& rn, int status, int kkm) {
  // With the default arguments the tape has status 0 and register 0, that is, it is not in force
  // anywhere.
  return static_cast<int>(exec(QStringLiteral("insert into eklz (eklzzn, eklzrn, eklzdate, eklzstat, eklzkkmid) "
                                              "values (?, ?, date '2024-01-10', ?, ?) returning eklzid"),
                               {zn, rn, status, kkm}));
}

int PassportTest::hologram(const QString& number, const QString& type, QDate year, int status, int kkm) {
  // The column gologryear takes a full date, although the window searches by its year.
  return static_cast<int>(exec(QStringLiteral("insert into gologr (gologrnum, gologrtype, gologryear, gologrstat, "
                                              "gologrkkmid) values (?, ?, ?, ?, ?) returning gologrid"),
                               {number, type, year, status, kkm}));
}

int PassportTest::passport(const QString& number, const QString& version, int model) {
  // The status is fixed at 0 and no register is set, so it is up to the tested code to put the
  // passport in force. The returned key column has the same name as the table.
  return static_cast<int>(exec(QStringLiteral("insert into paspver (paspvernum, paspverver, paspverdate, "
                                              "paspvertypekkt, paspverstat) values (?, ?, date '2024-01-10', ?, 0) "
                                              "returning paspver"),
                               {number, version, model}));
}

}  // namespace passport_test
