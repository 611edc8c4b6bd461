/*
 * Runs one reference-book tab from a TabDescription, which names the fields, grid columns and SQL:
 * it builds the inputs, loads the grid, adds or changes a row and copies a picked row back into
 * the inputs. build() has to run first, because the other methods find their widgets by field name
 * in widgets_. Reads and writes share context_.statement, so one use must be finished before the
 * next begins. Derived tabs alter the steps through load(), select_params(), check_new_row() and
 * may_change(). A completed write ends in reload_after_write(), which reads the table again.
 */
#include "forms/spravochnik_/reference_tab.h"

#include "app/widgets.h"
#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/input_limits.h"
#include "app/lookup_combo.h"
#include "app/optional_date.h"
#include "app/result_grid.h"
#include "app/text_filters.h"
#include "app/writing.h"
#include "db/statement.h"
#include "office/numtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

namespace forms::sprav {

namespace {

const QString kAddQuestion = QStringLiteral("Вы хотите добавить новое значение?");
const QString kAddCaption = QStringLiteral("Добавление нового значения");
const QString kNotAdded = QStringLiteral("Новое значение не добавлено");
const QString kChangeQuestion = QStringLiteral("Вы хотите изменить старое значение?");
const QString kChangeCaption = QStringLiteral("Изменение старого значения");
const QString kNotChanged = QStringLiteral("Старое значение не изменено");

bool is_line_edit(Input input) { return input == Input::Text || input == Input::Digits || input == Input::Decimal; }

std::string latin(const QString& name) { return name.toStdString(); }

}  // namespace

// Text that is a whole number is bound as an integer, "15" as 15; other text, such as "" or "12a",
// is bound unchanged, which leaves the database to accept or reject it.
db::Param integer_param(const QString& text) {
  bool ok = false;
  const qint64 v = text.toLongLong(&ok);
  if (ok) return db::Param(static_cast<long long>(v));
  return db::Param(text);
}

ReferenceTab::ReferenceTab(TabContext context, TabDescription description) : context_(context), description_(std::move(description)) {}

void ReferenceTab::build(QWidget* page) {
  auto* form = new QFormLayout(page);
  for (const Field& f : description_.fields) {
    QWidget* w = make_widget(f, page);
    widgets_[f.name] = w;
    if (f.input == Input::Check) {
      form->addRow(w);
      continue;
    }
    if (f.button_name.isEmpty()) {
      form->addRow(f.label, w);
      continue;
    }
    auto* row = new QHBoxLayout;
    row->addWidget(w, 1);
    auto* button = new QPushButton(f.button_text, page);
    button->setObjectName(f.button_name);
    // In a dialog Qt would otherwise let the button react to Enter pressed in a field.
    button->setAutoDefault(false);
    row->addWidget(button);
    form->addRow(f.label, row);
  }
  // No typed text is longer than the column the add or the change writes it to.
  app::limit_to_marks(context_.tdm.database(), description_.insert_sql, inputs(description_.insert_fields));
  // This call and the one above look widgets up by name, so they follow the loop that fills
  // widgets_.
  if (!description_.update_sql.isEmpty())
    app::limit_to_marks(context_.tdm.database(), description_.update_sql, inputs(description_.update_fields));
}

// Entry i belongs to names[i], so a field without typed text gives a null entry instead of being
// left out. A lookup counts as such a field, because its id is written and not its text.
std::vector<QLineEdit*> ReferenceTab::inputs(const QStringList& names) const {
  std::vector<QLineEdit*> out;
  for (const QString& n : names) {
    QWidget* w = widget(n);
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && field(n).input == Input::Choice) edit = combo->lineEdit();
    out.push_back(edit);
  }
  return out;
}

// The Input fixes the widget's class here, and value() and set_from_read() cast by the same Input,
// so a new kind has to be added in all three.
QWidget* ReferenceTab::make_widget(const Field& f, QWidget* page) {
  QWidget* w = nullptr;
  switch (f.input) {
    case Input::Text:
    case Input::Digits:
    case Input::Decimal: {
      auto* edit = app::make_edit(page, f.name, f.upper);
      edit->setText(f.initial);
      if (f.input == Input::Digits) app::digit_filter(edit);
      if (f.input == Input::Decimal) app::decimal_filter(edit);
      if (f.max_length > 0) edit->setMaxLength(f.max_length);
      edit->setReadOnly(f.read_only);
      w = edit;
      break;
    }
    case Input::Check:
      w = new QCheckBox(f.label, page);
      break;
    case Input::Date: {
      auto* picker = app::make_date_picker(page, f.name);
      app::allow_no_date(*picker);
      w = picker;
      break;
    }
    case Input::Lookup:
      w = app::make_lookup(page, f.name, f.label, f.editable, f.upper);
      break;
    case Input::Choice: {
      if (f.editable) {
        // Filled by its tab; the typed text is what is written.
        w = new app::LookupCombo(page, true, f.upper);
        break;
      }
      auto* combo = new QComboBox(page);
      combo->addItems(f.items);
      if (!f.items.isEmpty()) combo->setCurrentIndex(f.initial_index);
      w = combo;
      break;
    }
  }
  w->setObjectName(f.name);
  return w;
}

QWidget* ReferenceTab::widget(const QString& name) const {
  const auto it = widgets_.find(name);
  return it == widgets_.end() ? nullptr : it->second;
}

const Field& ReferenceTab::field(const QString& name) const {
  for (const Field& f : description_.fields)
    if (f.name == name) return f;
  throw std::logic_error("no such field on the tab: " + latin(name));
}

QString ReferenceTab::text(const QString& name) const {
  QWidget* w = widget(name);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
  throw std::logic_error("no text field on the tab: " + latin(name));
}

void ReferenceTab::set_text(const QString& name, const QString& value) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget(name))) {
    // setText() moves the cursor and clears the undo history, so equal text is left alone.
    if (edit->text() != value) edit->setText(value);
    return;
  }
  throw std::logic_error("no line edit on the tab: " + latin(name));
}

// A lookup without a selection stops here through id_or_stop(); a tick is written as 1 and its
// absence as 0.
db::Param ReferenceTab::value(const QString& name) const {
  const Field& f = field(name);
  QWidget* w = widget(name);
  switch (f.input) {
    case Input::Text:
    case Input::Digits:
    case Input::Decimal:
      return f.as_number ? integer_param(text(name)) : db::Param(text(name));
    case Input::Check:
      return static_cast<QCheckBox*>(w)->isChecked() ? 1 : 0;
    case Input::Date: {
      return app::shown_date(*static_cast<QDateEdit*>(w));
    }
    case Input::Lookup:
      return static_cast<app::LookupCombo*>(w)->id_or_stop();
    case Input::Choice:
      return static_cast<QComboBox*>(w)->currentText();
  }
  return db::null;
}

// The order of names becomes the order of the parameters, so the field lists in the description
// must follow the placeholders of their SQL.
std::vector<db::Param> ReferenceTab::values(const QStringList& names) const {
  std::vector<db::Param> out;
  out.reserve(static_cast<std::size_t>(names.size()));
  for (const QString& n : names) out.push_back(value(n));
  return out;
}

void ReferenceTab::zero_if_empty(const QString& name) {
  if (text(name).isEmpty()) set_text(name, QStringLiteral("0"));
}

void ReferenceTab::load() { load_grid_and_lookups(); }

void ReferenceTab::load_grid_and_lookups() {
  std::vector<app::GridColumn> titles;
  for (const Column& c : description_.grid) titles.push_back({c.title, c.width});
  // The columns change before select_params() is called, so a tab that must stop with its grid
  // untouched has to do that in its own load().
  context_.grid.set_columns(titles);

  db::Statement& st = context_.statement;
  st.execute(description_.select_sql, select_params());
  std::vector<int> at;
  // Columns are found by name once, before the rows, so the select may list them in another order
  // than the grid.
  for (const Column& c : description_.grid) at.push_back(st.column_index(latin(c.column)));
  context_.grid.fill(st, [&](const db::Statement& s, QStringList& row) {
    for (std::size_t i = 0; i < at.size(); ++i) {
      const QString cell = s.text(at[i]);
      row << (description_.grid[i].format == CellFormat::Money ? office::money_text(cell) : cell);
    }
  });

  for (const Field& f : description_.fields) {
    if (f.input != Input::Lookup) continue;
    auto* combo = static_cast<app::LookupCombo*>(widget(f.name));
    combo->fill(st, f.lookup_sql, {}, latin(f.lookup_text), latin(f.lookup_id));
    if (f.default_list) app::select_list_default(context_.tdm, *combo, *f.default_list);
  }
}

void ReferenceTab::add() {
  app::Dialogs& dialogs = context_.tdm.dialogs();
  if (!app::confirm_write(dialogs, kAddQuestion, kAddCaption, kNotAdded)) return;
  // Texts are tidied first, so that the check, the duplicate search and the insert see the same
  // values.
  normalise_for_add();
  check_new_row();
  // Every value is read before the first statement, so a lookup without selection stops here.
  const std::vector<db::Param> key = values(description_.duplicate_key);
  const std::vector<db::Param> row = values(description_.insert_fields);
  bool duplicate = false;
  app::read_for_write(context_.tdm, app::kInsertFailed, [&] { duplicate = is_duplicate(key); });
  if (duplicate) {
    refuse_duplicate();
    return;
  }
  app::write_and_commit(context_.tdm, context_.statement, description_.insert_sql, row, app::kInsertFailed);
  reload_after_write();
}

void ReferenceTab::change() {
  app::Dialogs& dialogs = context_.tdm.dialogs();
  if (!app::confirm_write(dialogs, kChangeQuestion, kChangeCaption, kNotChanged)) return;
  if (description_.update_sql.isEmpty()) return;
  for (const Field& f : description_.fields)
    if (f.zero_on_change) zero_if_empty(f.name);
  if (!may_change()) return;
  std::vector<db::Param> params = values(description_.update_fields);
  // The id goes last, after the written values: with three update fields it is the fourth
  // parameter, so the SQL must have its placeholder for the id at the end.
  params.push_back(integer_param(text(description_.id_field)));
  app::write_and_commit(context_.tdm, context_.statement, description_.update_sql, params, app::kUpdateFailed);
  reload_after_write();
}

// The order matters: with trim, upper_on_add and zero_if_empty, " ab " becomes "AB" and three
// spaces become "0", because the test for empty text follows the trimming. Without trim the spaces
// would stay. Padding comes last, so it also applies to a "0" just put in.
void ReferenceTab::normalise_for_add() {
  for (const Field& f : description_.fields) {
    if (!is_line_edit(f.input)) continue;
    QString t = text(f.name);
    if (f.trim) t = t.trimmed();
    if (f.upper_on_add) t = t.toUpper();
    if (f.zero_if_empty && t.isEmpty()) t = QStringLiteral("0");
    if (f.pad) t = office::pad_left(t, u'0', 2);
    set_text(f.name, t);
  }
}

// Expects a number in the first column, above 0 when the key exists; no row means no duplicate.
// The close ends this read before the insert uses the same statement.
bool ReferenceTab::is_duplicate(const std::vector<db::Param>& key) {
  db::Statement& st = context_.statement;
  st.execute(description_.duplicate_sql, key);
  const bool found = st.fetch() && st.integer(0) > 0;
  st.close();
  return found;
}

// Has two endings: without a focus field it shows the warning and returns, and add() then leaves;
// with one it moves the focus there and throws.
void ReferenceTab::refuse_duplicate() {
  if (description_.duplicate_focus.isEmpty()) {
    app::tell_not_written(context_.tdm.dialogs(), description_.duplicate_warning);
    return;
  }
  widget(description_.duplicate_focus)->setFocus();
  throw app::Stop(description_.duplicate_warning);
}

// load() refills the lookups and may select their defaults, so the ids are taken before it and put
// back after it. The cast requires that keep_after_write is set on Lookup fields alone. A lookup
// without a selection keeps what load() gives it.
void ReferenceTab::reload_after_write() {
  std::vector<std::pair<app::LookupCombo*, int>> kept;
  for (const Field& f : description_.fields) {
    if (!f.keep_after_write) continue;
    auto* combo = static_cast<app::LookupCombo*>(widget(f.name));
    if (combo->has_choice()) kept.emplace_back(combo, combo->id_or_stop());
  }
  load();
  for (auto [combo, id] : kept) combo->select_id(id);
}

void ReferenceTab::pick(int row) {
  const app::ResultGrid& grid = context_.grid;
  // Grid column i was filled from description_.grid[i], so the same index leads back to its field.
  // A Money column hands over its formatted text. The query below relies on this pass to have put
  // the row's id into its field.
  for (std::size_t i = 0; i < description_.grid.size(); ++i) {
    const Column& c = description_.grid[i];
    if (!c.field.isEmpty()) set_from_read(field(c.field), grid.cell(static_cast<int>(i), row));
  }
  if (description_.pick_sql.isEmpty()) return;
  // The row pick reads the rest of the row by its key; an empty row has none to read.
  bool numeric = false;
  const int id = text(description_.id_field).toInt(&numeric);
  if (!numeric) return;
  db::Statement& st = context_.statement;
  st.execute(description_.pick_sql, {id});
  // When the id finds no row, the fields keep what the grid gave them.
  if (st.fetch()) {
    for (const Field& f : description_.fields)
      if (!f.pick_column.isEmpty()) set_from_read(f, st.text(latin(f.pick_column)));
  }
  st.close();
}

void ReferenceTab::set_from_read(const Field& f, const QString& value) {
  QWidget* w = widget(f.name);
  switch (f.input) {
    case Input::Text:
    case Input::Digits:
    case Input::Decimal:
      static_cast<QLineEdit*>(w)->setText(value);
      break;
    case Input::Check:
      static_cast<QCheckBox*>(w)->setChecked(value != QLatin1String("0"));
      break;
    case Input::Date: {
      // A row without a date (or with one that cannot be read) shows none rather than keeping
      // the date of the row picked before.
      app::show_date(*static_cast<QDateEdit*>(w), QDate::fromString(value, app::kDateFormat));
      break;
    }
    case Input::Lookup:
      // Text that is not a number becomes id 0.
      static_cast<app::LookupCombo*>(w)->select_id(value.toInt());
      break;
    case Input::Choice: {
      auto* combo = static_cast<QComboBox*>(w);
      if (f.editable) {
        combo->setEditText(value);
      } else if (const int i = combo->findText(value); i >= 0) {
        combo->setCurrentIndex(i);  // otherwise the selection stays
      }
      break;
    }
  }
}

}  // namespace forms::sprav
