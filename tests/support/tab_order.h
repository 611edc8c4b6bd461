#pragma once
// A window's keyboard order as the operator meets it: real Tab presses on the shown, active
// window, each stop named by its control, and the check every window's Tab-order table uses.

#include "support/printers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace support {

// One stop of the Tab key: the control's object name (an editable combo or a date picker for its
// inner line edit, a page control for its tab bar) and, for a text, whether its start is in view
// (the caret at the start).
struct TabStop {
  QString name;
  bool start_shown = true;
  QRect at;  // of the focused widget, in the window's coordinates
};

inline TabStop tab_stop(QWidget& window, QWidget* focused) {
  QWidget* w = focused;
  auto* edit = qobject_cast<QLineEdit*>(w);
  while (w->parentWidget() && (w->parentWidget()->focusProxy() == w || qobject_cast<QComboBox*>(w->parentWidget()) ||
                               qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
    w = w->parentWidget();
  if (auto* combo = qobject_cast<QComboBox*>(w); combo && !edit) edit = combo->lineEdit();
  return {w->objectName(), !edit || edit->cursorPosition() == 0,
          QRect(focused->mapTo(&window, QPoint(0, 0)), focused->size())};
}

// Whether b comes after a in reading order: on a later row, or on the same row to its right.
// Two controls are on one row when their vertical middles lie within each other's height.
inline bool reads_after(const QRect& a, const QRect& b) {
  const bool same_row = (a.top() <= b.center().y() && b.center().y() <= a.bottom()) ||
                        (b.top() <= a.center().y() && a.center().y() <= b.bottom());
  return same_row ? b.left() >= a.right() - 2 : b.center().y() > a.center().y();
}

// Shows the window and makes it the active one; false when the platform would not.
inline bool show_active(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  if (!QTest::qWaitForWindowActive(&window)) return false;
  QCoreApplication::processEvents();
  return true;
}

// The stops Tab makes from `from` (the first stop) until it comes back to it (at most `limit`),
// with real Tab presses on a shown, active window.
inline std::vector<TabStop> tab_stops(QWidget& window, QWidget* from, int limit = 120) {
  if (!show_active(window)) return {};
  from->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  std::vector<TabStop> stops;
  if (QApplication::focusWidget()) stops.push_back(tab_stop(window, QApplication::focusWidget()));
  QWidget* first = QApplication::focusWidget();
  for (int i = 0; i < limit && first; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QWidget* w = QApplication::focusWidget();
    if (!w || w == first) break;
    stops.push_back(tab_stop(window, w));
  }
  return stops;
}

// In a Tab-order table: the stops after it are a panel beside the ones before it, read after them.
inline const QString kNextPanel = QStringLiteral("|");

// The window's Tab-order table: Tab from `from` visits exactly `expected` (object names, `from`
// first) and comes back; each stop reads after the one before it (row by row, left to right, a
// panel beside another after it); every shown button is a stop; and every text field and
// editable combo shows the start of its value, both as the window has loaded it (before any key)
// and when Tab enters it.
inline void expect_tab_order(QWidget& window, QWidget* from, QStringList expected) {
  std::vector<bool> panel_starts;  // one a stop: whether a panel starts there
  for (int i = 0; i < expected.size(); ++i) {
    const bool starts = expected[i] == kNextPanel;
    if (starts) expected.removeAt(i);
    if (i < expected.size()) panel_starts.push_back(starts);
  }
  ASSERT_TRUE(show_active(window));
  for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
    if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) || edit->text().isEmpty()) continue;
    QWidget* named = qobject_cast<QComboBox*>(edit->parentWidget()) ? edit->parentWidget() : edit;
    EXPECT_EQ(edit->cursorPosition(), 0) << "loaded " << named->objectName().toStdString() << ": "
                                         << edit->text().toStdString();
  }
  const std::vector<TabStop> stops = tab_stops(window, from);
  QStringList names;
  for (const TabStop& s : stops) names << s.name;
  EXPECT_EQ(names, expected) << "Tab visits: " << names.join(QLatin1Char(' ')).toStdString();
  for (const TabStop& s : stops) EXPECT_TRUE(s.start_shown) << "entered " << s.name.toStdString();
  for (std::size_t i = 1; i < stops.size(); ++i)
    EXPECT_TRUE((i < panel_starts.size() && panel_starts[i]) || reads_after(stops[i - 1].at, stops[i].at))
        << stops[i - 1].name.toStdString() << " before " << stops[i].name.toStdString();
  // A tab bar's scroll buttons and a grid's corner button are for the mouse; a group of radio
  // buttons is one stop.
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || !button->isEnabled() || qobject_cast<QTabBar*>(button->parentWidget()) ||
        qobject_cast<QAbstractItemView*>(button->parentWidget()))
      continue;
    bool reached = names.contains(button->objectName());
    if (qobject_cast<QRadioButton*>(button))
      for (QRadioButton* other : button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        reached = reached || names.contains(other->objectName());
    EXPECT_TRUE(reached) << "not reached: " << button->objectName().toStdString();
  }
}

// One page of a window with pages: its index and the Tab order the window has with it shown.
struct PageTabOrder {
  int page;
  QStringList order;
};

// The Tab-order table of a window with pages, one row a page, each from the same control.
inline void expect_page_tab_orders(QWidget& window, QTabWidget& pages, QWidget* from,
                                   const std::vector<PageTabOrder>& table) {
  for (const PageTabOrder& row : table) {
    SCOPED_TRACE(pages.tabText(row.page).toStdString());
    pages.setCurrentIndex(row.page);
    expect_tab_order(window, from, row.order);
  }
}

}  // namespace support
