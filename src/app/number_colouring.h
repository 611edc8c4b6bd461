#pragma once
// Live colouring of number fields: the text shows red while the number has not the shape its
// rule asks (number_checks.h), in the normal text colour once it has.

#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace app {

using NumberRule = std::function<bool(const QString&)>;

// Shows the field red when not valid, in the normal text colour when valid (an editable combo
// through its line edit).
void show_number_valid(QWidget& field, bool valid);
void colour_number(QLineEdit& field, const NumberRule& rule);
void colour_number(QComboBox& field, const NumberRule& rule);
// True while the field shows its text red.
bool shown_invalid(const QWidget& field);

// Colours the field now and again on every change of its text. A rule that reads something else
// (the model's count of digits) is applied again by the window, with colour_number, when that
// changes.
void keep_number_coloured(QLineEdit& field, NumberRule rule);
void keep_number_coloured(QComboBox& field, NumberRule rule);

// Hologram and version-passport numbers: red unless 7 characters.
void keep_seven_coloured(QComboBox& field);

// An EKLZ pair: the factory number red unless its check digit is right, the registration number
// red unless 10 characters long.
void colour_eklz_pair(QComboBox& zn, QComboBox& rn);
// The same now and on every change of either text.
void keep_eklz_pair_coloured(QComboBox& zn, QComboBox& rn);

}  // namespace app
