#pragma once
// The start dialog: choose the database through its ini file, enter the user name and the
// password, connect, and load the session constants and the main window's first lists.

#include "app/ini_file.h"
#include "app/window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

class Dialogs;
class LookupCombo;

// What the start dialog fills in the main window once connected.
class StartTarget {
 public:
  virtual ~StartTarget() = default;
  virtual LookupCombo& employee_list() = 0;  // the main window's ComboBox5
  virtual QLabel& version_warning() = 0;     // the main window's Label5
  virtual void first_load() = 0;             // the main window's first load after connecting
};

// The structure version the program is built for, and the one the database holds.
inline constexpr int kStructureVersion = 2;
int structure_version(TDM& tdm);

// A database ini file that names no database: what the start dialog and the settings window say.
bool ini_names_no_database(const IniFile& ini);
void show_broken_ini(Dialogs& dialogs);

// Reads the 18 session constants from CONSTPROG, in start-up order, each its own statement.
void load_session_constants(TDM& tdm);

class Tstart : public Window {
  Q_OBJECT
 public:
  Tstart(TDM& tdm, StartTarget& main, QWidget* parent = nullptr);

  QLineEdit* Edit1;      // "База данных": the database ini file
  QPushButton* Button1;  // "..."
  QLineEdit* Edit2;      // "Пользователь"
  QLineEdit* Edit3;      // "Пароль"
  QPushButton* Button2;  // "Открыть"
  QPushButton* Button3;  // "Выход"

  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void exec_ini();

  void done(int result) override;

 protected:
  void FormShow() override;

 private:
  void connect_and_load();

  StartTarget& main_;
  IniFile base_ini_;
};

}  // namespace app
