#pragma once
// A combo box whose items are texts carrying hidden integer ids. It keeps its items in a model
// of its own, so a list of 100 000 clients fills at once.

#include "db/param.h"

#include <QAbstractListModel>
#include <QComboBox>

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace db {
class Statement;
}

namespace app {

class Dialogs;
class TDM;

class LookupModel : public QAbstractListModel {
  Q_OBJECT
 public:
  struct Item {
    QString text;
    int id;
  };
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  void set_items(std::vector<Item> items);
  const std::vector<Item>& items() const { return items_; }

 private:
  std::vector<Item> items_;
};

// What an item whose id is 0 or below means. Such an item is the placeholder a load leaves when it
// found no row (an empty text with the id 0, say). Each combo is told which when it is made.
enum class Placeholder {
  IsChoice,  // it is chosen like any other item (lists whose items never are placeholders)
  IsEmpty,   // it counts as nothing chosen (lists of rows a load may not find)
};

// What is chosen, read one way everywhere:
//   has_choice()   whether an item is chosen: a typed text that is no item's chooses nothing, and
//                  on a combo made with Placeholder::IsEmpty a placeholder chooses nothing either;
//   id_or_stop()   the chosen item's id, or the operation stops with "Не выбрано значение из
//                  списка «label»!" (an app::Stop, shown by the handler's guard);
//   id_or_zero()   the chosen item's id, or 0 for a value that may be left empty;
//   require_choice(combo, message) / require_choices({...}) below: the operation stops with the
//                  caller's message, the combo focused, when nothing is chosen.
class LookupCombo : public QComboBox {
  Q_OBJECT
 public:
  // editable: the operator may type a text (which chooses nothing); upper: typed text is forced
  // to upper case; placeholder: whether a placeholder item counts as a choice.
  explicit LookupCombo(QWidget* parent = nullptr, bool editable = true, bool upper = true,
                       Placeholder placeholder = Placeholder::IsChoice);

  // Clears the items, runs the query and adds one item per row (text column, id column; by
  // default the first and the second), then selects the first item when there is one.
  void fill(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params = {},
            std::string_view text_column = {}, std::string_view id_column = {});
  // The same with a text made of several columns (client entries, say).
  void fill(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
            const std::function<QString(const db::Statement&)>& text_of, std::string_view id_column);
  void set_items(std::vector<LookupModel::Item> items);
  void clear_items();
  // Gives every combo the same items through one model of the list, none copied (five client
  // boxes of 100 000 clients, say), the first item selected in each. A combo later given items
  // of its own (set_items, fill, clear_items) takes a model of its own again; the others keep
  // the shared list. Returns the shared list, for combos made later (join_shared).
  static LookupModel* share_items(std::initializer_list<LookupCombo*> combos, std::vector<LookupModel::Item> items);
  // Shows a list shared by share_items, none copied, the first item selected.
  void join_shared(LookupModel& shared);

  // Selects the item of the session constant when the row it names exists; otherwise shows the
  // warning (caption "Загрузка настроек") and keeps the current selection.
  void select_default(TDM& tdm, std::string_view table, std::string_view key_column, int constant,
                      const QString& warning);
  // The check of select_default alone: whether the row exists; otherwise the warning is shown.
  static bool default_exists(TDM& tdm, std::string_view table, std::string_view key_column, int constant,
                             const QString& warning);

  // Selects the first item with this id; no item is current when there is none.
  void select_id(int id);
  // The current item, or -1 when there is none (a typed text that is no item's): the position
  // only, whatever the item's id.
  int selected_index() const;
  // What is chosen, by the combo's placeholder rule (see above).
  bool has_choice() const;
  int id_or_stop() const;  // stops the operation when nothing is chosen
  int id_or_zero() const { return has_choice() ? id_at(selected_index()) : 0; }
  int id_at(int index) const;
  const std::vector<LookupModel::Item>& items() const { return model_->items(); }

  // The label shown to the operator beside the combo, used in the message of a missing choice.
  void set_label(const QString& label) { label_ = label; }

 private:
  // The items shown after a set_items or share_items: the first selected, or none.
  void select_first();
  void fill_items(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
                  const std::function<void(std::vector<LookupModel::Item>&)>& read);

  LookupModel* model_;  // the combo's own, or a shared one (whose parent is not the combo)
  QString label_;
  Placeholder placeholder_;
};

// Stops the operation with the message (through app::Stop), the combo focused, when nothing is
// chosen in it (has_choice(), so by the combo's own placeholder rule).
void require_choice(LookupCombo& combo, const QString& message);
// The same for several combos, looked at in order: the first without a choice stops.
void require_choices(std::initializer_list<std::pair<LookupCombo*, const char*>> required);

}  // namespace app
