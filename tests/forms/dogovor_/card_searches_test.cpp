// The contract card's function-key searches, each through a real key press in its box.

#include "card_fixture.h"

#include "support/typing.h"

#include <algorithm>

namespace {

using namespace card_test;
using support::press_key;

// Each test opens the card with open_on, types into or selects in its boxes, sends a key with
// press_key, and then compares box texts, selected ids and loaded fields with what the database
// rows imply. Extra rows go in through exec, and keys sent later in a test build on the lists and
// texts the earlier ones left, so the order of steps matters. Messages collect in dialogs.shown,
// and a test that expects a second one calls dialogs.clear() first. sorted() takes row order out
// of a comparison where only the set of entries found is under test.
QStringList sorted(QStringList list) {
  list.sort();
  return list;
}

// ---------------------------------------------------------------------------------------------
// Clients and contracts

// The typed text is a pattern parameter: a quote finds itself, a percent sign or an underscore
// is no wildcard.
TEST_F(ContractCardTest, F5InTheClientBoxFindsEveryClientWhoseNameContainsTheText) {
  // A client without a legal form is found too: a two-part entry has no form.
  exec(QStringLiteral("insert into klient (klientid, klientname, klientinn, klientstatus) "
                      "values (90, 'ЧАСТНИК', '6321000090', 1)"));
  auto& c = open_on(kRomashka);
  // The first case types a whole three-part entry with one tax number and still finds both clients
  // of that name, so only the part before the first bar is searched. The second shows that
  // surrounding spaces are dropped. Entries found by a search have two parts, name and number,
  // without the legal form.
  const struct {
    const char* typed;
    QStringList found;
  } cases[] = {
      {"РОМАШКА | ООО | 6321000001", {"РОМАШКА | 6321000001", "РОМАШКА | 6321000002"}},
      {"  ЛЮТ ", {"ЛЮТИК | 6321000003"}},  // not in use
      {"\"ТОРГ\" 100%", {"\"ТОРГ\" 100% | 6321000004"}},
      {"10_0", {}},
      {"НЕТ ТАКОГО", {}},
      {"ЧАСТ", {"ЧАСТНИК | 6321000090"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.typed);
    c.header->ComboBox3->setEditText(QString::fromUtf8(k.typed));
    press_key(c.header->ComboBox3, Qt::Key_F5);
    // Only the actual list is sorted, so a new case must give its expected entries in sorted order
    // already.
    EXPECT_EQ(sorted(texts(*c.header->ComboBox3)), k.found);
    // An empty result leaves the typed text in the box to be corrected; otherwise the first entry
    // found becomes the current one.
    if (k.found.isEmpty())
      EXPECT_EQ(c.header->ComboBox3->currentText(), QString::fromUtf8(k.typed));
    else
      EXPECT_EQ(c.header->ComboBox3->currentIndex(), 0);
  }
  // Covers the empty results too: finding no client is shown by the empty list alone, without a
  // message.
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
}

// Enter lists the chosen client's numbers afresh, F3 loads the contract shown, F8 lists every
// client again.
TEST_F(ContractCardTest, EnterF3AndF8InTheClientBox) {
  auto& c = open_on(kRomashka);
  c.header->ComboBox3->select_id(kRomashka2);
  press_key(c.header->ComboBox3, Qt::Key_Return);
  EXPECT_EQ(texts(*c.header->ComboBox1), (QStringList{"40"}));
  EXPECT_EQ(c.header->ComboBox1->currentText(), QStringLiteral("40"));
  EXPECT_EQ(c.header->ComboBox2->currentText(), QStringLiteral("0"));

  // F3 is pressed in the client box but loads the contract that Enter has just put into the number
  // boxes, 40/0; its register number in Edit7 is the evidence.
  press_key(c.header->ComboBox3, Qt::Key_F3);
  EXPECT_EQ(c.kkm->Edit7->text(), QStringLiteral("87654321"));

  // The list is cut down to one entry first, so that F8 has something to restore. The forms differ
  // as well: the search gives "ЛЮТИК | 6321000003", the full list "ЛЮТИК | ООО | 6321000003", so
  // an entry left over from the search could not satisfy the check after F8.
  c.header->ComboBox3->setEditText(QStringLiteral("ЛЮТ"));
  press_key(c.header->ComboBox3, Qt::Key_F5);
  ASSERT_EQ(texts(*c.header->ComboBox3), (QStringList{"ЛЮТИК | 6321000003"}));
  press_key(c.header->ComboBox3, Qt::Key_F8);
  EXPECT_TRUE(texts(*c.header->ComboBox3).contains(QStringLiteral("ЛЮТИК | ООО | 6321000003")));
  EXPECT_EQ(c.header->ComboBox3->currentIndex(), 0);
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
}

// The hints are compared character by character, so uneven spacing such as "F2- поиск" and the
// space after the last semicolon of ComboBox16 are part of what is expected.
TEST_F(ContractCardTest, TheSearchBoxesHintTheirKeys) {
  auto& c = open_on(kRomashka);
  const struct {
    QWidget* box;
    const char* hint;
  } cases[] = {
      {c.header->ComboBox3, "F5-поиск по части имени; F3-загрузка выбранного договора; F8 - загрузка списка клиентов"},
      {c.header->ComboBox1,
       "F2- поиск последнего номера договора; F5-поиск по номеру договора; F3-загрузка выбранного договора; "
       "F7- поиск клиента по номеру договора"},
      {c.header->ComboBox2, "F5-поиск по номеру договора; F3-загрузка выбранного договора"},
      {c.header->ComboBox19, "F3 - загрузка договора"},
      {c.kkm->ComboBox12,
       "F5-поиск по номеру; F3-загрузка выбранного ККМ; F7- поиск клиента по номеру ККМ; F8- очистка списка"},
      {c.address->ComboBox13, "F5 - поиск по части названия улицы"},
      {c.header->ComboBox16, "F8 - Сортировка по алфавиту; F7 - Сортировка по последней записи; "},
      {c.address->ComboBox17, "F10-добавление новой записи; F11-информация по налоговой;"},
  };
  for (const auto& k : cases) {
    // Names the box in a failure message, since all the cases share one assertion.
    SCOPED_TRACE(k.box->objectName().toStdString());
    EXPECT_EQ(k.box->toolTip(), QString::fromUtf8(k.hint));
  }
}

// Contract 40 belongs to kRomashka2 while the card is open on kRomashka, so the last number is
// taken over all clients, not just the one shown.
TEST_F(ContractCardTest, F2ShowsTheLastContractNumber) {
  auto& c = open_on(kRomashka);
  press_key(c.header->ComboBox1, Qt::Key_F2);
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{message(QStringLiteral("Номер последнего договора в базе № 40"),
                                                      QStringLiteral("Запрос номера последнего договора"),
                                                      app::Icon::Question)});
}

// The found contract's client is selected and its number stays on screen, so F3 loads it.
TEST_F(ContractCardTest, F5InTheNumberBoxFindsTheContractOfAnyClient) {
  auto& c = open_on(kRomashka);
  c.header->ComboBox1->setEditText(QStringLiteral("40"));
  c.header->ComboBox2->setEditText(QStringLiteral("0"));
  // F5 is pressed in the suffix box here and in the number box further down: both boxes start the
  // same search over number and suffix together.
  press_key(c.header->ComboBox2, Qt::Key_F5);
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
  EXPECT_EQ(c.client_id(), kRomashka2);
  EXPECT_EQ(c.header->ComboBox1->currentText(), QStringLiteral("40"));
  EXPECT_EQ(c.header->ComboBox2->currentText(), QStringLiteral("0"));
  // The search only selects the client and the number. The card's data stays empty until F3 loads
  // the contract.
  EXPECT_TRUE(c.kkm->Edit7->text().isEmpty());
  press_key(c.header->ComboBox1, Qt::Key_F3);
  EXPECT_EQ(c.kkm->Edit7->text(), QStringLiteral("87654321"));

  // Number 12 exists only with suffix 1 in this data, so 12/0 must not be found: the suffix is
  // compared too. The failed search leaves the client of the previous one selected.
  c.header->ComboBox1->setEditText(QStringLiteral("12"));
  c.header->ComboBox2->setEditText(QStringLiteral("0"));
  press_key(c.header->ComboBox1, Qt::Key_F5);
  EXPECT_EQ(dialogs.last(), message(QStringLiteral("Нет такого договора"), QStringLiteral("Ошибка вывода данных")));
  EXPECT_EQ(c.client_id(), kRomashka2);

  dialogs.clear();
  c.header->ComboBox2->setEditText(QStringLiteral("1Б"));
  press_key(c.header->ComboBox2, Qt::Key_F5);
  // ASSERT ends the test when the count is wrong, so last() is read only when exactly one message
  // is there.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.last().caption, app::kTitle);
  EXPECT_EQ(dialogs.last().icon, app::Icon::Error);
  EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("1Б")));

  // Both texts wrong: the number is the one reported.
  dialogs.clear();
  // ComboBox2 still holds "1Б" from the step before, which makes both texts invalid. The key is
  // pressed in the suffix box, yet the message names "4А".
  c.header->ComboBox1->setEditText(QStringLiteral("4А"));
  press_key(c.header->ComboBox2, Qt::Key_F5);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("4А"))) << dialogs.last().text.toStdString();
}

// Of the contracts of one number the one with the lowest key is taken, whatever the order the
// rows were stored in.
TEST_F(ContractCardTest, F7InTheNumberBoxTakesTheFirstContractOfTheNumber) {
  // Key 900 is stored before key 800 and belongs to the client the card is opened on. Taking the
  // first stored row or preferring the open client would give 77/2; the lowest key gives 77/0 of
  // kRomashka2.
  exec(QStringLiteral("insert into dogovor (dogid, dognum, dognumsuff, dogclientid, dogstatusid) "
                      "values (900, 77, 2, ?, 1)"),
       {kRomashka});
  exec(QStringLiteral("insert into dogovor (dogid, dognum, dognumsuff, dogclientid, dogstatusid) "
                      "values (800, 77, 0, ?, 1)"),
       {kRomashka2});
  auto& c = open_on(kRomashka);
  c.header->ComboBox1->setEditText(QStringLiteral("77"));
  // Neither contract 77 has suffix 5. Unlike F5, F7 ignores the typed suffix and replaces it with
  // that of the contract found.
  c.header->ComboBox2->setEditText(QStringLiteral("5"));
  press_key(c.header->ComboBox1, Qt::Key_F7);
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
  EXPECT_EQ(c.client_id(), kRomashka2);
  EXPECT_EQ(c.header->ComboBox1->currentText(), QStringLiteral("77"));
  EXPECT_EQ(c.header->ComboBox2->currentText(), QStringLiteral("0"));

  c.header->ComboBox1->setEditText(QStringLiteral("78"));
  press_key(c.header->ComboBox2, Qt::Key_F7);
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{message(QStringLiteral("Нет такого договора"),
                                                      QStringLiteral("Ошибка вывода данных"))});
}

// ---------------------------------------------------------------------------------------------
// Registers

TEST_F(ContractCardTest, F5InTheRegisterBoxFindsRegistersByPartOfTheirNumber) {
  auto& c = open_on(kRomashka);
  app::LookupCombo& found = *c.kkm->ComboBox12;
  // The digits stand in the middle of both numbers, so a match at the start alone would find
  // neither. The list is compared unsorted: its order counts, because the first entry becomes the
  // selected register.
  found.setEditText(QStringLiteral("3456"));
  press_key(&found, Qt::Key_F5);
  EXPECT_EQ(texts(found), (QStringList{"12345678 | ЭЛВЕС-МИКРО-К", "АБ12345678 | АМС-100К"}));
  EXPECT_EQ(found.id_or_stop(), kHeld);

  // Of the selected model only.
  c.kkm->CheckBox3->setChecked(true);
  // The checkbox makes the model chosen in ComboBox8 a second condition, and of the two registers
  // found before only the one of that model remains.
  c.kkm->ComboBox8->select_id(kModelWithText);
  found.setEditText(QStringLiteral("3456"));
  press_key(&found, Qt::Key_F5);
  EXPECT_EQ(texts(found), QStringList{"АБ12345678 | АМС-100К"});

  c.kkm->CheckBox3->setChecked(false);
  // Taken as a wildcard, the sign would list every register; as plain text it matches none.
  found.setEditText(QStringLiteral("%"));
  press_key(&found, Qt::Key_F5);
  EXPECT_EQ(texts(found), QStringList{});
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});

  // The same key now asks for a condition, so the empty result left nothing in the box to search
  // by. The client box differs: it keeps its text.
  press_key(&found, Qt::Key_F5);
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{error(QStringLiteral("Укажите условие отбора."))});

  found.setEditText(QStringLiteral("8765"));
  press_key(&found, Qt::Key_F5);
  press_key(&found, Qt::Key_F3);
  EXPECT_EQ(c.kkm->Edit7->text(), QStringLiteral("87654321"));
  press_key(&found, Qt::Key_F8);
  EXPECT_EQ(found.count(), 0);
  EXPECT_TRUE(found.currentText().isEmpty());
}

// F7 with "По действующим дог": the register's client and its contract in force; without it,
// every client and contract the register ever had, loaded from the history with F3.
TEST_F(ContractCardTest, F7InTheRegisterBoxFindsTheClientOfTheRegister) {
  // Gives the register a second owner: kRomashka2 held it under 5/0, which is then ended, while
  // kRomashka's 12/1 is still in force. Opening the card on kRomashka2 makes the change of client
  // by F7 visible.
  const int ended = contract(kRomashka2, 5, 0, kHeld);
  exec(QStringLiteral("update dogovor set dogstatusid = ? where dogid = ?"), {kEnded, ended});
  auto& c = open_on(kRomashka2);
  app::LookupCombo& found = *c.kkm->ComboBox12;
  found.setEditText(QStringLiteral("12345678"));
  press_key(&found, Qt::Key_F5);
  // The full number is also part of "АБ12345678", so the search can list two registers. The F7
  // steps below rely on the plain one being selected.
  ASSERT_EQ(found.id_or_stop(), kHeld);

  press_key(&found, Qt::Key_F7);
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
  EXPECT_EQ(c.client_id(), kRomashka);
  EXPECT_EQ(c.header->ComboBox1->currentText(), QStringLiteral("12"));
  EXPECT_EQ(c.header->ComboBox2->currentText(), QStringLiteral("1"));

  // Now neither contract is in force. F7 keeps kRomashka as the client but empties both number
  // boxes instead of offering an ended contract.
  exec(QStringLiteral("update dogovor set dogstatusid = ? where dogid = ?"), {kEnded, held_contract});
  press_key(&found, Qt::Key_F7);
  EXPECT_EQ(c.client_id(), kRomashka);
  EXPECT_TRUE(c.header->ComboBox1->currentText().isEmpty());
  EXPECT_TRUE(c.header->ComboBox2->currentText().isEmpty());

  // Until this click F7 looked for the contract in force; the click switches it to the history.
  c.kkm->CheckBox5->click();
  press_key(&found, Qt::Key_F7);
  std::vector<int> clients;
  for (const auto& item : c.header->ComboBox3->items()) clients.push_back(item.id);
  // The order of the clients is not under test here, so their ids are sorted before the
  // comparison.
  std::sort(clients.begin(), clients.end());
  EXPECT_EQ(clients, (std::vector<int>{kRomashka, kRomashka2}));
  // Here the order does count: 5/0 comes first, although as text "12/1" would sort before it.
  EXPECT_EQ(texts(*c.header->ComboBox19), (QStringList{"5/0", "12/1"}));
  EXPECT_EQ(c.header->ComboBox19->currentText(), QStringLiteral("5/0"));
  EXPECT_TRUE(c.header->ComboBox1->currentText().isEmpty());

  // The history's 12/1, with every client listed again.
  c.header->ComboBox19->setCurrentIndex(1);
  // F3 splits "12/1" into number 12 and suffix 1, selects the client and loads the card. The
  // contract was ended above, so the history loads contracts no longer in force as well.
  press_key(c.header->ComboBox19, Qt::Key_F3);
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
  EXPECT_EQ(c.client_id(), kRomashka);
  EXPECT_TRUE(texts(*c.header->ComboBox3).contains(QStringLiteral("ЛЮТИК | ООО | 6321000003")));
  EXPECT_EQ(c.header->ComboBox1->currentText(), QStringLiteral("12"));
  EXPECT_EQ(c.header->ComboBox2->currentText(), QStringLiteral("1"));
  EXPECT_EQ(c.kkm->Edit7->text(), QStringLiteral("12345678"));
  EXPECT_EQ(c.address->Edit12->text(), QStringLiteral("МАГАЗИН У ДОМА"));

  // An empty register list stops; a history text without "/" is no number.
  press_key(&found, Qt::Key_F8);
  press_key(&found, Qt::Key_F7);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.last().icon, app::Icon::Error);
  dialogs.clear();
  // The entry carries the id of an existing contract, yet F3 must still report an error: the id
  // does not make up for a text that cannot be split.
  c.header->ComboBox19->set_items({{QStringLiteral("121"), held_contract}});
  press_key(c.header->ComboBox19, Qt::Key_F3);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.last().icon, app::Icon::Error);
  EXPECT_EQ(dialogs.last().caption, app::kTitle);
}

// ---------------------------------------------------------------------------------------------
// Streets and subdivisions

TEST_F(ContractCardTest, F5InTheStreetBoxFindsStreetsOfTheKindByTheStartOfTheirName) {
  auto& c = open_on(kRomashka);
  app::LookupCombo& streets = *c.address->ComboBox13;
  // The kind chosen here stays in effect for every search below, so a street added for this test
  // must be of kind "ПЕР" to be found.
  c.address->ComboBox14->setCurrentText(QStringLiteral("ПЕР"));
  streets.setEditText(QStringLiteral("АБА"));
  press_key(&streets, Qt::Key_F5);
  EXPECT_EQ(texts(streets), QStringList{"АБАЕВА"});
  EXPECT_EQ(streets.id_or_stop(), 7);

  // A quote is text like any other.
  exec(QStringLiteral("insert into street (streetid, streetname, streetsokr) values (8, 'О''КОННОРА', 'ПЕР')"));
  // The doubled quote in the SQL literal stores a single one, the same as typed here. The row was
  // added with the card already open, so F5 reads the database afresh.
  streets.setEditText(QStringLiteral("О'К"));
  press_key(&streets, Qt::Key_F5);
  EXPECT_EQ(texts(streets), QStringList{"О'КОННОРА"});

  // As a wildcard the underscore would stand for the first "А" and find "АБАЕВА" again; taken
  // literally it finds nothing.
  streets.setEditText(QStringLiteral("_БА"));
  press_key(&streets, Qt::Key_F5);
  EXPECT_EQ(texts(streets), QStringList{});
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
  // As in the register box, a second press after an empty result asks for a condition.
  press_key(&streets, Qt::Key_F5);
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{error(QStringLiteral("Укажите условие отбора."))});
}

TEST_F(ContractCardTest, F8AndF7InTheSubdivisionBoxSortByNameOrByEntry) {
  auto& c = open_on(kRomashka);
  app::LookupCombo& subdivisions = *c.header->ComboBox16;
  press_key(&subdivisions, Qt::Key_F8);
  EXPECT_EQ(texts(subdivisions), (QStringList{"СЕВЕР", "ЮГ"}));
  // In both orders the last entry becomes current, not the first as after a client search: "ЮГ"
  // when sorted by name, "СЕВЕР" when sorted by entry.
  EXPECT_EQ(subdivisions.currentText(), QStringLiteral("ЮГ"));
  press_key(&subdivisions, Qt::Key_F7);
  EXPECT_EQ(texts(subdivisions), (QStringList{"ЮГ", "СЕВЕР"}));
  EXPECT_EQ(subdivisions.currentText(), QStringLiteral("СЕВЕР"));

  // Without a pseudonym nothing is listed.
  c.header->ComboBox15->setCurrentIndex(-1);
  // F8 would put "СЕВЕР" first, so the unchanged order shows that the key did nothing and the list
  // from F7 stayed as it was.
  press_key(&subdivisions, Qt::Key_F8);
  EXPECT_EQ(texts(subdivisions), (QStringList{"ЮГ", "СЕВЕР"}));
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
}

// A text as long as a whole name, its pattern signs and escapes included, is a search that
// finds nothing, not an error of the database.
TEST_F(ContractCardTest, ASearchTextLongerThanTheColumnFindsNothing) {
  auto& c = open_on(kRomashka);
  // 240 letters and ten percent signs make 250 characters. One escape character before each sign
  // would bring the pattern to 260, so the signs test the growth caused by escaping as well as the
  // plain length.
  const QString text = QString(240, u'Я') + QStringLiteral("%%%%%%%%%%");
  // Runs the client, register and street searches with the same text, since each builds its own
  // list.
  for (app::LookupCombo* box : {c.header->ComboBox3, c.kkm->ComboBox12, c.address->ComboBox13}) {
    SCOPED_TRACE(box->objectName().toStdString());
    box->setEditText(text);
    press_key(box, Qt::Key_F5);
    EXPECT_EQ(box->count(), 0);
  }
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
}

}  // namespace
