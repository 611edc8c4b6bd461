#pragma once
// Controls the passport window's tabs make alike.

#include "app/lookup_combo.h"

#include <QString>

#include <initializer_list>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;


namespace forms::psapver {

QCheckBox* make_check(QWidget* parent, const QString& name, const QString& caption, bool checked);
// name may be empty for a plain caption.
QLabel* make_label(QWidget* parent, const QString& name, const QString& caption);
// An editable list of numbers: digits only, at most max_length characters.
app::LookupCombo* make_number_combo(QWidget* parent, const QString& name, const QString& label, int max_length,
                                    app::Placeholder placeholder = app::Placeholder::IsChoice);
// An amount field: digits, and "," or "." turned into the system's decimal separator.
QLineEdit* make_amount_edit(QWidget* parent, const QString& name);

// One cell of a row of a tab's grid: a caption (an empty one leaves its column empty) or a
// control, which may span several columns.
struct GridCell {
  GridCell(const char* caption) : caption(caption) {}
  GridCell(QWidget* widget, int span = 1) : widget(widget), span(span) {}
  const char* caption = nullptr;
  QWidget* widget = nullptr;
  int span = 1;
};

// A tab's controls laid out row by row: each row's cells in consecutive columns from the first.
// Tab goes through them in the same order.
class GridRows {
 public:
  explicit GridRows(QWidget* tab);
  void add(std::initializer_list<GridCell> cells);
  // Closes the rows with a stretch below them and sets the Tab order.
  void finish();

 private:
  QWidget* tab_;
  QGridLayout* grid_;
  int row_ = 0;
  std::vector<QWidget*> order_;
};

}  // namespace forms::psapver
