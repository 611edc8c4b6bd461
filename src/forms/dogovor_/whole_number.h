#pragma once
// The number and suffix texts as integers: a text that is not a whole number stops the operation
// with the conversion error.

#include "office/numtext.h"

#include <QString>

namespace forms {

inline int whole_number(const QString& text) { return office::int_text(text).toInt(); }

}  // namespace forms
