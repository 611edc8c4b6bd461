/*
 * Keeps pairs of text and id in a list model and reads the operator's choice back from a combo box
 * as an id. A fill runs the query, gathers the rows aside and hands them to the model in one
 * reset, after which the first item is selected. The combo works on a model it owns or on one
 * shared with other combos, and the model's parent tells which. Reading the choice goes through
 * selected_index and then has_choice, so typed text and placeholders are judged in one place.
 */
#include "app/lookup_combo.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/text_filters.h"
#include "db/statement.h"

#include <QLineEdit>
#include <QListView>

namespace app {

int LookupModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: an item has no children, so a valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant LookupModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(items_.size())) return {};
  const Item& item = items_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole || role == Qt::EditRole) return item.text;
  if (role == Qt::UserRole) return item.id;
  return {};
}

void LookupModel::set_items(std::vector<Item> items) {
  // The reset tells attached views that their old indexes are void; the combo must then select
  // anew, which its callers do through select_first.
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

LookupCombo::LookupCombo(QWidget* parent, bool editable, bool upper, Placeholder placeholder)
    : QComboBox(parent), model_(new LookupModel(this)), placeholder_(placeholder) {
  setModel(model_);
  setEditable(editable);
  // Typed text must not become an item, as it would have no id.
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(25);
  // Long lists stay fast: the popup does not measure every item.
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(10);
  // Every item is one line of text, so the popup need not measure each of 100 000 items to open.
  if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
  if (editable) {
    // An editable combo comes with a completer, which would finish typed text into an item's;
    // without it the text stays as typed.
    setCompleter(nullptr);
    if (upper) force_upper_case(lineEdit());
    show_start_on_load(lineEdit());
  }
}

void LookupCombo::fill(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
                       std::string_view text_column, std::string_view id_column) {
  // The callback runs after execute, so column names are looked up in this query's result, once
  // and not for each row.
  fill_items(statement, sql, params, [&](std::vector<LookupModel::Item>& items) {
    const int text_at = text_column.empty() ? 0 : statement.column_index(text_column);
    const int id_at = id_column.empty() ? 1 : statement.column_index(id_column);
    while (statement.fetch())
      items.push_back({statement.text(text_at), static_cast<int>(statement.integer(id_at))});
  });
}

void LookupCombo::fill(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
                       const std::function<QString(const db::Statement&)>& text_of, std::string_view id_column) {
  fill_items(statement, sql, params, [&](std::vector<LookupModel::Item>& items) {
    const int id_at = statement.column_index(id_column);
    while (statement.fetch()) items.push_back({text_of(statement), static_cast<int>(statement.integer(id_at))});
  });
}

void LookupCombo::fill_items(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
                             const std::function<void(std::vector<LookupModel::Item>&)>& read) {
  // Rows gather here and reach the model only when all are read, so a failure halfway never shows
  // a partial list.
  std::vector<LookupModel::Item> items;
  try {
    statement.execute(sql, params);
    read(items);
  } catch (const db::EncodingError&) {
    // Refused before the query ran: nothing was read, so the list and its text stay as they were.
    throw;
  } catch (...) {
    // The list is cleared before it is read: a failed query leaves no items of an older one to pick.
    clear_items();
    throw;
  }
  statement.close();
  set_items(std::move(items));
}

void LookupCombo::set_items(std::vector<LookupModel::Item> items) {
  // A combo's own model has the combo as parent, a shared one has the window. Refilling a shared
  // model here would change the list of every combo that uses it.
  if (model_->parent() != this) {
    // Leaves the shared list to the combos that share it.
    model_ = new LookupModel(this);
    // setModel deletes the replaced model only if the combo is its parent, so the shared one
    // survives.
    setModel(model_);
  }
  model_->set_items(std::move(items));
  select_first();
}

// The combos must already sit in one common window. For a combo without a parent, window() is the
// combo itself, and set_items would then take the shared list for the combo's own.
LookupModel* LookupCombo::share_items(std::initializer_list<LookupCombo*> combos,
                                      std::vector<LookupModel::Item> items) {
  if (combos.size() == 0) return nullptr;
  // Owned by the window of the combos, so it lives as long as any of them.
  auto* shared = new LookupModel((*combos.begin())->window());
  shared->set_items(std::move(items));
  // Joined after the items are set, because join_shared selects the first item and would find none
  // in an empty list.
  for (LookupCombo* combo : combos) combo->join_shared(*shared);
  return shared;
}

void LookupCombo::join_shared(LookupModel& shared) {
  setModel(&shared);  // deletes the combo's own model
  model_ = &shared;
  select_first();
}

void LookupCombo::select_first() {
  const bool any = !model_->items().empty();
  setCurrentIndex(any ? 0 : -1);
  // With no items the edit line is emptied too, so no text of a former list stays on show.
  if (!any && isEditable()) setEditText(QString());
}

void LookupCombo::clear_items() { set_items({}); }

void LookupCombo::select_default(TDM& tdm, std::string_view table, std::string_view key_column, int constant,
                                 const QString& warning) {
  // The check looks in the table, not in the items: when the row exists but this list lacks its
  // id, no warning comes and select_id leaves nothing current.
  if (default_exists(tdm, table, key_column, constant, warning)) select_id(constant);
}

bool LookupCombo::default_exists(TDM& tdm, std::string_view table, std::string_view key_column, int constant,
                                 const QString& warning) {
  // Table and key are names from the program's own code, never operator input.
  const QString sql = QStringLiteral("select %1 from %2 where %1 = ?")
                          .arg(QString::fromLatin1(key_column.data(), static_cast<qsizetype>(key_column.size())),
                               QString::fromLatin1(table.data(), static_cast<qsizetype>(table.size())));
  // For the key "id" and the table "t" the text is "select id from t where id = ?"; the constant
  // itself is bound as a parameter.
  db::Statement statement(tdm.database());
  statement.execute(sql, {constant});
  const bool exists = statement.fetch();
  statement.close();
  if (!exists) tdm.dialogs().message(warning, QStringLiteral("Загрузка настроек"), Icon::Warning);
  return exists;
}

void LookupCombo::select_id(int id) {
  const auto& items = model_->items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].id == id) {
      setCurrentIndex(static_cast<int>(i));
      return;
    }
  }
  // An unknown id drops the former selection, so an old choice is not mistaken for the one asked
  // for.
  setCurrentIndex(-1);
}

int LookupCombo::selected_index() const {
  const int i = currentIndex();
  if (i < 0 || i >= count()) return -1;
  // Typing does not move the current index: after picking "IVANOV" and typing on to "IVANOVA" it
  // still points at the first, and only comparing the texts shows that nothing is chosen.
  if (isEditable() && currentText() != model_->items()[static_cast<std::size_t>(i)].text) return -1;
  return i;
}

bool LookupCombo::has_choice() const {
  const int i = selected_index();
  if (i < 0) return false;
  // With IsEmpty an item with the id 0 is no choice, while with IsChoice it is.
  return placeholder_ == Placeholder::IsChoice || id_at(i) > 0;
}

int LookupCombo::id_or_stop() const {
  if (!has_choice()) {
    throw Stop(label_.isEmpty() ? QStringLiteral("Не выбрано значение из списка!")
                                : QStringLiteral("Не выбрано значение из списка «%1»!").arg(label_));
  }
  // has_choice has ruled out -1 by now, so the index is a real position.
  return id_at(selected_index());
}

// The index must be a position in the list; at() throws for any other, -1 included.
int LookupCombo::id_at(int index) const { return model_->items().at(static_cast<std::size_t>(index)).id; }

void require_choice(LookupCombo& combo, const QString& message) {
  if (combo.has_choice()) return;
  // The focus moves before the throw, which leaves the function, so the operator lands on the
  // combo the message is about.
  combo.setFocus();
  throw Stop(message);
}

void require_choices(std::initializer_list<std::pair<LookupCombo*, const char*>> required) {
  // The order of the list decides which message comes first; later combos are not looked at once
  // one has stopped.
  for (const auto& [combo, message] : required) require_choice(*combo, QString::fromUtf8(message));
}

}  // namespace app
