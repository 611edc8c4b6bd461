/*
 * Sends key presses and mouse clicks to the requests window and checks what the window, its grids
 * and the recorded dialogs show afterwards. The first test is a single long scenario: a list of
 * named steps, each an action and a check, sharing one window, one database and one dialog
 * recorder. Most steps start from what earlier ones left behind, such as a filled or sorted grid,
 * so their order is part of the test. Questions that would write data or leave the window are
 * answered with no, which keeps the stored requests unchanged to the end. The second test states
 * the expected Tab order of the five pages.
 */
#include "app/status_bar.h"
#include "forms/zaivka_/analysis_page.h"
#include "forms/zaivka_/closing_page.h"
#include "forms/zaivka_/current_page.h"
#include "forms/zaivka_/intake_page.h"
#include "forms/zaivka_/route_page.h"
#include "support/bindings.h"
#include "support/typing.h"
#include "support/tab_order.h"
#include "zaivka_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>

#include <functional>

namespace zaivka_test {
namespace {

// Adds nothing to the fixture; it only gives the scenario a suite name of its own, apart from the
// test below that uses ZaivkaTest directly.
class WiringTest : public ZaivkaTest {};

// The click goes to the tab bar, not to the QTabWidget, because the bar draws the tabs and
// tabRect() is in the bar's own coordinates. A real click makes the window go through its normal
// page change instead of a direct setCurrentIndex().
void click_tab(QTabWidget& tabs, int index) {
  QTabBar* bar = tabs.tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

// A click on the box itself: a check box without a caption takes a click on its indicator only.
void tick(QCheckBox* box) {
  // The style needs the size and state of this very box to place the indicator, so the option is
  // filled from the widget before the rectangle is asked for.
  QStyleOptionButton option;
  option.initFrom(box);
  const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

// Clicks the title of a column. The mouse events must go to the header's viewport, since that is
// the widget that receives them in an item view, and sectionViewportPosition() already allows for
// horizontal scrolling.
void click_title(app::ResultGrid& grid, int column, bool twice) {
  QHeaderView* header = grid.horizontalHeader();
  const QPoint at(header->sectionViewportPosition(column) + 5, 5);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  // The plain click above comes first in both cases, as in a real double-click, where the first
  // press arrives as an ordinary one.
  if (twice) QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Each binding of the requests window and its pages, driven by the operator's own keys and clicks.
TEST_F(WiringTest, KeysAndClicksReachTheirOperations) {
  // Gives this client two contracts that differ in all the later steps look at: 12 with suffix 1
  // is listed as 0012/1 at МИРА 15 in САМАРА, while 14 with suffix 0 is listed as 0014 and takes
  // the default street ЛЕНИНА.
  contract(kRomashka, 12, 1, kMira, "15", kSamara);
  contract(kRomashka, 14, 0);
  // Requests 3 and 4 have status 1 and request 5 has status 0. That split explains the lists
  // below: 3 and 4 where only unfinished ones appear, 3, 4 and 5 where all do.
  request(3, QDate(2026, 12, 5), 1, kRomashka, 0, QStringLiteral("ЗАМЕНА ЭКЛЗ"));
  const int fourth = request(4, QDate(2026, 12, 6), 1, kLyutik, 0, QStringLiteral("НЕ ПЕЧАТАЕТ"));
  const int fifth = request(5, QDate(2026, 12, 6), 0, kRomashkaTwin, 0, QStringLiteral("НЕТ СВЯЗИ"));
  // Only request 4 gets a starting technician and a note, so loading it on Текущие can be told
  // apart from loading request 3, whose note stays empty.
  exec(QStringLiteral("update zaivka set zaivkastartmastid = ?, zaivkainfoformast = 'ВЗЯТЬ ЭКЛЗ' where zaivkaid = ?"),
       {petrov, fourth});
  // Request 5 gets the closing data that the double-click on Закрытие must bring back: technician,
  // work, date and time.
  exec(QStringLiteral("update zaivka set zaivkafinishmastid = ?, zaivkawork = 'ЗАМЕНА', "
                      "zaivkafinishdate = '2026-12-07', zaivkafinishtime = '16:20:00' where zaivkaid = ?"),
       {petrov, fifth});
  // QFile::copy neither creates folders nor overwrites a file, so the folder is made first and the
  // assertion below also fails if a copy is already there.
  QDir().mkpath(tdm.documents_folder + "/templates");
  tdm.templates_folder = tdm.documents_folder + "/templates";
  ASSERT_TRUE(QFile::copy(QStringLiteral(CTOKKM_TEMPLATES_DIR "/pl.xlsx"), tdm.templates_folder + "/pl.xlsx"));

  auto w = open();
  // The window has to be shown so that its widgets are laid out; the click positions are computed
  // from tab, title and indicator geometry.
  w->show();
  auto& in = *w->intake;
  auto& cur = *w->current;
  auto& clo = *w->closing;
  auto& rou = *w->route;
  auto& ana = *w->analysis;
  // The first day of the month of kNow, which is where the date ranges of Текущие and Закрытие
  // must begin when their tab is chosen.
  const QDate first(2026, 12, 1);
  // A date that no check expects. Steps put it into a date box beforehand, so the expected date
  // can only appear if the window sets it again.
  const QDate elsewhere(2025, 3, 3);
  // The two texts a refused write must show, in order: the question itself, then the notice that
  // nothing was added. A step that compares with this list fails on an extra dialog too.
  auto asked = [](const char* question) {
    return std::vector<QString>{QString::fromUtf8(question), QStringLiteral("Новые данные не добавлены")};
  };
  // Clears the box first, so the typed text replaces what an earlier step left there instead of
  // being added to it.
  auto retype = [](QLineEdit* box, const QString& text) {
    box->clear();
    support::type_text(box, text);
  };
  // Row and column come from the model index and count from 0 at the first data row, unlike
  // column() of the fixture, which starts reading at row 1.
  auto current_cell = [](const app::ResultGrid& grid) {
    return std::pair{grid.currentIndex().row(), grid.currentIndex().column()};
  };
  int unregistered = -1;  // the caller without a client, in the client list
  for (int i = 0; i < in.ComboBox2->count(); ++i)
    if (in.ComboBox2->itemData(i).toInt() == kUnregistered) unregistered = i;
  ASSERT_GE(unregistered, 0);
  // The step that chooses this caller starts one entry below and presses Up, so an entry must
  // exist after it in the list.
  ASSERT_LT(unregistered + 1, in.ComboBox2->count());

  using support::Binding;
  // Each entry is a name, an action and a check. The lambdas capture the locals by reference, so
  // all they refer to has to live until run_bindings() returns at the end of the test.
  std::vector<Binding> bindings{
      // --- "Прием"
      {"F3 in the number box",
       [&] {
         retype(in.ComboBox1->lineEdit(), QStringLiteral("4"));
         support::press_key(in.ComboBox1->lineEdit(), Qt::Key_F3);
       },
       [&] {
         // Both values belong to request 4: its text and its client ЛЮТИК, as inserted above.
         EXPECT_EQ(in.Edit1->text(), QStringLiteral("НЕ ПЕЧАТАЕТ"));
         EXPECT_EQ(in.ComboBox2->id_or_stop(), kLyutik);
         EXPECT_TRUE(dialogs.shown.empty());
       }},
      {"F7 in the client box",
       [&] {
         // Selecting the client in code only prepares the step; F7 is what must fill the contract
         // grid. The two rows listed here are reused by the search, double-click and title steps
         // further down.
         in.ComboBox2->select_id(kRomashka);
         support::press_key(in.ComboBox2->lineEdit(), Qt::Key_F7);
       },
       [&] { EXPECT_EQ(column(*in.StringGrid5, 0), QStringList({"0012/1", "0014"})); }},
      {"Enter in the client box",
       [&] {
         // Focus is placed explicitly so that the check proves a move. The check asks the window
         // for its focus widget, which Qt keeps even while the window is not the active one.
         in.ComboBox2->setFocus();
         support::press_key(in.ComboBox2->lineEdit(), Qt::Key_Return);
       },
       [&] { EXPECT_EQ(w->focusWidget(), in.ComboBox18); }},  // the town, first on the address row
      {"choosing the caller without a client",
       [&] {
         // Starts one entry below and moves up by key, because QComboBox emits activated() for a
         // choice made by the user but not for setCurrentIndex().
         in.ComboBox2->setCurrentIndex(unregistered + 1);
         support::press_key(in.ComboBox2, Qt::Key_Up);
       },
       [&] {
         EXPECT_EQ(in.ComboBox2->id_or_stop(), kUnregistered);
         // isHidden() tells whether the widget itself was hidden, whatever the state of its
         // parents, so the result does not depend on which page is in front.
         EXPECT_FALSE(in.ComboBox19->isHidden());
         EXPECT_FALSE(in.Label52->isHidden());
       }},
      {"choosing another client",
       [&] {
         // Types a caller's name before leaving the entry, so the check can show that the box is
         // emptied as well as hidden.
         in.ComboBox19->setEditText(QStringLiteral("ИП СИДОРОВ"));
         support::press_key(in.ComboBox2, Qt::Key_Down);
       },
       [&] {
         EXPECT_TRUE(in.ComboBox19->isHidden());
         EXPECT_EQ(in.ComboBox19->currentText(), QString());
       }},
      {"Enter in the street box",
       [&] {
         in.ComboBox20->setFocus();
         // Key_Enter is the key on the numeric pad, while Key_Return, used for the client box, is
         // the main one. The scenario uses both.
         support::press_key(in.ComboBox20->lineEdit(), Qt::Key_Enter);
       },
       [&] { EXPECT_EQ(w->focusWidget(), in.Edit12); }},
      {"F5 in the street box",
       [&] {
         // Three lower-case letters must narrow the list to ЛЕНИНА; the other streets the fixture
         // adds, АБАЕВА twice and МИРА, do not contain them.
         retype(in.ComboBox20->lineEdit(), QStringLiteral("лен"));
         support::press_key(in.ComboBox20->lineEdit(), Qt::Key_F5);
       },
       [&] {
         EXPECT_EQ(in.ComboBox20->count(), 1);
         EXPECT_EQ(in.ComboBox20->id_or_stop(), kLenina);
       }},
      {"F5 in the search box",
       [&] {
         // Drops the current cell so that the search starts without a position. The hit is row 1,
         // column 2, because the second contract, 0014, is the one on ЛЕНИНА.
         in.StringGrid5->setCurrentIndex({});
         retype(in.Edit13, QStringLiteral("ленина"));
         support::press_key(in.Edit13, Qt::Key_F5);
       },
       [&] {
         EXPECT_EQ(current_cell(*in.StringGrid5), std::pair(1, 2));
         EXPECT_TRUE(dialogs.shown.empty());
       }},
      {"F5 in the contract grid",
       [&] {
         // The key goes to the grid while the text stays in the search box. The previous step left
         // row 1 current, and the match for МИРА is above it in row 0.
         retype(in.Edit13, QStringLiteral("мира"));
         support::press_key(in.StringGrid5, Qt::Key_F5);
       },
       [&] { EXPECT_EQ(current_cell(*in.StringGrid5), std::pair(0, 2)); }},
      {">>",
       [&] {
         retype(in.Edit13, QStringLiteral("нет такого"));
         QTest::mouseClick(in.Button10, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), std::vector<QString>{QStringLiteral("Ничего не нашел")}); }},
      {"double-click on a contract", [&] { support::double_click_cell(*in.StringGrid5, 0, 0); },
       [&] {
         // Row 0 is still contract 0012/1, so the number, house, street and town must be those
         // given to the first contract() call.
         EXPECT_EQ(in.Edit8->text(), QStringLiteral("0012/1"));
         EXPECT_EQ(in.Edit12->text(), QStringLiteral("15"));
         EXPECT_EQ(in.ComboBox20->currentText(), QStringLiteral("МИРА"));
         EXPECT_EQ(in.ComboBox18->id_or_stop(), kSamara);
       }},
      {"double-click on a contract title", [&] { click_title(*in.StringGrid5, 2, true); },
       [&] { EXPECT_EQ(column(*in.StringGrid5, 0), QStringList({"0014", "0012/1"})); }},
      {"click on Текущее", [&] { QTest::mouseClick(in.CheckBox9, Qt::LeftButton); },
       [&] {
         // The box starts ticked, so the first click unticks it and frees the date and time for
         // typing.
         EXPECT_TRUE(in.DateTimePicker1->isEnabled());
         EXPECT_TRUE(in.DateTimePicker2->isEnabled());
       }},
      {"click on Текущее again",
       [&] {
         // Possible only after the step before has enabled the field. Ticking the box again must
         // discard this date and return to the stopped clock.
         in.DateTimePicker1->setDate(elsewhere);
         QTest::mouseClick(in.CheckBox9, Qt::LeftButton);
       },
       [&] {
         EXPECT_FALSE(in.DateTimePicker1->isEnabled());
         EXPECT_EQ(in.DateTimePicker1->date(), kNow.date());
       }},
      {"Записать",
       [&] {
         // The answer is queued before the click because the question is asked while the click is
         // being handled.
         dialogs.answer({false});
         QTest::mouseClick(in.Button4, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), asked("Вы хотите записать заявку?")); }},
      {"Изменить on Прием",
       [&] {
         dialogs.answer({false});
         QTest::mouseClick(in.Button5, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), asked("Вы хотите изменить заявку?")); }},

      // --- "Текущие"
      {"choosing Текущие",
       [&] {
         // Both ends of the range are spoiled first; choosing the tab must set them to the first
         // of the month and to the day of kNow.
         cur.DateTimePicker5->setDate(elsewhere);
         cur.DateTimePicker14->setDate(elsewhere);
         click_tab(*w->PageControl2, forms::Tzaivka::kCurrent);
       },
       [&] {
         EXPECT_EQ(w->PageControl2->currentIndex(), forms::Tzaivka::kCurrent);
         // Two, because requests 3 and 4 have status 1 and request 5 does not count.
         EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0),
                   QStringLiteral("Количество всех неотработанных заявок: 2"));
         EXPECT_EQ(cur.DateTimePicker5->date(), first);
         EXPECT_EQ(cur.DateTimePicker14->date(), kNow.date());
       }},
      {"Enter in the kind box of Текущие", [&] { support::press_key(cur.ComboBox4, Qt::Key_Return); },
       [&] { EXPECT_EQ(column(*cur.StringGrid1, 0), QStringList({"3", "4"})); }},
      {"click on a title of Текущие", [&] { click_title(*cur.StringGrid1, 2, false); },
       [&] { EXPECT_EQ(column(*cur.StringGrid1, 0), QStringList({"4", "3"})); }},
      {"click on a request of Текущие", [&] { support::click_cell(*cur.StringGrid1, 1, 0); },
       [&] {
         // The title click before this one reversed the list to 4, 3, so row 1 is request 3.
         EXPECT_EQ(cur.Label17->text(), QStringLiteral("3"));
         EXPECT_TRUE(cur.Edit15->text().startsWith(QStringLiteral(" 3 05.12.2026 "))) << cur.Edit15->text().toStdString();
         EXPECT_EQ(cur.Edit5->text(), QString());
       }},
      {"double-click on a request of Текущие", [&] { support::double_click_cell(*cur.StringGrid1, 0, 0); },
       [&] {
         // Row 0 is request 4 after the sorting. Its note and technician come from the update made
         // before the window was opened.
         EXPECT_EQ(cur.Label17->text(), QStringLiteral("4"));
         EXPECT_EQ(cur.Edit5->text(), QStringLiteral("ВЗЯТЬ ЭКЛЗ"));
         EXPECT_EQ(cur.ComboBox5->currentText(), QStringLiteral("ПЕТРОВ П.П."));
       }},
      {"Присвоить",
       [&] {
         dialogs.answer({false});
         QTest::mouseClick(cur.Button7, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), asked("Вы присвоить заявку?")); }},
      {"Изменить on Текущие",
       [&] {
         dialogs.answer({false});
         QTest::mouseClick(cur.Button8, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), asked("Вы хотите именить заявку?")); }},

      // --- "Закрытие"
      {"choosing Закрытие",
       [&] {
         clo.DateTimePicker6->setDate(elsewhere);
         clo.DateTimePicker15->setDate(elsewhere);
         click_tab(*w->PageControl2, forms::Tzaivka::kClosing);
       },
       [&] {
         EXPECT_EQ(clo.DateTimePicker6->date(), first);
         EXPECT_EQ(clo.DateTimePicker15->date(), kNow.date());
       }},
      {"Enter in the kind box of Закрытие",
       [&] {
         // Entry 3 widens the list to finished requests as well, which is why request 5 joins 3
         // and 4.
         clo.ComboBox6->setCurrentIndex(3);
         support::press_key(clo.ComboBox6, Qt::Key_Enter);
       },
       [&] { EXPECT_EQ(column(*clo.StringGrid2, 0), QStringList({"3", "4", "5"})); }},
      {"double-click on a title of Закрытие", [&] { click_title(*clo.StringGrid2, 2, true); },
       [&] { EXPECT_EQ(column(*clo.StringGrid2, 0), QStringList({"4", "3", "5"})); }},
      {"click on a request of Закрытие", [&] { support::click_cell(*clo.StringGrid2, 1, 0); },
       [&] {
         // Rows now run 4, 3, 5, the order of the client names ЛЮТИК, РОМАШКА, РОМАШКА-2, so row 1
         // is request 3, which has no work stored.
         EXPECT_EQ(clo.Label25->text(), QStringLiteral("3"));
         EXPECT_TRUE(clo.Edit16->text().startsWith(QStringLiteral(" 3 05.12.2026 "))) << clo.Edit16->text().toStdString();
         EXPECT_EQ(clo.Edit6->text(), QString());
       }},
      {"double-click on a request of Закрытие", [&] { support::double_click_cell(*clo.StringGrid2, 2, 0); },
       [&] {
         EXPECT_EQ(clo.Label25->text(), QStringLiteral("5"));
         EXPECT_EQ(clo.Edit6->text(), QStringLiteral("ЗАМЕНА"));
         EXPECT_EQ(clo.DateTimePicker12->date(), QDate(2026, 12, 7));
         EXPECT_EQ(clo.DateTimePicker13->time(), QTime(16, 20));
         EXPECT_EQ(clo.ComboBox7->currentText(), QStringLiteral("ПЕТРОВ П.П."));
       }},
      {"click on Текущее of Закрытие", [&] { QTest::mouseClick(clo.CheckBox10, Qt::LeftButton); },
       [&] {
         // Unticking frees the field but must keep the date that the double-click has just loaded,
         // 7 December; only ticking again, in the next step, replaces it with the clock.
         EXPECT_TRUE(clo.DateTimePicker12->isEnabled());
         EXPECT_EQ(clo.DateTimePicker12->date(), QDate(2026, 12, 7));
       }},
      {"click on Текущее of Закрытие again", [&] { QTest::mouseClick(clo.CheckBox10, Qt::LeftButton); },
       [&] {
         EXPECT_FALSE(clo.DateTimePicker12->isEnabled());
         EXPECT_EQ(clo.DateTimePicker12->date(), kNow.date());
         EXPECT_EQ(clo.DateTimePicker13->time(), kNow.time());
       }},
      {"Закрыть заявку",
       [&] {
         dialogs.answer({false});
         QTest::mouseClick(clo.Button1, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), asked("Вы хотите закрыть заявку?")); }},
      {"Изменить on Закрытие",
       [&] {
         dialogs.answer({false});
         QTest::mouseClick(clo.Button9, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), asked("Вы хотите изменить заявку?")); }},

      // --- "Путевой лист"
      {"Enter in the kind box of Путевой лист",
       [&] {
         // Opens the page and presses Enter in one step, so the check covers the list after both.
         click_tab(*w->PageControl2, forms::Tzaivka::kRoute);
         support::press_key(rou.ComboBox28, Qt::Key_Return);
       },
       [&] { EXPECT_EQ(column(*rou.StringGrid7, 0), QStringList({"3", "4"})); }},
      {"double-click on a title of Путевой лист", [&] { click_title(*rou.StringGrid7, 2, true); },
       [&] { EXPECT_EQ(column(*rou.StringGrid7, 0), QStringList({"4", "3"})); }},
      {"double-click on a request of Путевой лист", [&] { support::double_click_cell(*rou.StringGrid7, 0, 1); },
       [&] {
         // The double-click must move the request, not copy it: 4 appears in StringGrid3 and only
         // 3 remains in StringGrid7. Both assertions guard the item pointer, since item() gives
         // null for a cell that was never set.
         ASSERT_EQ(rou.StringGrid3->rowCount(), 1);
         ASSERT_NE(rou.StringGrid3->item(0, 0), nullptr);
         EXPECT_EQ(rou.StringGrid3->item(0, 0)->text(), QStringLiteral("4"));
         EXPECT_EQ(column(*rou.StringGrid7, 0), QStringList({"3"}));
       }},
      {"Импорт Excell", [&] { QTest::mouseClick(rou.Button12, Qt::LeftButton); },
       [&] {
         // The size is asserted before indexing. Documents add up over the scenario, one here and
         // two after the next step, so a new step that makes a document shifts these counts.
         ASSERT_EQ(dialogs.documents.size(), 1u);
         EXPECT_TRUE(dialogs.documents[0].contains(QStringLiteral("Маршрут"))) << dialogs.documents[0].toStdString();
       }},
      {"Путевой лист", [&] { QTest::mouseClick(rou.Button14, Qt::LeftButton); },
       [&] {
         ASSERT_EQ(dialogs.documents.size(), 2u);
         EXPECT_TRUE(dialogs.documents[1].contains(QStringLiteral("Путевой лист"))) << dialogs.documents[1].toStdString();
       }},

      // --- "Анализ"
      {"choosing Анализ",
       [&] {
         ana.CheckBox1->setChecked(true);  // the tab applies the filter boxes on entering
         // Replaces the columns with a single dummy one, so finding seven afterwards proves that
         // entering the tab set them up again.
         ana.StringGrid6->set_columns({{QStringLiteral("X"), 10}});
         click_tab(*w->PageControl2, forms::Tzaivka::kAnalysis);
       },
       [&] {
         EXPECT_TRUE(ana.ComboBox23->isEnabled());
         EXPECT_EQ(ana.StringGrid6->column_count(), 7);
       }},
  };
  // Pairs each filter box with the field it switches on. The array is also read by the Выборка
  // step through a reference, so it must outlive the run.
  const std::pair<QCheckBox*, QWidget*> filters[] = {
      {ana.CheckBox1, ana.ComboBox23},       {ana.CheckBox2, ana.DateTimePicker16}, {ana.CheckBox8, ana.DateTimePicker18},
      {ana.CheckBox3, ana.ComboBox24},       {ana.CheckBox4, ana.ComboBox25},       {ana.CheckBox5, ana.ComboBox26},
      {ana.CheckBox6, ana.ComboBox27}};
  // Adds one step per pair. box and field are captured by value because they end with each turn of
  // the loop, long before the steps run.
  for (auto [box, field] : filters)
    bindings.push_back({"click on a filter box of Анализ", [box] { tick(box); },
                        [box, field] {
                          SCOPED_TRACE(box->objectName().toStdString());
                          EXPECT_EQ(field->isEnabled(), box->isChecked());
                          // CheckBox1 was ticked by the step that chose the tab, so its click
                          // unticks it and both sides are true. For the other six the click ticks
                          // the box and both sides are false.
                          EXPECT_EQ(box->objectName() == "CheckBox1", !box->isChecked());  // only it was checked
                        }});
  bindings.push_back({"Выборка",
                      [&] {
                        // The clicks above left six filters on. All are cleared so that the
                        // selection returns all three requests.
                        for (auto [box, field] : filters) box->setChecked(false);
                        QTest::mouseClick(ana.Button11, Qt::LeftButton);
                      },
                      [&] {
                        EXPECT_EQ(column(*ana.StringGrid6, 1), QStringList({"3", "4", "5"}));
                        EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 1), QStringLiteral("Всего записей 3"));
                      }});
  bindings.push_back({"double-click on a title of Анализ", [&] { click_title(*ana.StringGrid6, 4, true); },
                      [&] { EXPECT_EQ(column(*ana.StringGrid6, 1), QStringList({"4", "3", "5"})); }});
  bindings.push_back({"choosing Прием",
                      [&] {
                        // Puts the focus on a button outside the pages, so finding it in ComboBox3
                        // shows that choosing the tab moved it there.
                        w->Button6->setFocus();
                        click_tab(*w->PageControl2, forms::Tzaivka::kIntake);
                      },
                      [&] { EXPECT_EQ(w->focusWidget(), in.ComboBox3); }});
  bindings.push_back({"Выход",
                      [&] {
                        // Refusing keeps the window open, which the check on closed() after the
                        // run confirms.
                        dialogs.answer({false});
                        QTest::mouseClick(w->Button6, Qt::LeftButton);
                      },
                      [&] { EXPECT_EQ(dialogs.texts(), std::vector<QString>{QStringLiteral("Вы хотите выйти?")}); }});

  support::run_bindings(bindings, dialogs);
  EXPECT_FALSE(w->closed());
  EXPECT_EQ(dialogs.unexpected_questions, 0);
  // Still the three requests inserted at the start, so none of the refused questions led to a new
  // row.
  EXPECT_EQ(exec(QStringLiteral("select count(*) from zaivka")), 3);
}

}  // namespace
}  // namespace zaivka_test

namespace zaivka_test {
namespace {

// Each list holds object names in the order Tab must reach them, from the tab widget through one
// page to Button6. Names are unique only within a page: Button12 is listed under both the route
// and the analysis page. Disabled widgets are left out, so a change in what starts enabled alters
// these lists as much as a change of order.
TEST_F(ZaivkaTest, EachPageTabsInItsReadingOrderAndLoadedTextsShowTheirStart) {
  auto w = open();
  // The date and time of the request follow the clock while "Текущее" is ticked; the analysis
  // lists stay off until their boxes are ticked.
  support::expect_page_tab_orders(
      *w, *w->PageControl2, w->PageControl2,
      {{forms::Tzaivka::kIntake,
        {"PageControl2", "ComboBox1", "CheckBox9", "ComboBox3", "ComboBox21", "DateTimePicker3", "DateTimePicker4",
         "ComboBox2", "ComboBox18", "ComboBox22", "ComboBox20", "Edit12", "Edit2", "Edit8", "Edit1", "Edit3", "Edit4",
         "Edit13", "Button10", "Button4", "Button5", "StringGrid5", "Edit14", "Button6"}},
       {forms::Tzaivka::kCurrent,
        {"PageControl2", "ComboBox4", "DateTimePicker5", "DateTimePicker14", "StringGrid1", "Edit15", "ComboBox5",
         "Button7", "Button8", "Edit5", "Button6"}},
       {forms::Tzaivka::kClosing,
        {"PageControl2", "ComboBox6", "DateTimePicker6", "DateTimePicker15", "StringGrid2", "Edit16", "ComboBox7",
         "CheckBox10", "Edit6", "Button1", "Button9", "Button6"}},
       {forms::Tzaivka::kRoute,
        {"PageControl2", "DateTimePicker7", "ComboBox8", "ComboBox9", "ComboBox10", "Edit7", "Button12", "Button14",
         "Button13", "StringGrid3", "ComboBox28", "StringGrid7", "Button6"}},
       {forms::Tzaivka::kAnalysis,
        {"PageControl2", "CheckBox1", "CheckBox3", "CheckBox2", "CheckBox4", "CheckBox8", "CheckBox5", "Button12",
         "CheckBox6", "Button11", "StringGrid6", "ChartView", "SaveButton", "Button6"}}});
}

}  // namespace
}  // namespace zaivka_test
