#pragma once
// The number shapes the contract card colours by. The card calls them only through here, so the
// shared checks of the passport window take their place in one edit.

#include <QString>

namespace forms::dogovor_checks {

// An EKLZ factory number: 13 digits whose last is the EAN-13 check digit. Any other text,
// a non-digit among the 13 included, is simply invalid.
bool eklz_zn_valid(const QString& text);

// An EKLZ registration number: exactly 10 characters.
inline bool eklz_rn_valid(const QString& text) { return text.size() == 10; }

}  // namespace forms::dogovor_checks
