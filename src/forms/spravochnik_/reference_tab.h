#pragma once
// One tab of the reference books at run time: builds its page from the description and runs the
// common pattern (load, add, change, row pick) on the window's shared grid and statement.

#include "db/param.h"
#include "forms/spravochnik_/tab_description.h"

#include <map>
#include <vector>

class QLineEdit;
class QWidget;

namespace app {
class ResultGrid;
class TDM;
}  // namespace app

namespace db {
class Statement;
}

namespace forms::sprav {

// What every tab shares with its window.
struct TabContext {
  app::TDM& tdm;
  db::Statement& statement;  // IBSQL1
  app::ResultGrid& grid;     // StringGrid1
};

class ReferenceTab {
 public:
  ReferenceTab(TabContext context, TabDescription description);
  virtual ~ReferenceTab() = default;
  ReferenceTab(const ReferenceTab&) = delete;
  ReferenceTab& operator=(const ReferenceTab&) = delete;

  const TabDescription& description() const { return description_; }

  // Creates the page's widgets (objectName = field name) in a form layout.
  virtual void build(QWidget* page);
  virtual void load();
  void add();
  void change();
  void pick(int row);

  // The widget of a field of this tab, or nullptr.
  QWidget* widget(const QString& name) const;

 protected:
  // Hooks for the tabs with behaviour of their own.
  virtual std::vector<db::Param> select_params() { return {}; }
  // Runs after the change question was answered Yes; false stops the change.
  virtual bool may_change() { return true; }
  // Runs after the add question was answered Yes and the fields were normalised, before any
  // statement; stops (app::Stop) the add of a row that must not be written.
  virtual void check_new_row() {}

  // Fills the grid from the select and the lookups from theirs.
  void load_grid_and_lookups();
  QString text(const QString& name) const;
  void set_text(const QString& name, const QString& value);
  // The statement value of a field.
  db::Param value(const QString& name) const;
  std::vector<db::Param> values(const QStringList& names) const;
  void zero_if_empty(const QString& name);

  TabContext context_;
  const TabDescription description_;

 private:
  const Field& field(const QString& name) const;
  // The line edits of the fields, nullptr for a field typed into none.
  std::vector<QLineEdit*> inputs(const QStringList& names) const;
  QWidget* make_widget(const Field& f, QWidget* page);
  void normalise_for_add();
  bool is_duplicate(const std::vector<db::Param>& key);
  void refuse_duplicate();
  // Loads again after a write; lookups marked keep_after_write get their selection back.
  void reload_after_write();
  void set_from_read(const Field& f, const QString& value);

  std::map<QString, QWidget*> widgets_;
};

// An id typed or picked into a field: an integer when it reads as one, otherwise the text (which
// the database then refuses, as for any text it cannot convert).
db::Param integer_param(const QString& text);

}  // namespace forms::sprav
