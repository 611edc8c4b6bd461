/*
 * Builds the cash register block of the contract card: the controls, their grid, and the small
 * reactions that need nothing outside the panel. The constructor runs three steps in a fixed
 * order, because the layout and the signal connections use the widget pointers that the first step
 * fills. The card reads and writes the controls directly through those pointers, so texts set by
 * code pass through the same signals as typed ones.
 */
#include "forms/dogovor_/register_panel.h"

#include "app/clock.h"
#include "app/lookup_combo.h"
#include "app/number_checks.h"
#include "app/number_colouring.h"
#include "app/text_filters.h"
#include "app/widgets.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace forms {

namespace {

const QString kYearFormat = QStringLiteral("yyyy");

// Read-only stops typing only: setText from code still works and still emits textChanged, so the
// card can fill and trim these fields.
QLineEdit* read_only_edit(QWidget* parent, const QString& name) {
  auto* edit = app::make_edit(parent, name);
  edit->setReadOnly(true);
  return edit;
}

}  // namespace

RegisterPanel::RegisterPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RegisterPanel"));
  create_controls();
  lay_out();
  connect_controls();
}

// Each widget gets the panel as its parent, and Qt deletes it with the panel. Qt's default Tab
// order is the order of construction, so moving a statement here can move the Tab stop even though
// the grid stays the same.
void RegisterPanel::create_controls() {
  ComboBox8 = app::make_lookup(this, QStringLiteral("ComboBox8"), QStringLiteral("ККМ"));
  // The card joins this text and Edit7 without a separator to name the register: "AB" here and
  // "1234" there give "AB1234". The lookup compares them separately, as kkmnumstring and kkmnum.
  Edit8 = read_only_edit(this, QStringLiteral("Edit8"));
  Edit7 = read_only_edit(this, QStringLiteral("Edit7"));
  app::digit_filter(Edit7);
  DateTimePicker3 = app::make_date_picker(this, QStringLiteral("DateTimePicker3"));
  CheckBox1 = new QCheckBox(QStringLiteral("Год"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  Edit14 = app::make_edit(this, QStringLiteral("Edit14"));
  Edit1 = read_only_edit(this, QStringLiteral("Edit1"));
  DateTimePicker4 = app::make_year_picker(this, QStringLiteral("DateTimePicker4"));
  Edit2 = read_only_edit(this, QStringLiteral("Edit2"));
  DateTimePicker5 = app::make_year_picker(this, QStringLiteral("DateTimePicker5"));
  Edit6 = read_only_edit(this, QStringLiteral("Edit6"));
  Edit9 = read_only_edit(this, QStringLiteral("Edit9"));
  DateTimePicker7 = app::make_date_picker(this, QStringLiteral("DateTimePicker7"));
  Edit4 = app::make_edit(this, QStringLiteral("Edit4"));
  Edit5 = read_only_edit(this, QStringLiteral("Edit5"));
  DateTimePicker2 = app::make_date_picker(this, QStringLiteral("DateTimePicker2"));
  ComboBox12 = app::make_lookup(this, QStringLiteral("ComboBox12"));
  ComboBox12->setToolTip(QStringLiteral(
      "F5-поиск по номеру; F3-загрузка выбранного ККМ; F7- поиск клиента по номеру ККМ; F8- очистка списка"));
  CheckBox3 = new QCheckBox(QStringLiteral("Модель"), this);
  CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
  CheckBox2 = new QCheckBox(QStringLiteral("Клиент"), this);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox5 = new QCheckBox(QStringLiteral("По действующим дог"), this);
  CheckBox5->setObjectName(QStringLiteral("CheckBox5"));
  CheckBox5->setChecked(true);
  Button5 = app::make_button(this, QStringLiteral("Button5"), QStringLiteral("Добавить ККМ"));
}

void RegisterPanel::lay_out() {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
  grid->addWidget(label("ККМ"), 0, 0);
  grid->addWidget(ComboBox8, 0, 1, 1, 2);
  grid->addWidget(Edit8, 0, 3);
  grid->addWidget(label("Номер ККМ"), 0, 4);
  grid->addWidget(Edit7, 0, 5);
  grid->addWidget(label("Дата выпуска"), 1, 0);
  grid->addWidget(DateTimePicker3, 1, 1);
  grid->addWidget(CheckBox1, 1, 2);
  grid->addWidget(label("Формуляр"), 1, 3);
  grid->addWidget(Edit14, 1, 4, 1, 2);
  grid->addWidget(label("ГР"), 2, 0);
  grid->addWidget(Edit1, 2, 1);
  grid->addWidget(DateTimePicker4, 2, 2);
  grid->addWidget(label("СО"), 2, 3);
  grid->addWidget(Edit2, 2, 4);
  grid->addWidget(DateTimePicker5, 2, 5);
  grid->addWidget(label("Вер"), 3, 0);
  grid->addWidget(Edit6, 3, 1);
  grid->addWidget(label("№ пасп:"), 3, 2);
  grid->addWidget(Edit9, 3, 3);
  grid->addWidget(label("Дата"), 3, 4);
  grid->addWidget(DateTimePicker7, 3, 5);
  // Two labels share one grid cell through a nested layout, which the grid owns once it is added.
  auto* eklz = new QHBoxLayout;
  eklz->addWidget(label("ЭКЛЗ: "));
  eklz->addWidget(label("РН"));
  grid->addLayout(eklz, 4, 0);
  grid->addWidget(Edit4, 4, 1);
  grid->addWidget(label("ЗН"), 4, 2);
  grid->addWidget(Edit5, 4, 3);
  grid->addWidget(label("Актив."), 4, 4);
  grid->addWidget(DateTimePicker2, 4, 5);
  grid->addWidget(label("Поиск ККМ"), 5, 0);
  grid->addWidget(ComboBox12, 5, 1);
  grid->addWidget(CheckBox3, 5, 2);
  grid->addWidget(CheckBox2, 5, 3);
  grid->addWidget(CheckBox5, 5, 4);
  grid->addWidget(Button5, 5, 5);
}

void RegisterPanel::connect_controls() {
  // toggled, unlike clicked, also fires when code changes the box, so the date format follows
  // setChecked in clear too.
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
  connect(Edit4, &QLineEdit::textChanged, this, [this] { color_eklz_numbers(); });
  connect(Edit5, &QLineEdit::textChanged, this, [this] { color_eklz_numbers(); });
}

// Resets the register's own data. The model, the search box and its three filters keep their
// state.
void RegisterPanel::clear() {
  for (QLineEdit* edit : {Edit8, Edit7, Edit14, Edit1, Edit2, Edit6, Edit9, Edit4, Edit5}) edit->clear();
  // A date picker has no empty state, so today stands in. It is read once, giving all five the
  // same date even around midnight.
  const QDate today = app::today();
  for (QDateEdit* picker : {DateTimePicker3, DateTimePicker4, DateTimePicker5, DateTimePicker7, DateTimePicker2})
    picker->setDate(today);
  CheckBox1->setChecked(false);
  // Clearing an already empty field emits no textChanged, so the colours are refreshed explicitly.
  color_eklz_numbers();
}

// Only the display changes; the picker keeps its full date. With the box ticked, 15 March 2009
// shows as 2009, and unticking brings the day and month back.
void RegisterPanel::CheckBox1Click() {
  DateTimePicker3->setDisplayFormat(CheckBox1->isChecked() ? kYearFormat : app::kDateFormat);
}

void RegisterPanel::color_eklz_numbers() {
  app::show_number_valid(*Edit4, app::eklz_rn_valid(Edit4->text()));
  app::show_number_valid(*Edit5, app::eklz_zn_valid(Edit5->text()));
}

}  // namespace forms
