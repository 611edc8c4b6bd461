/*
 * Checks the client card against a test database: opening, lookups, input check, add, change,
 * clear, summary, key bindings and tab order. A shared fixture seeds three clients and builds the
 * card from a fake contract card, which supplies the key and text to open on, and a recorder of
 * list refills. Most tests fill boxes, queue answers in dialogs, call the card's handlers, then
 * compare the dialogs shown, the boxes and the rows in klient. Answers have to be queued before
 * the handler that asks for them. Opening another card replaces the previous one, so references to
 * the old card must not be used afterwards.
 */
#include "forms/klient_/klient_.h"

#include "app/Info_.h"
#include "app/client_entry.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "forms/Main_/Main_.h"
#include "forms/links/client_choice.h"
#include "forms/links/client_list.h"
#include "forms/spravochnik_/spravochnik_.h"
#include "support/printers.h"
#include "support/refusals.h"
#include "support/test_database.h"
#include "support/bindings.h"
#include "support/typing.h"
#include "support/tab_order.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

#include <memory>

namespace {

using support::Shown;

// Builds the record expected for a plain message. The default icon is Warning, which is also what
// successful adds and changes show here, so the icon does not tell success from refusal; the text
// and caption do.
Shown message(const char* text, const char* caption, app::Icon icon = app::Icon::Warning) {
  return {Shown::Kind::Message, QString::fromUtf8(text), QString::fromUtf8(caption), icon};
}
// The text is a QString because the input check's question is assembled from several report lines.
Shown question(const QString& text, const char* caption) {
  return {Shown::Kind::Question, text, QString::fromUtf8(caption), app::Icon::Question};
}
// An error is recorded as a Message whose caption is the application title and whose icon is
// Error. Write failures carry a caption of their own, so those tests use message() with an
// explicit icon.
Shown error(const char* text) { return {Shown::Kind::Message, QString::fromUtf8(text), app::kTitle, app::Icon::Error}; }

// The contract card's client box as the client card reads it.
struct ChosenClient : forms::links::ClientChoice {
  // Both values are set before the card is constructed, since the card picks its client while it
  // opens. An id of 0 stands for text that was typed without choosing a client.
  QString text;
  int id = 0;
  QString client_text() const override { return text; }
  int client_id() const override { return id; }
};

// A client list of another window: records what it was asked to select.
struct RecordedList : forms::links::ClientList {
  // One entry per call, in call order, so a test can check both how often the list was refilled
  // and which client it was told to select. An empty vector means the card left the other window
  // alone.
  std::vector<int> refills;
  void refill_clients(int select_client_id) override { refills.push_back(select_client_id); }
};

constexpr int kWithKpp = 1;     // seeded legal form ООО, acts on a charter
constexpr int kWithoutKpp = 5;  // ИП: no KPP
// The keys 7, 8 and 9 differ from each other and from the legal forms 1 and 5, so a key written to
// the wrong column shows up when a whole row is compared.
constexpr int kTown = 7;
constexpr int kInspectorate = 8;
constexpr int kFlowers = 9;     // client group
constexpr int kRomashka = 11;   // two clients of one INN and one name
constexpr int kRomashka2 = 12;
constexpr int kPetrov = 13;     // a sole proprietor

const QString kOtherInn = QStringLiteral("7728168971");  // Alfa-Bank

// Test fixture whose constructor prepares the rows before each test body. The three clients it
// adds join two already in the database, which is where the count of 5 in the "nothing was
// written" checks comes from; another client here would change those counts and the expected
// lists.
class KlientTest : public support::SessionTest {
 protected:
  KlientTest() {
    exec(QStringLiteral("insert into \"TypeForm\" (typeformid, typeformshortname, typeformlongname, typeformboolean) "
                        "values (?, 'ИП', 'ИНДИВИДУАЛЬНЫЙ ПРЕДПРИНИМАТЕЛЬ', 0)"),
         {kWithoutKpp});
    // The town goes in before the inspectorate that names it, and both before the clients that
    // name them. A new reference row has to keep this order.
    exec(QStringLiteral("insert into citi (citiid, cityname) values (?, 'САМАРА')"), {kTown});
    exec(QStringLiteral("insert into ifns (ifnsid, ifnsname, ifnsidcity) values (?, 'ИФНС ПО Г. САМАРА', ?)"),
         {kInspectorate, kTown});
    exec(QStringLiteral("insert into descr (descrid, descrname) values (?, 'ЦВЕТЫ')"), {kFlowers});
    // The first two clients differ in key and telephone and in nothing else, so the telephone is
    // what shows which of them was loaded.
    client(kRomashka, "РОМАШКА", kOtherInn, kWithKpp, "111-111");
    client(kRomashka2, "РОМАШКА", kOtherInn, kWithKpp, "222-222");
    client(kPetrov, "ПЕТРОВ", QStringLiteral("500100732259"), kWithoutKpp, "333-333");
  }

  // Inserts a client with fixed KPP, OGRN, status and certificate date. The name is passed twice,
  // the second time to build the legal name, so "РОМАШКА" gets "ЮР РОМАШКА". Addresses, director,
  // bank and accounts are left out, which is why tests that change such a client first fill those
  // boxes or answer the report about them.
  void client(int id, const char* name, const QString& inn, int form, const char* tel) {
    exec(QStringLiteral("insert into klient (klientid, klientformid, klientifnsid, klientcityid, klientdescription, "
                        "klientname, klientinn, klientkpp, klienttel, klienturname, klientogrn, klientstatus, "
                        "klientsvdate) values (?, ?, ?, ?, ?, ?, ?, '772801001', ?, 'ЮР ' || ?, '1027700067328', 1, "
                        "DATE '2003-04-05')"),
         {id, form, kInspectorate, kTown, kFlowers, name, inn, tel, name});
  }

  // Builds a new card on the given client and returns it. The choice has to be stored first
  // because the constructor reads it. Assigning to card destroys the card opened before, so a
  // reference from an earlier call is dead after this one. Dialogs recorded so far are dropped,
  // including those shown while opening; a test of an opening message must construct the card
  // itself.
  forms::TKlient& open(int id, const QString& text = QString()) {
    chosen.id = id;
    chosen.text = text;
    card = std::make_unique<forms::TKlient>(tdm, chosen, std::vector<forms::links::ClientList*>{&contract_list});
    dialogs.clear();
    return *card;
  }

  // Every input right (Sberbank's numbers), on a cleared card of a legal form with KPP.
  forms::TKlient& valid_card() {
    // Opens on a client that exists from the start, then clears it, so the values below do not mix
    // with loaded ones. Pseudonym, inspectorate and town are not set by this helper; a test that
    // depends on them selects them itself.
    forms::TKlient& c = open(1);
    c.Button2Click();
    c.ComboBox3->select_id(kWithKpp);
    // Applies the chosen form's KPP rule before the KPP is filled in. On an empty legal name it
    // also writes the form's long name, which the legal name set further down replaces.
    c.apply_legal_form();
    // Lower case on purpose: the input check turns the name into capitals, so tests can tell a
    // checked card from one that was merely filled in.
    c.Edit2->setText(QStringLiteral("сбербанк"));
    c.Edit3->setText(QStringLiteral("7707083893"));
    c.Edit4->setText(QStringLiteral("773601001"));
    c.Edit15->setText(QStringLiteral("1027700132195"));
    c.Edit7->setText(QStringLiteral("ПАО СБЕРБАНК"));
    c.Edit8->setText(QStringLiteral("МОСКВА, УЛ ВАВИЛОВА, 19"));
    c.Edit9->setText(QStringLiteral("МОСКВА, УЛ ВАВИЛОВА, 19"));
    c.Edit10->setText(QStringLiteral("ГРЕФ Г.О."));
    c.Edit12->setText(QStringLiteral("77"));
    c.Edit21->setText(QStringLiteral("004400123"));
    c.Edit16->setText(QStringLiteral("ПАО СБЕРБАНК"));
    c.Edit17->setText(QStringLiteral("40702810400000000001"));
    c.Edit19->setText(QStringLiteral("044525225"));
    c.Edit1->setText(QStringLiteral("30101810400000000225"));
    c.Edit6->setText(QStringLiteral("Сбербанк"));
    return c;
  }

  // Returns the entries in list order, not sorted again, so comparisons also cover the order in
  // which the card loads them.
  static QStringList items(const app::LookupCombo& combo) {
    QStringList out;
    for (const auto& item : combo.items()) out << item.text;
    return out;
  }

  // Declared before card, as is contract_list: members are destroyed in reverse order, so the card
  // goes first and the objects it was given outlive it.
  ChosenClient chosen;
  RecordedList contract_list;
  std::unique_ptr<forms::TKlient> card;
};

// ---------------------------------------------------------------------------------------------
// Opening and loading

TEST_F(KlientTest, OpensOnTheContractCardsClientByItsKey) {
  // Two clients of one name and INN: the key names the right one.
  forms::TKlient& c = open(kRomashka2, app::client_entry_two(QStringLiteral("РОМАШКА"), kOtherInn));
  EXPECT_TRUE(dialogs.shown.empty());
  // The text passed in fits both clients 11 and 12, so arriving at 12 proves that the key decided
  // and not the text.
  EXPECT_EQ(c.ComboBox1->id_or_stop(), kRomashka2);
  EXPECT_EQ(c.ComboBox1->currentText(), app::client_entry_three(QStringLiteral("РОМАШКА"), QStringLiteral("ООО"), kOtherInn));
  EXPECT_EQ(c.Edit2->text(), QStringLiteral("РОМАШКА"));
  // The telephone is the one loaded field that differs between the two namesakes; 111-111 here
  // would mean the other row was read.
  EXPECT_EQ(c.Edit5->text(), QStringLiteral("222-222"));
  EXPECT_EQ(c.Edit4->text(), QStringLiteral("772801001"));
  EXPECT_EQ(c.Edit15->text(), QStringLiteral("1027700067328"));
  EXPECT_EQ(c.DateTimePicker2->date(), QDate(2003, 4, 5));
  EXPECT_TRUE(c.CheckBox1->isChecked());
  EXPECT_EQ(c.ComboBox2->id_or_stop(), kFlowers);
  EXPECT_EQ(c.ComboBox4->id_or_stop(), kInspectorate);
  EXPECT_EQ(c.ComboBox5->id_or_stop(), kTown);
  EXPECT_TRUE(c.Edit4->isEnabled());
  EXPECT_EQ(c.Edit7->text(), QStringLiteral("ЮР РОМАШКА"));  // a legal name of its own is kept
}

// With no key, the INN after the bar in the typed text picks the client: "ПЕТРОВ | 500100732259"
// leads to client 13.
TEST_F(KlientTest, TypedTextOpensTheFirstClientOfItsInnPart) {
  forms::TKlient& c = open(0, QStringLiteral("ПЕТРОВ | 500100732259"));
  EXPECT_EQ(c.ComboBox1->id_or_stop(), kPetrov);
  EXPECT_FALSE(c.Edit4->isEnabled());  // a sole proprietor has no KPP

  // No client has the INN 123, so the card falls back to the first entry of its list and loads it.
  // The name box is compared with that entry's own name part, so the test does not depend on which
  // client sorts first.
  forms::TKlient& first = open(0, QStringLiteral("НЕТ ТАКОГО | 123"));
  EXPECT_EQ(first.ComboBox1->currentIndex(), 0);
  EXPECT_EQ(first.Edit2->text(), app::client_name_part(first.ComboBox1->currentText()));
}

TEST_F(KlientTest, EmptyClientTableIsReportedAndTheCardStaysEmpty) {
  exec(QStringLiteral("delete from eklzchange"));
  exec(QStringLiteral("delete from klient"));
  // Constructed directly, because open() clears the recorded dialogs and would lose the message
  // expected here.
  forms::TKlient c(tdm, chosen, {});
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error("В таблице клиент нет ни одной записи.")}));
  EXPECT_EQ(c.ComboBox1->count(), 0);
  EXPECT_EQ(c.Edit3->text(), QString());
}

TEST_F(KlientTest, LegalFormFillsAnEmptyLegalNameAndSetsKpp) {
  forms::TKlient& c = open(kRomashka);
  // The legal name is filled from the form only when it is empty. After this clear the first
  // change writes the long name of ИП; the second change, to ООО, finds text there and keeps it,
  // while the KPP box follows the form both times.
  c.Edit7->clear();
  c.ComboBox3->select_id(kWithoutKpp);
  c.ComboBox3Change();
  EXPECT_EQ(c.Edit7->text(), QStringLiteral("ИНДИВИДУАЛЬНЫЙ ПРЕДПРИНИМАТЕЛЬ"));
  EXPECT_FALSE(c.Edit4->isEnabled());
  c.ComboBox3->select_id(kWithKpp);
  c.ComboBox3Change();
  EXPECT_EQ(c.Edit7->text(), QStringLiteral("ИНДИВИДУАЛЬНЫЙ ПРЕДПРИНИМАТЕЛЬ"));
  EXPECT_TRUE(c.Edit4->isEnabled());

  c.ComboBox4->select_id(1);  // the seeded inspectorate, in the seeded town
  // The town follows the inspectorate: the card opened with town 7, and choosing inspectorate 1
  // moves it to that inspectorate's town, 1.
  c.ComboBox4Change();
  EXPECT_EQ(c.ComboBox5->id_or_stop(), 1);
}

// F10 on a lookup opens the reference books and reloads the list with what was entered there.
TEST_F(KlientTest, F10ReloadsTheLookupFromTheReferenceBooks) {
  forms::TKlient& c = open(kRomashka);
  // The handler plays the operator inside the reference books: the row is inserted while that
  // window is open, so it can appear in the list only if the card reloads after the window closes.
  dialogs.on_window(QStringLiteral("TSprav"), [this](QDialog&) {
    exec(QStringLiteral("insert into \"TypeForm\" (typeformshortname, typeformlongname, typeformboolean) "
                        "values ('АО', 'АКЦИОНЕРНОЕ ОБЩЕСТВО', 1)"));
  });
  EXPECT_TRUE(c.ComboBox3KeyDown(Qt::Key_F10));
  // The new form comes first because the list is ordered by short name, not by key or time of
  // entry.
  EXPECT_EQ(items(*c.ComboBox3), (QStringList{QStringLiteral("АО"), QStringLiteral("ИП"), QStringLiteral("ООО")}));
  EXPECT_EQ(dialogs.shown.front().text, QStringLiteral("TSprav"));
  // The key handlers return whether they used the key. The client box has no reference book behind
  // it, so F10 is left unhandled there.
  EXPECT_FALSE(c.ComboBox1KeyDown(Qt::Key_F10));
}

// A name with a quote and a percent sign is stored as typed and found by itself, not as a pattern.
TEST_F(KlientTest, NameWithQuoteAndPercentIsStoredAndFoundAsTyped) {
  client(21, "ООО 1000", QStringLiteral("7831000027"), kWithKpp, "2");
  forms::TKlient& c = valid_card();
  c.ComboBox2->select_id(kFlowers);
  c.Edit2->setText(QStringLiteral("ооо \"100%\""));
  // One answer is enough: the card is valid, so the add question is asked and no report follows
  // it.
  dialogs.answer({true});
  c.Button3Click();
  EXPECT_EQ(dialogs.last(), message("Новый клиент добавлен", "Добавление записи"));
  EXPECT_EQ(text_of(QStringLiteral("select klientname from klient where klientinn = '7707083893'")),
            QStringLiteral("ООО \"100%\""));

  forms::TKlient& other = open(kRomashka);
  other.ComboBox1->setEditText(QStringLiteral("\"100%"));
  // F5 searches and F3 loads. After F5 the list holds the match while the boxes still show client
  // 11; F3 then loads the found client into them.
  EXPECT_TRUE(other.ComboBox1KeyDown(Qt::Key_F5));
  EXPECT_EQ(items(*other.ComboBox1), QStringList{QStringLiteral("ООО \"100%\"")});
  EXPECT_EQ(other.Edit5->text(), QStringLiteral("111-111"));  // nothing loaded yet
  EXPECT_TRUE(other.ComboBox1KeyDown(Qt::Key_F3));
  EXPECT_EQ(other.Edit2->text(), QStringLiteral("ООО \"100%\""));
  EXPECT_EQ(other.Edit3->text(), QStringLiteral("7707083893"));
  EXPECT_TRUE(dialogs.shown.empty());

  other.ComboBox1->setEditText(QStringLiteral("ОМАШ"));
  // The search matches inside the name, not just at its start: "ОМАШ" finds both clients called
  // РОМАШКА, listed by bare name.
  EXPECT_TRUE(other.ComboBox1KeyDown(Qt::Key_F5));
  EXPECT_EQ(items(*other.ComboBox1), (QStringList{QStringLiteral("РОМАШКА"), QStringLiteral("РОМАШКА")}));

  // A search as long as a whole name, its pattern signs and escapes included, finds nothing
  // and is no error.
  other.ComboBox1->setEditText(QString(240, u'Я') + QStringLiteral("%%%%%%%%%%"));
  // 240 letters and 10 percent signs make 250 characters, the full width of the name column, so
  // every escape added for a percent sign pushes the search pattern beyond that width.
  EXPECT_TRUE(other.ComboBox1KeyDown(Qt::Key_F5));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(other.ComboBox1->count(), 0);
}

// ---------------------------------------------------------------------------------------------
// The input check

TEST_F(KlientTest, RightInputIsWrittenWithoutAQuestion) {
  forms::TKlient& c = valid_card();
  // No answer is queued, since a card without findings must pass without asking anything. The
  // check also writes back into the boxes: the name typed in small letters is in capitals
  // afterwards.
  EXPECT_TRUE(c.check_klient_input());
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(c.Edit2->text(), QStringLiteral("СБЕРБАНК"));
  EXPECT_EQ(c.Edit6->text(), QStringLiteral("Сбербанк"));  // the short name keeps its case
}

// Every finding in order; fields that fail keep what was typed, empty ones become "0".
TEST_F(KlientTest, FaultsAreListedTogetherAndTypedValuesKept) {
  forms::TKlient& c = open(1);
  c.Button2Click();
  c.ComboBox3->select_id(kWithKpp);
  c.apply_legal_form();
  // apply_legal_form has just put the form's long name into the empty legal name. Without this
  // clear the report would lack its line "Не введен ЮрИмя".
  c.Edit7->clear();
  // With the standard INN weights 2, 4, 10, 3, 5, 9, 4, 6, 8 the first nine digits sum to 267, and
  // 267 mod 11 is 3, so a last digit of 4 fails.
  c.Edit3->setText(QStringLiteral("7707083894"));  // last digit changed
  // Ten characters go into a box limited to nine, which drops the trailing space; the check trims
  // the leading one. What remains is 77360100, eight digits where a KPP has nine.
  c.Edit4->setText(QStringLiteral(" 77360100 "));
  // Fourteen digits fit neither form of OGRN, which has 13 digits for a company and 15 for a sole
  // proprietor. The length is reported and no control digit line is added.
  c.Edit15->setText(QStringLiteral("10277001321951"));
  // A single digit is reported as wrong, while the tests of a change below pass with "12".
  c.Edit21->setText(QStringLiteral("5"));
  dialogs.answer({false});
  EXPECT_FALSE(c.check_klient_input());
  // All findings are lines of one question that ends with the offer to write anyway, and answering
  // No makes the check return false. The empty correspondent account is reported by its digit
  // count, unlike the empty settlement account and BIK, which are reported as not entered.
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{question(QStringLiteral("Не введен Название\n"
                                                                       "Не правильно введен ИНН\n"
                                                                       "Не правильно введен КПП\n"
                                                                       "Не правильно введено количество цифр ОГРН\n"
                                                                       "Не введен ЮрИмя\n"
                                                                       "Не введен ЮрАдрес\n"
                                                                       "Не введен ФактАдрес\n"
                                                                       "Не введен Руководитель\n"
                                                                       "Не введен Св-воСер\n"
                                                                       "Не правильно введен Св-во№\n"
                                                                       "Не введен банк\n"
                                                                       "Не введен Р/С\n"
                                                                       "Не введен бик\n"
                                                                       "Не правильно введено количество цифр КС\n"
                                                                       "Записать измениения в базу данных?\n"),
                                                                "Ошибка ввода данных")}));
  EXPECT_EQ(c.Edit3->text(), QStringLiteral("7707083894"));
  EXPECT_EQ(c.Edit4->text(), QStringLiteral("77360100"));
  EXPECT_EQ(c.Edit15->text(), QStringLiteral("10277001321951"));
  EXPECT_EQ(c.Edit21->text(), QStringLiteral("5"));
  EXPECT_EQ(c.Edit17->text(), QStringLiteral("0"));
  EXPECT_EQ(c.Edit19->text(), QStringLiteral("0"));
  EXPECT_EQ(c.Edit1->text(), QStringLiteral("0"));
  EXPECT_EQ(c.Edit2->text(), QString());  // a missing name stays missing
}

TEST_F(KlientTest, ControlDigitsOfOgrnAndCorrespondentAccount) {
  struct Case {
    const char* ogrn;
    const char* bik;
    const char* ks;
    const char* report;
  };
  // Each case breaks one control digit. 102770013219 mod 11 is 5, so the OGRN ending in 4 fails.
  // Digits five and six of the BIK join the account in the 7-1-3 weighted sum: with 25 the account
  // ending in 225 gives 40, a multiple of ten, and ending in 226 gives 41. With 30 from the other
  // BIK the first account gives 36 and fails too. The 15-digit OGRN is right, its first 14 digits
  // leaving 7 mod 13.
  const Case cases[] = {
      {"1027700132194", "044525225", "30101810400000000225", "Не верна контрольная сумма ОГРН 1027700132194\n"},
      {"304500116000157", "044525225", "30101810400000000226",
       "Не верна контрольная сумма КС 30101810400000000226\n"},
      {"1027700132195", "044030790", "30101810400000000225",  // the account of another region's bank
       "Не верна контрольная сумма КС 30101810400000000225\n"},
  };
  for (const Case& k : cases) {
    // A fresh valid card for each case, so the report holds that case's single line and nothing
    // left over from the case before.
    forms::TKlient& c = valid_card();
    c.Edit15->setText(QString::fromUtf8(k.ogrn));
    c.Edit19->setText(QString::fromUtf8(k.bik));
    c.Edit1->setText(QString::fromUtf8(k.ks));
    dialogs.answer({true});
    // Yes to the report makes the check succeed although the finding stands: a wrong control digit
    // is a warning the operator may override.
    EXPECT_TRUE(c.check_klient_input());
    EXPECT_EQ(dialogs.texts(), std::vector<QString>{QString::fromUtf8(k.report) +
                                                    QStringLiteral("Записать измениения в базу данных?\n")})
        << k.ogrn;
  }
}

TEST_F(KlientTest, MissingLookupStopsWithItsErrorInOrder) {
  forms::TKlient& c = valid_card();
  // Text that matches no entry leaves the lookup without a key. No answer is queued in this test,
  // because the lookups are checked before the add question is asked, and the first missing one
  // ends the attempt.
  c.ComboBox2->setEditText(QStringLiteral("НЕТ"));
  c.ComboBox4->setEditText(QStringLiteral("НЕТ"));
  c.Button3Click();
  c.ComboBox2->select_id(kFlowers);
  c.Button3Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error("Укажите псевдоним."), error("Укажите ИФНС.")}));
  // The inspectorate is still missing at this point, yet the legal form is the one reported, so
  // the form is checked before the inspectorate.
  c.ComboBox3->setEditText(QStringLiteral("НЕТ"));
  dialogs.clear();
  c.Button3Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error("Укажите форму собственности.")}));
  EXPECT_EQ(exec(QStringLiteral("select count(*) from klient")), 5);
}

// ---------------------------------------------------------------------------------------------
// Add

TEST_F(KlientTest, AddWritesTheClientAndRefillsEveryClientList) {
  forms::TMain main_window(tdm);
  chosen.id = 1;
  // Built directly rather than through open(), to give the card two lists to refill. The main
  // window is declared earlier and so outlives the card that holds a pointer to it.
  forms::TKlient c(tdm, chosen, {&contract_list, &main_window});
  card.reset();
  c.Button2Click();
  c.ComboBox3->select_id(kWithKpp);
  c.apply_legal_form();
  c.ComboBox2->select_id(kFlowers);
  c.ComboBox4->select_id(kInspectorate);
  // Choosing the inspectorate also sets the town, here 7, which the written row is expected to
  // hold; no line of this test selects the town itself.
  c.ComboBox4Change();
  c.Edit2->setText(QStringLiteral("сбербанк"));
  c.Edit3->setText(QStringLiteral("7707083893"));
  c.Edit4->setText(QStringLiteral("773601001"));
  c.Edit5->setText(QStringLiteral("8-800-555-55-50"));
  c.Edit15->setText(QStringLiteral("1027700132195"));
  // Each of these boxes gets its own object name as text, so the row read back shows which box
  // went to which column. It also shows the case rule: "Edit7" is stored as EDIT7, while "Edit13"
  // keeps its small letters, as the short name does.
  for (QLineEdit* e : {c.Edit7, c.Edit8, c.Edit9, c.Edit10, c.Edit11, c.Edit13, c.Edit18, c.Edit16})
    e->setText(e->objectName());
  c.Edit12->setText(QStringLiteral("77"));
  c.Edit21->setText(QStringLiteral("004400123"));
  c.Edit17->setText(QStringLiteral("40702810400000000001"));
  c.Edit19->setText(QStringLiteral("044525225"));
  c.Edit1->setText(QStringLiteral("30101810400000000225"));
  c.Edit6->setText(QStringLiteral("Сбербанк"));
  c.Edit14->setText(QStringLiteral("ДОП"));
  // The opposite of what clearing leaves, as is the fixed date below, so the row proves that both
  // were taken from the screen.
  c.CheckBox1->setChecked(false);
  c.DateTimePicker2->setDate(QDate(2002, 8, 16));
  dialogs.clear();
  dialogs.answer({true});
  c.Button3Click();

  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{question(QStringLiteral("Вы хотите добавить нового клиента?"),
                                                        "Добавление нового клиента"),
                                               message("Новый клиент добавлен", "Добавление записи")}));
  const int id = static_cast<int>(exec(QStringLiteral("select klientid from klient where klientinn = '7707083893'")));
  // The values are joined with bars in the order of the select list, so a column added here needs
  // its value at the same place in the expected string. klientokved and klientokpo come out as
  // "0"; this test enters nothing for them.
  EXPECT_EQ(rows_of(QStringLiteral("select klientformid, klientifnsid, klientcityid, KLIENTDESCRIPTION, klientname, "
                                   "klientinn, klientkpp, klienttel, klienturname, klienturadres, klientfaktadres, "
                                   "klientdirektor, klientosn, klientglbug, klientsvser, klientsvnum, klientokved, "
                                   "klientokpo, klientogrn, klientbank, klientrs, klientks, klientbik, klient1, "
                                   "KLIENTDIREKTORSTAT, KLIENTDESKR2, klientstatus, klientsvdate from klient "
                                   "where klientid = ?"),
                    {id}),
            std::vector<QString>{QStringLiteral(
                "1|8|7|9|СБЕРБАНК|7707083893|773601001|8-800-555-55-50|EDIT7|EDIT8|EDIT9|EDIT10|EDIT11|EDIT18|77|"
                "004400123|0|0|1027700132195|EDIT16|40702810400000000001|30101810400000000225|044525225|Сбербанк|"
                "Edit13|ДОП|0|16.08.2002")});

  // The card's own list: bare names, the new client selected.
  EXPECT_EQ(c.ComboBox1->id_or_stop(), id);
  // After an add the card lists bare names, whereas the main window's list keeps name, form and
  // INN together, as checked below.
  EXPECT_EQ(c.ComboBox1->currentText(), QStringLiteral("СБЕРБАНК"));
  EXPECT_EQ(c.ComboBox1->count(), 6);
  // The contract card's and the main window's lists are refilled on the new client.
  EXPECT_EQ(contract_list.refills, std::vector<int>{id});
  EXPECT_EQ(main_window.ComboBox1->count(), 6);
  EXPECT_EQ(main_window.ComboBox1->id_or_stop(), id);
  EXPECT_EQ(main_window.ComboBox1->currentText(),
            app::client_entry_three(QStringLiteral("СБЕРБАНК"), QStringLiteral("ООО"), QStringLiteral("7707083893")));
  EXPECT_TRUE(items(*main_window.ComboBox1).contains(
      app::client_entry_three(QStringLiteral("ПЕТРОВ"), QStringLiteral("ИП"), QStringLiteral("500100732259"))));
}

// Without an INN the client is written with "0", which the client standing for callers holds
// too: the card still selects the row it wrote.
TEST_F(KlientTest, NewClientIsSelectedByItsOwnKey) {
  forms::TKlient& c = valid_card();
  c.Edit3->clear();
  c.ComboBox2->select_id(kFlowers);
  // Two answers: the first for adding, the second for the report that the missing INN causes. The
  // row is then looked up by name, since "0" does not identify it. The refusal of known INNs does
  // not apply to "0".
  dialogs.answer({true, true});
  c.Button3Click();
  const int id = static_cast<int>(exec(QStringLiteral("select klientid from klient where klientname = 'СБЕРБАНК'")));
  EXPECT_EQ(text_of(QStringLiteral("select klientinn from klient where klientid = ?"), {id}), QStringLiteral("0"));
  EXPECT_EQ(c.ComboBox1->id_or_stop(), id);
  EXPECT_EQ(contract_list.refills, std::vector<int>{id});
  EXPECT_EQ(dialogs.last(), message("Новый клиент добавлен", "Добавление записи"));
}

// Yes to the report writes what was typed, not "0".
TEST_F(KlientTest, YesToTheReportWritesTheTypedValues) {
  forms::TKlient& c = valid_card();
  // Three faults of different kinds, a wrong control digit, eight KPP digits and twelve OGRN
  // digits, come in one report, so one Yes covers them all.
  c.Edit3->setText(QStringLiteral("7707083894"));
  c.Edit4->setText(QStringLiteral("77360100"));
  c.Edit15->setText(QStringLiteral("102770013219"));
  dialogs.answer({true, true});
  c.Button3Click();
  EXPECT_EQ(rows_of(QStringLiteral("select klientinn, klientkpp, klientogrn from klient where klientname = 'СБЕРБАНК'")),
            std::vector<QString>{QStringLiteral("7707083894|77360100|102770013219")});
}

TEST_F(KlientTest, KppOfAFormWithoutKppIsWrittenAsZeroWithoutAMessage) {
  forms::TKlient& c = valid_card();
  // valid_card has already typed a KPP. Changing to a form without one must store "0" despite that
  // text, and must do so without a report line.
  c.ComboBox3->select_id(kWithoutKpp);
  c.ComboBox3Change();
  c.Edit3->setText(QStringLiteral("500100732259"));
  c.Edit15->setText(QStringLiteral("304500116000157"));
  c.Button3Click();  // refused: the INN is a known client's
  // The refusal is the sole dialog: a known INN is caught before the add question, so no answer
  // was needed.
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{message("Такой клиент уже есть!", "Отмена записи")}));
  // An unused 12-digit INN that passes the check: its last two digits, 4 and 1, are both control
  // digits (268 mod 11 is 4, 309 mod 11 is 1). Otherwise a report would follow the question.
  c.Edit3->setText(QStringLiteral("773370857141"));
  dialogs.clear();
  dialogs.answer({true});
  c.Button3Click();
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{QStringLiteral("Вы хотите добавить нового клиента?"),
                                                   QStringLiteral("Новый клиент добавлен")}));
  EXPECT_EQ(text_of(QStringLiteral("select klientkpp from klient where klientinn = '773370857141'")), QStringLiteral("0"));
}

TEST_F(KlientTest, RefusedWritesShowTheWriteErrorAndChangeNothing) {
  // Writes to klient fail when the new name is СБЕРБАНК. The condition looks at the new row, so it
  // stops the insert in the first half and the update in the second.
  support::refuse_writes(tdm.database(), QStringLiteral("klient"), QStringLiteral("new.klientname = 'СБЕРБАНК'"));
  forms::TKlient& c = valid_card();
  dialogs.answer({true});
  c.Button3Click();
  EXPECT_EQ(dialogs.last(), message("Ошибка при добавлении данных! Данные не введены.", "Ошибка Ввода", app::Icon::Error));
  // A failed write must not refresh the other windows, and the card stays on the client selected
  // before.
  EXPECT_TRUE(contract_list.refills.empty());
  EXPECT_EQ(c.ComboBox1->id_or_stop(), 1);
  EXPECT_EQ(exec(QStringLiteral("select count(*) from klient")), 5);

  forms::TKlient& changed = open(kPetrov);
  // Typed in small letters, the name meets the refusal condition because the card turns it into
  // capitals before writing.
  changed.Edit2->setText(QStringLiteral("сбербанк"));
  dialogs.answer({true, true});  // the change, then the report of the missing fields
  changed.Button1Click();
  EXPECT_EQ(dialogs.last(), message("Ошибка при добавлении данных! Данные не изменены.", "Ошибка Ввода", app::Icon::Error));
  // An empty queue proves that both questions were asked, so the failure came from the write
  // itself and not from an earlier refusal.
  EXPECT_TRUE(dialogs.answers.empty());
  EXPECT_EQ(text_of(QStringLiteral("select klientname from klient where klientid = ?"), {kPetrov}), QStringLiteral("ПЕТРОВ"));
}

TEST_F(KlientTest, AddAnsweredNoWritesNothing) {
  // No to the add question; Yes to it and No to the report.
  for (const bool yes_to_add : {false, true}) {
    forms::TKlient& c = valid_card();
    // One digit is too short for a correspondent account, so the check has something to ask about
    // once the add question is answered Yes.
    c.Edit1->setText(QStringLiteral("1"));  // a report to answer
    if (yes_to_add)
      dialogs.answer({true, false});
    else
      dialogs.answer({false});
    c.Button3Click();
    // No at once gives the question and the cancellation, 2 dialogs. Yes and then No gives the
    // question, the report and the cancellation, 3. Both paths end in the same message.
    EXPECT_EQ(dialogs.shown.size(), yes_to_add ? 3u : 2u);
    EXPECT_EQ(dialogs.last(), message("Новый клиент не добавлен", "Отмена записи"));
    EXPECT_TRUE(dialogs.answers.empty());
    EXPECT_TRUE(contract_list.refills.empty());
  }
  EXPECT_EQ(exec(QStringLiteral("select count(*) from klient")), 5);
}

// Every input holds no more than the column it is written to; a narrower limit of its own stays.
TEST_F(KlientTest, EveryInputHoldsNoMoreThanItsColumn) {
  forms::TKlient& c = open(kRomashka);
  const std::pair<QLineEdit*, const char*> inputs[] = {
      {c.Edit2, "KLIENTNAME"},    {c.Edit3, "KLIENTINN"},       {c.Edit5, "KLIENTTEL"},
      {c.Edit10, "KLIENTDIREKTOR"}, {c.Edit12, "KLIENTSVSER"},  {c.Edit21, "KLIENTSVNUM"},
      {c.Edit19, "KLIENTBIK"},    {c.Edit6, "KLIENT1"},         {c.Edit13, "KLIENTDIREKTORSTAT"},
      {c.Edit14, "KLIENTDESKR2"}, {c.Edit18, "KLIENTGLBUG"}};
  for (const auto& [edit, column] : inputs) {
    // The width is read from Firebird's system tables, so the limits are compared with the real
    // schema and not with numbers repeated here. The length counts characters, not bytes, which
    // matters for Cyrillic text.
    const int width = static_cast<int>(
        exec(QStringLiteral("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f "
                            "on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = 'KLIENT' "
                            "and rf.rdb$field_name = ?"),
             {QString::fromLatin1(column)}));
    // Stops the test if no usable width was read, because comparing a box with it would then prove
    // nothing.
    ASSERT_GT(width, 0) << column;
    EXPECT_EQ(edit->maxLength(), width) << column;
  }
  // The KPP box keeps a limit of nine, the length of a KPP.
  EXPECT_EQ(c.Edit4->maxLength(), 9);

  // What is typed past the width is not taken, so the add goes through.
  forms::TKlient& v = valid_card();
  v.ComboBox2->select_id(kFlowers);
  // One character more than each column takes: 251 letters for 250 and 21 digits for 20. QLineEdit
  // cuts text set from code as well, so the stored lengths are 250 and 20.
  v.Edit2->setText(QString(251, u'Я'));
  v.Edit12->setText(QString(21, u'7'));
  dialogs.answer({true});
  v.Button3Click();
  EXPECT_EQ(dialogs.last(), message("Новый клиент добавлен", "Добавление записи"));
  EXPECT_EQ(rows_of(QStringLiteral("select char_length(klientname), klientsvser from klient where klientinn = '7707083893'")),
            std::vector<QString>{QStringLiteral("250|") + QString(20, u'7')});
}

// ---------------------------------------------------------------------------------------------
// Change

TEST_F(KlientTest, ChangeWritesTheLoadedClientOnly) {
  // Two clients share the INN: the second one is changed, the first one keeps its data.
  forms::TKlient& c = open(kRomashka2);
  c.Edit5->setText(QStringLiteral("999-999"));
  // The leading space must be trimmed before the INN is compared with the loaded client's;
  // otherwise the change would be refused as one for a client that is not loaded.
  c.Edit3->setText(QStringLiteral(" ") + kOtherInn);
  // Boxes the seeded row leaves empty. For the ones that keep this text the check asks for no more
  // than some content; the BIK is among them but gets a real value below, because it takes part in
  // the account's control sum.
  for (QLineEdit* e : {c.Edit8, c.Edit9, c.Edit10, c.Edit11, c.Edit12, c.Edit16, c.Edit17, c.Edit19})
    e->setText(QStringLiteral("ЕСТЬ"));
  c.Edit21->setText(QStringLiteral("12"));
  c.Edit15->setText(QStringLiteral("1027700067328"));
  c.Edit19->setText(QStringLiteral("044525593"));
  c.Edit1->setText(QStringLiteral("30101810200000000593"));
  dialogs.answer({true});
  c.Button1Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{question(QStringLiteral("Вы хотите изменить клиента?"), "Изменение клиента"),
                                               message("Данные клиента изменены", "Изменение записи")}));
  // Looked up by the shared INN to see both rows. Client 11 still has its telephone and an empty
  // BIK, so the update went by key and not by INN.
  EXPECT_EQ(rows_of(QStringLiteral("select klientid, klienttel, klientbik from klient where klientinn = ? order by klientid"),
                    {kOtherInn}),
            (std::vector<QString>{QStringLiteral("11|111-111|"), QStringLiteral("12|999-999|044525593")}));
  // Unlike an add, a change does not refill the other windows' lists.
  EXPECT_EQ(contract_list.refills, std::vector<int>{});
}

TEST_F(KlientTest, AClientWithoutACertificateDateShowsNoneAndAChangeWritesNone) {
  exec(QStringLiteral("update klient set klientsvdate = null where klientid = ?"), {kRomashka2});
  forms::TKlient& c = open(kRomashka);
  // Client 11 is loaded first so that the box holds a real date. A date left over from it would
  // show after the second client, who has none, is loaded into the same card.
  EXPECT_EQ(c.DateTimePicker2->date(), QDate(2003, 4, 5));
  c.load_klient_card(kRomashka2);
  EXPECT_EQ(c.DateTimePicker2->text().trimmed(), QString());
  for (QLineEdit* e : {c.Edit8, c.Edit9, c.Edit10, c.Edit11, c.Edit12, c.Edit16, c.Edit17})
    e->setText(QStringLiteral("ЕСТЬ"));
  c.Edit21->setText(QStringLiteral("12"));
  c.Edit19->setText(QStringLiteral("044525593"));
  c.Edit1->setText(QStringLiteral("30101810200000000593"));
  dialogs.answer({true});
  // The date box is not touched before the change, so a blank box has to be written back as null
  // and not as some date the widget holds behind the blank.
  c.Button1Click();
  EXPECT_EQ(dialogs.last(), message("Данные клиента изменены", "Изменение записи"));
  EXPECT_EQ(exec(QStringLiteral("select count(*) from klient where klientid = ? and klientsvdate is null"), {kRomashka2}),
            1);
}

TEST_F(KlientTest, ChangeOfTheInnIsRefused) {
  forms::TKlient& c = valid_card();
  // Selects another client without loading it, so the INN on screen, 7707083893, is not that
  // client's. This mismatch is what refuses the change.
  c.ComboBox1->select_id(kPetrov);
  dialogs.answer({true});
  c.Button1Click();
  EXPECT_EQ(dialogs.last(), error("Вы хотите изменить клиента который не загружен!"));
  dialogs.clear();
  // With No the outcome is the cancellation and not the error, which shows that the question is
  // asked before the INN is compared.
  dialogs.answer({false});
  c.Button1Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{question(QStringLiteral("Вы хотите изменить клиента?"), "Изменение клиента"),
                                               message("Клиент не изменен", "Отмена записи")}));
  EXPECT_EQ(text_of(QStringLiteral("select klientname from klient where klientid = ?"), {kPetrov}), QStringLiteral("ПЕТРОВ"));
}

// ---------------------------------------------------------------------------------------------
// Clear and summary

TEST_F(KlientTest, ClearEmptiesTheFieldsButTheAdditionalInformation) {
  forms::TKlient& c = open(kRomashka);
  // Both are set away from what clearing would give: the additional text must survive it and the
  // check box must return to checked.
  c.Edit14->setText(QStringLiteral("ДОП"));
  c.CheckBox1->setChecked(false);
  c.Button2Click();
  for (QLineEdit* e : {c.Edit1, c.Edit2, c.Edit3, c.Edit4, c.Edit5, c.Edit6, c.Edit7, c.Edit15})
    EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
  EXPECT_EQ(c.Edit14->text(), QStringLiteral("ДОП"));
  EXPECT_TRUE(c.CheckBox1->isChecked());
  EXPECT_EQ(c.DateTimePicker2->date(), QDate::currentDate());
  // Clearing leaves the client box alone, so the selected client and the emptied fields no longer
  // belong together until the client is loaded again.
  EXPECT_EQ(c.ComboBox1->id_or_stop(), kRomashka);
}

TEST_F(KlientTest, SummaryShowsTheScreensTexts) {
  forms::TKlient& c = valid_card();
  c.ComboBox4->select_id(kInspectorate);
  c.ComboBox4Change();
  c.DateTimePicker2->setDate(QDate(2002, 8, 16));
  // The telephone is not part of the summary; a recognisable text here would make it visible in
  // the comparison below.
  c.Edit5->setText(QStringLiteral("не в сводке"));
  QString memo;
  // The memo is copied while the window is open, inside the handler. The cast relies on the
  // handler being registered for windows named TInfo.
  dialogs.on_window(QStringLiteral("TInfo"),
                    [&memo](QDialog& d) { memo = static_cast<app::TInfo&>(d).Memo1->toPlainText(); });
  c.Button4Click();
  // Taken from the boxes and not from the database: the name is still in small letters because no
  // check has run. Empty boxes keep their labels, so the line for the position has nothing between
  // its two parts.
  EXPECT_EQ(memo, QStringLiteral("Информация по клиенту: ООО сбербанк 7707083893\n"
                                 "Сокращенное имя для документов :Сбербанк\n"
                                 "ИНН / КПП : 7707083893 / 773601001\n"
                                 "Юридическое имя : ПАО СБЕРБАНК\n"
                                 "Юридический адрес : МОСКВА, УЛ ВАВИЛОВА, 19\n"
                                 "Фактический адрес : МОСКВА, УЛ ВАВИЛОВА, 19\n"
                                 "Руководитель : ГРЕФ Г.О.\n"
                                 "Должность :  Действующий на основании \n"
                                 "Главный бухгалтер : \n"
                                 "ОГРН : 1027700132195 св-во: серия  77 №  004400123 дата  16.08.2002\n"
                                 "Банк : ПАО СБЕРБАНК\n"
                                 "Р/С : 40702810400000000001\n"
                                 "К/С : 30101810400000000225\n"
                                 "БИК : 044525225\n"
                                 "ИФНС головное : ИФНС ПО Г. САМАРА САМАРА\n"
                                 "Дополнительная информация : 0"));  // kept by "Очистить"
  EXPECT_EQ(dialogs.shown.back().text, QStringLiteral("TInfo"));
}

// ---------------------------------------------------------------------------------------------
// Wiring

// Each binding of the card, driven by the operator's own keys and clicks.
TEST_F(KlientTest, KeysAndClicksReachTheirOperations) {
  // One card serves all the bindings below, in order, and each starts from the state the one
  // before left behind: F3 loads what F5 found, and the summary names the form chosen through F10.
  // Moving or removing an entry changes what later ones expect.
  forms::TKlient& c = open(kRomashka);
  c.show();
  QLineEdit* client_box = c.ComboBox1->lineEdit();
  // The reference books opened by F10: the tab shown, and an entry made there.
  int sprav_tab = -1;
  QString sprav_insert;
  QString summary;  // the first line of the summary
  // One handler for all three F10 bindings: it notes which tab opened and makes the entry set
  // beforehand. It captures locals by reference, so they have to live until run_bindings returns.
  dialogs.on_window(QStringLiteral("TSprav"), [&](QDialog& d) {
    sprav_tab = static_cast<forms::TSprav&>(d).PageControl1->currentIndex();
    if (!sprav_insert.isEmpty()) exec(sprav_insert);
  });
  const auto f10 = [&](app::LookupCombo* combo, const char* insert) {
    // Reset before each key press, so a tab number from an earlier binding cannot pass for this
    // one if the window fails to open.
    sprav_tab = -1;
    sprav_insert = QString::fromUtf8(insert);
    support::press_key(combo->lineEdit(), Qt::Key_F10);
  };
  // The exact list of dialogs for an F10 step: the reference books once and nothing else.
  const std::vector<Shown> sprav_shown{{Shown::Kind::Window, "TSprav", "Справочники", app::Icon::None}};
  using support::Binding;
  const std::vector<Binding> bindings{
      {"F5 in the client box",
       [&] {
         client_box->clear();
         // Small letters still find ПЕТРОВ, so the search does not depend on the case typed.
         support::type_text(client_box, QStringLiteral("етр"));
         support::press_key(client_box, Qt::Key_F5);
       },
       [&] {
         EXPECT_EQ(items(*c.ComboBox1), QStringList{QStringLiteral("ПЕТРОВ")});
         EXPECT_EQ(c.Edit5->text(), QStringLiteral("111-111"));  // found, not loaded
       }},
      {"F3 in the client box", [&] { support::press_key(client_box, Qt::Key_F3); },
       [&] {
         EXPECT_EQ(c.Edit2->text(), QStringLiteral("ПЕТРОВ"));
         EXPECT_EQ(c.Edit5->text(), QStringLiteral("333-333"));
         EXPECT_FALSE(c.Edit4->isEnabled());
       }},
      {"choosing a legal form",
       [&] {
         c.Edit7->clear();
         // Confirms the starting point left by F3. The list runs ИП, ООО, so one press of Down
         // reaches ООО, whose long name then fills the legal name cleared above.
         ASSERT_EQ(c.ComboBox3->id_or_stop(), kWithoutKpp);
         support::press_key(c.ComboBox3, Qt::Key_Down);
       },
       [&] {
         EXPECT_EQ(c.ComboBox3->id_or_stop(), kWithKpp);
         EXPECT_EQ(c.Edit7->text(), QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ"));
         EXPECT_TRUE(c.Edit4->isEnabled());
       }},
      {"choosing an inspectorate",
       [&] {
         // Down moves from the inspectorate of САМАРА to the next by name, ТОЛЬЯТТИ, key 1. The
         // town starts at 7, so seeing 1 afterwards proves that it followed.
         ASSERT_EQ(c.ComboBox5->id_or_stop(), kTown);
         support::press_key(c.ComboBox4, Qt::Key_Down);
       },
       [&] {
         EXPECT_EQ(c.ComboBox4->id_or_stop(), 1);
         EXPECT_EQ(c.ComboBox5->id_or_stop(), 1);
       }},
      {"F10 in the pseudonym",
       [&] { f10(c.ComboBox2, "insert into descr (descrid, descrname) values (31, 'АЛЬФА')"); },
       [&] {
         EXPECT_EQ(dialogs.shown, sprav_shown);
         EXPECT_EQ(sprav_tab, 11);
         EXPECT_EQ(items(*c.ComboBox2), (QStringList{"АЛЬФА", "БЕЗ ПСЕВДОНИМА", "ЦВЕТЫ"}));
       }},
      {"F10 in the legal form",
       [&] {
         // АО sorts first and is entered as a form without KPP, so the reload both changes the
         // selection and disables a KPP box that was enabled before.
         f10(c.ComboBox3, "insert into \"TypeForm\" (typeformid, typeformshortname, typeformlongname, typeformboolean) "
                          "values (32, 'АО', 'АКЦИОНЕРНОЕ ОБЩЕСТВО', 0)");
       },
       [&] {
         EXPECT_EQ(dialogs.shown, sprav_shown);
         EXPECT_EQ(sprav_tab, 9);
         EXPECT_EQ(items(*c.ComboBox3), (QStringList{"АО", "ИП", "ООО"}));
         // The reloaded list selects its first form, and the KPP follows it.
         EXPECT_EQ(c.ComboBox3->id_or_stop(), 32);
         EXPECT_FALSE(c.Edit4->isEnabled());
       }},
      {"F10 in the inspectorate",
       [&] {
         // The town was already 1 from an earlier binding; setting it to 7 makes its return to 1
         // visible. The new inspectorate sorts first, yet key 1 is selected after the reload,
         // unlike the legal form list, which takes its first entry.
         c.ComboBox5->select_id(kTown);
         f10(c.ComboBox4, "insert into ifns (ifnsid, ifnsname, ifnsidcity) values (33, 'АА ИФНС', 7)");
       },
       [&] {
         EXPECT_EQ(dialogs.shown, sprav_shown);
         EXPECT_EQ(sprav_tab, 2);
         // The session's inspectorate selected again, with its town.
         EXPECT_EQ(c.ComboBox4->id_or_stop(), 1);
         EXPECT_EQ(c.ComboBox5->id_or_stop(), 1);
         EXPECT_EQ(items(*c.ComboBox4), (QStringList{"АА ИФНС", "ИФНС ПО Г. САМАРА", "ИФНС ПО Г. ТОЛЬЯТТИ"}));
       }},
      {"Импорт",
       [&] {
         dialogs.on_window(QStringLiteral("TInfo"), [&](QDialog& d) {
           summary = static_cast<app::TInfo&>(d).Memo1->toPlainText().section(u'\n', 0, 0);
         });
         QTest::mouseClick(c.Button4, Qt::LeftButton);
       },
       [&] {
         EXPECT_EQ(dialogs.shown.back().text, QStringLiteral("TInfo"));
         // The client comes from F3 and the form from the F10 step: the summary shows АО although
         // the row in the database still says ИП.
         EXPECT_EQ(summary, QStringLiteral("Информация по клиенту: АО ПЕТРОВ 500100732259"));
       }},
      {"Изменить",
       [&] {
         // Answering No is enough to prove that the button is wired, and it keeps the data intact
         // for the bindings that follow.
         dialogs.answer({false});
         QTest::mouseClick(c.Button1, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), (std::vector<QString>{"Вы хотите изменить клиента?", "Клиент не изменен"})); }},
      {"Очистить",
       [&] {
         // Unchecked first, so that the check mark seen afterwards can come only from clearing.
         c.CheckBox1->setChecked(false);
         QTest::mouseClick(c.Button2, Qt::LeftButton);
       },
       [&] {
         for (QLineEdit* e : {c.Edit2, c.Edit3, c.Edit5, c.Edit7})
           EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
         EXPECT_TRUE(c.CheckBox1->isChecked());
       }},
      {"Добавить",
       [&] {
         dialogs.answer({false});
         QTest::mouseClick(c.Button3, Qt::LeftButton);
       },
       [&] {
         EXPECT_EQ(dialogs.texts(), (std::vector<QString>{"Вы хотите добавить нового клиента?", "Новый клиент не добавлен"}));
       }},
      {"Выход",
       [&] {
         // No keeps the card open; the check after the bindings confirms that it was not closed.
         dialogs.answer({false});
         QTest::mouseClick(c.Button5, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), (std::vector<QString>{"Вы хотите выйти?"})); }},
  };
  support::run_bindings(bindings, dialogs);
  EXPECT_FALSE(c.closed());
  EXPECT_EQ(dialogs.unexpected_questions, 0);
  // All the buttons were pressed and the count is still 5, so none of the refused actions added or
  // removed a client.
  EXPECT_EQ(exec(QStringLiteral("select count(*) from klient")), 5);
}

}  // namespace

namespace {

// Tab goes through the card row by row, left to right, and every loaded text shows its start.
TEST_F(KlientTest, TabFollowsTheReadingOrderAndLoadedTextsShowTheirStart) {
  // A client whose form has a KPP, so Edit4 is enabled and can take its place in the order.
  forms::TKlient& c = open(kRomashka);
  c.ComboBox1KeyDown(Qt::Key_F3);
  dialogs.clear();
  // The town box, ComboBox5, is absent from the expected order: the town follows the inspectorate
  // and is no stop of its own. A box added to the card needs its name here at its reading
  // position.
  support::expect_tab_order(c, c.ComboBox1,
                            {"ComboBox1", "CheckBox1", "ComboBox2", "Edit6", "ComboBox3", "Edit2", "Edit3", "Edit4",
                             "Edit5", "Edit7", "Edit8", "Edit9", "Edit10", "Edit13", "Edit11", "Edit18", "Edit15",
                             "Edit12", "Edit21", "DateTimePicker2", "Edit16", "ComboBox4", "Edit17", "Edit19",
                             "Edit1", "Edit14", "Button3", "Button2", "Button1", "Button4", "Button5"});
}

}  // namespace
