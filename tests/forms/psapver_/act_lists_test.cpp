// The act lists of the three act tabs by sort order: Enter in the selector, the order of the
// act numbers, the periods, the filters, their stop and empty messages, and the count in the
// status bar.

#include "app/lookup_combo.h"
#include "app/status_bar.h"
#include "forms/psapver_/act_lists.h"
#include "forms/psapver_/eklz_tab.h"
#include "forms/psapver_/withdrawal_tab.h"
#include "forms/psapver_/zero_act_tab.h"
#include "passport_fixture.h"
#include "support/typing.h"

#include <QDateEdit>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace passport_test {
namespace {

using forms::psapver::ActList;

// The parameter of the suite: add(), list_of() and message_for() switch on it to pick the table,
// the ActList and the message text of the tab under test.
enum class Tab { Eklz, Zero, Withdrawal };

// Supplies the last part of each test's name. Googletest takes letters, digits and underscores
// there and wants each name different, so a new tab needs its own case here.
QString tab_name(Tab tab) {
  switch (tab) {
    case Tab::Eklz: return QStringLiteral("Eklz");
    case Tab::Zero: return QStringLiteral("Zero");
    case Tab::Withdrawal: return QStringLiteral("Withdrawal");
  }
  return {};
}


// A test fills the table with add(), opens the form, takes its ActList and presses Enter through
// list_by(). The list's widgets are reached by pointer and belong to the form, so the form must
// live as long as the list is used.
class ActListsTest : public PassportTest, public ::testing::WithParamInterface<Tab> {
 protected:
  // The tests compare whole lists and exact counts, so one leftover row would turn "Всего записей
  // 4" into 5 on the EKLZ tab.
  void SetUp() override {
    // The seeded "no replacement" row stays out of the EKLZ lists.
    exec("delete from eklzchange");
  }

  // An act with what it is filed under.
  void add(const QString& number, QDate date, int client = kCentre, int kkm = 0, int master = kMaster,
           const QString& contract = {}) {
    // The same arguments go to a different table on each tab. The contract is stored for EKLZ
    // only; the two other tables are filled without it.
    switch (GetParam()) {
      case Tab::Eklz:
        exec("insert into eklzchange (eklzchangenum, eklzchangedate, eklzchangeklientid, eklzchangekkmid, "
             "eklzchangemastid, eklzchangedognum) values (?, ?, ?, ?, ?, ?)",
             {number, date, client, kkm, master, contract});
        break;
      case Tab::Zero:
        // The master's column is spelled aktzeromasdid in this table, unlike eklzchangemastid and
        // kkmendmastid.
        exec("insert into aktzero (aktzeronum, aktzerodate, aktzeroklientid, aktzerokkmid, aktzeromasdid) "
             "values (?, ?, ?, ?, ?)",
             {number, date, client, kkm, master});
        break;
      case Tab::Withdrawal:
        exec("insert into kkmend (kkmendnum, kkmenddate, kkmendclientid, kkmendkkmid, kkmendmastid) "
             "values (?, ?, ?, ?, ?)",
             {number, date, client, kkm, master});
        break;
    }
  }

  ActList list_of(forms::Tpaspver& w) const {
    switch (GetParam()) {
      case Tab::Eklz: return forms::psapver::eklz_act_list(*w.eklz);
      case Tab::Zero: return forms::psapver::zero_act_list(*w.zero);
      case Tab::Withdrawal: return forms::psapver::withdrawal_act_list(*w.withdrawal);
    }
    return {};
  }

  // Chooses the sort order and presses Enter in the selector, as the operator does.
  void list_by(const ActList& list, const QString& item) {
    // findText() compares the whole text by default, so an item must be passed exactly, with the
    // space that ends "ПО ГГГГ ". It returns -1 when there is no such item.
    const int at = list.selector->findText(item);
    // A fatal assertion leaves only the function it stands in: the helper stops before index -1 is
    // set, and the calling test goes on.
    ASSERT_GE(at, 0) << item.toStdString();
    list.selector->setCurrentIndex(at);
    // Cleared after the choice and before Enter, so dialogs.shown holds what this one Enter
    // brought up. The tests rely on it and do not clear between calls.
    dialogs.clear();
    support::press_key(list.selector, Qt::Key_Return);
  }

  // Keeps the order of the drop-down, so comparing the result checks the sorting as well as the
  // content.
  static QStringList numbers(const app::LookupCombo& acts) {
    QStringList out;
    for (const auto& item : acts.items()) out << item.text;
    return out;
  }

  static QString count(forms::Tpaspver& w) { return app::status_panel_text(*w.StatusBar1, 2); }

  // The texts are passed in the order of the tabs in the enum.
  QString message_for(const QString& eklz, const QString& zero, const QString& withdrawal) const {
    switch (GetParam()) {
      case Tab::Eklz: return eklz;
      case Tab::Zero: return zero;
      case Tab::Withdrawal: return withdrawal;
    }
    return {};
  }

  // An empty result is a plain message with a question icon. It waits for no answer, so the tests
  // queue none for it.
  Shown empty_message(const QString& text) const {
    return {Shown::Kind::Message, text, QStringLiteral("Ошибка выполнения запроса"), app::Icon::Question};
  }
};

TEST_P(ActListsTest, TheSelectorOffersItsItemsTheFirstSelected) {
  auto w = open();
  const ActList list = list_of(*w);
  QStringList items;
  for (const auto& item : list.selector->items()) items << item.text;
  QStringList expected{"НЕТ СОРТИРОВКИ", "ПО КЛИЕНТУ", "ПО ККТ", "ПО НОМЕРУ ККМ"};
  // The extra item moves the ones after it by one: "ПО МАСТЕРУ" has index 5 on the EKLZ tab and 4
  // on the others. That is why list_by() looks items up by text.
  if (GetParam() == Tab::Eklz) expected << "ПО ДОГОВОРУ";
  expected << "ПО МАСТЕРУ" << "ПО ДДММГГГГ" << "ПО ММГГ" << "ПО ГГГГ ";
  EXPECT_EQ(items, expected);
  EXPECT_EQ(list.selector->currentIndex(), 0);
}

// Acts 9 and 10: as integers 10 comes last, so all acts select act 10; a filtered list is ordered
// the same way and selects its first act.
TEST_P(ActListsTest, ActNumbersAreOrderedAsIntegers) {
  // Added out of order, so the order of insertion cannot pass for sorting. Sorted as text the four
  // acts would read 1, 10, 2, 9.
  for (const char* n : {"10", "9", "2"}) add(n, QDate(2008, 2, 10));
  add("1", QDate(2008, 3, 1));
  auto w = open();
  const ActList list = list_of(*w);

  list_by(list, "НЕТ СОРТИРОВКИ");
  EXPECT_EQ(numbers(*list.acts), (QStringList{"1", "2", "9", "10"}));
  EXPECT_EQ(list.acts->currentText(), "10");
  EXPECT_EQ(count(*w), "Всего записей 4");

  // Act 1 is dated 1 March and drops out, which leaves three of the four acts.
  list.date->setDate(QDate(2008, 2, 10));
  list_by(list, "ПО ДДММГГГГ");
  EXPECT_EQ(numbers(*list.acts), (QStringList{"2", "9", "10"}));
  EXPECT_EQ(list.acts->currentText(), "2");
  EXPECT_EQ(count(*w), "Всего записей 3");
  EXPECT_TRUE(dialogs.shown.empty());
}

// The dates stand on both sides of each bound. For 15 February 2008 the month runs from the 1st to
// the 29th, a leap year, and holds acts 2 and 3; the year adds 1 and 4, while 31 December 2007 and
// 1 January 2009 fall outside.
TEST_P(ActListsTest, PeriodsIncludeTheirBoundsOnly) {
  add("1", QDate(2008, 1, 31));
  add("2", QDate(2008, 2, 1));
  add("3", QDate(2008, 2, 29));
  add("4", QDate(2008, 3, 1));
  add("5", QDate(2007, 12, 31));
  add("6", QDate(2009, 1, 1));
  auto w = open();
  const ActList list = list_of(*w);
  list.date->setDate(QDate(2008, 2, 15));

  const struct {
    const char* item;
    QStringList acts;
  } cases[] = {
      {"ПО ММГГ", {"2", "3"}},
      {"ПО ГГГГ ", {"1", "2", "3", "4"}},
      {"ПО ДДММГГГГ", {}},
  };
  // The day, which finds nothing, must stay the last case: list_by() clears the dialogs on each
  // pass, so the check after the loop sees the messages of the last case alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    list_by(list, c.item);
    EXPECT_EQ(numbers(*list.acts), c.acts);
    EXPECT_EQ(count(*w), QStringLiteral("Всего записей %1").arg(c.acts.size()));
  }
  // The day: no act on 15 February.
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{empty_message(message_for("Нет актов замены ЭКЛЗ на текущую дату!",
                                                                         "Нет актов обнуления на текущую дату!",
                                                                         "Нет актов на текущую дату!"))}));
  // The edit text goes with the items; otherwise an act of the previous list would still look
  // chosen.
  EXPECT_TRUE(list.acts->currentText().isEmpty());
}

// Each filter lists the acts of the field's choice only, another client's, register's, model's
// or master's acts left out.
TEST_P(ActListsTest, FiltersListTheActsOfTheChosenField) {
  // A second model and a second master, both with id 2, for the act that the filters must leave
  // out.
  exec("insert into kkt (kktid, kktname, kktnumcount, kktstringcount, kkteklz, kktstring) "
       "values (2, 'АМС-100К', 8, 0, 0, 0)");
  exec("insert into \"sotr\" (sotrid, sotrnameshort) values (2, 'ПЕТРОВ П.П.')");
  const int other = client(QStringLiteral("ДРУГОЙ"), QStringLiteral("6300000001"));
  const int mine = kkm(QStringLiteral("11111111"));
  const int theirs = kkm(QStringLiteral("22222222"), other, 0, 2);
  // Act 8 differs from acts 3 and 7 in client, register, model, master and contract, so every
  // filter must give the same two acts. Its contract "120" begins with "12", which shows that the
  // whole number is compared.
  add("7", QDate(2008, 5, 5), kCentre, mine, kMaster, "12");
  add("8", QDate(2008, 5, 5), other, theirs, 2, "120");
  // Added last and dated a day later than act 7, yet expected first, because the order is by
  // number.
  add("3", QDate(2008, 5, 6), kCentre, mine, kMaster, "12");
  card.client_no = kCentre;
  auto w = open();
  const ActList list = list_of(*w);
  list.client->select_id(kCentre);
  list.model->select_id(kModel);
  list.kkm->set_items({{QStringLiteral("11111111"), mine}});
  list.master->select_id(kMaster);

  QStringList items{"ПО КЛИЕНТУ", "ПО ККТ", "ПО НОМЕРУ ККМ", "ПО МАСТЕРУ"};
  if (GetParam() == Tab::Eklz) {
    list.contract->setEditText(QStringLiteral("12"));
    items << "ПО ДОГОВОРУ";
  }
  for (const QString& item : items) {
    SCOPED_TRACE(item.toStdString());
    list_by(list, item);
    EXPECT_EQ(numbers(*list.acts), (QStringList{"3", "7"}));
    EXPECT_EQ(list.acts->currentText(), "3");
    EXPECT_EQ(count(*w), "Всего записей 2");
  }
  EXPECT_TRUE(dialogs.shown.empty());

  // A contract number longer than any stored one is found nowhere.
  if (GetParam() == Tab::Eklz) {
    list.contract->setEditText(QStringLiteral("123456789012"));
    list_by(list, "ПО ДОГОВОРУ");
    EXPECT_EQ(dialogs.shown, (std::vector<Shown>{empty_message("Нет актов замены ЭКЛЗ на текущий договор!")}));
  }

  // The other model has only the other act.
  list.model->select_id(2);
  list_by(list, "ПО ККТ");
  EXPECT_EQ(numbers(*list.acts), (QStringList{"8"}));
}

// Act 1 is listed first so that the two outcomes can be told apart: a stop for a missing field
// keeps it in the list, an empty result removes it.
TEST_P(ActListsTest, AFilterWithoutItsFieldStopsAndAnEmptyResultSaysSo) {
  add("1", QDate(2008, 5, 5));
  card.client_no = 0;
  auto w = open();
  const ActList list = list_of(*w);
  list_by(list, "НЕТ СОРТИРОВКИ");
  ASSERT_EQ(numbers(*list.acts), (QStringList{"1"}));

  // No client chosen: the stop leaves the list as it was.
  list.client->setCurrentIndex(-1);
  list_by(list, "ПО КЛИЕНТУ");
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error("Укажите клиента!")}));
  EXPECT_EQ(w->focusWidget(), list.client);
  EXPECT_EQ(numbers(*list.acts), (QStringList{"1"}));
  // After a stop the panel reads 0 although act 1 is still in the list, so the count cannot be
  // taken for the number of items shown.
  EXPECT_EQ(count(*w), "Всего записей 0");

  list.kkm->clear_items();
  list_by(list, "ПО НОМЕРУ ККМ");
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error("Укажите номер ККМ!")}));

  list.master->setCurrentIndex(-1);
  list_by(list, "ПО МАСТЕРУ");
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error("Укажите мастера !")}));
  EXPECT_EQ(w->focusWidget(), list.master);

  if (GetParam() == Tab::Eklz) {
    list.contract->setEditText(QString());
    list_by(list, "ПО ДОГОВОРУ");
    EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error("Укажите номер договора!")}));
  }

  // A month without acts.
  list.date->setDate(QDate(2008, 6, 1));
  list_by(list, "ПО ММГГ");
  // The withdrawal tab speaks of the month here and of the date for a single day; the other two
  // use the date text for both.
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{empty_message(message_for(
                               "Нет актов замены ЭКЛЗ на текущую дату!", "Нет актов обнуления на текущую дату!",
                               "Нет актов на текущий месяц!"))}));
  EXPECT_TRUE(numbers(*list.acts).isEmpty());
  EXPECT_EQ(count(*w), "Всего записей 0");

  // A client without acts.
  const int other = client(QStringLiteral("ДРУГОЙ"), QStringLiteral("6300000001"));
  // The client was added after the form was opened, so it is put into the combo by hand.
  // set_items() leaves it chosen, or the filter would stop with "Укажите клиента!".
  list.client->set_items({{QStringLiteral("ДРУГОЙ"), other}});
  list_by(list, "ПО КЛИЕНТУ");
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{empty_message(message_for(
                               "Нет актов замены ЭКЛЗ на текущего клиента!", "Нет актов обнуления на текущего клиента!",
                               "Нет актов на текущего клиента!"))}));
}

// Each test runs three times, under names such as
// ActTabs/ActListsTest.PeriodsIncludeTheirBoundsOnly/Eklz.
INSTANTIATE_TEST_SUITE_P(ActTabs, ActListsTest, ::testing::Values(Tab::Eklz, Tab::Zero, Tab::Withdrawal),
                         [](const auto& info) { return tab_name(info.param).toStdString(); });

}  // namespace
}  // namespace passport_test
