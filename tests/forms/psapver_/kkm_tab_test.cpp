// The window frame and the register card.

#include "passport_fixture.h"

#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/number_colouring.h"
#include "app/result_grid.h"
#include "app/status_bar.h"
#include "forms/istoriya_/istoriya_.h"
#include "forms/psapver_/eklz_tab.h"
#include "forms/psapver_/kkm_tab.h"
#include "forms/psapver_/passport_routines.h"
#include "forms/psapver_/passport_version_tab.h"
#include "forms/psapver_/withdrawal_tab.h"
#include "forms/psapver_/zero_act_tab.h"
#include "forms/psapver_/hologram_tab.h"
#include "support/typing.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include <functional>

namespace passport_test {
namespace {

// The add question and the closing notice of a successful add are compared letter for letter in
// the tests below. Some messages spell KKM in Latin letters and others ККМ in Cyrillic, so copy
// the texts rather than retype them.
const Shown kAskAdd = question(QStringLiteral("Вы хотите добавить новую ККМ?"), QStringLiteral("Добавление новой ККМ"));
const Shown kAdded = warning(QStringLiteral("Новая KKM добавлена"), QStringLiteral("Добавление записи"));

// The tests run the real window against the test database with scripted dialogs. The usual order
// is to open and fill the card, clear the dialog log, queue the answers, call the action, then
// compare the shown dialogs and the stored rows. Answers go in the order the questions come, so a
// new question in the form shifts the later answers.
class KkmCardTest : public PassportTest {
 protected:
  // A register card filled with numbers of the right shapes.
  static void fill_card(forms::KkmTab& k) {
    // Eight digits fit the length 8 of the model the card opens with; a seven-digit number is
    // reported as a fault. Tests that select another model must replace this value after filling.
    k.Edit27->setText(QStringLiteral("12345678"));
    k.Edit30->setText(QStringLiteral("777"));
    // The year picker of the ГР sticker, DateTimePicker10, is not set here. The add test still
    // expects that sticker in 2024, the year of this issue date.
    k.DateTimePicker9->setDate(QDate(2024, 3, 5));
    k.ComboBox52->setEditText(QStringLiteral("1111111"));
    k.ComboBox53->setEditText(QStringLiteral("2222222"));
    // The СО sticker may have a year of its own: 2023 against an issue date in 2024 raises no
    // question, while a ГР year that differs from the issue year does.
    k.DateTimePicker11->setDate(QDate(2023, 6, 1));
    k.ComboBox51->setEditText(QStringLiteral("01"));
    k.ComboBox54->setEditText(QStringLiteral("3333333"));
    k.ComboBox49->setEditText(kZn);
    k.ComboBox50->setEditText(kRn);
  }
  // Clearing the log after the card is filled drops whatever opening and filling have shown, so a
  // test can compare the full list of dialogs with what its own action caused. Answers must
  // therefore be queued after this call.
  std::unique_ptr<forms::Tpaspver> open_card() {
    auto w = open();
    fill_card(*w->kkm);
    dialogs.clear();
    return w;
  }
  // Counting the table shows that a refused or failed add left no register row, whatever its
  // number would have been.
  qint64 registers() { return exec(QStringLiteral("select count(*) from kkm")); }
};

TEST_F(KkmCardTest, OpensOnTheRegisterTabWithTheCardsModelAndClientChosenById) {
  // Two clients of one name: the card's one is chosen by its id, not by its name or position.
  client(QStringLiteral("ИП ПЕТРОВ"), QStringLiteral("1"));
  // This id must win over the first client, which has the same name and was inserted earlier, so a
  // lookup by name could stop at the wrong one.
  const int second = client(QStringLiteral("ИП ПЕТРОВ"), QStringLiteral("2"));
  card.client = QStringLiteral("ИП ПЕТРОВ | ООО | 2");
  card.client_no = second;
  card.passport = QStringLiteral("7654321");
  auto w = open();

  EXPECT_EQ(w->windowTitle(), QStringLiteral("Оформление документов"));
  // Tabs count from 0, so 4 is "ККМ", the fifth name in the list below. The other tests use the
  // same positions: 1 for the EKLZ change, 3 for holograms, 5 for withdrawal and 6 for
  // registration.
  EXPECT_EQ(w->PageControl1->currentIndex(), 4);
  const QStringList tabs{"Паспорт версии", "Замена ЭКЛЗ", "Акт обнуления", "Замена голограмм",
                         "ККМ",            "Снятие с ТО", "Регистрация"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(w->PageControl1->tabText(i), tabs[i]);
  // The client chosen on the card has to reach the client box of five different tabs, so the name
  // of the box is printed on failure to tell which one missed it.
  for (app::LookupCombo* c : {w->passport->ComboBox47, w->eklz->ComboBox17, w->holograms->ComboBox36,
                              w->zero->ComboBox28, w->withdrawal->ComboBox42})
    EXPECT_EQ(c->id_or_stop(), second) << c->objectName().toStdString();
  EXPECT_EQ(w->passport->Edit2->text(), QStringLiteral("СИДОРОВ С.С."));
  EXPECT_EQ(w->kkm->ComboBox48->id_or_stop(), kModel);
  EXPECT_EQ(w->withdrawal->ComboBox44->id_or_stop(), kModel);
  EXPECT_EQ(w->passport->ComboBox46->currentText(), QStringLiteral("7654321"));
  // The model's lengths in the status bar; its EKLZ fields shown, no text part.
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0), QStringLiteral("8"));
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 1), QStringLiteral("0"));
  EXPECT_TRUE(w->kkm->eklz_shown());
  EXPECT_TRUE(w->kkm->Edit28->isHidden());
  // The replacement act "0" is listed under a real key.
  ASSERT_EQ(w->zero->ComboBox16->count(), 1);
  EXPECT_EQ(w->zero->ComboBox16->itemText(0), QStringLiteral("0"));
  EXPECT_GE(w->zero->ComboBox16->id_or_stop(), 1);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(KkmCardTest, ATypedModelOnTheCardIsFoundByItsName) {
  // Without a model id the card has just the model's name to go by. The lookup must still reach
  // the tabs and load the model's lengths, which is why the status bar is checked too.
  card.model_no = 0;
  auto w = open();
  EXPECT_EQ(w->kkm->ComboBox48->id_or_stop(), kModel);
  EXPECT_EQ(w->holograms->ComboBox35->id_or_stop(), kModel);
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0), QStringLiteral("8"));

  // An unknown name must leave the box without a choice; falling back to some listed model would
  // file the register under the wrong one.
  card.model = QStringLiteral("НЕТ ТАКОЙ");
  w = open();
  EXPECT_FALSE(w->kkm->ComboBox48->has_choice());
}

TEST_F(KkmCardTest, ButtonsFollowTheTabAndActOnIt) {
  auto w = open();
  // isHidden reports whether the button itself was hidden. isVisible would also be false whenever
  // the window is not on screen, so it could not tell the two cases apart.
  EXPECT_FALSE(w->Button1->isHidden());
  EXPECT_TRUE(w->Button2->isHidden());
  w->PageControl1->setCurrentIndex(3);
  // The hologram tab offers none of the three action buttons, while the withdrawal tab at index 5
  // offers all of them.
  EXPECT_TRUE(w->Button1->isHidden() && w->Button4->isHidden() && w->Button2->isHidden());
  w->PageControl1->setCurrentIndex(6);
  EXPECT_TRUE(w->Button1->isHidden());
  w->PageControl1->setCurrentIndex(5);
  EXPECT_FALSE(w->Button1->isHidden() || w->Button4->isHidden() || w->Button2->isHidden());

  // "Изменить" on the withdrawal tab runs that tab's change.
  w->withdrawal->ComboBox43->set_items({{QStringLiteral("1"), 1}});
  // The withdrawal tab is given a client and an act number so that its change gets as far as its
  // question. The button is then pressed on the frame, which has to pass the call to the current
  // tab.
  w->withdrawal->ComboBox42->select_id(kCentre);
  w->withdrawal->ComboBox62->setEditText(QStringLiteral("1"));
  dialogs.clear();
  // Answering no keeps the change from going on; the second dialog is what follows the refusal.
  // The caption of the first one is enough to prove which tab's change ran.
  dialogs.answer({false});
  w->Button4Click();
  ASSERT_EQ(dialogs.shown.size(), 2u) << testing::PrintToString(dialogs.shown);
  EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("Изменение акта снятия с ТО"));

  // Closing asks first.
  dialogs.clear();
  dialogs.answer({false});
  w->Button3Click();
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{question(QStringLiteral("Вы хотите выйти?"), QStringLiteral("Закрытие формы"))});
  // After the answer no the window must still count as open.
  EXPECT_FALSE(w->closed());
}

TEST_F(KkmCardTest, AddsARegisterWithItsPartsAndLinksThem) {
  auto w = open_card();
  dialogs.answer({true});
  // The add goes through the frame's button here, so this also covers the path from the current
  // tab to write_record; most later tests call write_record directly.
  w->Button1Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskAdd, kAdded}));

  const int id = static_cast<int>(exec(QStringLiteral("select kkmid from kkm where kkmnum = '12345678'")));
  // Every check below uses this id, so the test ends here if the register was not stored.
  ASSERT_GT(id, 0);
  // The columns come joined by a bar: issue date, empty text part, model 1, kkmdatebool 0 and
  // registration number 777. The empty text part is stored because this model has none.
  EXPECT_EQ(rows_of(QStringLiteral("select kkmdate, kkmnumstring, kkmkktid, kkmdatebool, kkmrnm from kkm where kkmid = ?"),
                    {id}),
            std::vector<QString>{"05.03.2024||1|0|777"});
  // Each part was inserted once, is in force on the new register and is the one it points to.
  auto today_in = [](int year) {
    // A sticker stores a full date: today's day and month in the year of its picker. The expected
    // value goes through with_year as well, since 29 February has to become 28 February in a year
    // such as 2023.
    return forms::psapver::with_year(kToday, year).toString(QStringLiteral("dd.MM.yyyy"));
  };
  // Ordering by type puts GR before SO, so the comparison does not depend on the order in which
  // the rows were inserted.
  EXPECT_EQ(rows_of(QStringLiteral("select gologrnum, gologrtype, gologryear, gologrstat, gologrkkmid from gologr "
                                   "order by gologrtype")),
            (std::vector<QString>{"1111111|GR|" + today_in(2024) + "|1|" + QString::number(id),
                                  "2222222|SO|" + today_in(2023) + "|1|" + QString::number(id)}));
  EXPECT_EQ(rows_of(QStringLiteral("select eklzzn, eklzrn, eklzstat, eklzkkmid from eklz")),
            std::vector<QString>{kZn + "|" + kRn + "|1|" + QString::number(id)});
  EXPECT_EQ(rows_of(QStringLiteral("select paspvernum, paspverver, paspverstat, paspverkkmid from paspver")),
            std::vector<QString>{"3333333|01|1|" + QString::number(id)});
  // The link runs both ways: the parts name their register, checked above, and the register names
  // its parts, checked here. These are inner joins, so a single missing or crossed link, such as
  // the СО sticker in the ГР column, turns the count from 1 to 0.
  EXPECT_EQ(exec(QStringLiteral("select count(*) from kkm k join gologr g on g.gologrid = k.kkmgpid and g.gologrtype = 'GR' "
                                "join gologr s on s.gologrid = k.kkmsoid and s.gologrtype = 'SO' "
                                "join eklz e on e.eklzid = k.kkmeklzid join paspver p on p.paspver = k.kkmverpaspid "
                                "where k.kkmid = ?"),
                 {id}),
            1);
}

TEST_F(KkmCardTest, RefusesADuplicateAndAnswersNoWithoutWriting) {
  // The same number is already stored before the card is opened.
  kkm(QStringLiteral("12345678"));
  auto w = open_card();
  dialogs.answer({true});
  w->kkm->write_record();
  // The add question comes before the search for a duplicate, so a duplicate is reported only
  // after the answer yes.
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{kAskAdd, warning(QStringLiteral("Такая KKM уже есть!"), QStringLiteral("Отмена записи"))}));

  dialogs.clear();
  dialogs.answer({false});
  w->kkm->write_record();
  // A refusal has its own notice, different from the one for a duplicate.
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{kAskAdd, warning(QStringLiteral("Новая ККМ не добавлена"), QStringLiteral("Отмена записи"))}));
  // The one register is the row inserted at the start. No sticker may exist either, which shows
  // that the duplicate is found before the parts are inserted.
  EXPECT_EQ(registers(), 1);
  EXPECT_EQ(exec(QStringLiteral("select count(*) from gologr")), 0);
}

TEST_F(KkmCardTest, ListsEveryWrongShapeAndWritesOnlyAfterYes) {
  auto w = open_card();
  auto& k = *w->kkm;
  k.Edit27->setText(QStringLiteral("1234567"));
  // The field is marked as soon as its text changes, before any attempt to write.
  EXPECT_TRUE(app::shown_invalid(*k.Edit27));
  k.Edit30->clear();
  k.ComboBox52->setEditText(QStringLiteral("111"));
  // 2005 against the issue date in 2024 gives the fault about the ГР year.
  k.DateTimePicker10->setDate(QDate(2005, 1, 1));
  // This differs from kZn in the last digit alone, 7 in place of 8, so the length is right and the
  // control sum is what fails.
  k.ComboBox49->setEditText(QStringLiteral("1234567890127"));
  k.ComboBox50->setEditText(QStringLiteral("12345"));
  // The first answer agrees to add, the second refuses to write in spite of the faults.
  dialogs.answer({true, false});
  k.write_record();
  // The faults are gathered into one question, in the order of the fields on the card, instead of
  // stopping at the first. Fields left with good values, such as the СО sticker and the passport,
  // add no line.
  const QString faults = QStringLiteral(
      "Не правильно введен заводской номер KKM\n"
      "Не правильно введен рег. номер KKM\n"
      "Не правильно введен номер голограммы ГР\n"
      "Год голограммы ГР не равен году выпуска ККМ\n"
      "Не верна контрольная сумма номера ЭКЛЗ\n"
      "Не правильно введен регистрационный номер ЭКЛЗ\n"
      "Записать в базу данных?\n");
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskAdd, question(faults, QStringLiteral("Ошибка ввода данных")),
                                               warning(QStringLiteral("Новая KKM не добавлена"),
                                                       QStringLiteral("Отмена записи"))}));
  EXPECT_EQ(registers(), 0);

  // The same card written anyway.
  dialogs.clear();
  // Yes to both questions stores the values as typed, so the shape rules warn but do not forbid.
  // The seven-digit number is then found in the table.
  dialogs.answer({true, true});
  k.write_record();
  EXPECT_EQ(dialogs.last(), kAdded);
  EXPECT_EQ(exec(QStringLiteral("select count(*) from kkm where kkmnum = '1234567'")), 1);
}

TEST_F(KkmCardTest, AmbiguousPartsStopUnlessManualThenOnlyTheTypedOneIsLinked) {
  const QDate year(2024, 1, 1);
  const int typed = hologram(QStringLiteral("1111111"), QStringLiteral("GR"), year);
  // This number contains the typed one, 1111111 with a 9 added, so a search by part of the number
  // finds two ГР stickers of the same year.
  const int longer = hologram(QStringLiteral("11111119"), QStringLiteral("GR"), year);
  auto w = open_card();
  dialogs.answer({true});
  w->kkm->write_record();
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{kAskAdd, {Shown::Kind::Message,
                                          QStringLiteral("На данный номер зарегестрировано более 1 голограммы ГР\n"
                                                         "Войдите в ручной режим и выберете голограмму ГР вручную\n"),
                                          QStringLiteral("Данные требуют ручного ввода"), app::Icon::Question}}));
  // The stop for the ambiguous sticker comes before the register is written.
  EXPECT_EQ(registers(), 0);

  dialogs.clear();
  // In manual mode the same card goes through, and the sticker whose number equals the typed text
  // is taken.
  w->kkm->CheckBox12->setChecked(true);
  dialogs.answer({true});
  w->kkm->write_record();
  EXPECT_EQ(dialogs.last(), kAdded);
  const qint64 id = exec(QStringLiteral("select kkmid from kkm"));
  EXPECT_EQ(exec(QStringLiteral("select kkmgpid from kkm")), typed);
  // The sticker with the longer number must stay out of force and on no register. Putting every
  // match in force would leave two ГР stickers on one register.
  EXPECT_EQ(rows_of(QStringLiteral("select gologrid, gologrstat, gologrkkmid from gologr where gologrtype = 'GR' "
                                   "order by gologrid")),
            (std::vector<QString>{QString::number(typed) + "|1|" + QString::number(id),
                                  QString::number(longer) + "|0|0"}));
}

TEST_F(KkmCardTest, AFailedPartInsertStopsBeforeAnythingElseIsWritten) {
  // An older sticker holding the number must not be linked in its place.
  hologram(QStringLiteral("22222229"), QStringLiteral("SO"), QDate(2023, 1, 1));
  // The exception has to exist before the trigger that raises it can be created.
  exec(QStringLiteral("create exception e_refused 'refused'"));
  // The trigger refuses СО stickers alone, so the failure comes in the middle of adding the parts,
  // when the ГР sticker may already have been handled.
  exec(QStringLiteral("create trigger t_refuse_so for gologr before insert as begin "
                      "if (new.gologrtype = 'SO') then exception e_refused; end"));
  auto w = open_card();
  dialogs.answer({true});
  w->kkm->write_record();
  // The failure is reported once, with no notice of success after it.
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskAdd, {Shown::Kind::Message,
                                                         QStringLiteral("Ошибка при добавлении данных! Данные не введены."),
                                                         QStringLiteral("Ошибка Ввода"), app::Icon::Error}}));
  EXPECT_EQ(registers(), 0);
  EXPECT_EQ(exec(QStringLiteral("select count(*) from eklz")), 0);
  // A sticker marked in force without a stored register would look fitted to nothing, so none may
  // have that state after the failure. This covers the older СО sticker too.
  EXPECT_EQ(exec(QStringLiteral("select count(*) from gologr where gologrstat = 1")), 0);
}

TEST_F(KkmCardTest, RefusesAnEklzInForceOnAnotherRegister) {
  const int other = kkm(QStringLiteral("87654321"));
  // The tape carries the same numbers as the card but is in force on the other register.
  eklz(kZn, kRn, 1, other);
  auto w = open_card();
  dialogs.answer({true});
  w->kkm->write_record();
  // The size is asserted first because the next lines read the second dialog.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].icon, app::Icon::Error);
  // The message names the register that holds the tape, so the user can find it. Only the
  // beginning of the text is compared.
  EXPECT_TRUE(dialogs.shown[1].text.startsWith(QStringLiteral("ЭКЛЗ зав.№ 1234567890128 уже установлена на ККМ "
                                                              "ЭЛВЕС-МИКРО-К зав. № 87654321")));
  // The one register counted is the other one; the card's was not written.
  EXPECT_EQ(registers(), 1);
}

TEST_F(KkmCardTest, ModelWithoutEklzUsesTheZeroTapeForEveryRegister) {
  // This model takes six digits and a text part of two letters and has no EKLZ, the opposite of
  // the default model in all three respects.
  exec(QStringLiteral("insert into kkt (kktid, kktname, kktnumcount, kktstringcount, kkteklz) "
                      "values (2, 'МЕРКУРИЙ', 6, 2, 0)"));
  auto w = open();
  auto& k = *w->kkm;
  // Choosing the model by hand must switch the fields and the status bar at once, as opening the
  // card does.
  k.ComboBox48->select_id(2);
  EXPECT_FALSE(k.eklz_shown());
  EXPECT_FALSE(k.Edit28->isHidden());
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0), QStringLiteral("6"));
  for (const char* number : {"123456", "654321"}) {
    // Filling puts back the default values, including an eight-digit number and the EKLZ numbers,
    // so the values for this model have to be set after it.
    fill_card(k);
    k.Edit27->setText(QString::fromLatin1(number));
    k.Edit28->setText(QStringLiteral("АБ"));
    k.ComboBox49->setEditText(QString());
    k.ComboBox50->setEditText(QString());
    // Each register its own stickers and passport: a part in force on the first is not taken.
    k.ComboBox52->setEditText(QStringLiteral("11111") + QString::fromLatin1(number).left(2));
    k.ComboBox53->setEditText(QStringLiteral("22222") + QString::fromLatin1(number).left(2));
    k.ComboBox54->setEditText(QStringLiteral("33333") + QString::fromLatin1(number).left(2));
    dialogs.clear();
    dialogs.answer({true});
    k.write_record();
    EXPECT_EQ(dialogs.last(), kAdded) << number;
  }
  // The first add creates the tape "0" and the second takes it again, though it is already in
  // force. A real tape in force on another register is refused, so the zero tape must be exempt
  // from that check.
  EXPECT_EQ(rows_of(QStringLiteral("select eklzzn, eklzrn, eklzstat from eklz")), std::vector<QString>{"0|0|1"});
  // Both registers point to that one row. The inner select also relies on there being a single
  // tape.
  EXPECT_EQ(exec(QStringLiteral("select count(*) from kkm where kkmeklzid = (select eklzid from eklz)")), 2);
}

TEST_F(KkmCardTest, ARegisterOfAModelWithoutEklzCanBeChangedWhileOtherTapesHoldAZero) {
  exec(QStringLiteral("insert into kkt (kktid, kktname, kktnumcount, kktstringcount, kkteklz) "
                      "values (2, 'МЕРКУРИЙ', 6, 2, 0)"));
  eklz(kZn, kRn, 0, 0);  // a tape of another model; its number holds a "0"
  auto w = open();
  auto& k = *w->kkm;
  k.ComboBox48->select_id(2);
  fill_card(k);
  k.Edit27->setText(QStringLiteral("123456"));
  k.Edit28->setText(QStringLiteral("АБ"));
  k.ComboBox49->setEditText(QString());
  k.ComboBox50->setEditText(QString());
  dialogs.answer({true});
  k.write_record();
  // The change below looks for the stored register, so there is no point in going on if the add
  // failed.
  ASSERT_EQ(dialogs.last(), kAdded);
  k.Edit3->setText(QStringLiteral("ПЕРЕДАНА"));
  dialogs.clear();
  dialogs.answer({true});
  // The register's tape is "0", and a search by part of the number would also find the tape kZn,
  // which holds that digit. The change must pick the exact one and not stop over two matches.
  k.change_record();
  EXPECT_EQ(dialogs.last(), warning(QStringLiteral("KKM изменена"), QStringLiteral("Изменена записи")));
  EXPECT_EQ(rows_of(QStringLiteral("select k.kkmdeskr, e.eklzzn from kkm k join eklz e on e.eklzid = k.kkmeklzid")),
            std::vector<QString>{"ПЕРЕДАНА|0"});
}

TEST_F(KkmCardTest, ChangesTheRegisterThatExists) {
  auto w = open_card();
  dialogs.answer({true});
  // With no such register stored, the change reports it and does not add one.
  w->kkm->change_record();
  EXPECT_EQ(dialogs.last(), warning(QStringLiteral("Такая KKM нет!"), QStringLiteral("Отмена записи")));

  // The register is inserted after the card was filled, so the same card that was refused above
  // now succeeds. The search is made at the moment of the change.
  const int id = kkm(QStringLiteral("12345678"));
  dialogs.clear();
  w->kkm->Edit3->setText(QStringLiteral("ПЕРЕДАНА"));
  dialogs.answer({true});
  w->kkm->change_record();
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{question(QStringLiteral("Вы хотите изменить новую ККМ?"), QStringLiteral("Изменение ККМ")),
                                warning(QStringLiteral("KKM изменена"), QStringLiteral("Изменена записи"))}));
  EXPECT_EQ(rows_of(QStringLiteral("select kkmdate, kkmdeskr, kkmrnm from kkm where kkmid = ?"), {id}),
            std::vector<QString>{"05.03.2024|ПЕРЕДАНА|777"});
  // The change treats the parts as an add does: the tape from the card is in force, names the
  // register, and the register names it.
  EXPECT_EQ(exec(QStringLiteral("select count(*) from kkm k join eklz e on e.eklzid = k.kkmeklzid "
                                "where e.eklzkkmid = k.kkmid and e.eklzstat = 1 and k.kkmid = ?"),
                 {id}),
            1);
}

TEST_F(KkmCardTest, AChangeWithAnEmptyStickerLinksTheZeroStickerNotABlankOne) {
  auto w = open_card();
  dialogs.answer({true});
  w->kkm->write_record();
  // The register already has a СО sticker; emptying the box asks for it to be replaced by none.
  w->kkm->ComboBox53->setEditText(QString());
  dialogs.clear();
  dialogs.answer({true, true});  // the change, then the card check's finding on the sticker "0"
  w->kkm->change_record();
  EXPECT_EQ(dialogs.last(), warning(QStringLiteral("KKM изменена"), QStringLiteral("Изменена записи")));
  EXPECT_EQ(exec(QStringLiteral("select count(*) from gologr where gologrnum = ''")), 0);
  // "No sticker" is stored as a sticker with the number "0", in force, so the register keeps a
  // valid link. An empty number would create a nameless row.
  EXPECT_EQ(rows_of(QStringLiteral("select g.gologrnum, g.gologrstat from kkm k join gologr g on g.gologrid = k.kkmsoid")),
            std::vector<QString>{"0|1"});
}

TEST_F(KkmCardTest, AChangeOfPartsPutsTheReplacedOnesOutOfForce) {
  auto w = open_card();
  auto& k = *w->kkm;
  dialogs.answer({true});
  k.write_record();
  // Two of the four parts change, the СО sticker and the passport, while the ГР sticker and the
  // tape keep their numbers.
  k.ComboBox53->setEditText(QStringLiteral("2222223"));
  k.ComboBox54->setEditText(QStringLiteral("3333334"));
  dialogs.clear();
  dialogs.answer({true});
  k.change_record();
  EXPECT_EQ(dialogs.last(), warning(QStringLiteral("KKM изменена"), QStringLiteral("Изменена записи")));
  // The old СО sticker 2222222 goes to state 0 and 2222223 takes its place with state 1. The
  // unchanged ГР sticker is neither put out of force nor inserted a second time.
  EXPECT_EQ(rows_of(QStringLiteral("select gologrtype, gologrnum, gologrstat from gologr order by gologrtype, gologrnum")),
            (std::vector<QString>{"GR|1111111|1", "SO|2222222|0", "SO|2222223|1"}));
  EXPECT_EQ(rows_of(QStringLiteral("select paspvernum, paspverstat from paspver order by paspvernum")),
            (std::vector<QString>{"3333333|0", "3333334|1"}));
  EXPECT_EQ(rows_of(QStringLiteral("select eklzzn, eklzstat from eklz")), std::vector<QString>{kZn + "|1"});
  EXPECT_EQ(rows_of(QStringLiteral("select g.gologrnum from kkm k join gologr g on g.gologrid = k.kkmsoid")),
            std::vector<QString>{"2222223"});
}

TEST_F(KkmCardTest, LoadsAFoundRegisterAndTheYearPickerFollowsTheSelectedSticker) {
  auto w = open_card();
  dialogs.answer({true});
  w->kkm->write_record();
  auto& k = *w->kkm;
  // The card still shows the values just written, so two of its fields are emptied to prove that
  // loading fills them.
  k.Edit27->clear();
  k.ComboBox52->clear_items();
  // These digits stand in the middle of 12345678, so F5 has to search for any part of the number.
  k.ComboBox55->setEditText(QStringLiteral("345"));
  EXPECT_TRUE(k.ComboBox55KeyDown(Qt::Key_F5));
  ASSERT_EQ(k.ComboBox55->count(), 1);
  EXPECT_EQ(k.ComboBox55->currentText(), QStringLiteral("12345678"));
  // F5 only lists the matches; F3 loads the selected register with its parts into the card.
  k.ComboBox55KeyDown(Qt::Key_F3);
  EXPECT_EQ(k.Edit27->text(), QStringLiteral("12345678"));
  EXPECT_EQ(k.ComboBox52->currentText(), QStringLiteral("1111111"));
  EXPECT_EQ(k.ComboBox53->currentText(), QStringLiteral("2222222"));
  EXPECT_EQ(k.DateTimePicker11->date().year(), 2023);
  EXPECT_EQ(k.ComboBox54->currentText(), QStringLiteral("3333333"));
  EXPECT_EQ(k.ComboBox49->currentText(), kZn);
  EXPECT_EQ(k.ComboBox50->currentText(), kRn);

  // Two СО stickers of 2023 hold the number: the picker follows the one selected.
  hologram(QStringLiteral("22222229"), QStringLiteral("SO"), QDate(2023, 2, 2));
  const QDate stored = k.DateTimePicker11->date();
  // The parts are searched again so that the new sticker, which contains the number 2222222, joins
  // the list. The exact match must stay selected.
  k.find_or_add_parts();
  ASSERT_EQ(k.ComboBox53->count(), 2);
  EXPECT_EQ(k.ComboBox53->currentText(), QStringLiteral("2222222"));
  // findText matches the whole text by default, so each of the two numbers is found as itself
  // although one begins with the other.
  k.ComboBox53->setCurrentIndex(k.ComboBox53->findText(QStringLiteral("22222229")));
  // The picker takes the full date of the sticker, not just the year; both stickers are of 2023,
  // so comparing years would not show a missed update.
  EXPECT_EQ(k.DateTimePicker11->date(), QDate(2023, 2, 2));
  k.ComboBox53->setCurrentIndex(k.ComboBox53->findText(QStringLiteral("2222222")));
  EXPECT_EQ(k.DateTimePicker11->date(), stored);
}

// "История ККМ" and F12 open the history of the register on the card; an act of the history opens
// in a passport window of its own on the act's tab with the act loaded, a contract through the
// contract card that opened this window.
TEST_F(KkmCardTest, HistoryOpensOnTheCardsRegisterAndOpensItsActsAndContracts) {
  // This opener records the contracts it is asked for. A call for an act fails the test, because
  // acts have to open in a passport window.
  struct Contracts : forms::links::EventOpener {
    std::vector<int> opened;
    void open_contract_card(int contract_id) override { opened.push_back(contract_id); }
    void open_passport_act(forms::links::ActKind, int) override { ADD_FAILURE() << "an act goes to the window"; }
  } contracts;
  const int reg = kkm(QStringLiteral("12345678"));
  // With the two acts inserted below, the contract makes three events for the register.
  const int held = contract(12, 0, kCentre, reg);
  exec(QStringLiteral("insert into eklzchange (eklzchangenum, eklzchangekkmid, eklzchangedate, eklzchangeklientid, "
                      "eklzchangernm, eklzchangeifnsid) values ('21', ?, date '2024-02-01', 1, '777', ?)"),
       {reg, kIfns});
  exec(QStringLiteral("insert into kkmend (kkmendnum, kkmendkkmid, kkmenddate, kkmendz, kkmendclientid, kkmenddogid, "
                      "kkmendifnsid) values ('40', ?, date '2024-03-01', '45', 1, ?, ?)"),
       {reg, held, kIfns});
  // The window is built directly because it needs the opener. The opener is declared earlier and
  // so outlives the window that keeps its address.
  forms::Tpaspver w(tdm, card, forms::PassportOpening::add_register(QDate(2024, 1, 1)), nullptr, &contracts);
  forms::KkmTab& k = *w.kkm;
  k.Edit27->setText(QStringLiteral("12345678"));
  dialogs.clear();

  int histories = 0;
  std::vector<QString> acts;
  // The handler runs for each passport window opened from the history and notes the tab, the act
  // number and one loaded value. Tab 1 gives the registration number 777 and tab 5 the value 45,
  // which shows that the act was loaded and not just its tab selected.
  dialogs.on_window(QStringLiteral("Tpaspver"), [&](QDialog& d) {
    auto& act = static_cast<forms::Tpaspver&>(d);
    const int tab = act.PageControl1->currentIndex();
    acts.push_back(QString::number(tab) + u' ' +
                   (tab == 1 ? act.eklz->ComboBox25->currentText() + u' ' + act.eklz->Edit1->text()
                             : act.withdrawal->ComboBox62->currentText() + u' ' + act.withdrawal->Edit26->text()));
  });
  dialogs.on_window(QStringLiteral("Tistoriya"), [&](QDialog& d) {
    ++histories;
    auto& h = static_cast<forms::Tistoriya&>(d);
    // In a lambda this assertion leaves the handler alone, not the test; the checks after the
    // click then fail as well.
    ASSERT_EQ(h.StringGrid1->record_count(), 3);
    // Rows of the grid count from 1 here, up to the three events.
    for (int row = 1; row <= 3; ++row) h.StringGrid1DblClick(row);
  });
  k.Button13->click();
  EXPECT_EQ(histories, 1);
  EXPECT_EQ(contracts.opened, std::vector<int>{held});
  EXPECT_EQ(acts, (std::vector<QString>{QStringLiteral("1 21 777"), QStringLiteral("5 40 45")}));
  // Opening the history and its events should show no message, so each text found is reported as a
  // failure.
  for (const QString& t : dialogs.texts()) ADD_FAILURE() << t.toStdString();

  // The key is pressed in a field of the card, so F12 must work without leaving it.
  support::press_key(k.Edit27, Qt::Key_F12);
  EXPECT_EQ(histories, 2);

  k.Edit27->setText(QStringLiteral("99999999"));
  dialogs.clear();
  k.Button13->click();
  // For an unknown number the history window is not opened at all; the error takes its place.
  EXPECT_EQ(histories, 2);
  EXPECT_EQ(dialogs.shown,
            std::vector<Shown>{error(app::error_display_text(QStringLiteral("Нет такого ККМ в базе данных")))});
}

TEST_F(KkmCardTest, EnterMovesOnToTheNextShownField) {
  auto w = open();
  auto& k = *w->kkm;
  auto enter = [](QWidget* field) {
    // The event is sent straight to the field, so the test does not depend on the window being
    // active.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &press);
  };
  // The text part is hidden for this model, so the issue date comes next.
  k.Edit27->setFocus();
  enter(k.Edit27);
  // The window's own focusWidget is asked because it keeps the last child given focus even when
  // the window is not active, unlike the application's.
  EXPECT_EQ(w->focusWidget(), k.DateTimePicker9);
  // In an editable combo box the inner line edit receives the keys, so Enter is sent there.
  enter(k.ComboBox52->lineEdit());
  EXPECT_EQ(w->focusWidget(), k.DateTimePicker10);
  enter(k.DateTimePicker10);
  EXPECT_EQ(w->focusWidget(), k.ComboBox53);
}

TEST_F(KkmCardTest, TheSearchBoxesTakeTypedTextAsItIsTheCardsFieldsInUpperCase) {
  auto w = open();
  auto type = [](QLineEdit* field) {
    field->clear();
    // A line edit inserts the text of the event and not its key code, so a Cyrillic small letter
    // can be typed with any letter key.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("а"));
    QCoreApplication::sendEvent(field, &key);
    return field->text();
  };
  EXPECT_EQ(type(w->kkm->ComboBox55->lineEdit()), QStringLiteral("а"));
  EXPECT_EQ(type(w->passport->ComboBox46->lineEdit()), QStringLiteral("а"));
  // The same letter becomes a capital in the fields of the card, while the search boxes above
  // leave it as typed.
  EXPECT_EQ(type(w->kkm->Edit28), QStringLiteral("А"));
  EXPECT_EQ(type(w->kkm->Edit3), QStringLiteral("А"));
}

TEST_F(KkmCardTest, InputsHoldNoMoreThanTheirColumns) {
  // Both lengths are 0, which here means that the model sets none.
  exec(QStringLiteral("insert into kkt (kktid, kktname, kktnumcount, kktstringcount, kkteklz) "
                      "values (2, 'ПРИМ', 0, 0, 1)"));
  auto w = open();
  const std::pair<QLineEdit*, int> limits[] = {
      {w->kkm->Edit30, 30},  {w->kkm->Edit3, 1000},  {w->kkm->ComboBox52->lineEdit(), 10},
      {w->kkm->ComboBox50->lineEdit(), 10}, {w->holograms->ComboBox37->lineEdit(), 10},
      {w->passport->Edit10, 250}};
  for (const auto& [input, width] : limits) EXPECT_EQ(input->maxLength(), width) << input->objectName().toStdString();
  // For the model the card opens with, the limit is the model's 8 digits and not the width of the
  // column.
  EXPECT_EQ(w->kkm->Edit27->maxLength(), 8);
  // A model that sets no length leaves the column's width, not the last model's length.
  w->kkm->ComboBox48->select_id(2);
  // Keeping the 8 of the previous model would cut longer numbers off, so the limit has to be set
  // again at each choice of model.
  EXPECT_EQ(w->kkm->Edit27->maxLength(), 100);
  EXPECT_EQ(w->kkm->Edit28->maxLength(), 100);
}

// with_year works on plain dates, so this test needs neither the window nor the database. 2023 has
// no 29 February and gives the 28th, 2028 is a leap year and keeps the day, and other days move
// unchanged.
TEST(PassportDates, TwentyNinthOfFebruaryInAnotherYear) {
  using forms::psapver::with_year;
  EXPECT_EQ(with_year(QDate(2024, 2, 29), 2023), QDate(2023, 2, 28));
  EXPECT_EQ(with_year(QDate(2024, 2, 29), 2028), QDate(2028, 2, 29));
  EXPECT_EQ(with_year(QDate(2024, 12, 31), 2021), QDate(2021, 12, 31));
}

TEST_F(KkmCardTest, StopsBeforeAskingInTheOrderOfTheChecks) {
  auto w = open();
  auto& k = *w->kkm;
  dialogs.clear();
  k.write_record();
  // An empty number stops the add before its question, so no answer is queued.
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{error(QStringLiteral("Не указан номер ККМ."))});

  // The passport change: each missing field in turn, with the focus moved to it (the error display
  // ends each text with a full stop).
  const int id = passport(QStringLiteral("3333333"));
  // Opening the card chose its model, so the choice is removed to let the check of the model fail
  // in its turn.
  k.ComboBox48->setCurrentIndex(-1);
  // A step supplies what the step before it was stopped for, and the values stay in place. The
  // order of the rows is therefore the order of the checks, and a row cannot be moved or run
  // alone.
  struct Step {
    std::function<void()> leave;
    const char* message;
    QWidget* field;
  };
  const Step steps[] = {
      {[] {}, "Не указан номер ПВ.", nullptr},
      {[&] { k.ComboBox54->setEditText(QStringLiteral("3333333")); }, "Укажите тип ККМ.", k.ComboBox48},
      {[&] { k.ComboBox48->select_id(kModel); }, "Укажите номер ККМ.", k.Edit27},
      {[&] { k.Edit27->setText(QStringLiteral("12345678")); }, "Укажите ПВ.", k.ComboBox54},
      {[&] { k.ComboBox54->set_items({{QStringLiteral("3333333"), id}}); }, "Укажите ККМ.", k.ComboBox55},
  };
  for (const Step& step : steps) {
    step.leave();
    dialogs.clear();
    k.Button11Click();
    // The messages are kept as UTF-8 bytes and have to be converted before the comparison.
    EXPECT_EQ(dialogs.shown, std::vector<Shown>{error(QString::fromUtf8(step.message))}) << step.message;
    if (step.field) {
      EXPECT_EQ(w->focusWidget(), step.field) << step.message;
    }
  }
  // F3 without a found register, and F8 clears the search.
  dialogs.clear();
  k.ComboBox55->setEditText(QStringLiteral("123"));
  // The key counts as handled even though the loading stops with an error.
  EXPECT_TRUE(k.ComboBox55KeyDown(Qt::Key_F3));
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{error(QStringLiteral("Укажите условие отбора."))});
  k.ComboBox55->set_items({{QStringLiteral("12345678"), 1}});
  k.ComboBox55KeyDown(Qt::Key_F8);
  EXPECT_EQ(k.ComboBox55->count(), 0);
  EXPECT_TRUE(k.ComboBox55->currentText().isEmpty());
  // The passport is still out of force, so none of the stopped attempts wrote to it.
  EXPECT_EQ(exec(QStringLiteral("select paspverstat from paspver")), 0);
}

TEST_F(KkmCardTest, ChangingThePassportOnTheCard) {
  const int id = passport(QStringLiteral("3333333"));
  auto w = open_card();
  auto& k = *w->kkm;
  k.ComboBox54->set_items({{QStringLiteral("3333333"), id}});
  k.ComboBox55->set_items({{QStringLiteral("12345678"), kkm(QStringLiteral("12345678"))}});
  // A blank version does not overwrite the stored one: the row still holds 01 after the change.
  k.ComboBox51->setEditText(QStringLiteral(" "));
  // The check box decides the state written to the passport: checked gives 1 here, unchecked gives
  // 0 further down.
  k.CheckBox21->setChecked(true);
  k.DateTimePicker13->setDate(QDate(2024, 4, 4));
  dialogs.answer({true});
  k.Button11Click();
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{question(QStringLiteral("Вы хотите изменить текущий данные ПВ?"), QStringLiteral("Изменение ПВ")),
                                warning(QStringLiteral("ПВ изменен"), QStringLiteral("Изменение записи"))}));
  EXPECT_EQ(rows_of(QStringLiteral("select paspverver, paspverdate, paspverstat from paspver")),
            std::vector<QString>{"01|04.04.2024|1"});

  // Set out of force, the passport is taken off the register that points at it, after the question.
  const int fitted = kkm(QStringLiteral("87654321"));
  // The link is set directly in the table, on a register other than the one in the search box, so
  // the change has to find it by the passport's id.
  exec(QStringLiteral("update kkm set kkmverpaspid = ? where kkmid = ?"), {id, fitted});
  k.CheckBox21->setChecked(false);
  dialogs.clear();
  // The first yes confirms the change, the second agrees to take the passport off the register.
  dialogs.answer({true, true});
  k.Button11Click();
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{question(QStringLiteral("Вы хотите изменить текущий данные ПВ?"), QStringLiteral("Изменение ПВ")),
                                question(QStringLiteral("Внимание ! ПВ № 3333333 установлен на ККМ ЭЛВЕС-МИКРО-К зав. № "
                                                        "87654321.\nСнять ПВ с ККМ?"),
                                         QStringLiteral("Изменение ПВ")),
                                warning(QStringLiteral("ПВ изменен"), QStringLiteral("Изменение записи"))}));
  EXPECT_EQ(exec(QStringLiteral("select paspverstat from paspver")), 0);
  // The link on the register is emptied, which reads as an empty text. Otherwise the register
  // would point to a passport that is out of force.
  EXPECT_TRUE(text_of(QStringLiteral("select kkmverpaspid from kkm where kkmid = ?"), {fitted}).isEmpty());

  dialogs.clear();
  // Without a found register the change stops before its question, even though the passport is
  // chosen.
  k.ComboBox55->clear_items();
  k.Button11Click();
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{error(QStringLiteral("Укажите ККМ."))});
}

}  // namespace
}  // namespace passport_test
