#pragma once
// The tab "Текущие" of the requests window: a list of requests by kind and period, and assigning
// the picked request to a technician with a note.

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app {
class LookupCombo;
class ResultGrid;
}  // namespace app

namespace forms::zaivka {

struct Context;

class CurrentPage : public QWidget {
  Q_OBJECT
 public:
  CurrentPage(Context& context, QWidget* parent);

  app::ResultGrid* StringGrid1;   // the request list, rows keyed by zaivkaid
  QComboBox* ComboBox4;           // "Тип заявок": Enter refreshes the list
  QDateEdit* DateTimePicker5;     // "Начальная дата"
  QDateEdit* DateTimePicker14;    // "Конечная дата"
  QLabel* Label16;                // "Закрепление заявки № "
  QLabel* Label17;                // the picked request's number
  app::LookupCombo* ComboBox5;    // "Механик"
  QLineEdit* Edit5;               // "Дополнительная информация для механика"
  QPushButton* Button7;           // "Присвоить"
  QPushButton* Button8;           // "Изменить"
  QLineEdit* Edit15;              // the picked row as one line

  bool ComboBox4KeyDown(int key);
  void StringGrid1Click(int col, int row);
  void StringGrid1DblClick(int col, int row);
  void Button7Click();
  void Button8Click();

  void fill_list();
  // The key of the picked request; 0 before a pick.
  qint64 picked_request() const { return picked_id_; }

 private:
  void pick(int row);
  void assign(bool checked);

  Context& context_;
  qint64 picked_id_ = 0;
};

}  // namespace forms::zaivka
