/*
 * Builds a tab that lists requests by kind and period and writes closing data for the one picked.
 * A click on a row stores its key through pick, and a double click also loads its closing data
 * into the inputs. close_request and change_closing both write by that stored key, commit, and
 * then ask the window through Context to refresh the list. The window's clock refresh reaches the
 * closing date and time through refresh_time.
 */
#include "forms/zaivka_/closing_page.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/input_limits.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/result_grid.h"
#include "app/widgets.h"
#include "app/writing.h"
#include "db/statement.h"
#include "forms/zaivka_/context.h"
#include "forms/zaivka_/request_list.h"
#include "forms/zaivka_/zaivka_widgets.h"
#include "forms/zaivka_/zaivka_sql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace forms::zaivka {

ClosingPage::ClosingPage(Context& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName(QStringLiteral("TabSheet3"));
  StringGrid2 = new app::ResultGrid(this);
  StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
  StringGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
  ComboBox6 = new QComboBox(this);
  ComboBox6->setObjectName(QStringLiteral("ComboBox6"));
  ComboBox6->addItems(kRequestKinds);
  ComboBox6->setToolTip(QStringLiteral("Enter - обновить список"));
  DateTimePicker6 = app::make_date_picker(this, QStringLiteral("DateTimePicker6"));
  DateTimePicker15 = app::make_date_picker(this, QStringLiteral("DateTimePicker15"));
  Label24 = new QLabel(QStringLiteral("Закрытие заявки № "), this);
  Label24->setObjectName(QStringLiteral("Label24"));
  Label25 = new QLabel(this);
  Label25->setObjectName(QStringLiteral("Label25"));
  ComboBox7 = app::make_lookup(this, QStringLiteral("ComboBox7"), QStringLiteral("Механик"), false);
  Edit6 = app::make_edit(this, QStringLiteral("Edit6"));
  DateTimePicker12 = app::make_date_picker(this, QStringLiteral("DateTimePicker12"));
  DateTimePicker13 = make_time_picker(this, QStringLiteral("DateTimePicker13"));
  CheckBox10 = new QCheckBox(QStringLiteral("Текущее"), this);
  CheckBox10->setObjectName(QStringLiteral("CheckBox10"));
  // Ticked from the start, so a closing takes the current date and time unless the user unticks
  // it.
  CheckBox10->setChecked(true);
  Button1 = app::make_button(this, QStringLiteral("Button1"), QStringLiteral("Закрыть заявку"));
  Button9 = app::make_button(this, QStringLiteral("Button9"), QStringLiteral("Изменить"));
  Edit16 = app::make_edit(this, QStringLiteral("Edit16"), false);
  Edit16->setReadOnly(true);
  // Each list follows the parameter order of its statement, with nullptr for a parameter that has
  // no edit. Edit6 is second in kClose and fourth in kChangeClosing, just as in the writes of
  // close_request and change_closing. Reordering a statement's parameters means changing both
  // places.
  app::limit_to_marks(context_.tdm.database(), zaivka_sql::kClose, {nullptr, Edit6});
  app::limit_to_marks(context_.tdm.database(), zaivka_sql::kChangeClosing, {nullptr, nullptr, nullptr, Edit6});

  auto* top = new QGridLayout;
  top->addWidget(new QLabel(QStringLiteral("Тип заявок"), this), 0, 0);
  top->addWidget(ComboBox6, 0, 1);
  top->addWidget(new QLabel(QStringLiteral("Начальная дата"), this), 0, 2);
  top->addWidget(DateTimePicker6, 0, 3);
  top->addWidget(new QLabel(QStringLiteral("Конечная дата"), this), 0, 4);
  top->addWidget(DateTimePicker15, 0, 5);
  top->setColumnStretch(6, 1);
  auto* bottom = new QGridLayout;
  bottom->addWidget(Label24, 0, 0);
  bottom->addWidget(Label25, 0, 1);
  bottom->addWidget(new QLabel(QStringLiteral("Механик"), this), 0, 2);
  bottom->addWidget(ComboBox7, 0, 3);
  bottom->addWidget(new QLabel(QStringLiteral("дата закрытия"), this), 0, 4);
  bottom->addWidget(DateTimePicker12, 0, 5);
  bottom->addWidget(DateTimePicker13, 0, 6);
  bottom->addWidget(CheckBox10, 0, 7);
  bottom->addWidget(new QLabel(QStringLiteral("Проделанная работа"), this), 1, 0, 1, 2);
  bottom->addWidget(Edit6, 1, 2, 1, 4);
  bottom->addWidget(Button1, 1, 6);
  bottom->addWidget(Button9, 1, 7);
  bottom->setColumnStretch(3, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(StringGrid2, 1);
  layout->addLayout(captioned(this, QStringLiteral("Выбранная заявка"), Edit16));
  layout->addLayout(bottom);
  app::chain_tab_order({ComboBox6, DateTimePicker6, DateTimePicker15, StringGrid2, Edit16, ComboBox7, DateTimePicker12,
                        DateTimePicker13, CheckBox10, Edit6, Button1, Button9});

  app::on_key_down(ComboBox6, [this](int key) { return ComboBox6KeyDown(key); });
  connect(StringGrid2, &app::ResultGrid::cell_clicked, this, &ClosingPage::StringGrid2Click);
  connect(StringGrid2, &app::ResultGrid::cell_double_clicked, this, &ClosingPage::StringGrid2DblClick);
  connect(Button1, &QPushButton::clicked, this, &ClosingPage::Button1Click);
  connect(Button9, &QPushButton::clicked, this, &ClosingPage::Button9Click);
  // The callback is looked up in context_ at the click, not now. context_ is a reference, so the
  // Context has to outlive this page.
  connect(CheckBox10, &QCheckBox::clicked, this, [this] { context_.refresh_current_time(); });
}

// Changing the kind or a date does not reload the list by itself; Enter in this combo does. Other
// keys are reported as not handled.
bool ClosingPage::ComboBox6KeyDown(int key) {
  if (!app::is_enter(key)) return false;
  app::guarded(context_.tdm.dialogs(), [this] { context_.refresh_request_list(); });
  return true;
}

void ClosingPage::fill_list() {
  // The kind is passed as the combo's index, so the order of kRequestKinds carries meaning.
  // Refilling does not touch Label25 or picked_id_, so a pick can outlast the rows it came from.
  fill_request_grid(context_, *StringGrid2, ComboBox6->currentIndex(), DateTimePicker6->date(),
                    DateTimePicker15->date());
}

void ClosingPage::refresh_time() { follow_clock(context_, *CheckBox10, *DateTimePicker12, *DateTimePicker13); }

// Label25 shows the number to the user while picked_id_ is the key the statements write by. They
// are set together so that the question asked and the row written concern the same request.
void ClosingPage::pick(int row) {
  Label25->setText(StringGrid2->cell(kNumberColumn, row));
  picked_id_ = StringGrid2->row_key(row);
}

void ClosingPage::StringGrid2Click(int, int row) {
  // A single click on the heading picks nothing; on this page sorting is done by double click.
  if (row == 0) return;
  pick(row);
  const QString line = joined_row(*StringGrid2, row);
  StringGrid2->setToolTip(line);
  Edit16->setText(line);
}

void ClosingPage::StringGrid2DblClick(int col, int row) {
  if (row == 0) {
    app::sort_grid(*StringGrid2, col, 1, StringGrid2->row_count() - 1);
    return;
  }
  pick(row);
  // The work text is always replaced, even by an empty one. The date, time and technician below
  // are replaced only when the row has them, so for a request without closing data those inputs
  // keep what they held.
  Edit6->setText(StringGrid2->cell(kWorkColumn, row));
  const QString date = StringGrid2->cell(kClosingDateColumn, row);
  if (!date.isEmpty()) DateTimePicker12->setDate(QDate::fromString(date, app::kDateFormat));
  const QString time = StringGrid2->cell(kClosingTimeColumn, row);
  if (!time.isEmpty()) DateTimePicker13->setTime(QTime::fromString(time, kTimeFormat));
  const QString closer = StringGrid2->cell(kCloserColumn, row);
  // findText returns -1 for a name that is not in the list, which leaves the combo without a
  // selection.
  if (!closer.isEmpty()) ComboBox7->setCurrentIndex(ComboBox7->findText(closer));
}

void ClosingPage::Button1Click() {
  app::guarded(context_.tdm.dialogs(), [this] { close_request(); });
}

void ClosingPage::Button9Click() {
  app::guarded(context_.tdm.dialogs(), [this] { change_closing(); });
}

void ClosingPage::close_request() {
  app::Dialogs& dialogs = context_.tdm.dialogs();
  // Done before the question, so that with CheckBox10 ticked the inputs hold the present time when
  // the closing begins.
  context_.refresh_current_time();
  if (!app::confirm_write(dialogs, QStringLiteral("Вы хотите закрыть заявку?"), QStringLiteral("Закрытие заявки"),
                          kNotAdded))
    return;
  // The pick is checked only after the first answer and before the technician is read, so a bad
  // pick is reported ahead of a missing technician.
  check_picked_request(*StringGrid2, Label25->text(), picked_id_);
  const int master = ComboBox7->id_or_stop();
  // The second question names the request and the technician in full, which is why both had to be
  // settled above. Refusing either question leaves the database unchanged.
  if (!app::confirm_write(dialogs,
                          QStringLiteral("Вы хотите закрыть заявку № ") + Label25->text() +
                              QStringLiteral(" сотрудником ") + employee_full_name(context_, master),
                          QStringLiteral("Изменение новой заявки"), kNotAdded))
    return;
  // The values stand in the parameter order of kClose, with the request's key last.
  app::write_and_commit(context_.tdm, context_.IBSQL1, zaivka_sql::kClose,
             {master, Edit6->text(), DateTimePicker12->date(), DateTimePicker13->time(), picked_id_}, app::kInsertFailed);
  // Comes after the commit, so the list is read with the closing in it, and before the message, so
  // the user sees the new state behind it.
  context_.refresh_request_list();
  dialogs.message(QStringLiteral("Заявка закрыта"), QStringLiteral("Изменение записи"), app::Icon::Warning);
}

// Asks one question and does not compare the pick with the list; require_request is the only check
// on picked_id_. The clock refresh is not requested here either, so the date and time are written
// as they stand in the inputs.
void ClosingPage::change_closing() {
  app::Dialogs& dialogs = context_.tdm.dialogs();
  if (!app::confirm_write(dialogs, QStringLiteral("Вы хотите изменить заявку?"), QStringLiteral("Изменение заявки"),
                          kNotAdded))
    return;
  const int master = ComboBox7->id_or_stop();
  require_request(context_, picked_id_);
  // The work text comes fourth here, after date and time, unlike in kClose.
  app::write_and_commit(context_.tdm, context_.IBSQL1, zaivka_sql::kChangeClosing,
             {master, DateTimePicker12->date(), DateTimePicker13->time(), Edit6->text(), picked_id_}, app::kInsertFailed);
  context_.refresh_request_list();
  dialogs.message(QStringLiteral("Новые данные добавлены"), QStringLiteral("Добавление записи"), app::Icon::Warning);
}

}  // namespace forms::zaivka
