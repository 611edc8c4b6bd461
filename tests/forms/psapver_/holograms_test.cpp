// The stickers tab and the version-passport tab.

#include "passport_fixture.h"

#include "app/lookup_combo.h"
#include "app/number_colouring.h"
#include "forms/psapver_/hologram_tab.h"
#include "forms/psapver_/passport_version_tab.h"

#include "support/refusals.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>

namespace passport_test {
namespace {

// Drives two tabs of the passport form against a real database and compares the tables and the
// dialogs with exact expectations. A test inserts registers, stickers or passports, opens the
// form, fills the controls, queues answers in dialogs and then calls a button handler, so the
// answers must be queued before the call that asks. A sticker or passport in use is linked from
// both sides, by its own row and by a column of kkm, and the tests check that the two sides change
// together or not at all. The dialogs object is shared by the whole test and collects what was
// shown, so it is cleared between steps whose full list is compared.
const QString kCaption = QStringLiteral("Добавление новой голограммы");

class HologramTest : public PassportTest {
 protected:
  // The tab with register a chosen and its stickers loaded.
  std::unique_ptr<forms::Tpaspver> open_register(int kkm_id, const QString& number) {
    // The form is opened by register number alone; the id is supplied below.
    auto w = open(forms::PassportOpening::holograms(number));
    EXPECT_EQ(w->PageControl1->currentIndex(), 3);
    auto& h = *w->holograms;
    EXPECT_EQ(h.ComboBox34->currentText(), number);
    // Replaces the list with a single entry that carries the id, so the load below works on
    // exactly this register whatever the opening search had put there.
    h.ComboBox34->set_items({{number, kkm_id}});
    h.load_kkm_holograms();
    // Drops whatever opening and loading showed, so that a test comparing the whole list sees its
    // own dialogs alone.
    dialogs.clear();
    return w;
  }
  // The client, model and register number 11111111 are fixed in the text, so this fits writes made
  // for a register with that number. The label tells СО from ГР; the heading says СО for both.
  static QString write_question(const QString& label, const QString& number, int year, bool active) {
    return QStringLiteral("Вы хотите изменить данные голограммы СО \n\nКлиент : ООО ОСТРЕЛ-СЕРВИС | ООО | 6320123450\nККМ : ЭЛВЕС-МИКРО-К\n"
                          "Номер ККМ : 11111111\n") +
           label + number + QStringLiteral("\nГод : ") + QString::number(year) +
           (active ? QStringLiteral("\nСтатус голограммы : активна\n") : QStringLiteral("\nСтатус голограммы : просрочена\n"));
  }
};

TEST_F(HologramTest, NewStickerInForceReplacesTheRegistersOldOne) {
  const int a = kkm(QStringLiteral("11111111"));
  const int old = hologram(QStringLiteral("1000001"), QStringLiteral("SO"), QDate(2022, 5, 5), 1, a);
  // The sticker row already names the register; this sets the link back from kkm, so the test
  // starts with both sides agreeing.
  exec(QStringLiteral("update kkm set kkmsoid = ? where kkmid = ?"), {old, a});
  auto w = open_register(a, QStringLiteral("11111111"));
  auto& h = *w->holograms;
  EXPECT_EQ(h.ComboBox37->currentText(), QStringLiteral("1000001"));  // the "/year" is cut off
  EXPECT_TRUE(h.CheckBox7->isChecked());
  EXPECT_EQ(h.Edit17->text(), QStringLiteral("ЭЛВЕС-МИКРО-К 11111111 CO 1000001(2022)"));

  // A new number with the status clear is refused.
  h.ComboBox37->setEditText(QStringLiteral("2000002"));
  // The status decides here: the same number is accepted further down once the box is checked.
  h.CheckBox7->setChecked(false);
  h.DateTimePicker7->setDate(QDate(2024, 1, 1));
  // A Yes is queued so that the refusal cannot be mistaken for the operator declining.
  dialogs.answer({true});
  h.Button7Click();
  EXPECT_EQ(dialogs.last(), (Shown{Shown::Kind::Message, QStringLiteral("Ошибка! Статус новой голограммы не действителен!"),
                                   QStringLiteral("Ошибка Ввода"), app::Icon::Error}));
  EXPECT_EQ(exec(QStringLiteral("select count(*) from gologr")), 1);

  dialogs.clear();
  h.ComboBox37->setEditText(QStringLiteral("2000002"));
  h.CheckBox7->setChecked(true);
  dialogs.answer({true});
  h.Button7Click();
  // One question covers the whole write: putting the register's old sticker out of force is not
  // asked about separately. The year 2024 still comes from the picker set before the refused
  // attempt.
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{question(write_question(QStringLiteral("Голограмма СО : "),
                                                                      QStringLiteral("2000002"), 2024, true),
                                                       kCaption)});
  // The new row gets its id during the write, so it is looked up by number to compare with the
  // register's link.
  const int fresh = static_cast<int>(exec(QStringLiteral("select gologrid from gologr where gologrnum = '2000002'")));
  // The old sticker keeps its register and loses only its status: 1000001 goes from 1 to 0 while
  // gologrkkmid stays at a.
  EXPECT_EQ(rows_of(QStringLiteral("select gologrnum, gologrstat, gologrkkmid from gologr order by gologrid")),
            (std::vector<QString>{"1000001|0|" + QString::number(a), "2000002|1|" + QString::number(a)}));
  EXPECT_EQ(exec(QStringLiteral("select kkmsoid from kkm where kkmid = ?"), {a}), fresh);

  // Marking the only sticker expired leaves the register without one.
  dialogs.clear();
  // List entries read number/year, so the search text needs the year. Picking an existing entry
  // makes this a change of a known sticker, for which a clear status is allowed, unlike for a new
  // number.
  h.ComboBox37->setCurrentIndex(h.ComboBox37->findText(QStringLiteral("2000002/2024")));
  h.CheckBox7->setChecked(false);
  dialogs.answer({true});
  h.Button7Click();
  // A null link reads back as empty text, so this checks that the link was cleared and not left on
  // the expired sticker.
  EXPECT_TRUE(text_of(QStringLiteral("select kkmsoid from kkm where kkmid = ?"), {a}).isEmpty());
  EXPECT_EQ(exec(QStringLiteral("select count(*) from gologr where gologrstat = 1")), 0);
}

TEST_F(HologramTest, StickerOfAnotherRegisterMovesOnlyAfterYes) {
  const int a = kkm(QStringLiteral("11111111"));
  const int b = kkm(QStringLiteral("22222222"));
  // Both sticker types go through the same steps; they differ in the kkm column that holds the
  // link and in the label used in the question.
  struct Case {
    QString type;
    const char* link;
    QString label;
  };
  for (const Case& c : {Case{QStringLiteral("SO"), "kkmsoid", QStringLiteral("Голограмма СО : ")},
                        Case{QStringLiteral("GR"), "kkmgpid", QStringLiteral("Голограмма ГР : ")}}) {
    SCOPED_TRACE(c.type.toStdString());
    const QString link = QString::fromLatin1(c.link);
    const int sticker = hologram(QStringLiteral("5555555"), c.type, QDate(2023, 3, 3), 1, b);
    // A column name cannot be a bound parameter, so it is put into the text with arg() while the
    // values stay bound.
    exec(QStringLiteral("update kkm set %1 = ? where kkmid = ?").arg(link), {sticker, b});
    auto w = open_register(a, QStringLiteral("11111111"));
    auto& h = *w->holograms;
    const bool so = c.type == QStringLiteral("SO");
    // Each type has its own number, year and status controls; the three must be taken from the
    // same set, or the write would read values the test never entered.
    app::LookupCombo& box = so ? *h.ComboBox37 : *h.ComboBox40;
    QDateEdit& year = so ? *h.DateTimePicker7 : *h.DateTimePicker8;
    QCheckBox& status = so ? *h.CheckBox7 : *h.CheckBox8;
    box.setEditText(QStringLiteral("5555555"));
    // The stored date is 3 March 2023 and the picker holds 1 January 2023, yet the sticker is
    // found: the year is what has to match.
    year.setDate(QDate(2023, 1, 1));
    status.setChecked(true);
    const Shown move = question(QStringLiteral("Внимание ! Голограмма 5555555 2023 г. присвоена на ккм ЭЛВЕС-МИКРО-К "
                                               "зав. № 22222222\nПродолжить?"),
                                kCaption);
    // Yes to the write, No to the move. The second question appears because the sticker belongs to
    // b, and its No must end in the warning with nothing changed.
    dialogs.answer({true, false});
    h.write_hologram(c.type);
    EXPECT_EQ(dialogs.shown, (std::vector<Shown>{question(write_question(c.label, QStringLiteral("5555555"), 2023, true),
                                                          kCaption),
                                                 move,
                                                 warning(QStringLiteral("Новые данные голограммы не добавлены"),
                                                         QStringLiteral("Отмена записи"))}));
    EXPECT_EQ(exec(QStringLiteral("select gologrkkmid from gologr where gologrid = ?"), {sticker}), b);

    // The form stays open with the same entries, so this second attempt also shows that a declined
    // move does not block a later one.
    dialogs.clear();
    dialogs.answer({true, true});
    h.write_hologram(c.type);
    EXPECT_EQ(rows_of(QStringLiteral("select gologrstat, gologrkkmid from gologr where gologrid = ?"), {sticker}),
              std::vector<QString>{"1|" + QString::number(a)});
    // The move has to change both registers: a gains the link and b loses it, otherwise two
    // registers would point at one sticker.
    EXPECT_EQ(exec(QStringLiteral("select %1 from kkm where kkmid = ?").arg(link), {a}), sticker);
    EXPECT_TRUE(text_of(QStringLiteral("select %1 from kkm where kkmid = ?").arg(link), {b}).isEmpty());
    // The list is up to date after the write without a new load by the test, and shows the moved
    // sticker with its year.
    EXPECT_EQ(box.count(), 1);
    EXPECT_EQ(box.itemText(0), QStringLiteral("5555555/2023"));
    // Frees the number for the next pass by renaming the row after its id, for example id 7
    // becomes X7. Without this, two stickers numbered 5555555 would exist in the ГР pass.
    exec(QStringLiteral("update gologr set gologrnum = 'X' || gologrid"));
  }
}

// Each statement of a sticker move refused in turn: both registers' stickers and links are exactly
// as before, and the operator sees the failure.
TEST_F(HologramTest, ARefusedStepUndoesTheWholeMove) {
  exec(QStringLiteral("create exception E_FAULT 'refused by the server'"));
  const int a = kkm(QStringLiteral("11111111"));
  const int b = kkm(QStringLiteral("22222222"));
  // Register a needs a sticker of its own, or the move would have nothing to put out of force and
  // the first case would never be reached.
  const int own = hologram(QStringLiteral("4444444"), QStringLiteral("SO"), QDate(2022, 3, 3), 1, a);
  const int sticker = hologram(QStringLiteral("5555555"), QStringLiteral("SO"), QDate(2023, 3, 3), 1, b);
  exec(QStringLiteral("update kkm set kkmsoid = ? where kkmid = ?"), {own, a});
  exec(QStringLiteral("update kkm set kkmsoid = ? where kkmid = ?"), {sticker, b});
  // The conditions look at the new values of a row, so each one picks a single step. Both kkm
  // cases concern the same table and are told apart by the register id.
  const struct {
    const char* step;
    const char* table;
    QString condition;
  } cases[] = {
      {"the register's own sticker out", "gologr", QStringLiteral("new.gologrid = %1 and new.gologrstat = 0").arg(own)},
      {"the move", "gologr", QStringLiteral("new.gologrid = %1 and new.gologrkkmid = %2").arg(sticker).arg(a)},
      {"the other register's link", "kkm", QStringLiteral("new.kkmid = %1").arg(b)},
      {"the register's link", "kkm", QStringLiteral("new.kkmid = %1").arg(a)},
  };
  // Both halves need three columns for the union, hence the constant 0. A null link is read as 0,
  // so losing a link shows up as a changed row.
  const QString everything = QStringLiteral(
      "select gologrid, gologrstat, gologrkkmid from gologr union all "
      "select kkmid, coalesce(kkmsoid, 0), 0 from kkm");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const auto before = rows_of(everything);
    // A named local lives until the end of the pass, so the refusal is in place during
    // Button7Click; an unnamed temporary would be destroyed before it.
    const support::RefusedStep refused(tdm.database(), QString::fromLatin1(c.table), c.condition);
    auto w = open_register(a, QStringLiteral("11111111"));
    auto& h = *w->holograms;
    h.ComboBox37->setEditText(QStringLiteral("5555555"));
    h.DateTimePicker7->setDate(QDate(2023, 1, 1));
    h.CheckBox7->setChecked(true);
    // Both questions get Yes, so the write reaches the statements and the failure comes from the
    // refused step.
    dialogs.answer({true, true});
    h.Button7Click();
    EXPECT_EQ(dialogs.last(), (Shown{Shown::Kind::Message, QStringLiteral("Ошибка при добавлении данных! Данные не введены."),
                                     QStringLiteral("Ошибка Ввода"), app::Icon::Error}));
    EXPECT_EQ(rows_of(everything), before);
  }
}

// While the move question is open, another workstation moves the sticker on to a third register:
// the sticker is read again inside the unit, so it is not taken from a register nobody asked about.
TEST_F(HologramTest, AStickerMovedMeanwhileIsNotTaken) {
  const int a = kkm(QStringLiteral("11111111"));
  const int b = kkm(QStringLiteral("22222222"));
  const int c = kkm(QStringLiteral("33333333"));
  const int sticker = hologram(QStringLiteral("5555555"), QStringLiteral("SO"), QDate(2023, 3, 3), 1, b);
  exec(QStringLiteral("update kkm set kkmsoid = ? where kkmid = ?"), {sticker, b});
  auto w = open_register(a, QStringLiteral("11111111"));
  auto& h = *w->holograms;
  h.ComboBox37->setEditText(QStringLiteral("5555555"));
  h.DateTimePicker7->setDate(QDate(2023, 1, 1));
  h.CheckBox7->setChecked(true);
  // Runs while a question is open. The write question comes first and is let through by the prefix
  // check, so the change lands after the form has looked up the owner and before the move is
  // carried out.
  dialogs.on_question = [&](const QString& asked) {
    if (!asked.startsWith(QStringLiteral("Внимание ! Голограмма"))) return;
    support::exec(elsewhere(), QStringLiteral("update gologr set gologrkkmid = ? where gologrid = ?"), {c, sticker});
    // The link of b is cleared and that of c set as well, so the other workstation leaves a
    // complete, consistent move behind.
    support::exec(elsewhere(), QStringLiteral("update kkm set kkmsoid = null where kkmid = ?"), {b});
    support::exec(elsewhere(), QStringLiteral("update kkm set kkmsoid = ? where kkmid = ?"), {sticker, c});
  };
  dialogs.answer({true, true});
  h.Button7Click();
  // The hook holds references to locals of this test, so it is removed before they go out of
  // scope.
  dialogs.on_question = nullptr;
  EXPECT_EQ(dialogs.last(), warning(QStringLiteral("Голограмма 5555555 2023 г. тем временем изменена на другом рабочем "
                                                   "месте.\nНовые данные голограммы не добавлены"),
                                    QStringLiteral("Отмена записи")));
  // The sticker stays in force on c, where the other workstation put it, although the operator had
  // answered Yes to taking it from b.
  EXPECT_EQ(rows_of(QStringLiteral("select gologrstat, gologrkkmid from gologr")),
            std::vector<QString>{QStringLiteral("1|%1").arg(c)});
  EXPECT_EQ(rows_of(QStringLiteral("select kkmid, coalesce(kkmsoid, 0) from kkm where kkmid in (?, ?, ?) order by kkmid"),
                    {a, b, c}),
            (std::vector<QString>{QStringLiteral("%1|0").arg(a), QStringLiteral("%1|0").arg(b),
                                  QStringLiteral("%1|%2").arg(c).arg(sticker)}));
}

TEST_F(HologramTest, TheYearPickerFollowsTheSelectedSticker) {
  const int a = kkm(QStringLiteral("11111111"));
  const int first = hologram(QStringLiteral("1000001"), QStringLiteral("GR"), QDate(2021, 4, 4), 1, a);
  // The two stickers differ in both year and status, so a control that failed to follow the
  // selection would show a wrong value.
  const int second = hologram(QStringLiteral("1000002"), QStringLiteral("GR"), QDate(2023, 6, 6), 0, a);
  auto w = open_register(a, QStringLiteral("11111111"));
  auto& h = *w->holograms;
  ASSERT_EQ(h.ComboBox40->count(), 2);
  EXPECT_EQ(h.ComboBox40->currentIndex(), 0);
  EXPECT_EQ(h.DateTimePicker8->date().year(), 2021);
  h.ComboBox40->setCurrentIndex(1);
  EXPECT_EQ(h.DateTimePicker8->date().year(), 2023);
  EXPECT_FALSE(h.CheckBox8->isChecked());
  // Goes back to the first sticker, which is in force, so that clearing the box below is a real
  // change to that row.
  h.ComboBox40->setCurrentIndex(0);
  EXPECT_TRUE(h.CheckBox8->isChecked());

  // Expiring the selected sticker reaches its row, not the other.
  h.CheckBox8->setChecked(false);
  dialogs.answer({true});
  h.Button8Click();
  EXPECT_EQ(rows_of(QStringLiteral("select gologrid, gologrstat from gologr order by gologrid")),
            (std::vector<QString>{QString::number(first) + "|0", QString::number(second) + "|0"}));
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(HologramTest, TheActiveLineAndTheNumberShownWithoutItsYear) {
  const int a = kkm(QStringLiteral("11111111"));
  // The ГР sticker is inserted first, so СО standing first in the line below cannot come from the
  // insertion order.
  hologram(QStringLiteral("3000003"), QStringLiteral("GR"), QDate(2021, 1, 1), 1, a);
  hologram(QStringLiteral("1000001"), QStringLiteral("SO"), QDate(2022, 1, 1), 1, a);
  hologram(QStringLiteral("1000002"), QStringLiteral("SO"), QDate(2020, 1, 1), 0, a);
  auto w = open_register(a, QStringLiteral("11111111"));
  auto& h = *w->holograms;
  // Only the stickers in force, СО (Latin "CO") before ГР.
  EXPECT_EQ(h.Edit17->text(), QStringLiteral("ЭЛВЕС-МИКРО-К 11111111 CO 1000001(2022) ГР 3000003(2021)"));
  struct Case {
    QString text, shown;
    bool red;
  };
  // Seven digits pass, while eight and six are marked red, so the check is tested on both sides of
  // the accepted length. The year is cut off before the length counts: 1000002/2020 is shown as
  // 1000002 and is not red.
  for (const Case& c : {Case{QStringLiteral("1000002/2020"), QStringLiteral("1000002"), false},
                        Case{QStringLiteral("12345678/2024"), QStringLiteral("12345678"), true},
                        Case{QStringLiteral("123456"), QStringLiteral("123456"), true}}) {
    h.ComboBox37->setEditText(c.text);
    EXPECT_EQ(h.ComboBox37->currentText(), c.shown) << c.text.toStdString();
    EXPECT_EQ(app::shown_invalid(*h.ComboBox37), c.red) << c.text.toStdString();
  }
  EXPECT_TRUE(dialogs.shown.empty()) << testing::PrintToString(dialogs.shown);
}

TEST_F(HologramTest, ThePseudonymFollowsTheClientAtEveryKey) {
  exec(QStringLiteral("insert into descr (descrid, descrname) values (2, 'СЕТЬ')"));
  const int member = client(QStringLiteral("ИП СЕТЕВОЙ"));
  exec(QStringLiteral("update klient set klientdescription = 2 where klientid = ?"), {member});
  auto w = open(forms::PassportOpening::holograms(QString()));
  auto& h = *w->holograms;
  h.ComboBox36->select_id(member);
  // Selecting the client from code does not yet move the pseudonym. Without this check the test
  // would pass even if the key did nothing.
  ASSERT_NE(h.ComboBox41->id_or_stop(), 2);
  // A cursor key leaves the text as it is, so the pseudonym must react to the key itself and not
  // to an edit. sendEvent does not take ownership, so the event may live on the stack.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QCoreApplication::sendEvent(h.ComboBox36->lineEdit(), &key);
  EXPECT_EQ(h.ComboBox41->id_or_stop(), 2);
  EXPECT_TRUE(dialogs.shown.empty()) << testing::PrintToString(dialogs.shown);
}

class PassportVersionTest : public PassportTest {
 protected:
  // The binding order differs from the parameter order: name goes before number to match the
  // columns. Every row belongs to type 1 and version 01, which the passport tab must have selected
  // to find it.
  void component(const QString& kind, const QString& number, const QString& name, const QString& software = "01") {
    exec(QStringLiteral("insert into vedver (vedverkktid, vedververkkt, vedvernameid, vedvernameidtext, "
                        "vedvernameidnum, vedvernameidpo) values (1, '01', ?, ?, ?, ?)"),
         {kind, name, number, software});
  }
};

TEST_F(PassportVersionTest, WritesTheComponentsToThePassportOfExactlyTheNumberTyped) {
  const int typed = passport(QStringLiteral("1234567"));
  // Contains the typed number, so a search by prefix or by part would write to this passport too.
  const int longer = passport(QStringLiteral("12345678"));
  // ДО is left out on purpose, to reach the case of an empty component list first.
  for (const char* kind : {"ПУ", "СП", "ФП", "ППП"})
    component(QString::fromUtf8(kind), QStringLiteral("1"), QString::fromUtf8(kind) + QStringLiteral(" ОСНОВНОЙ"));
  card.client_no = kCentre;
  auto w = open(forms::PassportOpening::operations(QDate(2024, 2, 2)));
  auto& p = *w->passport;
  EXPECT_EQ(w->PageControl1->currentIndex(), 0);
  EXPECT_EQ(p.DateTimePicker1->date(), QDate(2024, 2, 2));
  EXPECT_EQ(p.ComboBox2->currentText(), QStringLiteral("01"));
  p.load_passport_components();
  EXPECT_EQ(p.ComboBox10->currentText(), QStringLiteral("ФП ОСНОВНОЙ"));
  // No ДО row: its three fields show "--" and the write stops on the empty list.
  EXPECT_EQ(p.ComboBox6->currentText(), QStringLiteral("--"));
  EXPECT_EQ(p.ComboBox11->currentText(), QStringLiteral("--"));
  EXPECT_EQ(p.ComboBox59->currentText(), QStringLiteral("--"));
  p.ComboBox46->setEditText(QStringLiteral("1234567"));
  w->Button1Click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, app::Icon::Error);

  component(QStringLiteral("ДО"), QStringLiteral("2"), QStringLiteral("СКАНЕР"));
  // The lists do not follow the table by themselves; the new ДО row is seen after another load.
  p.load_passport_components();
  dialogs.clear();
  p.ComboBox46->setEditText(QStringLiteral("1234567"));
  p.Edit10->setText(QStringLiteral("ГЛАВНЫЙ"));
  w->Button1Click();
  EXPECT_TRUE(dialogs.shown.empty());
  // A filled paspverdoid marks a passport that received its components, so the single row proves
  // that no other passport was written.
  EXPECT_EQ(rows_of(QStringLiteral("select paspver, paspverstat, paspverklientid, paspverklienttext, paspversotrid, "
                                   "paspvertypekkt from paspver where paspverdoid is not null")),
            std::vector<QString>{QString::number(typed) + "|1|1|ГЛАВНЫЙ|1|1"});
  EXPECT_EQ(exec(QStringLiteral("select paspverstat from paspver where paspver = ?"), {longer}), 0);

  // A number that only others contain is no passport.
  p.ComboBox46->setEditText(QStringLiteral("234567"));
  w->Button1Click();
  EXPECT_EQ(dialogs.last(), error(QStringLiteral("Нет такого ПВ в базе!")));
  // Changing asks for exactly one passport.
  dialogs.clear();
  // Button4Click does match by part: 123456 is found in 1234567 and in 12345678, and two hits are
  // refused.
  p.ComboBox46->setEditText(QStringLiteral("123456"));
  w->Button4Click();
  EXPECT_EQ(dialogs.last(), error(QStringLiteral("Слишком много паспортов версии. Ограничте условия для изменения !")));
}

// Writing a passport out of force takes it off the register that points at it, only after the
// operator's Yes, as one unit: each statement refused in turn, or the passport fitted on another
// register while the question is open, leaves the passport and the registers as they were.
TEST_F(PassportVersionTest, APassportSetOutOfForceLeavesNoRegisterOnIt) {
  // All five kinds are present, so the write gets past the check for empty lists and reaches the
  // question about the register.
  for (const char* kind : {"ПУ", "СП", "ФП", "ДО", "ППП"})
    component(QString::fromUtf8(kind), QStringLiteral("1"), QString::fromUtf8(kind) + QStringLiteral(" ОСНОВНОЙ"));
  const int a = kkm(QStringLiteral("11111111"));
  const int b = kkm(QStringLiteral("22222222"));
  const int pv = passport(QStringLiteral("7777777"));
  exec(QStringLiteral("update paspver set paspverstat = 1, paspverkkmid = ? where paspver = ?"), {a, pv});
  exec(QStringLiteral("update kkm set kkmverpaspid = ? where kkmid = ?"), {pv, a});
  card.client_no = kCentre;
  auto w = open(forms::PassportOpening::operations(QDate(2024, 2, 2)));
  auto& p = *w->passport;
  p.load_passport_components();
  // Set once for all the writes below; the helper does not touch it, so each of them asks for the
  // passport to go out of force.
  p.CheckBox16->setChecked(false);
  // paspverdoid is included so that components written without a status change would also be
  // noticed. The zeros fill the second half up to four columns.
  const QString state = QStringLiteral(
      "select paspver, paspverstat, coalesce(paspverdoid, 0), 0 from paspver union all "
      "select kkmid, coalesce(kkmverpaspid, 0), 0, 0 from kkm");
  const Shown asked = question(QStringLiteral("Внимание ! ПВ № 7777777 установлен на ККМ ЭЛВЕС-МИКРО-К зав. № "
                                              "11111111.\nСнять ПВ с ККМ?"),
                               QStringLiteral("Запись паспорта версии"));
  const auto before = rows_of(state);
  // Clears the dialogs and retypes the number each time, so every call is a full attempt by the
  // operator and shown holds its dialogs alone.
  const auto write = [&](bool yes) {
    dialogs.clear();
    p.ComboBox46->setEditText(QStringLiteral("7777777"));
    dialogs.answer({yes});
    w->Button1Click();
  };

  write(false);
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{asked, warning(QStringLiteral("Паспорт версии не записан"),
                                                              QStringLiteral("Отмена записи"))}));
  EXPECT_EQ(rows_of(state), before);

  exec(QStringLiteral("create exception E_FAULT 'refused by the server'"));
  // The first condition holds for any paspver row, so the passport's own write fails; the second
  // refuses the step that takes the passport off register a. In both cases the other table must
  // stay unchanged too.
  for (const auto& [table, condition] : {std::pair{"paspver", QStringLiteral("1 = 1")},
                                         std::pair{"kkm", QStringLiteral("new.kkmid = %1").arg(a)}}) {
    SCOPED_TRACE(table);
    const support::RefusedStep refused(tdm.database(), QString::fromLatin1(table), condition);
    write(true);
    EXPECT_EQ(dialogs.shown, (std::vector<Shown>{asked, {Shown::Kind::Message,
                                                         QStringLiteral("Ошибка при добавлении данных! Данные не введены."),
                                                         QStringLiteral("Ошибка Ввода"), app::Icon::Error}}));
    EXPECT_EQ(rows_of(state), before);
  }

  // No filter on the text is needed, as this write asks a single question. The hook has to survive
  // the dialogs.clear() inside write().
  dialogs.on_question = [&](const QString&) {
    support::exec(elsewhere(), QStringLiteral("update kkm set kkmverpaspid = ? where kkmid = ?"), {pv, b});
  };
  write(true);
  dialogs.on_question = nullptr;
  EXPECT_EQ(dialogs.last(), warning(QStringLiteral("ПВ № 7777777 тем временем изменен на другом рабочем месте.\n"
                                                   "Паспорт версии не записан"),
                                    QStringLiteral("Отмена записи")));
  // The passport is still in force and two registers point at it, a from the start and b from the
  // hook: the Yes was given for a alone, so neither link is removed.
  EXPECT_EQ(exec(QStringLiteral("select paspverstat from paspver where paspver = ?"), {pv}), 1);
  EXPECT_EQ(exec(QStringLiteral("select count(*) from kkm where kkmverpaspid = ?"), {pv}), 2);

  // Brings back the state the question describes, with a as the only holder, so the same write can
  // now succeed.
  exec(QStringLiteral("update kkm set kkmverpaspid = null where kkmid = ?"), {b});
  write(true);
  // Success is silent: the question is the only dialog.
  EXPECT_EQ(dialogs.shown, std::vector<Shown>{asked});
  EXPECT_EQ(exec(QStringLiteral("select paspverstat from paspver where paspver = ?"), {pv}), 0);
  EXPECT_EQ(exec(QStringLiteral("select count(*) from kkm where kkmverpaspid = ?"), {pv}), 0);
}

TEST_F(PassportVersionTest, F7FindsThePassportInForceOfARegisterAndTheRegisterOfAPassport) {
  const int in_force = passport(QStringLiteral("7777777"));
  exec(QStringLiteral("update paspver set paspverstat = 1 where paspver = ?"), {in_force});
  const int a = kkm(QStringLiteral("11111111"));
  exec(QStringLiteral("update kkm set kkmverpaspid = ? where kkmid = ?"), {in_force, a});
  const int b = kkm(QStringLiteral("22222222"));
  // This passport keeps the status 0 it was created with, which makes register b the
  // counterexample below.
  exec(QStringLiteral("update kkm set kkmverpaspid = ? where kkmid = ?"), {passport(QStringLiteral("8888888")), b});
  auto w = open(forms::PassportOpening::operations(QDate(2024, 2, 2)));
  auto& p = *w->passport;

  // Puts the register in as the chosen entry with its id, without going through a search by
  // number.
  p.ComboBox56->set_items({{QStringLiteral("11111111"), a}});
  EXPECT_TRUE(p.ComboBox56KeyDown(Qt::Key_F7));
  ASSERT_EQ(p.ComboBox46->count(), 1);
  EXPECT_EQ(p.ComboBox46->currentText(), QStringLiteral("7777777"));
  EXPECT_EQ(p.ComboBox46->id_or_stop(), in_force);
  // A register whose passport is not in force has none to show.
  p.ComboBox56->set_items({{QStringLiteral("22222222"), b}});
  p.ComboBox56KeyDown(Qt::Key_F7);
  ASSERT_EQ(p.ComboBox46->count(), 1);
  // One entry is listed but it does not count as a choice, so the 7777777 found before is gone and
  // cannot be taken for the passport of b.
  EXPECT_FALSE(p.ComboBox46->has_choice());

  p.ComboBox46->set_items({{QStringLiteral("7777777"), in_force}});
  // Clears the model first, so that kModel below can only have been set by the key handler.
  p.ComboBox1->setCurrentIndex(-1);
  EXPECT_TRUE(p.ComboBox46KeyDown(Qt::Key_F7));
  ASSERT_EQ(p.ComboBox56->count(), 1);
  EXPECT_EQ(p.ComboBox56->currentText(), QStringLiteral("11111111"));
  EXPECT_EQ(p.ComboBox56->id_or_stop(), a);
  EXPECT_EQ(p.ComboBox1->id_or_stop(), kModel);
  EXPECT_TRUE(dialogs.shown.empty()) << testing::PrintToString(dialogs.shown);
}

}  // namespace
}  // namespace passport_test
