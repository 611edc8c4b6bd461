/*
 * Builds the tab where the operator picks one contract field and its new value, and turns that
 * choice into a FieldChange for the window to run. The id of the checked radio button is a Field
 * value, and it drives both which value controls are enabled and which statement and parameters
 * field_change returns. The section list depends on the pseudonym: its rows are read for the id
 * selected in ComboBox15, so it must be reloaded whenever that selection changes. The other lists
 * are filled from outside, and nothing here writes to the database.
 */
#include "forms/reestr_/procedures_page.h"

#include "app/Udmss.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/reference_lists.h"
#include "app/widgets.h"
#include "db/statement.h"
#include "forms/reestr_/reestr_sql.h"
#include "forms/reestr_/reestr_widgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace forms::reestr {

ProceduresPage::ProceduresPage(app::TDM& tdm, QWidget* parent) : QWidget(parent), tdm_(tdm) {
  setObjectName(QStringLiteral("TabSheet2"));

  RadioGroup1 = new QGroupBox(QStringLiteral("Поле"), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1Items = new QButtonGroup(this);
  // The items in two columns, so that the page stays low.
  auto* items = new QGridLayout(RadioGroup1);
  items->setVerticalSpacing(2);
  const QStringList texts{QStringLiteral("Нет"),       QStringLiteral("Механик"),    QStringLiteral("Статус"),
                          QStringLiteral("Псевдоним"), QStringLiteral("Секция"),     QStringLiteral("Место уст."),
                          QStringLiteral("Тариф")};
  // The index becomes the button's id and is later read as a Field, so the order of the texts must
  // follow the enum.
  for (int i = 0; i < texts.size(); ++i) {
    auto* button = new QRadioButton(texts[i], RadioGroup1);
    button->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
    RadioGroup1Items->addButton(button, i);
    // Four items to a column: item 5 lands in row 1 of column 1.
    items->addWidget(button, i % 4, i / 4);
  }
  RadioGroup1Items->button(kNone)->setChecked(true);

  ComboBox10 = app::make_lookup(this, QStringLiteral("ComboBox10"), QStringLiteral("Механик"));
  ComboBox11 = app::make_lookup(this, QStringLiteral("ComboBox11"), QStringLiteral("Статус договора "));
  ComboBox15 = app::make_lookup(this, QStringLiteral("ComboBox15"), QStringLiteral("Псевдоним"));
  ComboBox15->setToolTip(QStringLiteral("F10 - справочник псевдонимов"));
  ComboBox16 = app::make_lookup(this, QStringLiteral("ComboBox16"), QStringLiteral("Секция"));
  ComboBox16->setToolTip(QStringLiteral(
      "F7 - сортировка по последней записи; F8 - сортировка по алфавиту; F10 - справочник подразделений"));
  ComboBox17 = text_combo(this, QStringLiteral("ComboBox17"));
  ComboBox20 = app::make_lookup(this, QStringLiteral("ComboBox20"), QStringLiteral("Тариф"));
  CheckBox10 = new QCheckBox(QStringLiteral("Изменение без потверждения"), this);
  CheckBox10->setObjectName(QStringLiteral("CheckBox10"));
  Button7 = app::make_button(this, QStringLiteral("Button7"), QStringLiteral("Присвоить всем выбранным договорам"));

  // The new values in two columns of three, beside the field.
  auto* values = new QGridLayout;
  values->setVerticalSpacing(4);
  int slot = 0;
  const auto add = [&](QWidget* control, const QString& text) {
    // Each control takes a label column and a field column, filled downwards: slot 4 goes to row
    // 1, with its label in column 2 and the control in column 3.
    const int row = slot % 3;
    const int col = slot / 3 * 2;
    values->addWidget(buddy_label(this, text, control), row, col);
    values->addWidget(control, row, col + 1);
    ++slot;
  };
  add(ComboBox10, QStringLiteral("Механик"));
  add(ComboBox11, QStringLiteral("Статус договора "));
  add(ComboBox15, QStringLiteral("Псевдоним"));
  add(ComboBox16, QStringLiteral("Секция"));
  add(ComboBox17, QStringLiteral("Место установки"));
  add(ComboBox20, QStringLiteral("Тариф"));
  values->setColumnStretch(1, 1);
  values->setColumnStretch(3, 1);
  auto* change = new QHBoxLayout;
  change->addWidget(CheckBox10);
  change->addStretch();
  change->addWidget(Button7);

  auto* right = new QVBoxLayout;
  right->addLayout(values);
  right->addStretch();
  right->addLayout(change);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(RadioGroup1);
  layout->addLayout(right, 1);
}

// checkedId gives -1 when no button is checked; that counts as kNone.
int ProceduresPage::field() const { return std::max(0, RadioGroup1Items->checkedId()); }

// An id without a button leaves the choice as it is. Checking a button in code emits no idClicked,
// so the caller has to run apply_field_choice itself.
void ProceduresPage::set_field(int item) {
  if (auto* button = RadioGroup1Items->button(item)) button->setChecked(true);
}

void ProceduresPage::apply_field_choice() {
  const int f = field();
  const auto enable = [this](QWidget* control, bool on) {
    control->setEnabled(on);
    if (QLabel* label = label_of(control)) label->setEnabled(on);
  };
  enable(ComboBox10, f == kMaster);
  enable(ComboBox11, f == kStatus);
  // A section is written together with its pseudonym, so choosing the section opens both lists.
  enable(ComboBox15, f == kPseudonym || f == kSection);
  enable(ComboBox16, f == kSection);
  enable(ComboBox17, f == kPlace);
  enable(ComboBox20, f == kTariff);
  // Runs for every field, kNone included. The controls are already switched when a missing
  // pseudonym stops it.
  load_sections();
}

void ProceduresPage::fill_sections(const QString& sql) {
  ComboBox16->setEditText(QString());
  db::Statement statement(tdm_.database());
  ComboBox16->fill(statement, sql, {ComboBox15->id_or_stop()});
  // Without this test an empty list would be given index -1 explicitly; with three sections index
  // 2 is selected.
  if (ComboBox16->count() > 0) ComboBox16->setCurrentIndex(ComboBox16->count() - 1);
}

void ProceduresPage::load_sections() {
  app::require_choice(*ComboBox15, QStringLiteral("Нет такого псевдонима"));
  fill_sections(reestr_sql::kSections);
}

void ProceduresPage::load_sections_sorted() {
  if (!ComboBox15->has_choice()) {
    ComboBox15->setFocus();
    return;
  }
  fill_sections(reestr_sql::kSectionsSorted);
}

// The values must stand in the order of the statement's parameters; the caller appends the
// contract's id. For kNone the result has an empty statement, so callers test the field before
// running it.
FieldChange ProceduresPage::field_change() const {
  namespace sql = reestr_sql;
  switch (field()) {
    case kMaster:
      return {sql::kSetMaster, {ComboBox10->id_or_stop()}, ComboBox10->currentText()};
    case kStatus:
      return {sql::kSetStatus, {ComboBox11->id_or_stop()}, ComboBox11->currentText()};
    case kPseudonym:
      return {sql::kSetPseudonym, {ComboBox15->id_or_stop()}, ComboBox15->currentText()};
    case kSection:
      return {sql::kSetSection, {ComboBox15->id_or_stop(), ComboBox16->id_or_stop()}, ComboBox16->currentText()};
    case kPlace:
      // Free text needs no list selection. The spaces around it are cut from the written value
      // only; the question shows the text as typed.
      return {sql::kSetPlace, {ComboBox17->currentText().trimmed()}, ComboBox17->currentText()};
    case kTariff:
      return {sql::kSetTariff, {ComboBox20->id_or_stop()}, ComboBox20->currentText()};
    default:
      return {};
  }
}

}  // namespace forms::reestr
