#pragma once
// The requests window "Заявки": taking requests, assigning and closing them, the technician's
// route sheet and the analysis, each on a tab of its own (the pages in this folder).

#include "app/window.h"
#include "db/statement.h"
#include "forms/zaivka_/context.h"

#include <QDateTime>

#include <functional>

class QPushButton;
class QStatusBar;
class QTabWidget;

namespace forms::links {
class ClientChoice;
}

namespace forms {

namespace zaivka {
class AnalysisPage;
class ClosingPage;
class CurrentPage;
class IntakePage;
class RoutePage;
}  // namespace zaivka

class Tzaivka : public app::Window {
  Q_OBJECT
 public:
  // opener_client is the opener's client box (its text preselects the client). The
  // set-up runs here; the time is the program's clock.
  Tzaivka(app::TDM& tdm, const links::ClientChoice* opener_client, QWidget* parent = nullptr);
  ~Tzaivka() override;

  QTabWidget* PageControl2;        // "Прием", "Текущие", "Закрытие", "Путевой лист", "Анализ"
  zaivka::IntakePage* intake;      // tab 0
  zaivka::CurrentPage* current;    // tab 1
  zaivka::ClosingPage* closing;    // tab 2
  zaivka::RoutePage* route;        // tab 3
  zaivka::AnalysisPage* analysis;  // tab 4
  QPushButton* Button6;            // "Выход"
  QStatusBar* StatusBar1;          // panel 0: open requests; panel 1: record count of the last list

  enum Tab { kIntake = 0, kCurrent, kClosing, kRoute, kAnalysis };

  void Button6Click();
  void PageControl2Change();

  // What the opener sets before showing the window: the pickers to now, the period starts to
  // the first day of the month.
  void set_opening_dates();
  void refresh_current_time();
  void refresh_request_list();

 private:
  void FormCreate(const links::ClientChoice* opener_client);

  db::Statement IBSQL1;
  db::Statement IBSQL2;
  zaivka::Context context_;
};

}  // namespace forms
