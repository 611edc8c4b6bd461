#pragma once
// The reference books editor: one tab per small catalogue over one shared grid; rows are added
// and changed, never deleted.

#include "app/window.h"
#include "db/statement.h"

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace app {
class LookupCombo;
class ResultGrid;
}  // namespace app

namespace forms {

namespace sprav {
class ReferenceTab;
}

class TSprav : public app::Window {
  Q_OBJECT
 public:
  explicit TSprav(app::TDM& tdm, QWidget* parent = nullptr);
  ~TSprav() override;

  QTabWidget* PageControl1;      // the nineteen tabs, by index
  app::ResultGrid* StringGrid1;  // shared by every tab
  QPushButton* Button1;          // "Добавить"
  QPushButton* Button3;          // "Изменить"
  QPushButton* Button2;          // "Выход"
  QPushButton* Button4;          // "..." on "Тариф": the contract template
  QString OpenDialog1_folder;    // starting folder of the template pick: the templates folder

  // The tabs' fields by their component names (Edit1, ComboBox3, CheckBox1, DateTimePicker2 ...).
  QLineEdit* edit(const QString& name) const;
  QCheckBox* check_box(const QString& name) const;
  QComboBox* combo(const QString& name) const;
  app::LookupCombo* lookup(const QString& name) const;
  QDateEdit* date_edit(const QString& name) const;

  void FormCreate();
  void PageControl1Change();    // shows a tab: its load
  void Button1Click();          // add on the active tab
  void Button3Click();          // change on the active tab
  void Button2Click();          // close (the close question decides)
  void Button4Click();          // pick the tariff's contract template
  void StringGrid1DblClick();   // row pick of the grid's current row
  void Edit21KeyDown(int key);  // F5: the street list

  // Makes the tab with this index active and loads it (the way other windows open a tab).
  void show_tab(int index);

 private:
  sprav::ReferenceTab& active_tab();
  QWidget* field_widget(const QString& name) const;

  db::Statement IBSQL1;
  std::vector<std::unique_ptr<sprav::ReferenceTab>> tabs_;
};

}  // namespace forms
