// The operations of the register window: the selection and the lists of the tab "Реестр", the
// changes of the tab "Процедуры" and the tools of the tab "Дополнительно".

#include "app/ini_file.h"
#include "app/Udmss.h"
#include "app/charts.h"
#include "app/client_entry.h"
#include "app/client_lists.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/progress.h"
#include "app/reference_lists.h"
#include "app/result_grid.h"
#include "app/grid_export.h"
#include "app/status_bar.h"
#include "app/writing.h"
#include "db/like.h"
#include "forms/reestr_/bulk_change.h"
#include "forms/reestr_/extra_page.h"
#include "forms/reestr_/procedures_page.h"
#include "forms/reestr_/register_export.h"
#include "forms/reestr_/register_grid.h"
#include "forms/reestr_/register_page.h"
#include "forms/reestr_/reestr_.h"
#include "forms/reestr_/reestr_sql.h"
#include "forms/spravochnik_/add_reference_entry.h"
#include "office/numtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>

#include <cmath>
#include <optional>

namespace forms {

namespace sql = reestr_sql;
using reestr::Field;

namespace {

const QString kNoContract = QStringLiteral("Не выбран договор!");

// A tariff amount as the tariff book keeps it ("1500.00", "1500,5"); 0 when it is no number.
double amount_of(const QString& text) {
  // Only the decimal comma is translated: "1500,5" gives 1500.5, while "1,500.00" turns into
  // "1.500.00", which is no number and counts as 0.
  QString t = text.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok ? v : 0.0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tab "Реестр"

void TReestr::build_register_columns() {
  StringGrid1->set_columns(reestr::register_grid_columns(TabSheet1->checked_items()));
  // The texts belong to the rows of the last selection; fill_grid supplies them again with the
  // next one.
  contract_texts_.clear();
}

void TReestr::apply_filter_states() { TabSheet1->apply_filter_states(); }

// Shared by the selection and the analysis. The number of rows is not known before reading, so the
// progress runs with total 0. The result is empty after a stop, which the caller sees as no
// amounts; an error passes on to the caller.
std::vector<QString> TReestr::fill_grid(const QString& statement, const std::vector<db::Param>& params,
                                        const QString& work) {
  contract_texts_.clear();
  const GoOn go_on = progress(work, 0);
  std::optional<reestr::FilledRows> filled;
  try {
    filled = reestr::fill_register_grid(*StringGrid1, IBSQL1, statement, params,
                                        [&go_on](int rows) { return go_on(rows, 0); });
  } catch (...) {
    // The panel is brought in line with what the grid holds before the error goes on to the
    // handler's guard.
    show_row_count();
    throw;
  }
  // Stopped by the operator: no rows of a half-read result are shown.
  if (!filled) {
    app::set_status_panel(*StatusBar1, 0, QStringLiteral("Выборка прервана"));
    return {};
  }
  // Maps each listed dogid to its contract text, which assign_to_one shows in its question.
  contract_texts_ = std::move(filled->contracts);
  show_row_count();
  return std::move(filled->amounts);
}

void TReestr::select_contracts() {
  // The filters are read before the grid is touched, so if reading them stops, the former columns
  // and rows stay.
  const RegisterFilters filters = TabSheet1->filters();
  build_register_columns();
  const Selection selection = register_selection(filters);
  // Reset before the rows are read, so that even an interrupted selection is not exported with the
  // chart of an earlier analysis.
  analysis_listed_ = false;
  fill_grid(selection.sql, selection.params, QStringLiteral("Выборка договоров"));
}

// The items the window reads from the ini file at opening are written back under the same keys,
// so the next opening starts with this choice.
void TReestr::save_column_choice() {
  const QString& path = tdm_.database_ini_path;
  app::IniFile ini;
  // The file has to open before any key is set; otherwise the operation ends here and nothing is
  // saved.
  if (path.isEmpty() || !ini.open(path)) throw app::Stop(QStringLiteral("Не удалось прочитать файл настроек ") + path);
  const auto& items = register_column_items();
  const std::vector<bool> checked = TabSheet1->checked_items();
  // An item without a key is not stored, and so starts unchecked at the next opening.
  for (std::size_t i = 0; i < items.size() && i < checked.size(); ++i)
    if (items[i].ini_key) ini.set_boolean("reestr", items[i].ini_key, checked[i]);
  if (!ini.save()) throw app::Stop(QStringLiteral("Не удалось записать файл настроек ") + path);
  tdm_.dialogs().message(QStringLiteral("Данные сохранены!"), QStringLiteral("Сохранение настроек"),
                         app::Icon::Information);
}

void TReestr::search_streets() {
  reestr::RegisterPage& r = *TabSheet1;
  const QString start = r.ComboBox4->currentText();
  // An empty beginning would fit every street, so it is refused instead of loading them all.
  if (start.isEmpty()) throw app::Stop(QStringLiteral("Укажите условие отбора."));
  // Besides the typed beginning, the street type selected in ComboBox14 is passed as the second
  // parameter.
  r.ComboBox4->fill(IBSQL2, app::lists::kStreetsStartingWith, {db::like_starts(start), r.ComboBox14->currentText()});
}

void TReestr::search_clients() {
  app::LookupCombo& combo = *TabSheet1->ComboBox9;
  // A selected entry also carries the INN; the search uses the name part alone.
  fill_clients(combo, sql::kClientsByName, {db::like_contains(app::client_name_part(combo.currentText()))});
}

void TReestr::load_all_clients() {
  app::fill_client_entries(*TabSheet1->ComboBox9, IBSQL1);
}

namespace {

// Reads the first column of every row, then closes the statement, as the callers share it with
// other operations.
QStringList texts_of(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params) {
  QStringList texts;
  statement.execute(sql, params);
  while (statement.fetch()) texts << statement.text(0);
  statement.close();
  return texts;
}

// The first entry replaces whatever was typed; an empty result leaves the box without a selection.
void replace_items(QComboBox& combo, const QStringList& items) {
  combo.clear();
  combo.addItems(items);
  if (!items.isEmpty()) combo.setCurrentIndex(0);
}

}  // namespace

void TReestr::load_descriptors() {
  QComboBox& places = *TabSheet1->ComboBox6;
  // The text is read before replace_items overwrites it. Afterwards the box shows the first match,
  // so a second F5 searches by that entry and not by what was typed first.
  const QStringList items = texts_of(IBSQL2, sql::kPlaces, {db::like_contains(places.currentText().trimmed())});
  replace_items(places, items);
  // The value box of "Процедуры" offers the same places, so both are renewed together.
  replace_items(*TabSheet2->ComboBox17, items);
}

void TReestr::load_client_descriptors() {
  reestr::RegisterPage& r = *TabSheet1;
  // The client filter has to be switched on, not merely have a client selected. This case ends
  // with a message, and the places stay as they are.
  if (!r.CheckBox8->isChecked()) {
    tdm_.dialogs().message(QStringLiteral("Не выбран клиент!"), QStringLiteral("Ошибка ввода данных"),
                           app::Icon::Warning);
    return;
  }
  const QString former = r.ComboBox6->currentText().trimmed();
  const int client = r.ComboBox9->id_or_stop();
  // Only the filter box is narrowed to the client; ComboBox17 keeps the places of the last
  // load_descriptors.
  replace_items(*r.ComboBox6, texts_of(IBSQL2, sql::kPlacesOfClient, {client, db::like_contains(former)}));
}

// Emptying the text first is what makes the reload return the places unfiltered.
void TReestr::clear_descriptors() {
  TabSheet1->ComboBox6->setEditText(QString());
  load_descriptors();
}

// ---------------------------------------------------------------------------------------------
// Tab "Процедуры"

void TReestr::apply_field_choice() {
  TabSheet2->apply_field_choice();
}

void TReestr::load_sections() {
  TabSheet2->load_sections();
}

void TReestr::load_sections_sorted() {
  TabSheet2->load_sections_sorted();
}

void TReestr::add_pseudonym_entry() {
  add_reference_entry(tdm_, *TabSheet2->ComboBox15, TabSheet2->ComboBox16, 1, this);
}

void TReestr::add_section_entry() {
  add_reference_entry(tdm_, *TabSheet2->ComboBox15, TabSheet2->ComboBox16, 11, this);
}

// Checks the new value, asks, collects the contracts and then hands them over in one call. It
// works on every row the grid lists, whatever row is current.
void TReestr::assign_to_all() {
  reestr::ProceduresPage& p = *TabSheet2;
  const int field = p.field();
  // The installation place is changed one contract at a time.
  if (field == reestr::kNone || field == reestr::kPlace) return;
  // Taken before the question, so a list without a selection stops before the operator is asked to
  // confirm.
  const reestr::FieldChange change = p.field_change();
  QString question;
  switch (field) {
    case reestr::kMaster:
      question = QStringLiteral("Внимание!!! Вы хотите присвоить мастера: ") + p.ComboBox10->currentText();
      break;
    case reestr::kStatus:
      question = QStringLiteral("Внимание!!! Вы хотите присвоить статус: ") + p.ComboBox11->currentText();
      break;
    case reestr::kTariff:
      question = QStringLiteral("Внимание!!! Вы хотите присвоить тариф: ") + p.ComboBox20->currentText();
      break;
    default:
      question = QStringLiteral("Внимание!!! Вы хотите присвоить дескриптор : ") + p.ComboBox15->currentText();
      break;
  }
  question += QStringLiteral(" всем  выбранным договорам");
  app::Dialogs& dialogs = tdm_.dialogs();
  if (!app::confirm_write(dialogs, question, QStringLiteral("Изменение договоров"),
                          QStringLiteral("Договора не изменены")))
    return;
  // Each contract counts once: five rows of three contracts make three changes and a progress
  // total of 3.
  const std::vector<int> contracts = listed_contracts();
  if (contracts.empty()) throw app::Stop(kNoContract);
  const GoOn go_on = progress(QStringLiteral("Изменение договоров"), static_cast<int>(contracts.size()));
  // The values go without a contract id, since the ids are passed beside them as a separate list.
  const reestr::BulkResult result =
      reestr::change_contracts(tdm_, IBSQL2, change.sql, change.values, contracts, go_on);
  dialogs.message(reestr::bulk_result_text(result), reestr::kBulkCaption, app::Icon::Warning);
}

// Changes the contract of one grid row, the installation place included, which the bulk change
// leaves out. The row's key and the new value are checked before the question, and the lists are
// reloaded only after the commit.
void TReestr::assign_to_one(int row) {
  reestr::ProceduresPage& p = *TabSheet2;
  const int field = p.field();
  if (field == reestr::kNone) return;
  const int contract = static_cast<int>(StringGrid1->row_key(row));
  if (contract == 0) throw app::Stop(kNoContract);
  const reestr::FieldChange change = p.field_change();
  // With CheckBox10 checked both the question and the closing message are left out; errors are
  // still reported through the guard.
  const bool confirm = !p.CheckBox10->isChecked();
  app::Dialogs& dialogs = tdm_.dialogs();
  if (confirm) {
    // Indexed by Field, so the order must follow the enum. The empty first entry belongs to kNone,
    // which has already returned.
    static const char* const kStarts[] = {"",
                                          "Вы хотите присвоить мастера: ",
                                          "Вы хотите присвоить статус договора: ",
                                          "Вы хотите присвоить дескриптор: ",
                                          "Вы хотите присвоить секцию: ",
                                          "Вы хотите присвоить место установки: ",
                                          "Вы хотите присвоить тариф : "};
    const QString middle =
        field == reestr::kStatus ? QStringLiteral(" в договоре № ") : QStringLiteral(" к договору № ");
    const QString question =
        QString::fromUtf8(kStarts[field]) + change.shown_value + middle + contract_texts_.value(contract);
    if (!app::confirm_write(dialogs, question, QStringLiteral("Изменение договора"),
                            QStringLiteral("Договор не изменен")))
      return;
  }
  std::vector<db::Param> params = change.values;
  // The statement expects the contract's id as its last parameter.
  params.emplace_back(contract);
  {
    // A contract deleted meanwhile changes no row: not changed.
    app::UnitOfWork unit(tdm_, app::kUpdateFailed);
    unit.execute_changing(IBSQL2, change.sql, params);
    // Reached only when the change went through; an error before it also skips the reload and the
    // message below. The block ends the unit before the places are read again.
    unit.commit();
  }
  // The place is free text and may be new, so the lists of both tabs are read again without a
  // search text, which lets it be chosen from then on.
  if (field == reestr::kPlace) {
    TabSheet1->ComboBox6->setEditText(QString());
    load_descriptors();
  }
  if (confirm)
    dialogs.message(QStringLiteral("Договор изменен"), QStringLiteral("Подтверждение записи"),
                    app::Icon::Information);
}

// ---------------------------------------------------------------------------------------------
// Tab "Дополнительно"

void TReestr::show_client_pseudonym() {
  TabSheet3->show_client_pseudonym();
}

void TReestr::assign_client_pseudonym() {
  TabSheet3->assign_client_pseudonym();
}

void TReestr::show_sum() { TabSheet3->show_sum(); }

// Lists the contracts with or without a visit in the period, sums their tariffs into Edit1 and
// draws the chart. The statement is put together from parts, and its parameters have to be added
// in the same order.
void TReestr::analyse_visits() {
  reestr::ExtraPage& e = *TabSheet3;
  const int master = e.analysis_master();
  build_register_columns();
  QString statement = sql::kAnalysisHead + (e.CheckBox18->isChecked() ? sql::kWithoutVisit : sql::kWithVisit);
  // chart_visits takes these three by position: the status, the first date and the last date. The
  // technician may only follow them.
  std::vector<db::Param> params{tdm_.constants.dogtrue, e.DateTimePicker6->date(), e.DateTimePicker7->date()};
  if (master != 0) {
    statement += sql::kAnalysisByMaster;
    params.emplace_back(master);
  }
  // The ordering has to close the statement, after the optional technician condition.
  statement += sql::kAnalysisOrder;
  // Amounts are rounded to four decimals before adding, and text that is no number adds 0:
  // "1500,5" and "abc" reach money_text as "1500.5000". A stopped reading yields no amounts, so
  // the sum is 0.
  double total = 0;
  for (const QString& amount : fill_grid(statement, params, QStringLiteral("Анализ ТО")))
    total += std::round(amount_of(amount) * 10000.0) / 10000.0;
  e.Edit1->setText(office::money_text(QString::number(total, 'f', 4)));
  // Contracts without a visit have none to chart.
  chart_visits(e.CheckBox18->isChecked() ? std::vector<db::Param>{} : params, master);
  // Set once the chart has its data; from here on "Импорт" sends the picture along until
  // select_contracts clears the flag.
  analysis_listed_ = true;
}

// Runs its own query, because the chart counts single visits while the grid lists contracts. An
// empty parameter list skips the query but still passes the period with empty tallies, so the
// chart of an earlier analysis does not stay on screen.
void TReestr::chart_visits(const std::vector<db::Param>& params, int master) {
  reestr::ExtraPage& e = *TabSheet3;
  const QDate first = e.DateTimePicker6->date(), last = e.DateTimePicker7->date();
  app::MonthTally visits, amounts;
  if (params.size() > 1) {
    QString statement = sql::kVisitsOfPeriod;
    // Only the shared parameters are copied; the technician is added again below together with
    // this statement's own condition.
    std::vector<db::Param> values{params[0], params[1], params[2]};
    if (master != 0) {
      statement += sql::kVisitsByMaster;
      values.emplace_back(master);
    }
    IBSQL2.execute(statement, values);
    const QString nobody = QStringLiteral("Без мастера");
    while (IBSQL2.fetch()) {
      const QDate day = IBSQL2.date(0);
      const QString name = IBSQL2.text(1);
      // Visits whose technician has no name are gathered in one series of their own.
      visits.add(day, name.isEmpty() ? nobody : name);
      // All amounts go into a single line, rounded to two decimals. Its name must equal the one
      // asked for in amounts.series below, or the line would find no data.
      amounts.add(day, QStringLiteral("Сумма тарифов"), std::round(amount_of(IBSQL2.text(2)) * 100.0) / 100.0);
    }
    IBSQL2.close();
  }
  app::MonthChartData data;
  data.title = QStringLiteral("Визиты ТО по месяцам");
  data.value_title = QStringLiteral("Визитов");
  data.line_title = QStringLiteral("Сумма тарифов, руб.");
  // The months come from the chosen dates and not from the rows read, so the axis does not depend
  // on which months had visits.
  data.months = app::months_between(first, last);
  data.stacked = visits.series(first, last);
  data.lines = amounts.series(first, last, {QStringLiteral("Сумма тарифов")});
  e.Chart1->show_data(std::move(data));
}

// ---------------------------------------------------------------------------------------------
// Exports

void TReestr::export_sheet(bool register_sheet) {
  const QString label = register_sheet ? QStringLiteral("Реестр") : QStringLiteral("Импорт");
  const int rows = StringGrid1->row_count();
  // The export counts in 64 bits and the window's progress in int, so this adapter narrows both
  // numbers. Its copy of the progress function also keeps the progress window alive during the
  // export.
  const std::function<bool(std::int64_t, std::int64_t)> go_on =
      [p = progress(label, rows, app::ShowWhen::Large)](std::int64_t done, std::int64_t total) {
        return p(static_cast<int>(done), static_cast<int>(total));
      };
  // The grid of "Анализ ТО" goes with its chart.
  const QByteArray picture = analysis_listed_ && !register_sheet ? TabSheet3->Chart1->workbook_png() : QByteArray();
  app::export_workbook(tdm_, label, rows, go_on, [&](office::MyExcel& excel, const app::RowStep& step) {
    // Both writers read the grid as it stands, so the workbook shows the current rows and runs no
    // new selection.
    return register_sheet ? reestr::write_register_sheet(excel, *StringGrid1, step)
                          : reestr::write_import_sheet(excel, *StringGrid1, step, picture);
  });
}

void TReestr::export_grid() {
  export_sheet(false);
}

void TReestr::make_register_sheet() {
  export_sheet(true);
}

}  // namespace forms
