/*
 * Builds a tab that lists requests by kind and period and assigns a technician and a note to the
 * one picked. A click stores the row's key through pick, and a double click also loads its note
 * and technician for editing. Both buttons lead to assign, which writes by the stored key,
 * commits, and has the window refresh the list through Context. The flag passed to assign decides
 * which checks and questions come before the write.
 */
#include "forms/zaivka_/current_page.h"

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

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace forms::zaivka {

CurrentPage::CurrentPage(Context& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName(QStringLiteral("TabSheet2"));
  StringGrid1 = new app::ResultGrid(this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ComboBox4 = new QComboBox(this);
  ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
  ComboBox4->addItems(kRequestKinds);
  ComboBox4->setToolTip(QStringLiteral("Enter - обновить список"));
  DateTimePicker5 = app::make_date_picker(this, QStringLiteral("DateTimePicker5"));
  DateTimePicker14 = app::make_date_picker(this, QStringLiteral("DateTimePicker14"));
  Label16 = new QLabel(QStringLiteral("Закрепление заявки № "), this);
  Label16->setObjectName(QStringLiteral("Label16"));
  Label17 = new QLabel(this);
  Label17->setObjectName(QStringLiteral("Label17"));
  ComboBox5 = app::make_lookup(this, QStringLiteral("ComboBox5"), QStringLiteral("Механик"), false);
  Edit5 = app::make_edit(this, QStringLiteral("Edit5"));
  Button7 = app::make_button(this, QStringLiteral("Button7"), QStringLiteral("Присвоить"));
  Button8 = app::make_button(this, QStringLiteral("Button8"), QStringLiteral("Изменить"));
  Edit15 = app::make_edit(this, QStringLiteral("Edit15"), false);
  Edit15->setReadOnly(true);
  // The list follows the parameters of kAssign: the technician has no edit, hence nullptr, and
  // Edit5 supplies the second value. It must stay in step with the write in assign.
  app::limit_to_marks(context_.tdm.database(), zaivka_sql::kAssign, {nullptr, Edit5});

  auto* top = new QGridLayout;
  top->addWidget(new QLabel(QStringLiteral("Тип заявок"), this), 0, 0);
  top->addWidget(ComboBox4, 0, 1);
  top->addWidget(new QLabel(QStringLiteral("Начальная дата"), this), 0, 2);
  top->addWidget(DateTimePicker5, 0, 3);
  top->addWidget(new QLabel(QStringLiteral("Конечная дата"), this), 0, 4);
  top->addWidget(DateTimePicker14, 0, 5);
  top->setColumnStretch(6, 1);
  auto* bottom = new QGridLayout;
  bottom->addWidget(Label16, 0, 0);
  bottom->addWidget(Label17, 0, 1);
  bottom->addWidget(new QLabel(QStringLiteral("Механик"), this), 0, 2);
  bottom->addWidget(ComboBox5, 0, 3);
  bottom->addWidget(Button7, 0, 4);
  bottom->addWidget(Button8, 0, 5);
  bottom->addWidget(new QLabel(QStringLiteral("Дополнительная информация для механика"), this), 1, 0, 1, 2);
  bottom->addWidget(Edit5, 1, 2, 1, 4);
  bottom->setColumnStretch(3, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(StringGrid1, 1);
  layout->addLayout(captioned(this, QStringLiteral("Выбранная заявка"), Edit15));
  layout->addLayout(bottom);
  app::chain_tab_order({ComboBox4, DateTimePicker5, DateTimePicker14, StringGrid1, Edit15, ComboBox5, Button7, Button8,
                        Edit5});

  app::on_key_down(ComboBox4, [this](int key) { return ComboBox4KeyDown(key); });
  connect(StringGrid1, &app::ResultGrid::cell_clicked, this, &CurrentPage::StringGrid1Click);
  connect(StringGrid1, &app::ResultGrid::cell_double_clicked, this, &CurrentPage::StringGrid1DblClick);
  connect(Button7, &QPushButton::clicked, this, &CurrentPage::Button7Click);
  connect(Button8, &QPushButton::clicked, this, &CurrentPage::Button8Click);
}

// Enter is what reloads the list after a new kind or date is chosen; other keys return false and
// do nothing here.
bool CurrentPage::ComboBox4KeyDown(int key) {
  if (!app::is_enter(key)) return false;
  app::guarded(context_.tdm.dialogs(), [this] { context_.refresh_request_list(); });
  return true;
}

void CurrentPage::fill_list() {
  // The combo's index is the kind, so the entries of kRequestKinds cannot be reordered on their
  // own. The stored pick is left alone by a refill.
  fill_request_grid(context_, *StringGrid1, ComboBox4->currentIndex(), DateTimePicker5->date(),
                    DateTimePicker14->date());
}

// Label17 is only for display and for the check in assign; the write uses picked_id_. Setting one
// without the other would let the question name one request and the write change another.
void CurrentPage::pick(int row) {
  Label17->setText(StringGrid1->cell(kNumberColumn, row));
  picked_id_ = StringGrid1->row_key(row);
}

void CurrentPage::StringGrid1Click(int col, int row) {
  // Here a single click on the heading sorts, from row 1 so that the heading stays in place. The
  // pick is kept by key and not by row number, so it still means the same request after the rows
  // move.
  if (row == 0) {
    app::sort_grid(*StringGrid1, col, 1, StringGrid1->row_count() - 1);
    return;
  }
  pick(row);
  const QString line = joined_row(*StringGrid1, row);
  StringGrid1->setToolTip(line);
  Edit15->setText(line);
}

void CurrentPage::StringGrid1DblClick(int, int row) {
  // The heading is already served by the single click, so a double click there must not be taken
  // for a pick.
  if (row == 0) return;
  pick(row);
  Edit5->setText(StringGrid1->cell(kNoteColumn, row));
  const QString assigned = StringGrid1->cell(kAssignedColumn, row);
  // A request with no technician clears the combo, so the one loaded for an earlier request is not
  // carried over. A name missing from the list gives -1 as well, with the same result.
  ComboBox5->setCurrentIndex(assigned.isEmpty() ? -1 : ComboBox5->findText(assigned));
}

void CurrentPage::Button7Click() {
  app::guarded(context_.tdm.dialogs(), [this] { assign(true); });
}

void CurrentPage::Button8Click() {
  app::guarded(context_.tdm.dialogs(), [this] { assign(false); });
}

// "Присвоить" (checked) compares the pick with the list and asks about the technician;
// "Изменить" writes the same without either.
void CurrentPage::assign(bool checked) {
  app::Dialogs& dialogs = context_.tdm.dialogs();
  // Asked before any check, so a refusal ends here without further messages.
  if (!app::confirm_write(
          dialogs, checked ? QStringLiteral("Вы присвоить заявку?") : QStringLiteral("Вы хотите именить заявку?"),
          checked ? QStringLiteral("Присвоение заявки") : QStringLiteral("Изменение новой заявки"), kNotAdded))
    return;
  // The pick is compared with the list before the technician is read.
  if (checked) check_picked_request(*StringGrid1, Label17->text(), picked_id_);
  // Read in both modes, since kAssign always takes a technician; it is needed before the second
  // question, which gives the full name.
  const int master = ComboBox5->id_or_stop();
  if (checked) {
    if (!app::confirm_write(dialogs,
                            QStringLiteral("Вы хотите присвоить заявку № ") + Label17->text() +
                                QStringLiteral(" сотруднику ") + employee_full_name(context_, master),
                            QStringLiteral("Изменение заявки"), kNotAdded))
      return;
  } else {
    // Without the comparison and the second question, this check on the stored key is all that
    // stands before the write.
    require_request(context_, picked_id_);
  }
  // Both modes run the same statement, and the note is sent even when Edit5 is empty. Anyone
  // changing only the technician should therefore load the row by double click first, so that its
  // present note is sent back with it.
  app::write_and_commit(context_.tdm, context_.IBSQL1, zaivka_sql::kAssign, {master, Edit5->text(), picked_id_},
                        app::kInsertFailed);
  // Reads the list again once the write is committed, so the new technician and note are in the
  // rows before the message appears.
  context_.refresh_request_list();
  // Only the wording differs by mode; the data has been written the same way in both.
  if (checked)
    dialogs.message(QStringLiteral("Заявка присвоена"), QStringLiteral("Изменение записи"), app::Icon::Warning);
  else
    dialogs.message(QStringLiteral("Новые данные добавлены"), QStringLiteral("Добавление записи"), app::Icon::Warning);
}

}  // namespace forms::zaivka
