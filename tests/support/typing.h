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

}  // namespace support
