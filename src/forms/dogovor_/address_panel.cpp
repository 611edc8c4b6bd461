/*
 * Builds the address controls of the contract card and places them in one grid. The constructor
 * first creates the controls and then lays them out, and afterwards the card works on them
 * directly through the public pointers. The panel runs no query and handles no key itself: the
 * street search and the F10 and F11 keys are connected by the card.
 */
#include "forms/dogovor_/address_panel.h"

#include "app/lookup_combo.h"
#include "app/street_types.h"
#include "app/text_filters.h"
#include "app/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace forms {

// The order matters: lay_out passes the pointers to the grid and the tab chain, and they have no
// value until create_controls has run.
AddressPanel::AddressPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AddressPanel"));
  create_controls();
  lay_out();
}

void AddressPanel::create_controls() {
  ComboBox9 = app::make_lookup(this, QStringLiteral("ComboBox9"), QStringLiteral("Вид деятельности"));
  ComboBox10 = app::make_lookup(this, QStringLiteral("ComboBox10"), QStringLiteral("Тип торговой точки"));
  ComboBox11 = app::make_lookup(this, QStringLiteral("ComboBox11"), QStringLiteral("Город"));
  ComboBox14 = new QComboBox(this);
  ComboBox14->setObjectName(QStringLiteral("ComboBox14"));
  ComboBox14->addItems(app::kStreetTypes);
  ComboBox14->setCurrentIndex(app::kDefaultStreetType);
  ComboBox13 = app::make_lookup(this, QStringLiteral("ComboBox13"), QStringLiteral("Адрес"));
  ComboBox13->setToolTip(QStringLiteral("F5 - поиск по части названия улицы"));
  // Only a starting text, not a chosen entry. F5 reads whatever stands here as the beginning of a
  // street name and searches together with the kind of street in ComboBox14.
  ComboBox13->setEditText(QStringLiteral("АБАЕВА"));
  Edit10 = app::make_edit(this, QStringLiteral("Edit10"));
  Edit11 = app::make_edit(this, QStringLiteral("Edit11"));
  Edit12 = app::make_edit(this, QStringLiteral("Edit12"));
  ComboBox17 = app::make_lookup(this, QStringLiteral("ComboBox17"), QStringLiteral("Налоговая"));
  ComboBox18 = app::make_lookup(this, QStringLiteral("ComboBox18"), QStringLiteral("Город ИФНС"), false);
  // The operator can't change the town; it is shown from the inspectorate in ComboBox17, so code
  // that changes the inspectorate must refresh this box as well.
  ComboBox18->setEnabled(false);
  Edit3 = app::make_edit(this, QStringLiteral("Edit3"), false);
  app::digit_filter(Edit3);
  // The limit also holds for text set by code: QLineEdit cuts a tenth character off.
  Edit3->setMaxLength(9);
  CheckBox6 = new QCheckBox(QStringLiteral("ОП"), this);
  CheckBox6->setObjectName(QStringLiteral("CheckBox6"));
  Edit15 = app::make_edit(this, QStringLiteral("Edit15"));
  Edit16 = app::make_edit(this, QStringLiteral("Edit16"));
}

void AddressPanel::lay_out() {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
  grid->addWidget(label("Вид деятельности"), 0, 0);
  // The last two numbers are the rows and columns taken: starting at column 1 and three wide, the
  // box covers columns 1 to 3, so the next label goes to column 4.
  grid->addWidget(ComboBox9, 0, 1, 1, 3);
  grid->addWidget(label("Тип торговой точки"), 0, 4);
  grid->addWidget(ComboBox10, 0, 5);
  grid->addWidget(label("Город"), 1, 0);
  grid->addWidget(ComboBox11, 1, 1);
  grid->addWidget(label("Адрес "), 1, 2);
  grid->addWidget(ComboBox14, 1, 3);
  grid->addWidget(ComboBox13, 1, 4, 1, 2);
  grid->addWidget(label("Дом"), 2, 0);
  grid->addWidget(Edit10, 2, 1);
  grid->addWidget(label("Тел"), 2, 2);
  grid->addWidget(Edit11, 2, 3);
  grid->addWidget(label("КПП"), 2, 4);
  grid->addWidget(Edit3, 2, 5);
  grid->addWidget(label("Место установки"), 3, 0);
  grid->addWidget(Edit12, 3, 1, 1, 5);
  grid->addWidget(label("Налоговая"), 4, 0);
  grid->addWidget(ComboBox17, 4, 1, 1, 3);
  grid->addWidget(label("Город ИФНС"), 4, 4);
  grid->addWidget(ComboBox18, 4, 5);
  grid->addWidget(CheckBox6, 5, 0);
  grid->addWidget(Edit15, 5, 1, 1, 2);
  grid->addWidget(Edit16, 5, 3, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(5, 1);
  // Follows the rows on screen, not the order of creation: Edit3 ends row 2 and so comes before
  // Edit12 in row 3. Qt passes over ComboBox18 while it is disabled.
  app::chain_tab_order({ComboBox9, ComboBox10, ComboBox11, ComboBox14, ComboBox13, Edit10, Edit11, Edit3, Edit12,
                        ComboBox17, ComboBox18, CheckBox6, Edit15, Edit16});
}

}  // namespace forms
