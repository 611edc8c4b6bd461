#pragma once
// The due-date board "Сроки": every register held by a contract in force with its due items (the
// end of the fitted EKLZ, the renewal of a last year's СО sticker, the month's maintenance visit),
// one row per item ordered by due date; overdue rows red, rows due within the set number of days
// amber. Filtered by master, pseudonym, town, kind and "только просроченные"; a double-click or
// Enter opens the contract card on the row's contract and reads the contract again after it
// closes. Below the list, a chart of the work of the coming twelve months by month and master,
// written beside the list by "Excel". Opened from the main window, which passes its client list and today.

#include "app/window.h"
#include "db/statement.h"
#include "forms/sroki_/due_items.h"

#include <QDate>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace app {
class LookupCombo;
class MonthChart;
class ResultGrid;
}  // namespace app

namespace forms {

namespace links {
class ClientList;
}  // namespace links

class Tsroki : public app::Window {
  Q_OBJECT
 public:
  // opener_clients goes on to the contract card (refilled after the client card added a client);
  // today is the day the items are due on.
  Tsroki(app::TDM& tdm, links::ClientList* opener_clients, QDate today, QWidget* parent = nullptr);
  ~Tsroki() override;

  app::ResultGrid* StringGrid1;  // the due items; each row's key is its contract's dogid
  app::MonthChart* Chart1;       // the shown EKLZ ends and sticker renewals of the coming twelve months
  QCheckBox* CheckBox1;          // "Мастер"
  app::LookupCombo* ComboBox1;   // the master
  QCheckBox* CheckBox2;          // "Псевдоним"
  app::LookupCombo* ComboBox2;   // the pseudonym
  QCheckBox* CheckBox3;          // "Город"
  app::LookupCombo* ComboBox3;   // the town
  QComboBox* ComboBox4;          // "Что": all kinds, or one
  QCheckBox* CheckBox4;          // "только просроченные"
  QLineEdit* Edit1;              // "Поиск": a client or a factory number, F5 finds the next row
  QPushButton* Button1;          // "Excel"
  QPushButton* Button2;          // "Печать"
  QPushButton* Button3;          // "Выход"
  QStatusBar* StatusBar1;        // panel 0: the counts by kind; panel 1: by tone

  // Reads every register under contract and shows its items (at opening).
  void load_items();
  // Shows the items the filters let through (a change of any filter).
  void show_items();
  void StringGrid1DblClick(int col, int row);
  // Opens the contract card on the contract of the data row, its client preselected, then reads
  // the contract again.
  void open_contract(int row);
  void Edit1KeyDown();    // F5: the next row after the current one whose client or factory number holds the text
  void Button1Click();    // "Excel"
  void Button2Click();    // "Печать"
  void Button3Click();    // "Выход"

  // Asked now and then while a workbook is written (rows done, rows in all); false stops it. By
  // default a progress window with "Отмена" once the work is large.
  using Progress = std::function<bool(int done, int total)>;
  void set_progress(std::function<Progress(const QString& text, int total)> make) { make_progress_ = std::move(make); }

 private:
  void create_form();
  void FormCreate();
  bool passes(const sroki::DueItem& item) const;
  void show_counts(const sroki::DueCounts& counts);
  void reread_contract(int contract);
  // "Excel" (route false) or "Печать" into a new workbook handed to the operator.
  void make_workbook(bool route);
  Progress progress(const QString& text, int total);

  links::ClientList* opener_clients_;
  const QDate today_;
  std::vector<sroki::DueRegister> registers_;
  std::vector<sroki::DueItem> items_;  // of registers_, by due date
  db::Statement IBSQL1;
  std::function<Progress(const QString&, int)> make_progress_;
};

}  // namespace forms
