/*
 * Drives the two write paths of the contract card, Button1Click for adding and Button6Click for
 * changing, and checks both what the operator is told and what the database then holds. A test
 * fills the card through filled() or loaded(), queues the answers to the coming questions, clicks,
 * and compares the recorded dialogs with the expected ones. The answers are used in the order of
 * the questions, so they must be queued before the click. Helpers then read the contract, its
 * status and the register's link back by SQL. Several tests make the server refuse one statement,
 * to show that the operation leaves no partial result behind.
 */
#include "card_fixture.h"

#include "app/optional_date.h"
#include "db/database.h"
#include "support/refusals.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

namespace {

using namespace card_test;

// These texts are compared whole with the recorded dialogs, so a change of one character in the
// card's wording fails each test that uses it.
const QString kAddQuestion = QStringLiteral("Вы хотите добавить новый договор?");
const QString kChangeQuestion = QStringLiteral("Вы хотите изменить договор?");
const QString kAdded = QStringLiteral("Новый договор добавлен");
const QString kNotAdded = QStringLiteral("Новый договор не добавлен");
const QString kChanged = QStringLiteral("Договор изменен");
const QString kInsertFailed = QStringLiteral("Ошибка при добавлении данных! Данные не введены.");
const QString kUpdateFailed = QStringLiteral("Ошибка при добавлении данных! Данные не изменены.");
// The question is put together from stored data: the register's model and number, the number,
// client and address of contract 12/1, and its place. Changing that sample data changes this
// expected text too.
const QString kConflict = QStringLiteral(
    "С ККМ ЭЛВЕС-МИКРО-К зав. № 12345678\r\nесть действующий договор № 12/1с клиентом ООО РОМАШКА ИНН 6321000001\r\n"
    "адрес ПР-КТ. ЛЕНИНА д. 1\r\nМАГАЗИН У ДОМА.\r\nСтатус договора будет \"рассторжение\". Продолжить?");

class SavingTest : public ContractCardTest {
 protected:
  // The sample data holds two contracts, 12/1 and 40/0, so a count of 2 means that nothing was
  // added and 3 that one row was.
  qint64 contracts() { return exec(QStringLiteral("select count(*) from dogovor")); }
  qint64 status_of(int dogid) { return exec(QStringLiteral("select dogstatusid from dogovor where dogid = ?"), {dogid}); }
  // Gives the register's link as "contract/client". A null in an SQL concatenation makes the whole
  // result null, so both parts go through coalesce and an unlinked register reads "0/0".
  QString link_of(int kkm) {
    return text_of(QStringLiteral("select coalesce(kkmdogovorid, 0) || '/' || coalesce(kkmklientid, 0) from kkm where kkmid = ?"), {kkm});
  }
  // Returns 0 when no contract has this number, because max over no rows is null and is read as 0
  // here. The client is not part of the search: when two clients share a number, the higher key
  // wins.
  int dogid_of(int num, int suff) {
    return static_cast<int>(
        exec(QStringLiteral("select max(dogid) from dogovor where dognum = ? and dognumsuff = ?"), {num, suff}));
  }
  // A new contract 30/0 of the other РОМАШКА on the register that contract 12/1 holds.
  forms::Tdogovor& new_contract_on_held_register() {
    filled(QStringLiteral("30"), QStringLiteral("0"), QStringLiteral("12345678"));
    // The client is chosen after filled(), which leaves the card on the first client. The new
    // contract therefore differs from 12/1 in client as well as number, and the link shows which
    // of them owns the register.
    card->header->ComboBox3->select_id(kRomashka2);
    return *card;
  }
};

// The required selections are checked before the add or change question. No answer is queued, and
// the expected list holds nothing but the stops.
TEST_F(SavingTest, ARequiredSelectionMissingStopsBeforeAnyQuestion) {
  struct Case {
    // A function rather than a pointer to the box, so that each pass looks the box up on the card
    // that loaded() has just returned.
    app::LookupCombo* (*combo)(forms::Tdogovor&);
    const char* message;
    bool keeps_items;  // the list has items and none is chosen
  };
  const Case cases[] = {
      {[](forms::Tdogovor& c) { return c.address->ComboBox13; }, "Укажите улицу", false},
      {[](forms::Tdogovor& c) { return c.header->ComboBox7; }, "Укажите тип договора", false},
      {[](forms::Tdogovor& c) { return c.address->ComboBox17; }, "Укажите ИФНС", false},
      {[](forms::Tdogovor& c) { return c.header->ComboBox16; }, "Укажите секцию", true},
  };
  for (const Case& k : cases) {
    auto& c = loaded();
    app::LookupCombo* combo = k.combo(c);
    // The section list has to keep its items. An empty list means a group without subdivisions,
    // for which the card writes section -1 and asks for nothing, so clearing it would not lead to
    // the stop expected here.
    if (k.keeps_items)
      combo->setCurrentIndex(-1);
    else
      combo->clear_items();
    c.Button1Click();
    c.Button6Click();
    // Adding and changing must give the same stop, hence two equal entries. A question among them
    // would mean that the check came too late.
    const Shown stop = error(app::error_display_text(QString::fromUtf8(k.message)));
    EXPECT_EQ(dialogs.shown, (std::vector<Shown>{stop, stop})) << k.message;
  }
  EXPECT_EQ(contracts(), 2);
}

TEST_F(SavingTest, AddsTheContractUnderItsWholeNumberWithEveryColumnAndLinksTheRegister) {
  // The number is typed with leading zeros, "0013" and "01", to show that the card takes it as
  // 13/1. Register 87654321 is the free one, so no holding contract comes into play.
  auto& c = filled(QStringLiteral("0013"), QStringLiteral("01"), QStringLiteral("87654321"));
  c.header->DateTimePicker1->setDate(QDate(2008, 2, 3));
  // One Yes is enough: the card is complete, so there is no list of findings, and the register is
  // free, so there is no question about another contract.
  dialogs.answer({true});
  c.Button1Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{question(kAddQuestion, QStringLiteral("Добавление нового договора")),
                                               message(kAdded, QStringLiteral("Добавление записи"),
                                                       app::Icon::Warning)}));
  // The card also shows the number in its plain form after the write, not only the stored row.
  EXPECT_EQ(c.header->ComboBox1->currentText(), QStringLiteral("13"));
  EXPECT_EQ(c.header->ComboBox2->currentText(), QStringLiteral("1"));
  const int dogid = dogid_of(13, 1);
  // One string compares the whole row, in the order of the select. It starts with register key
  // 102, number 13, suffix 1 and the date typed above; the 11 is the client and the 20 after the
  // 10 and the 1 is the section. A new column belongs at the same place in both lists.
  EXPECT_EQ(rows_of(QStringLiteral("select dogkkmid, dognum, dognumsuff, dogdate, dogstreetid, doghous, dogmastid, "
                                   "dogtaxid, dogcityid, dogtel, dogdescription, dogtypettid, dogclientid, dogstatusid, "
                                   "dogtypeid, dogstreet, dogdescrid, dogtypedescrid, dogsektion, dogkpp, dogdescr2, "
                                   "dogop1, dogop2, dogopchecked, dogifnsid from dogovor where dogid = ?"),
                    {dogid}),
            std::vector<QString>{QStringLiteral("102|13|1|03.02.2008|5|1|1|1|1|55-12-34|МАГАЗИН У ДОМА|1|11|1|1| |10|"
                                                "1|20|632101001|ИНФО|ОП1|ОП2|1|1")});
  // Adding also writes the new contract's key and its client into the register's row.
  EXPECT_EQ(link_of(kFree), QStringLiteral("%1/%2").arg(dogid).arg(kRomashka));

  // The same number and suffix again, typed differently.
  dialogs.clear();
  c.header->ComboBox1->setEditText(QStringLiteral("13"));
  c.header->ComboBox2->setEditText(QStringLiteral("1"));
  dialogs.answer({true});
  c.Button1Click();
  // The duplicate is found only after the operator has confirmed the question. Number and suffix
  // are compared as numbers, so "13" and "1" meet the row that was typed as "0013" and "01".
  EXPECT_EQ(dialogs.last(), message(QStringLiteral("Такой договор уже есть!"), QStringLiteral("Отмена записи"),
                                    app::Icon::Warning));
  EXPECT_EQ(contracts(), 3);
}

TEST_F(SavingTest, TheSoftCheckListsItsFindingsAndKeepsWhatWasTyped) {
  // The findings of the soft check are put to the operator as one question. No abandons the write,
  // while Yes writes the data as they stand.
  auto& c = filled(QStringLiteral("13"), QStringLiteral("0"), QStringLiteral("87654321"));
  // Three fields give four findings. An empty KPP is reported both as missing and as wrong, the
  // empty house once, and the text "не задано" counts as no place at all.
  c.address->Edit3->clear();
  c.address->Edit10->clear();
  c.address->Edit12->setText(QStringLiteral("не задано"));
  // Yes goes to the add question and No to the list of findings.
  dialogs.answer({true, false});
  c.Button1Click();
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kAddQuestion,
                                                   "Не введен дом\r\nНе введено место установки\r\nНе введен КПП\r\n"
                                                   "Не правильно введен КПП\r\nЗаписать в базу данных?\n",
                                                   kNotAdded}));
  EXPECT_EQ(dialogs.shown[1].caption, QStringLiteral("Ошибка ввода данных"));
  // The check changes the boxes themselves: an empty house and KPP become "0" and the placeholder
  // text is removed. These corrections stay on the card although the operator said No.
  EXPECT_EQ(c.address->Edit3->text(), QStringLiteral("0"));
  EXPECT_EQ(c.address->Edit10->text(), QStringLiteral("0"));
  EXPECT_EQ(c.address->Edit12->text(), QString());
  EXPECT_EQ(contracts(), 2);

  // A KPP of the wrong length is listed, kept on screen and written as typed on Yes.
  dialogs.clear();
  // This part goes through card because loaded() is called again; it puts the stored contract 12/1
  // back on the card, so the KPP is the single finding.
  loaded();
  card->address->Edit3->setText(QStringLiteral("12345"));
  dialogs.answer({true, true});
  card->Button6Click();
  EXPECT_EQ(dialogs.texts(),
            (std::vector<QString>{kChangeQuestion, "Не правильно введен КПП\r\nЗаписать в базу данных?\n", kChanged}));
  EXPECT_EQ(card->address->Edit3->text(), QStringLiteral("12345"));
  // Five characters where nine fit: the soft check warns about the length but does not stop the
  // write after Yes.
  EXPECT_EQ(text_of(QStringLiteral("select dogkpp from dogovor where dogid = ?"), {held_contract}),
            QStringLiteral("12345"));
}

TEST_F(SavingTest, EveryTypedTextIsCutToItsColumn) {
  auto& c = open_on(kRomashka);
  // Each box is limited to the width of the column it is written to, so an overlong text is cut on
  // entry instead of being refused by the server. Widening a column means changing its box and
  // this table together.
  const std::pair<QLineEdit*, int> widths[] = {
      {c.address->Edit10, 50},  {c.address->Edit11, 200}, {c.address->Edit12, 250}, {c.address->Edit3, 9},
      {c.header->Edit13, 1000}, {c.address->Edit15, 250}, {c.address->Edit16, 250},
      {c.header->ComboBox1->lineEdit(), 4}, {c.header->ComboBox2->lineEdit(), 3}};
  for (const auto& [edit, width] : widths) EXPECT_EQ(edit->maxLength(), width) << width;

  // A place longer than its column is written as far as it fits.
  filled(QStringLiteral("13"), QStringLiteral("0"), QStringLiteral("87654321"));
  // QLineEdit cuts text set by setText to its maximum length, so 300 letters become 250. A
  // Cyrillic letter takes two bytes in UTF-8, so the test also shows that the limit counts
  // characters, not bytes.
  card->address->Edit12->setText(QString(300, QChar(u'Ж')));
  dialogs.answer({true});
  card->Button1Click();
  EXPECT_EQ(dialogs.last().text, kAdded);
  EXPECT_EQ(text_of(QStringLiteral("select dogdescription from dogovor where dogid = ?"), {dogid_of(13, 0)}),
            QString(250, QChar(u'Ж')));
}

TEST_F(SavingTest, TheRegisterIsFoundWithItsModel) {
  // The twin number on the model without EKLZ: no EKLZ line, whatever the EKLZ boxes hold.
  auto& c = loaded();
  // Two registers have the number 12345678. The model and the letters before the number tell them
  // apart, so these two boxes lead the search from the held register to its twin.
  c.kkm->ComboBox8->select_id(kModelWithText);
  c.kkm->Edit8->setText(QStringLiteral("АБ"));
  // "1" is no well-formed EKLZ number and would be listed by the soft check if this model had
  // EKLZ. With a single Yes queued, the change must go through without that list.
  c.kkm->Edit5->setText(QStringLiteral("1"));
  dialogs.answer({true});
  c.Button6Click();
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kChangeQuestion, kChanged}));
  // The register found is kept on the card, written into the contract, and linked back to the
  // contract and its client; the three checks follow that chain.
  EXPECT_EQ(c.found_register, kTwin);
  EXPECT_EQ(exec(QStringLiteral("select dogkkmid from dogovor where dogid = ?"), {held_contract}), kTwin);
  EXPECT_EQ(link_of(kTwin), QStringLiteral("%1/%2").arg(held_contract).arg(kRomashka));
}

TEST_F(SavingTest, AMissingRegisterRefusesAddingAndChangingKeepsTheStoredOne) {
  // No register has the number 99999999. The soft check lists this and may be overruled, but a new
  // contract cannot be written without a register key, so adding is still refused after the second
  // Yes.
  auto& c = filled(QStringLiteral("13"), QStringLiteral("0"), QStringLiteral("99999999"));
  const QString list = QStringLiteral("Нет такого ККМ в базе данных\r\nЗаписать в базу данных?\n");
  dialogs.answer({true, true});
  c.Button1Click();
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kAddQuestion, list, "Не хватает данных для записи договора"}));
  // The doubled backslash is an escape: the caption holds a single one.
  EXPECT_EQ(dialogs.last().caption, QStringLiteral("Ошибка \\ записи"));
  EXPECT_EQ(contracts(), 2);

  dialogs.clear();
  // A change writes the number shown on the card, so 12/1 is typed back to keep this change from
  // renumbering the contract as well.
  c.header->ComboBox1->setEditText(QStringLiteral("12"));
  c.header->ComboBox2->setEditText(QStringLiteral("1"));
  c.address->Edit10->setText(QStringLiteral("7"));
  dialogs.answer({true, true});
  c.Button6Click();
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kChangeQuestion, list, kChanged}));
  // The new house 7 proves that the row was written, while the register key is still the stored
  // one: a number that is not found does not clear it.
  EXPECT_EQ(rows_of(QStringLiteral("select dogkkmid, doghous from dogovor where dogid = ?"), {held_contract}),
            std::vector<QString>{QStringLiteral("%1|7").arg(kHeld)});
  EXPECT_EQ(link_of(kHeld), QStringLiteral("%1/%2").arg(held_contract).arg(kRomashka));
}

TEST_F(SavingTest, YesEndsTheHoldingContractAfterTheNewOneIsWritten) {
  // The register is held by contract 12/1, so the add question is followed by a second one naming
  // that contract. Yes to both ends it and lets the new contract take over.
  auto& c = new_contract_on_held_register();
  dialogs.answer({true, true});
  c.Button1Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{question(kAddQuestion, QStringLiteral("Добавление нового договора")),
                                               question(kConflict, QStringLiteral("Добавление нового договора")),
                                               message(kAdded, QStringLiteral("Добавление записи"),
                                                       app::Icon::Warning)}));
  const int dogid = dogid_of(30, 0);
  // The three results belong together: the old contract is ended, the new one is in force, and the
  // register points to the new contract and its client. They show the final state only; the order
  // of the writes matters in the tests where a step fails.
  EXPECT_EQ(status_of(held_contract), kEnded);
  EXPECT_EQ(status_of(dogid), kInForce);
  EXPECT_EQ(link_of(kHeld), QStringLiteral("%1/%2").arg(dogid).arg(kRomashka2));
}

TEST_F(SavingTest, NoToTheHoldingContractWritesNothing) {
  auto& c = new_contract_on_held_register();
  // No to the second question abandons the whole add: there is no new row and the holding contract
  // keeps its status.
  dialogs.answer({true, false});
  c.Button1Click();
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kAddQuestion, kConflict, kNotAdded}));
  EXPECT_EQ(dialogs.last().caption, QStringLiteral("Отмена записи"));
  EXPECT_EQ(contracts(), 2);
  EXPECT_EQ(status_of(held_contract), kInForce);
}

TEST_F(SavingTest, AFailingInsertAfterYesLeavesTheHoldingContractInForce) {
  // The condition fits just the new row, number 30. An update of contract 12/1 would still be
  // accepted, so ending it ahead of a failed insert without undoing it would show in the status
  // below.
  support::refuse_writes(tdm.database(), QStringLiteral("dogovor"), QStringLiteral("new.dognum = 30"));
  auto& c = new_contract_on_held_register();
  dialogs.answer({true, true});
  c.Button1Click();
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kAddQuestion, kConflict, kInsertFailed}));
  EXPECT_EQ(dialogs.last(), message(kInsertFailed, QStringLiteral("Ошибка Ввода"), app::Icon::Error));
  EXPECT_EQ(contracts(), 2);
  EXPECT_EQ(status_of(held_contract), kInForce);
  // The register still points to the old contract and its client, as it did before the click.
  EXPECT_EQ(link_of(kHeld), QStringLiteral("%1/%2").arg(held_contract).arg(kRomashka));
}

// A hologram number longer than its column makes the server refuse the input check's read: the
// operator sees the operation's write message, never the engine's text, and nothing is written.
TEST_F(SavingTest, ARefusedReadBeforeTheWriteShowsTheWriteMessage) {
  struct Operation {
    // A pointer to the click handler lets one body run both operations, each with its own question
    // and its own failure text.
    void (forms::Tdogovor::*click)();
    QString question;
    QString failure;
  };
  const Operation operations[] = {{&forms::Tdogovor::Button1Click, kAddQuestion, kInsertFailed},
                                  {&forms::Tdogovor::Button6Click, kChangeQuestion, kUpdateFailed}};
  for (const Operation& o : operations) {
    auto& c = loaded();
    // The test depends on the box letting all 11 characters through. If its length were limited to
    // the column, the server would have nothing to refuse.
    c.kkm->Edit1->setText(QStringLiteral("12345678901"));
    // Reading fails right after the operation's question, so no further answer is needed.
    dialogs.answer({true});
    (c.*o.click)();
    EXPECT_EQ(dialogs.texts(), (std::vector<QString>{o.question, o.failure}));
    EXPECT_EQ(dialogs.last(), message(o.failure, QStringLiteral("Ошибка Ввода"), app::Icon::Error));
  }
  EXPECT_EQ(contracts(), 2);
  EXPECT_EQ(status_of(held_contract), kInForce);
}

TEST_F(SavingTest, ChangingTheHoldingContractAsksNothingAndKeepsItInForce) {
  auto& c = loaded();
  c.header->ComboBox3->select_id(kRomashka2);  // the change also moves the contract to this client
  // Register 12345678 is held by the very contract being changed, so the card must not ask whether
  // to end it. A single Yes covers the whole change.
  dialogs.answer({true});
  c.Button6Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{question(kChangeQuestion, QStringLiteral("Изменение договора")),
                                               message(kChanged, QStringLiteral("Изменение записи"),
                                                       app::Icon::Warning)}));
  EXPECT_EQ(status_of(held_contract), kInForce);
  EXPECT_EQ(rows_of(QStringLiteral("select dogclientid, dogstreet from dogovor where dogid = ?"), {held_contract}),
            std::vector<QString>{QStringLiteral("%1|0").arg(kRomashka2)});
  // The link follows the contract to its new client; the contract's key stays the same.
  EXPECT_EQ(link_of(kHeld), QStringLiteral("%1/%2").arg(held_contract).arg(kRomashka2));

  // The loaded contract is changed by its key: a new number renumbers it.
  dialogs.clear();
  c.header->ComboBox1->setEditText(QStringLiteral("88"));
  dialogs.answer({true});
  c.Button6Click();
  EXPECT_EQ(dialogs.last().text, kChanged);
  // Just the number was retyped, so the suffix is still 1 and the same key is now found under
  // 88/1. No second row appears for the new number.
  EXPECT_EQ(dogid_of(88, 1), held_contract);

  // With no contract loaded (F3 found none) there is nothing to change.
  c.header->ComboBox1->setEditText(QStringLiteral("77"));
  // A failed F3 leaves no contract loaded, although 12/1 was on the card a moment ago.
  c.NumberKeyDown(Qt::Key_F3);
  dialogs.clear();
  // The failed F3 has set the number back to "0", so 77 is typed again. A number on the card is
  // not enough for a change, which needs a loaded contract.
  c.header->ComboBox1->setEditText(QStringLiteral("77"));
  dialogs.answer({true});
  c.Button6Click();
  EXPECT_EQ(dialogs.last(), message(QStringLiteral("Такого договора нет!"), QStringLiteral("Отмена записи"),
                                    app::Icon::Warning));
}

TEST_F(SavingTest, AContractWithoutADateShowsNoneAndAChangeKeepsItWithout) {
  // The date is removed from the row before the card loads it, so the card meets a real null.
  exec(QStringLiteral("update dogovor set dogdate = null where dogid = ?"), {held_contract});
  open_on(kRomashka);
  // A date left in the picker could pass for the contract's own. Loading has to replace it by "no
  // date", or the change below would write 05.05.2020 into the row.
  card->header->DateTimePicker1->setDate(QDate(2020, 5, 5));  // the date of a contract shown before
  auto& c = loaded();
  EXPECT_FALSE(app::shown_date(*c.header->DateTimePicker1).isValid());
  EXPECT_EQ(c.header->DateTimePicker1->text().trimmed(), QString());
  dialogs.answer({true});
  c.Button6Click();
  EXPECT_EQ(dialogs.last(), message(kChanged, QStringLiteral("Изменение записи"), app::Icon::Warning));
  // A count of 1 means that the row is still there and its date is still null after the change.
  EXPECT_EQ(exec(QStringLiteral("select count(*) from dogovor where dogid = ? and dogdate is null"), {held_contract}), 1);
}

// The link is part of the add: when it fails, the new contract goes too.
TEST_F(SavingTest, AFailedLinkUndoesTheWholeAdd) {
  // Another workstation is changing the free register and has not committed.
  db::Database other;
  // A second connection is needed because the row must be locked by a transaction other than the
  // card's.
  other.attach(database_path, {QStringLiteral("SYSDBA"), QStringLiteral("test")});
  other.start_transaction();
  db::Statement lock(other);
  lock.execute(QStringLiteral("update kkm set kkmdeskr = 'X' where kkmid = ?"), {kFree});
  // Closing the statement does not end the transaction, so the uncommitted update still blocks the
  // register's row while the card tries to link it.
  lock.close();

  auto& c = filled(QStringLiteral("13"), QStringLiteral("0"), QStringLiteral("87654321"));
  dialogs.answer({true});
  c.Button1Click();
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kAddQuestion, kInsertFailed}));
  EXPECT_EQ(dialogs.last().caption, QStringLiteral("Ошибка Ввода"));
  // 0 stands for no such contract: the insert itself was not blocked, but it was undone together
  // with the failed link.
  EXPECT_EQ(dogid_of(13, 0), 0);
  EXPECT_EQ(contracts(), 2);
  EXPECT_EQ(link_of(kFree), QStringLiteral("0/0"));
  // The update is undone only after the click and the checks. Done earlier, it would free the
  // register and the link would succeed.
  other.rollback_retaining();
}

// Every statement of an add or change is refused in turn (a trigger on its table): the operator
// sees the operation's failure and no success, and the contracts and registers are exactly as
// before, the holder's end and the link included.
TEST_F(SavingTest, ARefusedStepUndoesTheWholeOperation) {
  exec(QStringLiteral("create exception E_FAULT 'refused by the server'"));
  // Contract 40/0 serves as the holder for the change cases, since 12/1 is there the contract
  // being changed.
  const int other = dogid_of(40, 0);
  // The table and the condition on the new row together pick the one statement to be refused; the
  // step's name is used only in the trace of a failure.
  struct Case {
    const char* step;
    bool adding;
    const char* table;
    QString condition;
  };
  // Each condition must fit its own step alone. When adding, number 30 marks the insert and the
  // second client marks the link; when changing, the key of 12/1 marks the update, and the ended
  // status can belong only to the holder 40/0.
  const Case cases[] = {
      {"the insert", true, "dogovor", QStringLiteral("new.dognum = 30")},
      {"the end of the holder", true, "dogovor", QStringLiteral("new.dogstatusid = %1").arg(kEnded)},
      {"the link", true, "kkm", QStringLiteral("new.kkmklientid = %1").arg(kRomashka2)},
      {"the update", false, "dogovor", QStringLiteral("new.dogid = %1").arg(held_contract)},
      {"the end of the holder", false, "dogovor", QStringLiteral("new.dogstatusid = %1").arg(kEnded)},
      {"the link", false, "kkm", QStringLiteral("new.kkmid = %1").arg(kFree)},
  };
  // Contracts and registers go into one result, with the registers' rows filled up with 0 and ''
  // to the same six columns. One comparison thus covers numbers, registers, statuses, clients,
  // houses and links.
  const QString everything = QStringLiteral(
      "select d.dogid, d.dognum, d.dogkkmid, d.dogstatusid, d.dogclientid, d.doghous from dogovor d "
      "union all select k.kkmid, 0, coalesce(k.kkmdogovorid, 0), coalesce(k.kkmklientid, 0), 0, '' from kkm k");
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.adding ? "adding, " : "changing, ") + k.step);
    // Contract 40/0 holds the free register for the change.
    exec(QStringLiteral("update kkm set kkmdogovorid = ? where kkmid = ?"), {other, kFree});
    // The snapshot is taken after the free register has been given to 40/0, so that this
    // preparation does not count as a difference later.
    const auto before = rows_of(everything);
    // The object lives for one pass of the loop and has to exist before the click whose statement
    // it refuses.
    const support::RefusedStep refused(tdm.database(), QString::fromLatin1(k.table), k.condition);
    if (k.adding) {
      new_contract_on_held_register();
      card->address->Edit10->setText(QStringLiteral("5"));
      dialogs.answer({true, true});
      card->Button1Click();
    } else {
      loaded();
      // Moving contract 12/1 to register 87654321, now held by 40/0, brings up the question about
      // the holding contract in a change too. Both the holder's end and a new link are then part
      // of the operation.
      card->kkm->Edit7->setText(QStringLiteral("87654321"));
      card->address->Edit10->setText(QStringLiteral("5"));
      dialogs.answer({true, true});
      card->Button6Click();
    }
    const QString failure = k.adding ? kInsertFailed : kUpdateFailed;
    // Three dialogs are the operation's question, the question about the holder and the failure.
    // Fewer would mean that the click never reached the writes this test is about.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.last(), message(failure, QStringLiteral("Ошибка Ввода"), app::Icon::Error));
    // House 5 was typed in each case, so a kept insert or update would show here as well as a
    // status or link left changed.
    EXPECT_EQ(rows_of(everything), before);
  }
}

// Two clients hold contract 12/1: the change rewrites the one loaded on the card, never the
// other client's row of the same number.
TEST_F(SavingTest, TheChangeRewritesTheLoadedContractNotAnotherOfTheSameNumber) {
  // A second 12/1, this one of the other client and on the twin register, so that the number alone
  // no longer names one contract.
  const int others = contract(kRomashka2, 12, 1, kTwin);
  const QString row = QStringLiteral("select dogclientid, doghous from dogovor where dogid = ?");
  const auto held_before = rows_of(row, {held_contract});
  open_on(kRomashka2);
  card->header->ComboBox1->setEditText(QStringLiteral("12"));
  card->header->ComboBox2->setEditText(QStringLiteral("1"));
  card->NumberKeyDown(Qt::Key_F3);
  // The rest makes sense only if F3 took the row of the client on the card, so a wrong key ends
  // the test here.
  ASSERT_EQ(card->loaded_contract, others);
  card->address->Edit10->setText(QStringLiteral("77"));
  dialogs.clear();
  dialogs.answer({true, true});
  card->Button6Click();
  EXPECT_EQ(dialogs.last().text, kChanged);
  // The house changes in the loaded row alone. A change that searched by number and suffix would
  // also touch the first client's row, which the next check compares with its earlier state.
  EXPECT_EQ(rows_of(row, {others}), std::vector<QString>{QStringLiteral("%1|77").arg(kRomashka2)});
  EXPECT_EQ(rows_of(row, {held_contract}), held_before);
}

// A group without subdivisions: adding and changing write DOGSEKTION -1 without asking for one.
TEST_F(SavingTest, AGroupWithoutSubdivisionsWritesSectionMinusOne) {
  auto& c = filled(QStringLiteral("13"), QStringLiteral("0"), QStringLiteral("87654321"));
  c.header->ComboBox15->select_id(1);
  // The handler refills the section list for the chosen group; the empty list is the precondition
  // that the assertion below secures.
  c.ComboBox15Change();
  ASSERT_EQ(c.header->ComboBox16->count(), 0);
  dialogs.answer({true});
  c.Button1Click();
  // The texts hold no request for a section, unlike the case where the list has items and none of
  // them is chosen.
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kAddQuestion, kAdded}));
  const int dogid = dogid_of(13, 0);
  EXPECT_EQ(exec(QStringLiteral("select dogsektion from dogovor where dogid = ?"), {dogid}), -1);

  c.header->ComboBox1->setEditText(QStringLiteral("13"));
  c.header->ComboBox2->setEditText(QStringLiteral("0"));
  // F3 loads the new contract, so the change that follows starts from a stored section of -1 and
  // again an empty list.
  c.NumberKeyDown(Qt::Key_F3);
  ASSERT_EQ(c.loaded_contract, dogid);
  ASSERT_EQ(c.header->ComboBox16->count(), 0);
  c.address->Edit10->setText(QStringLiteral("9"));
  dialogs.clear();
  dialogs.answer({true, true});  // the free register has no parts: Yes to the soft check's list
  c.Button6Click();
  EXPECT_EQ(dialogs.texts().front(), kChangeQuestion);
  EXPECT_EQ(dialogs.last(), message(kChanged, QStringLiteral("Изменение записи"), app::Icon::Warning));
  // House 9 shows that the change was written, and -1 that it kept the contract without a section.
  EXPECT_EQ(rows_of(QStringLiteral("select dogsektion, doghous from dogovor where dogid = ?"), {dogid}),
            std::vector<QString>{QStringLiteral("-1|9")});
}

}  // namespace
