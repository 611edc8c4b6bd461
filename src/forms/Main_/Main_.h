#pragma once
// The main window: the operator's home screen for the whole run. The operator finds a client, a
// pseudonym or a subdivision and sees its contracts; a double-click on a contract opens its
// maintenance visits. Other windows read the client box ComboBox1.

#include "app/clock.h"
#include "app/start_.h"
#include "app/window.h"
#include "db/param.h"
#include "db/statement.h"
#include "forms/links/client_choice.h"
#include "forms/links/client_list.h"

#include <QDate>
#include <QStringList>

#include <vector>

class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;

namespace app {
class LookupCombo;
class ResultGrid;
}  // namespace app

namespace forms {

// Titles of StringGrid2's columns 1 to 12: the months from five back to six ahead of today's,
// as "янв.2008".
QStringList month_titles(QDate today);

class TMain : public app::Window, public app::StartTarget, public links::ClientChoice, public links::ClientList {
  Q_OBJECT
 public:
  explicit TMain(app::TDM& tdm, QWidget* parent = nullptr);

  QMenuBar* MainMenu1;
  QAction* MenuSprav;            // "Справочник"
  QAction* MenuSklad;            // "Склад"
  QAction* MenuTuning;           // "Настройки"
  QMenu* MenuHelp;               // "Помощь"
  QAction* MenuGuide;            // "Руководство оператора" (F1 in any window)
  QAction* MenuBaseVersion;      // "Версия базы"
  QAction* MenuProgramVersion;   // "Версия программы"

  app::LookupCombo* ComboBox4;   // "Статус": contract status filter
  app::LookupCombo* ComboBox1;   // "Имя клиента": three-part client entries
  app::LookupCombo* ComboBox2;   // "Псевдоним": client group
  app::LookupCombo* ComboBox3;   // "Второй псевдоним": subdivision of the group
  app::ResultGrid* StringGrid1;  // contracts, client or group layout
  QLabel* Label5;                // structure-version warning, large red bold
  app::ResultGrid* StringGrid2;  // maintenance actuality: contract numbers and 12 months
  QLabel* Label6;                // "Актуальность ТО"
  QDateEdit* DateTimePicker1;    // visit date passed to the visit window
  QCheckBox* CheckBox1;          // "Текущая": the visit date is today
  app::LookupCombo* ComboBox5;   // employees, filled at start
  QCheckBox* CheckBox2;          // "Мастер"
  QPushButton* Button3;          // "Договор"
  QPushButton* Button5;          // "Заявка"
  QPushButton* Button6;          // "Сроки" (F9 anywhere in the window)
  QPushButton* Button1;          // "Выход "
  QStatusBar* StatusBar1;        // panel 0: record count of the contract grid; panel 1: the due dates

  // Opens the start dialog; ends the process when it did not connect.
  void FormShow() override;

  // Key handlers; true when the key was handled.
  bool ComboBox1KeyDown(int key);
  bool ComboBox2KeyDown(int key);
  bool ComboBox3KeyDown(int key);
  void ComboBox2Change();
  void StringGrid1DblClick(int col, int row);
  void CheckBox1Click();
  void Button1Click();
  void Button3Click();
  void Button5Click();
  void Button6Click();
  void MenuSpravClick();
  void MenuSkladClick();
  void MenuTuningClick();
  void MenuBaseVersionClick();
  void MenuProgramVersionClick();
  void MenuGuideClick();

  // Client lists (F5, F7, F8), then the selected client's group.
  void load_clients_by_name();
  void load_all_clients();
  void load_active_clients();
  // With an empty client box only "Нет клиентов в базе"; the caller goes on.
  void show_client_group();
  void load_subdivisions(bool alphabetical);
  void load_client_contracts();
  void load_group_contracts();
  void load_subdivision_contracts();
  void open_visit_window(int row);
  void set_client_layout();
  void set_group_layout();
  void write_month_titles();
  // The overdue and near due items of the board, in the status bar.
  void show_due_counts();

  // app::StartTarget
  app::LookupCombo& employee_list() override { return *ComboBox5; }
  QLabel& version_warning() override { return *Label5; }
  void first_load() override;

  // links::ClientChoice: the client box ComboBox1, read by the windows opened from here.
  QString client_text() const override;
  int client_id() const override;
  // links::ClientList: every client as a three-part entry, the given one selected.
  void refill_clients(int select_client_id) override;

  // True once the run is over (the start dialog failed or the window closed).
  bool process_ended() const { return process_ended_; }

 protected:
  void end_process();

 private:
  void fill_clients(const QString& sql, const std::vector<db::Param>& params);
  void fill_contracts(const QString& sql, const std::vector<db::Param>& params, bool group_layout);
  void show_record_count();
  template <typename Window>
  void show_window();

  db::Statement IBSQL1;
  bool process_ended_ = false;
};

}  // namespace forms
