#pragma once
// The main window: the operator's home screen for the whole run.

#include "app/start_.h"
#include "app/window.h"

class QLabel;
class QPushButton;
class QStatusBar;

namespace app {
class LookupCombo;
}

namespace forms {

class TMain : public app::Window, public app::StartTarget {
  Q_OBJECT
 public:
  explicit TMain(app::TDM& tdm, QWidget* parent = nullptr);

  app::LookupCombo* ComboBox5;  // employees, filled at start
  QLabel* Label5;               // structure-version warning, large red bold
  QPushButton* Button1;         // "Выход "
  QStatusBar* StatusBar1;

  // Opens the start dialog; ends the process when it did not connect.
  void FormShow() override;
  void Button1Click();

  // app::StartTarget
  app::LookupCombo& employee_list() override { return *ComboBox5; }
  QLabel& version_warning() override { return *Label5; }
  void first_load() override;

  // True once the run is over (the start dialog failed or the window closed).
  bool process_ended() const { return process_ended_; }

 protected:
  void end_process();

 private:
  bool process_ended_ = false;
};

}  // namespace forms
