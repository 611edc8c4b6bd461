/*
 * Shows the due items in a filterable list with a chart and status counts, and opens the contract
 * behind a row. Data runs one way: load_items reads the registers and derives the items, then
 * show_items filters them into the grid, the counts and the chart together. A filter change
 * repeats only the last stage and does not touch the database. Closing a contract card rereads
 * that contract alone and rebuilds the items, because they point into the registers by position.
 * The day is fixed when the window is made, so a window left open past midnight keeps its dates.
 */
#include "forms/sroki_/sroki_.h"

#include "app/Udmss.h"
#include "app/charts.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/grid_export.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/progress.h"
#include "app/reference_lists.h"
#include "app/result_grid.h"
#include "app/status_bar.h"
#include "app/widgets.h"
#include "forms/dogovor_/dogovor_.h"
#include "forms/links/client_choice.h"
#include "forms/sroki_/due_chart.h"
#include "forms/sroki_/due_sheets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>

namespace forms {

using sroki::DueItem;
using sroki::DueKind;
using sroki::Tone;

namespace {

const QString kCaption = QStringLiteral("Сроки");

// The client of a row, as the contract card preselects it.
class RowClient : public links::ClientChoice {
 public:
  RowClient(QString name, int id) : name_(std::move(name)), id_(id) {}
  QString client_text() const override { return name_; }
  int client_id() const override { return id_; }

 private:
  QString name_;
  int id_;
};

// The order is that of the sroki::column constants. The rows built in show_items, the search and
// both sheets use the same positions, so a column moved here must be moved there as well.
std::vector<app::GridColumn> board_columns() {
  return {{QStringLiteral("Срок"), 60},     {QStringLiteral("Что"), 70},    {QStringLiteral("Клиент"), 160},
          {QStringLiteral("Договор"), 50},  {QStringLiteral("Адрес"), 220}, {QStringLiteral("Мастер"), 80},
          {QStringLiteral("ККМ"), 90},      {QStringLiteral("Зав. №"), 70}, {QStringLiteral("Телефон"), 80}};
}

}  // namespace

// The widgets are made before FormCreate, which fills the lists and the grid. The one statement
// serves the filter lists and every later read, so those run one after another.
Tsroki::Tsroki(app::TDM& tdm, links::ClientList* opener_clients, QDate today, QWidget* parent)
    : app::Window(tdm, parent, QStringLiteral("Tsroki"), kCaption),
      opener_clients_(opener_clients),
      today_(today),
      IBSQL1(tdm.database()) {
  create_form();
  FormCreate();
}

Tsroki::~Tsroki() = default;

void Tsroki::create_form() {
  StringGrid1 = new app::ResultGrid(this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->set_columns(board_columns());
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(StringGrid1);
  Chart1 = new app::MonthChart(tdm_.dialogs(), split);
  Chart1->setObjectName(QStringLiteral("Chart1"));
  split->addWidget(Chart1);
  // The list takes the free height; the chart keeps the height it needs to be read.
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 0);

  CheckBox1 = new QCheckBox(QStringLiteral("Мастер"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  ComboBox1 = app::make_lookup(this, QStringLiteral("ComboBox1"), QStringLiteral("Мастер"), false, false);
  CheckBox2 = new QCheckBox(QStringLiteral("Псевдоним"), this);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  ComboBox2 = app::make_lookup(this, QStringLiteral("ComboBox2"), QStringLiteral("Псевдоним"), false, false);
  CheckBox3 = new QCheckBox(QStringLiteral("Город"), this);
  CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
  ComboBox3 = app::make_lookup(this, QStringLiteral("ComboBox3"), QStringLiteral("Город"), false, false);
  ComboBox4 = new QComboBox(this);
  ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
  // The kinds follow the order of DueKind after one entry for all, so a kind is the index less
  // one; passes depends on it. The items are added before the signal is connected, so the change
  // of index they cause does not draw the board early.
  ComboBox4->addItems({QStringLiteral("Все сроки"), sroki::kind_text(DueKind::Eklz), sroki::kind_text(DueKind::Sticker),
                       sroki::kind_text(DueKind::Visit)});
  CheckBox4 = new QCheckBox(QStringLiteral("только просроченные"), this);
  CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
  Edit1 = app::make_edit(this, QStringLiteral("Edit1"));
  Edit1->setToolTip(QStringLiteral("F5 - следующая строка с этим клиентом или заводским номером"));
  Button1 = app::make_button(this, QStringLiteral("Button1"), QStringLiteral("Excel"));
  Button2 = app::make_button(this, QStringLiteral("Button2"), QStringLiteral("Печать"));
  Button3 = app::make_button(this, QStringLiteral("Button3"), QStringLiteral("Выход"));
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  app::status_panel(*StatusBar1, 1);

  auto* filters = new QGridLayout;
  filters->addWidget(CheckBox1, 0, 0);
  filters->addWidget(ComboBox1, 1, 0);
  filters->addWidget(CheckBox2, 0, 1);
  filters->addWidget(ComboBox2, 1, 1);
  filters->addWidget(CheckBox3, 0, 2);
  filters->addWidget(ComboBox3, 1, 2);
  filters->addWidget(new QLabel(QStringLiteral("Что"), this), 0, 3);
  filters->addWidget(ComboBox4, 1, 3);
  filters->addWidget(CheckBox4, 1, 4);
  auto* search = new QLabel(QStringLiteral("Поиск (F5)"), this);
  search->setBuddy(Edit1);
  filters->addWidget(search, 0, 5);
  filters->addWidget(Edit1, 1, 5);
  // Column 4 holds only the check box for overdue items and keeps its own width; the other five
  // share the spare width.
  for (int c = 0; c < 6; ++c) filters->setColumnStretch(c, c == 4 ? 0 : 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  buttons->addWidget(Button3);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filters);
  layout->addWidget(split, 1);
  layout->addLayout(buttons);
  layout->addWidget(StatusBar1);
  resize(1200, 750);
  // The list and its chart come before the buttons under them.
  app::chain_tab_order({Edit1, StringGrid1, Chart1, Button1, Button2, Button3});

  // Makes a slot out of a member function and runs it inside app::guarded, so that an error thrown
  // while redrawing does not leave the slot and enter Qt's event loop.
  const auto guarded = [this](void (Tsroki::*operation)()) {
    return [this, operation] { app::guarded(tdm_.dialogs(), [this, operation] { (this->*operation)(); }); };
  };
  // A filter's list takes a choice only while its box is ticked.
  const std::array<std::pair<QCheckBox*, app::LookupCombo*>, 3> filters_of = {
      {{CheckBox1, ComboBox1}, {CheckBox2, ComboBox2}, {CheckBox3, ComboBox3}}};
  for (const auto& [box, combo] : filters_of) {
    // Disabled here by hand because the boxes start unticked and no toggled signal comes for that.
    // Afterwards one toggle both enables the list and redraws the board.
    combo->setEnabled(false);
    connect(box, &QCheckBox::toggled, combo, &QWidget::setEnabled);
    connect(box, &QCheckBox::toggled, this, guarded(&Tsroki::show_items));
  }
  // QComboBox::activated comes from the user's choice and not from a selection made in code, so
  // presetting the town in FormCreate does not draw the board.
  for (app::LookupCombo* combo : {ComboBox1, ComboBox2, ComboBox3})
    connect(combo, &QComboBox::activated, this, guarded(&Tsroki::show_items));
  connect(ComboBox4, &QComboBox::currentIndexChanged, this, guarded(&Tsroki::show_items));
  connect(CheckBox4, &QCheckBox::toggled, this, guarded(&Tsroki::show_items));
  app::on_key(Edit1, Qt::Key_F5, [this] { Edit1KeyDown(); });
  connect(StringGrid1, &app::ResultGrid::cell_double_clicked, this, &Tsroki::StringGrid1DblClick);
  // Returning true marks the key as handled; any key but Enter is left to the grid.
  app::on_key_down(StringGrid1, [this](int key) {
    if (!app::is_enter(key)) return false;
    open_contract(StringGrid1->current_row());
    return true;
  });
  connect(Button1, &QPushButton::clicked, this, &Tsroki::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Tsroki::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &Tsroki::Button3Click);
}

// The lists and the board load under separate guards, so a failure while filling a filter does not
// skip the reading of the items.
void Tsroki::FormCreate() {
  app::guarded(tdm_.dialogs(), [this] {
    ComboBox1->fill(IBSQL1, app::lists::kMasters.sql);
    ComboBox2->fill(IBSQL1, app::lists::kPseudonyms.sql);
    ComboBox3->fill(IBSQL1, app::lists::kTowns.sql);
    // The town is only a preset: its box is still unticked, so the board opens with all towns.
    ComboBox3->select_id(tdm_.constants.city_open);
  });
  app::guarded(tdm_.dialogs(), [this] { load_items(); });
}

// Both vectors are emptied before the read. If it throws, neither holds old data and no item
// points to a register that is gone.
void Tsroki::load_items() {
  registers_.clear();
  items_.clear();
  registers_ = sroki::read_due_registers(IBSQL1, tdm_.constants.dogtrue, today_);
  items_ = sroki::due_items(registers_, sroki::rules_of(tdm_, today_));
  show_items();
}

// An item must pass every active filter. It uses the item's index into registers_, so both vectors
// must come from the same rebuild.
bool Tsroki::passes(const DueItem& item) const {
  const sroki::DueRegister& r = registers_[static_cast<std::size_t>(item.register_index)];
  if (CheckBox4->isChecked() && item.tone != Tone::Overdue) return false;
  // Index 0 lets all kinds through; index 2, for example, admits kind 1, the sticker.
  if (ComboBox4->currentIndex() > 0 && static_cast<int>(item.kind) != ComboBox4->currentIndex() - 1) return false;
  // A filter rejects an item only when its box is ticked, something is chosen and the ids differ.
  // has_choice is tested first, so a ticked box with an empty list filters nothing and id_or_stop
  // is not asked for a missing id.
  const auto off = [](const QCheckBox* box, const app::LookupCombo* combo, int id) {
    return box->isChecked() && combo->has_choice() && combo->id_or_stop() != id;
  };
  return !off(CheckBox1, ComboBox1, r.master) && !off(CheckBox2, ComboBox2, r.pseudonym) &&
         !off(CheckBox3, ComboBox3, r.town);
}

// Grid, counts and chart are all built from the items that pass in this single run, so they agree
// with each other. It reads the filters straight from the widgets and may be called at any time
// after a load.
void Tsroki::show_items() {
  app::GridRows rows(sroki::column::kCount);
  rows.reserve(items_.size());
  sroki::DueCounts counts;
  std::vector<DueItem> shown;
  std::array<QString, sroki::kKinds> kinds;
  for (int k = 0; k < sroki::kKinds; ++k) kinds[static_cast<std::size_t>(k)] = sroki::kind_text(static_cast<DueKind>(k));
  // Starts as a null date, which differs from the valid date of the first item, so the text is
  // made on the first turn.
  QDate date;
  QString date_text;
  for (const DueItem& item : items_) {
    if (!passes(item)) continue;
    shown.push_back(item);
    const sroki::DueRegister& r = registers_[static_cast<std::size_t>(item.register_index)];
    // The items come by due date: each date is written out once.
    if (item.due != date) {
      date = item.due;
      date_text = date.toString(app::kDateFormat);
    }
    // The contract's id becomes the row's key, by which open_contract and reread_contract find the
    // data again. It is not unique: a contract with two registers, or with two items for one
    // register, has several rows with the same key.
    rows.add({date_text, kinds[static_cast<std::size_t>(item.kind)], r.client, r.contract_text, r.address, r.master_name,
              r.model, r.factory_number, r.phone},
             r.contract, sroki::tone_colour(item.tone));
    ++counts.of[static_cast<std::size_t>(item.kind)][static_cast<std::size_t>(item.tone)];
  }
  StringGrid1->fill(std::move(rows));
  show_counts(counts);
  Chart1->show_data(sroki::due_chart(registers_, shown, today_));
}

// The first panel splits the shown items by kind, the second splits the same items by tone, so
// both add up to the same total.
void Tsroki::show_counts(const sroki::DueCounts& counts) {
  const auto kind = [&counts](DueKind k) { return sroki::kind_text(k) + QStringLiteral(": ") + QString::number(counts.kind(k)); };
  app::set_status_panel(*StatusBar1, 0,
                        kind(DueKind::Eklz) + QStringLiteral("   ") + kind(DueKind::Sticker) + QStringLiteral("   ") +
                            kind(DueKind::Visit));
  app::set_status_panel(*StatusBar1, 1,
                        QStringLiteral("Просрочено: %1   В ближайшие %2 дн.: %3   Позже: %4")
                            .arg(counts.tone(Tone::Overdue))
                            .arg(tdm_.constants.amber_days)
                            .arg(counts.tone(Tone::Soon))
                            .arg(counts.tone(Tone::Later)));
}

void Tsroki::StringGrid1DblClick(int col, int row) {
  // A click that sort_on_title takes as a sort ends here; without the return the same click would
  // go on to open a contract.
  if (app::sort_on_title(*StringGrid1, col, row)) return;
  open_contract(row);
}

// Finds the contract by the row's key and not by the row's number, since sorting and filtering
// separate the grid's order from that of registers_.
void Tsroki::open_contract(int row) {
  app::guarded(tdm_.dialogs(), [this, row] {
    const int contract = static_cast<int>(StringGrid1->row_key(row));
    if (contract == 0) return;
    // Any register of the contract will do, as only the client is taken from it. The iterator must
    // not be used after the reread, which changes the vector.
    const auto held = std::find_if(registers_.begin(), registers_.end(),
                                   [contract](const sroki::DueRegister& r) { return r.contract == contract; });
    if (held == registers_.end()) return;
    {
      // The inner block destroys the card before the contract is read again. The client is
      // declared first and so outlives the card built with it.
      const RowClient client(held->client, held->client_id);
      Tdogovor card(tdm_, client, this, opener_clients_, ContractOpening{contract});
      tdm_.dialogs().show_modal(card);
    }
    // Runs however the card was closed, so the board is brought up to date without asking whether
    // anything was changed.
    reread_contract(contract);
  });
}

// The contract's registers are replaced by what the database holds now (none when it is no longer
// in force); its first row is made current.
void Tsroki::reread_contract(int contract) {
  // The read comes before the removal: if it throws, registers_ and items_ are still the old
  // matching pair.
  std::vector<sroki::DueRegister> fresh = sroki::read_due_registers(IBSQL1, tdm_.constants.dogtrue, today_, contract);
  std::erase_if(registers_, [contract](const sroki::DueRegister& r) { return r.contract == contract; });
  registers_.insert(registers_.end(), std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
  // Removing and appending registers shifts their positions, so every item is made anew and not
  // just those of this contract.
  items_ = sroki::due_items(registers_, sroki::rules_of(tdm_, today_));
  show_items();
  // Row 0 is the title row. When the contract has left the board or the filters hide it, no row
  // matches and nothing is selected here.
  for (int r = 1; r < StringGrid1->row_count(); ++r)
    if (StringGrid1->row_key(r) == contract) {
      StringGrid1->set_current_row(r);
      break;
    }
}

// Searches from the row after the current one and wraps round, so pressing F5 again steps through
// the matches. Client and factory number match on any part, regardless of case.
void Tsroki::Edit1KeyDown() {
  app::guarded(tdm_.dialogs(), [this] {
    const QString wanted = Edit1->text().trimmed();
    if (wanted.isEmpty()) throw app::Stop(QStringLiteral("Укажите клиента или заводской номер."));
    // The title row is not counted. With no rows the loop does not start, so the remainder below
    // has no zero divisor.
    const int rows = StringGrid1->row_count() - 1;
    const int from = StringGrid1->current_row();
    for (int step = 1; step <= rows; ++step) {
      // With 5 rows and row 4 current, the steps visit 5, 1, 2, 3 and finally 4. The current row
      // comes last, so a sole match is found again and not reported as missing.
      const int row = (from + step - 1) % rows + 1;
      if (StringGrid1->row_key(row) == 0) continue;
      if (StringGrid1->cell(sroki::column::kClient, row).contains(wanted, Qt::CaseInsensitive) ||
          StringGrid1->cell(sroki::column::kFactoryNumber, row).contains(wanted, Qt::CaseInsensitive)) {
        StringGrid1->set_current_row(row);
        StringGrid1->setFocus();
        return;
      }
    }
    // Reached only after a full round without a match, since a hit returns from the loop.
    tdm_.dialogs().message(QStringLiteral("В списке нет клиента или заводского номера «") + wanted +
                               QStringLiteral("»"),
                           kCaption, app::Icon::Information);
  });
}

// Uses make_progress_ when it is set and otherwise an app::Progress over this window. The returned
// function holds the shared pointer, so the Progress lives as long as any copy of the function and
// ends with the last one.
Tsroki::Progress Tsroki::progress(const QString& text, int total) {
  if (make_progress_) return make_progress_(text, total);
  auto shown = std::make_shared<app::Progress>(this, text, total, app::ShowWhen::Large);
  return [shown, step = shown->callback()](int done, int now_total) { return step(done, now_total); };
}

void Tsroki::make_workbook(bool route) {
  const QString label = route ? QStringLiteral("Маршрут") : kCaption;
  const int rows = StringGrid1->row_count();
  // The export counts in 64-bit numbers and the window's progress in int; this adapter narrows
  // both and passes the answer to go on or stop back unchanged.
  const std::function<bool(std::int64_t, std::int64_t)> go_on =
      [p = progress(label, rows)](std::int64_t done, std::int64_t total) {
        return p(static_cast<int>(done), static_cast<int>(total));
      };
  // Both workbooks take their rows from the grid, so the active filters apply to them too. The
  // list also takes the user's sorting and the chart's picture, while the route sorts its rows
  // itself and needs the day for its title.
  app::export_workbook(tdm_, label, rows, go_on, [&](office::MyExcel& excel, const app::RowStep& step) {
    return route ? sroki::write_route_sheet(excel, *StringGrid1, today_, step)
                 : sroki::write_list_sheet(excel, *StringGrid1, step, Chart1->workbook_png());
  });
}

void Tsroki::Button1Click() {
  app::guarded(tdm_.dialogs(), [this] { make_workbook(false); });
}

void Tsroki::Button2Click() {
  app::guarded(tdm_.dialogs(), [this] { make_workbook(true); });
}

void Tsroki::Button3Click() { request_close(); }

}  // namespace forms
