/*
 * Builds the controls that the pages of the register window share and finds a control's label
 * again through its buddy link, so no page has to keep label pointers.
 */
#include "forms/reestr_/reestr_widgets.h"

#include "app/text_filters.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace forms::reestr {

QComboBox* text_combo(QWidget* parent, const QString& name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  // This comes before the filters below, because lineEdit() is null while a combo is not editable.
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // As wide as the layout gives it, not as its longest item.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(10);
  app::force_upper_case(combo->lineEdit());
  app::show_start_on_load(combo->lineEdit());
  return combo;
}

QLabel* buddy_label(QWidget* parent, const QString& text, QWidget* control) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(control);
  return label;
}

QLabel* label_of(const QWidget* control) {
  const QWidget* page = control ? control->parentWidget() : nullptr;
  if (!page) return nullptr;
  // The search covers all labels below the control's parent, nested ones too, and needs
  // buddy_label to have set the buddy.
  for (QLabel* label : page->findChildren<QLabel*>())
    if (label->buddy() == control) return label;
  return nullptr;
}

}  // namespace forms::reestr
