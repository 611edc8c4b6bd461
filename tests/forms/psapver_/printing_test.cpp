// "Печать" on the tabs of the passport window and the duplicate passport of the register card:
// what each document gets from the screen, the questions asked before, and the choices.

#include "passport_fixture.h"

#include "app/errors.h"
#include "app/lookup_combo.h"
#include "forms/psapver_/eklz_tab.h"
#include "forms/psapver_/kkm_tab.h"
#include "forms/psapver_/passport_version_tab.h"
#include "forms/psapver_/withdrawal_tab.h"
#include "forms/psapver_/zero_act_tab.h"
#include "support/recording_documents.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace passport_test {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The document as "bookmark=text" in the order typed.
std::vector<QString> texts(const app::DocumentRequest& r) {
  // Joins bookmark and text only, so a comparison fixes the order and the values but not the
  // formats, which format_at checks. A bookmark typed with empty text still gives a line, ending
  // in "=".
  std::vector<QString> out;
  for (const app::Fill& f : r.fills) out.push_back(f.bookmark + u("=") + f.text);
  return out;
}

// Gives one name for each request in the order made, so a press that prints two documents compares
// as a list of two.
std::vector<QString> templates(const support::RecordingDocuments& d) {
  std::vector<QString> out;
  for (const app::DocumentRequest& r : d.requests) out.push_back(r.template_name);
  return out;
}

// The format typed at the bookmark in the last document (a failure when it has no fill there).
app::TextFormat format_at(const support::RecordingDocuments& d, const char* bookmark) {
  // Calling back() on an empty container is undefined, so an empty recorder gives a null pointer,
  // and both absent cases meet in the one check below.
  const app::Fill* f = d.requests.empty() ? nullptr : d.requests.back().find(QString::fromUtf8(bookmark));
  if (!f) {
    // A fatal ASSERT works only in a function returning void. The failure is recorded here
    // instead, and the default format returned lets the calling test carry on.
    ADD_FAILURE() << "no fill at " << bookmark;
    return {};
  }
  return f->format;
}

// Leaves the box with a single item and makes it current, so that it holds a chosen id and not
// just typed text. The client line selected by the tests does not contain the printed name ИП
// Сидоров С.С., so a pass shows that the database row was read.
void select(app::LookupCombo& box, const QString& text, int id) {
  box.set_items({{text, id}});
  box.setCurrentIndex(0);
}

const QString kYear = QString::number(kToday.year());
const QString kMasterText = u("ИВАНОВ ИВАН ИВАНОВИЧ уд № 125 от  10.01.2006 пломбир № 017");

class PrintingTest : public PassportTest {
 protected:
  PrintingTest() {
    tdm.set_documents(recording);
    client_id = static_cast<int>(
        exec(u("insert into klient (klientname, klient1, klientinn, klientogrn, klienturadres, klientformid) "
               "values ('СИДОРОВ', 'ИП Сидоров С.С.', '632000000012', '304632000000012', 'Г ТОЛЬЯТТИ, УЛ МИРА, 1', 1) "
               "returning klientid")));
  }
  // The window at the tab, with nothing asked yet.
  std::unique_ptr<forms::Tpaspver> open_at(int tab) {
    auto w = open(forms::PassportOpening::operations(kToday));
    w->PageControl1->setCurrentIndex(tab);
    dialogs.clear();
    return w;
  }

  // Holds the requests in the order they were made. A new window does not empty it, since it
  // belongs to the fixture.
  support::RecordingDocuments recording;
  int client_id = 0;
};

// ---------------------------------------------------------------------------------------------
// EKLZ replacement: application and conclusion

class EklzPrintingTest : public PrintingTest {
 protected:
  EklzPrintingTest() {
    register_id = kkm(u("11111111"), client_id);
    exec(u("update kkm set kkmdate = date '2005-03-15', kkmdatebool = 0 where kkmid = ?"), {register_id});
    hologram(u("0000123"), u("GR"), QDate(2024, 1, 1), 1, register_id);
    hologram(u("0000456"), u("SO"), QDate(2025, 1, 1), 1, register_id);
    const int c = contract(7, 0, client_id, register_id);
    exec(u("update dogovor set dogdate = ? where dogid = ?"), {kToday.addYears(-1), c});
    exec(u("insert into eklzchange (eklzchangenum, eklzchangedate) values ('15', date '2026-01-01')"));
  }
  // Every field of the tab with a value of its own; the contract suffix left empty.
  std::unique_ptr<forms::Tpaspver> open_act(int choice = 2) {
    auto w = open_at(1);
    auto& e = *w->eklz;
    select(*e.ComboBox30, u("ИФНС ПО Г. ТОЛЬЯТТИ"), kIfns);
    select(*e.ComboBox31, u("ТОЛЬЯТТИ"), 1);
    select(*e.ComboBox17, u("СИДОРОВ | ООО | 632000000012"), client_id);
    e.ComboBox32->setEditText(u("7"));
    e.ComboBox33->setEditText(QString());
    select(*e.ComboBox23, u("ЭЛВЕС-МИКРО-К"), kModel);
    select(*e.ComboBox19, u("11111111"), register_id);
    e.Edit1->setText(u("0001234567"));
    e.ComboBox27->setEditText(u("1111111111111"));
    e.ComboBox21->setEditText(u("2222222222"));
    e.ComboBox24->setEditText(u("3333333333333"));
    e.ComboBox22->setEditText(u("4444444444"));
    e.ComboBox25->setEditText(u("15"));
    e.DateTimePicker4->setDate(QDate(2026, 12, 20));
    select(*e.ComboBox26, u("ИВАНОВ И.И."), kMaster);
    e.RadioGroup1[choice]->setChecked(true);
    return w;
  }
  int register_id = 0;
};

// Compares the whole application in typing order. Screen values stand beside values from rows: the
// client's name, OGRN, INN and address, the register's issue date and its stickers. The contract
// number 7 is padded to 0007.
TEST_F(EklzPrintingTest, TheApplicationTakesEveryFieldAndTheRowsOfTheSelections) {
  auto w = open_act(0);
  w->Button2Click();
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_EQ(templates(recording), std::vector<QString>{u("zeklz.doc")});
  EXPECT_EQ(texts(recording.last()),
            (std::vector<QString>{
                u("zeklzifns=ИФНС ПО Г. ТОЛЬЯТТИ"), u("zeklzifnscity=ТОЛЬЯТТИ"), u("zeklzclient=ИП Сидоров С.С."),
                u("zeklzogrn=304632000000012"), u("zeklzinn=632000000012"), u("zeklzadres=Г ТОЛЬЯТТИ, УЛ МИРА, 1"),
                u("cto_name=ООО \"Острел-Сервис\""), u("zeklzdognum=0007"), u("zeklzdatedog=02.01.") + kYear,
                u("zeklzdateend=31.12.") + kYear, u("zeklzdescription=ЗАКОНЧИЛСЯ ВРЕМЕННОЙ РЕСУРС ЭКЛЗ"),
                u("zeklzkkm=ЭЛВЕС-МИКРО-К"), u("zeklzkkmnum=11111111"), u("zeklzlkkmdate=15.03.2005"),
                u("zeklzkkmrnm=0001234567"), u("zeklzeklzzn1=1111111111111"), u("zeklzeklzrn1=2222222222"),
                u("zeklzzn2=3333333333333"), u("zeklzrn2=4444444444"), u("zeklzgr=0000123"), u("zeklzgrdate=2024"),
                u("zeklzso=0000456"), u("zeklzsodate=2025"), u("zeklzdate=20.12.2026")}));
  // The empty suffix is shown as the "0" the application printed with.
  EXPECT_EQ(w->eklz->ComboBox33->currentText(), u("0"));
  // Only the suffix box is rewritten; the number stays 7 on the screen although 0007 is printed.
  EXPECT_EQ(w->eklz->ComboBox32->currentText(), u("7"));
}

// The conclusion puts client and contract on one line and takes the number without padding: 7 with
// suffix 2 gives "№ 7/2", where the application prints 0007.
TEST_F(EklzPrintingTest, TheConclusionTakesTheClientLineAndTheMaster) {
  auto w = open_act(1);
  w->eklz->ComboBox33->setEditText(u("2"));
  w->Button2Click();
  ASSERT_EQ(templates(recording), std::vector<QString>{u("zakl_eklz.doc")});
  // open_act does not type this text. The tab shows it while CheckBox5 is ticked, as it is on
  // opening, and the conclusion repeats it at three bookmarks.
  const QString reason = u("ЗАКОНЧИЛСЯ ВРЕМЕННОЙ РЕСУРС ЭКЛЗ");
  EXPECT_EQ(texts(recording.last()),
            (std::vector<QString>{
                u("zveklz_ifns=ИФНС ПО Г. ТОЛЬЯТТИ"), u("zveklz_city=ТОЛЬЯТТИ"), u("zveklz_num=15"),
                u("zveklz_kkm=ЭЛВЕС-МИКРО-К"), u("zveklz_kkmnum=11111111"), u("zveklz_zn=1111111111111"),
                u("zveklz_rn=2222222222"),
                u("zveklz_client=ИП Сидоров С.С.  Договор ЦТО № 7/2 с ООО \"Острел-Сервис\""),
                u("zveklz_descrkkm=") + reason, u("zveklz_descr_pc=") + reason, u("zveklz_descr=") + reason,
                u("zveklz_fp=БЛОК ФП ИСПРАВЕН"), u("zveklz_mast=ИВАНОВ И.И."), u("zveklz_mastnum=125"),
                u("zveklz_mastnumdate=10.01.2006"), u("zveklz_date=20.12.2026")}));
  // Compares the whole format and not just the size, which is the one number in the list.
  EXPECT_EQ(format_at(recording, "zveklz_fp"), (app::TextFormat{true, false, false, false, 12, false}));

  // A tape that did not run out: no word on the fiscal memory; the reason typed goes everywhere.
  w->eklz->CheckBox5->click();
  // Typed after the click, because unticking the box empties Edit19 and would wipe out a reason
  // set earlier.
  w->eklz->Edit19->setText(u("ПОЛОМКА"));
  w->Button2Click();
  EXPECT_EQ(recording.text_at(u("zveklz_fp")), u("<не заполнена>"));
  EXPECT_EQ(recording.text_at(u("zveklz_descr")), u("ПОЛОМКА"));
  // The conclusion alone does not touch the contract fields.
  w->eklz->ComboBox33->setEditText(QString());
  w->Button2Click();
  EXPECT_EQ(w->eklz->ComboBox33->currentText(), QString());
}

// One press gives one or two documents depending on the radio choice, and with both the
// application comes first. That order matters, since the application rewrites a field the
// conclusion reads.
TEST_F(EklzPrintingTest, TheActTypeChoosesTheDocuments) {
  const std::vector<QString> both{u("zeklz.doc"), u("zakl_eklz.doc")};
  const std::pair<int, std::vector<QString>> cases[] = {
      {0, {u("zeklz.doc")}}, {1, {u("zakl_eklz.doc")}}, {2, both}};
  for (const auto& [choice, expected] : cases) {
    // A new window is opened for each round, but the recorder would still hold the documents of
    // the round before.
    recording.clear();
    auto w = open_act(choice);
    w->Button2Click();
    EXPECT_EQ(templates(recording), expected) << "choice " << choice;
  }
  // Both: the conclusion reads the "0" the application wrote and prints no suffix.
  EXPECT_EQ(recording.requests.front().find(u("zeklzdognum"))->text, u("0007"));
  EXPECT_EQ(recording.text_at(u("zveklz_client")),
            u("ИП Сидоров С.С.  Договор ЦТО № 7 с ООО \"Острел-Сервис\""));
  // The window opens at application and conclusion.
  auto w = open_at(1);
  // Nothing is filled in on this tab and no radio button is touched; only the choice left standing
  // is checked.
  w->Button2Click();
  EXPECT_TRUE(w->eklz->RadioGroup1[2]->isChecked());
}

// Act 16 is not stored, so the question comes first. After No the suffix box is still empty, which
// shows that the question is put before the application writes its "0".
TEST_F(EklzPrintingTest, AReplacementNotWrittenPrintsOnlyWhenTheOperatorGoesOn) {
  const Shown asked = question(u("Данная замена ЭКЛЗ не записана в БД. Продолжить?"), u("Ошибка"));
  auto w = open_act();
  w->eklz->ComboBox25->setEditText(u("16"));
  // The answers are laid in before the press and used up by the questions in order.
  dialogs.answer({false});
  w->Button2Click();
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{asked});
  EXPECT_TRUE(recording.requests.empty());
  // Nothing printed, nothing changed on the screen.
  EXPECT_EQ(w->eklz->ComboBox33->currentText(), QString());

  dialogs.clear();
  dialogs.answer({true});
  w->Button2Click();
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{asked});
  EXPECT_EQ(templates(recording), (std::vector<QString>{u("zeklz.doc"), u("zakl_eklz.doc")}));
}

// The application is already begun when the client turns out to be missing, so a request with its
// first two bookmarks remains. The conclusion is not started, although choice 2 asks for both.
TEST_F(EklzPrintingTest, AMissingClientStopsTheApplicationWhereItStandsAndPrintsNoMore) {
  auto w = open_act();
  w->eklz->ComboBox17->setEditText(u("НЕТ ТАКОГО"));
  w->Button2Click();
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{error(u("Не выбран клиент или его нет в базе данных."))});
  ASSERT_EQ(templates(recording), std::vector<QString>{u("zeklz.doc")});
  EXPECT_EQ(recording.bookmarks(), (std::vector<QString>{u("zeklzifns"), u("zeklzifnscity")}));
}

TEST_F(EklzPrintingTest, TheContractDateByYearAndAContractNotFound) {
  auto w = open_act(0);
  exec(u("update dogovor set dogdate = ?"), {QDate(kToday.year(), 3, 4)});
  w->Button2Click();
  EXPECT_EQ(recording.text_at(u("zeklzdatedog")), u("04.03.") + kYear);
  // The number 8 names no contract: today.
  w->eklz->ComboBox32->setEditText(u("8"));
  w->Button2Click();
  EXPECT_EQ(recording.text_at(u("zeklzdatedog")), kToday.toString(u("dd.MM.yyyy")));
  EXPECT_EQ(recording.text_at(u("zeklzdognum")), u("0008"));
}

// ---------------------------------------------------------------------------------------------
// Zeroing act КМ-2

class ZeroPrintingTest : public PrintingTest {
 protected:
  // Stores act 3, the number open_act types, so that the tests are not met by the question about
  // an act not written.
  ZeroPrintingTest() { exec(u("insert into aktzero (aktzeronum, aktzerodate) values ('3', date '2026-01-01')")); }
  std::unique_ptr<forms::Tpaspver> open_act() {
    auto w = open_at(2);
    auto& z = *w->zero;
    // While these boxes are ticked, typing one amount fills in others by copying or adding. They
    // are cleared so that each field keeps the value given here.
    for (QCheckBox* c : {z.CheckBox1, z.CheckBox2, z.CheckBox9}) c->setChecked(false);
    select(*z.ComboBox28, u("СИДОРОВ | ООО | 632000000012"), client_id);
    select(*z.ComboBox20, u("ЭЛВЕС-МИКРО-К"), kModel);
    select(*z.ComboBox14, u("11111111"), 1);
    z.Edit8->setText(u("0001234567"));
    z.ComboBox15->setEditText(u("3"));
    z.DateTimePicker3->setDate(QDate(2026, 12, 20));
    select(*z.ComboBox18, u("РЕМОНТ"), 1);
    z.Edit20->setText(u("12"));
    // Typing 12 as the first number would set the second to 13. With 14 here the test can see that
    // printing left the pair alone.
    z.Edit21->setText(u("14"));
    // The amounts come in three forms. Printing turns 1234,5 into 1234,50 and 21000 into 21000,00,
    // and leaves 0,07 as it is.
    z.Edit11->setText(u("1234,5"));
    z.Edit12->setText(u("21000"));
    z.Edit13->setText(u("11"));
    z.Edit14->setText(u("12"));
    z.Edit15->setText(u("13"));
    z.Edit16->setText(u("0,07"));
    select(*z.ComboBox29, u("ИВАНОВ И.И."), kMaster);
    return w;
  }
};

// The amounts are brought to two decimals and the first pair is then split: 1234,5 becomes
// 1234,50, printed as 1234 and 50 and again in words. The counters are padded, 12 to 0012, and the
// reason РЕМОНТ ends a longer sentence.
TEST_F(ZeroPrintingTest, TheActTakesEveryFieldWithItsAmountsRewritten) {
  auto w = open_act();
  w->Button2Click();
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_EQ(templates(recording), std::vector<QString>{u("КМ-2.DOC")});
  EXPECT_EQ(texts(recording.last()),
            (std::vector<QString>{
                u("km2_klient= ИП Сидоров С.С."), u("km2_inn=632000000012"), u("km2_kkm=ЭЛВЕС-МИКРО-К"),
                u("km2_kkmzn=11111111"), u("km2_kkmrn=0001234567"), u("km2_num=0003"), u("km2_date=20.12.2026"),
                u("km2_description=СНЯТИЕ ПОКАЗАНИЙ СЧЕТЧИКОВ ПРИ СДАЧЕ ККМ В РЕМОНТ"), u("km2_z1=0012"),
                u("km2_z2=0014"), u("km2_fp1=11,00"), u("km2_fp2=12,00"), u("km2_eklz1=13,00"), u("km2_eklz2=0,07"),
                u("km2_summ_num_rub1=1234"), u("km2_summ_num_cop1=50"), u("km2_summ_num_rub2=21000"),
                u("km2_summ_num_cop2=00"),
                u("km2_summ_str_rub1=Тысяча двести тридцать четыре  руб. 50 коп. "),
                u("km2_summ_str_rub2=Двадцать одна тысяча  руб. 00 коп. "), u("km2_mast1=") + kMasterText,
                u("km2_mast2=") + kMasterText}));
  EXPECT_EQ(format_at(recording, "km2_num"), (app::TextFormat{false, false, false, false, 10, false}));
  EXPECT_EQ(format_at(recording, "km2_mast2"), (app::TextFormat{false, false, false, false, 6, false}));
  auto& z = *w->zero;
  EXPECT_EQ((std::vector<QString>{z.Edit11->text(), z.Edit12->text(), z.Edit13->text(), z.Edit14->text(),
                                  z.Edit15->text(), z.Edit16->text()}),
            (std::vector<QString>{u("1234,50"), u("21000,00"), u("11,00"), u("12,00"), u("13,00"), u("0,07")}));
  // The rewriting ran no amount rule: the counters stand as typed.
  EXPECT_EQ(z.Edit21->text(), u("14"));
}

TEST_F(ZeroPrintingTest, AnEmptyActKeepsRegisterClientNumberDateAndMastersOnly) {
  // open_act has filled in counters and amounts, so their absence from the document comes from
  // CheckBox15 and not from empty fields.
  auto w = open_act();
  w->zero->CheckBox15->setChecked(true);
  w->Button2Click();
  std::vector<QString> filled;
  // Filters by text, so a bookmark typed blank and one not typed at all count alike here.
  for (const app::Fill& f : recording.last().fills)
    if (!f.text.isEmpty()) filled.push_back(f.bookmark);
  EXPECT_EQ(filled, (std::vector<QString>{u("km2_klient"), u("km2_inn"), u("km2_kkm"), u("km2_kkmzn"), u("km2_kkmrn"),
                                          u("km2_num"), u("km2_date"), u("km2_description"), u("km2_mast1"),
                                          u("km2_mast2")}));
}

// In КМ-2 an empty client list is no error: the client bookmarks are skipped and the document
// starts at km2_kkm. КМ-1 stops with an error in the same state.
TEST_F(ZeroPrintingTest, AnEmptyClientListLeavesTheClientOut) {
  auto w = open_act();
  w->zero->ComboBox28->clear_items();
  w->Button2Click();
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(recording.bookmarks().front(), u("km2_kkm"));
  EXPECT_EQ(recording.text_at(u("km2_klient")), u("<не заполнена>"));
}

TEST_F(ZeroPrintingTest, AnActNotWrittenPrintsOnlyWhenTheOperatorGoesOn) {
  const Shown asked = question(u("Данный акт КМ2 не записана в БД. Продолжить?"), u("Ошибка"));
  auto w = open_act();
  w->zero->ComboBox15->setEditText(u("4"));
  dialogs.answer({false});
  w->Button2Click();
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{asked});
  EXPECT_TRUE(recording.requests.empty());
  // Still 1234,5 and not 1234,50, so the question is put before the amounts are rewritten.
  EXPECT_EQ(w->zero->Edit11->text(), u("1234,5"));

  dialogs.clear();
  dialogs.answer({true});
  w->Button2Click();
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{asked});
  EXPECT_EQ(recording.text_at(u("km2_num")), u("0004"));
}

// The masters are typed last. The request is therefore kept with all that comes before them, and
// its last bookmark is km2_summ_str_rub2.
TEST_F(ZeroPrintingTest, AMasterNotChosenStopsAfterTheAmounts) {
  auto w = open_act();
  w->zero->ComboBox29->setEditText(u("ПЕТРОВ"));
  w->Button2Click();
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{error(u("Не выбран мастер или его нет в базе данных."))});
  ASSERT_EQ(recording.requests.size(), 1u);
  EXPECT_EQ(recording.bookmarks().back(), u("km2_summ_str_rub2"));
}

// ---------------------------------------------------------------------------------------------
// Withdrawal act КМ-1

class WithdrawalPrintingTest : public PrintingTest {
 protected:
  // No withdrawal act 9 is inserted here, and the test below still expects no dialog: printing
  // КМ-1 does not ask whether the act was written.
  std::unique_ptr<forms::Tpaspver> open_act() {
    auto w = open_at(5);
    auto& t = *w->withdrawal;
    // While these boxes are ticked, typing Edit7 copies its amount to Edit22 and Edit24, which
    // need values of their own here.
    for (QCheckBox* c : {t.CheckBox18, t.CheckBox19}) c->setChecked(false);
    select(*t.ComboBox42, u("СИДОРОВ | ООО | 632000000012"), client_id);
    select(*t.ComboBox44, u("ЭЛВЕС-МИКРО-К"), kModel);
    select(*t.ComboBox43, u("11111111"), 1);
    t.Edit18->setText(u("0001234567"));
    t.ComboBox62->setEditText(u("9"));
    t.DateTimePicker14->setDate(QDate(2026, 12, 20));
    select(*t.ComboBox45, u("ИВАНОВ И.И."), kMaster);
    t.Edit26->setText(u("25"));
    t.Edit7->setText(u("5000,1"));
    t.Edit22->setText(u("4000"));
    t.Edit24->setText(u("3000,25"));
    t.Edit31->setText(u("СНЯТИЕ С ТО"));
    return w;
  }
};

// Each amount is split into roubles and kopecks, 5000,1 into 5000 and 10, but only the first is
// also written in words. The report number 25 gives 0025 and "Двадцать пять". The year 2006 comes
// from the date in the master's text, not from the act's 2026.
TEST_F(WithdrawalPrintingTest, TheActTakesEveryFieldWithItsAmountsRewritten) {
  auto w = open_act();
  w->Button2Click();
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_EQ(templates(recording), std::vector<QString>{u("KM_1.doc")});
  EXPECT_EQ(texts(recording.last()),
            (std::vector<QString>{
                u("Klient=ИП Сидоров С.С."), u("inn=632000000012"), u("kkm=ЭЛВЕС-МИКРО-К"), u("numkkm=11111111"),
                u("rnmkkm=0001234567"), u("numkm1=0009"), u("datedoc=20.12.2026"), u("udnum=") + kMasterText,
                u("year=2006"), u("znum=0025"), u("ztext=Двадцать пять "), u("summgrossnumrub=5000"),
                u("summgrossnumkop=10"), u("summgrosstextrub=Пять тысяч "), u("summgrosstextkop=10"),
                u("summgfptextrub=4000"), u("summfptextkop=00"), u("summeklztextrub=3000"),
                u("summeklztextkop=25"), u("osnreg=СНЯТИЕ С ТО"), u("mast_ud=") + kMasterText}));
  // A sample of the formats. The same master text is typed at size 8 in udnum and at size 6 in
  // mast_ud.
  const std::pair<const char*, app::TextFormat> formats[] = {
      {"Klient", {true, false, false, false, 12, false}},  {"udnum", {true, false, false, false, 8, false}},
      {"znum", {true, false, false, false, 14, false}},    {"ztext", {true, false, false, false, 10, false}},
      {"summgrosstextrub", {true, false, false, false, 10, false}},
      {"mast_ud", {false, false, false, false, 6, false}}};
  for (const auto& [bookmark, format] : formats) EXPECT_EQ(format_at(recording, bookmark), format) << bookmark;
  auto& t = *w->withdrawal;
  EXPECT_EQ((std::vector<QString>{t.Edit7->text(), t.Edit22->text(), t.Edit24->text()}),
            (std::vector<QString>{u("5000,10"), u("4000,00"), u("3000,25")}));
}

TEST_F(WithdrawalPrintingTest, AnEmptyActLeavesTheReportAndAmountsBlank) {
  auto w = open_act();
  w->withdrawal->CheckBox17->setChecked(true);
  w->Button2Click();
  std::vector<QString> blank;
  // Collects fills with empty text, which proves that these bookmarks are typed blank and not
  // skipped.
  for (const app::Fill& f : recording.last().fills)
    if (f.text.isEmpty()) blank.push_back(f.bookmark);
  EXPECT_EQ(blank, (std::vector<QString>{u("znum"), u("ztext"), u("summgrossnumrub"), u("summgrossnumkop"),
                                         u("summgrosstextrub"), u("summgrosstextkop"), u("summgfptextrub"),
                                         u("summfptextkop"), u("summeklztextrub"), u("summeklztextkop")}));
}

TEST_F(WithdrawalPrintingTest, TheTabsPrintChoiceGovernsAndAnApplicationAloneIsRefused) {
  // Pairs the radio choice with the number of documents. Choice 1, the application alone, prints
  // nothing and shows a message; choice 2 gives just the act.
  const std::pair<int, std::size_t> cases[] = {{0, 1}, {1, 0}, {2, 1}};
  for (const auto& [choice, documents] : cases) {
    recording.clear();
    auto w = open_act();
    w->withdrawal->RadioGroup2[choice]->setChecked(true);
    // The replacement tab's choice has no say here.
    w->eklz->RadioGroup1[0]->setChecked(true);
    w->Button2Click();
    EXPECT_EQ(recording.requests.size(), documents) << "choice " << choice;
    const Shown refused{Shown::Kind::Message, u("Для снятия с ТО печатается только акт КМ-1. Выберите «КМ1»."),
                        u("Печать"), app::Icon::Information};
    EXPECT_EQ(dialogs.shown, documents == 0 ? std::vector<Shown>{refused} : std::vector<Shown>{}) << "choice " << choice;
    dialogs.clear();
  }
}

// The client is the first value of КМ-1, so the request exists but has no fills when the error is
// shown.
TEST_F(WithdrawalPrintingTest, AClientNotChosenStopsBeforeTheFirstValue) {
  auto w = open_act();
  w->withdrawal->ComboBox42->clear_items();
  w->Button2Click();
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{error(u("Не выбран клиент или его нет в базе данных."))});
  ASSERT_EQ(templates(recording), std::vector<QString>{u("KM_1.doc")});
  EXPECT_TRUE(recording.last().fills.empty());
}

// ---------------------------------------------------------------------------------------------
// Version passport and duplicate passport

TEST_F(PrintingTest, TheVersionPassportTakesEveryFieldWithNumbersSpread) {
  auto w = open_at(0);
  auto& p = *w->passport;
  // A two-digit number is printed with four spaces between its digits, 01 as "0    1", to fall
  // into separate boxes; the single 6 below is printed unchanged.
  p.ComboBox3->setEditText(u("01"));
  p.ComboBox8->setEditText(u("ПУ ЭЛВЕС"));
  p.ComboBox4->setEditText(u("23"));
  p.ComboBox9->setEditText(u("СП ЭЛВЕС"));
  p.ComboBox57->setEditText(u("45"));
  p.ComboBox5->setEditText(u("6"));
  p.ComboBox10->setEditText(u("ФП ЭЛВЕС"));
  p.ComboBox58->setEditText(u("89"));
  // Given in full and printed as ПЕТРОВ П.П.; the client's signer in Edit2 is shortened in the
  // same way.
  p.ComboBox13->setEditText(u("ПЕТРОВ ПЕТР ПЕТРОВИЧ"));
  p.DateTimePicker1->setDate(QDate(2026, 12, 1));
  select(*p.ComboBox47, u("СИДОРОВ | ООО | 632000000012"), client_id);
  p.Edit10->setText(u("ДИРЕКТОР МАГАЗИНА"));
  p.Edit2->setText(u("СИДОРОВ СЕРГЕЙ СЕРГЕЕВИЧ"));
  p.DateTimePicker2->setDate(QDate(2026, 12, 2));
  w->Button2Click();
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_EQ(templates(recording), std::vector<QString>{u("paspver.doc")});
  EXPECT_EQ(texts(recording.last()),
            (std::vector<QString>{u("pvpynum=0    1"), u("pvpytext=ПУ ЭЛВЕС"), u("pvspnum=2    3"),
                                  u("pvsptext=СП ЭЛВЕС"), u("pvfpversp=4    5"), u("pvfpnum=6"),
                                  u("pvfptext=ФП ЭЛВЕС"), u("pvfpverfp=8    9"),
                                  u("pvcto=ООО \"ОСТРЕЛ-СЕРВИС\""), u("pvctostatus=ДИРЕКТОР"),
                                  u("pvklient=ООО СИДОРОВ"), u("pvctoname=ПЕТРОВ П.П."), u("pvdatecto=01.12.2026"),
                                  u("pvklientstatus=ДИРЕКТОР МАГАЗИНА"), u("pvklientname=СИДОРОВ С.С."),
                                  u("pvklientdate=02.12.2026")}));
  EXPECT_EQ(format_at(recording, "pvpynum"), (app::TextFormat{true, false, false, false, 14, false}));
  EXPECT_EQ(format_at(recording, "pvklientname"), (app::TextFormat{true, false, false, false, 12, false}));
}

class DuplicatePrintingTest : public PrintingTest {
 protected:
  std::unique_ptr<forms::Tpaspver> open_card() {
    auto w = open_at(4);
    auto& k = *w->kkm;
    select(*k.ComboBox48, u("ЭЛВЕС-МИКРО-К"), kModel);
    // The text part goes in front of the number: АБ and 00123456 print as АБ00123456.
    k.Edit28->setText(u("АБ"));
    k.Edit27->setText(u("00123456"));
    k.DateTimePicker9->setDate(QDate(2005, 3, 15));
    k.CheckBox11->setChecked(false);
    k.ComboBox51->setEditText(u("02"));
    k.ComboBox54->setEditText(u("0012345"));
    k.ComboBox49->setEditText(u("1111111111111"));
    k.ComboBox50->setEditText(u("2222222222"));
    // Cleared a second time, after the fields are set, so that anything reported while filling the
    // card does not count against the print.
    dialogs.clear();
    return w;
  }
};

TEST_F(DuplicatePrintingTest, TheDuplicateTakesTheCardsFields) {
  auto w = open_card();
  w->kkm->Button9->click();
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_EQ(templates(recording), std::vector<QString>{u("dublikat.doc")});
  std::vector<QString> expected;
  const auto add = [&](const char* bookmark, const QString& text) { expected.push_back(u(bookmark) + u("=") + text); };
  // The form name is not on the screen. It comes from kktformular in the row of the model, which
  // the next test empties to get the substitute word. The date 15.03.2005 is printed with its
  // month in words.
  const QString model = u("ЭЛВЕС-МИКРО-К"), form = u("ФРДС.466453.001"), number = u("АБ00123456"),
                issued = u("15 марта 2005 г.");
  // The loops follow the typing order, which the comparison checks. The names have gaps, with no
  // dkkmname4, 12 or 20, and uneven spellings such as dkktformular beside dkkmformular1; they must
  // match the bookmarks letter for letter.
  for (const char* b : {"dkkmname1"}) add(b, model);
  add("dkktformular", form);
  for (const char* b : {"dkkmname2", "dkkmname3"}) add(b, model);
  add("dkkmformular1", form);
  for (const char* b : {"dkkmname5", "dkkmname6", "dkkmname7", "dkkmname8", "dkkmname9"}) add(b, model);
  for (const char* b : {"dkkmnum", "dkkmnum2"}) add(b, number);
  for (const char* b : {"dkkmver", "dkkmver2"}) add(b, u("02"));
  for (const char* b : {"dkkmpvnum", "dkkmpvnum2"}) add(b, u("0012345"));
  for (const char* b : {"dkkmdate", "dkkmdate2"}) add(b, issued);
  for (const char* b : {"dkkmname10", "dkkmname11", "dkkmname13", "dkkmname14", "dkkmname15", "dkkmname16",
                        "dkkmname17", "dkkmname18", "dkkmname19", "dkkmname21", "dkkmname22"})
    add(b, model);
  add("dkkmeklzzn", u("1111111111111"));
  add("deklzrn", u("2222222222"));
  EXPECT_EQ(texts(recording.last()), expected);
  EXPECT_EQ(format_at(recording, "dkkmname1").size, 18);
  EXPECT_EQ(format_at(recording, "dkktformular").size, 14);
}

TEST_F(DuplicatePrintingTest, AYearOnlyIssueAndAModelWithoutAFormName) {
  // Emptied before the window opens, so the result does not depend on when the window reads the
  // model row.
  exec(u("update kkt set kktformular = '' where kktid = ?"), {kModel});
  auto w = open_card();
  w->kkm->CheckBox11->setChecked(true);
  w->kkm->Button9->click();
  EXPECT_EQ(recording.text_at(u("dkkmdate")), u("2005 г."));
  EXPECT_EQ(recording.text_at(u("dkkmdate2")), u("2005 г."));
  EXPECT_EQ(recording.text_at(u("dkktformular")), u("Формуляр"));
  EXPECT_EQ(recording.text_at(u("dkkmformular1")), u("Формуляр"));
}

}  // namespace
}  // namespace passport_test
