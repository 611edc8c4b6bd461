#pragma once
// The tab "Закрытие" of the requests window: a list of requests by kind and period, and closing
// the picked request with the work done, or changing its closing data.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace app {
class LookupCombo;
class ResultGrid;
}  // namespace app

namespace forms::zaivka {

struct Context;

class ClosingPage : public QWidget {
  Q_OBJECT
 public:
  ClosingPage(Context& context, QWidget* parent);

  app::ResultGrid* StringGrid2;   // the request list, rows keyed by zaivkaid
  QComboBox* ComboBox6;           // "Тип заявок": Enter refreshes the list
  QDateEdit* DateTimePicker6;     // "Начальная дата"
  QDateEdit* DateTimePicker15;    // "Конечная дата"
  QLabel* Label24;                // "Закрытие заявки № "
  QLabel* Label25;                // the picked request's number
  app::LookupCombo* ComboBox7;    // "Механик": who closed it
  QLineEdit* Edit6;               // "Проделанная работа"
  QDateEdit* DateTimePicker12;    // "дата закрытия"
  QTimeEdit* DateTimePicker13;    // closing time
  QCheckBox* CheckBox10;          // "Текущее": closing date and time follow the clock
  QPushButton* Button1;           // "Закрыть заявку"
  QPushButton* Button9;           // "Изменить"
  QLineEdit* Edit16;              // the picked row as one line

  bool ComboBox6KeyDown(int key);
  void StringGrid2Click(int col, int row);
  void StringGrid2DblClick(int col, int row);
  void Button1Click();
  void Button9Click();

  void fill_list();
  void refresh_time();
  qint64 picked_request() const { return picked_id_; }

 private:
  void pick(int row);
  void close_request();
  void change_closing();

  Context& context_;
  qint64 picked_id_ = 0;
};

}  // namespace forms::zaivka
