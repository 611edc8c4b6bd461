// Every binding of the passport window, driven by the operator's own keys and clicks.

#include "passport_fixture.h"

#include "app/lookup_combo.h"
#include "app/number_colouring.h"
#include "app/status_bar.h"
#include "forms/psapver_/eklz_tab.h"
#include "forms/psapver_/hologram_tab.h"
#include "forms/psapver_/kkm_tab.h"
#include "forms/psapver_/passport_version_tab.h"
#include "forms/psapver_/withdrawal_tab.h"
#include "forms/psapver_/zero_act_tab.h"
#include "support/bindings.h"
#include "support/typing.h"
#include "support/tab_order.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cstddef>
#include <functional>

namespace passport_test {
namespace {

// One test case per row of the table below (its rows are counted here: a row added or removed
// changes the count).
constexpr std::size_t kRows = 141;

// The parameter is a row number, not a Binding. The rows are lambdas over widgets and database ids
// that exist only inside the running test body, while gtest needs its parameters before any body
// has run. The number is turned into a row by indexing the finished table with GetParam().
class WiringTest : public PassportTest, public ::testing::WithParamInterface<std::size_t> {};

// A key on a list box: on its line edit when the operator types into it.
void key(app::LookupCombo* box, Qt::Key k) { support::press_key(box->lineEdit() ? static_cast<QWidget*>(box->lineEdit()) : box, k); }

// The field's text selected and erased with Backspace, then the new text typed.
void retype(QLineEdit* field, const QString& text) {
  // Selecting and erasing by key, then typing, goes through the line edit's own input handling.
  // That makes QLineEdit emit textEdited, which setText() does not do, so handlers bound to the
  // operator's typing run here. Rows that only need a starting value use setText() or
  // setEditText() instead.
  field->selectAll();
  support::press_key(field, Qt::Key_Backspace);
  support::type_text(field, text);
}
// Needs an editable box. QComboBox::lineEdit() returns null for a plain list, and the overload
// above uses the pointer without a check, unlike key(), which falls back to the box itself.
void retype(app::LookupCombo* box, const QString& text) { retype(box->lineEdit(), text); }

// Returns the entries of the list, not the text standing in the edit line, and keeps their order.
// A comparison with a QStringList therefore checks content, order and count at once, and an
// emptied box gives an empty list.
QStringList items(const app::LookupCombo& box) {
  QStringList out;
  for (int i = 0; i < box.count(); ++i) out << box.itemText(i);
  return out;
}

// Looks for the id kept as item data and returns the position of the first match, or -1 when there
// is none. QVariant::toInt() gives 0 for data that is not a number, so looking for id 0 could also
// match an item without an id.
int index_of(const app::LookupCombo& box, int id) {
  for (int i = 0; i < box.count(); ++i)
    if (box.itemData(i).toInt() == id) return i;
  return -1;
}

// Moves the list's selection onto the item with this id by an arrow key, as the operator does.
void arrow_onto(app::LookupCombo* box, int id) {
  // The position is worked out before anything is moved, and the last line of the helper compares
  // the box with it again after the key.
  const int at = index_of(*box, id);
  // A failed ASSERT leaves only this helper, not the row that called it, so the row's check still
  // runs afterwards and may report a second failure. The object name in the message tells which
  // box lacked the item.
  ASSERT_GE(at, 0) << box->objectName().toStdString();
  // The box is first put on a neighbour from code, then one arrow key makes the last step, because
  // setCurrentIndex() alone does not emit activated() as an operator's choice does. With two items
  // and the target at 0, it goes to 1 and presses Up; with the target at 1, there is no item 2, so
  // it goes to 0 and presses Down.
  if (at + 1 < box->count()) {
    box->setCurrentIndex(at + 1);
    support::press_key(box, Qt::Key_Up);
  } else {
    // A list with a single item has no neighbour to come from: the position is 0 and 0 + 1 is not
    // below the count of 1. The helper fails here instead of going to index -1.
    ASSERT_GT(at, 0);
    box->setCurrentIndex(at - 1);
    support::press_key(box, Qt::Key_Down);
  }
  // Guards against a key that did not reach the box or moved it elsewhere. Without this, a row
  // could blame the handler for a choice that was never made.
  ASSERT_EQ(box->currentIndex(), at) << box->objectName().toStdString();
}

// Each instance seeds the same data, opens the window, builds the whole table and hands it to
// run_binding() with its own row number. The final checks after that are common to all rows: the
// window is still open, no question came unannounced, and no register or tape was added or
// removed.
TEST_P(WiringTest, KeysAndClicksReachTheirOperations) {
  const QString kNewZn = QStringLiteral("0000000000000");
  const QString kNewRn = QStringLiteral("0000000002");
  // A date apart from those the rows expect, such as the years 2021, 2022 and 2024. A picker is
  // parked on it before the key press, so a later match shows that the handler moved the picker
  // and that it did not merely stand there already.
  const QDate elsewhere(2019, 4, 4);
  // This client gets no contract, which several rows use: after he is found by a search, the
  // contract box must fall back to "0" from whatever it held.
  const int petrov = client(QStringLiteral("ИП ПЕТРОВ"));
  const int a = kkm(QStringLiteral("11111111"));
  // Contract 12 with suffix 0 joins the centre and the register. It is the source of the "12" that
  // the rows expect in the contract boxes and of the "0" in the suffix list on the hologram page.
  const int dog = contract(12, 0, kCentre, a);
  // Three tapes are seeded: the one in the register, a free one meant as its replacement, and
  // another free one that gives the searches something to tell apart. The count of 3 is checked
  // again at the end of the test, so a further tape seeded here changes that number too.
  const int old_eklz = eklz(kZn, kRn, 1, a);
  const int new_eklz = eklz(kNewZn, kNewRn);
  eklz(QStringLiteral("4600000000003"), QStringLiteral("0000000001"));
  // Two stickers of each kind, one with status 1 and one with status 0, and four different years
  // from 2020 to 2023. The rows can thus tell from the year which sticker was taken, and from the
  // status box whether its status was looked up: 1000001 ticks the box, 1000002 clears it.
  const int so = hologram(QStringLiteral("1000001"), QStringLiteral("SO"), QDate(2022, 5, 5), 1, a);
  hologram(QStringLiteral("1000002"), QStringLiteral("SO"), QDate(2023, 5, 5), 0, a);
  const int gr = hologram(QStringLiteral("3000003"), QStringLiteral("GR"), QDate(2021, 5, 5), 1, a);
  hologram(QStringLiteral("3000004"), QStringLiteral("GR"), QDate(2020, 5, 5), 0, a);
  const int pv = passport(QStringLiteral("7654321"));
  exec(QStringLiteral("update paspver set paspverstat = 1 where paspver = ?"), {pv});
  // Points the register at its current contract, tape, stickers and passport. It has to follow the
  // inserts above because it binds the ids they returned. The rows that load register 11111111 get
  // their expected values from these links.
  exec(QStringLiteral("update kkm set kkmdogovorid = ?, kkmeklzid = ?, kkmsoid = ?, kkmgpid = ?, kkmverpaspid = ? "
                      "where kkmid = ?"),
       {dog, old_eklz, so, gr, pv, a});
  // Gives the first model a version "01" with number "12" and text "ПУ-1". These three values are
  // what the model and version boxes must bring up on the passport version page.
  exec(QStringLiteral("insert into vedver (vedververkkt, vedverkktid, vedvernameid, vedvernameidnum, vedvernameidtext, "
                      "vedvernameidpo) values ('01', ?, 'ПУ', '12', 'ПУ-1', '')"),
       {kModel});
  // The town goes in before the inspectorate, whose last column refers to it by id. Choosing
  // inspectorate 2 must then show town 70, an id that cannot be mistaken for the town with id 1
  // that a later row selects beforehand.
  exec(QStringLiteral("insert into citi (citiid, cityname) values (70, 'АААГОРОД')"));
  exec(QStringLiteral("insert into ifns (ifnsid, ifnsname, ifnsidcity) values (2, 'АА ИФНС', 70)"));
  // The second model differs from the first in everything the register page reacts to: 10 digits
  // in place of 8, a text part of 2 letters, and no tape. Choosing it changes the status bar and
  // hides the tape fields, and choosing the first model again brings them back.
  exec(QStringLiteral("insert into kkt (kktid, kktname, kktnumcount, kktstringcount, kkteklz) "
                      "values (2, 'ЯЯ-МОДЕЛЬ', 10, 2, 0)"));
  // Replacement act 7. The two text columns have similar names but go to different fields: 'ДОП',
  // from eklzchangedeskr, is expected in Edit6, and 'СБОЙ', from eklzchangedescription, in Edit19.
  // Swapping the values here would break the row that loads the act.
  exec(QStringLiteral("insert into eklzchange (eklzchangenum, eklzchangeklientid, eklzchangekkmid, eklzchangeeklz1id, "
                      "eklzchangeeklz2id, eklzchangemastid, eklzchangedate, eklzchangeifnsid, eklzchangedognum, "
                      "eklzchangedognumsuff, eklzchangernm, eklzchangedeskr, eklzchangedescription) "
                      "values ('7', ?, ?, ?, ?, ?, date '2024-05-05', ?, '12', '0', '555', 'ДОП', 'СБОЙ')"),
       {kCentre, a, old_eklz, new_eklz, kMaster, kIfns});
  // Zeroing act 8, tied to kNoReplacement and not to replacement act 7. Its date, its description
  // and its Z numbers 3 and 4 are the values that F3 in the act box must load.
  exec(QStringLiteral("insert into aktzero (aktzeronum, aktzeroklientid, aktzerokkmid, aktzerodate, "
                      "aktzerotypeaktzeroid, aktzeroozu1, aktzerofp1, aktzeroeklz1, aktzeroozu2, aktzerofp2, "
                      "aktzeroeklz2, aktzeromasdid, aktzeroeklzchangeid, aktzerornm, aktzerodeskr, aktzeronumz1, "
                      "aktzeronumz2) values ('8', ?, ?, date '2024-06-06', 1, '10', '10', '10', '20', '20', '20', ?, "
                      "?, '555', 'ОБНУЛЕН', '3', '4')"),
       {kCentre, a, kMaster, kNoReplacement});
  // Withdrawal act 9. It has its own date, Z number 5 and text, so the row that loads it cannot
  // pass on values left over from the acts of the other pages.
  exec(QStringLiteral("insert into kkmend (kkmendkkmid, kkmendclientid, kkmenddogid, kkmendmastid, kkmendnum, "
                      "kkmenddate, kkmendz, kkmendozu, kkmendfp, kkmendeklz, kkmendinfo, kkmendifnsid, kkmendrnm) "
                      "values (?, ?, ?, ?, '9', date '2024-07-07', '5', '1', '1', '1', 'СНЯТ', ?, '555')"),
       {a, kCentre, dog, kMaster, kIfns});
  // Set before open(), so that the window starts with the centre as the client of its card.
  // Everything above is also seeded before the window exists, so lists filled while it opens
  // already hold the seeded records.
  card.client_no = kCentre;

  auto w = open();
  // The rows click on tabs and buttons and follow the keyboard focus, which needs widgets that are
  // really shown. Qt does not move the focus on to a hidden field.
  w->show();
  auto& pas = *w->passport;
  auto& ek = *w->eklz;
  auto& ze = *w->zero;
  auto& ho = *w->holograms;
  auto& kk = *w->kkm;
  auto& wd = *w->withdrawal;
  const QString petrov_found = QStringLiteral("ИП ПЕТРОВ | 6300000000");
  // Counted in the database once the seeding is done, so the rows that reload an unfiltered client
  // list need no fixed number. Adding a client to the fixture leaves them correct.
  const int clients = static_cast<int>(exec(QStringLiteral("select count(*) from klient")));
  // Changes the page by clicking the middle of the tab, as the operator would, not by
  // setCurrentIndex(). The first row of a page does this, and the rows after it rely on that page
  // still being open.
  auto tab = [&](int index) {
    QTabBar* bar = w->PageControl1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    ASSERT_EQ(w->PageControl1->currentIndex(), index);
  };
  auto click = [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); };
  // Reports Записать, Изменить and Печать, in that order. isHidden() tells whether the button
  // itself was hidden, whereas isVisible() would also turn false when a parent is not shown.
  auto buttons_shown = [&] {
    return std::vector<bool>{!w->Button1->isHidden(), !w->Button4->isHidden(), !w->Button2->isHidden()};
  };
  // Covers the usual refusal: one question, answered No, then one notice that nothing was written.
  // The whole list is compared, so an extra dialog or a different order fails as well.
  auto answered_no = [&](const char* question, const char* not_written) {
    EXPECT_EQ(dialogs.texts(), (std::vector<QString>{QString::fromUtf8(question), QString::fromUtf8(not_written)}));
  };

  using support::Binding;
  // A row is a name, an action and a check. The order is part of the test, since many rows start
  // from the state left by earlier ones: Up in a registration box, for example, needs the Down of
  // the row before it. The lambdas hold references to locals of this function, so the table must
  // not outlive it. Moving or inserting a row can change what the later ones find.
  std::vector<Binding> bindings{
      // --- The frame
      {"choosing Замена голограмм", [&] { tab(3); },
       [&] { EXPECT_EQ(buttons_shown(), (std::vector<bool>{false, false, false})); }},
      {"choosing ККМ", [&] { tab(4); },
       [&] { EXPECT_EQ(buttons_shown(), (std::vector<bool>{true, true, false})); }},
      {"choosing Регистрация", [&] { tab(6); },
       [&] { EXPECT_EQ(buttons_shown(), (std::vector<bool>{true, true, false})); }},  // as they were
      {"Записать on Регистрация", [&] { click(w->Button1); }, [&] { EXPECT_TRUE(dialogs.shown.empty()); }},
      {"choosing Паспорт версии", [&] { tab(0); },
       [&] { EXPECT_EQ(buttons_shown(), (std::vector<bool>{true, true, true})); }},

      // --- "Паспорт версии"
      {"Enter in the model box",
       [&] {
         // Both targets are emptied first, so the "01" and "12" found afterwards can only come
         // from the key. Enter in the model box has to go two steps: fill the versions of the
         // model, then show the details of the version selected.
         pas.ComboBox2->clear_items();
         pas.ComboBox3->setEditText(QString());
         key(pas.ComboBox1, Qt::Key_Return);
       },
       [&] {
         EXPECT_EQ(items(*pas.ComboBox2), QStringList{"01"});
         EXPECT_EQ(pas.ComboBox3->currentText(), QStringLiteral("12"));
       }},
      {"F3 in the version box",
       [&] {
         // Starts one step further down than the row above: the version is kept and only its
         // number and its text are emptied, so F3 has to load both again.
         pas.ComboBox3->clear_items();
         pas.ComboBox8->clear_items();
         key(pas.ComboBox2, Qt::Key_F3);
       },
       [&] {
         EXPECT_EQ(pas.ComboBox3->currentText(), QStringLiteral("12"));
         EXPECT_EQ(pas.ComboBox8->currentText(), QStringLiteral("ПУ-1"));
       }},
      {"F3 in the passport box",
       [&] {
         pas.ComboBox2->clear_items();
         key(pas.ComboBox46, Qt::Key_F3);
       },
       [&] { EXPECT_EQ(items(*pas.ComboBox2), QStringList{"01"}); }},
      {"F5 in the passport box",
       [&] {
         // "6543" lies in the middle of 7654321, so the search has to match inside the number and
         // not just at its start. The id is checked too, because later operations work with the id
         // and not with the text shown.
         retype(pas.ComboBox46, QStringLiteral("6543"));
         key(pas.ComboBox46, Qt::Key_F5);
       },
       [&] {
         EXPECT_EQ(items(*pas.ComboBox46), QStringList{"7654321"});
         EXPECT_EQ(pas.ComboBox46->id_or_stop(), pv);
       }},
      {"F7 in the passport box",
       [&] {
         // Goes from the passport to the registers that carry it. The link is the passport id
         // written into the register during seeding, and the client list is expected in full
         // afterwards, not narrowed to one client.
         pas.ComboBox56->clear_items();
         key(pas.ComboBox46, Qt::Key_F7);
       },
       [&] {
         EXPECT_EQ(items(*pas.ComboBox56), QStringList{"11111111"});
         EXPECT_EQ(pas.ComboBox56->id_or_stop(), a);
         EXPECT_EQ(pas.ComboBox47->count(), clients);
       }},
      {"F5 in the register box of Паспорт версии",
       [&] {
         retype(pas.ComboBox56, QStringLiteral("1111"));
         key(pas.ComboBox56, Qt::Key_F5);
       },
       [&] { EXPECT_EQ(items(*pas.ComboBox56), QStringList{"11111111"}); }},
      {"F7 in the register box of Паспорт версии",
       [&] {
         // The way back: from the register found by the row before to its passport. The passport
         // box is emptied first, so that its number and id must be fetched again.
         pas.ComboBox46->clear_items();
         key(pas.ComboBox56, Qt::Key_F7);
       },
       [&] {
         EXPECT_EQ(items(*pas.ComboBox46), QStringList{"7654321"});
         EXPECT_EQ(pas.ComboBox46->id_or_stop(), pv);
       }},
      {"F5 in the client box of Паспорт версии",
       [&] {
         retype(pas.ComboBox47, QStringLiteral("ПЕТР"));  // this box keeps the case typed
         key(pas.ComboBox47, Qt::Key_F5);
       },
       [&] { EXPECT_EQ(items(*pas.ComboBox47), QStringList{petrov_found}); }},
      {"F8 in the client box of Паспорт версии", [&] { key(pas.ComboBox47, Qt::Key_F8); },
       [&] { EXPECT_EQ(pas.ComboBox47->count(), clients); }},
      {"choosing a client shows its signer",
       [&] {
         // Relies on the F8 row just before, which loaded the whole client list. After the F5
         // search the list held one client, and arrow_onto() would have found no neighbour to step
         // from.
         pas.Edit2->clear();
         pas.Edit10->clear();
         arrow_onto(pas.ComboBox47, petrov);
       },
       [&] {
         EXPECT_EQ(pas.Edit2->text(), QStringLiteral("СИДОРОВ С.С."));
         EXPECT_EQ(pas.Edit10->text(), QStringLiteral("ДИРЕКТОР"));
       }},
      {"Изменить on Паспорт версии",
       [&] {
         // With the number empty the operation must stop at this single message. No answer is
         // queued, so a question appearing here would also be counted as unexpected.
         pas.ComboBox46->setEditText(QString());
         click(w->Button4);
       },
       [&] { EXPECT_EQ(dialogs.texts(), std::vector<QString>{"Укажите номер паспорта версии!"}); }},
      {"Записать on Паспорт версии",
       [&] {
         // A number that is well away from the seeded 7654321: the record is missing, and the
         // button reports that and asks nothing.
         pas.ComboBox46->setEditText(QStringLiteral("999"));
         click(w->Button1);
       },
       [&] { EXPECT_EQ(dialogs.texts(), std::vector<QString>{"Нет такого ПВ в базе!"}); }},

      {"Печать on Паспорт версии", [&] { click(w->Button2); },  // no templates here: the blank it opens
       [&] { EXPECT_EQ(dialogs.texts(), std::vector<QString>{"файл не найден: paspver.doc"}); }},

      // --- "Замена ЭКЛЗ"
      {"F5 in the register box of Замена ЭКЛЗ",
       [&] {
         // Opens the page for this row and those after it, up to the zeroing act. The ticked box
         // makes F5 load the register it finds as well as list it; the hologram page shows the
         // opposite case with its own box cleared.
         tab(1);
         ek.CheckBox10->setChecked(true);
         retype(ek.ComboBox19, QStringLiteral("1111"));
         key(ek.ComboBox19, Qt::Key_F5);
       },
       [&] {
         EXPECT_EQ(items(*ek.ComboBox19), QStringList{"11111111"});
         EXPECT_EQ(ek.ComboBox27->currentText(), kZn);  // loaded with it
         EXPECT_EQ(ek.Edit1->text(), QStringLiteral("555"));
       }},
      {"F8 in the register box of Замена ЭКЛЗ", [&] { key(ek.ComboBox19, Qt::Key_F8); },
       [&] { EXPECT_EQ(ek.ComboBox19->count(), 0); }},
      {"F3 in the register box of Замена ЭКЛЗ",
       [&] {
         // The F8 row has just emptied this box, so the register is put back together with its id.
         // The fields to be loaded are emptied at the same time, so old contents cannot satisfy
         // the check.
         ek.ComboBox19->set_items({{QStringLiteral("11111111"), a}});
         ek.Edit1->clear();
         ek.ComboBox27->clear_items();
         ek.ComboBox32->setEditText(QString());
         key(ek.ComboBox19, Qt::Key_F3);
       },
       [&] {
         EXPECT_EQ(ek.Edit1->text(), QStringLiteral("555"));
         EXPECT_EQ(ek.ComboBox27->currentText(), kZn);
         EXPECT_EQ(ek.ComboBox32->currentText(), QStringLiteral("12"));
       }},
      {"F7 in the register box of Замена ЭКЛЗ",
       [&] {
         // F7 loads less than F3: contract and client come back, but the tape list emptied here
         // stays empty. The F2 row that follows depends on this, as it then has to fill the tapes
         // by itself.
         ek.ComboBox27->clear_items();
         ek.ComboBox32->setEditText(QString());
         ek.ComboBox17->clear_items();
         key(ek.ComboBox19, Qt::Key_F7);
       },
       [&] {
         EXPECT_EQ(ek.ComboBox32->currentText(), QStringLiteral("12"));
         EXPECT_EQ(ek.ComboBox17->id_or_stop(), kCentre);
         EXPECT_EQ(ek.ComboBox27->count(), 0);  // the tapes are not loaded
       }},
      {"F2 in the register box of Замена ЭКЛЗ", [&] { key(ek.ComboBox19, Qt::Key_F2); },
       [&] {
         EXPECT_EQ(items(*ek.ComboBox27), QStringList{kZn});
         EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 2), QStringLiteral("Всего записей 1"));
       }},
      {"F5 in the old factory number",
       [&] {
         // A search in one number box fills both boxes of the pair, because factory and
         // registration number belong to the same tape. The next search, by registration number,
         // checks the other direction.
         retype(ek.ComboBox27, QStringLiteral("234567"));
         key(ek.ComboBox27, Qt::Key_F5);
       },
       [&] {
         EXPECT_EQ(items(*ek.ComboBox27), QStringList{kZn});
         EXPECT_EQ(items(*ek.ComboBox21), QStringList{kRn});
       }},
      {"F8 in the old factory number", [&] { key(ek.ComboBox27, Qt::Key_F8); },
       [&] { EXPECT_EQ(ek.ComboBox27->count(), 0); }},
      {"F5 in the old registration number",
       [&] {
         retype(ek.ComboBox21, QStringLiteral("2345"));
         key(ek.ComboBox21, Qt::Key_F5);
       },
       [&] {
         EXPECT_EQ(items(*ek.ComboBox21), QStringList{kRn});
         EXPECT_EQ(items(*ek.ComboBox27), QStringList{kZn});
       }},
      {"F8 in the old registration number", [&] { key(ek.ComboBox21, Qt::Key_F8); },
       [&] { EXPECT_EQ(ek.ComboBox21->count(), 0); }},
      {"F5 in the new factory number",
       [&] {
         // The zeros typed here outnumber those in a row inside 4600000000003, so only the
         // all-zero number matches. Fewer zeros would find both free tapes and break the expected
         // list of one.
         retype(ek.ComboBox24, QStringLiteral("00000000000"));
         key(ek.ComboBox24, Qt::Key_F5);
       },
       [&] {
         EXPECT_EQ(items(*ek.ComboBox24), QStringList{kNewZn});
         EXPECT_EQ(items(*ek.ComboBox22), QStringList{kNewRn});
       }},
      {"F8 in the new factory number", [&] { key(ek.ComboBox24, Qt::Key_F8); },
       [&] { EXPECT_EQ(ek.ComboBox24->count(), 0); }},
      {"F5 in the new registration number",
       [&] {
         // Eight zeros occur in 0000000002 as well as in 0000000001, so this search returns both
         // free tapes. The two lists must come in the same order, since the next two rows step
         // through them and expect the partner number to follow.
         retype(ek.ComboBox22, QStringLiteral("00000000"));
         key(ek.ComboBox22, Qt::Key_F5);
       },
       [&] {
         EXPECT_EQ(items(*ek.ComboBox22), (QStringList{kNewRn, "0000000001"}));
         EXPECT_EQ(items(*ek.ComboBox24), (QStringList{kNewZn, "4600000000003"}));
       }},
      {"choosing a new factory number selects its registration number",
       [&] {
         // Starting from index 0, Down moves to the second tape, 4600000000003, whose registration
         // number is 0000000001. The next row presses Up in the other box and so needs both boxes
         // left on their second item.
         ek.ComboBox24->setCurrentIndex(0);
         support::press_key(ek.ComboBox24, Qt::Key_Down);
       },
       [&] { EXPECT_EQ(ek.ComboBox22->currentText(), QStringLiteral("0000000001")); }},
      {"choosing a new registration number selects its factory number",
       [&] { support::press_key(ek.ComboBox22, Qt::Key_Up); },
       [&] { EXPECT_EQ(ek.ComboBox24->currentText(), kNewZn); }},
      {"F8 in the new registration number", [&] { key(ek.ComboBox22, Qt::Key_F8); },
       [&] { EXPECT_EQ(ek.ComboBox22->count(), 0); }},
      {"choosing an old factory number selects its registration number",
       [&] {
         // Both lists are given the same ids in the same order, which makes the pairs clear: Down
         // goes from kZn to kNewZn, and the registration box must follow from kRn to kNewRn. The
         // next row steps back from there with Up.
         ek.ComboBox27->set_items({{kZn, 1}, {kNewZn, 2}});
         ek.ComboBox21->set_items({{kRn, 1}, {kNewRn, 2}});
         support::press_key(ek.ComboBox27, Qt::Key_Down);
       },
       [&] { EXPECT_EQ(ek.ComboBox21->currentText(), kNewRn); }},
      {"choosing an old registration number selects its factory number",
       [&] { support::press_key(ek.ComboBox21, Qt::Key_Up); },
       [&] { EXPECT_EQ(ek.ComboBox27->currentText(), kZn); }},
      {"typing an old factory number colours the pair", [&] { retype(ek.ComboBox27, QStringLiteral("12")); },
       [&] { EXPECT_TRUE(app::shown_invalid(*ek.ComboBox27)); }},
      {"typing an old registration number colours the pair", [&] { retype(ek.ComboBox21, kRn); },
       [&] {
         // The factory box still holds the "12" typed in the row before. A correct registration
         // number must clear only its own colour and leave the other half of the pair marked.
         EXPECT_FALSE(app::shown_invalid(*ek.ComboBox21));
         EXPECT_TRUE(app::shown_invalid(*ek.ComboBox27));
       }},
      {"typing a new factory number colours the pair", [&] { retype(ek.ComboBox24, QStringLiteral("12")); },
       [&] { EXPECT_TRUE(app::shown_invalid(*ek.ComboBox24)); }},
      {"typing a new registration number colours the pair", [&] { retype(ek.ComboBox22, QStringLiteral("12")); },
       [&] { EXPECT_TRUE(app::shown_invalid(*ek.ComboBox22)); }},
      {"choosing an inspectorate shows its town", [&] { arrow_onto(ek.ComboBox30, 2); },
       [&] { EXPECT_EQ(ek.ComboBox31->id_or_stop(), 70); }},
      {"a key in the inspectorate box shows its town",
       [&] {
         // Inspectorate 2 is still chosen from the row before, but the town is turned to id 1 by
         // hand. The key in the inspectorate box must bring back town 70.
         ek.ComboBox31->select_id(1);
         key(ek.ComboBox30, Qt::Key_Home);
       },
       [&] { EXPECT_EQ(ek.ComboBox31->id_or_stop(), 70); }},
      {"a new act date moves the new tape's date",
       [&] {
         // The dependent picker is parked on another date, then Up raises the act date by a day,
         // from kToday to the day after. The check compares the act date with a known value first,
         // so two pickers that both failed to move cannot pass.
         ek.DateTimePicker6->setDate(elsewhere);
         support::press_key(ek.DateTimePicker4, Qt::Key_Up);
       },
       [&] {
         EXPECT_EQ(ek.DateTimePicker4->date(), kToday.addDays(1));
         EXPECT_EQ(ek.DateTimePicker6->date(), ek.DateTimePicker4->date());
       }},
      {"click on Закончилась ЭКЛЗ",
       [&] {
         // Some text is put in first to show that clearing the tick empties the reason and opens
         // the field for typing. Ticking the box again, in the next row, writes the standard
         // phrase and locks the field.
         ek.Edit19->setText(QStringLiteral("СБОЙ"));
         click(ek.CheckBox5);  // the box starts ticked: this clears it
       },
       [&] {
         EXPECT_FALSE(ek.CheckBox5->isChecked());
         EXPECT_EQ(ek.Edit19->text(), QString());
         EXPECT_FALSE(ek.Edit19->isReadOnly());
       }},
      {"click on Закончилась ЭКЛЗ again", [&] { click(ek.CheckBox5); },
       [&] {
         EXPECT_EQ(ek.Edit19->text(), QStringLiteral("ЗАКОНЧИЛСЯ ВРЕМЕННОЙ РЕСУРС ЭКЛЗ"));
         EXPECT_TRUE(ek.Edit19->isReadOnly());
       }},
      {"+ of the old tape",
       [&] {
         // The answer is queued before the click, because the question is raised and answered
         // while the click is being handled. The same order holds in the other rows that call
         // dialogs.answer().
         dialogs.answer({false});
         click(ek.Button5);
       },
       [&] { answered_no("Вы хотите добавить новую ЭКЛЗ?", "Новая ЭКЛЗ не добавлена"); }},
      {"+ of the new tape",
       [&] {
         dialogs.answer({false});
         click(ek.Button6);
       },
       [&] { answered_no("Вы хотите добавить новую ЭКЛЗ?", "Новая ЭКЛЗ не добавлена"); }},
      {"Без акта",
       [&] {
         // The register is emptied as well, both its list and its text, so the question about
         // equal tape numbers is met with no register chosen.
         ek.ComboBox19->clear_items();
         ek.ComboBox19->setEditText(QString());
         click(ek.Button10);  // the old and the new factory numbers are the same "12"
       },
       [&] {
         EXPECT_EQ(dialogs.texts(), (std::vector<QString>{"Внимание! Совпадение заводских номеров ЭКЛЗ1 и ЭКЛЗ2. Проверьте "
                                                          "правильность введенных данных! Продолжить?",
                                                          "Новые данные не добавлены"}));
         EXPECT_EQ(dialogs.unexpected_questions, 1);  // answered No
         // No answer was queued for this question, so it was counted as unexpected although the
         // row wants it. The counter is reset here because the end of the test demands 0.
         dialogs.unexpected_questions = 0;
       }},
      {"F5 in the client box of Замена ЭКЛЗ",
       [&] {
         // The box is given a contract number that is in none of the seeded records. Its change to
         // "0" then shows that the search for a client without a contract resets the box. The name
         // is typed in small letters and must still be found.
         ek.ComboBox32->setEditText(QStringLiteral("55"));
         retype(ek.ComboBox17, QStringLiteral("петр"));
         key(ek.ComboBox17, Qt::Key_F5);
       },
       [&] {
         EXPECT_EQ(items(*ek.ComboBox17), QStringList{petrov_found});
         EXPECT_EQ(ek.ComboBox32->currentText(), QStringLiteral("0"));  // he has no contract
       }},
      {"F8 in the client box of Замена ЭКЛЗ", [&] { key(ek.ComboBox17, Qt::Key_F8); },
       [&] { EXPECT_EQ(ek.ComboBox17->count(), clients); }},
      {"Enter in the client box of Замена ЭКЛЗ",
       [&] {
         // select_id() needs the centre in the list, which holds because the F8 row before it
         // loaded all clients. Enter then refills the contract list for that client.
         ek.ComboBox17->select_id(kCentre);
         ek.ComboBox32->clear_items();
         key(ek.ComboBox17, Qt::Key_Return);
       },
       [&] { EXPECT_EQ(items(*ek.ComboBox32), QStringList{"12"}); }},
      {"F3 in the act box of Замена ЭКЛЗ",
       [&] {
         // Loading an act must replace what earlier rows left on the page: the "12" in the new
         // factory number, the locked phrase in the reason, and the moved date all give way to the
         // stored values of act 7.
         retype(ek.ComboBox25, QStringLiteral("7"));
         key(ek.ComboBox25, Qt::Key_F3);
       },
       [&] {
         EXPECT_EQ(ek.Edit19->text(), QStringLiteral("СБОЙ"));
         EXPECT_EQ(ek.Edit6->text(), QStringLiteral("ДОП"));
         EXPECT_EQ(items(*ek.ComboBox19), QStringList{"11111111"});
         EXPECT_EQ(ek.ComboBox24->currentText(), kNewZn);
         EXPECT_EQ(ek.DateTimePicker4->date(), QDate(2024, 5, 5));
       }},
      {"Enter in the sort box of Замена ЭКЛЗ",
       [&] {
         ek.ComboBox25->clear_items();
         key(ek.ComboBox63, Qt::Key_Return);
       },
       [&] {
         // The test itself inserts act 7 only; act "0" is there beside it without being seeded
         // here. That is why the list has two entries and the status bar says 2.
         EXPECT_EQ(items(*ek.ComboBox25), (QStringList{"0", "7"}));
         EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 2), QStringLiteral("Всего записей 2"));
       }},
      {"Изменить on Замена ЭКЛЗ",
       [&] {
         dialogs.answer({false});
         click(w->Button4);
       },
       [&] { answered_no("Вы хотите изменить акт замены ЭКЛЗ?", "Акт замены ЭКЛЗ не изменен"); }},

      {"Записать on Замена ЭКЛЗ",
       [&] {
         // Two answers are queued because refusing the first question does not end the operation:
         // the warning about differing act numbers is followed by the question whether to add the
         // act. The second No ends it, and the third dialog just reports the cancelled write.
         // Captions are compared here and not the message texts.
         dialogs.answer({false, false});
         click(w->Button1);
       },
       [&] {
         std::vector<QString> captions;
         for (const Shown& d : dialogs.shown) captions.push_back(d.caption);
         EXPECT_EQ(captions, (std::vector<QString>{"Расхождение номеров актов", "Добавление нового акта замены ЭКЛЗ",
                                                   "Отмена записи"}));
       }},
      {"Печать on Замена ЭКЛЗ", [&] { click(w->Button2); },
       [&] {
         // Printing here uses two templates. Both messages are expected, so a missing first
         // template must not keep the second from being tried.
         EXPECT_EQ(dialogs.texts(), (std::vector<QString>{"файл не найден: zeklz.doc", "файл не найден: zakl_eklz.doc"}));
       }},
      // --- "Акт обнуления"
      {"F5 in the register box of Акт обнуления",
       [&] {
         tab(2);
         retype(ze.ComboBox14, QStringLiteral("1111"));
         key(ze.ComboBox14, Qt::Key_F5);
       },
       [&] { EXPECT_EQ(items(*ze.ComboBox14), QStringList{"11111111"}); }},
      {"F8 in the register box of Акт обнуления", [&] { key(ze.ComboBox14, Qt::Key_F8); },
       [&] { EXPECT_EQ(ze.ComboBox14->count(), 0); }},
      {"F5 in the client box of Акт обнуления",
       [&] {
         retype(ze.ComboBox28, QStringLiteral("петр"));
         key(ze.ComboBox28, Qt::Key_F5);
       },
       [&] { EXPECT_EQ(items(*ze.ComboBox28), QStringList{petrov_found}); }},
      {"F8 in the client box of Акт обнуления", [&] { key(ze.ComboBox28, Qt::Key_F8); },
       [&] { EXPECT_EQ(ze.ComboBox28->count(), clients); }},
      {"F3 in the replacement act box",
       [&] {
         // Works across two pages' data: the number of a replacement act is entered on the zeroing
         // page, and its register, its number 555 and its client are taken over from act 7.
         ze.ComboBox16->setEditText(QStringLiteral("7"));
         ze.Edit8->clear();
         ze.ComboBox28->clear_items();
         key(ze.ComboBox16, Qt::Key_F3);
       },
       [&] {
         EXPECT_EQ(items(*ze.ComboBox14), QStringList{"11111111"});
         EXPECT_EQ(ze.Edit8->text(), QStringLiteral("555"));
         EXPECT_EQ(ze.ComboBox28->id_or_stop(), kCentre);
       }},
      {"F8 in the act box of Акт обнуления",
       [&] {
         ze.ComboBox15->clear_items();
         key(ze.ComboBox15, Qt::Key_F8);
       },
       [&] { EXPECT_EQ(items(*ze.ComboBox15), QStringList{"8"}); }},
      {"F3 in the act box of Акт обнуления",
       [&] {
         ze.Edit5->clear();
         retype(ze.ComboBox15, QStringLiteral("8"));
         key(ze.ComboBox15, Qt::Key_F3);
       },
       [&] {
         EXPECT_EQ(ze.Edit5->text(), QStringLiteral("ОБНУЛЕН"));
         EXPECT_EQ(ze.Edit20->text(), QStringLiteral("3"));
         EXPECT_EQ(ze.Edit21->text(), QStringLiteral("4"));  // as stored, not the rule's 4
         EXPECT_EQ(ze.DateTimePicker3->date(), QDate(2024, 6, 6));
       }},
      {"typing the first Z number", [&] { retype(ze.Edit20, QStringLiteral("41")); },
       [&] { EXPECT_EQ(ze.Edit21->text(), QStringLiteral("42")); }},
      {"typing the first ОЗУ amount",
       [&] {
         // With the first two boxes ticked and the third cleared, an ОЗУ amount is copied
         // unchanged to ФП and ЭКЛЗ: 100 typed in Edit11 appears in Edit13 and Edit15. The next
         // row does the same for the second amounts, with 200 going from Edit12 to Edit14 and
         // Edit16.
         ze.CheckBox1->setChecked(true);
         ze.CheckBox2->setChecked(true);
         ze.CheckBox9->setChecked(false);
         retype(ze.Edit11, QStringLiteral("100"));
       },
       [&] {
         EXPECT_EQ(ze.Edit13->text(), QStringLiteral("100"));
         EXPECT_EQ(ze.Edit15->text(), QStringLiteral("100"));
       }},
      {"typing the second ОЗУ amount", [&] { retype(ze.Edit12, QStringLiteral("200")); },
       [&] {
         EXPECT_EQ(ze.Edit14->text(), QStringLiteral("200"));
         EXPECT_EQ(ze.Edit16->text(), QStringLiteral("200"));
       }},
      {"typing the first ОЗУ amount at a replacement",
       [&] {
         // The opposite setting: copying off, replacement on. Typing 10 gives 10 + 1,11 = 11,11 as
         // the second ОЗУ amount, and the second ЭКЛЗ amount becomes 1,11. Edit13 keeps the 100 of
         // the earlier row, which proves that nothing is copied to ФП any more.
         ze.CheckBox1->setChecked(false);
         ze.CheckBox2->setChecked(false);
         ze.CheckBox9->setChecked(true);
         ze.Edit16->clear();
         retype(ze.Edit11, QStringLiteral("10"));
       },
       [&] {
         EXPECT_EQ(ze.Edit12->text(), QStringLiteral("11,11"));
         EXPECT_EQ(ze.Edit16->text(), QStringLiteral("1,11"));
         EXPECT_EQ(ze.Edit13->text(), QStringLiteral("100"));
       }},
      {"typing the first ФП amount at a replacement", [&] { retype(ze.Edit13, QStringLiteral("50")); },
       [&] { EXPECT_EQ(ze.Edit14->text(), QStringLiteral("51,11")); }},
      {"typing the first ЭКЛЗ amount at a replacement",
       [&] {
         // Emptied first because the field already holds 1,11 from an earlier row. Typing 7 must
         // again give 1,11 and not 8,11: at a replacement the second ЭКЛЗ amount does not build on
         // the first, unlike ОЗУ and ФП.
         ze.Edit16->clear();
         retype(ze.Edit15, QStringLiteral("7"));
       },
       [&] { EXPECT_EQ(ze.Edit16->text(), QStringLiteral("1,11")); }},
      {"Enter in the sort box of Акт обнуления",
       [&] {
         ze.ComboBox15->clear_items();
         key(ze.ComboBox64, Qt::Key_Return);
       },
       [&] {
         EXPECT_EQ(items(*ze.ComboBox15), QStringList{"8"});
         EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 2), QStringLiteral("Всего записей 1"));
       }},

      {"Записать on Акт обнуления",
       [&] {
         dialogs.answer({false});
         click(w->Button1);
       },
       [&] {
         // The size is asserted before the entries are read, since indexing past the end would be
         // undefined behaviour. Only the start of the question is compared, because further lines
         // follow the act number.
         ASSERT_EQ(dialogs.shown.size(), 2u);
         EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Вы хотите записать акт на обнуление № 8\n")));
         EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("Новые данные не добавлены"));
       }},
      {"Изменить on Акт обнуления",
       [&] {
         dialogs.answer({false});
         click(w->Button4);
       },
       [&] { answered_no("Вы хотите изменить акт обнуления?", "Акт обнудения не изменен"); }},
      {"Печать on Акт обнуления", [&] { click(w->Button2); },
       [&] { EXPECT_EQ(dialogs.texts(), std::vector<QString>{"файл не найден: КМ-2.DOC"}); }},
      // --- "Замена голограмм"
      {"F5 in the register box of Замена голограмм",
       [&] {
         // With this box cleared, F5 lists the register but loads nothing of it, so the sticker
         // list stays empty. The next row presses F3 on the same register and expects the stickers
         // then.
         tab(3);
         ho.CheckBox14->setChecked(false);
         retype(ho.ComboBox34, QStringLiteral("1111"));
         key(ho.ComboBox34, Qt::Key_F5);
       },
       [&] {
         EXPECT_EQ(items(*ho.ComboBox34), QStringList{"11111111"});
         EXPECT_EQ(ho.ComboBox37->count(), 0);  // not loaded
       }},
      {"F3 in the register box of Замена голограмм", [&] { key(ho.ComboBox34, Qt::Key_F3); },
       [&] {
         // The list offers both СО stickers of the register, each as number/year. The summary line
         // names just one of each kind, 1000001 and 3000003, which are the ones the register
         // points at and the ones with status 1.
         EXPECT_EQ(items(*ho.ComboBox37), (QStringList{"1000001/2022", "1000002/2023"}));
         EXPECT_EQ(ho.Edit17->text(), QStringLiteral("ЭЛВЕС-МИКРО-К 11111111 CO 1000001(2022) ГР 3000003(2021)"));
       }},
      {"F8 in the register box of Замена голограмм", [&] { key(ho.ComboBox34, Qt::Key_F8); },
       [&] { EXPECT_EQ(ho.ComboBox34->count(), 0); }},
      {"choosing an СО sticker moves its year",
       [&] {
         // Down moves from 1000001 to 1000002, so the year must go from the first sticker's to
         // 2023 and the status box must be cleared, as that sticker was seeded with status 0.
         ho.ComboBox37->setCurrentIndex(0);
         support::press_key(ho.ComboBox37, Qt::Key_Down);
       },
       [&] {
         EXPECT_EQ(ho.DateTimePicker7->date().year(), 2023);
         EXPECT_EQ(ho.ComboBox37->currentText(), QStringLiteral("1000002"));  // the year cut off
         EXPECT_FALSE(ho.CheckBox7->isChecked());
       }},
      {"choosing a ГР sticker moves its year",
       [&] {
         ho.ComboBox40->setCurrentIndex(0);
         support::press_key(ho.ComboBox40, Qt::Key_Down);
       },
       [&] {
         EXPECT_EQ(ho.DateTimePicker8->date().year(), 2020);
         EXPECT_FALSE(ho.CheckBox8->isChecked());
       }},
      {"typing an СО number", [&] { retype(ho.ComboBox37, QStringLiteral("1000001")); },
       [&] {
         // 1000001 has status 1, so typing it in full ticks the box that the row for 1000002 had
         // left cleared, and the complete number is not coloured.
         EXPECT_TRUE(ho.CheckBox7->isChecked());
         EXPECT_FALSE(app::shown_invalid(*ho.ComboBox37));
       }},
      {"typing a ГР number", [&] { retype(ho.ComboBox40, QStringLiteral("300000")); },
       [&] { EXPECT_TRUE(app::shown_invalid(*ho.ComboBox40)); }},
      {"a key in the СО box shows the status",
       [&] {
         ho.CheckBox7->setChecked(false);
         key(ho.ComboBox37, Qt::Key_Home);
       },
       [&] { EXPECT_TRUE(ho.CheckBox7->isChecked()); }},
      {"a key in the ГР box shows the status",
       [&] {
         // The row that typed an incomplete number left "300000" in the box, for which no sticker
         // was seeded. The full number is set from code, the tick is removed, and the key must
         // then look the status up again.
         ho.ComboBox40->setEditText(QStringLiteral("3000003"));
         ho.CheckBox8->setChecked(false);
         key(ho.ComboBox40, Qt::Key_Home);
       },
       [&] { EXPECT_TRUE(ho.CheckBox8->isChecked()); }},
      {"typing a contract number",
       [&] {
         ho.ComboBox39->clear_items();
         retype(ho.ComboBox38, QStringLiteral("12"));
       },
       [&] { EXPECT_EQ(items(*ho.ComboBox39), QStringList{"0"}); }},
      {"F3 in the pseudonym box",
       [&] {
         ho.ComboBox36->clear_items();
         key(ho.ComboBox41, Qt::Key_F3);
       },
       [&] { EXPECT_GE(index_of(*ho.ComboBox36, petrov), 0); }},
      {"F5 in the client box of Замена голограмм",
       [&] {
         ho.ComboBox38->setEditText(QStringLiteral("55"));
         retype(ho.ComboBox36, QStringLiteral("петр"));
         key(ho.ComboBox36, Qt::Key_F5);
       },
       [&] {
         EXPECT_EQ(items(*ho.ComboBox36), QStringList{petrov_found});
         EXPECT_EQ(ho.ComboBox38->currentText(), QStringLiteral("0"));  // he has no contract
       }},
      {"F8 in the client box of Замена голограмм", [&] { key(ho.ComboBox36, Qt::Key_F8); },
       [&] { EXPECT_EQ(ho.ComboBox36->count(), clients); }},
      {"Enter in the client box of Замена голограмм",
       [&] {
         ho.ComboBox36->select_id(kCentre);
         ho.ComboBox38->clear_items();
         key(ho.ComboBox36, Qt::Key_Return);
       },
       [&] { EXPECT_EQ(items(*ho.ComboBox38), QStringList{"12"}); }},
      {"a key in the client box shows the client's pseudonym",
       [&] {
         // The selection is removed with index -1, so has_choice() can become true only if the key
         // makes the page look up the pseudonym of the client chosen in the row before.
         ho.ComboBox41->setCurrentIndex(-1);
         key(ho.ComboBox36, Qt::Key_Home);
       },
       [&] { EXPECT_TRUE(ho.ComboBox41->has_choice()); }},
      {"Записать СО",
       [&] {
         // The number asked about, 1000001, was typed several rows earlier. The ГР row likewise
         // depends on the 3000003 set for its status check, so changing those rows changes the
         // questions expected here.
         dialogs.answer({false});
         click(ho.Button7);
       },
       [&] {
         ASSERT_EQ(dialogs.shown.size(), 2u);
         EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("Голограмма СО : 1000001\n")));
       }},
      {"Записать ГР",
       [&] {
         dialogs.answer({false});
         click(ho.Button8);
       },
       [&] {
         ASSERT_EQ(dialogs.shown.size(), 2u);
         EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("Голограмма ГР : 3000003\n")));
       }},

      // --- "ККМ"
      {"F5 in the register search box",
       [&] {
         tab(4);
         retype(kk.ComboBox55, QStringLiteral("1111"));
         key(kk.ComboBox55, Qt::Key_F5);
       },
       [&] { EXPECT_EQ(items(*kk.ComboBox55), QStringList{"11111111"}); }},
      {"F3 in the register search box", [&] { key(kk.ComboBox55, Qt::Key_F3); },
       [&] {
         // The loaded values are the ones linked to the register during seeding: both stickers,
         // the passport and the tape. The stickers appear here as bare numbers, without the year
         // that the hologram page adds to its list.
         EXPECT_EQ(kk.Edit27->text(), QStringLiteral("11111111"));
         EXPECT_EQ(kk.Edit30->text(), QStringLiteral("555"));
         EXPECT_EQ(kk.ComboBox53->currentText(), QStringLiteral("1000001"));
         EXPECT_EQ(kk.ComboBox52->currentText(), QStringLiteral("3000003"));
         EXPECT_EQ(kk.ComboBox54->currentText(), QStringLiteral("7654321"));
         EXPECT_EQ(kk.ComboBox49->currentText(), kZn);
       }},
      {"Изменить of the passport on ККМ",
       [&] {
         dialogs.answer({false});
         click(kk.Button11);
       },
       [&] { answered_no("Вы хотите изменить текущий данные ПВ?", "ПВ не изменен"); }},
      {"F8 in the register search box", [&] { key(kk.ComboBox55, Qt::Key_F8); },
       [&] { EXPECT_EQ(kk.ComboBox55->count(), 0); }},
      {"choosing the ГР sticker moves its year",
       [&] {
         // From index -1, Down lands on the first item. The parked picker then has to move to
         // 2021, the year of sticker 3000003; the next row does the same for the СО sticker and
         // 2022.
         kk.ComboBox52->setCurrentIndex(-1);
         kk.DateTimePicker10->setDate(elsewhere);
         support::press_key(kk.ComboBox52, Qt::Key_Down);
       },
       [&] { EXPECT_EQ(kk.DateTimePicker10->date().year(), 2021); }},
      {"choosing the СО sticker moves its year",
       [&] {
         kk.ComboBox53->setCurrentIndex(-1);
         kk.DateTimePicker11->setDate(elsewhere);
         support::press_key(kk.ComboBox53, Qt::Key_Down);
       },
       [&] { EXPECT_EQ(kk.DateTimePicker11->date().year(), 2022); }},
      {"choosing an EKLZ factory number selects its registration number",
       [&] {
         kk.ComboBox49->set_items({{kZn, 1}, {kNewZn, 2}});
         kk.ComboBox50->set_items({{kRn, 1}, {kNewRn, 2}});
         support::press_key(kk.ComboBox49, Qt::Key_Down);
       },
       [&] { EXPECT_EQ(kk.ComboBox50->currentText(), kNewRn); }},
      {"choosing an EKLZ registration number selects its factory number",
       [&] { support::press_key(kk.ComboBox50, Qt::Key_Up); },
       [&] { EXPECT_EQ(kk.ComboBox49->currentText(), kZn); }},
      {"typing the factory number colours it", [&] { retype(kk.Edit27, QStringLiteral("123")); },
       [&] { EXPECT_TRUE(app::shown_invalid(*kk.Edit27)); }},
      {"typing the text part colours it", [&] { retype(kk.Edit28, QStringLiteral("АБ")); },
       [&] { EXPECT_TRUE(app::shown_invalid(*kk.Edit28)); }},  // the model has none
      {"typing the ГР number colours it", [&] { retype(kk.ComboBox52, QStringLiteral("123")); },
       [&] { EXPECT_TRUE(app::shown_invalid(*kk.ComboBox52)); }},
      {"typing the СО number colours it", [&] { retype(kk.ComboBox53, QStringLiteral("123")); },
       [&] { EXPECT_TRUE(app::shown_invalid(*kk.ComboBox53)); }},
      {"typing the passport number colours it", [&] { retype(kk.ComboBox54, QStringLiteral("123")); },
       [&] { EXPECT_TRUE(app::shown_invalid(*kk.ComboBox54)); }},
      {"typing the EKLZ factory number colours it", [&] { retype(kk.ComboBox49, QStringLiteral("123")); },
       [&] { EXPECT_TRUE(app::shown_invalid(*kk.ComboBox49)); }},
      {"typing the EKLZ registration number colours it", [&] { retype(kk.ComboBox50, QStringLiteral("123")); },
       [&] { EXPECT_TRUE(app::shown_invalid(*kk.ComboBox50)); }},
      {"a new issue date moves the ГР year and the passport date",
       [&] {
         // One key sets off a chain. The issue date goes from 5 to 6 March 2024, the ГР picker
         // takes over that date, the passport date leaves 2020 for 2024, and the activation date
         // follows the passport date. The start values all differ from the results, so each step
         // shows.
         kk.DateTimePicker9->setDate(QDate(2024, 3, 5));
         kk.DateTimePicker13->setDate(QDate(2020, 8, 9));
         kk.DateTimePicker10->setDate(elsewhere);
         kk.DateTimePicker12->setDate(elsewhere);
         support::press_key(kk.DateTimePicker9, Qt::Key_Up);
       },
       [&] {
         EXPECT_EQ(kk.DateTimePicker9->date(), QDate(2024, 3, 6));
         EXPECT_EQ(kk.DateTimePicker10->date(), QDate(2024, 3, 6));
         EXPECT_EQ(kk.DateTimePicker13->date().year(), 2024);
         EXPECT_EQ(kk.DateTimePicker12->date(), kk.DateTimePicker13->date());
       }},
      {"a new passport date moves the EKLZ activation date",
       [&] {
         // Changes the passport date directly, without the issue date, to show that the activation
         // date follows it in this case too.
         kk.DateTimePicker12->setDate(elsewhere);
         support::press_key(kk.DateTimePicker13, Qt::Key_Up);
       },
       [&] { EXPECT_EQ(kk.DateTimePicker12->date(), kk.DateTimePicker13->date()); }},
      {"choosing a model", [&] { arrow_onto(kk.ComboBox48, 2); },
       [&] {
         // The status panels show the lengths the model calls for, 10 digits and 2 letters. The
         // tape fields disappear since this model has none, and the text part comes into view.
         EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0), QStringLiteral("10"));
         EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 1), QStringLiteral("2"));
         EXPECT_FALSE(kk.eklz_shown());
         EXPECT_FALSE(kk.Edit28->isHidden());
         EXPECT_FALSE(app::shown_invalid(*kk.Edit28));  // "АБ" has the new model's length
       }},
      {"choosing the first model again", [&] { arrow_onto(kk.ComboBox48, kModel); },
       [&] {
         // Returning to the first model matters beyond this row: the Enter rows inserted after it
         // walk through the tape fields, which have to be shown again for the focus to reach them.
         EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0), QStringLiteral("8"));
         EXPECT_TRUE(kk.eklz_shown());
       }},
      {"Дубликат паспорта ККМ", [&] { click(kk.Button9); },
       [&] { EXPECT_EQ(dialogs.texts(), std::vector<QString>{"файл не найден: dublikat.doc"}); }},
      {"Записать on ККМ",
       [&] {
         // The empty number must be refused before any question is asked. It also empties the
         // field for the rows that follow, which is one more reason for the Enter rows to come
         // earlier.
         kk.Edit27->clear();
         click(w->Button1);
       },
       [&] { EXPECT_EQ(dialogs.texts(), std::vector<QString>{"Не указан номер ККМ."}); }},
      {"Изменить on ККМ",
       [&] {
         dialogs.answer({false});
         click(w->Button4);
       },
       [&] { answered_no("Вы хотите изменить новую ККМ?", "ККМ не изменена"); }},

      // --- "Снятие с ТО"
      {"F5 in the register box of Снятие с ТО",
       [&] {
         // Opens the page and ticks the box that makes F5 load the register along with finding it.
         // The contract text is emptied so that "12" must come from that loading.
         tab(5);
         wd.CheckBox20->setChecked(true);
         wd.ComboBox60->setEditText(QString());
         retype(wd.ComboBox43, QStringLiteral("1111"));
         key(wd.ComboBox43, Qt::Key_F5);
       },
       [&] {
         EXPECT_EQ(items(*wd.ComboBox43), QStringList{"11111111"});
         EXPECT_EQ(wd.ComboBox60->currentText(), QStringLiteral("12"));  // loaded with it
       }},
      {"F8 in the register box of Снятие с ТО", [&] { key(wd.ComboBox43, Qt::Key_F8); },
       [&] { EXPECT_EQ(wd.ComboBox43->count(), 0); }},
      {"F3 in the register box of Снятие с ТО",
       [&] {
         wd.ComboBox43->set_items({{QStringLiteral("11111111"), a}});
         wd.ComboBox60->setEditText(QString());
         wd.ComboBox42->clear_items();
         key(wd.ComboBox43, Qt::Key_F3);
       },
       [&] {
         EXPECT_EQ(wd.ComboBox60->currentText(), QStringLiteral("12"));
         EXPECT_EQ(wd.ComboBox42->id_or_stop(), kCentre);
       }},
      {"F5 in the client box of Снятие с ТО",
       [&] {
         retype(wd.ComboBox42, QStringLiteral("петр"));
         key(wd.ComboBox42, Qt::Key_F5);
       },
       [&] {
         EXPECT_EQ(items(*wd.ComboBox42), QStringList{petrov_found});
         EXPECT_EQ(wd.ComboBox60->currentText(), QStringLiteral("0"));  // he has no contract
       }},
      {"F8 in the client box of Снятие с ТО", [&] { key(wd.ComboBox42, Qt::Key_F8); },
       [&] { EXPECT_EQ(wd.ComboBox42->count(), clients); }},
      {"Enter in the client box of Снятие с ТО",
       [&] {
         wd.ComboBox42->select_id(kCentre);
         wd.ComboBox60->clear_items();
         key(wd.ComboBox42, Qt::Key_Return);
       },
       [&] { EXPECT_EQ(items(*wd.ComboBox60), QStringList{"12"}); }},
      {"choosing an inspectorate of Снятие с ТО shows its town", [&] { arrow_onto(wd.ComboBox65, 2); },
       [&] { EXPECT_EQ(wd.ComboBox66->id_or_stop(), 70); }},
      {"typing the ОЗУ amount",
       [&] {
         // Both copy boxes are ticked, so 15 typed once has to appear in two further fields. This
         // page has a single amount of each kind, without the second set of the zeroing page.
         wd.CheckBox18->setChecked(true);
         wd.CheckBox19->setChecked(true);
         retype(wd.Edit7, QStringLiteral("15"));
       },
       [&] {
         EXPECT_EQ(wd.Edit22->text(), QStringLiteral("15"));
         EXPECT_EQ(wd.Edit24->text(), QStringLiteral("15"));
       }},
      {"F8 in the act box of Снятие с ТО",
       [&] {
         wd.ComboBox62->clear_items();
         key(wd.ComboBox62, Qt::Key_F8);
       },
       [&] { EXPECT_EQ(items(*wd.ComboBox62), QStringList{"9"}); }},
      {"F3 in the act box of Снятие с ТО",
       [&] {
         wd.Edit31->clear();
         retype(wd.ComboBox62, QStringLiteral("9"));
         key(wd.ComboBox62, Qt::Key_F3);
       },
       [&] {
         // Replaces values left by earlier rows, and three fields of different kinds are compared
         // with act 9: its text, its Z number and its date.
         EXPECT_EQ(wd.Edit31->text(), QStringLiteral("СНЯТ"));
         EXPECT_EQ(wd.Edit26->text(), QStringLiteral("5"));
         EXPECT_EQ(wd.DateTimePicker14->date(), QDate(2024, 7, 7));
       }},
      {"Enter in the sort box of Снятие с ТО",
       [&] {
         wd.ComboBox62->clear_items();
         key(wd.ComboBox67, Qt::Key_Return);
       },
       [&] {
         EXPECT_EQ(items(*wd.ComboBox62), QStringList{"9"});
         EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 2), QStringLiteral("Всего записей 1"));
       }},
      {"Записать on Снятие с ТО",
       [&] {
         dialogs.answer({false});
         click(w->Button1);
       },
       [&] {
         ASSERT_EQ(dialogs.shown.size(), 2u);
         EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Вы хотите записать снятие с ТО № 9\n")));
         EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("Новые данные не добавлены"));
       }},
      {"Печать on Снятие с ТО", [&] { click(w->Button2); },
       [&] { EXPECT_EQ(dialogs.texts(), std::vector<QString>{"файл не найден: KM_1.doc"}); }},
      {"Изменить on Снятие с ТО",
       [&] {
         dialogs.answer({false});
         click(w->Button4);
       },
       [&] {
         ASSERT_EQ(dialogs.shown.size(), 2u);
         EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("Изменение акта снятия с ТО"));
       }},

      {"Выход",
       [&] {
         // The exit question is answered No, so the window must stay open; the check on closed()
         // after the run is what confirms it.
         dialogs.answer({false});
         click(w->Button3);
       },
       [&] { EXPECT_EQ(dialogs.texts(), std::vector<QString>{"Вы хотите выйти?"}); }},
  };

  // Enter in each field of the register card moves on to the next field shown.
  const std::pair<QWidget*, QWidget*> enter_moves[] = {
      {kk.ComboBox48, kk.CheckBox12},        {kk.Edit27, kk.DateTimePicker9},       {kk.DateTimePicker9, kk.CheckBox11},
      {kk.CheckBox11, kk.Edit30},            {kk.Edit30, kk.ComboBox52},            {kk.ComboBox52, kk.DateTimePicker10},
      {kk.DateTimePicker10, kk.ComboBox53},  {kk.ComboBox53, kk.DateTimePicker11},  {kk.DateTimePicker11, kk.ComboBox51},
      {kk.ComboBox51, kk.ComboBox54},        {kk.ComboBox54, kk.DateTimePicker13},  {kk.DateTimePicker13, kk.CheckBox21},
      {kk.ComboBox49, kk.ComboBox50},        {kk.ComboBox50, kk.DateTimePicker12},  {kk.DateTimePicker12, kk.Edit3}};
  // The Enter rows must run while the register page is open and the first model is chosen again,
  // and before Edit27 is cleared. If this name no longer matches, find_if() returns end() and the
  // rows are appended after the withdrawal page has been opened, where the register's fields are
  // hidden. The name is wrapped in std::string so that its characters are compared and not a
  // pointer.
  auto at_kkm = std::find_if(bindings.begin(), bindings.end(),
                             [](const Binding& b) { return std::string(b.name) == "Записать on ККМ"; });
  std::vector<Binding> enters;
  // Field and target are captured by value in the lambdas, since the loop variables are gone by
  // the time a row runs. The window is captured by reference and outlives the table's use.
  for (auto [field, next] : enter_moves)
    enters.push_back({"Enter in a field of ККМ",
                      [field] {
                        field->setFocus();
                        // An editable box receives its keys in the line edit, so the key is sent
                        // there. For other widgets the cast gives null, and the key goes to the
                        // field itself.
                        auto* combo = qobject_cast<QComboBox*>(field);
                        support::press_key(combo && combo->lineEdit() ? combo->lineEdit() : field, Qt::Key_Return);
                      },
                      [&w, field, next] {
                        // The 15 Enter rows share one name, so the object name of the field is
                        // what tells a failing one from the rest.
                        SCOPED_TRACE(field->objectName().toStdString());
                        // QWidget::focusWidget() gives the child that holds the focus within this
                        // window even if the window is not the active one, so the check does not
                        // depend on what the desktop does with activation.
                        EXPECT_EQ(w->focusWidget(), next) << (w->focusWidget() ? w->focusWidget()->objectName().toStdString() : "");
                      }});
  // vector::insert() may move the elements to new storage, which leaves at_kkm invalid, so it must
  // not be used after this line.
  bindings.insert(at_kkm, enters.begin(), enters.end());

  // gtest creates its instances from kRows before the table exists, so the two can drift apart.
  // With too few rows a parameter would index past the end, and with too many the last rows would
  // have no instance. The count includes the 15 Enter rows added by the loop.
  EXPECT_EQ(bindings.size(), kRows) << "kRows counts the rows of the table";
  // The record of dialogs goes along because the checks compare it as a whole: a row expects
  // exactly its own dialogs, not those raised by the rows it builds on.
  support::run_binding(bindings, GetParam(), dialogs);
  SCOPED_TRACE(bindings[GetParam()].name);
  EXPECT_FALSE(w->closed());
  EXPECT_EQ(dialogs.unexpected_questions, 0);
  // One register and three tapes were seeded. Many rows answer No to a question about writing, and
  // these two counts catch an operation that adds or deletes a record in spite of the answer.
  EXPECT_EQ(exec(QStringLiteral("select count(*) from kkm")), 1);
  EXPECT_EQ(exec(QStringLiteral("select count(*) from eklz")), 3);
}

// Range() leaves out its end, so the parameters run from 0 to 140 and each is a valid index into a
// table of 141 rows.
INSTANTIATE_TEST_SUITE_P(Rows, WiringTest, ::testing::Range<std::size_t>(0, kRows));

}  // namespace
}  // namespace passport_test

namespace passport_test {
namespace {

// Each entry pairs a page index with the object names in the order Tab must visit them, from the
// tab bar to the exit button. Buttons a page hides are left out: page 3 has none of Button1,
// Button4 and Button2, and page 4 lacks Button2. Page 6 leaves the buttons as they were, so its
// list with Button2 fits an arrival from a page that shows it, such as page 5; reordering the
// pages would matter.
TEST_F(PassportTest, EachPageTabsInItsReadingOrderAndLoadedTextsShowTheirStart) {
  auto w = open();
  // Each page's controls row by row, then the window's buttons of the page.
  support::expect_page_tab_orders(
      *w, *w->PageControl1, w->PageControl1,
      {{0,
        {"PageControl1", "ComboBox46", "CheckBox16", "ComboBox1", "ComboBox2", "ComboBox3", "ComboBox8", "ComboBox4",
         "ComboBox9", "ComboBox57", "ComboBox5", "ComboBox10", "ComboBox58", "ComboBox6", "ComboBox11", "ComboBox59",
         "ComboBox7", "ComboBox12", "ComboBox56", "Edit4", "Edit9", "ComboBox13", "DateTimePicker1", "ComboBox47",
         "Edit10", "Edit2", "DateTimePicker2", "Button1", "Button4", "Button2", "Button3"}},
       {1,
        {"PageControl1", "DateTimePicker4", "ComboBox63", "ComboBox25", "ComboBox17", "ComboBox30", "ComboBox32",
         "ComboBox33", "ComboBox23", "ComboBox19", "CheckBox10", "Edit1", "ComboBox26", "ComboBox27", "ComboBox24",
         "ComboBox21", "ComboBox22", "DateTimePicker5", "DateTimePicker6", "CheckBox3", "Button5", "CheckBox4",
         "Button6", "Edit19", "CheckBox5", "Edit6", "CheckBox6", "RadioGroup1_0", "Button10", "Button1", "Button4",
         "Button2", "Button3"}},
       {2,
        {"PageControl1", "ComboBox20", "ComboBox14", "ComboBox28", "ComboBox15", "Edit8", "ComboBox18",
         "DateTimePicker3", "ComboBox29", "ComboBox16", "ComboBox64", "Edit20", "Edit21", "Edit11", "Edit12",
         "Edit13", "Edit14", "Edit15", "Edit16", "CheckBox1", "CheckBox2", "CheckBox9", "Edit5", "CheckBox15",
         "Button1", "Button4", "Button2", "Button3"}},
       {3,
        {"PageControl1", "ComboBox36", "ComboBox41", "ComboBox35", "ComboBox34", "CheckBox14", "ComboBox38",
         "ComboBox39", "ComboBox37", "DateTimePicker7", "CheckBox7", "Button7", "ComboBox40", "DateTimePicker8",
         "CheckBox8", "Button8", "Edit17", "Button3"}},
       {4,
        {"PageControl1", "ComboBox55", "CheckBox13", "ComboBox48", "CheckBox12", "Edit27", "DateTimePicker9",
         "CheckBox11", "Edit30", "ComboBox52", "DateTimePicker10", "ComboBox53", "DateTimePicker11", "ComboBox51",
         "ComboBox54", "DateTimePicker13", "CheckBox21", "Button11", "Button12", "ComboBox49", "ComboBox50",
         "DateTimePicker12", "Edit3", "Button9", "Button13", "Button1", "Button4", "Button3"}},
       {5,
        {"PageControl1", "DateTimePicker14", "ComboBox62", "ComboBox42", "ComboBox45", "ComboBox60", "ComboBox61",
         "ComboBox44", "ComboBox43", "Edit18", "CheckBox20", "ComboBox65", "ComboBox66", "Edit26", "Edit7", "Edit22",
         "Edit24", "CheckBox18", "CheckBox19", "Edit31", "ComboBox67", "RadioGroup2_0", "CheckBox17", "Button1",
         "Button4", "Button2", "Button3"}},
       {6,
        {"PageControl1", "ComboBox68", "DateTimePicker15", "Edit23", "ComboBox69", "ComboBox70", "ComboBox71",
         "Edit25", "Edit29", "Button1", "Button4", "Button2", "Button3"}}});
}

}  // namespace
}  // namespace passport_test
