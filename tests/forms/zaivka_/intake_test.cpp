/*
 * Exercises the intake page against a real table: opening defaults, saving, loading and changing
 * requests, and the searches for clients, contracts and streets. A test fills the widgets, queues
 * the answers to the coming questions, calls a handler, then compares the dialogs shown and the
 * rows stored. Answers are used in the order the questions appear, so they must be queued before
 * the handler runs. The dialog log grows until it is cleared, which tests with several steps do
 * between them.
 */
#include "forms/zaivka_/closing_page.h"
#include "forms/zaivka_/current_page.h"
#include "forms/zaivka_/intake_page.h"
#include "support/typing.h"
#include "zaivka_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>

namespace zaivka_test {
namespace {

// The expected row texts join these columns with "|" in exactly this order, an empty column
// leaving nothing between two bars. Moving a column here means moving it in the expected text too.
const QString kRequestRow = QStringLiteral(
    "select zaivkanum, zaivkadate, zaivkatime, zaivkaklientid, zaivkaklientdescr, zaivkadescr, zaivkastreetid, "
    "zaivkahouse, zaivkacityid, zaivkaagentname, zaivkaagenttel, zaivkaspeedid, zaivkaperioddate, "
    "zaivkaperiodtime, zaivkamastid, zaivkadescraddr, zaivkadogid, zaivkastatusid, zaivkastartmastid "
    "from zaivka where zaivkaid = ?");

// Saving asks this first, whatever was typed; the question about a new number follows only when
// the number is already taken.
const Shown kAskSave = question(QStringLiteral("Вы хотите записать заявку?"), QStringLiteral("Добавление новой заявки"));
const Shown kAskNewNumber = question(QStringLiteral("Заявка с таким номером уже есть! Присвоить новый номер?"),
                                     QStringLiteral("Добавление новой заявки"));

class IntakeTest : public ZaivkaTest {
 protected:
  // Fills the intake fields of a request from Romashka about Lenina 7.
  static void type_request(forms::zaivka::IntakePage& p, const QString& number) {
    // The number is set as text, so a test can also pass one that the keyboard filter would not
    // let through.
    p.ComboBox1->setEditText(number);
    p.ComboBox2->select_id(kRomashka);
    p.ComboBox20->setEditText(QStringLiteral("ЛЕН"));
    // Has to follow the typed beginning of the name: the search turns "ЛЕН" into a listed street
    // with an id, and the id is what gets stored.
    p.search_streets();
    p.Edit12->setText(QStringLiteral("7"));
    p.Edit2->setText(QStringLiteral("МАГАЗИН, 2 ЭТАЖ"));
    p.Edit1->setText(QStringLiteral("НЕ ПЕЧАТАЕТ ЧЕК"));
    p.Edit3->setText(QStringLiteral("ОЛЬГА"));
    p.Edit4->setText(QStringLiteral("55-12-34"));
    p.ComboBox21->select_id(kUrgent);
    p.DateTimePicker3->setDate(QDate(2026, 12, 23));
    p.DateTimePicker4->setTime(QTime(14, 0));
    // "0000" means no contract and is stored as 0. Tests that need a contract overwrite this field
    // after the call.
    p.Edit8->setText(QStringLiteral("0000"));
  }
  // Ids grow with each insert, so right after a save the highest one belongs to the new request.
  qint64 last_id() { return exec(QStringLiteral("select max(zaivkaid) from zaivka")); }
};

TEST_F(IntakeTest, OpensWithTheListsItsDefaultsAndTheOpenersClient) {
  auto w = open();
  auto& p = *w->intake;
  EXPECT_EQ(w->windowTitle(), "Заявки");
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(p.Edit14->text(), "Заявка № " + QString(13, u' '));   // no request yet
  EXPECT_EQ(p.ComboBox1->count(), 0);
  EXPECT_EQ(p.ComboBox2->currentText(), "РОМАШКА | ООО | 6321000001");
  EXPECT_EQ(p.ComboBox2->currentData().toInt(), kRomashka);
  EXPECT_EQ(p.ComboBox3->currentText(), "ИВАНОВ И.И.");
  EXPECT_EQ(p.ComboBox18->currentText(), "ТОЛЬЯТТИ");
  EXPECT_EQ(p.ComboBox21->currentText(), "ОБЫЧ");
  // Streets 6 and 7 share this name and differ only in kind, so the list has to be narrowed by the
  // preset kind to hold one entry.
  EXPECT_EQ(p.ComboBox20->count(), 1);                 // АБАЕВА of kind УЛ only
  EXPECT_EQ(p.ComboBox20->currentData().toInt(), 6);
  EXPECT_TRUE(p.ComboBox19->isHidden());
  EXPECT_TRUE(p.CheckBox9->isChecked());
  // While CheckBox9 is ticked the opening date cannot be edited and shows the fixed current time
  // of the tests.
  EXPECT_FALSE(p.DateTimePicker1->isEnabled());
  EXPECT_EQ(p.DateTimePicker1->date(), kNow.date());
  EXPECT_EQ(p.DateTimePicker2->time(), kNow.time());
}

TEST_F(IntakeTest, TheNumberBoxTakesDigitsOnly) {
  auto w = open();
  auto& p = *w->intake;
  p.ComboBox1->lineEdit()->clear();
  // Typed key by key, because the filter acts on keyboard input: the minus is dropped and the 5
  // stays.
  support::type_text(p.ComboBox1->lineEdit(), QStringLiteral("-5"));
  EXPECT_EQ(p.ComboBox1->currentText(), QStringLiteral("5"));
}

TEST_F(IntakeTest, ExitAsksAndClosesOnYesOnly) {
  auto w = open();
  const Shown ask = question(QStringLiteral("Вы хотите выйти?"), QStringLiteral("Закрытие формы"));
  // One refusal must leave the form open and able to ask again, hence the same question twice in
  // the log.
  dialogs.answer({false});
  w->Button6Click();
  EXPECT_FALSE(w->closed());
  dialogs.answer({true});
  w->Button6Click();
  EXPECT_TRUE(w->closed());
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{ask, ask}));
}

TEST_F(IntakeTest, AnOpenerClientNotFoundWarnsAndOffersTheNamesContainingIt) {
  // Removing this employee leaves both preset assignments without a person, which causes the first
  // two warnings and moves the default in ComboBox3 to the next employee.
  exec(QStringLiteral("delete from \"sotr\" where sotrid = 1"));
  // Only part of a name, so no client matches it as a whole and the search by substring steps in.
  opener.text = QStringLiteral("РОМАШ");
  auto w = open();
  auto& p = *w->intake;
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{"Не присвоен мастер для первоначальной загрузки!",
                                                   "Не присвоен мастер ПВ для первоначальной загрузки!",
                                                   "Выбранный клиент находится в Черном списке"}));
  // Stops here on a wrong count, since the next check reads the entry at index 5.
  ASSERT_EQ(p.ComboBox2->count(), 7);   // five with their form, then two found by part of the name
  EXPECT_EQ(p.ComboBox2->itemText(5), "РОМАШКА | 6321000001");
  EXPECT_EQ(p.ComboBox2->currentText(), "РОМАШКА-2 | 6321000001");
  EXPECT_EQ(p.ComboBox3->currentText(), "ПЕТРОВ П.П.");   // the first employee left
}

TEST_F(IntakeTest, AnOpenerWithoutAClientWarnsNothingAndListsEachClientOnce) {
  // Every name contains the empty text, so the substring search must be skipped here or it would
  // append all the clients a second time.
  opener.text = QString();
  auto w = open();
  auto& p = *w->intake;
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(p.ComboBox2->count(), 5);   // the clients with their form, none appended again
}

TEST_F(IntakeTest, SavesARequestOfARegisteredClientAndShowsItsSummary) {
  // Two contracts share the number 12 and differ only in the part after the slash, so the stored
  // id proves that this part was taken into account.
  const int dog = contract(kRomashka, 12, 1);
  contract(kRomashka, 12, 0);
  auto w = open();
  auto& p = *w->intake;
  type_request(p, "1");
  p.Edit8->setText(QStringLiteral("0012/1"));
  dialogs.answer({true});
  p.Button4Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskSave, kAdded}));
  const qint64 id = last_id();
  // The two empty places are the caller's name, stored only for an unregistered client, and the
  // last column, zaivkastartmastid, which a new request leaves unset.
  EXPECT_EQ(rows_of(kRequestRow, {id}),
            std::vector<QString>{QStringLiteral("1|22.12.2026|10:15:30|10||НЕ ПЕЧАТАЕТ ЧЕК|5|7|1|ОЛЬГА|55-12-34|2|"
                                                "23.12.2026|14:00:00|1|МАГАЗИН, 2 ЭТАЖ|%1|1|")
                                     .arg(dog)});
  EXPECT_EQ(p.Edit14->text(), "Заявка № 1 22.12.2026 ООО \"РОМАШКА\" НЕ ПЕЧАТАЕТ ЧЕК ТОЛЬЯТТИ УЛ ЛЕНИНА 7 "
                              "МАГАЗИН, 2 ЭТАЖ СРОЧНАЯ ИВАНОВ И.И.       ");
  EXPECT_EQ(p.Edit14->cursorPosition(), 0);   // a long summary shows its start, the request number
  EXPECT_EQ(p.ComboBox1->currentText(), "1");
  EXPECT_EQ(p.ComboBox1->currentData().toLongLong(), id);
}

TEST_F(IntakeTest, AnUnregisteredCallerIsStoredByNameAndOtherClientsStoreNone) {
  auto w = open();
  auto& p = *w->intake;
  type_request(p, "7");
  p.ComboBox2->select_id(kUnregistered);
  // The handler shows the caller's name box and its label for the unregistered client; for another
  // client it hides the box and empties it, so an old name cannot be stored with the next request.
  p.ComboBox2Change();
  EXPECT_FALSE(p.ComboBox19->isHidden());
  EXPECT_FALSE(p.Label52->isHidden());
  p.ComboBox19->setEditText(QStringLiteral("ИП СИДОРОВ"));
  dialogs.answer({true});
  p.Button4Click();
  EXPECT_EQ(text_of(QStringLiteral("select zaivkaklientid || '|' || zaivkaklientdescr from zaivka")), "2|ИП СИДОРОВ");
  // Split at spaces, parts 0 to 3 are "Заявка", "№", the number and the date, so the client begins
  // at part 4.
  EXPECT_EQ(p.Edit14->text().section(' ', 4, 5), "ИП СИДОРОВ");   // the caller stands for the client

  p.ComboBox2->select_id(kLyutik);
  p.ComboBox2Change();
  EXPECT_TRUE(p.ComboBox19->isHidden());
  EXPECT_EQ(p.ComboBox19->currentText(), "");
  // Number 7 has just been used; a fresh one avoids the question about a new number, for which no
  // answer is queued.
  p.ComboBox1->setEditText(QStringLiteral("8"));
  dialogs.answer({true});
  p.Button4Click();
  EXPECT_EQ(text_of(QStringLiteral("select zaivkaklientid || '|' || zaivkaklientdescr from zaivka where zaivkanum = 8")),
            "11|");
}

TEST_F(IntakeTest, AnExistingNumberTakesTheNextOnYesAndWritesNothingOnNo) {
  request(5, QDate(2026, 12, 1));
  auto w = open();
  auto& p = *w->intake;
  type_request(p, "5");
  // Yes to saving, then no to a new number: the save ends there without a further message and the
  // table keeps its single row.
  dialogs.answer({true, false});
  p.Button4Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskSave, kAskNewNumber}));
  EXPECT_EQ(exec(QStringLiteral("select count(*) from zaivka")), 1);

  dialogs.clear();
  // The same number is offered again. 5 is taken, so the request is stored as 6.
  dialogs.answer({true, true});
  p.Button4Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskSave, kAskNewNumber, kAdded}));
  EXPECT_EQ(rows_of(QStringLiteral("select zaivkanum from zaivka order by zaivkaid")),
            (std::vector<QString>{"5", "6"}));

  dialogs.clear();
  // Refusing the first question ends the save before the number is checked, and unlike refusing
  // the second it reports that nothing was added.
  dialogs.answer({false});
  p.Button4Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskSave, kNotAdded}));
  EXPECT_EQ(exec(QStringLiteral("select count(*) from zaivka")), 2);

  // A free lower number is stored as typed; the summary line stays on the highest number.
  p.ComboBox1->setEditText(QStringLiteral("3"));
  dialogs.clear();
  dialogs.answer({true});
  p.Button4Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskSave, kAdded}));
  // Ordered by id, the rows come in the order they were saved, so 3 stands last although it is the
  // lowest number.
  EXPECT_EQ(rows_of(QStringLiteral("select zaivkanum from zaivka order by zaivkaid")),
            (std::vector<QString>{"5", "6", "3"}));
  EXPECT_TRUE(p.Edit14->text().startsWith(QStringLiteral("Заявка № 6 "))) << p.Edit14->text().toStdString();
}

TEST_F(IntakeTest, ANumberTheDatabaseCannotTakeFailsTheInsertAndRefreshesNothing) {
  auto w = open();
  auto& p = *w->intake;
  // Kept from before the attempts, to show that a failed insert leaves the summary as it was.
  const QString empty_summary = p.Edit14->text();
  // An empty number and one with a letter. Both get past the question about saving and fail only
  // at the insert, which must end in an error message and no row.
  for (const char* number : {"", "1А"}) {
    SCOPED_TRACE(number);
    type_request(p, QString::fromUtf8(number));
    dialogs.clear();
    dialogs.answer({true});
    p.Button4Click();
    EXPECT_EQ(dialogs.shown,
              (std::vector<Shown>{kAskSave, {Shown::Kind::Message, "Ошибка при добавлении данных! Данные не введены.",
                                             "Ошибка Ввода", app::Icon::Error}}));
    EXPECT_EQ(exec(QStringLiteral("select count(*) from zaivka")), 0);
    EXPECT_EQ(p.ComboBox1->count(), 0);
    EXPECT_EQ(p.Edit14->text(), empty_summary);
  }
}

TEST_F(IntakeTest, ContractTextsNameTheirContractOrStopBeforeAnythingIsWritten) {
  const int c12_1 = contract(kRomashka, 12, 1);
  const int c12 = contract(kRomashka, 12, 0);
  const int c12345 = contract(kRomashka, 12345, 0);
  // One contract text with its outcome: the id to be stored, 0 when the request is saved without a
  // contract, or -1 with the message that stops the save.
  struct Case {
    const char* text;
    int contract;        // -1: the save stops with the message
    const char* message;
  };
  // Leading zeros matter only without a slash: "12/1" finds the same contract as "0012/1", while a
  // bare "12" is refused. "0099" is well formed but names no contract, so the request is saved
  // with 0. A letter, or a slash with nothing after it, is reported with the text as typed.
  const std::vector<Case> cases = {
      {"0012/1", c12_1, nullptr}, {"12/1", c12_1, nullptr},   {"0012", c12, nullptr},
      {"12345", c12345, nullptr}, {"0000", 0, nullptr},        {"0099", 0, nullptr},
      {"12", -1, "Не выбран договор!"},
      {"12А4", -1, "Договор «12А4» указан неверно: номер договора пишется цифрами, например 0012 или 0012/1."},
      {"0012/", -1, "Договор «0012/» указан неверно: номер договора пишется цифрами, например 0012 или 0012/1."}};
  auto w = open();
  auto& p = *w->intake;
  int number = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Numbers run from 101 up, so no case meets a number taken by an earlier one, and a refused
    // case can be looked up by its own.
    type_request(p, QString::number(++number));
    p.Edit8->setText(QString::fromUtf8(c.text));
    dialogs.clear();
    dialogs.answer({true});
    p.Button4Click();
    if (c.contract < 0) {
      // The contract is checked after the question about saving but before the insert, so the log
      // holds both dialogs and the table no row.
      EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskSave, error(QString::fromUtf8(c.message))}));
      EXPECT_EQ(exec(QStringLiteral("select count(*) from zaivka where zaivkanum = ?"), {number}), 0);
    } else {
      EXPECT_EQ(dialogs.last(), kAdded);
      EXPECT_EQ(exec(QStringLiteral("select zaivkadogid from zaivka where zaivkanum = ?"), {number}), c.contract);
    }
  }
}

TEST_F(IntakeTest, LoadingShowsTheRequestAndAChangeKeepsItsAssignment) {
  const int dog = contract(kRomashka, 12, 1);
  // Both requests carry number 3, so loading and changing must go by the id behind the chosen
  // entry; the number alone cannot tell them apart.
  const int first = request(3, QDate(2026, 12, 1), 1, kRomashka, dog, QStringLiteral("ПЕРВАЯ"));
  const int second = request(3, QDate(2026, 12, 2), 1, kLyutik, 0, QStringLiteral("ВТОРАЯ"));
  // Gives both rows a starting employee different from the one picked later in ComboBox3, so an
  // overwritten assignment would show.
  exec(QStringLiteral("update zaivka set zaivkastartmastid = ?, zaivkaperioddate = '2026-12-05' where zaivkaid > 0"),
       {petrov});
  auto w = open();
  auto& p = *w->intake;
  ASSERT_EQ(p.ComboBox1->count(), 2);
  EXPECT_EQ(p.Edit14->text().section(' ', 4, 4), "ООО");   // the latest request of the highest number

  p.ComboBox1->setCurrentIndex(0);   // the first of the two requests numbered 3
  EXPECT_TRUE(p.ComboBox1KeyDown(Qt::Key_F3));
  EXPECT_EQ(p.Edit1->text(), "ПЕРВАЯ");
  EXPECT_EQ(p.ComboBox2->currentData().toInt(), kRomashka);
  EXPECT_EQ(p.Edit8->text(), "0012/1");
  EXPECT_EQ(p.ComboBox20->currentText(), "ЛЕНИНА");
  EXPECT_EQ(p.DateTimePicker3->date(), QDate(2026, 12, 5));
  p.ComboBox1->setCurrentIndex(1);
  // Calls the load directly; F3 in the number box leads to the same result.
  p.load_request();
  EXPECT_EQ(p.Edit1->text(), "ВТОРАЯ");
  EXPECT_EQ(p.Edit8->text(), "0000");

  p.Edit1->setText(QStringLiteral("ВТОРАЯ, ИСПРАВЛЕНО"));
  p.ComboBox3->select_id(kIvanov);
  dialogs.clear();
  dialogs.answer({true});
  p.Button5Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{question("Вы хотите изменить заявку?", "Изменение новой заявки")}));
  // Only the second row has a new description. Its number and zaivkastartmastid are unchanged, and
  // the first row is untouched although it shares the number.
  EXPECT_EQ(rows_of(QStringLiteral("select zaivkaid, zaivkadescr, zaivkamastid, zaivkastartmastid, zaivkanum "
                                   "from zaivka order by zaivkaid")),
            (std::vector<QString>{QStringLiteral("%1|ПЕРВАЯ|1|%2|3").arg(first).arg(petrov),
                                  QStringLiteral("%1|ВТОРАЯ, ИСПРАВЛЕНО|1|%2|3").arg(second).arg(petrov)}));

  dialogs.clear();
  // No entry has this number. Loading only warns and leaves the fields of the previous request in
  // place.
  p.ComboBox1->setEditText(QStringLiteral("44"));
  EXPECT_TRUE(p.ComboBox1KeyDown(Qt::Key_F3));
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{warning("Заявки с таким номером нет.", "Загрузка заявки")}));
  EXPECT_EQ(p.Edit1->text(), "ВТОРАЯ, ИСПРАВЛЕНО");
  dialogs.clear();
  dialogs.answer({true});
  p.Button5Click();
  // The change is confirmed first and looked up afterwards, so the error comes as the last dialog,
  // after the question.
  EXPECT_EQ(dialogs.last(), error("Такой заявки нет!"));
}

TEST_F(IntakeTest, TheChosenClientsContractsGiveTheirAddress) {
  contract(kRomashka, 12, 1, kMira, "15", kSamara);
  // Contracts are looked up by client, not by INN: this one must stay out of the grid.
  contract(kRomashkaTwin, 30, 0);   // the same INN, another client
  auto w = open();
  auto& p = *w->intake;
  p.ComboBox2->select_id(kRomashka);
  EXPECT_TRUE(p.ComboBox2KeyDown(Qt::Key_F7));
  // The heading counts as a row, so 2 means one contract, found in row 1.
  ASSERT_EQ(p.StringGrid5->row_count(), 2);
  QStringList row;
  for (int c = 0; c < 10; ++c) row << p.StringGrid5->cell(c, 1);
  EXPECT_EQ(row, QStringList({"0012/1", "ДЕЙСТ", "МИРА ПР-КТ", "15", "ЭЛВЕС-МИКРО-К", "АБ121", "ИВАНОВ И.И.",
                              "САМАРА", "МАГАЗИН", "ЮГ"}));
  // Arguments are column and row. A double click copies the contract's number and its whole
  // address into the intake fields, street kind and city included.
  p.StringGrid5DblClick(0, 1);
  EXPECT_EQ(p.Edit8->text(), "0012/1");
  EXPECT_EQ(p.Edit2->text(), "МАГАЗИН");
  EXPECT_EQ(p.Edit12->text(), "15");
  EXPECT_EQ(p.ComboBox20->currentText(), "МИРА");
  EXPECT_EQ(p.ComboBox22->currentText(), "ПР-КТ");
  EXPECT_EQ(p.ComboBox18->currentText(), "САМАРА");

  p.ComboBox2->select_id(kLyutik);
  p.load_client_contracts();
  EXPECT_EQ(column(*p.StringGrid5, 0), QStringList({""}));   // no contracts: one empty row
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(IntakeTest, StreetSearchAndGridSearch) {
  contract(kRomashka, 12, 1);
  contract(kRomashka, 14, 0, kMira);
  auto w = open();
  auto& p = *w->intake;
  p.ComboBox20->setEditText(QString());
  // An empty condition is refused with an error instead of listing every street.
  EXPECT_TRUE(p.ComboBox20KeyDown(Qt::Key_F5));
  EXPECT_EQ(dialogs.last(), error("Укажите условие отбора."));
  // The kind narrows the search as well: the same name gives street 7 here and street 6 with the
  // preset kind.
  p.ComboBox22->setCurrentText(QStringLiteral("ПР-КТ"));
  p.ComboBox20->setEditText(QStringLiteral("А"));
  p.search_streets();
  EXPECT_EQ(p.ComboBox20->currentData().toInt(), 7);   // АБАЕВА of kind ПР-КТ
  // A percent sign is searched for as a plain character. Taken as a wildcard it would match every
  // street.
  p.ComboBox20->setEditText(QStringLiteral("%"));
  p.search_streets();
  EXPECT_EQ(p.ComboBox20->count(), 0);

  // The client is the one preset on opening, for whom both contracts were created.
  p.load_client_contracts();
  dialogs.clear();
  // Typed in small letters while the grid holds capitals, so the search has to ignore case. Column
  // 2 is the street with its kind.
  p.Edit13->setText(QStringLiteral("мира"));
  p.Button10Click();
  EXPECT_EQ(p.StringGrid5->currentIndex().row(), 1);
  EXPECT_EQ(p.StringGrid5->currentIndex().column(), 2);
  p.Button10Click();   // wraps to the same cell
  EXPECT_EQ(p.StringGrid5->currentIndex().row(), 1);
  EXPECT_TRUE(dialogs.shown.empty());
  // A text found nowhere must end the search with a message after one pass through the grid. F5 in
  // the search field starts the same search as Button10.
  p.Edit13->setText(QStringLiteral("НЕТ ТАКОГО"));
  EXPECT_TRUE(p.Edit13KeyDown(Qt::Key_F5));
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Message, "Ничего не нашел", app::kTitle, app::Icon::None}}));
}

TEST_F(IntakeTest, EveryTypedTextIsLimitedToItsColumn) {
  auto w = open();
  auto& p = *w->intake;
  // Each input is paired with the width of the column it is written to. Raising a limit here
  // without widening the column would let the insert fail on a long text.
  const std::pair<QLineEdit*, int> inputs[] = {
      {p.ComboBox19->lineEdit(), 250}, {p.Edit1, 4000}, {p.Edit12, 50},      {p.Edit3, 250},
      {p.Edit4, 200},                  {p.Edit2, 1000}, {w->current->Edit5, 4000}, {w->closing->Edit6, 4000}};
  for (auto [input, width] : inputs) EXPECT_EQ(input->maxLength(), width) << input->objectName().toStdString();
  // 32767 is the default limit of QLineEdit. The contract text is turned into an id before saving,
  // so no column width applies to it.
  EXPECT_EQ(p.Edit8->maxLength(), 32767);   // not written as typed

  // At its width a text is stored whole.
  type_request(p, "1");
  // Setting a text cuts it at the limit: of 60 characters 50 remain, and the insert succeeds with
  // exactly that many. It has to come after type_request, which writes its own house number.
  p.Edit12->setText(QString(60, u'Д'));
  dialogs.answer({true});
  p.Button4Click();
  EXPECT_EQ(exec(QStringLiteral("select char_length(zaivkahouse) from zaivka")), 50);
}

}  // namespace
}  // namespace zaivka_test
