#pragma once
// The tab "Путевой лист" of the requests window: open requests are picked into a technician's
// route for the day, which goes to a new workbook ("Импорт Excell") or into a copy of the blank
// route sheet ("Путевой лист").

#include <QStringList>
#include <QWidget>

#include <vector>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace app {
class LookupCombo;
class ResultGrid;
}  // namespace app

namespace forms::zaivka {

struct Context;

inline const QStringList kRouteTitles = {QStringLiteral(" № "),  QStringLiteral("Клиент"),
                                         QStringLiteral("Адрес "), QStringLiteral("Заявка "),
                                         QStringLiteral("Приб"),  QStringLiteral("Отб."),
                                         QStringLiteral("Проделанная работа"), QStringLiteral("Подпись заказчика")};

class RoutePage : public QWidget {
  Q_OBJECT
 public:
  RoutePage(Context& context, QWidget* parent);

  QTableWidget* StringGrid3;     // the route sheet; the operator types arrival, departure, work
  app::ResultGrid* StringGrid7;  // open requests, rows keyed by zaivkaid
  QComboBox* ComboBox28;         // "Тип заявок": Enter fills StringGrid7
  QDateEdit* DateTimePicker7;    // "Дата"
  QComboBox* ComboBox8;          // beside the date
  app::LookupCombo* ComboBox9;   // "Механик"
  QComboBox* ComboBox10;         // "Машина"
  QLineEdit* Edit7;              // "Заправка"
  QPushButton* Button12;         // "Импорт Excell"
  QPushButton* Button14;         // "Путевой лист"
  QPushButton* Button13;         // "Сформировать": no operation

  bool ComboBox28KeyDown(int key);
  void StringGrid7DblClick(int col, int row);
  void Button12Click();
  void Button14Click();

  void setup_route_grid();
  void fill_list();
  void move_to_route(int row);
  void export_route();
  void open_route_template();

  // The route sheet as texts, its title row first.
  std::vector<QStringList> route_rows() const;

 private:
  Context& context_;
};

}  // namespace forms::zaivka
