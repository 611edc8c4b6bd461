#pragma once
// The maintenance visits ("ТО") of one contract: adding a visit and correcting the recorded ones.
// The window opens on the visit opening its opener gives it and reads nothing else of the opener.

#include "app/window.h"

#include <QDate>
#include <QStringList>

#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QWidget;

namespace app {
class LookupCombo;
class ResultGrid;
}  // namespace app

namespace forms {

// What the visit window opens on.
struct VisitOpening {
  int contract_id = 0;   // dogid of the contract whose visits are shown and added to
  int master_id = -1;    // sotrid of the contract's master, chosen in both master lists; -1: none
  QDate date;            // the date both pages start with; none: today
  QStringList lines;     // the description of the contract, one line each, shown in Memo1
};

class TFTO : public app::Window {
  Q_OBJECT
 public:
  TFTO(app::TDM& tdm, const VisitOpening& opening, QWidget* parent = nullptr);

  QTabWidget* PageControl1;
  QWidget* TabSheet1;               // "Добавить"
  QWidget* TabSheet2;               // "Просмотр"

  // Page "Добавить"
  QLineEdit* Edit1;                 // "Дополнительная информация"
  QLineEdit* Edit2;                 // "Дополнительная работа"
  QDateEdit* DateTimePicker1;       // "Дата ТО"
  app::LookupCombo* ComboBox1;      // "Мастер"
  QComboBox* ComboBox2;             // "ККМ"
  QComboBox* ComboBox3;             // "Доп оборудование"
  QPushButton* Button1;             // "Добавить"
  QPushButton* Button2;             // "Отмена"

  // Page "Просмотр"
  app::ResultGrid* StringGrid1;     // the contract's visits
  QLineEdit* Edit3;                 // "Дополнительная информация" (the visit's additional work)
  app::LookupCombo* ComboBox4;      // "Мастер"
  QDateEdit* DateTimePicker2;       // "Дата ТО"
  QLabel* Label10;                  // row number of the visit shown
  QPushButton* Button3;             // "Изменить"

  QPlainTextEdit* Memo1;            // the opening's description of the contract
  QStatusBar* StatusBar1;           // panel 0: the contract id

  // Enter appends the pick list's text to Edit2.
  void ComboBox2KeyDown(int key);
  void ComboBox3KeyDown(int key);
  void Button1Click();
  void Button2Click();
  void StringGrid1Click(int col, int row);
  void Button3Click();

  void load_tto_grid();
  const VisitOpening& opening() const { return opening_; }

 protected:
  // Asks "Вы хотите выйти?" only until a visit has been added.
  bool FormCloseQuery() override;

 private:
  void create_form();
  void append_work_item(const QComboBox* pick_list);

  const VisitOpening opening_;
  const int contract_id_;
  bool close_question_ = true;
  std::vector<int> visit_masters_;  // ttomastid of each grid data row, in grid order
};

}  // namespace forms
