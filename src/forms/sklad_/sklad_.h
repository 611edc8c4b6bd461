#pragma once
// The warehouse window: the input fields of a stock item on three tabs. It has no behaviour yet:
// nothing is loaded, checked or stored.

#include "app/window.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace forms {

class Tsklad : public app::Window {
  Q_OBJECT
 public:
  explicit Tsklad(app::TDM& tdm, QWidget* parent = nullptr);

  QTabWidget* PageControl1;
  QWidget* TabSheet1;    // "Основная"
  QWidget* TabSheet2;    // "Склад"
  QWidget* TabSheet3;    // "Справочник"

  // Page "Основная"
  QLineEdit* Edit1;      // "Наименование"
  QLineEdit* Edit2;      // "Артикул"
  QLineEdit* Edit3;      // "Единица измерения"
  QLineEdit* Edit4;      // "Цена"
  // Page "Склад"
  QLineEdit* Edit5;      // "Количество"
  QLineEdit* Edit6;      // "Место хранения"
  // Page "Справочник"
  QLineEdit* Edit7;      // "Группа товара"
  QLineEdit* Edit8;      // "Поставщик"

  QPushButton* Button1;  // "Выход"
};

}  // namespace forms
