// The three acts: EKLZ replacement, zeroing and withdrawal.

#include "passport_fixture.h"

#include "app/lookup_combo.h"
#include "forms/psapver_/eklz_tab.h"
#include "forms/psapver_/withdrawal_tab.h"
#include "forms/psapver_/zero_act_tab.h"

#include "support/refusals.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

namespace passport_test {
namespace {

// Drives the replacement, zeroing and withdrawal tabs of one form against a test database and
// checks three results: the dialogs shown, the contents of the controls and the rows stored. A
// test seeds rows first, opens the form, fills the inputs, queues the operator's answers and only
// then calls the write, change or load action. The queued answers are used up in the order the
// questions come, so their number and order follow the path under test. The refusal tests compare
// a snapshot of the tables before and after, which shows that an act is stored whole or leaves
// nothing behind.
const QString kActCaption = QStringLiteral("Добавление нового акта замены ЭКЛЗ");
const Shown kAskReplace = question(QStringLiteral("Вы хотите записать замену ЭКЛЗ"), kActCaption);
const Shown kWritten = warning(QStringLiteral("Новые данные добавлены"), QStringLiteral("Добавление записи"));
const QString kNewZn = QStringLiteral("0000000000000");
const QString kNewRn = QStringLiteral("0000000002");

// Seeds one register with a contract and two tapes of status 1, its current one and a stale one,
// plus a third tape as the replacement. The stale tape is there to show whether an act deals with
// all the tapes of the register or just the one it is linked to.
class EklzActTest : public PassportTest {
 protected:
  // The register, the contract and the tape refer to each other, so the register row goes in first
  // and gets its two links by update once the contract and tape ids exist. The tapes are inserted
  // in the order old, stale, new, and statuses() relies on that order of ids.
  EklzActTest() {
    register_id = kkm(QStringLiteral("11111111"));
    contract_id = contract(12, 0, kCentre, register_id);
    exec(QStringLiteral("update kkm set kkmdogovorid = ? where kkmid = ?"), {contract_id, register_id});
    old_eklz = eklz(kZn, kRn, 1, register_id);
    stale_eklz = eklz(QStringLiteral("4600000000003"), QStringLiteral("0000000001"), 1, register_id);
    new_eklz = eklz(kNewZn, kNewRn);
    exec(QStringLiteral("update kkm set kkmeklzid = ? where kkmid = ?"), {old_eklz, register_id});
  }
  // The register found by its number (F5 with loading), the new tape found by its number (F5).
  std::unique_ptr<forms::Tpaspver> open_act() {
    auto w = open(forms::PassportOpening::operations(kToday));
    auto& e = *w->eklz;
    // Only part of the seeded number 11111111 is typed, so the key has to search for the register
    // and fill the combo with what it finds. The new tape below is looked up by its full number
    // instead.
    e.ComboBox19->setEditText(QStringLiteral("1111"));
    e.ComboBox19KeyDown(Qt::Key_F5);
    e.ComboBox24->setEditText(kNewZn);
    e.EklzBoxKeyDown(*e.ComboBox24, Qt::Key_F5);
    // This number is typed after the register is loaded. With no zeroing act in the base it stands
    // as it is; with one, the number check may offer another.
    e.ComboBox25->setEditText(QStringLiteral("1"));
    // Drops whatever opening and loading showed, so a test can compare the whole dialog list with
    // the dialogs of its own action. Tests queue their answers after this call.
    dialogs.clear();
    return w;
  }
  // Gives the state of the tapes as one string of status/register pairs in id order, that is old,
  // stale, new. With register 7, "0/7 1/7 0/7" would mean that only the stale tape is in force.
  // The sort sits in the inner select so that list() receives the rows already in order.
  QString statuses() {
    return rows_of(QStringLiteral("select list(eklzstat || '/' || eklzkkmid, ' ') from "
                                  "(select eklzstat, eklzkkmid from eklz order by eklzid)"))
        .front();
  }
  int register_id = 0;
  int contract_id = 0;
  int old_eklz = 0;
  // Has status 1 on the same register, though the register is not linked to it. It tells an act
  // that puts every tape of the register out of force from one that touches only the linked tape.
  int stale_eklz = 0;
  int new_eklz = 0;
};

// Checks what the two lookups in open_act() fill in: the register brings its client, contract
// number and suffix, registration number and current tape, while the new tape's own lookup brings
// its second number.
TEST_F(EklzActTest, ARegisterLoadsWithItsContractAndCurrentTape) {
  auto w = open_act();
  auto& e = *w->eklz;
  EXPECT_EQ(e.ComboBox17->id_or_stop(), kCentre);
  EXPECT_EQ(e.ComboBox32->currentText(), QStringLiteral("12"));
  EXPECT_EQ(e.ComboBox33->currentText(), QStringLiteral("0"));
  EXPECT_EQ(e.ComboBox30->id_or_stop(), kIfns);
  EXPECT_EQ(e.ComboBox31->id_or_stop(), 1);
  EXPECT_EQ(e.Edit1->text(), QStringLiteral("555"));
  EXPECT_EQ(e.ComboBox27->id_or_stop(), old_eklz);
  EXPECT_EQ(e.ComboBox21->currentText(), kRn);
  EXPECT_TRUE(e.CheckBox3->isChecked());
  EXPECT_EQ(e.ComboBox24->id_or_stop(), new_eklz);
  EXPECT_EQ(e.ComboBox22->currentText(), kNewRn);
}

TEST_F(EklzActTest, WithTheStatusTickedTheNewTapeIsTheOnlyOneInForce) {
  auto w = open_act();
  // This box decides the outcome of the act: ticked, the new tape comes into force and the others
  // of the register go out; clear, the new tape is linked but stays at status 0.
  w->eklz->CheckBox4->setChecked(true);
  // The zeroing tab shown before the act is written: its list is read again after it.
  w->PageControl1->setCurrentIndex(2);
  ASSERT_EQ(w->zero->ComboBox16->count(), 1);
  // Index 2 is the zeroing tab and index 1 the replacement tab. The replacement tab is brought
  // back before the form's own button is pressed, because the button is expected to write the
  // replacement act here.
  w->PageControl1->setCurrentIndex(1);
  dialogs.answer({true});
  w->Button1Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskReplace, kWritten}));
  const QString r = QString::number(register_id);
  // The stale tape in the middle drops to 0 as well, although the act names only the old and the
  // new one. The new tape also receives the register's id.
  EXPECT_EQ(statuses(), "0/" + r + " 0/" + r + " 1/" + r);
  EXPECT_EQ(exec(QStringLiteral("select kkmeklzid from kkm where kkmid = ?"), {register_id}), new_eklz);
  // The base already holds one replacement act with id 1, so the filter leaves just the row
  // written here. It is also why other tests expect a count of 1 when no act was stored.
  EXPECT_EQ(rows_of(QStringLiteral("select eklzchangenum, eklzchangeklientid, eklzchangekkmid, eklzchangeeklz1id, "
                                   "eklzchangeeklz2id, eklzchangemastid, eklzchangeifnsid, eklzchangedognum, "
                                   "eklzchangedognumsuff, eklzchangernm, eklzchangedescription from eklzchange "
                                   "where eklzchangeid > 1")),
            std::vector<QString>{QStringLiteral("1|1|%1|%2|%3|1|1|12|0|555|ЗАКОНЧИЛСЯ ВРЕМЕННОЙ РЕСУРС ЭКЛЗ")
                                     .arg(register_id)
                                     .arg(old_eklz)
                                     .arg(new_eklz)});
  // The new act is listed on both tabs.
  EXPECT_EQ(w->eklz->ComboBox25->currentText(), QStringLiteral("1"));
  // The row present from the start plus the new act make 2, and the new act is the one selected.
  // The list was filled before the write, so a count of 1 would mean it had not been read again.
  EXPECT_EQ(w->zero->ComboBox16->count(), 2);
  EXPECT_EQ(w->zero->ComboBox16->currentText(), QStringLiteral("1"));

  // The same number again is refused.
  dialogs.clear();
  // The duplicate is found only after the operator has agreed to write, so a Yes is needed to
  // reach the refusal.
  dialogs.answer({true});
  w->eklz->write_record();
  EXPECT_EQ(dialogs.last(), warning(QStringLiteral("Такой акт уже есть!"), QStringLiteral("Отмена записи")));

  // Loaded back into a cleared tab, then changed: only the act row changes.
  auto& e = *w->eklz;
  // Emptying the controls first means that the values checked below can come only from the load,
  // not from what was left after the write.
  for (app::LookupCombo* c : {e.ComboBox19, e.ComboBox27, e.ComboBox21, e.ComboBox24, e.ComboBox22, e.ComboBox17})
    c->clear_items();
  e.Edit1->clear();
  e.ComboBox25->setEditText(QStringLiteral("1"));
  // F3 on the number loads a stored act, while F5 in open_act() looks up a register or a tape.
  e.ComboBox25KeyDown(Qt::Key_F3);
  EXPECT_EQ(e.ComboBox19->id_or_stop(), register_id);
  EXPECT_EQ(e.ComboBox27->id_or_stop(), old_eklz);
  EXPECT_EQ(e.ComboBox22->currentText(), kNewRn);
  EXPECT_EQ(e.ComboBox17->id_or_stop(), kCentre);
  EXPECT_EQ(e.ComboBox32->currentText(), QStringLiteral("12"));
  EXPECT_EQ(e.Edit1->text(), QStringLiteral("555"));
  e.ComboBox27->set_items({{QStringLiteral("4600000000003"), stale_eklz}});
  e.Edit6->setText(QStringLiteral("ПОВТОРНО"));
  dialogs.clear();
  dialogs.answer({true});
  w->Button4Click();
  EXPECT_EQ(dialogs.last(), warning(QStringLiteral("Акт замены ЭКЛЗ изменен"), QStringLiteral("Изменение записи")));
  // Two columns have nearly the same name: eklzchangedeskr takes the free text of Edit6, and
  // eklzchangedescription takes the reason from Edit19. Mixing them up would swap the two texts
  // without any database error.
  EXPECT_EQ(rows_of(QStringLiteral("select eklzchangeeklz1id, eklzchangedeskr from eklzchange where eklzchangeid > 1")),
            std::vector<QString>{QString::number(stale_eklz) + "|ПОВТОРНО"});
  // The old tape of the act is now the stale one, yet the statuses and the register's link stay as
  // the first write left them. Changing an act does not replay its effect on the tapes.
  EXPECT_EQ(statuses(), "0/" + r + " 0/" + r + " 1/" + r);
  EXPECT_EQ(exec(QStringLiteral("select kkmeklzid from kkm where kkmid = ?"), {register_id}), new_eklz);
}

TEST_F(EklzActTest, WithTheStatusClearTheRegisterPointsAtAnInactiveTape) {
  auto w = open_act();
  w->eklz->CheckBox4->setChecked(false);
  // Two answers are needed: one for the act itself and one for going on with a tape that will not
  // be in force.
  dialogs.answer({true, true});
  w->eklz->write_record();
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{kAskReplace,
                                question(QStringLiteral("Статус новой ЭКЛЗ не активен. Продолжить?"), kActCaption),
                                kWritten}));
  const QString r = QString::number(register_id);
  // Only the replaced tape goes out of force; the stale one keeps its 1. The new tape gets the
  // register's id but stays at 0, and the register's link still moves to it.
  EXPECT_EQ(statuses(), "0/" + r + " 1/" + r + " 0/" + r);
  EXPECT_EQ(exec(QStringLiteral("select kkmeklzid from kkm where kkmid = ?"), {register_id}), new_eklz);
}

TEST_F(EklzActTest, ATapeInForceOnAnotherRegisterIsRefused) {
  const int other = kkm(QStringLiteral("99999999"));
  // Done before the form is opened, so the tape is already in force elsewhere when its lookup
  // runs.
  exec(QStringLiteral("update eklz set eklzstat = 1, eklzkkmid = ? where eklzid = ?"), {other, new_eklz});
  auto w = open_act();
  w->eklz->CheckBox4->setChecked(true);
  dialogs.answer({true});
  w->eklz->write_record();
  // A fatal check, because the next line reads the second entry and must not run on a shorter
  // list.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].icon, app::Icon::Error);
  EXPECT_EQ(exec(QStringLiteral("select count(*) from eklzchange")), 1);
  EXPECT_EQ(exec(QStringLiteral("select kkmeklzid from kkm where kkmid = ?"), {register_id}), old_eklz);

  // The same refusal without an act.
  dialogs.clear();
  dialogs.answer({true});
  // Fitting a tape without an act is a separate path to the same tables, so it has to refuse such
  // a tape too and leave the register's link alone.
  w->eklz->Button10Click();
  EXPECT_EQ(dialogs.shown.back().icon, app::Icon::Error);
  EXPECT_EQ(exec(QStringLiteral("select kkmeklzid from kkm where kkmid = ?"), {register_id}), old_eklz);
}

// The numbers are stored as text, where "10" sorts before "9". The highest has to be found by
// value: from 9 and 10 the next number is 10 + 1 = 11, while a text comparison would pick 9 and
// propose 10, which is taken.
TEST_F(EklzActTest, ProposesTheNumberAfterTheHighestZeroingActAsAnInteger) {
  for (const char* number : {"9", "10"})
    exec(QStringLiteral("insert into aktzero (aktzeronum) values (?)"), {QString::fromLatin1(number)});
  auto w = open_act();
  // The act lists are ordered by number: 10 comes after 9.
  EXPECT_EQ(w->zero->ComboBox15->itemText(0), QStringLiteral("9"));
  EXPECT_EQ(w->zero->ComboBox15->currentText(), QStringLiteral("10"));

  auto& e = *w->eklz;
  // 11 already equals the highest zeroing number plus one, so the check asks nothing. 10 differs
  // from 11, so it asks, and a Yes puts 11 into the box.
  e.ComboBox25->setEditText(QStringLiteral("11"));
  e.check_act_number();
  EXPECT_TRUE(dialogs.shown.empty());
  e.ComboBox25->setEditText(QStringLiteral("10"));
  dialogs.answer({true});
  e.check_act_number();
  EXPECT_EQ(dialogs.shown,
            std::vector<Shown>{question(QStringLiteral("Номер нового акта замены ЭКЛЗ не совпадает с номером последнего "
                                                       "акта обнуления \nзаменить номер акта замены ЭКЛЗ 10 на номер 11?\n"
                                                       "В этом случае номер замены ЭКЛЗ и акта обнуления будут совпадать."),
                                        QStringLiteral("Расхождение номеров актов"))});
  EXPECT_EQ(e.ComboBox25->currentText(), QStringLiteral("11"));
}

TEST_F(EklzActTest, ANewTapeWithoutActAndANewTapeRow) {
  auto w = open_act();
  auto& e = *w->eklz;
  e.CheckBox4->setChecked(true);
  dialogs.answer({true});
  // Has the same effect on the tapes and the register's link as an act with the status ticked, but
  // the count of acts stays at 1 because no act row is written.
  e.Button10Click();
  EXPECT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("Запись ЭКЛЗ"));
  EXPECT_EQ(dialogs.last(), kWritten);
  const QString r = QString::number(register_id);
  EXPECT_EQ(statuses(), "0/" + r + " 0/" + r + " 1/" + r);
  EXPECT_EQ(exec(QStringLiteral("select kkmeklzid from kkm where kkmid = ?"), {register_id}), new_eklz);
  EXPECT_EQ(exec(QStringLiteral("select count(*) from eklzchange")), 1);

  // A row that exists is not added twice; a new one is, and then selected.
  dialogs.clear();
  dialogs.answer({true});
  // ComboBox24 and ComboBox22 still name the tape just fitted, so the row exists and adding it is
  // refused after the question.
  e.Button6Click();
  EXPECT_EQ(dialogs.last(), warning(QStringLiteral("Такая ЭКЛЗ уже есть!"), QStringLiteral("Отмена записи")));
  dialogs.clear();
  e.ComboBox24->setEditText(QStringLiteral("4600000000015"));
  e.ComboBox22->setEditText(QStringLiteral("0000000009"));
  dialogs.answer({true});
  e.Button6Click();
  EXPECT_EQ(dialogs.last(), warning(QStringLiteral("Новая ЭКЛЗ добавлена"), QStringLiteral("Добавление записи")));
  EXPECT_EQ(e.ComboBox22->currentText(), QStringLiteral("0000000009"));
  // The query finds the row only at status 0, so this also checks that adding a tape to the base
  // does not put it in force. The expected id is read from the table because the insert assigns
  // it.
  EXPECT_EQ(e.ComboBox24->id_or_stop(),
            exec(QStringLiteral("select eklzid from eklz where eklzzn = '4600000000015' and eklzstat = 0")));
}

// The highest zeroing number is 4, so 5 is proposed in place of the 1 typed by open_act(). The
// number, the act and the new tape are then asked about in that order, and nothing is stored until
// all have been agreed to.
TEST_F(EklzActTest, AMissingTapeIsAddedInsideTheActUnderTheProposedNumber) {
  exec(QStringLiteral("insert into aktzero (aktzeronum) values ('4')"));
  auto w = open_act();
  auto& e = *w->eklz;
  e.CheckBox4->setChecked(true);
  e.ComboBox24->setEditText(QStringLiteral("4600000000015"));
  e.ComboBox22->setEditText(QStringLiteral("0000000009"));
  // The expected question repeats both typed numbers and today's date as dd.MM.yyyy. It is built
  // once because it must come up in both attempts.
  const Shown add_tape = question(QStringLiteral("Нет такой ЭКЛЗ в базе! \nДобавить ЭКЛЗ2 \nз/н №4600000000015 р/н "
                                                 "№0000000009\nДата активизации ") +
                                      kToday.toString(QStringLiteral("dd.MM.yyyy")),
                                  QStringLiteral("Добавление новой ЭКЛЗ"));
  // The proposed number is taken; a No to adding the tape writes nothing.
  dialogs.answer({true, true, false});
  e.write_record();
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{
                question(QStringLiteral("Номер нового акта замены ЭКЛЗ не совпадает с номером последнего акта обнуления "
                                        "\nзаменить номер акта замены ЭКЛЗ 1 на номер 5?\nВ этом случае номер замены "
                                        "ЭКЛЗ и акта обнуления будут совпадать."),
                         QStringLiteral("Расхождение номеров актов")),
                kAskReplace, add_tape,
                warning(QStringLiteral("Новые данные не добавлены"), QStringLiteral("Отмена записи"))}));
  // The accepted number stays in the box although the act was given up. That is why the second
  // attempt below needs two answers instead of three: 5 now matches the proposal and is not asked
  // about again.
  EXPECT_EQ(e.ComboBox25->currentText(), QStringLiteral("5"));
  EXPECT_EQ(exec(QStringLiteral("select count(*) from eklzchange")), 1);
  // The three tapes are those of the constructor; the typed one was not added.
  EXPECT_EQ(exec(QStringLiteral("select count(*) from eklz")), 3);

  // With a Yes the tape is added with the act (one success, after the commit) and the act points at it.
  dialogs.clear();
  dialogs.answer({true, true});
  e.write_record();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskReplace, add_tape, kWritten}));
  const int added = static_cast<int>(exec(QStringLiteral("select eklzid from eklz where eklzzn = '4600000000015'")));
  EXPECT_EQ(rows_of(QStringLiteral("select eklzchangenum, eklzchangeeklz2id from eklzchange where eklzchangeid > 1")),
            std::vector<QString>{QStringLiteral("5|%1").arg(added)});
  // The typed tape goes through the same steps as one chosen from the base: added, put in force
  // and linked to the register, all with one success message.
  EXPECT_EQ(exec(QStringLiteral("select eklzstat from eklz where eklzid = ?"), {added}), 1);
  EXPECT_EQ(exec(QStringLiteral("select kkmeklzid from kkm where kkmid = ?"), {register_id}), added);

  // Without a tape chosen, fitting one without an act stops before any write.
  dialogs.clear();
  // This number matches no tape and this path does not offer to add one, so it ends in an error.
  // The tape fitted just before must keep both its status and its link.
  e.ComboBox24->setEditText(QStringLiteral("4600000000027"));
  dialogs.answer({true});
  e.Button10Click();
  EXPECT_EQ(dialogs.last(), error(QStringLiteral("Выберите ЭКЛЗ.")));
  EXPECT_EQ(exec(QStringLiteral("select kkmeklzid from kkm where kkmid = ?"), {register_id}), added);
  EXPECT_EQ(exec(QStringLiteral("select eklzstat from eklz where eklzid = ?"), {added}), 1);

  // The reason follows "Закончилась ЭКЛЗ".
  e.CheckBox5->click();
  EXPECT_EQ(e.Edit19->text(), QString());
  EXPECT_FALSE(e.Edit19->isReadOnly());
  e.CheckBox5->click();
  EXPECT_EQ(e.Edit19->text(), QStringLiteral("ЗАКОНЧИЛСЯ ВРЕМЕННОЙ РЕСУРС ЭКЛЗ"));
  EXPECT_TRUE(e.Edit19->isReadOnly());
}

// Each statement of the replacement act refused in turn (a trigger on its table): the tapes, the
// register's link and the acts are exactly as before, the operator sees the failure and no success.
TEST_F(EklzActTest, ARefusedStepUndoesTheWholeAct) {
  // Firebird accepts a trigger that raises a named exception only if that exception exists, so it
  // is created before any refusal is set up.
  exec(QStringLiteral("create exception E_FAULT 'refused by the server'"));
  // The act writes to eklz more than once, so a condition on the new row picks the statement to
  // refuse: the id together with status 0 hits the old tape going out, and with status 1 the new
  // tape coming into force. Where a single statement is meant, 1 = 1 refuses any write to the
  // table.
  const struct {
    const char* step;
    const char* table;
    QString condition;
    bool typed = false;  // the new tape typed in, not in the base: added inside the act
  } cases[] = {
      {"the act", "eklzchange", QStringLiteral("1 = 1")},
      {"the old tape out", "eklz", QStringLiteral("new.eklzid = %1 and new.eklzstat = 0").arg(old_eklz)},
      {"the new tape in force", "eklz", QStringLiteral("new.eklzid = %1 and new.eklzstat = 1").arg(new_eklz)},
      {"the register's link", "kkm", QStringLiteral("new.kkmeklzid = %1").arg(new_eklz)},
      {"the typed tape", "eklz", QStringLiteral("new.eklzzn = '4600000000015'"), true},
      {"the act after the typed tape", "eklzchange", QStringLiteral("1 = 1"), true},
      {"the register's link after the typed tape", "kkm", QStringLiteral("1 = 1"), true},
  };
  // One snapshot of three kinds of row: the tapes, the registers and the number of acts. Zeros pad
  // the shorter selects because a union needs the same number of columns in each part, and
  // coalesce turns nulls into 0 for the comparison.
  const QString everything = QStringLiteral(
      "select eklzid, coalesce(eklzstat, 0), coalesce(eklzkkmid, 0) from eklz union all "
      "select kkmid, coalesce(kkmeklzid, 0), 0 from kkm union all select count(*), 0, 0 from eklzchange");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const auto before = rows_of(everything);
    // Lives for one pass of the loop. A refusal left over from an earlier case would stop the act
    // before it reached the statement this case is about.
    const support::RefusedStep refused(tdm.database(), QString::fromLatin1(c.table), c.condition);
    auto w = open_act();
    w->eklz->CheckBox4->setChecked(true);
    if (c.typed) {
      w->eklz->ComboBox24->setEditText(QStringLiteral("4600000000015"));
      w->eklz->ComboBox22->setEditText(QStringLiteral("0000000009"));
    }
    dialogs.clear();
    // A typed tape brings a second question, whether to add it, so those cases need one more Yes.
    if (c.typed) dialogs.answer({true, true});
    else dialogs.answer({true});
    w->eklz->write_record();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.last(), (Shown{Shown::Kind::Message, QStringLiteral("Ошибка при добавлении данных! Данные не введены."),
                                     QStringLiteral("Ошибка Ввода"), app::Icon::Error}));
    // Looks through the whole list, since a success shown before the error would pass the check on
    // the last dialog alone.
    for (const Shown& shown : dialogs.shown) EXPECT_NE(shown.text, kWritten.text);
    // An equal snapshot also means that the next case starts from the same rows, so the cases do
    // not depend on their order.
    EXPECT_EQ(rows_of(everything), before);
  }
}

// While a later question of the act is open, another workstation writes an act with the same
// number: the number is read again inside the act's unit, so the act is not written twice and
// nothing of it stays.
TEST_F(EklzActTest, AnActNumberWrittenMeanwhileIsNotWrittenTwice) {
  auto w = open_act();
  auto& e = *w->eklz;
  e.CheckBox4->setChecked(true);
  // A date other than today brings up a second question after the main one. That gives the test a
  // moment when the operator has agreed to the act but nothing has been written yet.
  e.DateTimePicker6->setDate(kToday.addDays(-1));
  // The acts are left out of this snapshot because the other workstation adds one on purpose; they
  // are checked by their own query.
  const QString parts = QStringLiteral(
      "select eklzid, coalesce(eklzstat, 0), coalesce(eklzkkmid, 0) from eklz union all "
      "select kkmid, coalesce(kkmeklzid, 0), 0 from kkm");
  const auto before = rows_of(parts);
  const QString late = QStringLiteral("Дата замены новой ЭКЛЗ не соответствует текущей дате. Продолжить?");
  // Runs while a question is open and acts only on the date question, so the other row appears
  // after the first agreement. It goes in through elsewhere(), apart from the form's own
  // connection.
  dialogs.on_question = [&](const QString& asked) {
    if (asked == late)
      support::exec(elsewhere(), QStringLiteral("insert into eklzchange (eklzchangenum, eklzchangekkmid) values ('1', 0)"));
  };
  dialogs.answer({true, true});
  e.write_record();
  // The handler captures local variables by reference, so it is taken off before they go out of
  // scope.
  dialogs.on_question = nullptr;
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskReplace, question(late, kActCaption),
                                               warning(QStringLiteral("Такой акт уже есть!"), QStringLiteral("Отмена записи"))}));
  // The stored row has register 0, which only the other workstation wrote; the operator's act
  // would carry register_id. A single "1|0" shows that the first act stayed and the second was not
  // added.
  EXPECT_EQ(rows_of(QStringLiteral("select eklzchangenum, eklzchangekkmid from eklzchange where eklzchangenum = '1'")),
            std::vector<QString>{"1|0"});
  EXPECT_EQ(rows_of(parts), before);
}

// Adds nothing to the base fixture; it gives the zeroing tests a suite of their own.
class ZeroActTest : public PassportTest {};

// Follows amounts from one input to the next as the ticked boxes link them. Sums are compared as
// text with a decimal comma, so a rounding tail or a wrong separator would show.
TEST_F(ZeroActTest, AmountRulesCascadeExactlyWithTheSystemSeparator) {
  auto w = open();
  auto& z = *w->zero;
  z.CheckBox1->setChecked(true);
  z.CheckBox9->setChecked(true);
  z.Edit11->setText(QStringLiteral("100"));
  // The first amount is copied to Edit13, and both second amounts come out 1,11 higher: 100 + 1,11
  // = 101,11.
  EXPECT_EQ(z.Edit13->text(), QStringLiteral("100"));
  EXPECT_EQ(z.Edit12->text(), QStringLiteral("101,11"));
  EXPECT_EQ(z.Edit14->text(), QStringLiteral("101,11"));
  EXPECT_EQ(z.Edit16->text(), QStringLiteral("1,11"));
  // A single decimal counts as tenths: 0,1 + 1,11 = 1,21. Just below, 99,89 + 1,11 is exactly 101
  // and is shown without trailing zeros.
  z.Edit11->setText(QStringLiteral("0,1"));
  EXPECT_EQ(z.Edit12->text(), QStringLiteral("1,21"));
  z.Edit11->setText(QStringLiteral("99,89"));
  EXPECT_EQ(z.Edit12->text(), QStringLiteral("101"));
  // Amounts are held to 15 whole digits: a longer one is no amount, and no sum is made of it.
  z.Edit11->setText(QStringLiteral("999999999999999,9"));
  EXPECT_EQ(z.Edit12->text(), QStringLiteral("1000000000000001,01"));
  // With 18 whole digits this is over the limit. Edit12 is emptied, so the sum of the previous
  // amount does not stay beside a number it does not belong to.
  z.Edit11->setText(QStringLiteral("610106517247498370"));
  EXPECT_EQ(z.Edit12->text(), QString());

  z.CheckBox1->setChecked(false);
  z.CheckBox9->setChecked(false);
  // With only this box ticked of the three, an amount typed into Edit12 is carried over to Edit16
  // as it is.
  z.CheckBox2->setChecked(true);
  z.Edit12->setText(QStringLiteral("7,5"));
  EXPECT_EQ(z.Edit16->text(), QStringLiteral("7,5"));

  z.Edit20->setText(QStringLiteral("41"));
  EXPECT_EQ(z.Edit21->text(), QStringLiteral("42"));
  // An empty first number has no successor, so the 42 worked out from 41 is left in place.
  z.Edit20->clear();
  EXPECT_EQ(z.Edit21->text(), QStringLiteral("42"));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ZeroActTest, WritesMoneyTextsAndLoadsThemBackUnchanged) {
  const int r = kkm(QStringLiteral("11111111"));
  card.client_no = kCentre;
  auto w = open();
  auto& z = *w->zero;
  z.ComboBox14->set_items({{QStringLiteral("11111111"), r}});
  z.ComboBox15->setEditText(QStringLiteral("7"));
  z.CheckBox9->setChecked(true);
  z.Edit11->setText(QStringLiteral("100"));
  // Set after Edit11, because the ticked box has just copied 100 into this input. The second
  // amount follows the new value: 12,5 + 1,11 = 13,61.
  z.Edit13->setText(QStringLiteral("12,5"));
  // An amount left empty is stored as 0.00, as the query below shows for aktzeroeklz1.
  z.Edit15->clear();
  z.Edit20->setText(QStringLiteral("41"));
  dialogs.answer({true});
  z.write_record();
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{question(QStringLiteral("Вы хотите записать акт на обнуление № 7\nприсвоенный к клиенту "
                                                        "ООО ОСТРЕЛ-СЕРВИС | ООО | 6320123450\nза ККМ ЭЛВЕС-МИКРО-К "
                                                        "заводской номер  11111111"),
                                         QStringLiteral("Добавление нового акта обнуления")),
                                kWritten}));
  // The inputs use a comma and the stored texts a point with two decimals, so 12,5 becomes 12.50.
  // No replacement act was picked, and the row then refers to kNoReplacement.
  EXPECT_EQ(rows_of(QStringLiteral("select aktzeronum, aktzeroklientid, aktzerokkmid, aktzeroozu1, aktzerofp1, "
                                   "aktzeroeklz1, aktzeroozu2, aktzerofp2, aktzeroeklz2, aktzeroeklzchangeid, "
                                   "aktzeronumz1, aktzeronumz2 from aktzero")),
            std::vector<QString>{QStringLiteral("7|1|%1|100.00|12.50|0.00|101.11|13.61|1.11|%2|41|42")
                                     .arg(r)
                                     .arg(kNoReplacement)});

  // Loaded with every rule box ticked, the act shows what was stored.
  z.CheckBox1->setChecked(true);
  z.CheckBox2->setChecked(true);
  // Changes the inputs first, so the values checked after the load must come from the stored row.
  z.Edit11->setText(QStringLiteral("1"));
  z.ComboBox15->setEditText(QStringLiteral("7"));
  // The boxes are ticked while the act loads, so the copying rules must stay quiet: if they ran,
  // setting 100,00 would overwrite Edit13, which has to show its stored 12,50.
  z.ComboBox15KeyDown(Qt::Key_F3);
  EXPECT_EQ(z.Edit11->text(), QStringLiteral("100,00"));
  EXPECT_EQ(z.Edit13->text(), QStringLiteral("12,50"));
  EXPECT_EQ(z.Edit15->text(), QStringLiteral("0,00"));
  EXPECT_EQ(z.Edit14->text(), QStringLiteral("13,61"));
  EXPECT_EQ(z.Edit21->text(), QStringLiteral("42"));
  EXPECT_EQ(z.ComboBox16->id_or_stop(), kNoReplacement);

  // And a change keeps the stored amounts.
  dialogs.clear();
  dialogs.answer({true});
  // Writes back the text as loaded, now with two decimals, and the stored amounts must come out
  // the same instead of being worked out again from the ticked boxes.
  z.change_record();
  EXPECT_EQ(dialogs.last(), warning(QStringLiteral("Акт обнуления изменен"), QStringLiteral("Изменение записи")));
  EXPECT_EQ(rows_of(QStringLiteral("select aktzeroozu1, aktzerofp1, aktzeroeklz1, aktzerofp2 from aktzero")),
            std::vector<QString>{"100.00|12.50|0.00|13.61"});

  // The same number again is refused after the question.
  dialogs.clear();
  dialogs.answer({true});
  z.write_record();
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("Добавление нового акта обнуления"));
  EXPECT_EQ(dialogs.shown[1], warning(QStringLiteral("Такой акт уже есть!"), QStringLiteral("Отмена записи")));
  EXPECT_EQ(exec(QStringLiteral("select count(*) from aktzero")), 1);

  // Without a replacement act chosen nothing is written.
  dialogs.clear();
  // The typed number belongs to no replacement act. The check comes before the question, so no
  // answer is queued and the error is the only dialog.
  z.ComboBox16->setEditText(QStringLiteral("5"));
  z.write_record();
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{error(QStringLiteral("Укажите акт замены ЭКЛЗ. Если нет замены то \"0\""))});
}

class WithdrawalTest : public PassportTest {};

// Two contracts share number 5, suffix 0 and the client and differ only in their register. The act
// has to end the one holding the register it names, so the other must keep status 1.
TEST_F(WithdrawalTest, TerminatesTheContractThatHoldsTheRegister) {
  const int r = kkm(QStringLiteral("11111111"));
  const int other = kkm(QStringLiteral("22222222"));
  // Inserted before the contract that should be found, so taking the first match by number alone
  // would end the wrong one. The name is a contract id here, not the second connection used by the
  // replacement tests.
  const int elsewhere = contract(5, 0, kCentre, other);
  const int holding = contract(5, 0, kCentre, r);
  card.client_no = kCentre;
  auto w = open();
  auto& t = *w->withdrawal;
  t.ComboBox43->set_items({{QStringLiteral("11111111"), r}});
  t.ComboBox60->setEditText(QStringLiteral("5"));
  t.ComboBox61->setEditText(QStringLiteral("0"));
  t.ComboBox62->setEditText(QStringLiteral("3"));
  t.CheckBox18->setChecked(true);
  t.CheckBox19->setChecked(true);
  // With both boxes ticked, one typed amount fills the other two, and the row below stores 12.50
  // three times.
  t.Edit7->setText(QStringLiteral("12,5"));
  EXPECT_EQ(t.Edit22->text(), QStringLiteral("12,5"));
  EXPECT_EQ(t.Edit24->text(), QStringLiteral("12,5"));
  dialogs.answer({true});
  t.write_record();
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{question(QStringLiteral("Вы хотите записать снятие с ТО № 3\nприсвоенный к клиенту "
                                                        "ООО ОСТРЕЛ-СЕРВИС | ООО | 6320123450\nдоговор № 5\n"
                                                        "за ККМ ЭЛВЕС-МИКРО-К заводской номер  11111111"),
                                         QStringLiteral("Добавление нового акта снятия с ТО")),
                                kWritten,
                                warning(QStringLiteral("Договору № 5\nприсвоен статус недействующего."),
                                        QStringLiteral("Изменение записи"))}));
  // The ended status is read from the program's constants and not written as a number, so the test
  // follows whatever value the program uses.
  EXPECT_EQ(exec(QStringLiteral("select dogstatusid from dogovor where dogid = ?"), {holding}), tdm.constants.dogfalse);
  EXPECT_EQ(exec(QStringLiteral("select dogstatusid from dogovor where dogid = ?"), {elsewhere}), 1);
  EXPECT_EQ(rows_of(QStringLiteral("select kkmendkkmid, kkmendclientid, kkmenddogid, kkmendnum, kkmendozu, kkmendfp, "
                                   "kkmendeklz, kkmendinfo from kkmend")),
            std::vector<QString>{QStringLiteral("%1|1|%2|3|12.50|12.50|12.50|СНЯТИЕ С ТО").arg(r).arg(holding)});

  // Loaded back, the act shows its contract and amounts.
  t.ComboBox60->clear_items();
  t.Edit7->clear();
  t.ComboBox62->setEditText(QStringLiteral("3"));
  t.ComboBox62KeyDown(Qt::Key_F3);
  EXPECT_EQ(t.Edit7->text(), QStringLiteral("12,50"));
  EXPECT_EQ(t.ComboBox60->currentText(), QStringLiteral("5"));
  EXPECT_EQ(t.ComboBox43->id_or_stop(), r);
}

// The act and the end of its contract are one operation: either refused, neither stays, and the
// operator is told of the failure only.
TEST_F(WithdrawalTest, ARefusedStepUndoesTheActAndTheContractsEnd) {
  exec(QStringLiteral("create exception E_FAULT 'refused by the server'"));
  const int r = kkm(QStringLiteral("11111111"));
  const int holding = contract(5, 0, kCentre, r);
  card.client_no = kCentre;
  // No condition is given here, unlike in the replacement test: one case refuses the act's own
  // table and the other the contract's, which is written after the act.
  const struct {
    const char* step;
    const char* table;
  } cases[] = {{"the act", "kkmend"}, {"the contract's end", "dogovor"}};
  const QString everything = QStringLiteral(
      "select count(*), 0 from kkmend union all select dogid, dogstatusid from dogovor");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const auto before = rows_of(everything);
    const support::RefusedStep refused(tdm.database(), QString::fromLatin1(c.table));
    auto w = open();
    auto& t = *w->withdrawal;
    t.ComboBox43->set_items({{QStringLiteral("11111111"), r}});
    t.ComboBox60->setEditText(QStringLiteral("5"));
    t.ComboBox61->setEditText(QStringLiteral("0"));
    t.ComboBox62->setEditText(QStringLiteral("3"));
    dialogs.clear();
    dialogs.answer({true});
    t.write_record();
    // The first text is taken from the list itself, so this checks that there are exactly two
    // dialogs and that the second is the failure. The wording of the question is covered by the
    // test above.
    EXPECT_EQ(dialogs.texts(), (std::vector<QString>{dialogs.shown.front().text,
                                                     "Ошибка при добавлении данных! Данные не введены."}));
    EXPECT_EQ(rows_of(everything), before);
    EXPECT_EQ(exec(QStringLiteral("select dogstatusid from dogovor where dogid = ?"), {holding}), 1);
  }
}

// An act may be written without a matching contract: it is stored with -1 as its contract, and the
// operator is warned that no contract was ended.
TEST_F(WithdrawalTest, AnActForNoContractStoresMinusOneAndChangesNoStatus) {
  const int r = kkm(QStringLiteral("11111111"));
  card.client_no = kCentre;
  auto w = open();
  auto& t = *w->withdrawal;
  // This contract, 5 with suffix 0, does hold the register. It would be ended by mistake if an
  // empty suffix were read as 0 or an empty number were ignored.
  const int held = contract(5, 0, kCentre, r);
  t.ComboBox43->set_items({{QStringLiteral("11111111"), r}});
  // A number and suffix that match no contract; an empty suffix or number is none either.
  const struct {
    const char* act;
    const char* number;
    const char* suffix;
    // The contract as the question shows it: 8 and 2 give "8/2", 5 with an empty suffix gives
    // "5/", and an empty number gives nothing even with suffix 0. In the test above, 5 with suffix
    // 0 is shown as plain 5.
    const char* shown;
  } cases[] = {{"4", "8", "2", "8/2"}, {"5", "5", "", "5/"}, {"6", "", "0", ""}};
  for (const auto& c : cases) {
    dialogs.clear();
    t.ComboBox60->setEditText(QString::fromUtf8(c.number));
    t.ComboBox61->setEditText(QString::fromUtf8(c.suffix));
    t.ComboBox62->setEditText(QString::fromUtf8(c.act));
    dialogs.answer({true});
    t.write_record();
    // The success comes before the warning: the act itself is stored, and only the step on the
    // contract is skipped.
    EXPECT_EQ(dialogs.shown,
              (std::vector<Shown>{
                  question(QStringLiteral("Вы хотите записать снятие с ТО № %1\nприсвоенный к клиенту ООО ОСТРЕЛ-СЕРВИС | "
                                          "ООО | 6320123450\nдоговор № %2\nза ККМ ЭЛВЕС-МИКРО-К заводской номер  "
                                          "11111111")
                               .arg(QString::fromUtf8(c.act), QString::fromUtf8(c.shown)),
                           QStringLiteral("Добавление нового акта снятия с ТО")),
                  kWritten,
                  warning(QStringLiteral("Статус договора не рассторгнут! Нет такого договора!"),
                          QStringLiteral("Отмена записи"))}))
        << c.shown;
    EXPECT_EQ(exec(QStringLiteral("select kkmenddogid from kkmend where kkmendnum = ?"), {QString::fromUtf8(c.act)}), -1)
        << c.shown;
  }
  EXPECT_EQ(exec(QStringLiteral("select dogstatusid from dogovor where dogid = ?"), {held}), 1);

  // A change keeps -1 for such a contract when the operator goes on.
  dialogs.clear();
  t.ComboBox62->setEditText(QStringLiteral("5"));
  t.ComboBox60->setEditText(QStringLiteral("5"));
  t.ComboBox61->setEditText(QString());
  // One Yes is for the change and one for going on without a matching contract.
  dialogs.answer({true, true});
  t.change_record();
  EXPECT_EQ(dialogs.last(), warning(QStringLiteral("Акт снятие с ТО изменен"), QStringLiteral("Изменение записи")));
  EXPECT_EQ(exec(QStringLiteral("select kkmenddogid from kkmend where kkmendnum = '5'")), -1);

  dialogs.clear();
  t.ComboBox62->setEditText(QStringLiteral("40"));
  dialogs.answer({true});
  t.change_record();
  EXPECT_EQ(dialogs.last(), warning(QStringLiteral("Нет такого акта!"), QStringLiteral("Отмена записи")));

  // An act loaded for a number that names none leaves items with id 0: they select nothing.
  t.ComboBox62->setEditText(QStringLiteral("4"));
  t.ComboBox62KeyDown(Qt::Key_F3);
  // Clears the register of the stored acts, so the second load puts an item with id 0 into the
  // combo. The write below must treat that item as no choice, although the combo is not empty.
  exec(QStringLiteral("update kkmend set kkmendkkmid = 0"));
  t.ComboBox62KeyDown(Qt::Key_F3);
  EXPECT_EQ(t.ComboBox43->id_at(0), 0);
  dialogs.clear();
  t.ComboBox62->setEditText(QStringLiteral("5"));
  t.write_record();
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{error(QStringLiteral("Укажите ККМ."))});
  // The three rows are acts 4, 5 and 6 from the loop. Neither the change of act 40 nor the refused
  // write added one.
  EXPECT_EQ(exec(QStringLiteral("select count(*) from kkmend")), 3);
}

// Compares the inputs with the database's own description of the columns, so a column made wider
// or narrower shows up here.
class ActInputsTest : public PassportTest {
 protected:
  // Reads the length in characters from Firebird's system tables: rdb$relation_fields leads from a
  // column to its field definition, which holds the length. Names must be given in upper case,
  // because Firebird stores unquoted names that way.
  int column_width(const char* table, const char* column) {
    return static_cast<int>(
        exec(QStringLiteral("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f "
                            "on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = ? "
                            "and rf.rdb$field_name = ?"),
             {QString::fromLatin1(table), QString::fromLatin1(column)}));
  }
};

// Every input of the three acts holds no more than the column it is written to.
TEST_F(ActInputsTest, EveryInputHoldsNoMoreThanItsColumn) {
  auto w = open();
  const auto& e = *w->eklz;
  const auto& z = *w->zero;
  const auto& t = *w->withdrawal;
  // Pairs an input with the column it is written to. The amounts are listed too, since they are
  // stored as text and have a character length.
  const struct {
    const QLineEdit* input;
    const char* table;
    const char* column;
  } inputs[] = {
      {e.ComboBox25->lineEdit(), "EKLZCHANGE", "EKLZCHANGENUM"},
      {e.ComboBox32->lineEdit(), "EKLZCHANGE", "EKLZCHANGEDOGNUM"},
      {e.ComboBox33->lineEdit(), "EKLZCHANGE", "EKLZCHANGEDOGNUMSUFF"},
      {e.Edit1, "EKLZCHANGE", "EKLZCHANGERNM"},
      {e.Edit6, "EKLZCHANGE", "EKLZCHANGEDESKR"},
      {e.Edit19, "EKLZCHANGE", "EKLZCHANGEDESCRIPTION"},
      {e.ComboBox27->lineEdit(), "EKLZ", "EKLZZN"},
      {e.ComboBox21->lineEdit(), "EKLZ", "EKLZRN"},
      {e.ComboBox24->lineEdit(), "EKLZ", "EKLZZN"},
      {e.ComboBox22->lineEdit(), "EKLZ", "EKLZRN"},
      {z.ComboBox15->lineEdit(), "AKTZERO", "AKTZERONUM"},
      {z.Edit8, "AKTZERO", "AKTZERORNM"},
      {z.Edit5, "AKTZERO", "AKTZERODESKR"},
      {z.Edit11, "AKTZERO", "AKTZEROOZU1"},
      {z.Edit12, "AKTZERO", "AKTZEROOZU2"},
      {z.Edit13, "AKTZERO", "AKTZEROFP1"},
      {z.Edit14, "AKTZERO", "AKTZEROFP2"},
      {z.Edit15, "AKTZERO", "AKTZEROEKLZ1"},
      {z.Edit16, "AKTZERO", "AKTZEROEKLZ2"},
      {z.Edit20, "AKTZERO", "AKTZERONUMZ1"},
      {z.Edit21, "AKTZERO", "AKTZERONUMZ2"},
      {t.ComboBox62->lineEdit(), "KKMEND", "KKMENDNUM"},
      {t.Edit18, "KKMEND", "KKMENDRNM"},
      {t.Edit26, "KKMEND", "KKMENDZ"},
      {t.Edit7, "KKMEND", "KKMENDOZU"},
      {t.Edit22, "KKMEND", "KKMENDFP"},
      {t.Edit24, "KKMEND", "KKMENDEKLZ"},
      {t.Edit31, "KKMEND", "KKMENDINFO"},
  };
  for (const auto& i : inputs) {
    const int width = column_width(i.table, i.column);
    // Stops at a column for which no length was found, for example because of a misspelt name,
    // before the comparison is made against a meaningless width.
    ASSERT_GT(width, 0) << i.column;
    // Checks for equality, which is stricter than the test's name: an input shorter than its
    // column would keep out text the column could hold.
    EXPECT_EQ(i.input->maxLength(), width) << i.column;
  }

  // Typed text: the registration numbers of the acts keep their case as typed, the withdrawal's
  // and the free texts are forced upper, the act numbers take digits only.
  const struct {
    QLineEdit* input;
    const char* shown;
  } typed[] = {{w->eklz->Edit1, "7a"},           {w->zero->Edit8, "7a"},     {w->withdrawal->Edit18, "7A"},
               {w->eklz->Edit6, "7A"},           {w->zero->Edit5, "7A"},     {w->withdrawal->Edit31, "7A"},
               {w->eklz->ComboBox25->lineEdit(), "7"}, {w->zero->ComboBox15->lineEdit(), "7"},
               {w->withdrawal->ComboBox62->lineEdit(), "7"}};
  for (const auto& c : typed) {
    c.input->clear();
    // Keys are sent one by one because setText() bypasses an input's validator. From "7a" a
    // digits-only field keeps "7", and an upper-case field shows "7A".
    QTest::keyClicks(c.input, QStringLiteral("7a"));
    EXPECT_EQ(c.input->text(), QString::fromUtf8(c.shown)) << c.input->objectName().toStdString();
  }

  // What is typed past the width is not taken, so the act is written.
  const int r = kkm(QStringLiteral("11111111"));
  auto& withdrawal = *w->withdrawal;
  withdrawal.ComboBox42->select_id(kCentre);
  withdrawal.ComboBox43->set_items({{QStringLiteral("11111111"), r}});
  withdrawal.ComboBox62->setEditText(QStringLiteral("1"));
  // One character more than fits in each of the two inputs. QLineEdit cuts text to its maximum
  // length in setText() too, so the write gets texts that fit their columns.
  withdrawal.Edit31->setText(QString(1001, u'Я'));
  withdrawal.Edit18->setText(QString(31, u'7'));
  dialogs.answer({true});
  withdrawal.write_record();
  ASSERT_GE(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1], kWritten);
  // The cut texts are 1000 and 30 characters long, 1030 together. char_length counts characters,
  // so the Cyrillic letters count as one each whatever their size in bytes.
  EXPECT_EQ(exec(QStringLiteral("select char_length(kkmendinfo) + char_length(kkmendrnm) from kkmend")), 1030);
}

}  // namespace
}  // namespace passport_test
