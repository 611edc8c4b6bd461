#pragma once
// The number shapes of registers, holograms, passports and EKLZ as the passport window checks
// them, and the live colouring of the fields that hold them.

#include <QString>

class QComboBox;
class QWidget;

namespace app {
class TDM;
}

namespace forms::psapver {

// The EAN-13 check digit of an EKLZ factory number: 13 digits whose last one checks the first
// twelve. A 13-character text holding another character stops the operation.
bool eklz_zn_valid(const QString& text);

// ZN red unless its check digit is right, RN red unless exactly 10 characters.
void color_eklz_pair(QComboBox& zn, QComboBox& rn);
// Red unless the text is exactly `length` characters long.
void color_length(QWidget* field, const QString& text, int length);

// Before a new EKLZ row is written: lists every fault and asks whether to write anyway. True when
// there is none or the operator answers Yes. Trims both boxes.
bool check_eklz_pair(app::TDM& tdm, QComboBox& rn, QComboBox& zn);

// Asks the collected fault lines (each ended by a line break) followed by "Записать в базу
// данных?"; true when there are none or the answer is Yes.
bool ask_write_anyway(app::TDM& tdm, QString faults);

}  // namespace forms::psapver
