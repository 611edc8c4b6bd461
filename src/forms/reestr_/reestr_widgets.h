#pragma once
// Controls the register window's pages make alike.

class QComboBox;
class QLabel;
class QString;
class QWidget;

namespace forms::reestr {

// An editable combo of free text, typed in upper case, that keeps what is typed out of its list;
// its width is the layout's, not its longest item's.
QComboBox* text_combo(QWidget* parent, const QString& name);

// A label for the control, its buddy.
QLabel* buddy_label(QWidget* parent, const QString& text, QWidget* control);
// The label whose buddy is the control (a sibling of it), or nullptr; the pages enable it with
// the control.
QLabel* label_of(const QWidget* control);

}  // namespace forms::reestr
