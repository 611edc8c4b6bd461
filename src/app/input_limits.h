#pragma once
// Inputs no longer than the columns they are written to.

#include <QString>

#include <vector>

class QLineEdit;

namespace db {
class Database;
}

namespace app {

// Limits each input to the width of the statement mark it is written to: inputs[i] goes to the
// i-th '?' of sql (nullptr for a mark that takes no typed text). The widths come from the
// database's own description of the statement, so they follow the columns. A blob takes a text
// of any length: its input loses the line edit's default limit, so a long stored text is shown
// and written back whole. A number or a date leaves its input as it is, and a narrower limit
// already set is kept.
void limit_to_marks(db::Database& database, const QString& sql, const std::vector<QLineEdit*>& inputs);

}  // namespace app
