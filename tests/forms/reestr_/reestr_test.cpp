/*
 * Drives the contract register window through its pages, its grid and the dialogs it raises,
 * against a real test database. Each window test calls open(), sets filters or fields on a page,
 * triggers the work by click, key press or direct call, then compares grid rows, recorded dialogs
 * and stored columns. Bulk and double-click changes act on the rows the last selection left in the
 * grid, so those tests run a selection first. The recorder in dialogs accumulates messages and
 * supplies prepared answers, so it is cleared between steps that compare the whole list.
 * Constants, ini text and card text must be set before open(), because the window takes its
 * starting state from them.
 */
#include "forms/reestr_/reestr_.h"

#include "app/charts.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/result_grid.h"
#include "app/status_bar.h"
#include "app/writing.h"
#include "forms/links/client_choice.h"
#include "forms/reestr_/bulk_change.h"
#include "forms/reestr_/extra_page.h"
#include "forms/reestr_/procedures_page.h"
#include "forms/reestr_/register_grid.h"
#include "forms/reestr_/register_page.h"
#include "forms/reestr_/reestr_widgets.h"
#include "register_window.h"
#include "support/printers.h"
#include "support/typing.h"
#include "support/tab_order.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace {

using reestr_test::RegisterWindowTest;
using support::Shown;

// These builders fill kind, text, caption and icon, so comparing against dialogs.shown checks all
// four, whereas dialogs.texts() compares the wording alone.
Shown question(const QString& text, const QString& caption) {
  return {Shown::Kind::Question, text, caption, app::Icon::Question};
}
Shown warning(const QString& text, const QString& caption) {
  return {Shown::Kind::Message, text, caption, app::Icon::Warning};
}
Shown error(const QString& text) { return {Shown::Kind::Message, text, app::kTitle, app::Icon::Error}; }
// A refused update carries the input-error caption instead of app::kTitle, so error() cannot build
// it.
const Shown kUpdateFailed{Shown::Kind::Message, app::kUpdateFailed, app::kInputErrorCaption, app::Icon::Error};

TEST_F(RegisterWindowTest, OpensWithTheIniColumnChoiceTheListsAndTheCardsClient) {
  {
    // The inner scope matters: QFile buffers its writes and closes in its destructor, so the
    // settings are on disk before open() reads them.
    QFile ini(tdm.database_ini_path);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[reestr]\nclient=0\ninn=1\neklz=0\n");
  }
  auto w = open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Реестр"));
  EXPECT_EQ(w->PageControl1->currentIndex(), 0);
  EXPECT_EQ(w->PageControl1->tabText(1), QStringLiteral("Процедуры"));
  EXPECT_EQ(w->PageControl1->tabText(2), QStringLiteral("Дополнительно"));
  // Headings keep their own numbers when columns are hidden. With client=0 the contract number,
  // column 1, is left out and the row goes from "№" straight to 2, so a position in the grid is
  // not the number in its heading.
  EXPECT_EQ(grid_row(*w, 0), QStringList({"№", "2 .Клиент", "4 .Тип ", "5 .Зав. номер", "6 .Дата ККМ ", "7 .Улица",
                                          "8 .Дом", "9 .Описание", "10.Город", "13.ГР", "14.Год ГР", "15.СО",
                                          "16.Год СО"}));
  // Before any selection the grid has the heading and one empty row, so a count of 2 means no
  // records.
  EXPECT_EQ(w->StringGrid1->row_count(), 2);

  forms::reestr::RegisterPage& r = *w->TabSheet1;
  // The card's client in both client lists; its default pseudonym shown.
  ASSERT_TRUE(w->TabSheet3->ComboBox1->has_choice());
  EXPECT_EQ(w->TabSheet3->ComboBox1->currentText(), QStringLiteral("ТОРГ | ООО | 6320000001"));
  EXPECT_EQ(r.ComboBox9->id_or_stop(), torg);
  EXPECT_EQ(w->TabSheet3->ComboBox13->id_or_stop(), chain);
  // Defaults of the session, the street list empty until F5.
  EXPECT_EQ(r.ComboBox12->id_or_stop(), 1);
  EXPECT_EQ(w->TabSheet2->ComboBox11->id_or_stop(), 1);
  EXPECT_EQ(r.ComboBox8->id_or_stop(), 1);
  EXPECT_EQ(w->TabSheet2->ComboBox10->id_or_stop(), 1);
  EXPECT_EQ(w->TabSheet3->ComboBox18->id_or_stop(), 1);
  EXPECT_EQ(r.ComboBox3->id_or_stop(), 1);
  EXPECT_EQ(w->TabSheet2->ComboBox20->currentText(), QStringLiteral("ТО ККМ / 1200.00"));
  EXPECT_EQ(r.ComboBox14->currentText(), QStringLiteral("УЛ"));
  EXPECT_EQ(r.ComboBox4->count(), 0);
  // Three contracts give two entries, because 0012 and 0012/3 share the number 12.
  EXPECT_EQ(r.ComboBox2->count(), 2);  // 12 and 40
  EXPECT_EQ(r.ComboBox6->count(), 3);
  EXPECT_EQ(w->TabSheet2->ComboBox17->count(), 3);
  // Filters start off, "Точно" on; their controls and labels disabled.
  EXPECT_TRUE(r.CheckBox9->isChecked());
  EXPECT_FALSE(r.ComboBox2->isEnabled());
  EXPECT_FALSE(forms::reestr::label_of(r.ComboBox2)->isEnabled());
  // click() is used because it emits clicked() as a user's click does, while setChecked() emits
  // only toggled(); the value control and its label must both follow the box.
  r.CheckBox1->click();
  EXPECT_TRUE(r.ComboBox2->isEnabled());
  EXPECT_TRUE(forms::reestr::label_of(r.ComboBox2)->isEnabled());
  EXPECT_TRUE(w->TabSheet3->Edit1->isHidden());
  EXPECT_TRUE(dialogs.shown.empty());

  // A card whose client text names no client leaves both client lists without a selection.
  card.text = QStringLiteral("НИКТО");
  auto other = open();
  EXPECT_FALSE(other->TabSheet3->ComboBox1->has_choice());
  EXPECT_FALSE(other->TabSheet1->ComboBox9->has_choice());
}

TEST_F(RegisterWindowTest, SavedColumnChoiceIsWhatTheNextOpeningShows) {
  {
    QFile ini(tdm.database_ini_path);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Options]\nbase=x.fdb\n[reestr]\nclient=0\n");
  }
  auto w = open();
  forms::reestr::RegisterPage& r = *w->TabSheet1;
  r.set_item_checked(0, true);   // "Номер договора", kept under the key "client"
  r.set_item_checked(3, false);
  r.set_item_checked(15, true);  // an item that always starts unchecked is not kept
  // Taken after the three changes and before saving, so it is the full state on screen. The next
  // opening must match it everywhere except at index 15.
  const std::vector<bool> chosen = r.checked_items();
  QTest::mouseClick(r.Button8, Qt::LeftButton);
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Message, QStringLiteral("Данные сохранены!"),
                                                QStringLiteral("Сохранение настроек"), app::Icon::Information}}));

  auto again = open();
  std::vector<bool> expected = chosen;
  expected[15] = false;
  EXPECT_EQ(again->TabSheet1->checked_items(), expected);
  QFile saved(tdm.database_ini_path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray text = saved.readAll();
  // Saving rewrites the file in "key = value" form, hence the added spaces, and must carry over
  // sections that belong to other parts of the program, here [Options].
  EXPECT_TRUE(text.contains("base = x.fdb")) << text.constData();
  EXPECT_TRUE(text.contains("client = 1")) << text.constData();
}

// The id 99 matches no row in any of the lists concerned. Six constants are broken but only four
// messages are expected, in loading order: the pseudonym, cash register, tariff and master lists
// report the gap.
TEST_F(RegisterWindowTest, MissingDefaultsAreReportedAndLeaveTheFirstItem) {
  tdm.constants.descr_open = 99;
  tdm.constants.kkt_open = 99;
  tdm.constants.tarif_open = 99;
  tdm.constants.mast_open = 99;
  tdm.constants.city_open = 99;
  tdm.constants.dogtrue = 99;
  auto w = open();
  const QString caption = QStringLiteral("Загрузка настроек");
  // Builds the expected text from the noun alone: "тариф" gives "Не присвоен тариф для
  // первоначальной загрузки!".
  const auto missing = [&caption](const char* what) {
    return warning(QStringLiteral("Не присвоен %1 для первоначальной загрузки!").arg(QString::fromUtf8(what)), caption);
  };
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{missing("псевдоним"), missing("ККТ"), missing("тариф"), missing("мастер")}));
  forms::reestr::RegisterPage& r = *w->TabSheet1;
  EXPECT_EQ(r.ComboBox3->currentIndex(), 0);
  EXPECT_EQ(r.ComboBox8->currentIndex(), 0);
  // The town and the status are looked for among the rows read: no selection, no message.
  EXPECT_FALSE(r.ComboBox7->has_choice());
  EXPECT_FALSE(r.ComboBox12->has_choice());
  EXPECT_FALSE(w->TabSheet2->ComboBox11->has_choice());
}

TEST_F(RegisterWindowTest, SelectionFillsEveryColumnByItsCodeAndListsContractsWithoutEklz) {
  auto w = open();
  check_all(*w);
  w->TabSheet1->Button1->click();
  EXPECT_TRUE(dialogs.shown.empty());
  // With every item checked there are 27 columns, "№" plus the 26 numbered ones, so here a
  // column's position equals its number.
  ASSERT_EQ(w->StringGrid1->column_count(), 27);
  EXPECT_EQ(w->StringGrid1->cell(26, 0), QStringLiteral("26.Сумма"));
  // Row 0 is the heading, so three contracts make four rows. Contract numbers are padded to four
  // digits, 12 becoming "0012", and a suffix follows a slash, as in "0012/3".
  ASSERT_EQ(w->StringGrid1->row_count(), 4);
  EXPECT_EQ(grid_row(*w, 1),
            QStringList({"1", "0012", "ТОРГ", "6320000001", "ЭЛВЕС-МИКРО-К", "АБ101", "2008г.", "УЛ ЛЕНИНА", "5",
                         "МАГАЗИН №1", "ТОЛЬЯТТИ", "ПЕТРОВ П.П.", "ОТДЕЛ 1", "G1", "2008", "S1", "2009", "01", "П1",
                         "10.02.2008", "0123456789012", "0000012345", "15.03.2024", "СЕТЬ", "ТО2", "ДЕЙСТ", "1000.5"}));
  EXPECT_EQ(grid_row(*w, 2).mid(0, 8),
            QStringList({"2", "0012/3", "ЛАВКА", "6320000002", "ЭЛВЕС-МИКРО-К", "102", "06.05.2009", ""}));
  EXPECT_EQ(w->StringGrid1->cell(1, 3), QStringLiteral("0040"));
  // The double space is part of the text the window produces, so the expected string must keep it.
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0), QStringLiteral("Всего 3  записей"));
  EXPECT_EQ(w->listed_contracts(), (std::vector<int>{a, b, c}));

  // The street filter on without a street stops before the statement.
  w->TabSheet1->CheckBox4->click();
  dialogs.clear();
  w->TabSheet1->Button1->click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error(QStringLiteral("Укажите улицу."))}));
}

// The callback is asked during the selection and ends it by returning false. A stopped selection
// must drop what it has read so far, leaving the single empty row with key 0, and must not block
// the next run.
TEST_F(RegisterWindowTest, StoppedSelectionShowsNoRowsAndTheNextOneRuns) {
  for (int n = 100; n < 400; ++n) contract({.number = n});
  auto w = open();
  bool stop = true;
  // set_progress takes a factory that returns the callback for one operation. Both lambdas hold
  // stop by reference, so changing the variable later is enough to let the second run finish
  // without setting the progress again.
  w->set_progress([&stop](const QString&, int) { return [&stop](int, int) { return !stop; }; });
  w->TabSheet1->Button1->click();
  EXPECT_EQ(w->StringGrid1->row_count(), 2);
  EXPECT_EQ(w->StringGrid1->row_key(1), 0);
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0), QStringLiteral("Выборка прервана"));
  stop = false;
  w->TabSheet1->Button1->click();
  // The 300 contracts added here plus the three already in the database, a, b and c.
  EXPECT_EQ(w->StringGrid1->record_count(), 303);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(RegisterWindowTest, StreetIsAskedForOnlyWhenItsFilterIsOnAndF5FindsIt) {
  auto w = open();
  forms::reestr::RegisterPage& r = *w->TabSheet1;
  r.CheckBox4->click();
  // A day in mid-month is needed: a selection that got as far as the EKLZ period would move it to
  // 1 March, so an unchanged 15 March proves the earlier stop.
  r.DateTimePicker1->setDate(QDate(2024, 3, 15));
  w->TabSheet1->Button1->click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error(QStringLiteral("Укажите улицу."))}));
  // The stop comes first: the EKLZ pickers are left as they were.
  EXPECT_EQ(r.DateTimePicker1->date(), QDate(2024, 3, 15));

  dialogs.clear();
  support::press_key(w->TabSheet1->ComboBox4->lineEdit(), Qt::Key_F5);
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error(QStringLiteral("Укажите условие отбора."))}));
  dialogs.clear();
  // F5 searches by the typed fragment and selects the match, which gives the street filter the id
  // it needs. An empty text is refused, as checked just above.
  r.ComboBox4->setEditText(QStringLiteral("ЛЕН"));
  support::press_key(w->TabSheet1->ComboBox4->lineEdit(), Qt::Key_F5);
  ASSERT_EQ(r.ComboBox4->id_or_stop(), lenina);
  w->TabSheet1->Button1->click();
  EXPECT_TRUE(dialogs.shown.empty());
  // B has no street, so the filter leaves A and C.
  EXPECT_EQ(w->listed_contracts(), (std::vector<int>{a, c}));

  // Off again, the street is not needed.
  r.CheckBox4->click();
  r.ComboBox4->clear_items();
  w->TabSheet1->Button1->click();
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(w->StringGrid1->record_count(), 3);
}

// The selection rounds the period outwards and writes it back to the pickers: 15 March becomes 1
// March and 10 April becomes 30 April. This happens even with the EKLZ filter off, which is why
// all three contracts are still listed here.
TEST_F(RegisterWindowTest, EklzPeriodMovesToWholeMonthsAndTheFiltersReachTheStatement) {
  auto w = open();
  forms::reestr::RegisterPage& r = *w->TabSheet1;
  r.DateTimePicker1->setDate(QDate(2024, 3, 15));
  r.DateTimePicker2->setDate(QDate(2024, 4, 10));
  w->TabSheet1->Button1->click();
  EXPECT_EQ(r.DateTimePicker1->date(), QDate(2024, 3, 1));
  EXPECT_EQ(r.DateTimePicker2->date(), QDate(2024, 4, 30));
  EXPECT_EQ(w->StringGrid1->record_count(), 3);

  r.CheckBox12->click();
  w->TabSheet1->Button1->click();
  // Only A has an EKLZ date inside the period, 15.03.2024.
  EXPECT_EQ(w->listed_contracts(), (std::vector<int>{a}));
  r.CheckBox12->click();

  // Visits of the preset month: A twice; the client filter and "contains" of the place.
  r.CheckBox15->click();
  w->TabSheet1->Button1->click();
  // The grid has one row per visit, so A takes two rows and C one. listed_contracts() names each
  // contract once, which keeps a bulk change from handling A twice.
  EXPECT_EQ(w->StringGrid1->record_count(), 3);
  EXPECT_EQ(w->listed_contracts(), (std::vector<int>{a, c}));
  r.CheckBox15->click();
  r.CheckBox8->click();
  r.CheckBox7->click();
  // "Точно" starts ticked, so this click turns it off and the place is matched by part of its
  // text: "МАГ" finds "МАГАЗИН №1". The client filter uses the client preset from the card.
  r.CheckBox9->click();
  r.ComboBox6->setEditText(QStringLiteral("МАГ"));
  w->TabSheet1->Button1->click();
  EXPECT_EQ(w->listed_contracts(), (std::vector<int>{a}));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(RegisterWindowTest, BulkChangeGoesOnPastAFailingRowAndCountsBoth) {
  auto w = open();
  w->TabSheet1->Button1->click();
  // Makes the database reject updates of B through a trigger named refuse, which is dropped
  // further down. B is the middle row, so the change must carry on past it to reach C.
  refuse_changes_of(b);
  forms::reestr::ProceduresPage& p = *w->TabSheet2;
  p.set_field(forms::reestr::kMaster);
  // set_field() picks the field, and apply_field_choice() then enables the control holding that
  // field's value and disables the others.
  w->apply_field_choice();
  EXPECT_TRUE(p.ComboBox10->isEnabled());
  EXPECT_FALSE(p.ComboBox20->isEnabled());
  p.ComboBox10->select_id(petrov);

  dialogs.answer({true});
  w->TabSheet2->Button7->click();
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{
                question(
                    QStringLiteral("Внимание!!! Вы хотите присвоить мастера: ПЕТРОВ П.П. всем  выбранным договорам"),
                    QStringLiteral("Изменение договоров")),
                kUpdateFailed,
                warning(QStringLiteral("Изменены не все договора\nИзменено договоров: 2\nНе изменено из-за ошибок: 1"),
                        QStringLiteral("Изменение договоров "))}));
  // In the order A, B, C: B keeps master 1 since its update was refused, while the changes before
  // and after it stay in the database.
  EXPECT_EQ(masters(), (std::vector<QString>{QString::number(petrov), "1", QString::number(petrov)}));

  // All rows changed; then the answer No changes nothing.
  dialogs.clear();
  p.set_field(forms::reestr::kTariff);
  p.ComboBox20->select_id(second_tariff);
  w->TabSheet1->Button1->click();  // the window's own selection again
  exec(QStringLiteral("drop trigger refuse"));
  // One answer for each of the two clicks: the first changes all three contracts, the second ends
  // with "Договора не изменены" and no update.
  dialogs.answer({true, false});
  w->TabSheet2->Button7->click();
  w->TabSheet2->Button7->click();
  EXPECT_EQ(dialogs.texts(),
            (std::vector<QString>{"Внимание!!! Вы хотите присвоить тариф: ТО2 / 1000.5 всем  выбранным договорам",
                                  "Договора изменены\nИзменено договоров: 3",
                                  "Внимание!!! Вы хотите присвоить тариф: ТО2 / 1000.5 всем  выбранным договорам",
                                  "Договора не изменены"}));
  EXPECT_EQ(rows_of(QStringLiteral("select count(*) from dogovor where dogtaxid = ?"), {second_tariff}),
            (std::vector<QString>{"3"}));
}

TEST_F(RegisterWindowTest, StoppedBulkChangeSaysHowManyWereChanged) {
  auto w = open();
  w->TabSheet1->Button1->click();
  // The callback returns false once done reaches 1, so the change ends after the first contract
  // and the remaining 3 - 1 = 2 are reported as not processed. The contract already changed is not
  // rolled back.
  w->set_progress([](const QString&, int) { return [](int done, int) { return done < 1; }; });
  w->TabSheet2->set_field(forms::reestr::kStatus);
  w->TabSheet2->ComboBox11->select_id(2);
  dialogs.answer({true});
  w->TabSheet2->Button7->click();
  EXPECT_EQ(dialogs.last().text,
            QStringLiteral("Изменение договоров прервано\nИзменено договоров: 1\nНе обработано: 2"));
  // Only the first "2" comes from this change. C was already terminated with status 2, and B still
  // has 1 because the run ended before it.
  EXPECT_EQ(rows_of(QStringLiteral("select dogstatusid from dogovor order by dogid")),
            (std::vector<QString>{"2", "1", "2"}));
}

TEST_F(RegisterWindowTest, BulkChangeOfNothingOrOfThePlaceDoesNothing) {
  auto w = open();
  forms::reestr::ProceduresPage& p = *w->TabSheet2;
  // The grid holds its one empty row.
  p.set_field(forms::reestr::kMaster);
  dialogs.answer({true});
  w->TabSheet2->Button7->click();
  // Only the last message is compared, so this check does not settle whether a question came
  // before it.
  EXPECT_EQ(dialogs.shown.back(), error(QStringLiteral("Не выбран договор!")));

  dialogs.clear();
  w->TabSheet1->Button1->click();
  // The installation place is not offered as a bulk change: the button does nothing for it, just
  // as with no field chosen. A single contract's place is changed by double-click instead.
  p.set_field(forms::reestr::kPlace);
  w->TabSheet2->Button7->click();
  p.set_field(forms::reestr::kNone);
  w->TabSheet2->Button7->click();
  EXPECT_TRUE(dialogs.shown.empty());
  // The starting state of the masters: A has Петров, B and C have master 1.
  EXPECT_EQ(masters(), (std::vector<QString>{QString::number(petrov), "1", "1"}));
}

TEST_F(RegisterWindowTest, SectionWritesPseudonymAndSubdivisionOfEveryListedContract) {
  auto w = open();
  w->TabSheet1->Button1->click();
  forms::reestr::ProceduresPage& p = *w->TabSheet2;
  p.set_field(forms::reestr::kSection);
  // The pseudonym must be chosen first, because F7 in the section list reads the sections
  // belonging to it.
  p.ComboBox15->select_id(chain);
  support::press_key(w->TabSheet2->ComboBox16->lineEdit(), Qt::Key_F7);
  ASSERT_EQ(p.ComboBox16->id_or_stop(), department);
  dialogs.answer({true});
  w->TabSheet2->Button7->click();
  // The question names only the pseudonym, although the change writes the section as well; the
  // check on dogsektion below covers that part.
  EXPECT_EQ(dialogs.shown.front().text,
            QStringLiteral("Внимание!!! Вы хотите присвоить дескриптор : СЕТЬ всем  выбранным договорам"));
  // rows_of joins the columns of a row with "|", so every contract must read as the pseudonym id,
  // a bar and the section id.
  EXPECT_EQ(rows_of(QStringLiteral("select dogdescrid, dogsektion from dogovor order by dogid")),
            (std::vector<QString>(3, QStringLiteral("%1|%2").arg(chain).arg(department))));

  // Without a pseudonym the sections cannot be read.
  dialogs.clear();
  p.ComboBox15->setCurrentIndex(-1);
  support::press_key(w->TabSheet2->ComboBox16->lineEdit(), Qt::Key_F7);
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error(QStringLiteral("Нет такого псевдонима."))}));
}

TEST_F(RegisterWindowTest, DoubleClickChangesTheClickedContractEvenAfterSorting) {
  auto w = open();
  w->TabSheet1->Button1->click();
  // Sorted by the place column: КИОСК (b) first.
  w->StringGrid1DblClick(forms::reestr::grid_column_of(*w->StringGrid1, 9), 0);
  ASSERT_EQ(w->StringGrid1->cell(1, 1), QStringLiteral("0012/3"));
  forms::reestr::ProceduresPage& p = *w->TabSheet2;
  p.set_field(forms::reestr::kPlace);
  // The spaces are deliberate: the question quotes the text exactly as typed, so three spaces
  // follow the colon, while the stored place is trimmed to "ПАВИЛЬОН".
  p.ComboBox17->setEditText(QStringLiteral("  ПАВИЛЬОН "));

  // On the tab "Реестр" a double-click on a row changes nothing.
  w->StringGrid1DblClick(1, 1);
  EXPECT_TRUE(dialogs.shown.empty());

  w->PageControl1->setCurrentIndex(1);
  // The first double-click is declined and the second accepted, so the same row goes through both
  // outcomes in turn.
  dialogs.answer({false, true});
  w->StringGrid1DblClick(1, 1);
  w->StringGrid1DblClick(1, 1);
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{
                question(QStringLiteral("Вы хотите присвоить место установки:   ПАВИЛЬОН  к договору № 0012/3"),
                         QStringLiteral("Изменение договора")),
                warning(QStringLiteral("Договор не изменен"), QStringLiteral("Отмена записи")),
                question(QStringLiteral("Вы хотите присвоить место установки:   ПАВИЛЬОН  к договору № 0012/3"),
                         QStringLiteral("Изменение договора")),
                {Shown::Kind::Message, QStringLiteral("Договор изменен"), QStringLiteral("Подтверждение записи"),
                 app::Icon::Information}}));
  EXPECT_EQ(text_of(QStringLiteral("select dogdescription from dogovor where dogid = ?"), {b}),
            QStringLiteral("ПАВИЛЬОН"));
  // The places are read again.
  EXPECT_EQ(w->TabSheet1->ComboBox6->findText(QStringLiteral("ПАВИЛЬОН")), 1);

  // Without confirmation: no question, no message.
  dialogs.clear();
  p.CheckBox10->setChecked(true);
  p.set_field(forms::reestr::kStatus);
  p.ComboBox11->select_id(2);
  // After the sort, row 2 is A. The check on A's status shows that the contract is found by the
  // row's key and not by its original position.
  w->StringGrid1DblClick(1, 2);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(text_of(QStringLiteral("select dogstatusid from dogovor where dogid = ?"), {a}), QStringLiteral("2"));

  // A refused change shows its failure and never the confirmation.
  dialogs.clear();
  p.CheckBox10->setChecked(false);
  refuse_changes_of(b);
  dialogs.answer({true});
  w->StringGrid1DblClick(1, 1);
  // The question and the failure make two messages; a third would mean that the success text was
  // shown after a refused update.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown.back(), kUpdateFailed);
  EXPECT_EQ(text_of(QStringLiteral("select dogstatusid from dogovor where dogid = ?"), {b}), QStringLiteral("1"));
}

// The analysis lists contracts in force that have a visit in the period or, with CheckBox18
// ticked, those that have none, and adds up their tariffs. The sum is computed on every run but
// stays hidden until show_sum() reveals it.
TEST_F(RegisterWindowTest, AnalysisListsInForceContractsWithOrWithoutAVisitAndSumsTheirTariffs) {
  auto w = open();
  check_all(*w);
  forms::reestr::ExtraPage& e = *w->TabSheet3;
  e.Button9->click();
  // A (two visits in May) once; C had a visit but is terminated.
  ASSERT_EQ(w->listed_contracts(), (std::vector<int>{a}));
  const QStringList row = grid_row(*w, 1);
  EXPECT_EQ(row.mid(0, 13), QStringList({"1", "0012", "ТОРГ", "6320000001", "ЭЛВЕС-МИКРО-К", "АБ101", "2008г.",
                                          "УЛ ЛЕНИНА", "5", "МАГАЗИН №1", "ТОЛЬЯТТИ", "ПЕТРОВ П.П.", "ОТДЕЛ 1"}));
  // The analysis leaves these ten columns, 13 to 22, empty even though A has values for them in
  // the ordinary selection. The columns stay in place, so the pseudonym is still at 23.
  EXPECT_EQ(row.mid(13, 10), QStringList(10, QString()));  // holograms, passport, EKLZ
  EXPECT_EQ(row.mid(23), QStringList({"СЕТЬ", "ТО2", "ДЕЙСТ", "1000.5"}));
  EXPECT_EQ(e.Edit1->text(), QStringLiteral("1000.50"));
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0), QStringLiteral("Всего 1  записей"));

  e.CheckBox18->setChecked(true);
  e.DateTimePicker6->setDate(QDate(2024, 7, 1));
  e.DateTimePicker7->setDate(QDate(2024, 7, 31));
  w->analyse_visits();
  // Nobody was visited in July, so both contracts in force appear: 1000.50 for A and 1200.00 for B
  // make 2200.50. C is terminated and stays out.
  EXPECT_EQ(w->listed_contracts(), (std::vector<int>{a, b}));
  EXPECT_EQ(e.Edit1->text(), QStringLiteral("2200.50"));
  EXPECT_TRUE(e.Edit1->isHidden());
  w->show_sum();
  EXPECT_FALSE(e.Edit1->isHidden());
  EXPECT_FALSE(e.Label28->isHidden());

  // Limited to the technician assigned in the contract.
  e.CheckBox20->setChecked(true);
  e.ComboBox18->select_id(petrov);
  w->analyse_visits();
  // A is assigned to Петров and B to master 1, so the technician limit removes B.
  EXPECT_EQ(w->listed_contracts(), (std::vector<int>{a}));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(RegisterWindowTest, KeysAndClicksReachTheirOperations) {
  auto w = open();
  forms::reestr::RegisterPage& r = *w->TabSheet1;
  r.Button1->click();
  EXPECT_EQ(w->StringGrid1->record_count(), 3);
  r.ComboBox4->setEditText(QStringLiteral("ЛЕН"));
  support::press_key(r.ComboBox4->lineEdit(), Qt::Key_F5);
  EXPECT_EQ(r.ComboBox4->id_or_stop(), lenina);
  support::press_key(w->TabSheet3->DateTimePicker6, Qt::Key_F10);
  EXPECT_FALSE(w->TabSheet3->Edit1->isHidden());

  // F10 in the pseudonym: the reference books on "Псевдоним", then the list read again with the
  // default selected and the sections of it.
  forms::reestr::ProceduresPage& p = *w->TabSheet2;
  // The handler is registered before the key press because it runs while the reference window is
  // open. It adds a pseudonym there, and the list read again afterwards must contain it, making
  // three entries.
  dialogs.on_window(QStringLiteral("TSprav"), [this](QDialog&) { pseudonym(QStringLiteral("НОВЫЙ")); });
  support::press_key(p.ComboBox15->lineEdit(), Qt::Key_F10);
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.front().kind, Shown::Kind::Window);
  EXPECT_EQ(dialogs.shown.front().text, QStringLiteral("TSprav"));
  EXPECT_EQ(p.ComboBox15->count(), 3);
  EXPECT_EQ(p.ComboBox15->id_or_stop(), 1);
  EXPECT_EQ(p.ComboBox16->count(), 0);  // the default pseudonym has no sections
  p.ComboBox15->select_id(chain);
  support::press_key(p.ComboBox16->lineEdit(), Qt::Key_F8);
  EXPECT_EQ(p.ComboBox16->id_or_stop(), department);
}

// The default pseudonym belongs to the client, not to a contract. It is kept as the id in text
// form in klientdescription, which is why the stored value is compared with
// QString::number(chain). ЛАВКА starts without one.
TEST_F(RegisterWindowTest, ClientsDefaultPseudonymIsWrittenAndShown) {
  auto w = open();
  forms::reestr::ExtraPage& e = *w->TabSheet3;
  e.ComboBox1->select_id(lavka);
  w->show_client_pseudonym();
  EXPECT_FALSE(e.ComboBox13->has_choice());
  e.ComboBox13->select_id(chain);
  w->assign_client_pseudonym();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{warning(QStringLiteral("Псевдоним клиента изменен!"),
                                                       QStringLiteral("Добавление данных"))}));
  EXPECT_EQ(text_of(QStringLiteral("select klientdescription from klient where klientid = ?"), {lavka}),
            QString::number(chain));
  EXPECT_EQ(e.ComboBox13->id_or_stop(), chain);
}

TEST_F(RegisterWindowTest, PlacesOfTheClientNeedTheClientFilter) {
  auto w = open();
  forms::reestr::RegisterPage& r = *w->TabSheet1;
  // A client is preset in the list, but it does not count while the client filter is off, hence
  // the warning on the first call.
  w->load_client_descriptors();
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{warning(QStringLiteral("Не выбран клиент!"), QStringLiteral("Ошибка ввода данных"))}));
  r.CheckBox8->click();
  r.ComboBox9->select_id(lavka);
  w->load_client_descriptors();
  ASSERT_EQ(r.ComboBox6->count(), 1);
  EXPECT_EQ(r.ComboBox6->currentText(), QStringLiteral("КИОСК"));

  // F5 in the client filter finds by part of the name, two-part entries.
  r.ComboBox9->setEditText(QStringLiteral("ЛАВ"));
  w->search_clients();
  ASSERT_EQ(r.ComboBox9->count(), 1);
  // Entries in this list are name and tax number, whereas the client list on "Дополнительно" also
  // shows the legal form, as in "ТОРГ | ООО | 6320000001".
  EXPECT_EQ(r.ComboBox9->currentText(), QStringLiteral("ЛАВКА | 6320000002"));

  // Texts as long as their columns find nothing and fail nothing.
  dialogs.clear();
  r.ComboBox9->setEditText(QString(250, QChar(u'Я')));
  w->search_clients();
  EXPECT_EQ(r.ComboBox9->count(), 0);
  r.ComboBox6->setEditText(QString(250, QChar(u'Я')));
  w->load_descriptors();
  EXPECT_EQ(r.ComboBox6->count(), 0);
  EXPECT_TRUE(dialogs.shown.empty());
}

// A contract deleted meanwhile changes no row: it is counted among the failed, never as changed.
TEST_F(RegisterWindowTest, BulkChangeCountsAContractDeletedMeanwhileAsNotChanged) {
  const int kept = static_cast<int>(exec(QStringLiteral("select min(dogid) from dogovor")));
  // Going 1000 past the highest id guarantees that no row matches. In SQL such an update succeeds
  // with zero rows affected, so the count has to come from the affected rows and not from the
  // absence of an error.
  const int gone = static_cast<int>(exec(QStringLiteral("select max(dogid) from dogovor"))) + 1000;
  db::Statement st(tdm.database());
  // Called without the window: {1} fills the first placeholder, the master, and each listed id in
  // turn fills the second. The last argument, the progress callback, is left empty.
  const forms::reestr::BulkResult result = forms::reestr::change_contracts(
      tdm, st, QStringLiteral("update dogovor set dogmastid = ? where dogid = ?"), {1}, {kept, gone}, {});
  EXPECT_EQ(result.changed, 1);
  EXPECT_EQ(result.failed, 1);
  EXPECT_EQ(forms::reestr::bulk_result_text(result),
            QStringLiteral("Изменены не все договора\nИзменено договоров: 1\nНе изменено из-за ошибок: 1"));
  // The contract that is gone raises the usual failure message once, while the one that exists
  // adds none.
  EXPECT_EQ(dialogs.texts(), std::vector<QString>{"Ошибка при добавлении данных! Данные не изменены."});
}

}  // namespace

namespace {

TEST_F(RegisterWindowTest, EachPageTabsInItsReadingOrderAndLoadedTextsShowTheirStart) {
  auto w = open();
  // A filter's values are off until its box is ticked, the change's values until its field is chosen.
  using support::kNextPanel;
  // Each list gives the page index and the expected Tab stops; kNextPanel marks where the next
  // panel begins. Disabled controls take no focus, so filter values are absent, and the field
  // choice counts as a single stop, RadioGroup1_0.
  support::expect_page_tab_orders(
      *w, *w->PageControl1, w->StringGrid1,
      {{0,
        {"StringGrid1", "PageControl1", "CheckListBox1", kNextPanel, "CheckBox1", "CheckBox2", "CheckBox8", "CheckBox3",
         "CheckBox11", "CheckBox21", kNextPanel, "CheckBox6", "CheckBox4", "CheckBox5", "CheckBox7", "CheckBox14",
         "CheckBox12", "CheckBox15", "Button5", "Button1", "Button2", "Button3", "Button8", "Button6"}},
       {1, {"StringGrid1", "PageControl1", "RadioGroup1_0", kNextPanel, "CheckBox10", "Button7"}},
       {2,
        {"StringGrid1", "PageControl1", "ComboBox1", "ComboBox13", "Button4", "ComboBox18", "CheckBox19", "CheckBox20",
         "CheckBox18", "DateTimePicker6", "DateTimePicker7", "Button9", kNextPanel, "ChartView", "SaveButton"}}});
}

// The grid takes the free height and the tabs the natural height of the page shown, which is low:
// the filters use the window's width. The window can be made as small as 1024×700.
TEST_F(RegisterWindowTest, TheGridTakesTheFreeHeightAndTheTabsTheirNaturalOne) {
  auto w = open();
  w->show();
  struct Case {
    QSize size;
    double grid_share;        // the least part of the window's height the grid gets
    double beside_the_chart;  // the same on "Дополнительно", whose chart needs more height
  };
  // The shares are lower bounds on the grid's height: at 1280×800 it needs at least 440 pixels, or
  // 400 on the chart page; at 1024×700 it needs 350, or 315.
  const Case cases[] = {{{1280, 800}, 0.55, 0.5}, {{1024, 700}, 0.5, 0.45}, {{1600, 1000}, 0.6, 0.6}};
  for (const Case& c : cases)
    for (int page = 0; page < w->PageControl1->count(); ++page) {
      SCOPED_TRACE(QStringLiteral("%1×%2, page %3").arg(c.size.width()).arg(c.size.height()).arg(page).toStdString());
      w->PageControl1->setCurrentIndex(page);
      w->resize(c.size);
      // Qt delivers layout requests as posted events, so without this the heights below could
      // still be those of the previous page or size.
      QApplication::processEvents();
      // A window is never resized below its minimum size, so a page whose contents need more than
      // 1024×700 would fail here.
      EXPECT_EQ(w->size(), c.size);
      EXPECT_EQ(w->PageControl1->height(), w->PageControl1->sizeHint().height());
      EXPECT_GE(w->StringGrid1->height(), (page == 2 ? c.beside_the_chart : c.grid_share) * c.size.height());
    }
}

}  // namespace
