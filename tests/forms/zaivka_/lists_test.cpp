/*
 * Drives the current and closing tabs of the request form through the handlers its keys, clicks
 * and buttons call, and checks the grids, the status bar, the dialogs shown and the rows left in
 * the database. A test first stores its requests, then opens the form, fills a list, picks a row
 * and calls a button handler. Answers to the questions must be queued before the button is called,
 * because the handler asks them while it runs. A pick outlives a refill of the grid and is
 * separate from the grid's current row, and several tests rest on that difference.
 */
#include "app/status_bar.h"
#include "forms/zaivka_/closing_page.h"
#include "forms/zaivka_/current_page.h"
#include "forms/zaivka_/intake_page.h"
#include "support/refusals.h"
#include "zaivka_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QProgressDialog>
#include <QTimeEdit>
#include <QTimer>

namespace zaivka_test {
namespace {

// Ordered by key, so the expected rows can be written in the order the requests were stored.
// rows_of gives one string per row with the columns joined by a bar, and a null column leaves
// nothing between the bars.
const QString kAssignment = QStringLiteral(
    "select zaivkaid, zaivkastartmastid, zaivkainfoformast from zaivka order by zaivkaid");
// The status column is what tells a closed request (0) from an open one (1) that merely holds
// closing data.
const QString kClosing = QStringLiteral(
    "select zaivkaid, zaivkastatusid, zaivkafinishmastid, zaivkawork, zaivkafinishdate, zaivkafinishtime "
    "from zaivka order by zaivkaid");

// Adds the two steps nearly every test here repeats: filling a list and picking a request on the
// current tab.
class ListsTest : public ZaivkaTest {
 protected:
  // Shows a list kind on a tab, as Enter in its kind combo does.
  static void list(forms::Tzaivka& w, int tab, int kind) {
    // Switching to the tab that is already shown emits no signal in Qt, so the work done on
    // entering a tab runs only when the tab really changes.
    w.PageControl2->setCurrentIndex(tab);
    // Any tab other than kCurrent is taken for the closing tab, so pass only these two.
    QComboBox* kinds = tab == forms::Tzaivka::kCurrent ? w.current->ComboBox4 : w.closing->ComboBox6;
    // The kind must be set before the key handler runs, since it is the Return handler that fills
    // the grid.
    kinds->setCurrentIndex(kind);
    if (tab == forms::Tzaivka::kCurrent)
      w.current->ComboBox4KeyDown(Qt::Key_Return);
    else
      w.closing->ComboBox6KeyDown(Qt::Key_Return);
  }
  // Does both halves of a mouse click: moves the grid's current row, then lets the page remember
  // that row's request. Tests that need the two to disagree call set_current_row alone. Rows count
  // from 1, as row 0 is the heading.
  static void pick_current(forms::Tzaivka& w, int row) {
    w.current->StringGrid1->set_current_row(row);
    w.current->StringGrid1Click(0, row);
  }
};

// Six requests stand just outside, on and inside the edges of the period, open and closed, so that
// a bound that is off by one day changes at least one list.
TEST_F(ListsTest, TheFourKindsAtThePeriodsEnds) {
  // The period is 01.12.2026 to 22.12.2026, as the tabs set it on entering.
  request(1, QDate(2026, 11, 30));
  request(2, QDate(2026, 12, 1));
  // The fourth argument is the status: 0 stores a closed request, and leaving it out stores an
  // open one.
  request(3, QDate(2026, 12, 22), 0);
  request(4, QDate(2026, 12, 23));
  request(5, QDate(2026, 12, 1), 0);
  request(6, QDate(2026, 11, 30), 0);
  // Puts the closing date of request 3 before the period. It must still be listed by kinds 2 and
  // 3, which shows that the period is compared with the request's own date and not with its
  // closing date.
  exec(QStringLiteral("update zaivka set zaivkafinishdate = '2026-11-15' where zaivkanum = 3"));
  auto w = open();
  struct Case {
    int kind;
    QStringList numbers;
  };
  // Kind 0 takes open requests of any date, kind 1 the open ones of the period, kind 2 the closed
  // ones of the period, and kind 3 both. Request 6 is closed and dated a day too early, so it is
  // in no list.
  const std::vector<Case> cases = {{0, {"1", "2", "4"}}, {1, {"2"}}, {2, {"3", "5"}}, {3, {"2", "3", "5"}}};
  for (int tab : {forms::Tzaivka::kCurrent, forms::Tzaivka::kClosing}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(QStringLiteral("tab %1 kind %2").arg(tab).arg(c.kind).toStdString());
      list(*w, tab, c.kind);
      const app::ResultGrid& grid = tab == forms::Tzaivka::kCurrent ? *w->current->StringGrid1 : *w->closing->StringGrid2;
      EXPECT_EQ(column(grid, 0), c.numbers);
      EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 1), "Всего записей: " + QString::number(c.numbers.size()));
    }
  }
  EXPECT_EQ(w->current->DateTimePicker5->date(), QDate(2026, 12, 1));
  EXPECT_EQ(w->current->DateTimePicker14->date(), kNow.date());
  // Requests 1, 2 and 4 are open. This panel counts them whatever their dates, while panel 1
  // counts the rows of the list.
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0), "Количество всех неотработанных заявок: 3");
  // Entering "Текущие" again counts the open requests anew, whatever the lists read.
  request(7, QDate(2026, 12, 2));
  w->PageControl2->setCurrentIndex(forms::Tzaivka::kIntake);
  // Coming from the intake tab makes this a real entry, so the count takes in request 7 and goes
  // from 3 to 4.
  list(*w, forms::Tzaivka::kCurrent, 0);
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0), "Количество всех неотработанных заявок: 4");
  EXPECT_EQ(column(*w->current->StringGrid1, 0), QStringList({"1", "2", "4", "7"}));

  // A request lacking its street is never listed; an empty list keeps one empty row.
  exec(QStringLiteral("update zaivka set zaivkastreetid = 99 where zaivkastatusid = 1"));
  // The current tab is already shown, so only the Return handler rereads the list here.
  list(*w, forms::Tzaivka::kCurrent, 0);
  // The single empty string is the placeholder row, not a record, which is why the panel below
  // still says 0.
  EXPECT_EQ(column(*w->current->StringGrid1, 0), QStringList({""}));
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 1), "Всего записей: 0");
}

// A request whose town, street, urgency or client is missing (or not given) is neither listed nor
// summed up; an employee not given or not known shows empty.
TEST_F(ListsTest, ARequestLackingANamedRowIsLeftOutAndAnUnknownEmployeeShowsEmpty) {
  const int kept = request(1, QDate(2026, 12, 10));
  // The three employee columns cover the three cases: not given, given but unknown, and known.
  exec(QStringLiteral("update zaivka set zaivkamastid = null, zaivkastartmastid = 99, zaivkafinishmastid = ? "
                      "where zaivkaid = ?"),
       {petrov, kept});
  const int lacking = request(2, QDate(2026, 12, 11));
  // Each entry breaks a single reference of the second request; request 1 stays whole and must
  // remain the only one listed.
  for (const char* change : {"zaivkacityid = 99", "zaivkacityid = null", "zaivkastreetid = 99", "zaivkaspeedid = 99",
                             "zaivkaspeedid = null", "zaivkaklientid = 99"}) {
    SCOPED_TRACE(change);
    // Restores all four references first. Without this the damage of an earlier pass would remain
    // and hide a change that has no effect of its own.
    exec(QStringLiteral("update zaivka set zaivkacityid = 1, zaivkastreetid = 5, zaivkaspeedid = 1, zaivkaklientid = ? "
                        "where zaivkaid = ?"),
         {kRomashka, lacking});
    // A column name cannot be a bound parameter, so the change is put into the statement text and
    // only the key is bound.
    exec(QStringLiteral("update zaivka set %1 where zaivkaid = ?").arg(QString::fromUtf8(change)), {lacking});
    auto w = open();
    // The summary does not fall back to request 1: the latest request is chosen first, and when
    // its row is left out the values stay blank.
    EXPECT_EQ(w->intake->Edit14->text(), "Заявка № " + QString(13, u' '));  // number 2 is the latest
    list(*w, forms::Tzaivka::kCurrent, 0);
    const app::ResultGrid& grid = *w->current->StringGrid1;
    EXPECT_EQ(column(grid, 0), QStringList({"1"}));
    // cell takes the column first, then the row. Columns 8, 9 and 11 show zaivkamastid,
    // zaivkastartmastid and zaivkafinishmastid.
    EXPECT_EQ(QStringList({grid.cell(8, 1), grid.cell(9, 1), grid.cell(11, 1)}), QStringList({"", "", "ПЕТРОВ П.П."}));
  }
  exec(QStringLiteral("delete from zaivka where zaivkaid = ?"), {lacking});
  auto w = open();
  // With the lacking request deleted, request 1 is the latest and is summed up in full. The runs
  // of blanks are where empty values stand, and Petrov's key is printed before his short name.
  EXPECT_EQ(w->intake->Edit14->text(), QStringLiteral("Заявка № 1 10.12.2026 ООО \"РОМАШКА\" НЕ ПЕЧАТАЕТ ТОЛЬЯТТИ УЛ "
                                                      "ЛЕНИНА 7 МАГАЗИН ОБЫЧНАЯ    %1 ПЕТРОВ П.П.   ")
                                           .arg(petrov));
}

// The lists are ordered by number and then by key whatever order the rows are stored in; a
// request without a number comes first, and each row keeps its own key.
TEST_F(ListsTest, AListIsOrderedByNumberThenByKey) {
  // The order of storing differs from the expected order on purpose. Sorting the numbers as text
  // would put 10 before 2.
  const int ten = request(10, QDate(2026, 12, 5));
  const int first_two = request(2, QDate(2026, 12, 6));
  // The second request of number 2 has the earlier date but the later key, so sorting by date
  // instead of by key would swap the pair.
  const int second_two = request(2, QDate(2026, 12, 4));
  const int unnumbered = request(7, QDate(2026, 12, 7));
  exec(QStringLiteral("update zaivka set zaivkanum = null where zaivkaid = ?"), {unnumbered});
  const int one = request(1, QDate(2026, 12, 8));
  auto w = open();
  list(*w, forms::Tzaivka::kCurrent, 3);
  const app::ResultGrid& grid = *w->current->StringGrid1;
  EXPECT_EQ(column(grid, 0), QStringList({"", "1", "2", "2", "10"}));
  std::vector<qint64> keys;
  // Starts at 1 to skip the heading row. Comparing the keys as well as the numbers tells the two
  // requests of number 2 apart.
  for (int row = 1; row < grid.row_count(); ++row) keys.push_back(grid.row_key(row));
  EXPECT_EQ(keys, (std::vector<qint64>{unnumbered, one, first_two, second_two, ten}));
  EXPECT_EQ(grid.cell(1, 3), "06.12.2026");  // the cells move with their row
}

// Gives every closing field a value of its own, so a column shown in the wrong place is noticed,
// then follows the same row through the click and the double click.
TEST_F(ListsTest, ARowShowsTheRequestsColumns) {
  // For this client the name shown is the text in zaivkaklientdescr, not a name from the client
  // table.
  const int id = request(9, QDate(2026, 12, 10), 0, kUnregistered);
  exec(QStringLiteral("update zaivka set zaivkaklientdescr = 'ИП СИДОРОВ', zaivkastartmastid = ?, "
                      "zaivkainfoformast = 'ВЗЯТЬ ЭКЛЗ', zaivkafinishmastid = 1, zaivkawork = 'ЗАМЕНА', "
                      "zaivkafinishdate = '2026-12-11', zaivkafinishtime = '16:20:00' where zaivkaid = ?"),
       {petrov, id});
  auto w = open();
  list(*w, forms::Tzaivka::kClosing, 2);
  QStringList row;
  for (int c = 0; c < 15; ++c) row << w->closing->StringGrid2->cell(c, 1);
  EXPECT_EQ(row, QStringList({"9", "10.12.2026", "ИП СИДОРОВ", "НЕ ПЕЧАТАЕТ", "ТОЛЬЯТТИ УЛ ЛЕНИНА 7 МАГАЗИН",
                              "ОБЫЧНАЯ", "", "", "ИВАНОВ И.И.", "ПЕТРОВ П.П.", "ВЗЯТЬ ЭКЛЗ", "ИВАНОВ И.И.", "ЗАМЕНА",
                              "11.12.2026", "16:20:00"}));
  EXPECT_EQ(w->closing->StringGrid2->row_key(1), id);
  // A single click only shows the request: its number in the label, and its cells joined by blanks
  // after one leading blank. The double click further down loads the closing data into the
  // controls.
  w->closing->StringGrid2Click(0, 1);
  EXPECT_EQ(w->closing->Label25->text(), "9");
  EXPECT_EQ(w->closing->Edit16->text(), " " + row.join(' '));
  w->closing->StringGrid2DblClick(0, 1);
  EXPECT_EQ(w->closing->Edit6->text(), "ЗАМЕНА");
  EXPECT_EQ(w->closing->DateTimePicker12->date(), QDate(2026, 12, 11));
  EXPECT_EQ(w->closing->DateTimePicker13->time(), QTime(16, 20));
  EXPECT_EQ(w->closing->ComboBox7->currentText(), "ИВАНОВ И.И.");
}

// Two requests carry number 4, so only a write that goes by key can change the right one.
TEST_F(ListsTest, AssigningActsOnThePickedRequestAmongTwoOfOneNumber) {
  const int first = request(4, QDate(2026, 12, 5));
  const int second = request(4, QDate(2026, 12, 6));
  auto w = open();
  auto& page = *w->current;
  list(*w, forms::Tzaivka::kCurrent, 0);
  ASSERT_EQ(column(*page.StringGrid1, 0), QStringList({"4", "4"}));
  // Finds the second request by its key instead of assuming which row it is on.
  const int row = page.StringGrid1->row_key(1) == second ? 1 : 2;
  pick_current(*w, row);
  page.StringGrid1DblClick(0, row);
  page.ComboBox5->select_id(petrov);
  page.Edit5->setText(QStringLiteral("ВЗЯТЬ ЭКЛЗ"));
  dialogs.clear();
  // Two answers for two questions: the general one, then the one naming the request and the
  // employee. The closing notice takes no answer.
  dialogs.answer({true, true});
  page.Button7Click();
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{question("Вы присвоить заявку?", "Присвоение заявки"),
                                question("Вы хотите присвоить заявку № 4 сотруднику ПЕТРОВ ПЕТР ПЕТРОВИЧ",
                                         "Изменение заявки"),
                                warning("Заявка присвоена", "Изменение записи")}));
  EXPECT_EQ(rows_of(kAssignment), (std::vector<QString>{QStringLiteral("%1||").arg(first),
                                                        QStringLiteral("%1|%2|ВЗЯТЬ ЭКЛЗ").arg(second).arg(petrov)}));
  EXPECT_EQ(page.StringGrid1->cell(9, row), "ПЕТРОВ П.П.");   // the list was refilled

  // The other request of number 4 is current now: the same number, another request.
  page.StringGrid1->set_current_row(3 - row);
  dialogs.clear();
  dialogs.answer({true});
  page.Button7Click();
  // The message prints 4 twice because it names numbers, while the check that failed compares
  // requests.
  EXPECT_EQ(dialogs.last(), error("Номер закрытия заявки 4 не совпадает с выбранной заявкой 4!\r\nЗаявка не присвоена!"));

  // "Изменить" writes the note without the checks, to the picked request only.
  page.Edit5->setText(QStringLiteral("ПОЗВОНИТЬ"));
  dialogs.clear();
  dialogs.answer({true});
  // The current row is still on the other request, so the result below shows that the write
  // follows the pick.
  page.Button8Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{question("Вы хотите именить заявку?", "Изменение новой заявки"),
                                               kAdded}));
  EXPECT_EQ(rows_of(kAssignment), (std::vector<QString>{QStringLiteral("%1||").arg(first),
                                                        QStringLiteral("%1|%2|ПОЗВОНИТЬ").arg(second).arg(petrov)}));
}

// Goes through the refusals of assigning and closing in the order they are checked. The first
// question is confirmed before each refusal, so one answer is queued.
TEST_F(ListsTest, AssigningRefusesAStalePickAnEmptyListAndAMissingTechnician) {
  request(4, QDate(2026, 12, 5));
  request(7, QDate(2026, 12, 6));
  auto w = open();
  auto& page = *w->current;
  list(*w, forms::Tzaivka::kCurrent, 0);
  dialogs.clear();
  dialogs.answer({true});
  page.Button7Click();   // nothing picked
  // The picked number is empty, hence the two blanks in the message; the 4 is the request of the
  // grid's current row.
  EXPECT_EQ(dialogs.last(), error("Номер закрытия заявки  не совпадает с выбранной заявкой 4!\r\nЗаявка не присвоена!"));

  list(*w, forms::Tzaivka::kCurrent, 2);   // no closed request: one empty row
  // Picks the placeholder row, which has no request behind it, and so gets a message of its own
  // instead of the mismatch.
  pick_current(*w, 1);
  dialogs.clear();
  dialogs.answer({true});
  page.Button7Click();
  EXPECT_EQ(dialogs.last(), error("Нет заявки для закрепления за сотрудником."));

  list(*w, forms::Tzaivka::kCurrent, 0);
  // Row 2 is request 7. Pick and current row agree now, so the check gets as far as the
  // technician.
  pick_current(*w, 2);
  page.ComboBox5->setCurrentIndex(-1);
  dialogs.clear();
  dialogs.answer({true});
  page.Button7Click();
  EXPECT_EQ(dialogs.last(), error("Не выбрано значение из списка «Механик»!"));

  // The pick is checked before the technician: a stale pick with no technician names the pick.
  list(*w, forms::Tzaivka::kCurrent, 0);
  dialogs.clear();
  dialogs.answer({true});
  page.Button7Click();
  // Refilling the list put the current row back on request 4, while the pick of 7 from the step
  // before was kept.
  EXPECT_EQ(dialogs.last(), error("Номер закрытия заявки 7 не совпадает с выбранной заявкой 4!\r\nЗаявка не присвоена!"));
  auto& closing = *w->closing;
  list(*w, forms::Tzaivka::kClosing, 0);
  closing.ComboBox7->setCurrentIndex(-1);
  dialogs.clear();
  dialogs.answer({true});
  closing.Button1Click();
  // The closing tab keeps its own pick: nothing was picked there, so the number is empty although
  // 7 is picked on the current tab.
  EXPECT_EQ(dialogs.last(), error("Номер закрытия заявки  не совпадает с выбранной заявкой 4!\r\nЗаявка не присвоена!"));
  EXPECT_EQ(exec(QStringLiteral("select count(*) from zaivka where zaivkastatusid = 0")), 0);

  w->PageControl2->setCurrentIndex(forms::Tzaivka::kCurrent);
  page.ComboBox5->select_id(kIvanov);
  dialogs.clear();
  // Declining the first question ends the action at once: the second question is not asked and
  // nothing is written.
  dialogs.answer({false});
  page.Button7Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{question("Вы присвоить заявку?", "Присвоение заявки"), kNotAdded}));
  EXPECT_EQ(exec(QStringLiteral("select count(*) from zaivka where zaivkastartmastid is not null")), 0);
}

TEST_F(ListsTest, ClosingAndChangingTheClosingData) {
  const int first = request(4, QDate(2026, 12, 5));
  const int second = request(4, QDate(2026, 12, 6));
  auto w = open();
  auto& page = *w->closing;
  list(*w, forms::Tzaivka::kClosing, 0);
  // Picks the request with the lower key, whichever row it is on; the other one must stay
  // untouched and open.
  const int row = page.StringGrid2->row_key(1) == first ? 1 : 2;
  page.StringGrid2->set_current_row(row);
  page.StringGrid2Click(0, row);
  page.ComboBox7->select_id(petrov);
  page.Edit6->setText(QStringLiteral("ЗАМЕНА ЭКЛЗ"));
  dialogs.clear();
  dialogs.answer({true, true});
  page.Button1Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{question("Вы хотите закрыть заявку?", "Закрытие заявки"),
                                               question("Вы хотите закрыть заявку № 4 сотрудником ПЕТРОВ ПЕТР ПЕТРОВИЧ",
                                                        "Изменение новой заявки"),
                                               warning("Заявка закрыта", "Изменение записи")}));
  // The test sets no closing date or time, so the stored values are the form's current time, on
  // the date of kNow.
  EXPECT_EQ(rows_of(kClosing),
            (std::vector<QString>{QStringLiteral("%1|0|%2|ЗАМЕНА ЭКЛЗ|22.12.2026|10:15:30").arg(first).arg(petrov),
                                  QStringLiteral("%1|1||||").arg(second)}));
  EXPECT_EQ(column(*page.StringGrid2, 0), QStringList({"4"}));   // the open list lost it

  // "Изменить" stores closing data on the open one and leaves it open.
  page.StringGrid2->set_current_row(1);
  page.StringGrid2Click(0, 1);
  page.CheckBox10->setChecked(false);
  w->refresh_current_time();
  // Set after the refresh, so the refresh cannot replace the typed date and time.
  page.DateTimePicker12->setDate(QDate(2026, 12, 20));
  page.DateTimePicker13->setTime(QTime(9, 5));
  dialogs.clear();
  dialogs.answer({true});
  page.Button9Click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{question("Вы хотите изменить заявку?", "Изменение заявки"), kAdded}));
  // The employee and the work text still stand in the controls from the first closing, as a single
  // click does not clear them. Status 1 shows that the request stays open.
  EXPECT_EQ(rows_of(kClosing).back(), QStringLiteral("%1|1|%2|ЗАМЕНА ЭКЛЗ|20.12.2026|09:05:00").arg(second).arg(petrov));
  EXPECT_EQ(column(*page.StringGrid2, 0), QStringList({"4"}));
}

TEST_F(ListsTest, AFailingWriteRollsBackAndShowsTheMessage) {
  request(4, QDate(2026, 12, 5));
  auto w = open();
  auto& page = *w->current;
  list(*w, forms::Tzaivka::kCurrent, 0);
  pick_current(*w, 1);
  // Makes the database refuse a row only when its note is REFUSED, so reading and other writes
  // still work and the failure comes at the write itself.
  support::refuse_writes(tdm.database(), QStringLiteral("zaivka"), QStringLiteral("new.zaivkainfoformast = 'REFUSED'"));
  page.Edit5->setText(QStringLiteral("REFUSED"));
  dialogs.clear();
  // Both questions are confirmed, so the handler really reaches the failing write.
  dialogs.answer({true, true});
  page.Button7Click();
  EXPECT_EQ(dialogs.last(), (Shown{Shown::Kind::Message, "Ошибка при добавлении данных! Данные не введены.",
                                   "Ошибка Ввода", app::Icon::Error}));
  EXPECT_EQ(exec(QStringLiteral("select count(*) from zaivka where zaivkainfoformast is not null")), 0);
}

TEST_F(ListsTest, ALongListCanBeCancelledAndIsThenEmpty) {
  // The loop runs inside the database as one statement, which stores requests 1 to 2100 without a
  // round trip for each.
  exec(QStringLiteral("execute block as declare i integer = 0; begin while (i < 2100) do begin i = i + 1; "
                      "insert into zaivka (zaivkanum, zaivkadate, zaivkaklientid, zaivkastreetid, zaivkacityid, "
                      "zaivkaspeedid, zaivkamastid, zaivkastatusid) values (:i, '2026-12-05', 10, 5, 1, 1, 1, 1); "
                      "end end"));
  auto w = open();
  list(*w, forms::Tzaivka::kCurrent, 0);
  EXPECT_EQ(w->current->StringGrid1->record_count(), 2100);
  EXPECT_EQ(w->findChildren<QProgressDialog*>().size(), 0);   // the dialog goes with its reading
  // Read again with the last size for the bar's total: the requests added since are all listed.
  exec(QStringLiteral("insert into zaivka (zaivkanum, zaivkadate, zaivkaklientid, zaivkastreetid, zaivkacityid, "
                      "zaivkaspeedid, zaivkamastid, zaivkastatusid) values (2101, '2026-12-06', 10, 5, 1, 1, 1, 1)"));
  list(*w, forms::Tzaivka::kCurrent, 0);
  EXPECT_EQ(w->current->StringGrid1->record_count(), 2101);
  // The list is ordered by number, so row 2101 holds request 2101.
  EXPECT_EQ(w->current->StringGrid1->cell(0, 2101), "2101");
  EXPECT_EQ(w->findChildren<QProgressDialog*>().size(), 0);

  // Queued before the list is asked for, because list returns only after the reading has ended.
  // The timer fires when the reading lets events through, and the progress dialog must exist by
  // then, as the pointer is used unchecked.
  QTimer::singleShot(0, [&] { w->findChild<QProgressDialog*>("Progress")->cancel(); });
  dialogs.clear();
  list(*w, forms::Tzaivka::kCurrent, 0);
  EXPECT_EQ(column(*w->current->StringGrid1, 0), QStringList({""}));
  // A cancelled reading leaves the panel blank, unlike a finished reading that found nothing,
  // which reports 0 records.
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 1), "");
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace zaivka_test
