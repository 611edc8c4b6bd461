/*
 * Checks the contract card as the operator and other windows see it: its opening defaults, number
 * lists, loading, number checks, documents, closing and tab order. A test prepares rows and
 * constants first, because the card reads them while opening, then creates the card through
 * open(), open_on() or loaded(). It sets boxes, calls handlers or clicks buttons, and compares the
 * boxes and the recorded dialogs. A contract reaches the card either by its typed number and F3,
 * which searches among the chosen client's contracts, or by the key given to the constructor.
 * Loading a contract brings its register and parts along.
 */
#include "card_fixture.h"

#include "forms/dogovor_/document_values.h"
#include "forms/dogovor_/document_buttons.h"
#include "support/recording_documents.h"
#include "support/typing.h"
#include "support/tab_order.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace card_test;

// ---------------------------------------------------------------------------------------------
// Opening

TEST_F(ContractCardTest, OpensWithTheDefaultsAndTheClientChosenById) {
  // The opener passes both a key and a text. Two clients have the same name, so the key has to
  // decide; the text alone would not tell them apart.
  auto& c = open(kRomashka2, QStringLiteral("РОМАШКА | ООО | 6321000002"));
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
  EXPECT_EQ(c.windowTitle(), QStringLiteral("Ввод договора"));
  // Of two clients named alike the card takes the one chosen, with its own contract numbers.
  EXPECT_EQ(c.client_id(), kRomashka2);
  // The list holds the numbers of this client only. Contract 12/1 of its namesake must not appear
  // in it.
  EXPECT_EQ(texts(*c.header->ComboBox1), QStringList{"40"});
  EXPECT_EQ(c.header->ComboBox2->currentText(), QStringLiteral("0"));
  EXPECT_EQ(c.header->ComboBox15->id_or_stop(), 1);
  EXPECT_EQ(c.header->ComboBox4->currentText(), QStringLiteral("ТО ККМ"));
  EXPECT_EQ(c.header->ComboBox20->currentText(), QStringLiteral("dogovor.doc"));
  EXPECT_EQ(c.header->ComboBox6->currentText(), QStringLiteral("ДЕЙСТ"));
  EXPECT_EQ(c.kkm->ComboBox8->currentText(), QStringLiteral("ЭЛВЕС-МИКРО-К"));
  // The box for the letters before the register number is hidden for this model; it appears with a
  // model that uses them, as the twin register shows.
  EXPECT_TRUE(c.kkm->Edit8->isHidden());
  EXPECT_EQ(c.address->ComboBox18->id_or_stop(), 1);
  EXPECT_EQ(c.address->ComboBox14->currentText(), QStringLiteral("УЛ"));
  // Streets starting with the initial text, of the kind "УЛ" only.
  EXPECT_EQ(texts(*c.address->ComboBox13), QStringList{"АБАЕВА"});
  // The single street in the list is also selected, so the card opens with a valid street key.
  EXPECT_EQ(c.address->ComboBox13->id_or_stop(), 6);
  EXPECT_TRUE(c.kkm->CheckBox5->isChecked());
  EXPECT_TRUE(c.documents->CheckBox4->isChecked());
  EXPECT_TRUE(c.header->ComboBox19->isHidden());
  // All label texts of the panel are collected first, so that a failure can print what was there
  // instead of the two expected ones.
  QStringList labels;
  for (const QLabel* label : c.kkm->findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("ЭКЛЗ: ")) && labels.contains(QStringLiteral("РН")))
      << labels.join(u'/').toStdString();

  // The client typed rather than chosen: found by its name among the clients in use.
  open(0, QStringLiteral("РОМАШКА"));
  // With key 0 the name is all there is to go by. The search settles on one of the two namesakes
  // without a question or a warning.
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
  EXPECT_EQ(card->header->ComboBox3->currentText(), QStringLiteral("РОМАШКА | ООО | 6321000002"));
}

TEST_F(ContractCardTest, AMissingDefaultWarnsAndKeepsTheFirstItem) {
  // The second tariff gets a name that sorts before "ТО ККМ", so it takes the first place in the
  // list. Falling back to the first item then gives a visibly different result from the usual
  // default.
  exec(QStringLiteral("insert into priceto (pricetoid, pricetoshortname, pricetodogname) values (2, 'АБОНЕНТ', "
                      "'abonent.doc')"));
  // Neither key exists in its table. They have to be set before open(), which is when the defaults
  // are applied.
  tdm.constants.tarif_open = 99;
  tdm.constants.city_open = 98;
  open(kRomashka, QStringLiteral("РОМАШКА"));
  // Each default that is not found gives its own warning, the tariff before the town, and opening
  // goes on.
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{"Не присвоен тариф для первоначальной загрузки!",
                                                   "Не присвоен город для первоначальной загрузки!"}));
  EXPECT_EQ(dialogs.last().caption, QStringLiteral("Загрузка настроек"));
  // The first item remains selected and its template comes with it, so tariff and document still
  // match.
  EXPECT_EQ(card->header->ComboBox4->currentText(), QStringLiteral("АБОНЕНТ"));
  EXPECT_EQ(card->header->ComboBox20->currentText(), QStringLiteral("abonent.doc"));
  EXPECT_EQ(card->address->ComboBox11->currentText(), QStringLiteral("ТОЛЬЯТТИ"));
  EXPECT_EQ(card->header->ComboBox5->currentText(), QStringLiteral("ИВАНОВ И.И."));
  // Changing the tariff moves its template along.
  card->header->ComboBox4->setCurrentIndex(1);
  // No handler is called here: setting the index is enough to move the template from "abonent.doc"
  // to "dogovor.doc".
  EXPECT_EQ(card->header->ComboBox20->currentText(), QStringLiteral("dogovor.doc"));
}

TEST_F(ContractCardTest, AClientNotInUseIsLookedForByItsNameAsTyped) {
  // This client is not among those in use, so the card warns, then looks it up by name and adds it
  // to the list.
  auto& c = open(kPercent, QStringLiteral("\"ТОРГ\" 100% | ООО | 6321000004"));
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{message(QStringLiteral("Выбранный клиент находится в Черном списке"),
                                                       QStringLiteral("Предупреждение"), app::Icon::Warning)}));
  // The percent sign is a character of the name, not a wildcard.
  const QStringList items = texts(*c.header->ComboBox3);
  // The added client stands at the end, shown with its name and INN but without the legal form
  // that the opener's text carries.
  EXPECT_EQ(items.back(), QStringLiteral("\"ТОРГ\" 100% | 6321000004"));
  // As a wildcard pattern, a name ending in 100% would also match this one ending in 1000. Its
  // absence shows that the percent sign is searched for literally.
  EXPECT_FALSE(items.contains(QStringLiteral("\"ТОРГ\" 1000 | 6321000005")));
  EXPECT_EQ(c.client_id(), kPercent);
}

// ---------------------------------------------------------------------------------------------
// Contract-number lists

TEST_F(ContractCardTest, ATypedNumberTakesItsHighestSuffix) {
  // The first client now has 12/1 and 12/3. The row is added before the card opens, so the number
  // list already knows of both.
  contract(kRomashka, 12, 3, kFree);
  auto& c = open_on(kRomashka);
  // Two contracts share the number, yet it is listed once; the suffixes have a list of their own.
  EXPECT_EQ(texts(*c.header->ComboBox1), QStringList{"12"});
  c.header->ComboBox1->setEditText(QStringLiteral("12"));
  c.ComboBox1Change();
  EXPECT_EQ(texts(*c.header->ComboBox2), (QStringList{"1", "3"}));
  // Of the suffixes 1 and 3 the highest is offered, not the first in the list.
  EXPECT_EQ(c.header->ComboBox2->currentText(), QStringLiteral("3"));
  EXPECT_EQ(c.remembered_number, 12);

  c.header->ComboBox1->setEditText(QStringLiteral("77"));
  c.ComboBox1Change();
  // An unknown number has no suffixes, so the list is emptied and the box shows 0 instead of the 3
  // that belonged to number 12.
  EXPECT_EQ(c.header->ComboBox2->count(), 0);
  EXPECT_EQ(c.header->ComboBox2->currentText(), QStringLiteral("0"));
  c.header->ComboBox1->setEditText(QString());
  c.ComboBox1Change();
  // An emptied number box is set to 0, without any message.
  EXPECT_EQ(c.header->ComboBox1->currentText(), QStringLiteral("0"));
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
}

// ---------------------------------------------------------------------------------------------
// Loading

TEST_F(ContractCardTest, LoadsTheContractWithItsRegisterAndParts) {
  // loaded() leaves contract 12/1 of the first client on the card. The checks go through the
  // contract's own fields first and then through the register and its parts.
  auto& c = loaded();
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
  EXPECT_EQ(c.address->Edit10->text(), QStringLiteral("1"));
  EXPECT_EQ(c.address->Edit12->text(), QStringLiteral("МАГАЗИН У ДОМА"));
  EXPECT_EQ(c.address->Edit3->text(), QStringLiteral("632101001"));
  EXPECT_EQ(c.header->Edit13->text(), QStringLiteral("ИНФО"));
  EXPECT_TRUE(c.address->CheckBox6->isChecked());
  EXPECT_EQ(c.header->DateTimePicker1->date(), QDate(2007, 5, 6));
  EXPECT_EQ(c.address->ComboBox13->currentText(), QStringLiteral("ЛЕНИНА"));
  EXPECT_EQ(c.address->ComboBox14->currentText(), QStringLiteral("ПР-КТ"));
  EXPECT_EQ(c.header->ComboBox16->id_or_stop(), kSouth);
  EXPECT_EQ(c.header->ComboBox1->currentText(), QStringLiteral("12"));
  EXPECT_EQ(c.header->ComboBox2->currentText(), QStringLiteral("1"));
  // The card remembers the suffix of the loaded contract apart from the text in the box.
  EXPECT_EQ(c.remembered_suffix, 1);

  EXPECT_EQ(c.kkm->Edit7->text(), QStringLiteral("12345678"));
  EXPECT_EQ(c.kkm->Edit14->text(), QStringLiteral("ФРДС.466453.001"));
  EXPECT_EQ(c.kkm->Edit1->text(), QStringLiteral("1111111"));
  EXPECT_EQ(c.kkm->DateTimePicker4->date().year(), 2006);
  EXPECT_EQ(c.kkm->Edit2->text(), QStringLiteral("2222222"));
  EXPECT_EQ(c.kkm->Edit9->text(), QStringLiteral("3333333"));
  EXPECT_EQ(c.kkm->Edit6->text(), QStringLiteral("01"));
  EXPECT_EQ(c.kkm->Edit4->text(), QStringLiteral("1234567890"));
  EXPECT_EQ(c.kkm->Edit5->text(), kValidZn);
  EXPECT_EQ(c.kkm->DateTimePicker2->date(), QDate(2007, 3, 1));
  // Both EKLZ numbers are well formed, so neither box is marked.
  EXPECT_FALSE(app::shown_invalid(*c.kkm->Edit4));
  EXPECT_FALSE(app::shown_invalid(*c.kkm->Edit5));
  // "Год" is set by the register and shows the year only.
  EXPECT_TRUE(c.kkm->CheckBox1->isChecked());
  EXPECT_EQ(c.kkm->DateTimePicker3->displayFormat(), QStringLiteral("yyyy"));
  // Unticking the box switches the picker to a full date at once, without a separate call to a
  // handler.
  c.kkm->CheckBox1->setChecked(false);
  EXPECT_EQ(c.kkm->DateTimePicker3->displayFormat(), QStringLiteral("dd.MM.yyyy"));

  // What other windows read of the card.
  EXPECT_EQ(c.model_id(), 1);
  EXPECT_EQ(c.model_text(), QStringLiteral("ЭЛВЕС-МИКРО-К"));
  EXPECT_EQ(c.passport_number_text(), QStringLiteral("3333333"));
}

TEST_F(ContractCardTest, AContractIsLoadedForTheChosenClientOnly) {
  // The other РОМАШКА has no contract 12/1.
  auto& c = open_on(kRomashka2);
  // The number and suffix exist, but for the other client. F3 must not load that contract just
  // because the number fits.
  c.header->ComboBox1->setEditText(QStringLiteral("12"));
  c.header->ComboBox2->setEditText(QStringLiteral("1"));
  c.NumberKeyDown(Qt::Key_F3);
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{message(QStringLiteral("Нет действующего договора с клиентом"),
                                                       QStringLiteral("Ошибка вывода данных"))}));
  // After the refusal number and suffix go back to 0 and the house stays empty, so nothing on the
  // card looks like a loaded contract.
  EXPECT_EQ(c.header->ComboBox1->currentText(), QStringLiteral("0"));
  EXPECT_EQ(c.header->ComboBox2->currentText(), QStringLiteral("0"));
  EXPECT_EQ(c.address->Edit10->text(), QString());

  dialogs.clear();
  // An empty number is a different case from an unknown one: loading is stopped by an exception
  // instead of a message.
  c.header->ComboBox1->setEditText(QString());
  try {
    // load_dogovor is called directly so that the stop reaches the test itself. Returning normally
    // counts as a failure.
    c.load_dogovor(kRomashka2);
    ADD_FAILURE() << "no stop";
  } catch (const app::Stop& s) {
    EXPECT_EQ(s.text(), QStringLiteral("Укажите номер договора."));
  }
}

// Windows that list contracts open the card on a row's contract by its key: the other РОМАШКА's
// 12/1 is the one loaded, whatever client the opener's box shows.
TEST_F(ContractCardTest, OpenedOnAContractByItsKeyLoadsThatContractAndItsClient) {
  // House 77 marks this contract, so the address below tells whether it was loaded or its namesake
  // with the same number.
  const int other = contract(kRomashka2, 12, 1, kFree, QStringLiteral("77"));
  opener.id = kRomashka;
  opener.text = QStringLiteral("РОМАШКА | ООО | 6321000011");
  // The constructor does the loading itself; no number is typed and F3 is not used. The key has to
  // prevail over the opener's client, which is deliberately the other one.
  card = std::make_unique<forms::Tdogovor>(tdm, opener, nullptr, nullptr, forms::ContractOpening{other});
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
  EXPECT_EQ(card->loaded_contract, other);
  // The client is taken from the contract, and the number, address and register follow from the
  // same row.
  EXPECT_EQ(card->client_id(), kRomashka2);
  EXPECT_EQ(card->header->ComboBox1->currentText(), QStringLiteral("12"));
  EXPECT_EQ(card->header->ComboBox2->currentText(), QStringLiteral("1"));
  EXPECT_EQ(card->address->Edit10->text(), QStringLiteral("77"));
  EXPECT_EQ(card->kkm->Edit7->text(), QStringLiteral("87654321"));

  // A key that names no contract says so and leaves the card on the opener's client.
  dialogs.clear();
  card = std::make_unique<forms::Tdogovor>(tdm, opener, nullptr, nullptr, forms::ContractOpening{99999});
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{message(QStringLiteral("Нет такого договора"),
                                                       QStringLiteral("Ошибка вывода данных"))}));
  // 0 means that no contract is loaded. The card stays usable on the opener's client after the
  // message.
  EXPECT_EQ(card->loaded_contract, 0);
  EXPECT_EQ(card->client_id(), kRomashka);
}

TEST_F(ContractCardTest, AContractsInspectorateMissingFromTheListSelectsNoTownAndNoMessage) {
  // No inspectorate in the list has the key 99, while the contract refers to it.
  exec(QStringLiteral("update dogovor set dogifnsid = 99 where dogid = ?"), {held_contract});
  auto& c = open_on(kRomashka);
  c.header->ComboBox1->setEditText(QStringLiteral("12"));
  c.header->ComboBox2->setEditText(QStringLiteral("1"));
  c.NumberKeyDown(Qt::Key_F3);
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
  // The rest of the contract is loaded in spite of the missing inspectorate; the KPP stands for it
  // here.
  EXPECT_EQ(c.address->Edit3->text(), QStringLiteral("632101001"));
  // Both boxes are left without a choice. Keeping an earlier or first item would show an
  // inspectorate or a town that the contract does not have.
  EXPECT_FALSE(c.address->ComboBox17->has_choice());
  EXPECT_FALSE(c.address->ComboBox18->has_choice());

  // An empty list of inspectorates is what the message is for.
  c.address->ComboBox17->clear_items();
  // The same handler speaks up when the list itself is empty, which means the database has no
  // inspectorates at all, not that one is missing.
  c.ComboBox17Change();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{message(QStringLiteral("В базе данных нет ИФНС"),
                                                       QStringLiteral("Ошибка ввода данных"), app::Icon::Question)}));
}

// A contract of a pseudonym without subdivisions holds no section; only a section there was
// to select and that could not be selected is reported.
TEST_F(ContractCardTest, TheSectionMessageIsForASectionThatCouldNotBeSelected) {
  constexpr int kBare = 30;  // pseudonym without subdivisions
  exec(QStringLiteral("insert into descr (descrid, descrname) values (?, 'КАКТУСЫ')"), {kBare});
  const Shown kMessage = message(QStringLiteral("Ошибка при выборе секции! Данные не введены."),
                                 QStringLiteral("Ошибка загрузки"), app::Icon::Error);
  struct Case {
    // For the group without subdivisions -1 and 0 both mean no section and stay silent, while 99
    // names a section that cannot be found. A group with subdivisions must have a valid one, so
    // there -1 is reported as well.
    int group, section;
    bool reported;
  } cases[] = {{kBare, -1, false}, {kBare, 0, false}, {kBare, 99, true}, {kFlowers, -1, true}, {kFlowers, 99, true}};
  for (const Case& k : cases) {
    // The row is changed before the card opens, and every pass opens a card of its own, so no
    // selection is carried over from the case before.
    exec(QStringLiteral("update dogovor set dogdescrid = ?, dogsektion = ? where dogid = ?"),
         {k.group, k.section, held_contract});
    auto& c = open_on(kRomashka);
    c.header->ComboBox1->setEditText(QStringLiteral("12"));
    c.header->ComboBox2->setEditText(QStringLiteral("1"));
    c.NumberKeyDown(Qt::Key_F3);
    EXPECT_EQ(dialogs.shown, k.reported ? std::vector<Shown>{kMessage} : std::vector<Shown>{})
        << k.group << " " << k.section;
    EXPECT_EQ(c.header->ComboBox15->id_or_stop(), k.group);
    // When the stored section cannot be selected, a group with subdivisions shows its first one;
    // without subdivisions there is nothing to select.
    EXPECT_EQ(c.header->ComboBox16->currentIndex(), k.group == kFlowers ? 0 : -1);
  }
}

TEST_F(ContractCardTest, ARegisterWithoutItsEklzRowIsLoadedAndNothingOfTheLastOneStays) {
  auto& c = loaded();
  // The twin is loaded over a fully filled card, so any box that loading forgets still shows the
  // previous register's value.
  c.load_kkm(kTwin);
  EXPECT_EQ(c.kkm->Edit7->text(), QStringLiteral("12345678"));
  EXPECT_EQ(c.kkm->Edit8->text(), QStringLiteral("АБ"));
  // The twin's model uses letters before the number, so their box becomes visible again.
  EXPECT_FALSE(c.kkm->Edit8->isHidden());
  EXPECT_EQ(c.kkm->ComboBox8->id_or_stop(), kModelWithText);
  EXPECT_EQ(c.kkm->Edit14->text(), QStringLiteral("ФОРМ-2"));
  EXPECT_FALSE(c.kkm->CheckBox1->isChecked());
  // These boxes hold the parts' numbers, which the twin does not have. They must become empty, or
  // a later change could store the other register's parts with this one.
  for (QLineEdit* e : {c.kkm->Edit1, c.kkm->Edit2, c.kkm->Edit4, c.kkm->Edit5, c.kkm->Edit6, c.kkm->Edit9})
    EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
  // An empty EKLZ number counts as not well formed, so both boxes are marked after the clearing.
  EXPECT_TRUE(app::shown_invalid(*c.kkm->Edit4));
  EXPECT_TRUE(app::shown_invalid(*c.kkm->Edit5));

  // A key without a register clears the number and gives no message.
  c.load_kkm(9999);
  EXPECT_EQ(c.kkm->Edit7->text(), QString());
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
}

TEST_F(ContractCardTest, EklzNumbersAreRedUnlessWellFormed) {
  // The first number needs exactly 10 characters; the second needs 13 digits whose last one is a
  // check digit.
  struct Case {
    const char* rn;
    const char* zn;
    bool rn_red, zn_red;
  };
  // The accepted numbers agree with the EAN-13 rule, weights 1 and 3 in turn. For 460000000000 the
  // sum is 4 + 3 * 6 = 22, and 8 is missing to 30, so the last digit is 8. For 123456789012 it is
  // 26 + 3 * 22 = 92, which again gives 8, so the ending 7 is wrong.
  const Case cases[] = {
      {"1234567890", "4600000000008", false, false},
      {"123456789", "4600000000001", true, true},     // wrong check digit
      {"12345678901", "460000000000", true, true},    // 12 characters
      {"1234567890", "0000000000000", false, false},  // the sum 0
      {"1234567890", "1234567890128", false, false},
      {"1234567890", "1234567890127", false, true},
      {"1234567890", "46000000A0008", false, true},   // a letter: invalid, no conversion error
  };
  auto& c = open_on(kRomashka);
  for (const Case& k : cases) {
    // Setting the text is enough to update the mark; no handler is called.
    c.kkm->Edit4->setText(QString::fromUtf8(k.rn));
    c.kkm->Edit5->setText(QString::fromUtf8(k.zn));
    EXPECT_EQ(app::shown_invalid(*c.kkm->Edit4), k.rn_red) << k.rn;
    EXPECT_EQ(app::shown_invalid(*c.kkm->Edit5), k.zn_red) << k.zn;
  }
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{});
}

TEST_F(ContractCardTest, HistoryListShowsWhileInForceIsUnchecked) {
  auto& c = open_on(kRomashka);
  // QCheckBox::setChecked does not emit clicked, so the test calls the click handler itself.
  c.kkm->CheckBox5->setChecked(false);
  c.CheckBox5Click();
  // isHidden tells the box's own state. isVisible would also be false for a shown box whose window
  // is not on screen.
  EXPECT_FALSE(c.header->ComboBox19->isHidden());
  c.kkm->CheckBox5->setChecked(true);
  c.CheckBox5Click();
  EXPECT_TRUE(c.header->ComboBox19->isHidden());
}

// ---------------------------------------------------------------------------------------------
// Documents

TEST_F(ContractCardTest, TheDocumentsReadTheCardAsItShowsAndNeedTheRequiredSelections) {
  auto& c = loaded();
  // The house is retyped without saving. The database still has 1, so "7А" in the values shows
  // that documents take what the card displays.
  c.address->Edit10->setText(QStringLiteral("7А"));
  const documents::ContractDocumentValues v = forms::contract_document_values(c);
  EXPECT_EQ(v.client_id, kRomashka);
  EXPECT_FALSE(v.client_list_empty);
  EXPECT_EQ(v.number_text, QStringLiteral("12"));
  EXPECT_EQ(v.suffix_text, QStringLiteral("1"));
  EXPECT_EQ(v.contract_date, QDate(2007, 5, 6));
  EXPECT_EQ(v.tariff_id, 1);
  EXPECT_EQ(v.factory_digits, QStringLiteral("12345678"));
  EXPECT_TRUE(v.manufacture_year_only);
  EXPECT_TRUE(v.new_register);
  EXPECT_EQ(v.passport_number, QStringLiteral("3333333"));
  EXPECT_EQ(v.gr_hologram, QStringLiteral("1111111"));
  EXPECT_EQ(v.so_hologram, QStringLiteral("2222222"));
  EXPECT_EQ(v.eklz_factory, kValidZn);
  EXPECT_EQ(v.street_kind, QStringLiteral("ПР-КТ"));
  EXPECT_EQ(v.street, QStringLiteral("ЛЕНИНА"));
  EXPECT_EQ(v.house, QStringLiteral("7А"));
  EXPECT_EQ(v.activity_code, QStringLiteral("РОЗНИЧНАЯ ТОРГОВЛЯ"));
  EXPECT_EQ(v.subdivision_kpp, QStringLiteral("632101001"));
  EXPECT_TRUE(v.separate_subdivision);

  // Without a type of trading place no document may be produced. The real button is clicked, so
  // the stop arrives as the error dialog the operator would see.
  c.address->ComboBox10->clear_items();
  c.documents->Button13->click();
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{error(app::error_display_text(QStringLiteral("Укажите тип торговой точки")))}));
}

TEST_F(ContractCardTest, EachDocumentButtonProducesItsTemplateFromTheCard) {
  // Stands in for the real document output and keeps each request, so a test can look at the
  // template name and the values sent.
  support::RecordingDocuments recorded;
  tdm.set_documents(recorded);
  // The stored constant and the value held in memory are set to the same client, and both before
  // the card is loaded.
  exec(QStringLiteral("update constprog set constprogdata = ? where constprogid = 16"), {kRomashka});
  tdm.constants.cto_open = kRomashka;
  auto& c = loaded();
  // Lower-case letters are typed on purpose: this document takes them as they are, while the
  // certificate's check further down turns them into capitals.
  c.kkm->Edit8->setText(QStringLiteral("аб"));
  c.documents->Button3->click();
  EXPECT_EQ(recorded.last().template_name, QStringLiteral("KM_1.doc"));
  // The letters and the number form one value, with a space in front.
  EXPECT_EQ(recorded.text_at(QStringLiteral("numkkm")), QStringLiteral(" аб12345678"));
  c.documents->Button4->click();
  EXPECT_EQ(recorded.last().template_name, QStringLiteral("Zreg.doc"));
  c.documents->Button9->click();
  EXPECT_EQ(recorded.last().template_name, QStringLiteral("Zreg08.doc"));
  c.documents->Button13->click();
  EXPECT_EQ(recorded.last().template_name, QStringLiteral("dogovor.doc"));
  // Four clicks have made four requests. The count is the baseline for the declined document that
  // follows.
  ASSERT_EQ(recorded.requests.size(), 4u);

  // The certificate's check corrects the card and may be declined.
  c.kkm->Edit1->clear();
  dialogs.clear();
  dialogs.answer({false});
  c.documents->Button7->click();
  // After No the count is still 4, yet the corrections remain on the card: the empty hologram
  // number is now "0" and the letters are capitals.
  EXPECT_EQ(recorded.requests.size(), 4u);
  EXPECT_EQ(c.kkm->Edit1->text(), QStringLiteral("0"));
  EXPECT_EQ(c.kkm->Edit8->text(), QStringLiteral("АБ"));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("Не введен номер голограммы ГР")));
  // Yes to the same question lets the certificate through although the hologram number is still
  // missing.
  dialogs.answer({true});
  c.documents->Button7->click();
  EXPECT_EQ(recorded.last().template_name, QStringLiteral("spravTO.doc"));
}

TEST_F(ContractCardTest, ViewOpensTheClientCardOnTheCardsClient) {
  auto& c = open_on(kRomashka2);
  c.header->Button2->click();
  // The client card is recorded as an opened window, with its class name and title, instead of
  // being run.
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Window, "TKlient", "Клиент", app::Icon::None}}));
}

// ---------------------------------------------------------------------------------------------
// Closing and refilling

TEST_F(ContractCardTest, ExitAsksAndTheClientCardRefillsTheClientBox) {
  auto& c = open_on(kRomashka);
  // No to the exit question must leave the card open; the Yes at the end closes it.
  dialogs.answer({false});
  c.Button10Click();
  EXPECT_FALSE(c.closed());
  EXPECT_EQ(dialogs.last(), question(QStringLiteral("Вы хотите выйти?"), QStringLiteral("Закрытие формы")));

  // The client is inserted while the card is open, so the box cannot know it until it is refilled.
  exec(QStringLiteral("insert into klient (klientid, klientformid, klientname, klientinn, klientstatus) "
                      "values (50, 1, 'НОВЫЙ', '6321000050', 1)"));
  // The refill goes through the interface that the client card uses, not through the contract
  // card's own type.
  forms::links::ClientList& list = c;
  list.refill_clients(50);
  EXPECT_EQ(c.client_text(), QStringLiteral("НОВЫЙ | ООО | 6321000050"));
  // Every client, those not in use too.
  EXPECT_TRUE(texts(*c.header->ComboBox3).contains(QStringLiteral("ЛЮТИК | ООО | 6321000003")));

  dialogs.answer({true});
  c.Button10Click();
  EXPECT_TRUE(c.closed());
}

}  // namespace

namespace {

// Tab from the client box goes through the card in its reading order, row by row, and every
// loaded text shows its start.
TEST_F(ContractCardTest, TabFollowsTheReadingOrderAndLoadedTextsShowTheirStart) {
  // The order is checked by object name on a loaded card. A control added to the card needs its
  // name in this list, at the place where a reader would come to it.
  forms::Tdogovor& c = loaded();
  // The header row by row, the register panel, the address panel, then the buttons.
  support::expect_tab_order(c, c.header->ComboBox3,
                            {"ComboBox3", "Button2", "ComboBox1", "ComboBox2", "DateTimePicker1", "ComboBox6",
                             "ComboBox4", "ComboBox5", "ComboBox7", "ComboBox15", "ComboBox16", "Edit13", "ComboBox8",
                             "Edit7", "DateTimePicker3", "CheckBox1", "Edit14", "Edit1", "DateTimePicker4", "Edit2",
                             "DateTimePicker5", "Edit6", "Edit9", "DateTimePicker7", "Edit4", "Edit5",
                             "DateTimePicker2", "ComboBox12", "CheckBox3", "CheckBox2", "CheckBox5", "Button5",
                             "ComboBox9", "ComboBox10", "ComboBox11", "ComboBox14", "ComboBox13", "Edit10", "Edit11",
                             "Edit3", "Edit12", "ComboBox17", "CheckBox6", "Edit15", "Edit16", "Button1", "Button6",
                             "Button7", "Button3", "Button4", "Button9", "Button13", "CheckBox4", "Button12",
                             "Button14", "Button11", "Button10"});
}

}  // namespace
