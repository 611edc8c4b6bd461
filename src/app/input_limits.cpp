/*
 * Asks the database how wide each mark of a statement is and sets the length limits of the line
 * edits to suit, pairing the two lists by position.
 */
#include "app/input_limits.h"

#include "db/statement.h"

#include <QLineEdit>

#include <limits>

namespace app {
namespace {

constexpr int kLineEditDefaultLimit = 32767;  // what a line edit keeps unless told otherwise

}  // namespace

void limit_to_marks(db::Database& database, const QString& sql, const std::vector<QLineEdit*>& inputs) {
  if (sql.isEmpty()) return;
  db::Statement statement(database);
  const std::vector<int> widths = statement.text_widths(sql);
  // The shorter list ends the pairing, so surplus marks or inputs are left alone.
  for (std::size_t i = 0; i < inputs.size() && i < widths.size(); ++i) {
    QLineEdit* input = inputs[i];
    if (!input) continue;
    // A width of 40 turns 32767 into 40 but leaves a limit of 20.
    if (widths[i] == db::Statement::kAnyLength && input->maxLength() == kLineEditDefaultLimit)
      input->setMaxLength(std::numeric_limits<int>::max());
    else if (widths[i] > 0 && widths[i] < input->maxLength())
      input->setMaxLength(widths[i]);
  }
}

}  // namespace app
