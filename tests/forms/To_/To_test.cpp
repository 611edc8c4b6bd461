/*
 * Checks the visit window TFTO against a test database: opening it, adding a visit, merging a
 * second visit of the same month, changing a recorded one, and its keys, fonts and tab order. The
 * fixture inserts rows into tto, opens a window from the shared opening data, queues answers for
 * the questions to come and calls the window's handlers. Each outcome is then read from the
 * dialogs shown, the rows left in tto and the state of the widgets. Order matters throughout: rows
 * and opening data must be in place before the window is opened, and answers must be queued before
 * the handler that asks.
 */
#include "forms/To_/To_.h"

#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/result_grid.h"
#include "app/status_bar.h"
#include "app/writing.h"
#include "support/printers.h"
#include "support/refusals.h"
#include "support/test_database.h"
#include "support/bindings.h"
#include "support/typing.h"
#include "support/tab_order.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>

namespace {

using support::Shown;

Shown question(const QString& text, const QString& caption) {
  return {Shown::Kind::Question, text, caption, app::Icon::Question};
}
// Warnings and errors are both of kind Message and differ by icon. Shown values are compared
// whole, so a wrong icon or caption fails a test just as a wrong text does.
Shown warning(const QString& text, const QString& caption) {
  return {Shown::Kind::Message, text, caption, app::Icon::Warning};
}
Shown error(const QString& text) { return {Shown::Kind::Message, text, app::kTitle, app::Icon::Error}; }

// The expected dialogs are spelled out here in full, so a change of wording in the window has to
// be repeated in these constants.
const Shown kAskAdd = question(QStringLiteral("Вы хотите добавить новое ТО?"), QStringLiteral("Добавление нового договора"));
const Shown kAskSecond =
    question(QStringLiteral("ТО за такой месяц уже введено! Продолжить?"), QStringLiteral("Добавление записи"));
const Shown kAdded = warning(QStringLiteral("Новый ТО добавлено"), QStringLiteral("Добавление записи"));
const Shown kAskExit = question(QStringLiteral("Вы хотите выйти?"), QStringLiteral("Закрытие формы"));
const Shown kNoMaster = error(QStringLiteral("Не выбрано значение из списка «Мастер»!"));

constexpr int kContract = 7;
constexpr int kIvanov = 1;  // the seeded employee "ИВАНОВ И.И."

class VisitWindowTest : public support::SessionTest {
 protected:
  // A test that needs another contract, master, date or memo text changes this before calling
  // open(). The default is contract 7 with master 1, no date and no memo lines.
  forms::VisitOpening opening{kContract, kIvanov, {}, {}};

  // Returns the id of the new row. Names may repeat, which the test with two masters of one short
  // name depends on.
  int master(const QString& name) {
    return static_cast<int>(exec(QStringLiteral("insert into \"sotr\" (sotrnameshort) values (?) returning sotrid"), {name}));
  }
  // A null descr or work is stored as SQL NULL, while an empty but non-null string is stored as
  // text. The test is isNull(), not isEmpty(), so leaving the argument out and passing "" give
  // different rows.
  int visit(QDate date, int master, const QString& descr = {}, const QString& work = {}, int contract = kContract) {
    return static_cast<int>(
        exec(QStringLiteral("insert into tto (ttodogid, ttomastid, ttodopwork, ttodate, ttodescr) "
                            "values (?, ?, ?, ?, ?) returning ttoid"),
             {contract, master, work.isNull() ? db::Param(db::null) : db::Param(work), date,
              descr.isNull() ? db::Param(db::null) : db::Param(descr)}));
  }
  // Gives one string per row with the fields joined by "|", in order of insertion rather than
  // date. NULL reads as nothing: a visit with neither text gives "7|1|10.02.2024||".
  std::vector<QString> visits() {
    return rows_of(QStringLiteral("select ttodogid, ttomastid, ttodate, ttodescr, ttodopwork from tto order by ttoid"));
  }
  // Builds a new window on each call, so rows inserted afterwards stay out of its grid until
  // load_tto_grid() runs or another window is opened.
  std::unique_ptr<forms::TFTO> open() { return std::make_unique<forms::TFTO>(tdm, opening); }

  // Shows a grid row as a click on it does.
  static void click(forms::TFTO& w, int row) {
    // Making the row current does not load its visit into the edit fields; the click handler does
    // that. Both calls are needed, and tests that want a current row that is not shown make only
    // the first.
    w.StringGrid1->set_current_row(row);
    w.StringGrid1Click(0, row);
  }
  // Row 0 is the title row, so the first visit is row 1.
  static QStringList grid_row(const forms::TFTO& w, int row) {
    QStringList cells;
    for (int c = 0; c < w.StringGrid1->column_count(); ++c) cells << w.StringGrid1->cell(c, row);
    return cells;
  }
};

TEST_F(VisitWindowTest, OpensOnTheAddPageWithItsListsAndTheContractsVisits) {
  const int petrov = master(QStringLiteral("ПЕТРОВ П.П."));
  // The later visit is inserted first, so its id is lower than that of the earlier one. Sorting by
  // id instead of date would swap the two grid rows checked below.
  const int late = visit(QDate(2024, 5, 20), petrov, QStringLiteral("ПОЗЖЕ"), QStringLiteral("Р.БП, "));
  const int early = visit(QDate(2024, 4, 2), kIvanov, QStringLiteral("РАНЬШЕ"));
  // A visit of contract 8, dated between the other two, would show up as an extra row if the grid
  // did not filter by contract.
  visit(QDate(2024, 4, 3), kIvanov, QStringLiteral("ЧУЖОЙ"), {}, kContract + 1);

  auto w = open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("ТО"));
  EXPECT_EQ(w->PageControl1->currentIndex(), 0);
  EXPECT_EQ(w->PageControl1->tabText(0), QStringLiteral("Добавить"));
  EXPECT_EQ(w->PageControl1->tabText(1), QStringLiteral("Просмотр"));
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0), QStringLiteral("7"));

  // Masters by short name, the contract's master chosen in both lists.
  ASSERT_EQ(w->ComboBox1->count(), 2);
  EXPECT_EQ(w->ComboBox1->itemText(0), QStringLiteral("ИВАНОВ И.И."));
  EXPECT_EQ(w->ComboBox1->itemText(1), QStringLiteral("ПЕТРОВ П.П."));
  EXPECT_EQ(w->ComboBox1->id_or_stop(), kIvanov);
  EXPECT_EQ(w->ComboBox4->items().size(), 2u);
  EXPECT_EQ(w->ComboBox4->id_or_stop(), kIvanov);

  QStringList register_work;
  for (int i = 0; i < w->ComboBox2->count(); ++i) register_work << w->ComboBox2->itemText(i);
  EXPECT_EQ(register_work, QStringList({"Р.ПУ", "Р.МП", "Р.БП", "Р.ДАТ.БУМ.", "СБ ОЗУ", "Р.Г-НЫ", "Н.Г. ЧЕК.",
                                        "Н.Г. КОН", "Н.2 Г."}));
  // The starting text is not one of the list's items, whose first is "Р.ПУ". The key test further
  // down relies on this when Enter appends "ПУ, ".
  EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("ПУ"));
  QStringList equipment_work;
  for (int i = 0; i < w->ComboBox3->count(); ++i) equipment_work << w->ComboBox3->itemText(i);
  EXPECT_EQ(equipment_work, QStringList({"НЕ РАБ. СК-Р", "НЕ РАБ. МОН.", "НЕ РАБ. UPS", "РЕМ. СК-РА", "РЕМ. ДЕТ. №",
                                         "РЕМ. СЧЕТ. №", "РЕМ. ЛЕНТ."}));
  EXPECT_EQ(w->ComboBox3->currentText(), QStringLiteral("НЕ РАБ. СК-Р"));

  EXPECT_EQ(grid_row(*w, 0), QStringList({"  №", "  ID", "  Дата", "Маст", "Доп. информация", "Доп. проведенные работы"}));
  // These are base widths; the grid scales them to its font, so the comparison goes through
  // scaled_width() instead of fixed pixels.
  const std::vector<int> widths{40, 40, 60, 30, 300, 600};
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(w->StringGrid1->columnWidth(c), w->StringGrid1->scaled_width(widths[static_cast<std::size_t>(c)])) << c;
  // Only this contract's visits, by date.
  ASSERT_EQ(w->StringGrid1->row_count(), 3);
  EXPECT_EQ(grid_row(*w, 1), QStringList({"1", QString::number(early), "02.04.2024", "ИВАНОВ И.И.", "РАНЬШЕ", ""}));
  EXPECT_EQ(grid_row(*w, 2), QStringList({"2", QString::number(late), "20.05.2024", "ПЕТРОВ П.П.", "ПОЗЖЕ", "Р.БП, "}));
  EXPECT_TRUE(dialogs.shown.empty());
}

// The window shows what it is opened on and nothing of a window opened before it.
TEST_F(VisitWindowTest, OpensOnTheContractDateAndDescriptionItIsGiven) {
  visit(QDate(2024, 4, 2), kIvanov, QStringLiteral("СЕДЬМОЙ"));
  visit(QDate(2024, 4, 3), kIvanov, QStringLiteral("ВОСЬМОЙ"), {}, kContract + 1);
  opening = {kContract + 1, kIvanov, QDate(2024, 6, 15), {QStringLiteral("Договор: 8/0"), QStringLiteral("СЕВЕР")}};
  auto w = open();
  EXPECT_EQ(w->Memo1->toPlainText(), QStringLiteral("Договор: 8/0\nСЕВЕР"));
  EXPECT_EQ(w->DateTimePicker1->date(), QDate(2024, 6, 15));
  EXPECT_EQ(w->DateTimePicker2->date(), QDate(2024, 6, 15));
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0), QStringLiteral("8"));
  ASSERT_EQ(w->StringGrid1->row_count(), 2);
  EXPECT_EQ(w->StringGrid1->cell(4, 1), QStringLiteral("ВОСЬМОЙ"));

  // The first window is still alive here, so any state shared between windows would show as the
  // old memo text, date or contract.
  opening = {kContract, kIvanov, QDate(2024, 7, 1), {}};
  auto other = open();
  EXPECT_EQ(other->Memo1->toPlainText(), QString());
  EXPECT_EQ(other->DateTimePicker1->date(), QDate(2024, 7, 1));
  EXPECT_EQ(app::status_panel_text(*other->StatusBar1, 0), QStringLiteral("7"));
  ASSERT_EQ(other->StringGrid1->row_count(), 2);
  EXPECT_EQ(other->StringGrid1->cell(4, 1), QStringLiteral("СЕДЬМОЙ"));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(VisitWindowTest, ContractWithoutVisitsShowsOneEmptyRowAndAnAbsentMasterSelectsNothing) {
  // No employee has this id, so neither master list finds anything to select.
  opening.master_id = 99;
  auto w = open();
  // A grid without visits keeps one blank row under the titles, so a count of 2 means either one
  // visit or none. The cell check below tells them apart.
  EXPECT_EQ(w->StringGrid1->row_count(), 2);
  EXPECT_EQ(grid_row(*w, 1), QStringList({"", "", "", "", "", ""}));
  EXPECT_FALSE(w->ComboBox1->has_choice());
  EXPECT_FALSE(w->ComboBox4->has_choice());

  // Adding then stops on the missing master without writing.
  dialogs.answer({true});
  w->Button1Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskAdd, kNoMaster}));
  EXPECT_TRUE(visits().empty());
  EXPECT_FALSE(w->closed());
}

TEST_F(VisitWindowTest, AMasterMissingFromTheListStopsANewVisitAndASecondOneAlike) {
  visit(QDate(2024, 3, 2), kIvanov, QStringLiteral("ПЕРВЫЙ"));
  opening.master_id = 99;
  // With a visit recorded on 2 March, 10 April takes the path of a new row and 20 March the path
  // of a second visit in the month. Both must stop at the missing master.
  for (const QDate date : {QDate(2024, 4, 10), QDate(2024, 3, 20)}) {
    SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
    dialogs.clear();
    auto w = open();
    w->DateTimePicker1->setDate(date);
    // The second answer stays unused: the master is checked before the question about a second
    // visit, so that question is not expected even for 20 March.
    dialogs.answer({true, true});
    w->Button1Click();
    EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskAdd, kNoMaster}));
    EXPECT_EQ(visits(), (std::vector<QString>{"7|1|02.03.2024|ПЕРВЫЙ|"}));
    EXPECT_FALSE(w->closed());
  }
}

TEST_F(VisitWindowTest, EnterInAPickListAppendsItsTextToTheWork) {
  auto w = open();
  // Sends the key to the combo box's line edit, where the operator's typing goes, so the window's
  // own key binding is tested and not just the handler.
  auto enter = [](QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
  };
  w->ComboBox2->setCurrentIndex(0);
  enter(w->ComboBox2->lineEdit());
  w->ComboBox2->setCurrentIndex(1);
  enter(w->ComboBox2->lineEdit());
  EXPECT_EQ(w->Edit2->text(), QStringLiteral("Р.ПУ, Р.МП, "));

  // Key_Enter is the keypad key and Key_Return, sent above, the main one; both must append. The
  // handler adds the current text and ", " to what Edit2 already holds.
  w->ComboBox3KeyDown(Qt::Key_Enter);
  w->ComboBox3KeyDown(Qt::Key_A);  // only Enter appends
  EXPECT_EQ(w->Edit2->text(), QStringLiteral("Р.ПУ, Р.МП, НЕ РАБ. СК-Р, "));
}

TEST_F(VisitWindowTest, AddingAVisitWritesItAndClosesWithoutTheExitQuestion) {
  auto w = open();
  w->Edit1->setText(QStringLiteral("ПО ГРАФИКУ"));
  w->Edit2->setText(QStringLiteral("Р.ПУ, "));
  w->DateTimePicker1->setDate(QDate(2024, 3, 31));
  dialogs.answer({true});
  w->Button1Click();

  EXPECT_EQ(visits(), (std::vector<QString>{"7|1|31.03.2024|ПО ГРАФИКУ|Р.ПУ, "}));
  // The list is compared whole, so the exit question appearing on the way out would fail here.
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskAdd, kAdded}));
  EXPECT_TRUE(w->closed());
}

TEST_F(VisitWindowTest, DecliningTheAddWritesNothing) {
  auto w = open();
  dialogs.answer({false});
  w->Button1Click();
  // Declining the first question brings a notice, unlike declining the question about a second
  // visit, which closes the matter silently.
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskAdd, warning(QStringLiteral("Новый договор не добавлен"),
                                                                 QStringLiteral("Отмена записи"))}));
  EXPECT_TRUE(visits().empty());
  EXPECT_FALSE(w->closed());
}

TEST_F(VisitWindowTest, CancelAsksTheExitQuestionUntilAVisitIsAdded) {
  auto w = open();
  dialogs.answer({false});
  w->Button2Click();
  EXPECT_FALSE(w->closed());
  dialogs.answer({true});
  w->Button2Click();
  EXPECT_TRUE(w->closed());
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskExit, kAskExit}));
}

// One recorded visit and one added for contract 7. The flag says whether the window must treat
// them as visits of the same month and contract.
struct MonthCase {
  QDate recorded;
  int recorded_contract;
  QDate added;
  bool same_month;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it has
// to stay in the namespace of MonthCase.
void PrintTo(const MonthCase& c, std::ostream* os) {
  *os << c.recorded.toString(Qt::ISODate).toStdString() << " (contract " << c.recorded_contract << ") then "
      << c.added.toString(Qt::ISODate).toStdString();
}

class SameMonthTest : public VisitWindowTest, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(SameMonthTest, ASecondVisitInTheMonthIsAppendedToTheFirst) {
  const MonthCase& c = GetParam();
  visit(c.recorded, kIvanov, QStringLiteral("ПЕРВЫЙ"), {}, c.recorded_contract);
  auto w = open();
  w->DateTimePicker1->setDate(c.added);
  // The second answer is used only when the window asks about the same month; in the other cases
  // it is left over, which the exact dialog lists below confirm.
  dialogs.answer({true, true});
  w->Button1Click();

  const QString recorded_date = c.recorded.toString(QStringLiteral("dd.MM.yyyy"));
  const QString added_date = c.added.toString(QStringLiteral("dd.MM.yyyy"));
  if (c.same_month) {
    EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskAdd, kAskSecond, kAdded}));
    // Edit1 is left empty, so nothing stands between the first two slashes. For 1 and 31 March the
    // text becomes "ПЕРВЫЙ//31.03.2024/ИВАНОВ И.И.;", while the row keeps the date 01.03.2024.
    EXPECT_EQ(visits(), (std::vector<QString>{QStringLiteral("%1|1|%2|ПЕРВЫЙ//%3/ИВАНОВ И.И.;|")
                                                  .arg(c.recorded_contract)
                                                  .arg(recorded_date, added_date)}));
  } else {
    EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskAdd, kAdded}));
    EXPECT_EQ(visits(), (std::vector<QString>{QStringLiteral("%1|1|%2|ПЕРВЫЙ|").arg(c.recorded_contract).arg(recorded_date),
                                              QStringLiteral("7|1|%1||").arg(added_date)}));
  }
  EXPECT_TRUE(w->closed());
}

// The pairs probe the edges of a month: its first and last day in either order, and 29 February of
// a leap year. Neighbouring days across a month's end, the same month a year later and the same
// day under another contract must each give a separate row.
INSTANTIATE_TEST_SUITE_P(
    Months, SameMonthTest,
    ::testing::Values(MonthCase{QDate(2024, 3, 1), kContract, QDate(2024, 3, 31), true},
                      MonthCase{QDate(2024, 3, 31), kContract, QDate(2024, 3, 1), true},
                      MonthCase{QDate(2024, 2, 29), kContract, QDate(2024, 2, 1), true},
                      MonthCase{QDate(2023, 2, 28), kContract, QDate(2023, 3, 1), false},
                      MonthCase{QDate(2023, 3, 1), kContract, QDate(2023, 2, 28), false},
                      MonthCase{QDate(2023, 3, 15), kContract, QDate(2024, 3, 15), false},
                      MonthCase{QDate(2024, 3, 10), kContract + 1, QDate(2024, 3, 10), false}));

// The texts of the recorded visit, those typed for the second one, and what the row must hold
// afterwards.
struct AppendCase {
  QString old_descr;  // null: no text stored
  QString old_work;
  QString information;
  QString work;
  QString descr_after;
  QString work_after;
};

TEST_F(VisitWindowTest, SecondVisitAppendsItsInformationAndKeepsItsWork) {
  const int petrov = master(QStringLiteral("ПЕТРОВ П.П."));
  // The description gains "/information/date/master;" even when the information is empty. Work is
  // joined by what is already there: after "Р.ПУ, " the new text follows directly, after "ЗАМЕНА
  // ЛЕНТЫ" it follows "; ", with nothing stored it stands alone, and an empty new text leaves the
  // old one without a separator.
  const std::vector<AppendCase> cases{
      {"ПЕРВЫЙ", "Р.ПУ, ", "ВТОРОЙ", "Р.МП, ", "ПЕРВЫЙ/ВТОРОЙ/15.03.2024/ПЕТРОВ П.П.;", "Р.ПУ, Р.МП, "},
      {{}, {}, "ВТОРОЙ", "Р.МП, ", "/ВТОРОЙ/15.03.2024/ПЕТРОВ П.П.;", "Р.МП, "},
      {"А", "ЗАМЕНА ЛЕНТЫ", "", "ЧИСТКА", "А//15.03.2024/ПЕТРОВ П.П.;", "ЗАМЕНА ЛЕНТЫ; ЧИСТКА"},
      {"А", "ЗАМЕНА ЛЕНТЫ", "Б", "", "А/Б/15.03.2024/ПЕТРОВ П.П.;", "ЗАМЕНА ЛЕНТЫ"},
  };
  for (const AppendCase& c : cases) {
    SCOPED_TRACE(c.work_after.toStdString());
    exec(QStringLiteral("delete from tto"));
    dialogs.clear();
    const int first = visit(QDate(2024, 3, 2), kIvanov, c.old_descr, c.old_work);
    // The added date, 15 March, is 5 days from this visit and 13 from the first one, so choosing
    // the nearest visit would append to the wrong row.
    const int later = visit(QDate(2024, 3, 20), kIvanov, QStringLiteral("ПОЗЖЕ"));
    auto w = open();
    w->Edit1->setText(c.information);
    w->Edit2->setText(c.work);
    w->DateTimePicker1->setDate(QDate(2024, 3, 15));
    // A master other than the one recorded: the appended text must name ПЕТРОВ while the row's
    // ttomastid remains 1.
    w->ComboBox1->select_id(petrov);
    dialogs.answer({true, true});
    w->Button1Click();
    EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskAdd, kAskSecond, kAdded}));
    // The earliest visit of the month takes it; its master and date stay.
    EXPECT_EQ(rows_of(QStringLiteral("select ttoid, ttomastid, ttodate, ttodescr, ttodopwork from tto order by ttoid")),
              (std::vector<QString>{QStringLiteral("%1|1|02.03.2024|%2|%3").arg(first).arg(c.descr_after, c.work_after),
                                    QStringLiteral("%1|1|20.03.2024|ПОЗЖЕ|").arg(later)}));
    EXPECT_TRUE(w->closed());
  }
}

TEST_F(VisitWindowTest, DecliningTheSecondVisitWritesNothingAndStaysOpen) {
  visit(QDate(2024, 3, 2), kIvanov, QStringLiteral("ПЕРВЫЙ"));
  auto w = open();
  w->DateTimePicker1->setDate(QDate(2024, 3, 15));
  w->Edit2->setText(QStringLiteral("Р.МП, "));
  dialogs.answer({true, false});
  w->Button1Click();
  // Nothing follows the second question: a refusal at this point brings no cancellation notice.
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskAdd, kAskSecond}));
  EXPECT_EQ(visits(), (std::vector<QString>{"7|1|02.03.2024|ПЕРВЫЙ|"}));
  EXPECT_FALSE(w->closed());
}

TEST_F(VisitWindowTest, RefusedWritesShowTheirMessageAndKeepTheWindowOpen) {
  visit(QDate(2024, 3, 2), kIvanov, QStringLiteral("ПЕРВЫЙ"));
  // Makes the database refuse any row written to tto whose work contains "ОТКАЗ". It is set up
  // after the first visit is in place, so that row exists for the append and change attempts.
  support::refuse_writes(tdm.database(), QStringLiteral("tto"), QStringLiteral("new.ttodopwork like '%ОТКАЗ%'"));
  const QString refused = QStringLiteral("ОТКАЗ");

  auto w = open();
  // April has no visit yet, so this attempt inserts a row; 15 March below appends to the recorded
  // one. Edit2 keeps the refused text between them because the window stays open, and both report
  // the insert message.
  w->DateTimePicker1->setDate(QDate(2024, 4, 1));
  w->Edit2->setText(refused);
  dialogs.answer({true});
  w->Button1Click();
  w->DateTimePicker1->setDate(QDate(2024, 3, 15));
  dialogs.answer({true, true});
  w->Button1Click();
  const Shown insert_failed{Shown::Kind::Message, app::kInsertFailed, app::kInputErrorCaption, app::Icon::Error};
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskAdd, insert_failed, kAskAdd, kAskSecond, insert_failed}));
  EXPECT_FALSE(w->closed());

  dialogs.clear();
  click(*w, 1);
  w->Edit3->setText(refused);
  dialogs.answer({true});
  w->Button3Click();
  // Only the last dialog is compared, the change question having come before it. A failed change
  // has its own message, different from that of a failed add or append.
  EXPECT_EQ(dialogs.shown.back(),
            (Shown{Shown::Kind::Message, app::kUpdateFailed, app::kInputErrorCaption, app::Icon::Error}));
  EXPECT_EQ(visits(), (std::vector<QString>{"7|1|02.03.2024|ПЕРВЫЙ|"}));

  // The exit question still stands.
  dialogs.clear();
  dialogs.answer({true});
  w->Button2Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskExit}));
}

TEST_F(VisitWindowTest, ShowingAVisitSelectsItsOwnMaster) {
  // Two masters share a short name: only the id tells them apart.
  const int first_petrov = master(QStringLiteral("ПЕТРОВ П.П."));
  const int second_petrov = master(QStringLiteral("ПЕТРОВ П.П."));
  visit(QDate(2024, 1, 10), kIvanov);
  visit(QDate(2024, 2, 10), second_petrov, QStringLiteral("ИНФО"), QStringLiteral("Р.ПУ, "));
  auto w = open();
  // Checks the premise first: the list holds ИВАНОВ at 0 and the first ПЕТРОВ at 1, so a search by
  // name would stop at the wrong employee.
  ASSERT_NE(w->ComboBox4->id_at(1), second_petrov);  // the name alone would find the other one
  ASSERT_EQ(w->ComboBox4->id_at(1), first_petrov);

  click(*w, 2);
  // Label10 holds the number of the shown grid row, not the visit's id.
  EXPECT_EQ(w->Label10->text(), QStringLiteral("2"));
  EXPECT_EQ(w->Edit3->text(), QStringLiteral("Р.ПУ, "));
  EXPECT_EQ(w->DateTimePicker2->date(), QDate(2024, 2, 10));
  EXPECT_EQ(w->ComboBox4->id_or_stop(), second_petrov);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(VisitWindowTest, ChangingAVisitWritesTheFieldsAndReloadsTheGrid) {
  const int petrov = master(QStringLiteral("ПЕТРОВ П.П."));
  const int one = visit(QDate(2024, 1, 10), kIvanov, QStringLiteral("ИНФО"), QStringLiteral("Р.ПУ, "));
  const int two = visit(QDate(2024, 2, 10), kIvanov);
  auto w = open();
  click(*w, 1);
  w->Edit3->setText(QStringLiteral("СБ ОЗУ, "));
  // Moving the visit from 10 January to 5 March puts it after the one of 10 February, so the two
  // swap rows when the grid is reloaded.
  w->DateTimePicker2->setDate(QDate(2024, 3, 5));
  w->ComboBox4->select_id(petrov);

  dialogs.answer({false});
  w->Button3Click();
  dialogs.answer({true});
  w->Button3Click();
  const Shown ask_change = question(QStringLiteral("Вы хотите изменить ТО: 1"), QStringLiteral("Изменение договора"));
  // The declined change brings a notice, whereas the confirmed one brings no message after its
  // question; its only visible sign is the reloaded grid.
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{ask_change, warning(QStringLiteral("ТО не изменено"), QStringLiteral("Отмена записи")),
                                ask_change}));
  // The description stays; the grid follows the new date.
  EXPECT_EQ(visits(), (std::vector<QString>{QStringLiteral("7|%1|05.03.2024|ИНФО|СБ ОЗУ, ").arg(petrov),
                                            "7|1|10.02.2024||"}));
  EXPECT_EQ(grid_row(*w, 1), QStringList({"1", QString::number(two), "10.02.2024", "ИВАНОВ И.И.", "", ""}));
  EXPECT_EQ(grid_row(*w, 2),
            QStringList({"2", QString::number(one), "05.03.2024", "ПЕТРОВ П.П.", "ИНФО", "СБ ОЗУ, "}));
  EXPECT_FALSE(w->closed());

  // Row 1 now holds the other visit: changing again needs that row shown first.
  dialogs.clear();
  w->StringGrid1->set_current_row(1);
  // No answer is queued, because the row check refuses before the change question is asked.
  w->Button3Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error(QStringLiteral("Выбранная строка не соответствует записи!"))}));
  EXPECT_EQ(visits()[1], QStringLiteral("7|1|10.02.2024||"));
}

TEST_F(VisitWindowTest, AVisitWhoseMasterIsNotListedCannotBeSavedWithAnotherMaster) {
  auto w = open();
  // Recorded by another workstation with a master added after the lists were read.
  const int newcomer = master(QStringLiteral("ЯКОВЛЕВ Я.Я."));
  visit(QDate(2024, 1, 10), newcomer, {}, QStringLiteral("Р.ПУ, "));
  // Reloads the grid only. The master lists keep what they read on opening, so the new visit
  // appears while its master is missing from ComboBox4.
  w->load_tto_grid();

  click(*w, 1);
  // The list opened with ИВАНОВ selected, so showing this visit must clear the choice. If the old
  // one stayed, saving would quietly move the visit to ИВАНОВ.
  EXPECT_FALSE(w->ComboBox4->has_choice());
  w->Edit3->setText(QStringLiteral("ДРУГОЕ"));
  dialogs.answer({true});
  w->Button3Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{question(QStringLiteral("Вы хотите изменить ТО: 1"),
                                                        QStringLiteral("Изменение договора")),
                                               kNoMaster}));
  EXPECT_EQ(visits(), (std::vector<QString>{QStringLiteral("7|%1|10.01.2024||Р.ПУ, ").arg(newcomer)}));
}

TEST_F(VisitWindowTest, ChangingNeedsTheShownRow) {
  visit(QDate(2024, 1, 10), kIvanov);
  visit(QDate(2024, 2, 10), kIvanov);
  auto w = open();
  const Shown refused = error(QStringLiteral("Выбранная строка не соответствует записи!"));

  w->Button3Click();  // nothing shown yet
  click(*w, 1);
  // The fields still hold the visit of row 1. Without the refusal its values would be written
  // while the operator sees row 2 selected.
  w->StringGrid1->set_current_row(2);  // moved on without showing it
  w->Button3Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{refused, refused}));
  EXPECT_EQ(visits(), (std::vector<QString>{"7|1|10.01.2024||", "7|1|10.02.2024||"}));
}

TEST_F(VisitWindowTest, ClickOnTheEmptyRowOfAnEmptyGridDoesNothing) {
  auto w = open();
  click(*w, 1);
  w->StringGrid1Click(0, 0);  // the title row
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(w->Label10->text(), QString());
  // Clicking the blank row leaves the fields alone, so the master chosen on opening stays
  // selected. Clicking a visit with an unlisted master, by contrast, clears it.
  EXPECT_TRUE(w->ComboBox4->has_choice());

  w->Button3Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error(QStringLiteral("Выбранная строка не соответствует записи!"))}));
}

}  // namespace

namespace {

TEST_F(VisitWindowTest, AVisitWithoutADateShowsNothingAndCannotBeChanged) {
  visit(QDate(2024, 1, 10), kIvanov, {}, QStringLiteral("Р.ПУ, "));
  // Written out directly because visit() passes a date for each row; here ttodate is left NULL.
  exec(QStringLiteral("insert into tto (ttodogid, ttomastid, ttodopwork) values (?, ?, 'БЕЗ ДАТЫ')"), {kContract, kIvanov});
  auto w = open();
  ASSERT_EQ(grid_row(*w, 1).mid(2, 1), QStringList({""}));  // no date sorts first
  // A dated visit is shown first so that there is something to clear: the click on the undated row
  // must empty the label and the work, not leave the previous visit in them.
  click(*w, 2);
  ASSERT_EQ(w->Label10->text(), QStringLiteral("2"));

  click(*w, 1);
  EXPECT_EQ(w->Label10->text(), QString());
  EXPECT_EQ(w->Edit3->text(), QString());
  w->Button3Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error(QStringLiteral("Выбранная строка не соответствует записи!"))}));
  EXPECT_EQ(visits(), (std::vector<QString>{"7|1|10.01.2024||Р.ПУ, ", "7|1|||БЕЗ ДАТЫ"}));
}

TEST_F(VisitWindowTest, AVisitWhoseMasterIsGoneIsListedAndTakesTheSecondVisit) {
  const int gone = master(QStringLiteral("УВОЛЕН У.У."));
  const int id = visit(QDate(2024, 3, 2), gone, QStringLiteral("ПЕРВЫЙ"));
  // The visit keeps the id of a deleted employee. It must still be listed, with a blank master
  // cell, so the grid's query cannot drop visits that match no employee.
  exec(QStringLiteral("delete from \"sotr\" where sotrid = ?"), {gone});
  auto w = open();
  EXPECT_EQ(grid_row(*w, 1), QStringList({"1", QString::number(id), "02.03.2024", "", "ПЕРВЫЙ", ""}));

  w->DateTimePicker1->setDate(QDate(2024, 3, 20));
  dialogs.answer({true, true});
  w->Button1Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskAdd, kAskSecond, kAdded}));
  // The appended text names ИВАНОВ, the master chosen for the second visit, while ttomastid keeps
  // the deleted id.
  EXPECT_EQ(visits(), (std::vector<QString>{QStringLiteral("7|%1|02.03.2024|ПЕРВЫЙ//20.03.2024/ИВАНОВ И.И.;|").arg(gone)}));
}

TEST_F(VisitWindowTest, ASecondVisitIsNeverRefusedBecauseTheJoinedTextsGrewLong) {
  // Texts already longer than any string value can carry: the joined ones go in whole.
  const QString descr(40000, QChar(u'Д'));
  const QString work(33000, QChar(u'Р'));
  visit(QDate(2024, 3, 2), kIvanov, descr, work);
  auto w = open();
  w->Edit1->setText(QStringLiteral("ВТОРОЙ"));
  w->Edit2->setText(QStringLiteral("ЧИСТКА"));
  w->DateTimePicker1->setDate(QDate(2024, 3, 20));
  dialogs.answer({true, true});
  w->Button1Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{kAskAdd, kAskSecond, kAdded}));
  EXPECT_EQ(text_of(QStringLiteral("select ttodescr from tto")), descr + QStringLiteral("/ВТОРОЙ/20.03.2024/ИВАНОВ И.И.;"));
  EXPECT_EQ(text_of(QStringLiteral("select ttodopwork from tto")), work + QStringLiteral("; ЧИСТКА"));

  // The visit reads back whole into the grid.
  w = open();
  // The 8 added characters are "; " and the six letters of "ЧИСТКА", giving 33008 in the work
  // column.
  EXPECT_EQ(w->StringGrid1->cell(5, 1).size(), work.size() + 8);
}

TEST_F(VisitWindowTest, AWorkTextLongerThanALineEditsDefaultIsShownAndWrittenBackWhole) {
  // A QLineEdit holds at most 32767 characters unless told otherwise, and this text has 33005. The
  // distinct ending would be the part cut off.
  const QString work = QString(33000, QChar(u'Р')) + QStringLiteral("КОНЕЦ");
  visit(QDate(2024, 3, 2), kIvanov, {}, work);
  auto w = open();
  click(*w, 1);
  EXPECT_EQ(w->Edit3->text(), work);
  // Only the date is changed, yet saving writes the work back from Edit3 as well, so a text
  // shortened there would overwrite the stored one.
  w->DateTimePicker2->setDate(QDate(2024, 3, 5));
  dialogs.answer({true});
  w->Button3Click();
  EXPECT_EQ(dialogs.shown.size(), 1u);  // the question only
  EXPECT_EQ(text_of(QStringLiteral("select ttodopwork from tto")), work);
  EXPECT_EQ(text_of(QStringLiteral("select ttodate from tto")), QStringLiteral("05.03.2024"));
}

// Whether a cell's text shows whole in the grid's font, without being elided.
bool fits(const app::ResultGrid& grid, int column, const QString& text) {
  // Qt's styles indent an item's text on both sides by the focus frame margin plus one pixel. With
  // a margin of 2 that takes 2 * (2 + 1) = 6 pixels from the column.
  const int margin = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
  return grid.fontMetrics().horizontalAdvance(text) + margin <= grid.columnWidth(column);
}

TEST_F(VisitWindowTest, GridColumnsHoldTheirTextsInTheProgramsFont) {
  auto w = open();
  app::ResultGrid& grid = *w->StringGrid1;
  EXPECT_TRUE(fits(grid, 2, QStringLiteral("14.11.2008")));
  EXPECT_TRUE(fits(grid, 0, QStringLiteral("999")));

  // A larger font widens every column with it.
  const int before = grid.columnWidth(4);
  QFont large = grid.font();
  large.setPointSizeF(large.pointSizeF() * 2);
  grid.setFont(large);
  // The font is doubled but only half as much again is demanded, which leaves room for rounding
  // and for fonts that do not scale exactly: a column of 300 must exceed 450.
  EXPECT_GT(grid.columnWidth(4), before * 3 / 2);
  EXPECT_TRUE(fits(grid, 2, QStringLiteral("14.11.2008")));
}

TEST_F(VisitWindowTest, TypedTextIsUpperCaseInEveryInput) {
  auto w = open();
  for (QLineEdit* input : {w->Edit1, w->Edit2, w->Edit3, w->ComboBox2->lineEdit(), w->ComboBox3->lineEdit()}) {
    SCOPED_TRACE(input->parentWidget()->objectName().toStdString() + "/" + input->objectName().toStdString());
    // Both combo boxes open with text already in them, which would otherwise mix with the typed
    // text.
    input->clear();
    // The text goes in as typing, not through setText(). The letter ё is included because it lies
    // outside the contiguous а to я range in Unicode, so a conversion by plain offset would miss
    // it.
    support::type_text(input, QStringLiteral("ёж abc"));
    EXPECT_EQ(input->text(), QStringLiteral("ЁЖ ABC"));
  }
}

// Each binding of the window, driven by the operator's own keys and clicks.
TEST_F(VisitWindowTest, KeysAndClicksReachTheirOperations) {
  visit(QDate(2024, 1, 10), kIvanov, {}, QStringLiteral("Р.ПУ, "));
  auto w = open();
  w->show();
  using support::Binding;
  // The steps share one window and build on each other: the second Enter adds to the text left by
  // the first, and the change button needs the visit shown by the click before it. Each check
  // expects only the dialogs of its own step.
  const std::vector<Binding> bindings{
      {"Enter in the register work",
       [&] { support::press_key(w->ComboBox2->lineEdit(), Qt::Key_Return); },
       [&] { EXPECT_EQ(w->Edit2->text(), QStringLiteral("ПУ, ")); }},
      {"Enter in the equipment work",
       [&] { support::press_key(w->ComboBox3->lineEdit(), Qt::Key_Enter); },
       [&] { EXPECT_EQ(w->Edit2->text(), QStringLiteral("ПУ, НЕ РАБ. СК-Р, ")); }},
      {"Добавить",
       [&] {
         dialogs.answer({false});
         QTest::mouseClick(w->Button1, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kAskAdd.text, "Новый договор не добавлен"})); }},
      {"Отмена",
       [&] {
         // Declining keeps the window open for the steps that follow.
         dialogs.answer({false});
         QTest::mouseClick(w->Button2, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kAskExit.text})); }},
      {"click on a visit",
       [&] {
         // The grid is on the second page, which has to be in front before a real mouse click can
         // reach it.
         w->PageControl1->setCurrentIndex(1);
         support::click_cell(*w->StringGrid1, 0, 2);
       },
       [&] {
         EXPECT_EQ(w->Label10->text(), QStringLiteral("1"));
         EXPECT_EQ(w->Edit3->text(), QStringLiteral("Р.ПУ, "));
       }},
      {"Изменить",
       [&] {
         dialogs.answer({false});
         QTest::mouseClick(w->Button3, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), (std::vector<QString>{"Вы хотите изменить ТО: 1", "ТО не изменено"})); }},
  };
  support::run_bindings(bindings, dialogs);
  // Each question was declined, so the stored visit must be unchanged after all the steps.
  EXPECT_EQ(visits(), (std::vector<QString>{"7|1|10.01.2024||Р.ПУ, "}));
}

}  // namespace

namespace {

TEST_F(VisitWindowTest, EachPageTabsInItsReadingOrderAndLoadedTextsShowTheirStart) {
  visit(QDate(2024, 4, 2), kIvanov, QStringLiteral("ДОЛГАЯ ДОПОЛНИТЕЛЬНАЯ ИНФОРМАЦИЯ О ВИЗИТЕ"));
  opening.lines = {QStringLiteral("ДОГОВОР 0007")};
  auto w = open();
  // Widgets are listed by object name for each page index. The memo and the page control lie
  // outside the pages and so lead both orders.
  support::expect_page_tab_orders(
      *w, *w->PageControl1, w->Memo1,
      {{0, {"Memo1", "PageControl1", "Edit1", "Edit2", "DateTimePicker1", "ComboBox1", "ComboBox2", "ComboBox3",
            "Button1", "Button2"}},
       {1, {"Memo1", "PageControl1", "StringGrid1", "Edit3", "ComboBox4", "DateTimePicker2", "Button3"}}});
}

}  // namespace
