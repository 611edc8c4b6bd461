/*
 * Builds the upper part of the contract card, from the client and contract number down to the free
 * text on the contract. The controls are created first, then placed in a grid of seven columns
 * with a tab order of their own. No data is loaded here: the card fills the boxes and reads them
 * through the public pointers. The tooltips only announce function keys, whose handlers are
 * connected by the card.
 */
#include "forms/dogovor_/contract_header.h"

#include "app/optional_date.h"
#include "app/lookup_combo.h"
#include "app/text_filters.h"
#include "app/widgets.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace forms {

namespace {

// Makes a box for a contract number or suffix that takes a limited count of digits. The box must
// be editable, because QComboBox has no line edit otherwise and lineEdit() would return null.
app::LookupCombo* number_box(QWidget* parent, const QString& name, int length) {
  auto* box = app::make_lookup(parent, name, QString(), true, false);
  app::digit_filter(box->lineEdit());
  // QLineEdit applies the limit to text set by code too: with length 4, setting 12345 leaves 1234.
  box->lineEdit()->setMaxLength(length);
  return box;
}

}  // namespace

// create_controls has to come first, since lay_out uses every pointer it sets.
ContractHeader::ContractHeader(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ContractHeader"));
  create_controls();
  lay_out();
}

void ContractHeader::create_controls() {
  ComboBox3 = app::make_lookup(this, QStringLiteral("ComboBox3"), QStringLiteral("Клиент"));
  ComboBox3->setToolTip(
      QStringLiteral("F5-поиск по части имени; F3-загрузка выбранного договора; F8 - загрузка списка клиентов"));
  ComboBox1 = number_box(this, QStringLiteral("ComboBox1"), 4);
  ComboBox1->setToolTip(QStringLiteral("F2- поиск последнего номера договора; F5-поиск по номеру договора; "
                                       "F3-загрузка выбранного договора; F7- поиск клиента по номеру договора"));
  ComboBox2 = number_box(this, QStringLiteral("ComboBox2"), 3);
  ComboBox2->setToolTip(QStringLiteral("F5-поиск по номеру договора; F3-загрузка выбранного договора"));
  ComboBox19 = app::make_lookup(this, QStringLiteral("ComboBox19"), QString(), true, false);
  ComboBox19->setToolTip(QStringLiteral("F3 - загрузка договора"));
  // Starts hidden because it concerns a register's past contracts, which load_kkm_history puts in
  // as number/suffix. F3 splits the chosen text at the slash, so 123/4 gives number 123 and suffix
  // 4.
  ComboBox19->setVisible(false);
  DateTimePicker1 = app::make_date_picker(this, QStringLiteral("DateTimePicker1"));
  // A contract may have no date, so code that reads the picker must allow for that state.
  app::allow_no_date(*DateTimePicker1);
  ComboBox6 = app::make_lookup(this, QStringLiteral("ComboBox6"), QStringLiteral("Статус"));
  ComboBox4 = app::make_lookup(this, QStringLiteral("ComboBox4"), QStringLiteral("Тариф"));
  ComboBox20 = app::make_lookup(this, QStringLiteral("ComboBox20"), QStringLiteral("Договор"), false);
  // Display only: the template follows the tariff in ComboBox4 and is not chosen by hand.
  ComboBox20->setEnabled(false);
  ComboBox5 = app::make_lookup(this, QStringLiteral("ComboBox5"), QStringLiteral("Мастер"));
  ComboBox7 = app::make_lookup(this, QStringLiteral("ComboBox7"), QStringLiteral("Тип договора"));
  Edit13 = app::make_edit(this, QStringLiteral("Edit13"));
  ComboBox15 = app::make_lookup(this, QStringLiteral("ComboBox15"), QStringLiteral("Псевдоним"));
  ComboBox16 = app::make_lookup(this, QStringLiteral("ComboBox16"), QStringLiteral("Подразделение"));
  ComboBox16->setToolTip(QStringLiteral("F8 - Сортировка по алфавиту; F7 - Сортировка по последней записи; "));
  Button2 = app::make_button(this, QStringLiteral("Button2"), QStringLiteral("Просмотр"));
}

void ContractHeader::lay_out() {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
  grid->addWidget(label("Клиент"), 0, 0);
  // Five columns wide from column 1, so it ends at column 5 and leaves column 6 to Button2.
  grid->addWidget(ComboBox3, 0, 1, 1, 5);
  grid->addWidget(Button2, 0, 6);
  grid->addWidget(label("Дог. №"), 1, 0);
  grid->addWidget(ComboBox1, 1, 1);
  grid->addWidget(ComboBox2, 1, 2);
  // While the box is hidden its cell stays empty; the date keeps columns 4 and 5 either way.
  grid->addWidget(ComboBox19, 1, 3);
  grid->addWidget(label("ДатаДог"), 1, 4);
  grid->addWidget(DateTimePicker1, 1, 5);
  grid->addWidget(label("Статус "), 2, 0);
  grid->addWidget(ComboBox6, 2, 1);
  grid->addWidget(label("Тариф "), 2, 2);
  grid->addWidget(ComboBox4, 2, 3);
  grid->addWidget(label("Договор"), 2, 4);
  grid->addWidget(ComboBox20, 2, 5);
  grid->addWidget(label("Мастер"), 3, 0);
  grid->addWidget(ComboBox5, 3, 1);
  grid->addWidget(label("Тип договора"), 3, 2);
  grid->addWidget(ComboBox7, 3, 3, 1, 3);
  grid->addWidget(label("Псевдоним"), 4, 0);
  grid->addWidget(ComboBox15, 4, 1, 1, 2);
  grid->addWidget(label("Подразделение"), 4, 3);
  grid->addWidget(ComboBox16, 4, 4, 1, 2);
  grid->addWidget(label("Информация по договору"), 5, 0);
  // Six columns from column 1, which takes the field to the right edge, under Button2.
  grid->addWidget(Edit13, 5, 1, 1, 6);
  // Spare width is shared equally by columns 1, 3 and 5; the others stay near the size their
  // contents need.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  grid->setColumnStretch(5, 1);
  // A new control must be added here as well as to the grid. Qt skips ComboBox19 while hidden and
  // ComboBox20 while disabled, so both can keep their place in the chain.
  app::chain_tab_order({ComboBox3, Button2, ComboBox1, ComboBox2, ComboBox19, DateTimePicker1, ComboBox6, ComboBox4,
                        ComboBox20, ComboBox5, ComboBox7, ComboBox15, ComboBox16, Edit13});
}

}  // namespace forms
