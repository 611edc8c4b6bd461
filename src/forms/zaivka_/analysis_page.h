#pragma once
// The tab "Анализ" of the requests window: requests by the technician who closed them, by client,
// by pseudonym and by opening and closing dates, and beside the list a chart of the same requests
// by month of opening: stacked by the technician who closed them, with lines of the open and the
// closed ones.

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace app {
class LookupCombo;
class MonthChart;
class MonthTally;
class ResultGrid;
}  // namespace app

namespace forms::zaivka {

struct Context;

class AnalysisPage : public QWidget {
  Q_OBJECT
 public:
  AnalysisPage(Context& context, QWidget* parent);

  app::ResultGrid* StringGrid6;   // the analysis list
  QCheckBox* CheckBox1;           // "Сотрудник"
  app::LookupCombo* ComboBox23;   // the technician who closed the request
  QCheckBox* CheckBox2;           // opening dates
  QLabel* Label40;                // "Диапазон дат открытия заявки"
  QDateEdit* DateTimePicker16;
  QDateEdit* DateTimePicker17;
  QCheckBox* CheckBox8;           // closing dates
  QLabel* Label41;                // "Диапазон дат закрытия заявки"
  QDateEdit* DateTimePicker18;
  QDateEdit* DateTimePicker19;
  QCheckBox* CheckBox3;           // "Клиент"
  app::LookupCombo* ComboBox24;   // the client list of the intake tab
  QCheckBox* CheckBox4;           // "Псевдоним"
  app::LookupCombo* ComboBox25;
  QCheckBox* CheckBox5;           // "Статус": an empty list, no effect
  app::LookupCombo* ComboBox26;
  QCheckBox* CheckBox6;           // "Дескриптор": an empty list, no effect
  QLabel* Label42;                // its label
  app::LookupCombo* ComboBox27;
  QCheckBox* CheckBox7;           // "Точно"
  QPushButton* Button11;          // "Выборка"
  app::MonthChart* Chart1;        // the requests by month
  QPushButton* Button12;          // "Экспорт": the list and the chart to a workbook

  void Button11Click();
  void StringGrid6DblClick(int col, int row);
  void Button12Click();

  void setup_analysis_grid();
  void apply_analysis_filters();
  void run_request_analysis();
  // The chart of the tallied requests: the months of the opening-date filter when it is on,
  // otherwise the months the requests fall in.
  void show_request_chart(const app::MonthTally& by_closer, const app::MonthTally& by_state);
  void export_analysis();

 private:
  Context& context_;
};

}  // namespace forms::zaivka
