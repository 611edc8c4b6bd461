#pragma once
// The time pickers of the requests window's pages, and the date and time that follow the clock
// while their "Текущее" box is checked.

class QCheckBox;
class QDateEdit;
class QHBoxLayout;
class QString;
class QTimeEdit;
class QWidget;

namespace forms::zaivka {

struct Context;

// The caption, then the field taking the rest of the row.
QHBoxLayout* captioned(QWidget* parent, const QString& caption, QWidget* field);

// A time picker showing hh:mm:ss, set to now.
QTimeEdit* make_time_picker(QWidget* parent, const QString& name);

// With current checked the date and time are disabled and show the context's now; unchecked they
// are enabled and keep their values.
void follow_clock(Context& context, const QCheckBox& current, QDateEdit& date, QTimeEdit& time);

}  // namespace forms::zaivka
