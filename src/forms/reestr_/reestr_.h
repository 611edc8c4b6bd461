#pragma once
// The contract register ("Реестр"): contracts with their registers across all clients, chosen by
// any combination of filters, with the columns the operator checks; sent to a spreadsheet column
// for column or as the centre's register sheet; and the input of the bulk changes of one field.
// Opened from the contract card, which passes its client box; the opener presets the periods.

#include "app/progress.h"
#include "app/window.h"
#include "db/statement.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

class QStatusBar;
class QTabWidget;

namespace app {
class LookupCombo;
class ResultGrid;
}  // namespace app

namespace forms {

namespace links {
class ClientChoice;
}

namespace reestr {
class ExtraPage;
class ProceduresPage;
class RegisterPage;
struct BulkResult;
}  // namespace reestr

class TReestr : public app::Window {
  Q_OBJECT
 public:
  TReestr(app::TDM& tdm, const links::ClientChoice& client, QWidget* parent = nullptr);
  ~TReestr() override;

  app::ResultGrid* StringGrid1;       // the listed contracts; each row's key is its dogid
  QTabWidget* PageControl1;           // "Реестр", "Процедуры", "Дополнительно"
  reestr::RegisterPage* TabSheet1;    // "Реестр"
  reestr::ProceduresPage* TabSheet2;  // "Процедуры"
  reestr::ExtraPage* TabSheet3;       // "Дополнительно"
  QStatusBar* StatusBar1;             // panel 0: the row count

  // The opener's periods: the EKLZ period the current month a year back, the visit and analysis
  // periods the current month.
  void preset_periods(QDate today);

  // Tab "Реестр"
  void build_register_columns();      // "Обновить"
  void apply_filter_states();
  void select_contracts();            // "Выборка"
  void export_grid();                 // "Импорт"
  void make_register_sheet();         // "Реестр"
  void save_column_choice();          // "Сохранить": the checked items into the ini file
  void search_streets();              // F5 in the street
  void search_clients();              // F5 in the client filter
  void load_all_clients();            // F8 in the client filter
  void load_descriptors();            // F5 in the installation place
  void load_client_descriptors();     // F3 in the installation place
  void clear_descriptors();           // F8 in the installation place
  void StringGrid1DblClick(int col, int row);

  // Tab "Процедуры"
  void apply_field_choice();          // change of "Поле"
  void assign_to_all();               // "Присвоить всем выбранным договорам"
  void assign_to_one(int row);        // double-click on a data row
  void load_sections();               // change of the pseudonym, F7 in the section
  void load_sections_sorted();        // F8 in the section
  void add_pseudonym_entry();         // F10 in the pseudonym
  void add_section_entry();           // F10 in the section

  // Tab "Дополнительно"
  void show_client_pseudonym();       // change of the client
  void assign_client_pseudonym();     // "Присвоить"
  void analyse_visits();              // "Выборка"
  void show_sum();                    // F10 in "Дата начала"

  // Asked now and then during a long selection, export or bulk change with the work done and
  // the whole (0: unknown); false stops the work. By default a progress window with "Отмена"
  // that appears after a second (an export's: once it is large, app::ShowWhen::Large).
  using GoOn = std::function<bool(int done, int total)>;  // one step of a progress: go on?
  void set_progress(std::function<GoOn(const QString& text, int total)> make) { make_progress_ = std::move(make); }

  // The contract ids of the listed rows, in grid order, each once.
  std::vector<int> listed_contracts() const;

 private:
  void create_form();
  void FormCreate(const links::ClientChoice& client);
  // Two-part entries (name | INN) of the clients the statement reads.
  void fill_clients(app::LookupCombo& combo, const QString& sql, const std::vector<db::Param>& params);
  void show_row_count();
  // "Импорт" (register_sheet false) or "Реестр" into a new workbook handed to the operator.
  void export_sheet(bool register_sheet);
  // The default progress restarts its bar when asked with a total other than the last.
  GoOn progress(const QString& text, int total, app::ShowWhen when = app::ShowWhen::AfterASecond);
  // Runs the statement into the grid; the tariff amounts of the rows read (none when stopped).
  std::vector<QString> fill_grid(const QString& sql, const std::vector<db::Param>& params, const QString& work);
  // The chart of "Дополнительно": the visits of the analysed period by month and technician.
  void chart_visits(const std::vector<db::Param>& params, int master);

  db::Statement IBSQL1;
  db::Statement IBSQL2;
  QHash<int, QString> contract_texts_;  // contract text by dogid of the listed rows
  bool analysis_listed_ = false;         // the grid holds the rows of "Анализ ТО", charted
  std::function<GoOn(const QString&, int)> make_progress_;
};

}  // namespace forms
