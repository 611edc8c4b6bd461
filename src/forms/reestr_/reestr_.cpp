/*
 * Builds the register window, connects its controls to the operations and loads its lists at
 * opening. The grid is shared by the three tabs: selections fill it, and the bulk and single
 * changes take their contract ids from its row keys. Lists needed on several tabs are read once
 * and copied from one box to the others. The periods are not set during construction; the opener
 * calls preset_periods for them. The progress and contract-id helpers at the end serve the long
 * operations.
 */
#include "forms/reestr_/reestr_.h"

#include "app/Udmss.h"
#include "app/client_entry.h"
#include "app/client_lists.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/ini_file.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/progress.h"
#include "app/reference_lists.h"
#include "app/result_grid.h"
#include "app/status_bar.h"
#include "app/street_types.h"
#include "app/widgets.h"
#include "forms/links/client_choice.h"
#include "forms/reestr_/extra_page.h"
#include "forms/reestr_/procedures_page.h"
#include "forms/reestr_/register_columns.h"
#include "forms/reestr_/register_page.h"
#include "forms/reestr_/reestr_sql.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QSet>
#include <QVBoxLayout>

#include <memory>

namespace forms {

namespace sql = reestr_sql;

// create_form comes first because FormCreate works through the page pointers it sets.
TReestr::TReestr(app::TDM& tdm, const links::ClientChoice& client, QWidget* parent)
    : app::Window(tdm, parent, QStringLiteral("TReestr"), QStringLiteral("Реестр")),
      IBSQL1(tdm.database()),
      IBSQL2(tdm.database()) {
  create_form();
  FormCreate(client);
}

TReestr::~TReestr() = default;

void TReestr::create_form() {
  StringGrid1 = new app::ResultGrid(this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  PageControl1 = app::make_pages(this, QStringLiteral("PageControl1"), app::PagesHeight::OfTheShown);
  TabSheet1 = new reestr::RegisterPage(PageControl1);
  TabSheet2 = new reestr::ProceduresPage(tdm_, PageControl1);
  TabSheet3 = new reestr::ExtraPage(tdm_, PageControl1);
  PageControl1->addTab(TabSheet1, QStringLiteral("Реестр"));
  PageControl1->addTab(TabSheet2, QStringLiteral("Процедуры"));
  PageControl1->addTab(TabSheet3, QStringLiteral("Дополнительно"));
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  app::status_panel(*StatusBar1, 0);

  auto* layout = new QVBoxLayout(this);
  // The stretch gives the grid all spare height; the pages and the status bar keep their own.
  layout->addWidget(StringGrid1, 1);
  layout->addWidget(PageControl1);
  layout->addWidget(StatusBar1);
  resize(1200, 800);

  // Handlers guard, operations throw: each key or click runs its operation inside the one guard.
  const auto handler = [this](void (TReestr::*operation)()) {
    // The inner lambda copies the member pointer, since it is called long after create_form has
    // returned.
    return [this, operation] { app::guarded(tdm_.dialogs(), [this, operation] { (this->*operation)(); }); };
  };
  // Holds handler by reference, which is enough because key is used only within this function;
  // what on_key receives is the copied inner lambda.
  const auto key = [&handler](QWidget* w, int k, void (TReestr::*operation)()) {
    app::on_key(w, k, handler(operation));
  };

  reestr::RegisterPage& r = *TabSheet1;
  connect(r.Button5, &QPushButton::clicked, this, handler(&TReestr::build_register_columns));
  connect(r.Button1, &QPushButton::clicked, this, handler(&TReestr::select_contracts));
  connect(r.Button2, &QPushButton::clicked, this, handler(&TReestr::export_grid));
  connect(r.Button3, &QPushButton::clicked, this, handler(&TReestr::make_register_sheet));
  connect(r.Button8, &QPushButton::clicked, this, handler(&TReestr::save_column_choice));
  connect(r.Button6, &QPushButton::clicked, this, &TReestr::request_close);
  key(r.ComboBox4, Qt::Key_F5, &TReestr::search_streets);
  key(r.ComboBox9, Qt::Key_F5, &TReestr::search_clients);
  key(r.ComboBox9, Qt::Key_F8, &TReestr::load_all_clients);
  key(r.ComboBox6, Qt::Key_F3, &TReestr::load_client_descriptors);
  key(r.ComboBox6, Qt::Key_F5, &TReestr::load_descriptors);
  key(r.ComboBox6, Qt::Key_F8, &TReestr::clear_descriptors);
  // Connected without the wrapper because it takes the cell's position; it does its own guarding.
  connect(StringGrid1, &app::ResultGrid::cell_double_clicked, this, &TReestr::StringGrid1DblClick);

  reestr::ProceduresPage& p = *TabSheet2;
  // idClicked comes from the operator's click alone, so FormCreate calls apply_field_choice itself
  // for the initial item.
  connect(p.RadioGroup1Items, &QButtonGroup::idClicked, this, handler(&TReestr::apply_field_choice));
  connect(p.Button7, &QPushButton::clicked, this, handler(&TReestr::assign_to_all));
  // activated is not emitted when code changes the index, so filling and presetting the box at
  // opening runs no section query.
  connect(p.ComboBox15, &QComboBox::activated, this, handler(&TReestr::load_sections));
  key(p.ComboBox15, Qt::Key_F10, &TReestr::add_pseudonym_entry);
  key(p.ComboBox16, Qt::Key_F7, &TReestr::load_sections);
  key(p.ComboBox16, Qt::Key_F8, &TReestr::load_sections_sorted);
  key(p.ComboBox16, Qt::Key_F10, &TReestr::add_section_entry);

  reestr::ExtraPage& e = *TabSheet3;
  connect(e.ComboBox1, &QComboBox::activated, this, handler(&TReestr::show_client_pseudonym));
  connect(e.Button4, &QPushButton::clicked, this, handler(&TReestr::assign_client_pseudonym));
  connect(e.Button9, &QPushButton::clicked, this, handler(&TReestr::analyse_visits));
  key(e.DateTimePicker6, Qt::Key_F10, &TReestr::show_sum);
}

// The column choice and the lists are guarded separately, so trouble with the ini file does not
// keep the lists from loading. Within the second block the order matters: each copied list needs
// its source filled first, and the closing steps read the selections made above them.
void TReestr::FormCreate(const links::ClientChoice& client) {
  app::Dialogs& dialogs = tdm_.dialogs();
  reestr::RegisterPage& r = *TabSheet1;
  reestr::ProceduresPage& p = *TabSheet2;
  reestr::ExtraPage& e = *TabSheet3;
  PageControl1->setCurrentIndex(0);

  app::guarded(dialogs, [&] {
    app::IniFile ini;
    if (!tdm_.database_ini_path.isEmpty()) ini.open(tdm_.database_ini_path);
    const auto& items = register_column_items();
    // An item without an ini key starts unchecked; the others pass their own default for a setting
    // that is not there.
    for (std::size_t i = 0; i < items.size(); ++i)
      r.set_item_checked(static_cast<int>(i),
                         items[i].ini_key && ini.boolean("reestr", items[i].ini_key, items[i].checked_by_default));
  });
  build_register_columns();

  app::guarded(dialogs, [&] {
    // Clients of both client lists, the contract card's client chosen by its name.
    app::fill_client_entries(*e.ComboBox1, IBSQL1);
    r.ComboBox9->set_items(e.ComboBox1->items());
    const QString wanted = app::client_name_part(client.client_text());
    const int chosen = app::find_client_entry(e.ComboBox1->items(), wanted, app::NameMatch::First);
    // One index serves both boxes because they hold the same entries in the same order.
    e.ComboBox1->setCurrentIndex(chosen);
    r.ComboBox9->setCurrentIndex(chosen);

    app::fill_list(tdm_, *r.ComboBox3, IBSQL1, app::lists::kPseudonyms);
    e.ComboBox13->set_items(r.ComboBox3->items());
    p.ComboBox15->set_items(r.ComboBox3->items());
    r.ComboBox14->setCurrentIndex(app::kDefaultStreetType);

    r.ComboBox2->fill(IBSQL1, sql::kContractNumbers);
    app::fill_list(tdm_, *r.ComboBox19, IBSQL1, app::lists::kModels);
    // The first two columns are joined for display, as in "A / 1500.00"; the entry's id comes from
    // pricetoid.
    p.ComboBox20->fill(IBSQL1, sql::kTariffsWithAmount, {},
                       [](const db::Statement& s) { return s.text(0) + QStringLiteral(" / ") + s.text(1); },
                       "pricetoid");
    app::select_list_default(tdm_, *p.ComboBox20, app::lists::kTariffs);

    r.ComboBox7->fill(IBSQL1, app::lists::kTowns.sql);
    r.ComboBox7->select_id(tdm_.constants.city_open);

    r.ComboBox12->fill(IBSQL1, app::lists::kContractStatuses.sql);
    p.ComboBox11->set_items(r.ComboBox12->items());
    r.ComboBox12->select_id(tdm_.constants.dogtrue);
    p.ComboBox11->select_id(tdm_.constants.dogtrue);

    app::fill_list(tdm_, *r.ComboBox8, IBSQL1, app::lists::kMasters);
    p.ComboBox10->set_items(r.ComboBox8->items());
    e.ComboBox18->set_items(r.ComboBox8->items());
    // has_choice is tested first because id_or_stop would end the opening when no technician is
    // selected. The other two tabs get the preset only if the filter list really stands on it.
    if (r.ComboBox8->has_choice() && r.ComboBox8->id_or_stop() == tdm_.constants.mast_open) {
      p.ComboBox10->select_id(tdm_.constants.mast_open);
      e.ComboBox18->select_id(tdm_.constants.mast_open);
    }

    // A list that failed to load stops the opening here, shown once.
    apply_filter_states();
    // load_descriptors searches by the text of this box, so it is emptied to get an unfiltered
    // list.
    r.ComboBox6->setEditText(QString());
    load_descriptors();
    // Also loads the sections, so the pseudonyms must be in place by now.
    apply_field_choice();
    show_client_pseudonym();
  });
}

// For 15 March 2024 the first pair becomes 1 to 31 March 2023, and the visit and analysis pairs 1
// to 31 March 2024.
void TReestr::preset_periods(QDate today) {
  reestr::RegisterPage& r = *TabSheet1;
  const QDate month(today.year(), today.month(), 1);
  const QDate year_back = month.addYears(-1);
  r.DateTimePicker1->setDate(year_back);
  // The day before the next month's first day is the month's last, whatever its length: 1 February
  // 2023 gives 28 February.
  r.DateTimePicker2->setDate(year_back.addMonths(1).addDays(-1));
  r.DateTimePicker4->setDate(month);
  r.DateTimePicker5->setDate(month.addMonths(1).addDays(-1));
  TabSheet3->DateTimePicker6->setDate(month);
  TabSheet3->DateTimePicker7->setDate(month.addMonths(1).addDays(-1));
}

// The statement must return the name first and the INN second, and have a klientid column for the
// entry's id. It runs on IBSQL1, so no other result may be open there.
void TReestr::fill_clients(app::LookupCombo& combo, const QString& statement, const std::vector<db::Param>& params) {
  combo.fill(
      IBSQL1, statement, params, [](const db::Statement& s) { return app::client_entry_two(s.text(0), s.text(1)); },
      "klientid");
}

TReestr::GoOn TReestr::progress(const QString& text, int total, app::ShowWhen when) {
  // A factory given to set_progress replaces the window, and the moment of showing is then
  // ignored.
  if (make_progress_) return make_progress_(text, total);
  auto shown = std::make_shared<app::Progress>(this, text, total, when);
  // shown is not used in the body; capturing it keeps the progress window alive until the last
  // copy of the returned function is gone.
  return [shown, step = shown->callback()](int done, int now_total) { return step(done, now_total); };
}

void TReestr::show_row_count() {
  app::set_status_panel(*StatusBar1, 0,
                        QStringLiteral("Всего ") + QString::number(StringGrid1->record_count()) +
                            QStringLiteral("  записей"));
}

// Row 0 holds the titles. A contract can fill several rows, and a row with key 0 stands for no
// contract: the keys 12, 12, 0, 7 give 12, 7.
std::vector<int> TReestr::listed_contracts() const {
  std::vector<int> ids;
  QSet<int> seen;
  for (int row = 1; row < StringGrid1->row_count(); ++row) {
    const int id = static_cast<int>(StringGrid1->row_key(row));
    if (id == 0 || seen.contains(id)) continue;
    seen.insert(id);
    ids.push_back(id);
  }
  return ids;
}

void TReestr::StringGrid1DblClick(int col, int row) {
  app::guarded(tdm_.dialogs(), [&] {
    if (app::sort_on_title(*StringGrid1, col, row)) return;
    // Index 1 is "Процедуры", by the order of the addTab calls. A click on a title has been used
    // up by the sorting above, and on the other tabs a data row does not react.
    if (PageControl1->currentIndex() == 1) assign_to_one(row);
  });
}

}  // namespace forms
