/*
 * Drives the reference books window, nineteen tabs over one shared grid, through its handlers and
 * through real keys and clicks, then compares the dialogs shown and the rows in the database. A
 * typical step types into fields by component name, queues the answer to the confirmation
 * question, calls the add or change handler and reads the table back. Tables of cases repeat the
 * add, pick and change checks across the tabs. Separate tests cover what is special to streets,
 * tariffs, employees without a date, field widths, upper case and tab order.
 */
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/result_grid.h"
#include "app/writing.h"
#include "forms/spravochnik_/add_reference_entry.h"
#include "forms/spravochnik_/spravochnik_.h"
#include "sprav_fields.h"
#include "support/refusals.h"
#include "support/test_database.h"
#include "support/bindings.h"
#include "support/typing.h"
#include "support/tab_order.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using app::Icon;
using forms::TSprav;
using sprav_test::field_text;
using sprav_test::set_field;
using support::Shown;

const QString kCancel = QStringLiteral("Отмена записи");

// Declined and refused writes appear under the caption kCancel with a warning icon, while errors
// carry the application title. Comparing whole Shown values checks text, caption and icon at once.
Shown warning(const QString& text) { return {Shown::Kind::Message, text, kCancel, Icon::Warning}; }
Shown error(const QString& text) { return {Shown::Kind::Message, text, app::kTitle, Icon::Error}; }
Shown question(const QString& text, const QString& caption) {
  return {Shown::Kind::Question, text, caption, Icon::Question};
}
const Shown kAddQuestion =
    question(QStringLiteral("Вы хотите добавить новое значение?"), QStringLiteral("Добавление нового значения"));
const Shown kChangeQuestion =
    question(QStringLiteral("Вы хотите изменить старое значение?"), QStringLiteral("Изменение старого значения"));

// The grid's row as "a|b|c"; row 0 is the title row.
QString grid_row(const TSprav& w, int row) {
  QStringList cells;
  // The grid's cell takes the column first and the row second.
  for (int c = 0; c < w.StringGrid1->column_count(); ++c) cells << w.StringGrid1->cell(c, row);
  return cells.join(u'|');
}

class SpravTest : public support::SessionTest {
 protected:
  // Answers the add question Yes and presses "Добавить"; returns what was shown.
  std::vector<Shown> add(TSprav& w) {
    // Clearing first means the returned list holds this add alone. The Yes is queued before the
    // click because the handler asks its question while it runs.
    dialogs.clear();
    dialogs.answer({true});
    w.Button1Click();
    return dialogs.shown;
  }
  // Does for the change question what add does for its own. The record is found by the key in the
  // tab's id field, so tests that expect a write pick a row first.
  std::vector<Shown> change(TSprav& w) {
    dialogs.clear();
    dialogs.answer({true});
    w.Button3Click();
    return dialogs.shown;
  }
  // Selects the row and calls the double-click handler directly. Row 0 is the title row, so the
  // first record is row 1.
  void pick(TSprav& w, int row) {
    w.StringGrid1->set_current_row(row);
    w.StringGrid1DblClick();
  }
};

// The common pattern, told on "Город".
TEST_F(SpravTest, TownsAreListedAddedRefusedAsDuplicatesPickedAndChanged) {
  TSprav w(tdm);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Справочники"));
  EXPECT_EQ(w.PageControl1->count(), 19);
  EXPECT_EQ(w.PageControl1->currentIndex(), 0);
  EXPECT_EQ(w.PageControl1->tabText(0), QStringLiteral("Город"));
  EXPECT_EQ(grid_row(w, 0), QStringLiteral("ID|Город|Область|Сокр.|Полное наименование"));
  EXPECT_EQ(grid_row(w, 1), QStringLiteral("1|ТОЛЬЯТТИ|САМАРСКАЯ ОБЛ|Г|ГОРОД"));
  EXPECT_TRUE(dialogs.shown.empty());

  // Not confirmed: nothing written.
  set_field(w, "Edit1", "  ТОЛЬЯТТИ ");
  set_field(w, "Edit2", "САМАРСКАЯ ОБЛ");
  set_field(w, "Edit68", " Г");
  set_field(w, "Edit69", "ГОРОД ");
  dialogs.answer({false});
  w.Button1Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAddQuestion, warning(QStringLiteral("Новое значение не добавлено"))}));

  // The same town in the same region is refused; the fields come back trimmed.
  EXPECT_EQ(add(w), (std::vector<Shown>{kAddQuestion, warning(QStringLiteral("Такой город уже есть!"))}));
  EXPECT_EQ(field_text(w, "Edit1"), QStringLiteral("ТОЛЬЯТТИ"));
  EXPECT_EQ(field_text(w, "Edit69"), QStringLiteral("ГОРОД"));
  EXPECT_EQ(exec("select count(*) from citi"), 1);

  // The same name in another region is a town of its own; the grid is loaded again.
  set_field(w, "Edit2", "  УЛЬЯНОВСКАЯ ОБЛ ");
  // Only the region was typed anew; the other three fields still hold the trimmed values left by
  // the refused add.
  EXPECT_EQ(add(w), std::vector<Shown>{kAddQuestion});
  EXPECT_EQ(rows_of("select cityname, cityregion, citytypeshort, citytypelong from citi where citiid > 1"),
            std::vector<QString>{"ТОЛЬЯТТИ|УЛЬЯНОВСКАЯ ОБЛ|Г|ГОРОД"});
  EXPECT_EQ(w.StringGrid1->record_count(), 2);
  EXPECT_EQ(field_text(w, "Edit2"), QStringLiteral("УЛЬЯНОВСКАЯ ОБЛ"));

  // A row pick fills every field; a change writes them back as they stand.
  int samara_row = 0;
  for (int r = 1; r < w.StringGrid1->row_count(); ++r)
    if (w.StringGrid1->cell(2, r) == QStringLiteral("САМАРСКАЯ ОБЛ")) samara_row = r;
  ASSERT_GT(samara_row, 0);
  pick(w, samara_row);
  // Edit59 receives the key of the picked record, and the changes below write to that record.
  EXPECT_EQ(field_text(w, "Edit59"), QStringLiteral("1"));
  EXPECT_EQ(field_text(w, "Edit2"), QStringLiteral("САМАРСКАЯ ОБЛ"));
  // The values are the record's own, and the change passes without a duplicate warning.
  EXPECT_EQ(change(w), std::vector<Shown>{kChangeQuestion});
  EXPECT_EQ(rows_of("select cityname, cityregion, citytypeshort, citytypelong from citi where citiid = 1"),
            std::vector<QString>{"ТОЛЬЯТТИ|САМАРСКАЯ ОБЛ|Г|ГОРОД"});

  set_field(w, "Edit1", "ЖИГУЛЕВСК");
  set_field(w, "Edit68", " Г ");  // a change does not trim
  EXPECT_EQ(change(w), std::vector<Shown>{kChangeQuestion});
  EXPECT_EQ(text_of("select citytypeshort from citi where citiid = 1"), QStringLiteral(" Г "));
  // The grid already has the new name, so it is loaded again after a change as it is after an add.
  EXPECT_EQ(w.StringGrid1->cell(1, 1), QStringLiteral("ЖИГУЛЕВСК"));

  // The change helper answers Yes, so the declined change is spelled out here.
  dialogs.clear();
  dialogs.answer({false});
  w.Button3Click();
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{kChangeQuestion, warning(QStringLiteral("Старое значение не изменено"))}));
}

TEST_F(SpravTest, RefusedWritesShowTheInputErrorAndLeaveTheTableAlone) {
  // The condition looks at the new row's value, so only writes carrying ОТКАЗ fail here. The
  // change further down uses Г, gets past this condition and fails for its missing key instead.
  support::refuse_writes(tdm.database(), QStringLiteral("citi"), QStringLiteral("new.citytypeshort = 'ОТКАЗ'"));
  TSprav w(tdm);
  set_field(w, "Edit1", "САМАРА");
  set_field(w, "Edit68", "ОТКАЗ");
  EXPECT_EQ(add(w),
            (std::vector<Shown>{kAddQuestion,
                                {Shown::Kind::Message, app::kInsertFailed, app::kInputErrorCaption, Icon::Error}}));
  EXPECT_EQ(exec("select count(*) from citi"), 1);

  // A change with no row picked: the empty key is refused by the database.
  set_field(w, "Edit68", "Г");
  EXPECT_EQ(change(w),
            (std::vector<Shown>{kChangeQuestion,
                                {Shown::Kind::Message, app::kUpdateFailed, app::kInputErrorCaption, Icon::Error}}));
  EXPECT_EQ(rows_of("select cityname from citi"), std::vector<QString>{"ТОЛЬЯТТИ"});
}

// One add per tab: the fields as typed, the row written after normalising, then the same add
// refused with the tab's warning, then one key value changed (added again, or still refused).
struct AddCase {
  const char* name;
  int tab;
  std::vector<std::pair<QString, QString>> fields;
  // Has to leave out the rows the test database starts with, as "descrid > 1" does, because the
  // test counts the result: one row after the first add, two after a varied one.
  QString written_sql;
  // The expected row with its columns joined by |, in the order written_sql selects them.
  QString written;
  // The text of the warning shown when the same entry is added a second time.
  QString duplicate;
  std::pair<QString, QString> vary;  // a key field given another value
  // True where the varied value makes the entry a new one, false where the tab's duplicate check
  // does not look at that field and refuses the add again.
  bool vary_added;
  // Statements run before the window is created, so that its lookups already list the added rows.
  QStringList fixture = {};
};

// The typed values show what each tab normalises. A model version 5 is stored as 05 and its empty
// counts as 0; the version sheet turns 3 into 03 and an empty Edit24 into 00. Trimming is not
// uniform: Edit74 of the inspectorate, Edit28 and Edit30 of the employee, and Edit41 and Edit42 of
// the zeroing kind keep their blanks.
const AddCase kAddCases[] = {
    {"pseudonym",
     1,
     {{"Edit3", " ромашка "}, {"Edit4", " 22-33 "}, {"Edit5", "петров"}, {"Edit6", "адрес "}},
     "select descrname, descrtel, descrmenedger, descradres from descr where descrid > 1",
     "РОМАШКА|22-33|ПЕТРОВ|АДРЕС",
     "Такой псевдоним уже есть!",
     {"Edit5", "СИДОРОВ"},
     false},
    {"inspectorate",
     2,
     {{"Edit7", "ИФНС N2"},
      {"ComboBox1", "ТОЛЬЯТТИ"},
      {"Edit72", " 6320 "},
      {"Edit76", " 22 "},
      {"Edit73", " УЛ МИРА "},
      {"Edit74", " ПН "},
      {"Edit75", " ИВАНОВА "},
      {"Edit77", " НЕТ "}},
     "select ifnsname, ifnsinn, ifnstelefon, ifnsadres, ifnsinspektor, ifnsworkdate, ifnspropert, ifnsidcity "
     "from ifns where ifnsid > 1 order by ifnsid",
     "ИФНС N2|6320|22|УЛ МИРА|ИВАНОВА| ПН |НЕТ|1",
     "Такая ИФНС уже есть!",
     {"ComboBox1", "САМАРА"},
     true,
     {"insert into citi (citiid, cityname) values (2, 'САМАРА')"}},
    {"model",
     3,
     {{"Edit8", " МЕРКУРИЙ-115Ф "},
      {"Edit9", "5"},
      {"Edit26", ""},
      {"Edit27", " "},
      {"CheckBox1", "1"},
      {"CheckBox3", "0"},
      {"Edit50", "АВЛГ.1"}},
     "select kktname, kktver, kktformular, kktnumcount, kktstringcount, kkteklz, kktstring from kkt "
     "where kktid > 1 order by kktid",
     "МЕРКУРИЙ-115Ф|05|АВЛГ.1|0|0|0|1",
     "Такой KKT уже есть!",
     {"Edit9", "6"},
     true},
    {"contract status",
     4,
     {{"Edit10", " приостановлен"}, {"Edit11", "пр "}},
     "select statusdogname, statusdognameshort from statusdog where statusdogid > 2 order by statusdogid",
     "ПРИОСТАНОВЛЕН|ПР",
     "Такой статус договора уже есть!",
     {"Edit11", "ПРИОС"},
     true},
    {"activity",
     6,
     {{"Edit12", " общепит "}, {"Edit13", " 5530"}},
     "select typedescdesc, typedescform from typedescr where typedescid > 1",
     "5530|ОБЩЕПИТ",
     "Такой вид деятельности уже есть!",
     {"Edit13", "5531"},
     false},
    {"contract type",
     7,
     {{"Edit19", " ремонт "}, {"Edit20", ""}},
     "select typedogname, typedogprice from typedog where typedogid > 1",
     "РЕМОНТ|0",
     "Такой тип договора уже есть!",
     {"Edit20", "5"},
     false},
    {"trade point",
     8,
     {{"Edit14", " киоск"}},
     "select typettname from typett where typettid > 1",
     "КИОСК",
     "Такая торговая точка уже есть!",
     {},
     false},
    {"legal form",
     9,
     {{"Edit15", " ип"}, {"Edit16", "индивидуальный предприниматель "}, {"CheckBox2", "0"}},
     "select typeformshortname, typeformlongname, typeformboolean from \"TypeForm\" where typeformid > 1",
     "ИП|ИНДИВИДУАЛЬНЫЙ ПРЕДПРИНИМАТЕЛЬ|0",
     "Такая форма деятельности уже есть!",
     {"Edit16", "ДРУГОЕ"},
     false},
    {"employee",
     10,
     {{"Edit17", " ПЕТРОВ ПЕТР "},
      {"Edit18", " ПЕТРОВ П.П. "},
      {"Edit28", " 55 "},
      {"Edit29", " Г САМАРА "},
      {"Edit30", " МАСТЕР "},
      {"Edit43", " 77"},
      {"Edit44", "018 "},
      {"DateTimePicker2", "15.03.2010"}},
     "select sotrnameshort, sotrud, sotradres, sotrtel, sotrstatus, sotrplomb, sotruddate, sotrnamelong "
     "from \"sotr\" where sotrid > 1",
     "ПЕТРОВ П.П.|77|Г САМАРА| 55 | МАСТЕР |018|15.03.2010|ПЕТРОВ ПЕТР",
     "Такой сотрудник уже есть!",
     {"Edit17", "ПЕТРОВ ПАВЕЛ"},
     false},
    {"subdivision",
     11,
     {{"Edit22", " склад "}, {"Edit70", " 11 "}, {"Edit71", " ИНФО "}},
     "select subdescrname, subdescrtel, subdescrinfo, subdescrdescrid from subdescr order by subdescrid",
     "СКЛАД|11|ИНФО|1",
     "Такаое подразделение уже есть!",
     {"ComboBox3", "ВТОРОЙ"},
     true,
     {"insert into descr (descrid, descrname) values (2, 'ВТОРОЙ')"}},
    {"version sheet",
     12,
     {{"ComboBox4", "ЭЛВЕС-МИКРО-К"},
      {"ComboBox5", "01"},
      {"ComboBox6", "ФП"},
      {"Edit23", " 3"},
      {"Edit25", " абв "},
      {"Edit24", ""}},
     "select vedverkktid, vedververkkt, vedvernameid, vedvernameidtext, vedvernameidnum, vedvernameidpo "
     "from vedver order by vedverid",
     "1|01|ФП|АБВ|03|00",
     "Такое наименование уже есть!",
     {"Edit24", "1"},
     true},
    {"zeroing kind",
     14,
     {{"Edit40", " ПРОДАЖА "}, {"Edit41", " ПОЛНОЕ "}, {"Edit42", " ОПИСАНИЕ "}},
     "select typeaktzeroshortname, typeaktzerolongname, typeaktzerodescription from typeaktzero "
     "where typeaktzeroid > 1",
     "ПРОДАЖА| ПОЛНОЕ | ОПИСАНИЕ ",
     "Такой тип акта обнуения уже есть!",
     {"Edit41", "ДРУГОЕ"},
     false},
    {"model version",
     15,
     {{"ComboBox9", "ЭЛВЕС-МИКРО-К"}, {"Edit45", " v1.2 "}},
     "select pvpokkmkktid, pvpokkmver from pvpokkm order by pvpokkmid",
     "1|v1.2",
     "Такая версия ККМ уже есть!",
     {"ComboBox9", "АМС-100К"},
     true,
     {"insert into kkt (kktid, kktname, kktver) values (2, 'АМС-100К', '01')"}},
    {"urgency",
     16,
     {{"Edit46", " СРОЧНАЯ "}, {"Edit47", " СР"}},
     "select zvkspeedname, zvkspeednamesokr from zvkspeed where zvkspeedid > 1 order by zvkspeedid",
     "СРОЧНАЯ|СР",
     "Такая срочность заявки уже есть!",
     {"Edit47", "СРОЧ"},
     true},
    {"request status",
     17,
     {{"Edit48", " ЗАКРЫТА "}, {"Edit49", "ЗАКР "}},
     "select zvktypename, zvktypenamesokr from zvktype where zvktypeid > 1 order by zvktypeid",
     "ЗАКРЫТА|ЗАКР",
     "Такой статус заявки уже есть!",
     {"Edit48", "ЗАКРЫТА НАВСЕГДА"},
     true},
    {"tariff",
     18,
     {{"Edit51", " ТО-2 "},
      {"Edit52", " ОБСЛУЖИВАНИЕ "},
      {"Edit53", " 1500,5 "},
      {"Edit54", " dog2.doc "},
      {"Edit55", ""}},
     "select pricetoname, pricetoshortname, pricetodogname, pricetoprice, pricetonumprice from priceto "
     "where pricetoid > 1",
     "ОБСЛУЖИВАНИЕ|ТО-2|dog2.doc|1500,5|0",
     "Такой тариф уже есть!",
     {"Edit52", "ДРУГОЙ"},
     false},
};

class SpravAddTest : public SpravTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(SpravAddTest, NormalisesWritesAndRefusesTheDuplicate) {
  const AddCase& c = GetParam();
  // The fixture goes in first because the window reads its lookups from these tables.
  for (const QString& sql : c.fixture) exec(sql);
  TSprav w(tdm);
  w.show_tab(c.tab);
  // The fields are typed again before each add: a reload puts the lookups back on their first item.
  const auto type = [&] {
    for (const auto& [name, value] : c.fields) set_field(w, name, value);
  };

  type();
  EXPECT_EQ(add(w), std::vector<Shown>{kAddQuestion});
  EXPECT_EQ(rows_of(c.written_sql), std::vector<QString>{c.written});

  type();
  EXPECT_EQ(add(w), (std::vector<Shown>{kAddQuestion, warning(c.duplicate)}));
  // The refused add must not have written a second copy.
  EXPECT_EQ(rows_of(c.written_sql).size(), 1u);

  // A case without a varied field, such as the trade point with its single name, is finished here.
  if (c.vary.first.isEmpty()) return;
  type();
  // Runs after type() so that it replaces the value typed there. It may also set a field the case
  // does not list, as ComboBox3 of the subdivision.
  set_field(w, c.vary.first, c.vary.second);
  if (c.vary_added) {
    EXPECT_EQ(add(w), std::vector<Shown>{kAddQuestion});
    EXPECT_EQ(rows_of(c.written_sql).size(), 2u);
  } else {
    EXPECT_EQ(add(w), (std::vector<Shown>{kAddQuestion, warning(c.duplicate)}));
    EXPECT_EQ(rows_of(c.written_sql).size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Tabs, SpravAddTest, ::testing::ValuesIn(kAddCases), [](const auto& info) {
  // A parameterised test's name may hold only letters, digits and underscores, so "contract
  // status" becomes contract_status. The pick and change tables further down already use names in
  // that form.
  std::string n = info.param.name;
  for (char& ch : n)
    if (ch == ' ') ch = '_';
  return n;
});

TEST_F(SpravTest, ConstantWithAnExistingNameIsAnErrorWithTheFocusOnTheName) {
  TSprav w(tdm);
  w.show_tab(13);
  set_field(w, "Edit32", " NEWCONST ");
  set_field(w, "Edit33", "");
  set_field(w, "Edit34", " ОПИСАНИЕ ");
  EXPECT_EQ(add(w), std::vector<Shown>{kAddQuestion});
  // The empty value was stored as 0, and both the name and the description lost their blanks.
  EXPECT_EQ(rows_of("select constprogdata, constprogdescr from constprog where constprogname = 'NEWCONST'"),
            std::vector<QString>{"0|ОПИСАНИЕ"});

  set_field(w, "Edit32", "CITY_OPEN");
  set_field(w, "Edit33", "7");
  // The focus is moved to another field first; otherwise finding it on Edit32 afterwards would
  // prove nothing.
  w.edit("Edit34")->setFocus();
  EXPECT_EQ(add(w), (std::vector<Shown>{kAddQuestion, error(QStringLiteral("Такая константа уже есть!"))}));
  // focusWidget() gives the child that last received the focus within the window, so this works
  // although the window is never shown.
  EXPECT_EQ(w.focusWidget(), w.edit("Edit32"));
  EXPECT_EQ(exec("select count(*) from constprog where constprogname = 'CITY_OPEN'"), 1);
}

TEST_F(SpravTest, TabsWithoutAChangeAskAndWriteNothing) {
  // The street tab opens with the name filter АБ and the kind УЛ, so a street matching both is
  // needed for it to have a row to pick.
  exec("insert into street (streetid, streetname, streetsokr) values (1, 'АБРИКОСОВАЯ', 'УЛ')");
  TSprav w(tdm);
  for (int tab : {5, 12, 13, 15}) {
    w.show_tab(tab);
    pick(w, 1);
    // The Yes is followed by nothing: neither a warning nor an error comes after the question.
    EXPECT_EQ(change(w), std::vector<Shown>{kChangeQuestion}) << tab;
  }
  EXPECT_EQ(rows_of("select streetname from street"), std::vector<QString>{"АБРИКОСОВАЯ"});
}

TEST_F(SpravTest, AnAddWithoutASelectedLookupStopsBeforeAnyStatement) {
  TSprav w(tdm);
  w.show_tab(11);
  set_field(w, "Edit22", "СКЛАД");
  // This text matches no item, so set_field types it instead of selecting one, and the lookup has
  // no id to offer for the insert.
  set_field(w, "ComboBox3", "НЕТ ТАКОГО");
  EXPECT_EQ(add(w),
            (std::vector<Shown>{kAddQuestion, error(QStringLiteral("Не выбрано значение из списка «Псевдоним»!"))}));
  EXPECT_EQ(exec("select count(*) from subdescr"), 0);
}

// Row picks: the grid's cells, and what is read back by the row's key.
struct PickCase {
  const char* name;
  int tab;
  // Field names with the text expected after the pick, in the form field_text returns: 1 or 0 for
  // a check box, dd.MM.yyyy for a date.
  std::vector<std::pair<QString, QString>> expected;
  QStringList fixture = {};
};

// Some fixtures add a rival for the lookup: АБДУЛИНО sorts before ТОЛЬЯТТИ and АМС-100К before
// ЭЛВЕС-МИКРО-К. In a list ordered by name the expected item is then not the first, and the pick
// has to select it.
const PickCase kPickCases[] = {
    {"model_check_boxes",
     3,
     {{"Edit61", "1"}, {"Edit9", "01"}, {"Edit26", "8"}, {"CheckBox1", "0"}, {"CheckBox3", "1"}}},
    {"employee_date", 10, {{"Edit57", "1"}, {"Edit18", "ИВАНОВ И.И."}, {"DateTimePicker2", "10.01.2006"}}},
    {"inspectorate_town",
     2,
     {{"Edit58", "1"}, {"Edit72", "6320000010"}, {"ComboBox1", "ТОЛЬЯТТИ"}},
     {"insert into citi (citiid, cityname) values (2, 'АБДУЛИНО')"}},
    {"version_sheet_combos",
     12,
     {{"Edit64", "1"}, {"Edit23", "02"}, {"ComboBox4", "ЭЛВЕС-МИКРО-К"}, {"ComboBox5", "03"}, {"ComboBox6", "ДО"}},
     {"insert into kkt (kktid, kktname, kktver) values (2, 'АМС-100К', '01')",
      "insert into vedver (vedverid, vedverkktid, vedververkkt, vedvernameid, vedvernameidtext, vedvernameidnum, "
      "vedvernameidpo) values (1, 1, '03', 'ДО', 'Х', '02', '00')"}},
    {"street_read_by_key",
     5,
     {{"Edit35", "1"}, {"Edit21", "АБРИКОСОВАЯ"}, {"ComboBox2", "УЛ"}},
     {"insert into street (streetid, streetname, streetsokr) values (1, 'АБРИКОСОВАЯ', 'УЛ')"}},
};

class SpravPickTest : public SpravTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(SpravPickTest, FillsTheTabsFields) {
  const PickCase& c = GetParam();
  for (const QString& sql : c.fixture) exec(sql);
  TSprav w(tdm);
  w.show_tab(c.tab);
  // Every combo starts away from what the pick must select.
  for (const auto& [name, value] : c.expected)
    if (auto* combo = w.findChild<QComboBox*>(name)) combo->setCurrentIndex(0);
  // Each case expects the record in row 1, the first below the title row.
  pick(w, 1);
  for (const auto& [name, value] : c.expected) EXPECT_EQ(field_text(w, name), value) << name.toStdString();
  // A pick is silent: it asks nothing and reports nothing.
  EXPECT_EQ(dialogs.texts(), std::vector<QString>{});
}

INSTANTIATE_TEST_SUITE_P(Tabs, SpravPickTest, ::testing::ValuesIn(kPickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpravTest, InspectorateKeepsTheTownSelectedBeforeAnAdd) {
  exec("insert into citi (citiid, cityname) values (2, 'САМАРА')");
  TSprav w(tdm);
  w.show_tab(2);
  EXPECT_EQ(grid_row(w, 0),
            QStringLiteral("ID|Наименование|Город|Область|Адрес|Телефон|Приемные дни|Инспектор|ИHH|Доп. Информация"));
  set_field(w, "Edit7", "ИФНС САМАРЫ");
  set_field(w, "ComboBox1", "САМАРА");
  EXPECT_EQ(add(w), std::vector<Shown>{kAddQuestion});
  EXPECT_EQ(field_text(w, "ComboBox1"), QStringLiteral("САМАРА"));
  // The inspectorate stores the town's id, the 2 inserted above, and not its name.
  EXPECT_EQ(text_of("select ifnsidcity from ifns where ifnsname = 'ИФНС САМАРЫ'"), QStringLiteral("2"));
  EXPECT_EQ(w.StringGrid1->record_count(), 2);
}

TEST_F(SpravTest, SubdivisionsWarnWhenTheDefaultPseudonymIsMissing) {
  // Set before the window is created, so the tab loads with a default that no pseudonym has.
  tdm.constants.descr_open = 99;
  TSprav w(tdm);
  w.show_tab(11);
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Message,
                                                QStringLiteral("Не присвоен псевдоним для первоначальной загрузки!"),
                                                QStringLiteral("Загрузка настроек"), Icon::Warning}}));
  // After the warning the lookup still shows an existing pseudonym instead of being left blank.
  EXPECT_EQ(field_text(w, "ComboBox3"), QStringLiteral("БЕЗ ПСЕВДОНИМА"));
}

// The streets are chosen to tell the two filters apart: ЛЕНИНА is the beginning of ЛЕНИНАБАД but
// is of another kind, and МИРА shares the kind УЛ but not the beginning.
class SpravStreetTest : public SpravTest {
 protected:
  void SetUp() override {
    exec("insert into street (streetname, streetsokr) values ('ЛЕНИНАБАД', 'УЛ')");
    exec("insert into street (streetname, streetsokr) values ('ЛЕНИНА', 'ПР-КТ')");
    exec("insert into street (streetname, streetsokr) values ('МИРА', 'УЛ')");
  }
};

TEST_F(SpravStreetTest, ListsByTheBeginningOfTheNameAndTheKind) {
  TSprav w(tdm);
  EXPECT_EQ(field_text(w, "Edit21"), QStringLiteral("АБ"));
  EXPECT_EQ(field_text(w, "ComboBox2"), QStringLiteral("УЛ"));
  EXPECT_EQ(w.combo("ComboBox2")->count(), 56);
  w.show_tab(5);
  EXPECT_EQ(grid_row(w, 0), QStringLiteral("ID|Наименование|Сокращение"));
  // The starting filter АБ with УЛ matches none of the three streets, so the tab opens with its
  // titles and no records.
  EXPECT_EQ(w.StringGrid1->record_count(), 0);

  set_field(w, "Edit21", "ЛЕН");
  w.Edit21KeyDown(Qt::Key_F5);
  // ЛЕН begins two of the streets, and the kind УЛ leaves ЛЕНИНАБАД alone.
  EXPECT_EQ(w.StringGrid1->record_count(), 1);
  EXPECT_EQ(w.StringGrid1->cell(1, 1), QStringLiteral("ЛЕНИНАБАД"));
  set_field(w, "ComboBox2", "ПР-КТ");
  w.Edit21KeyDown(Qt::Key_F5);
  // With the name unchanged, switching the kind to ПР-КТ swaps the one match for the other.
  EXPECT_EQ(w.StringGrid1->cell(1, 1), QStringLiteral("ЛЕНИНА"));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SpravStreetTest, AnEmptyNameIsNoConditionAndLeavesTheGridAsItWas) {
  TSprav w(tdm);
  set_field(w, "Edit21", "");
  w.show_tab(5);  // the towns stay in the grid
  EXPECT_EQ(grid_row(w, 1), QStringLiteral("1|ТОЛЬЯТТИ|САМАРСКАЯ ОБЛ|Г|ГОРОД"));
  w.Edit21KeyDown(Qt::Key_F5);
  // Two equal errors are expected, one from opening the tab and one from F5, since both run the
  // same filter.
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error(QStringLiteral("Укажите условие отбора.")),
                                               error(QStringLiteral("Укажите условие отбора."))}));
  // The titles are those of the towns too, so the refused filter touched neither the heading row
  // nor the records.
  EXPECT_EQ(grid_row(w, 0), QStringLiteral("ID|Город|Область|Сокр.|Полное наименование"));
}

TEST_F(SpravStreetTest, AStreetWhoseNameBeginsAnotherOfTheSameKindIsAdded) {
  TSprav w(tdm);
  w.show_tab(5);
  set_field(w, "Edit21", " ленина ");
  // The table has ЛЕНИНА as ПР-КТ and ЛЕНИНАБАД as УЛ. Neither is ЛЕНИНА as УЛ, so a duplicate
  // needs the whole name and the kind to agree.
  EXPECT_EQ(add(w), std::vector<Shown>{kAddQuestion});
  EXPECT_EQ(field_text(w, "Edit21"), QStringLiteral("ЛЕНИНА"));
  EXPECT_EQ(rows_of("select streetname, streetsokr from street where streetname starting with 'ЛЕНИНА' "
                    "order by streetname, streetsokr"),
            (std::vector<QString>{"ЛЕНИНА|ПР-КТ", "ЛЕНИНА|УЛ", "ЛЕНИНАБАД|УЛ"}));
  // The filtered list is shown again.
  EXPECT_EQ(w.StringGrid1->record_count(), 2);

  // Nothing is typed again: the fields still hold the values just added, so the same add is now a
  // duplicate.
  EXPECT_EQ(add(w), (std::vector<Shown>{kAddQuestion, warning(QStringLiteral("Такая улица уже есть!"))}));
  EXPECT_EQ(exec("select count(*) from street"), 4);
}

TEST_F(SpravStreetTest, AStreetNameAtItsFullWidthIsAddedAndListed) {
  TSprav w(tdm);
  w.show_tab(5);
  // 149 letters and a percent sign make 150 characters. The % is a wildcard in an SQL LIKE
  // pattern, but here it is part of the name and has to be stored and found as such.
  const QString name = QString(149, QChar(u'Ж')) + QStringLiteral("%");
  set_field(w, "Edit21", name);
  EXPECT_EQ(add(w), std::vector<Shown>{kAddQuestion});
  EXPECT_EQ(w.StringGrid1->record_count(), 1);
  EXPECT_EQ(w.StringGrid1->cell(1, 1), name);
  dialogs.clear();
  // The filter now carries the name at its full length, and it must still find the row without
  // raising an error.
  w.Edit21KeyDown(Qt::Key_F5);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(w.StringGrid1->record_count(), 1);
}

class SpravTariffTest : public SpravTest {};

TEST_F(SpravTariffTest, AChangeWithoutAPickedTariffIsRefused) {
  TSprav w(tdm);
  w.show_tab(18);
  set_field(w, "Edit52", "ДРУГОЕ ИМЯ");
  // Edit56 is empty here and holds 77, a key without a tariff, below. Both end in the tab's own
  // warning, unlike the towns, where an empty key gets as far as the database and fails there.
  EXPECT_EQ(change(w), (std::vector<Shown>{kChangeQuestion, warning(QStringLiteral("Такого тарифа нет!"))}));
  set_field(w, "Edit56", "77");
  EXPECT_EQ(change(w), (std::vector<Shown>{kChangeQuestion, warning(QStringLiteral("Такого тарифа нет!"))}));
  EXPECT_EQ(rows_of("select pricetoname from priceto"), std::vector<QString>{"ТЕХНИЧЕСКОЕ ОБСЛУЖИВАНИЕ ККМ"});
}

TEST_F(SpravTariffTest, AnInsertKeepsThePriceListNumberAndAChangeZeroesAnEmptyOne) {
  TSprav w(tdm);
  w.show_tab(18);
  EXPECT_EQ(grid_row(w, 0), QStringLiteral("ID|Сокращение|Полное наименование|Тариф|Наименование договора|ID_P"));
  set_field(w, "Edit51", "ТО-2");
  set_field(w, "Edit52", "ОБСЛУЖИВАНИЕ");
  set_field(w, "Edit53", "1500,5");
  set_field(w, "Edit54", "dog2.doc");
  set_field(w, "Edit55", "17");
  EXPECT_EQ(add(w), std::vector<Shown>{kAddQuestion});
  EXPECT_EQ(text_of("select pricetonumprice from priceto where pricetoshortname = 'ТО-2'"), QStringLiteral("17"));
  // The grid shows the amount with a point and two decimals, 1500.50, although 1500,5 was typed;
  // the table keeps the typed form, as the last check shows.
  EXPECT_EQ(grid_row(w, 2), QStringLiteral("2|ТО-2|ОБСЛУЖИВАНИЕ|1500.50|dog2.doc|17"));

  pick(w, 2);
  EXPECT_EQ(field_text(w, "Edit56"), QStringLiteral("2"));
  set_field(w, "Edit55", "");
  EXPECT_EQ(change(w), std::vector<Shown>{kChangeQuestion});
  // The empty number is replaced by 0 in the field itself as well as in the table.
  EXPECT_EQ(field_text(w, "Edit55"), QStringLiteral("0"));
  EXPECT_EQ(rows_of("select pricetoname, pricetoprice, pricetonumprice from priceto where pricetoid = 2"),
            std::vector<QString>{"ОБСЛУЖИВАНИЕ|1500,5|0"});
}

TEST_F(SpravTariffTest, TheTemplatePickKeepsTheBareFileName) {
  tdm.templates_folder = QStringLiteral("/srv/ctokkm/templates/");
  TSprav w(tdm);
  w.show_tab(18);
  set_field(w, "Edit54", "dogovor.doc");
  // An empty path stands for a file dialog that was cancelled, and the field must keep its name.
  dialogs.choose_file(QString());
  w.Button4Click();
  EXPECT_EQ(field_text(w, "Edit54"), QStringLiteral("dogovor.doc"));
  // The dialog is opened in the configured templates folder even though the field holds a bare
  // name.
  EXPECT_EQ(dialogs.last_file_folder, tdm.templates_folder);

  dialogs.choose_file(QStringLiteral("/srv/ctokkm/templates/dog_to2.doc"));
  w.Button4Click();
  EXPECT_EQ(field_text(w, "Edit54"), QStringLiteral("dog_to2.doc"));
  // Outside Windows, QFileInfo does not take a backslash for a separator, so cutting this path
  // down to dog3.doc needs both kinds of slash to be recognised.
  dialogs.choose_file(QStringLiteral("Z:\\shablon\\dog3.doc"));
  w.Button4Click();
  EXPECT_EQ(field_text(w, "Edit54"), QStringLiteral("dog3.doc"));
}

TEST_F(SpravTariffTest, APickTakesTheStoredAmountAndTheTemplateNameKeepsItsCase) {
  // The third decimal tells the stored amount from the displayed one: the grid shows 1500.55, so a
  // pick that read the grid's cell would lose the last digit at the next change.
  exec("update priceto set pricetoprice = '1500,555' where pricetoid = 1");
  TSprav w(tdm);
  w.show_tab(18);
  EXPECT_EQ(w.StringGrid1->cell(3, 1), QStringLiteral("1500.55"));
  pick(w, 1);
  EXPECT_EQ(field_text(w, "Edit53"), QStringLiteral("1500,555"));
  auto* name = w.findChild<QLineEdit*>(QStringLiteral("Edit54"));
  name->clear();
  // Real key events pass through the field's own input handling, where a conversion to upper case
  // would take effect.
  QTest::keyClicks(name, QStringLiteral("Dogovor_TO.docx"));
  EXPECT_EQ(name->text(), QStringLiteral("Dogovor_TO.docx"));
  set_field(w, "Edit52", "ДРУГОЕ ИМЯ");
  EXPECT_EQ(change(w), std::vector<Shown>{kChangeQuestion});
  // Only the name and the template were edited, and the amount comes back with all three decimals.
  EXPECT_EQ(rows_of("select pricetoname, pricetoprice, pricetodogname from priceto where pricetoid = 1"),
            std::vector<QString>{"ДРУГОЕ ИМЯ|1500,555|Dogovor_TO.docx"});
}

TEST_F(SpravStreetTest, AStreetWithoutANameIsRefusedBeforeAnythingIsWritten) {
  TSprav w(tdm);
  w.show_tab(5);
  for (const char* blank : {"", "   "}) {
    set_field(w, "Edit21", blank);
    // Blanks alone count as no name. The add question still comes first, and the error follows the
    // Yes.
    EXPECT_EQ(add(w), (std::vector<Shown>{kAddQuestion, error(QStringLiteral("Укажите условие отбора."))})) << blank;
  }
  EXPECT_EQ(exec("select count(*) from street"), 3);
}

TEST_F(SpravTest, AnEmployeePickWithoutADateShowsNoneAndAChangeWritesNone) {
  exec("insert into \"sotr\" (sotrid, sotrnameshort, sotrnamelong) values (2, 'ААА', 'БЕЗ ДАТЫ')");
  TSprav w(tdm);
  w.show_tab(10);
  auto* date = w.findChild<QDateEdit*>(QStringLiteral("DateTimePicker2"));
  int dated = 0, undated = 0;
  // The conditional expression chooses which variable receives the row number: the row with the
  // key 2 goes to undated, the other to dated.
  for (int r = 1; r < w.StringGrid1->row_count(); ++r) (w.StringGrid1->cell(0, r) == u"2" ? undated : dated) = r;
  // The employee with a date is picked first, so that the field holds a date which the next pick
  // has to remove.
  pick(w, dated);
  EXPECT_EQ(field_text(w, "DateTimePicker2"), QStringLiteral("10.01.2006"));
  pick(w, undated);
  // The field's minimum date stands for "no date", and the text shown for it is blank.
  EXPECT_EQ(date->date(), date->minimumDate());
  EXPECT_EQ(date->text().trimmed(), QString());
  EXPECT_EQ(change(w), std::vector<Shown>{kChangeQuestion});
  // coalesce turns a NULL into "нет", so the check tells a missing date from an empty text.
  EXPECT_EQ(rows_of("select sotrnamelong, coalesce(sotruddate, 'нет') from \"sotr\" where sotrid = 2"),
            std::vector<QString>{"БЕЗ ДАТЫ|нет"});
  // A date chosen again is written.
  set_field(w, "DateTimePicker2", "01.02.2020");
  // No new pick is needed, since the key of employee 2 is still in its field.
  EXPECT_EQ(change(w), std::vector<Shown>{kChangeQuestion});
  EXPECT_EQ(text_of("select sotruddate from \"sotr\" where sotrid = 2"), QStringLiteral("01.02.2020"));
}

// Tab runs through a page's fields before it reaches the shared grid and the buttons.
TEST_F(SpravTest, TabGoesThroughTheFieldsBeforeTheGridAndTheButtons) {
  TSprav w(tdm);
  QStringList order;
  // The focus chain is a ring, so the walk ends when it returns to the window. Only widgets that
  // accept Tab and have a name are kept, which leaves out unnamed inner parts.
  for (QWidget* x = w.nextInFocusChain(); x != &w; x = x->nextInFocusChain())
    if ((x->focusPolicy() & Qt::TabFocus) && !x->objectName().isEmpty()) order << x->objectName();
  // The last four places belong to the grid and the buttons shared by all tabs, whatever fields
  // come before them.
  EXPECT_EQ(order.mid(order.size() - 4), (QStringList{"StringGrid1", "Button1", "Button3", "Button2"}));
  EXPECT_LT(order.indexOf("Edit1"), order.indexOf("Edit69"));
}

TEST_F(SpravTest, ClosingAsksAndOnlyYesCloses) {
  TSprav w(tdm);
  // One window serves both answers: after the No it must still be open and able to ask again.
  dialogs.answer({false});
  w.Button2Click();
  EXPECT_FALSE(w.closed());
  dialogs.answer({true});
  w.Button2Click();
  EXPECT_TRUE(w.closed());
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{"Вы хотите выйти?", "Вы хотите выйти?"}));
}

}  // namespace

namespace {

// One change per tab with a change: a picked row gets every field changed, and each value must
// land in its own column.
struct ChangeCase {
  const char* name;
  int tab;
  // The field that holds the record's key after a pick; its value is bound to the ? in read_sql.
  const char* id_field;
  std::vector<std::pair<QString, QString>> fields;
  QString read_sql;  // the changed row's columns in the order of fields, by its id
  // The typed values joined by |, with the id in place of a lookup's text: САМАРА reads back as 2.
  QString written;
  QStringList fixture = {};
};

// Within a case the values differ from field to field, so two swapped columns show up in the
// joined row. Tabs 5, 12, 13 and 15 have no case because a change there writes nothing.
const ChangeCase kChangeCases[] = {
    {"town", 0, "Edit59", {{"Edit1", "ЖИГУЛЕВСК"}, {"Edit2", "ОБЛАСТЬ"}, {"Edit68", "ПГТ"}, {"Edit69", "ПОСЕЛОК"}},
     "select cityname, cityregion, citytypeshort, citytypelong from citi where citiid = ?",
     "ЖИГУЛЕВСК|ОБЛАСТЬ|ПГТ|ПОСЕЛОК"},
    {"pseudonym", 1, "Edit60", {{"Edit3", "ИМЯ"}, {"Edit4", "ТЕЛ"}, {"Edit5", "МЕНЕДЖЕР"}, {"Edit6", "АДРЕС"}},
     "select descrname, descrtel, descrmenedger, descradres from descr where descrid = ?", "ИМЯ|ТЕЛ|МЕНЕДЖЕР|АДРЕС"},
    {"inspectorate",
     2, "Edit58",
     {{"Edit7", "ИФНС"},
      {"ComboBox1", "САМАРА"},
      {"Edit72", "631"},
      {"Edit76", "ТЕЛ"},
      {"Edit73", "АДРЕС"},
      {"Edit74", "ПН"},
      {"Edit75", "ИНСПЕКТОР"},
      {"Edit77", "ИНФО"}},
     "select ifnsname, ifnsidcity, ifnsinn, ifnstelefon, ifnsadres, ifnsworkdate, ifnsinspektor, ifnspropert "
     "from ifns where ifnsid = ?",
     "ИФНС|2|631|ТЕЛ|АДРЕС|ПН|ИНСПЕКТОР|ИНФО",
     {"insert into citi (citiid, cityname) values (2, 'САМАРА')"}},
    {"model",
     3, "Edit61",
     {{"Edit8", "МОДЕЛЬ"},
      {"Edit9", "07"},
      {"Edit26", "5"},
      {"Edit27", "3"},
      {"CheckBox1", "1"},
      {"CheckBox3", "0"},
      {"Edit50", "ФОРМУЛЯР"}},
     "select kktname, kktver, kktnumcount, kktstringcount, kktstring, kkteklz, kktformular from kkt where kktid = ?",
     "МОДЕЛЬ|07|5|3|1|0|ФОРМУЛЯР"},
    {"contract_status", 4, "Edit62", {{"Edit10", "ДЕЙСТВУЕТ"}, {"Edit11", "ДЕЙ"}},
     "select statusdogname, statusdognameshort from statusdog where statusdogid = ?", "ДЕЙСТВУЕТ|ДЕЙ"},
    {"activity", 6, "Edit36", {{"Edit12", "ТОРГОВЛЯ"}, {"Edit13", "4711"}},
     "select typedescform, typedescdesc from typedescr where typedescid = ?", "ТОРГОВЛЯ|4711"},
    {"contract_type", 7, "Edit37", {{"Edit19", "РЕМОНТ"}, {"Edit20", "7"}},
     "select typedogname, typedogprice from typedog where typedogid = ?", "РЕМОНТ|7"},
    {"trade_point", 8, "Edit38", {{"Edit14", "ПАВИЛЬОН"}}, "select typettname from typett where typettid = ?", "ПАВИЛЬОН"},
    {"legal_form", 9, "Edit39", {{"Edit15", "ЗАО"}, {"Edit16", "ЗАКРЫТОЕ"}, {"CheckBox2", "0"}},
     "select typeformshortname, typeformlongname, typeformboolean from \"TypeForm\" where typeformid = ?",
     "ЗАО|ЗАКРЫТОЕ|0"},
    {"employee",
     10, "Edit57",
     {{"Edit17", "ПОЛНОЕ ИМЯ"},
      {"Edit18", "ИМЯ К."},
      {"Edit28", "ТЕЛ"},
      {"Edit29", "АДРЕС"},
      {"Edit30", "ДОЛЖНОСТЬ"},
      {"Edit43", "321"},
      {"Edit44", "654"},
      {"DateTimePicker2", "01.02.2011"}},
     "select sotrnamelong, sotrnameshort, sotrtel, sotradres, sotrstatus, sotrud, sotrplomb, sotruddate "
     "from \"sotr\" where sotrid = ?",
     "ПОЛНОЕ ИМЯ|ИМЯ К.|ТЕЛ|АДРЕС|ДОЛЖНОСТЬ|321|654|01.02.2011"},
    {"subdivision",
     11, "Edit63",
     {{"Edit22", "ОФИС"}, {"ComboBox3", "ВТОРОЙ"}, {"Edit70", "ТЕЛ"}, {"Edit71", "ИНФО"}},
     "select subdescrname, subdescrdescrid, subdescrtel, subdescrinfo from subdescr where subdescrid = ?",
     "ОФИС|2|ТЕЛ|ИНФО",
     {"insert into descr (descrid, descrname) values (2, 'ВТОРОЙ')",
      "insert into subdescr (subdescrid, subdescrname, subdescrdescrid) values (1, 'СКЛАД', 1)"}},
    {"zeroing_kind", 14, "Edit65", {{"Edit40", "КОРОТКО"}, {"Edit41", "ПОЛНО"}, {"Edit42", "ОПИСАНО"}},
     "select typeaktzeroshortname, typeaktzerolongname, typeaktzerodescription from typeaktzero "
     "where typeaktzeroid = ?",
     "КОРОТКО|ПОЛНО|ОПИСАНО"},
    {"urgency", 16, "Edit66", {{"Edit46", "ОБЫЧНАЯ"}, {"Edit47", "ОБ"}},
     "select zvkspeedname, zvkspeednamesokr from zvkspeed where zvkspeedid = ?", "ОБЫЧНАЯ|ОБ"},
    {"request_status", 17, "Edit67", {{"Edit48", "ОТКРЫТА"}, {"Edit49", "ОТК"}},
     "select zvktypename, zvktypenamesokr from zvktype where zvktypeid = ?", "ОТКРЫТА|ОТК"},
    {"tariff",
     18, "Edit56",
     {{"Edit51", "ТО-3"}, {"Edit52", "ПОЛНОЕ"}, {"Edit53", "2000,25"}, {"Edit54", "dog3.docx"}, {"Edit55", "9"}},
     "select pricetoshortname, pricetoname, pricetoprice, pricetodogname, pricetonumprice from priceto "
     "where pricetoid = ?",
     "ТО-3|ПОЛНОЕ|2000,25|dog3.docx|9"},
};

class SpravChangeTest : public SpravTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(SpravChangeTest, EveryFieldLandsInItsColumn) {
  const ChangeCase& c = GetParam();
  for (const QString& sql : c.fixture) exec(sql);
  TSprav w(tdm);
  w.show_tab(c.tab);
  pick(w, 1);
  // The key is read right after the pick; an empty one ends the test here, because no record could
  // then be read back.
  const QString id = field_text(w, QString::fromLatin1(c.id_field));
  ASSERT_FALSE(id.isEmpty());
  for (const auto& [name, value] : c.fields) set_field(w, name, value);
  EXPECT_EQ(change(w), std::vector<Shown>{kChangeQuestion});
  EXPECT_EQ(rows_of(c.read_sql, {id.toInt()}), std::vector<QString>{c.written});
}

INSTANTIATE_TEST_SUITE_P(Tabs, SpravChangeTest, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The width of a text column, from the database's own description.
int column_width(db::Database& database, const char* table, const char* column) {
  // In Firebird's system tables a column points to its domain in rdb$fields, which holds the
  // length in characters and not in bytes. Names are matched by exact case: those created without
  // quotes are stored in upper case, whereas the quoted "sotr" keeps its small letters.
  return static_cast<int>(support::exec(
      database,
      QStringLiteral("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f "
                     "on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = ? and rf.rdb$field_name = ?"),
      {QString::fromLatin1(table), QString::fromLatin1(column)}));
}

TEST_F(SpravTest, EveryInputHoldsNoMoreThanItsColumn) {
  const struct {
    const char* field;
    const char* table;
    const char* column;
  } inputs[] = {{"Edit1", "CITI", "CITYNAME"},          {"Edit68", "CITI", "CITYTYPESHORT"},
                {"Edit4", "DESCR", "DESCRTEL"},         {"Edit72", "IFNS", "IFNSINN"},
                {"Edit50", "KKT", "KKTFORMULAR"},       {"Edit11", "STATUSDOG", "STATUSDOGNAMESHORT"},
                {"Edit18", "sotr", "SOTRNAMESHORT"},    {"Edit47", "ZVKSPEED", "ZVKSPEEDNAMESOKR"},
                {"Edit53", "PRICETO", "PRICETOPRICE"},  {"Edit70", "SUBDESCR", "SUBDESCRTEL"}};
  TSprav w(tdm);
  for (const auto& i : inputs) {
    const int width = column_width(tdm.database(), i.table, i.column);
    // Stops at a name the system tables do not know, so that a misspelled table or column is not
    // mistaken for a wrong field length.
    ASSERT_GT(width, 0) << i.column;
    EXPECT_EQ(w.edit(QString::fromLatin1(i.field))->maxLength(), width) << i.field;
  }
  // An editable list written as text: the version of the version sheet.
  EXPECT_EQ(w.combo(QStringLiteral("ComboBox5"))->lineEdit()->maxLength(),
            column_width(tdm.database(), "VEDVER", "VEDVERVERKKT"));

  // What is typed past the width is not taken, so the add goes through.
  w.edit(QStringLiteral("Edit68"))->clear();
  support::type_text(w.edit(QStringLiteral("Edit68")), QString(30, QChar(u'п')));
  set_field(w, "Edit1", "САМАРА");
  EXPECT_EQ(add(w), std::vector<Shown>{kAddQuestion});
  // Of the 30 letters typed the field took 20, the width of the column, and turned them into upper
  // case, so the insert fits.
  EXPECT_EQ(text_of("select citytypeshort from citi where cityname = 'САМАРА'"), QString(20, QChar(u'П')));
}

TEST_F(SpravTest, TypedTextIsUpperCaseWhereTheFieldAsksForIt) {
  // Besides the fields that turn to upper case there are exceptions: both inputs of tab 15 leave
  // the text as typed, and Edit9 takes digits only, so 1а2 ends up as 12.
  const struct {
    int tab;
    const char* field;
    const char* typed;
    const char* shown;
  } cases[] = {{0, "Edit1", "тольятти", "ТОЛЬЯТТИ"},   {1, "Edit3", "ромашка", "РОМАШКА"},
               {10, "Edit17", "иванов", "ИВАНОВ"},     {12, "Edit25", "абв", "АБВ"},
               {11, "ComboBox3", "второй", "ВТОРОЙ"},  {12, "ComboBox5", "аб", "АБ"},
               {15, "Edit45", "v1.2b", "v1.2b"},       {15, "ComboBox9", "амс", "амс"},
               {3, "Edit9", "1а2", "12"}};
  TSprav w(tdm);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    w.show_tab(c.tab);
    QWidget* f = w.findChild<QWidget*>(QString::fromLatin1(c.field));
    auto* edit = qobject_cast<QLineEdit*>(f);
    // Typing into an editable combo goes to its inner line edit. A combo that is not editable has
    // none, which the check below would catch.
    if (auto* combo = qobject_cast<QComboBox*>(f)) edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->clear();
    support::type_text(edit, QString::fromUtf8(c.typed));
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
  }
}

// Each binding of the window, driven by the operator's own keys and clicks.
TEST_F(SpravTest, KeysAndClicksReachTheirOperations) {
  exec("insert into street (streetid, streetname, streetsokr) values (1, 'АБРИКОСОВАЯ', 'УЛ')");
  exec("insert into street (streetid, streetname, streetsokr) values (2, 'АБАКАНСКАЯ', 'УЛ')");  // before F5 only
  TSprav w(tdm);
  // Shown because the bindings send real mouse and key events to its widgets.
  w.show();
  using support::Binding;
  // Each binding has a name, an action and a check. The window is shared between them, so the
  // questions are answered No: nothing gets written and the window stays open for the others.
  const std::vector<Binding> bindings{
      {"double-click on a row", [&] { support::double_click_cell(*w.StringGrid1, 0, 1); },
       [&] { EXPECT_EQ(field_text(w, "Edit59"), QStringLiteral("1")); }},
      {"Добавить",
       [&] {
         dialogs.answer({false});
         QTest::mouseClick(w.Button1, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kAddQuestion.text, "Новое значение не добавлено"})); }},
      {"Изменить",
       [&] {
         dialogs.answer({false});
         QTest::mouseClick(w.Button3, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kChangeQuestion.text, "Старое значение не изменено"})); }},
      {"Ctrl+Tab to the next page",
       [&] { QTest::keyClick(w.PageControl1, Qt::Key_Tab, Qt::ControlModifier); },
       [&] {
         EXPECT_EQ(w.PageControl1->currentIndex(), 1);
         EXPECT_EQ(grid_row(w, 0), QStringLiteral("ID|Псевдоним|Менеджер|Телефон|Адрес"));
       }},
      {"F5 in the street name",
       [&] {
         // Opening the page loads the list with the starting filter АБ, which matches both
         // streets.
         w.PageControl1->setCurrentIndex(5);
         set_field(w, "Edit21", "АБР");
         support::press_key(w.edit(QStringLiteral("Edit21")), Qt::Key_F5);
       },
       [&] {
         // АБР fits only one of the two streets, so a count of 1 shows that the key press ran the
         // filter again.
         EXPECT_EQ(w.StringGrid1->record_count(), 1);
         EXPECT_EQ(grid_row(w, 1), QStringLiteral("1|АБРИКОСОВАЯ|УЛ"));
       }},
      {"the template button",
       [&] {
         w.PageControl1->setCurrentIndex(18);
         dialogs.choose_file(QStringLiteral("/srv/templates/dog5.doc"));
         QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Button4")), Qt::LeftButton);
       },
       [&] { EXPECT_EQ(field_text(w, "Edit54"), QStringLiteral("dog5.doc")); }},
      {"Выход",
       [&] {
         dialogs.answer({false});
         QTest::mouseClick(w.Button2, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), (std::vector<QString>{"Вы хотите выйти?"})); }},
  };
  support::run_bindings(bindings, dialogs);
  // The exit question was answered No, so the window must still be open after the whole run.
  EXPECT_FALSE(w.closed());
}

}  // namespace

namespace {

// The fields of a page, the grid, the buttons; a field's own button right after it.
TEST_F(SpravTest, APageTabsInItsReadingOrderAndLoadedTextsShowTheirStart) {
  TSprav w(tdm);
  // Both pages begin with the key field and end with the shared grid and buttons. On the tariff
  // page Button4 follows Edit54 directly, because it picks the file name for that field, and
  // Edit55 comes after it.
  support::expect_page_tab_orders(
      w, *w.PageControl1, w.PageControl1,
      {{forms::kTownTab,
        {"PageControl1", "Edit59", "Edit1", "Edit2", "Edit68", "Edit69", "StringGrid1", "Button1", "Button3", "Button2"}},
       {forms::kTariffTab,
        {"PageControl1", "Edit56", "Edit51", "Edit52", "Edit53", "Edit54", "Button4", "Edit55", "StringGrid1",
         "Button1", "Button3", "Button2"}}});
}

}  // namespace
