/*
 * Builds the small controls that the passport tabs have in common and places a tab's controls in a
 * grid. A tab makes one GridRows on itself, calls add once for each row from top to bottom and
 * calls finish last, because the stretch and the Tab order depend on all rows being in place.
 */
#include "forms/psapver_/passport_widgets.h"

#include "app/lookup_combo.h"
#include "app/text_filters.h"
#include "app/widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace forms::psapver {

QCheckBox* make_check(QWidget* parent, const QString& name, const QString& caption, bool checked) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setChecked(checked);
  return box;
}

QLabel* make_label(QWidget* parent, const QString& name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  if (!name.isEmpty()) label->setObjectName(name);
  return label;
}

app::LookupCombo* make_number_combo(QWidget* parent, const QString& name, const QString& label, int max_length,
                                    app::Placeholder placeholder) {
  app::LookupCombo* combo = app::make_lookup(parent, name, label, true, true, placeholder);
  app::digit_filter(combo->lineEdit());
  combo->lineEdit()->setMaxLength(max_length);
  return combo;
}

QLineEdit* make_amount_edit(QWidget* parent, const QString& name) {
  QLineEdit* edit = app::make_edit(parent, name);
  app::decimal_separator_filter(edit);
  edit->setText(QStringLiteral("0"));
  return edit;
}

GridRows::GridRows(QWidget* tab) : tab_(tab), grid_(new QGridLayout(tab)) {}

void GridRows::add(std::initializer_list<GridCell> cells) {
  int column = 0;
  for (const GridCell& cell : cells) {
    // Captions stay out of order_, so Tab stops only at controls. The column moves on by the span
    // even for an empty caption: a caption, a control of span 2 and another caption land in
    // columns 0, 1 and 3.
    if (cell.widget) {
      grid_->addWidget(cell.widget, row_, column, 1, cell.span);
      order_.push_back(cell.widget);
    } else if (cell.caption && *cell.caption)
      grid_->addWidget(make_label(tab_, {}, QString::fromUtf8(cell.caption)), row_, column);
    column += cell.span;
  }
  ++row_;
}

void GridRows::finish() {
  // After the last add, row_ is the number of an unused row below the controls, which takes up the
  // spare height.
  grid_->setRowStretch(row_, 1);
  app::chain_tab_order(order_);
}

}  // namespace forms::psapver
