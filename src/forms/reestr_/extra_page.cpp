/*
 * Builds the page that holds a client's pseudonym, the choices for an analysis by master and
 * period, and a month chart. The constructor creates the controls and arranges them; the other
 * methods act on what is chosen in them. Assigning a pseudonym writes it and then reads it back
 * through the same method that shows it, so the list reflects the database. The sum field stays
 * hidden until show_sum is called, and analysis_master turns the check boxes into one master id.
 */
#include "forms/reestr_/extra_page.h"

#include "app/Udmss.h"
#include "app/charts.h"
#include "app/dialogs.h"
#include "app/lookup_combo.h"
#include "app/widgets.h"
#include "app/writing.h"
#include "db/statement.h"
#include "forms/reestr_/reestr_sql.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace forms::reestr {

ExtraPage::ExtraPage(app::TDM& tdm, QWidget* parent) : QWidget(parent), tdm_(tdm) {
  setObjectName(QStringLiteral("TabSheet3"));

  // Qt's default tab order follows the order in which widgets are created, so moving these lines
  // also moves the keyboard focus path.
  ComboBox1 = app::make_lookup(this, QStringLiteral("ComboBox1"), QStringLiteral("Клиент"));
  ComboBox13 = app::make_lookup(this, QStringLiteral("ComboBox13"), QStringLiteral("Псевдоним"));
  Button4 = app::make_button(this, QStringLiteral("Button4"), QStringLiteral("Присвоить"));
  ComboBox18 = app::make_lookup(this, QStringLiteral("ComboBox18"), QStringLiteral("Мастер"));
  CheckBox19 = new QCheckBox(QStringLiteral("По всем мастерам"), this);
  CheckBox19->setObjectName(QStringLiteral("CheckBox19"));
  CheckBox20 = new QCheckBox(QStringLiteral("По присвоенным в договоре мастеру"), this);
  CheckBox20->setObjectName(QStringLiteral("CheckBox20"));
  CheckBox18 = new QCheckBox(QStringLiteral("NOT TO"), this);
  CheckBox18->setObjectName(QStringLiteral("CheckBox18"));
  DateTimePicker6 = app::make_date_picker(this, QStringLiteral("DateTimePicker6"));
  DateTimePicker6->setToolTip(QStringLiteral("F10 - сумма тарифов"));
  DateTimePicker7 = app::make_date_picker(this, QStringLiteral("DateTimePicker7"));
  Button9 = app::make_button(this, QStringLiteral("Button9"), QStringLiteral("Выборка"));
  Label28 = new QLabel(QStringLiteral("Сумма"), this);
  Label28->setObjectName(QStringLiteral("Label28"));
  Edit1 = app::make_edit(this, QStringLiteral("Edit1"), false);
  Edit1->setReadOnly(true);
  // Label and field are hidden together here and shown together by show_sum; keep the two in step.
  Label28->setVisible(false);
  Edit1->setVisible(false);

  // The client's pseudonym and the analysis on the left, seven low rows; the chart beside them.
  auto* tools = new QFormLayout;
  tools->setVerticalSpacing(4);
  tools->addRow(QStringLiteral("Клиент"), ComboBox1);
  auto* pseudonym = new QHBoxLayout;
  pseudonym->addWidget(ComboBox13, 1);
  pseudonym->addWidget(Button4);
  tools->addRow(QStringLiteral("Псевдоним"), pseudonym);
  tools->addRow(QStringLiteral("Мастер"), ComboBox18);
  auto* masters = new QHBoxLayout;
  masters->addWidget(CheckBox19);
  masters->addWidget(CheckBox20);
  masters->addStretch();
  tools->addRow(masters);
  tools->addRow(CheckBox18);
  auto* period = new QHBoxLayout;
  period->addWidget(DateTimePicker6);
  auto* end = new QLabel(QStringLiteral("Дата окончания"), this);
  end->setBuddy(DateTimePicker7);
  period->addWidget(end);
  period->addWidget(DateTimePicker7);
  period->addStretch();
  tools->addRow(QStringLiteral("Дата начала"), period);
  auto* sum = new QHBoxLayout;
  sum->addWidget(Button9);
  sum->addStretch();
  sum->addWidget(Label28);
  sum->addWidget(Edit1);
  tools->addRow(sum);

  Chart1 = new app::MonthChart(tdm_.dialogs(), this);
  Chart1->setObjectName(QStringLiteral("Chart1"));

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(tools);
  // The stretch of 1 gives spare width to the chart, while the form beside it has none.
  layout->addWidget(Chart1, 1);
}

void ExtraPage::show_client_pseudonym() {
  // Without a chosen client there is nothing to look up, so the focus goes to the client list and
  // no query runs.
  if (!ComboBox1->has_choice()) {
    ComboBox1->setFocus();
    return;
  }
  db::Statement statement(tdm_.database());
  statement.execute(reestr_sql::kClientPseudonym, {ComboBox1->id_or_stop()});
  const bool found = statement.fetch();
  // A missing row and a pseudonym id of 0 look alike in this number, so found is kept separately
  // and decides about the message.
  const int pseudonym = found ? static_cast<int>(statement.integer(0)) : 0;
  // Closed before either way out, so the statement is not left open behind the message window.
  statement.close();
  if (!found) {
    tdm_.dialogs().message(QStringLiteral("Нет клиентов в базе"), QStringLiteral("Ошибка ввода данных"),
                           app::Icon::Warning);
    return;
  }
  ComboBox13->select_id(pseudonym);
}

void ExtraPage::assign_client_pseudonym() {
  // Both ids are taken before the write is prepared, so nothing is written unless both choices are
  // there.
  const int pseudonym = ComboBox13->id_or_stop();
  const int client = ComboBox1->id_or_stop();
  db::Statement statement(tdm_.database());
  app::write_and_commit(tdm_, statement, reestr_sql::kSetClientPseudonym, {pseudonym, client}, app::kUpdateFailed);
  // Runs after the commit and reads the stored value again, so the list shows what the database
  // now holds.
  show_client_pseudonym();
  tdm_.dialogs().message(QStringLiteral("Псевдоним клиента изменен!"), QStringLiteral("Добавление данных"),
                         app::Icon::Warning);
}

void ExtraPage::show_sum() {
  Label28->setVisible(true);
  Edit1->setVisible(true);
}

// A result of 0 means no single master. CheckBox19 wins when both boxes are ticked, and with
// neither ticked the result is 0 too. Only CheckBox20 alone leads to the chosen master, and only
// then is a choice in ComboBox18 required.
int ExtraPage::analysis_master() const {
  if (CheckBox19->isChecked() || !CheckBox20->isChecked()) return 0;
  return ComboBox18->id_or_stop();
}

}  // namespace forms::reestr
