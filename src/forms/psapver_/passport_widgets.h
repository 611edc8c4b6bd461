#pragma once
// Controls the passport window's tabs make alike.

#include <QString>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QWidget;

namespace app {
class LookupCombo;
}

namespace forms::psapver {

QCheckBox* make_check(QWidget* parent, const QString& name, const QString& caption, bool checked);
// name may be empty for a plain caption.
QLabel* make_label(QWidget* parent, const QString& name, const QString& caption);
// An editable list of numbers: digits only, at most max_length characters.
app::LookupCombo* make_number_combo(QWidget* parent, const QString& name, const QString& label, int max_length);
// A date picker that shows the year only.
QDateEdit* make_year_picker(QWidget* parent, const QString& name);
// An amount field: digits, and "," or "." turned into the system's decimal separator.
QLineEdit* make_amount_edit(QWidget* parent, const QString& name);

}  // namespace forms::psapver
