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

class LookupCombo : public QComboBox {
  Q_OBJECT
 public:
  // editable: the operator may type a text (which selects nothing); upper: typed text is forced
  // to upper case.
  explicit LookupCombo(QWidget* parent = nullptr, bool editable = true, bool upper = true);

  // Clears the items, runs the query and adds one item per row (text column, id column; by
  // default the first and the second), then selects the first item when there is one.
  void fill(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params = {},
            std::string_view text_column = {}, std::string_view id_column = {});
  // The same with a text made of several columns (client entries, say).
  void fill(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
            const std::function<QString(const db::Statement&)>& text_of, std::string_view id_column);
  void set_items(std::vector<LookupModel::Item> items);
  void clear_items();

  // Selects the item of the session constant when the row it names exists; otherwise shows the
  // warning (caption "Загрузка настроек") and keeps the current selection.
  void select_default(TDM& tdm, std::string_view table, std::string_view key_column, int constant,
                      const QString& warning);

  // Selects the first item with this id; no selection when there is none.
  void select_id(int id);
  // The selected item, or -1 when nothing is selected (a typed text selects nothing).
  int selected_index() const;
  bool has_selection() const { return selected_index() >= 0; }
  // The hidden id of the selected item; with no selection the operation stops with an error.
  int selected_id() const;
  // The same for lists whose items are rows: an item with an id of 0 or below (left by a load
  // that found no row) counts as no selection.
  bool has_key() const;
  int selected_key() const;
  // The selected row's id for a value that may be left empty: 0 when nothing is selected.
  int key_or_zero() const { return has_key() ? selected_key() : 0; }
  int id_at(int index) const;
  const std::vector<LookupModel::Item>& items() const { return model_->items(); }

  // The label shown to the operator beside the combo, used in the message of a missing selection.
  void set_label(const QString& label) { label_ = label; }

 private:
  void fill_items(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
                  const std::function<void(std::vector<LookupModel::Item>&)>& read);

  LookupModel* model_;
  QString label_;
};

// Stops the operation with the message (through app::Stop), the combo focused, when nothing is
// selected in it.
void require_selection(LookupCombo& combo, const QString& message);
// The same for several combos, looked at in order: the first without a selection stops.
void require_selections(std::initializer_list<std::pair<LookupCombo*, const char*>> required);
// The same for lists whose items are rows: an item with an id of 0 or below counts as no selection.
void require_key(LookupCombo& combo, const QString& message);
void require_keys(std::initializer_list<std::pair<LookupCombo*, const char*>> required);

}  // namespace app
