/*
 * Seeds a small set of rows, opens a contract card on them and supplies the expected dialogs that
 * tests compare with what the card showed. The fixture's constructor runs before each test body
 * and inserts the clients, streets, parts, registers and contracts under fixed keys. A test then
 * calls one of the opening helpers, which build on each other: filled starts from loaded, loaded
 * from open_on, and open_on from open. They share one opener and one card, so opening again
 * replaces the card and leaves references to the former one dangling. Dialogs gathered while
 * opening are dropped, so an assertion on them concerns the test's own key presses.
 */
#pragma once
// The contract card's test fixture: two clients of one name, clients not in use, a register held
// by a contract, its twin number on another model, a free register, and their parts.

#include "forms/dogovor_/dogovor_.h"

#include "app/errors.h"
#include "app/lookup_combo.h"
#include "db/statement.h"
#include "forms/dogovor_/address_panel.h"
#include "forms/dogovor_/contract_header.h"
#include "app/number_colouring.h"
#include "forms/dogovor_/register_panel.h"
#include "support/printers.h"
#include "support/test_database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include <memory>

namespace card_test {

using support::Shown;

// The result is compared whole with a recorded dialog, so text, caption and icon must agree.
// Leaving out the icon means that none is expected, not that any will do.
inline Shown message(const QString& text, const QString& caption, app::Icon icon = app::Icon::None) {
  return {Shown::Kind::Message, text, caption, icon};
}
inline Shown question(const QString& text, const QString& caption) {
  return {Shown::Kind::Question, text, caption, app::Icon::Question};
}
inline Shown error(const QString& text) { return message(text, app::kTitle, app::Icon::Error); }

constexpr int kInForce = 1;  // seeded statuses
constexpr int kEnded = 2;
constexpr int kFlowers = 10;  // pseudonym with two subdivisions
// The lower key has the alphabetically later name: ЮГ is 20 and СЕВЕР 21. Sorting by entry and by
// name therefore gives different lists.
constexpr int kSouth = 20;
constexpr int kNorth = 21;
constexpr int kRomashka = 11;   // two clients of one name
constexpr int kRomashka2 = 12;
constexpr int kLyutik = 13;     // not in use
constexpr int kPercent = 14;    // not in use, a quote and a percent sign in its name
constexpr int kPercentX = 15;   // would match if the percent sign were a wildcard
constexpr int kLenina = 5;
constexpr int kModelWithText = 2;  // no EKLZ, a text part
constexpr int kHeld = 100;         // register of model 1 under contract 12/1 of kRomashka
constexpr int kTwin = 101;         // the same factory number on model 2, its EKLZ row missing
constexpr int kFree = 102;         // a register no contract holds
const QString kValidZn = QStringLiteral("4600000000008");

// Stands in for the window that opens the card. Both values are plain fields, so they must be set
// before the card is constructed from it.
class Opener : public forms::links::ClientChoice {
 public:
  QString text;
  int id = 0;
  QString client_text() const override { return text; }
  int client_id() const override { return id; }
};

class ContractCardTest : public support::SessionTest {
 protected:
  // GoogleTest makes a new fixture object for each test, so these inserts run each time and need a
  // database without rows of these keys. Rows of key 1, such as model 1 and the legal form, are
  // not inserted here but expected to exist.
  ContractCardTest() {
    exec(QStringLiteral("insert into descr (descrid, descrname) values (?, 'ЦВЕТЫ')"), {kFlowers});
    // Only the first element spells out std::pair; the type of the list is deduced from it, and
    // the second is converted to it.
    for (auto [id, name] : {std::pair{kSouth, "ЮГ"}, {kNorth, "СЕВЕР"}})
      exec(QStringLiteral("insert into subdescr (subdescrid, subdescrname, subdescrdescrid) values (?, ?, ?)"),
           {id, name, kFlowers});
    exec(QStringLiteral("insert into street (streetid, streetname, streetsokr) values (?, 'ЛЕНИНА', 'ПР-КТ')"),
         {kLenina});
    // Two streets share a name and differ in kind, so a search that ignored the kind would find
    // both 6 and 7.
    exec(QStringLiteral("insert into street (streetid, streetname, streetsokr) values (6, 'АБАЕВА', 'УЛ')"));
    exec(QStringLiteral("insert into street (streetid, streetname, streetsokr) values (7, 'АБАЕВА', 'ПЕР')"));
    client(kRomashka, "РОМАШКА", "6321000001", 1, kFlowers);
    client(kRomashka2, "РОМАШКА", "6321000002", 1, 1);
    client(kLyutik, "ЛЮТИК", "6321000003", 0, kFlowers);
    client(kPercent, "\"ТОРГ\" 100%", "6321000004", 0, 1);
    client(kPercentX, "\"ТОРГ\" 1000", "6321000005", 0, 1);
    exec(QStringLiteral("insert into kkt (kktid, kktname, kktformular, kktnumcount, kktstringcount, kkteklz, "
                        "kktstring) values (?, 'АМС-100К', 'ФОРМ-2', 8, 2, 0, 1)"),
         {kModelWithText});
    exec(QStringLiteral("insert into eklz (eklzid, eklzrn, eklzzn, eklzdate) values (200, '1234567890', ?, ?)"),
         {kValidZn, QDate(2007, 3, 1)});
    exec(QStringLiteral("insert into gologr (gologrid, gologrnum, gologrtype, gologryear) values "
                        "(300, '1111111', 'GR', ?)"),
         {QDate(2006, 1, 1)});
    exec(QStringLiteral("insert into gologr (gologrid, gologrnum, gologrtype, gologryear) values "
                        "(301, '2222222', 'SO', ?)"),
         {QDate(2007, 1, 1)});
    exec(QStringLiteral("insert into paspver (paspver, paspvernum, paspverver, paspverdate) values "
                        "(400, '3333333', '01', ?)"),
         {QDate(2007, 2, 2)});
    // The keys 200, 300, 301 and 400 are the part rows inserted above: the EKLZ, the two gologr
    // rows of types GR and SO, and the paspver row. Change them together.
    exec(QStringLiteral("insert into kkm (kkmid, kkmnum, kkmnumstring, kkmkktid, kkmdate, kkmdatebool, kkmeklzid, "
                        "kkmgpid, kkmsoid, kkmverpaspid) values (?, '12345678', '', 1, ?, 1, 200, 300, 301, 400)"),
         {kHeld, QDate(2005, 6, 1)});
    // No eklz row has key 999. The text part АБ goes before the number in lists, giving
    // АБ12345678.
    exec(QStringLiteral("insert into kkm (kkmid, kkmnum, kkmnumstring, kkmkktid, kkmdate, kkmeklzid) "
                        "values (?, '12345678', 'АБ', ?, ?, 999)"),
         {kTwin, kModelWithText, QDate(2004, 4, 4)});
    exec(QStringLiteral("insert into kkm (kkmid, kkmnum, kkmnumstring, kkmkktid) values (?, '87654321', '', 1)"),
         {kFree});
    // The contract comes first because its key is generated by the database and the register has
    // to point back to it. The link is kept in both rows: dogkkmid here, kkmdogovorid in the
    // update below.
    held_contract = contract(kRomashka, 12, 1, kHeld);
    exec(QStringLiteral("update kkm set kkmdogovorid = ?, kkmklientid = ? where kkmid = ?"),
         {held_contract, kRomashka, kHeld});
    // Contract 40/0 names this register in its dogkkmid, so loading the contract shows number
    // 87654321. The register's own kkmdogovorid is set to 0 below, and by that side it is free.
    contract(kRomashka2, 40, 0, kFree, QStringLiteral("9"));
    exec(QStringLiteral("update kkm set kkmdogovorid = 0 where kkmid = ?"), {kFree});
  }

  void client(int id, const char* name, const char* inn, int status, int group) {
    exec(QStringLiteral("insert into klient (klientid, klientformid, klientname, klientinn, klientstatus, "
                        "klientdescription) values (?, 1, ?, ?, ?, ?)"),
         {id, name, inn, status, group});
  }

  // Returns the new dogid, which the returning clause hands back through exec. The row is always
  // created in force; a test that needs an ended contract updates the status afterwards. The kkm
  // row is not touched, so a register that should point back to the contract needs its own update.
  int contract(int client, int num, int suff, int kkm, const QString& house = QStringLiteral("1")) {
    return static_cast<int>(exec(
        QStringLiteral("insert into dogovor (dogkkmid, dognum, dognumsuff, dogdate, dogstreetid, doghous, dogmastid, "
                       "dogtaxid, dogcityid, dogtel, dogdescription, dogtypettid, dogclientid, dogstatusid, dogtypeid, "
                       "dogdescrid, dogtypedescrid, dogsektion, dogkpp, dogdescr2, dogop1, dogop2, dogopchecked, "
                       "dogifnsid) values (?, ?, ?, ?, ?, ?, 1, 1, 1, '55-12-34', 'МАГАЗИН У ДОМА', 1, ?, ?, 1, ?, "
                       "1, ?, '632101001', 'ИНФО', 'ОП1', 'ОП2', 1, 1) returning dogid"),
        {kkm, num, suff, QDate(2007, 5, 6), kLenina, house, client, kInForce, kFlowers, kSouth}));
  }

  // The card opened from a client box that selects the client of this id (0: a typed text).
  forms::Tdogovor& open(int id, const QString& text) {
    // The opener is filled first because the card is given it at construction. The new card is
    // built before the assignment destroys the old one.
    opener.id = id;
    opener.text = text;
    card = std::make_unique<forms::Tdogovor>(tdm, opener);
    return *card;
  }
  forms::Tdogovor& open_on(int id) {
    open(id, QStringLiteral("РОМАШКА | ООО | 632100000%1").arg(id));
    dialogs.clear();
    return *card;
  }

  // The card showing contract 12/1 of kRomashka.
  forms::Tdogovor& loaded() {
    // Both number boxes are filled before F3, which looks up the pair 12 and 1. The handler is
    // called directly here, not through a key press.
    open_on(kRomashka);
    card->header->ComboBox1->setEditText(QStringLiteral("12"));
    card->header->ComboBox2->setEditText(QStringLiteral("1"));
    card->NumberKeyDown(Qt::Key_F3);
    dialogs.clear();
    return *card;
  }

  // A complete new contract for the given register of model 1, client kRomashka.
  forms::Tdogovor& filled(const QString& number, const QString& suffix, const QString& kkm_number) {
    // Only the number, suffix and register number are replaced; the client, address and remaining
    // boxes keep what contract 12/1 put there. Nothing is saved by this call.
    loaded();
    card->header->ComboBox1->setEditText(number);
    card->header->ComboBox2->setEditText(suffix);
    card->kkm->Edit7->setText(kkm_number);
    return *card;
  }

  // Gives the entries in list order, so a comparison checks the order too. Keys are left out and
  // need a check of their own.
  static QStringList texts(const app::LookupCombo& combo) {
    QStringList out;
    for (const auto& item : combo.items()) out << item.text;
    return out;
  }

  // Declared before card, so it is destroyed after it.
  Opener opener;
  std::unique_ptr<forms::Tdogovor> card;
  // Key of contract 12/1. It is generated on insert, so tests must read it here and not write a
  // number.
  int held_contract = 0;
};

}  // namespace card_test
