#pragma once
// The operator's keys and mouse for window tests: events go through the widgets' own event
// handling and filters, as they do when typed or clicked.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>

#include <vector>

namespace support {

// Types each character as a key press and release carrying its text. QTest::keyClicks cannot
// send Cyrillic, so every character goes as Key_unknown with its text.
inline void type_text(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(target, &release);
  }
}

// A function key, Enter or an arrow pressed and released on the widget.
inline void press_key(QWidget* target, Qt::Key key) { QTest::keyClick(target, key); }

// Clicks or double-clicks the cell of a view's data (row and column of the model).
inline QPoint cell_centre(QAbstractItemView& view, int row, int column) {
  return view.visualRect(view.model()->index(row, column)).center();
}
inline void click_cell(QAbstractItemView& view, int row, int column) {
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell_centre(view, row, column));
}
inline void double_click_cell(QAbstractItemView& view, int row, int column) {
  const QPoint at = cell_centre(view, row, column);
  // A double-click arrives after the press and release of its first click.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// One stop of the Tab key: the control's object name (an editable combo or a date picker for its
// inner line edit) and, for a text, whether its start is in view (the caret at the start).
struct TabStop {
  QString name;
  bool start_shown = true;
  QRect at;  // in the window's coordinates
};

// Whether b comes after a in reading order: on a later row, or on the same row to its right.
// Two controls are on one row when their vertical middles lie within each other's height.
inline bool reads_after(const QRect& a, const QRect& b) {
  const bool same_row = (a.top() <= b.center().y() && b.center().y() <= a.bottom()) ||
                        (b.top() <= a.center().y() && a.center().y() <= b.bottom());
  return same_row ? b.left() >= a.right() - 2 : b.center().y() > a.center().y();
}

// The stops Tab makes from `from` until it comes back to it (at most `limit`), with real Tab
// presses on a shown, active window.
inline std::vector<TabStop> tab_stops(QWidget& window, QWidget* from, int limit = 120) {
  window.show();
  QApplication::setActiveWindow(&window);
  if (!QTest::qWaitForWindowActive(&window)) return {};
  from->setFocus(Qt::TabFocusReason);
  std::vector<TabStop> stops;
  QWidget* start = nullptr;
  for (int i = 0; i < limit; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QWidget* w = QApplication::focusWidget();
    if (!w) break;
    auto* edit = qobject_cast<QLineEdit*>(w);
    while (w->parentWidget() && (w->parentWidget()->focusProxy() == w || qobject_cast<QComboBox*>(w->parentWidget()) ||
                                 qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
      w = w->parentWidget();
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && !edit) edit = combo->lineEdit();
    if (w == start || w == from) break;
    if (!start) start = w;
    stops.push_back({w->objectName(), !edit || edit->cursorPosition() == 0,
                     QRect(w->mapTo(&window, QPoint(0, 0)), w->size())});
  }
  return stops;
}

}  // namespace support
