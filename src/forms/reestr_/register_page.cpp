/*
 * Builds the tab on which the operator ticks table columns and sets filters, and turns that state
 * into plain data. The constructor creates the widgets, then lays out the filters through one
 * local helper that also records in filter_controls_ which controls depend on which box.
 * apply_filter_states() works from that record; it runs after a click and has to be called when a
 * box is set in code. checked_items() and filters() read the widgets afresh on each call, and
 * filters() may throw before it returns, so the caller gets no half-filled result.
 */
#include "forms/reestr_/register_page.h"

#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/street_types.h"
#include "app/text_filters.h"
#include "app/widgets.h"
#include "forms/reestr_/register_columns.h"
#include "forms/reestr_/reestr_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace forms::reestr {

namespace {

QCheckBox* check_box(QWidget* parent, const QString& name, const QString& text = QString()) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

// Widgets come first and layouts after them, because the filter rows and the tab order take
// existing controls. The enabled states are not set here: apply_filter_states() has to run once
// the starting boxes are known, or the values of filters that are off stay open for input.
RegisterPage::RegisterPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet1"));

  CheckListBox1 = new QListWidget(this);
  CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
  // Rows are added in the order of register_column_items(), and checked_items() and
  // set_item_checked() use the row number as the item number, so the list must not be sorted.
  for (const RegisterColumnItem& item : register_column_items()) {
    auto* row = new QListWidgetItem(item.text, CheckListBox1);
    // Without ItemIsSelectable a row can be ticked but not selected. The check state has to be set
    // as well, since Qt draws no box for an item that has none.
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    row->setCheckState(Qt::Unchecked);
  }

  CheckBox1 = check_box(this, QStringLiteral("CheckBox1"));
  ComboBox2 = app::make_lookup(this, QStringLiteral("ComboBox2"), QStringLiteral("Договор"));
  // filters() takes the contract number from this text, not from the id of the selected item.
  app::digit_filter(ComboBox2->lineEdit());
  CheckBox2 = check_box(this, QStringLiteral("CheckBox2"));
  ComboBox3 = app::make_lookup(this, QStringLiteral("ComboBox3"), QStringLiteral("Псевдоним"));
  CheckBox3 = check_box(this, QStringLiteral("CheckBox3"));
  ComboBox8 = app::make_lookup(this, QStringLiteral("ComboBox8"), QStringLiteral("Механик"));
  CheckBox11 = check_box(this, QStringLiteral("CheckBox11"));
  ComboBox12 = app::make_lookup(this, QStringLiteral("ComboBox12"), QStringLiteral("Статус"));
  CheckBox4 = check_box(this, QStringLiteral("CheckBox4"));
  ComboBox14 = new QComboBox(this);
  ComboBox14->setObjectName(QStringLiteral("ComboBox14"));
  // Items before the index: on an empty combo the index would be dropped, and adding the items
  // afterwards would select item 0.
  ComboBox14->addItems(app::kStreetTypes);
  ComboBox14->setCurrentIndex(app::kDefaultStreetType);
  ComboBox4 = app::make_lookup(this, QStringLiteral("ComboBox4"), QStringLiteral("Улица"));
  ComboBox4->setToolTip(QStringLiteral("F5 - поиск улицы по началу названия"));
  CheckBox5 = check_box(this, QStringLiteral("CheckBox5"));
  ComboBox5 = text_combo(this, QStringLiteral("ComboBox5"));
  CheckBox6 = check_box(this, QStringLiteral("CheckBox6"));
  ComboBox7 = app::make_lookup(this, QStringLiteral("ComboBox7"), QStringLiteral("Город"));
  CheckBox8 = check_box(this, QStringLiteral("CheckBox8"));
  ComboBox9 = app::make_lookup(this, QStringLiteral("ComboBox9"), QStringLiteral("Клиент"));
  ComboBox9->setToolTip(QStringLiteral("F5 - поиск клиента по части имени; F8 - загрузка всех клиентов"));
  CheckBox7 = check_box(this, QStringLiteral("CheckBox7"));
  CheckBox9 = check_box(this, QStringLiteral("CheckBox9"), QStringLiteral("Точно"));
  CheckBox9->setChecked(true);
  ComboBox6 = text_combo(this, QStringLiteral("ComboBox6"));
  ComboBox6->setToolTip(
      QStringLiteral("F3 - места установки клиента; F5 - поиск по части текста; F8 - все места установки"));
  CheckBox14 = check_box(this, QStringLiteral("CheckBox14"));
  CheckBox13 = check_box(this, QStringLiteral("CheckBox13"), QStringLiteral("NOT"));
  DateTimePicker3 = app::make_date_picker(this, QStringLiteral("DateTimePicker3"));
  DateTimePicker3->setDisplayFormat(QStringLiteral("yyyy"));
  CheckBox12 = check_box(this, QStringLiteral("CheckBox12"));
  DateTimePicker1 = app::make_date_picker(this, QStringLiteral("DateTimePicker1"));
  DateTimePicker2 = app::make_date_picker(this, QStringLiteral("DateTimePicker2"));
  CheckBox15 = check_box(this, QStringLiteral("CheckBox15"));
  DateTimePicker4 = app::make_date_picker(this, QStringLiteral("DateTimePicker4"));
  DateTimePicker5 = app::make_date_picker(this, QStringLiteral("DateTimePicker5"));
  CheckBox16 = check_box(this, QStringLiteral("CheckBox16"), QStringLiteral("NOT"));
  CheckBox17 = check_box(this, QStringLiteral("CheckBox17"), QStringLiteral("Коментарии"));
  CheckBox21 = check_box(this, QStringLiteral("CheckBox21"));
  ComboBox19 = app::make_lookup(this, QStringLiteral("ComboBox19"), QStringLiteral("Тип ККМ"));

  Button5 = app::make_button(this, QStringLiteral("Button5"), QStringLiteral("Обновить"));
  Button1 = app::make_button(this, QStringLiteral("Button1"), QStringLiteral("Выборка"));
  Button2 = app::make_button(this, QStringLiteral("Button2"), QStringLiteral("Импорт"));
  Button3 = app::make_button(this, QStringLiteral("Button3"), QStringLiteral("Реестр"));
  Button8 = app::make_button(this, QStringLiteral("Button8"), QStringLiteral("Сохранить"));
  Button6 = app::make_button(this, QStringLiteral("Button6"), QStringLiteral("Выход"));

  // Each filter: its box, its label, its value controls, in two columns of seven rows so that the
  // panel is low and the grid above it gets the height: the contract and its people on the left,
  // the place and the dates on the right.
  auto* filters = new QGridLayout;
  filters->setVerticalSpacing(4);
  constexpr int kRows = 7;
  int slot = 0;
  std::vector<QWidget*> reading{CheckListBox1};  // down the first column, then down the second
  // Adds one filter row: notes its controls for the tab order, places them and ties them to the
  // box. It advances slot itself, so the order of the calls below is both the order on screen and
  // the tab order.
  const auto add_filter = [&](QCheckBox* box, const QString& label, std::vector<QWidget*> controls) {
    reading.push_back(box);
    reading.insert(reading.end(), controls.begin(), controls.end());
    // The filter's own label joins this list to be greyed with the values, but stays out of the
    // tab order.
    std::vector<QWidget*> enabled = controls;
    QWidget* first = controls.front();
    const int row = slot % kRows;
    // The integer division comes first: slot 9 gives row 2 and 9 / 7 * 3 = 3, so its box is in
    // grid column 3, its label in 4 and its values in 5.
    const int col = slot / kRows * 3;
    filters->addWidget(box, row, col);
    if (!label.isEmpty()) {
      QLabel* shown = buddy_label(this, label, first);
      enabled.push_back(shown);
      filters->addWidget(shown, row, col + 1);
    }
    auto* values = new QHBoxLayout;
    values->setSpacing(6);
    bool stretches = false;
    for (QWidget* c : controls) {
      // Typed values take the width; a choice of a few short items (the street type) does not.
      const auto* combo = qobject_cast<QComboBox*>(c);
      const bool typed = combo && combo->isEditable();
      values->addWidget(c, typed ? 1 : 0);
      stretches = stretches || typed;
    }
    if (!stretches) values->addStretch();  // dates and boxes keep together at the left
    filters->addLayout(values, row, col + 2);
    ++slot;
    filter_controls_.emplace_back(box, std::move(enabled));
    connect(box, &QCheckBox::clicked, this, [this] { apply_filter_states(); });
  };
  add_filter(CheckBox1, QStringLiteral("Договор"), {ComboBox2});
  add_filter(CheckBox2, QStringLiteral("Псевдоним"), {ComboBox3});
  add_filter(CheckBox8, QStringLiteral("Клиент"), {ComboBox9});
  add_filter(CheckBox3, QStringLiteral("Механик"), {ComboBox8});
  add_filter(CheckBox11, QStringLiteral("Статус"), {ComboBox12});
  add_filter(CheckBox21, QStringLiteral("Тип ККМ"), {ComboBox19});
  // The left column has six filters in slots 0 to 5; the jump skips slot 6, so the town starts at
  // row 0 of the right column, whose seven filters take slots 7 to 13.
  slot = kRows;
  add_filter(CheckBox6, QStringLiteral("Город"), {ComboBox7});
  add_filter(CheckBox4, QStringLiteral("Улица"), {ComboBox14, ComboBox4});
  add_filter(CheckBox5, QStringLiteral("Дом"), {ComboBox5});
  add_filter(CheckBox7, QStringLiteral("Дескриптор"), {ComboBox6, CheckBox9});
  add_filter(CheckBox14, QStringLiteral("СО"), {DateTimePicker3, CheckBox13});
  add_filter(CheckBox12, QStringLiteral("ЭКЛЗ за период с"),
             {DateTimePicker1, buddy_label(this, QStringLiteral("по"), DateTimePicker2), DateTimePicker2});
  add_filter(CheckBox15, QStringLiteral("ТО за период с"),
             {DateTimePicker4, buddy_label(this, QStringLiteral("по"), DateTimePicker5), DateTimePicker5, CheckBox16,
              CheckBox17});
  filters->setColumnStretch(2, 1);
  filters->setColumnStretch(5, 1);
  filters->setColumnMinimumWidth(3, 12);  // the second column's boxes apart from the first's values
  connect(CheckBox9, &QCheckBox::clicked, this, [this] { apply_filter_states(); });

  // The column items run down and on in columns, as many a column as the filters' height holds.
  CheckListBox1->setFlow(QListView::TopToBottom);
  CheckListBox1->setWrapping(true);
  CheckListBox1->setResizeMode(QListView::Adjust);
  // Ignored keeps the list's own height hint out of the layout, so a long list does not make the
  // panel taller than the filters need.
  CheckListBox1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  // One column at least; the list takes a quarter of the width beside the filters.
  CheckListBox1->setMinimumWidth(CheckListBox1->sizeHintForColumn(0) + 2 * CheckListBox1->frameWidth() +
                                 CheckListBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent));

  auto* items = new QVBoxLayout;
  items->addWidget(new QLabel(QStringLiteral("Таблица"), this));
  items->addWidget(CheckListBox1, 1);
  auto* top = new QHBoxLayout;
  top->addLayout(items, 1);
  top->addLayout(filters, 3);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button5);
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  buttons->addWidget(Button3);
  buttons->addWidget(Button8);
  buttons->addStretch();
  buttons->addWidget(Button6);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);

  reading.insert(reading.end(), {Button5, Button1, Button2, Button3, Button8, Button6});
  app::chain_tab_order(reading);
}

std::vector<bool> RegisterPage::checked_items() const {
  std::vector<bool> checked;
  for (int i = 0; i < CheckListBox1->count(); ++i)
    checked.push_back(CheckListBox1->item(i)->checkState() == Qt::Checked);
  return checked;
}

// A number outside 0 to count - 1 is ignored without an error.
void RegisterPage::set_item_checked(int item, bool checked) {
  if (item >= 0 && item < CheckListBox1->count())
    CheckListBox1->item(item)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Goes through the whole record, so the result is the same however often it runs and whichever box
// changed. Controls are disabled but not cleared, so their values survive switching a filter off
// and on.
void RegisterPage::apply_filter_states() {
  for (const auto& [box, controls] : filter_controls_)
    for (QWidget* c : controls) c->setEnabled(box->isChecked());
}

RegisterFilters RegisterPage::filters() const {
  // The street is tested before the pickers are touched, so a missing street leaves the dates as
  // they were; the stops further down come after the dates have moved.
  if (CheckBox4->isChecked()) app::require_choice(*ComboBox4, QStringLiteral("Укажите улицу"));
  // Past the street, the EKLZ pickers always move to whole months, whether the filter is on or not.
  const DatePeriod eklz = whole_months({DateTimePicker1->date(), DateTimePicker2->date()});
  // The pickers are moved so that the operator sees the period in use: 15 March to 10 May becomes
  // 1 March to 31 May.
  DateTimePicker1->setDate(eklz.from);
  DateTimePicker2->setDate(eklz.to);

  RegisterFilters f;
  if (CheckBox1->isChecked()) {
    bool ok = false;
    // Spaces around the number are dropped, so " 12 " gives 12. Empty text, letters and a number
    // too large for int leave ok false.
    const int number = ComboBox2->currentText().trimmed().toInt(&ok);
    if (!ok) throw app::Stop(QStringLiteral("Не выбран договор!"));
    f.number = number;
  }
  if (CheckBox2->isChecked()) f.pseudonym = ComboBox3->id_or_stop();
  if (CheckBox3->isChecked()) f.master = ComboBox8->id_or_stop();
  if (CheckBox11->isChecked()) f.status = ComboBox12->id_or_stop();
  if (CheckBox4->isChecked()) f.street = ComboBox4->id_or_stop();
  // House and place are passed as typed, untrimmed; an empty text still switches the filter on,
  // because the optional is filled.
  if (CheckBox5->isChecked()) f.house = ComboBox5->currentText();
  if (CheckBox6->isChecked()) f.town = ComboBox7->id_or_stop();
  if (CheckBox8->isChecked()) f.client = ComboBox9->id_or_stop();
  if (CheckBox7->isChecked()) {
    f.place = ComboBox6->currentText();
    f.place_exact = CheckBox9->isChecked();
  }
  if (CheckBox21->isChecked()) f.model = ComboBox19->id_or_stop();
  if (CheckBox14->isChecked()) {
    // so_year tells whether this filter is on; so_before only modifies it and otherwise keeps its
    // default, false.
    f.so_year = DateTimePicker3->date().year();
    f.so_before = CheckBox13->isChecked();
  }
  // The computed period goes in, not the pickers read again; the visit period below is passed as
  // picked, without rounding to months.
  if (CheckBox12->isChecked()) f.eklz = eklz;
  if (CheckBox15->isChecked()) f.visits = DatePeriod{DateTimePicker4->date(), DateTimePicker5->date()};
  return f;
}

}  // namespace forms::reestr
