#pragma once
// The maintenance visits ("ТО") of one contract: adding a visit and correcting the recorded ones.
// The opener sets tdm.visit (contract and master) before creating the window, then fills the
// dates and Memo1 before showing it.

#include "app/window.h"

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

class TFTO : public app::Window {
  Q_OBJECT
 public:
  explicit TFTO(app::TDM& tdm, QWidget* parent = nullptr);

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

  QPlainTextEdit* Memo1;            // description of the contract, filled by the opener
  QStatusBar* StatusBar1;           // first panel: the contract id

  int contract_id() const { return contract_id_; }

  void ComboBox2KeyDown(int key);
  void ComboBox3KeyDown(int key);
  void Button1Click();
  void Button2Click();
  void StringGrid1Click(int col, int row);
  void Button3Click();

  void load_tto_grid();

 protected:
  bool FormCloseQuery() override;

 private:
  int contract_id_;
  bool ask_on_close_ = true;
};

}  // namespace forms
