// The shared controls as an operator meets them: a loaded value shows its start, Tab moves on
// from a date picker and from a grid, the close question keeps the window on Enter, and grids
// start at their first column, never hide a title and keep the widths the operator drags.

#include "app/dialogs.h"
#include "app/result_grid.h"
#include "app/widgets.h"
#include "support/typing.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kLong = QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ \"РОМАШКА-ТОРГ\" ФИЛИАЛ ОАО УРАЛСИБ");

// A shown, active window with the widgets in a column, in Tab order.
struct Window {
  QWidget widget;
  QVBoxLayout* layout = new QVBoxLayout(&widget);
  explicit Window(const QString& name) { widget.setObjectName(name); }
  template <typename T>
  T* add(T* w) {
    layout->addWidget(w);
    return w;
  }
  void show() {
    widget.resize(320, 240);
    widget.show();
    QApplication::setActiveWindow(&widget);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
  }
};

// The control that holds the focus, as the window names it: an editable combo's or a date
// picker's inner line edit stands for its box.
QWidget* focused() {
  QWidget* w = QApplication::focusWidget();
  while (w && w->parentWidget() && w->parentWidget()->focusProxy() == w) w = w->parentWidget();
  return w;
}

TEST(LoadedValues, ShowTheirStartWhileTypingKeepsTheCaret) {
  Window window(QStringLiteral("TValues"));
  QLineEdit* edit = window.add(app::make_edit(&window.widget, QStringLiteral("Edit1")));
  app::LookupCombo* combo = window.add(app::make_lookup(&window.widget, QStringLiteral("ComboBox1")));
  combo->set_items({{kLong, 1}, {QStringLiteral("ИП ФИЛИППОВ НИКОЛАЙ ПЕТРОВИЧ"), 2}});
  window.show();

  edit->setFocus();
  edit->setText(kLong);
  EXPECT_EQ(edit->cursorPosition(), 0);
  edit->setCursorPosition(static_cast<int>(kLong.size()));
  support::type_text(edit, QStringLiteral("ъ"));
  EXPECT_EQ(edit->text(), kLong + QStringLiteral("Ъ"));
  EXPECT_EQ(edit->cursorPosition(), kLong.size() + 1);

  // A choice, a selection by the program and a text put in all show the start (the combo is not
  // the field the operator is in).
  const struct {
    const char* step;
    std::function<void()> act;
  } steps[] = {
      {"item chosen", [&] { combo->setCurrentIndex(1); }},
      {"selected by id", [&] { combo->select_id(1); }},
      {"text put in", [&] { combo->setEditText(kLong + QStringLiteral(" 2")); }},
      {"the same text put in again", [&] { combo->setEditText(combo->currentText()); }},
      {"a new length limit", [&] { combo->lineEdit()->setMaxLength(200); }},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.act();
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);
  }
}

TEST(TabOrder, LeavesADatePickerAndAGridInOneStep) {
  Window window(QStringLiteral("TTabs"));
  QLineEdit* first = window.add(app::make_edit(&window.widget, QStringLiteral("Edit1")));
  QDateEdit* date = window.add(app::make_date_picker(&window.widget, QStringLiteral("DateTimePicker1")));
  auto* grid = window.add(new app::ResultGrid(&window.widget));
  grid->setObjectName(QStringLiteral("StringGrid1"));
  grid->set_columns({{QStringLiteral("Номер"), 40}, {QStringLiteral("Клиент"), 80}});
  grid->fill({{QStringLiteral("1"), QStringLiteral("А")}, {QStringLiteral("2"), QStringLiteral("Б")}});
  QPushButton* button = window.add(app::make_button(&window.widget, QStringLiteral("Button1"), QStringLiteral("Выход")));
  window.show();

  first->setFocus();
  const std::vector<QWidget*> expected = {date, grid, button, first, date};
  for (QWidget* w : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), w) << (focused() ? focused()->objectName().toStdString() : "none");
  }
  // Inside the grid the arrows move between rows.
  grid->setFocus();
  grid->set_current_row(1);
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(grid->current_row(), 2);
  EXPECT_EQ(focused(), grid);
}

// Escape opens the close question; Enter then answers its default button.
TEST(CloseQuestion, EnterKeepsTheWindow) {
  const auto box = app::question_box(QStringLiteral("Вы хотите выйти?"), QStringLiteral("Закрытие формы"), true);
  ASSERT_NE(box->defaultButton(), nullptr);
  EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Нет"));
  EXPECT_EQ(app::question_box(QStringLiteral("?"), QString(), false)->defaultButton()->text(), QStringLiteral("Да"));

  app::QtDialogs dialogs;
  for (bool default_no : {true, false}) {
    QTimer::singleShot(0, [] {
      if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
    });
    const bool yes = default_no ? dialogs.ask_default_no(QStringLiteral("Вы хотите выйти?"), QStringLiteral("Закрытие формы"))
                                : dialogs.ask(QStringLiteral("Добавить?"), QStringLiteral("Запись"));
    EXPECT_EQ(yes, !default_no);
  }
}

class GridWidths : public ::testing::Test {
 protected:
  GridWidths() { QFile::remove(file()); }
  static QString file() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ctokkm/grids.ini");
  }
  // A shown window "TGrid" with its grid "StringGrid1" in the given columns.
  struct Shown {
    Window window{QStringLiteral("TGrid")};
    app::ResultGrid* grid = window.add(new app::ResultGrid(&window.widget));
    explicit Shown(const std::vector<app::GridColumn>& columns) {
      grid->setObjectName(QStringLiteral("StringGrid1"));
      grid->set_columns(columns);
      window.show();
    }
  };
  // Drags the right edge of a column's title by dx, as with the mouse.
  static void drag_edge(app::ResultGrid& grid, int column, int dx) {
    QHeaderView& header = *grid.horizontalHeader();
    const QPoint edge(header.sectionViewportPosition(column) + header.sectionSize(column) - 1, header.height() / 2);
    QTest::mousePress(header.viewport(), Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseMove(header.viewport(), edge + QPoint(dx / 2, 0));
    QTest::mouseMove(header.viewport(), edge + QPoint(dx, 0));
    QTest::mouseRelease(header.viewport(), Qt::LeftButton, Qt::NoModifier, edge + QPoint(dx, 0));
    QCoreApplication::processEvents();
  }

  const std::vector<app::GridColumn> columns_{{QStringLiteral("Маст"), 30}, {QStringLiteral("Клиент"), 100},
                                              {QStringLiteral("Телефон"), 60}};
};

TEST_F(GridWidths, NoColumnIsNarrowerThanItsTitle) {
  Shown shown({{QStringLiteral("Мастер по договору"), 5}, {QStringLiteral("Н"), 5}, {QStringLiteral("Клиент"), 200}});
  app::ResultGrid& grid = *shown.grid;
  const QFontMetrics metrics = grid.horizontalHeader()->fontMetrics();
  for (int c = 0; c < grid.column_count(); ++c)
    EXPECT_GE(grid.columnWidth(c), metrics.horizontalAdvance(grid.cell(c, 0))) << c;
  EXPECT_EQ(grid.columnWidth(2), grid.scaled_width(200));
}

TEST_F(GridWidths, TheOperatorsWidthsAreKeptForTheSameTitlesAndComeBack) {
  int dragged = 0;
  int others = 0;
  {
    Shown shown(columns_);
    others = shown.grid->columnWidth(2);
    const int before = shown.grid->columnWidth(1);
    drag_edge(*shown.grid, 1, 60);
    dragged = shown.grid->columnWidth(1);
    EXPECT_GT(dragged, before + 30);
  }
  EXPECT_TRUE(QFile::exists(file()));
  Shown again(columns_);
  EXPECT_EQ(again.grid->columnWidth(1), dragged);
  EXPECT_EQ(again.grid->columnWidth(2), others);
  // Other titles in the same grid keep their own widths.
  again.grid->set_columns({{QStringLiteral("Номер"), 40}, {QStringLiteral("Клиент"), 100}});
  EXPECT_EQ(again.grid->columnWidth(1), again.grid->scaled_width(100));
  // A width the program sets is not the operator's.
  again.grid->set_columns(columns_);
  again.grid->setColumnWidth(0, 300);
  again.grid->set_columns({{QStringLiteral("Номер"), 40}, {QStringLiteral("Клиент"), 100}});
  again.grid->set_columns(columns_);
  EXPECT_EQ(again.grid->columnWidth(1), dragged);
  EXPECT_LT(again.grid->columnWidth(0), 300);
}

TEST_F(GridWidths, AFilledOrShownGridStartsAtItsFirstColumn) {
  std::vector<app::GridColumn> wide;
  for (int c = 0; c < 12; ++c) wide.push_back({QStringLiteral("Колонка %1").arg(c), 120});
  Shown shown(wide);
  app::ResultGrid& grid = *shown.grid;
  QStringList row;
  for (int c = 0; c < 12; ++c) row << QString::number(c);
  const struct {
    const char* step;
    std::function<void()> act;
  } steps[] = {
      {"filled", [&] { grid.fill({row, row}); }},
      {"emptied", [&] { grid.reset(); }},
      {"shown again", [&] {
         grid.hide();
         grid.show();
       }},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    ASSERT_GT(grid.horizontalScrollBar()->value(), 0);
    s.act();
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
  }
}

}  // namespace
