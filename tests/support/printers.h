#pragma once
// Readable gtest output for the texts and dialog records that window tests compare.

#include "support/scripted_dialogs.h"

#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace support {

inline void PrintTo(const Shown& s, std::ostream* os) {
  *os << "{" << static_cast<int>(s.kind) << ", \"" << s.text.toStdString() << "\", \"" << s.caption.toStdString()
      << "\", " << static_cast<int>(s.icon) << "}";
}

}  // namespace support
