/*
 * Builds the page where open requests are gathered into a route and sends that route to a
 * workbook. Enter in ComboBox28 fills the lower grid, and a double click there moves a request
 * into the upper table, where further cells are typed by hand. Both exports take the upper table
 * as texts from route_rows, one into a new workbook and one into a copy of the blank route sheet.
 * The route lives only in that table: moving a request writes nothing to the database, so a
 * request that is still open appears again when the list is refilled.
 */
#include "forms/zaivka_/route_page.h"

#include "app/Udmss.h"
#include "app/errors.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/progress.h"
#include "app/result_grid.h"
#include "app/spreadsheet.h"
#include "app/widgets.h"
#include "forms/zaivka_/context.h"
#include "forms/zaivka_/request_list.h"
#include "forms/zaivka_/route_sheet_layout.h"
#include "office/template_files.h"
#include "office/xlsx/sheet_range.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace forms::zaivka {

// The widgets are children of the page, so Qt deletes them with it; the context is kept by
// reference and must outlive the page. The columns of both grids are not set here:
// setup_route_grid and setup_request_grid have to run before the page is used.
RoutePage::RoutePage(Context& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName(QStringLiteral("TabSheet4"));
  StringGrid3 = new QTableWidget(this);
  StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
  app::tab_leaves_grid(StringGrid3);
  StringGrid7 = new app::ResultGrid(this);
  StringGrid7->setObjectName(QStringLiteral("StringGrid7"));
  ComboBox28 = new QComboBox(this);
  ComboBox28->setObjectName(QStringLiteral("ComboBox28"));
  // The only kind offered, in step with the fixed kind 0 in fill_list.
  ComboBox28->addItem(kRequestKinds[0]);
  ComboBox28->setToolTip(QStringLiteral("Enter - список открытых заявок"));
  DateTimePicker7 = app::make_date_picker(this, QStringLiteral("DateTimePicker7"));
  ComboBox8 = new QComboBox(this);
  ComboBox8->setObjectName(QStringLiteral("ComboBox8"));
  ComboBox8->setEditable(true);
  ComboBox9 = app::make_lookup(this, QStringLiteral("ComboBox9"), QStringLiteral("Механик"), false);
  ComboBox10 = new QComboBox(this);
  ComboBox10->setObjectName(QStringLiteral("ComboBox10"));
  ComboBox10->setEditable(true);
  Edit7 = app::make_edit(this, QStringLiteral("Edit7"));
  // Goes into the route sheet as it stands when the operator types nothing.
  Edit7->setText(QStringLiteral("0"));
  Button12 = app::make_button(this, QStringLiteral("Button12"), QStringLiteral("Импорт Excell"));
  Button14 = app::make_button(this, QStringLiteral("Button14"), QStringLiteral("Путевой лист"));
  Button13 = app::make_button(this, QStringLiteral("Button13"), QStringLiteral("Сформировать"));

  auto* header = new QGridLayout;
  header->addWidget(new QLabel(QStringLiteral("Дата"), this), 0, 0);
  header->addWidget(DateTimePicker7, 0, 1);
  header->addWidget(ComboBox8, 0, 2);
  header->addWidget(new QLabel(QStringLiteral("Механик"), this), 0, 3);
  header->addWidget(ComboBox9, 0, 4);
  header->addWidget(new QLabel(QStringLiteral("Машина"), this), 0, 5);
  header->addWidget(ComboBox10, 0, 6);
  header->addWidget(new QLabel(QStringLiteral("Заправка"), this), 0, 7);
  header->addWidget(Edit7, 0, 8);
  header->addWidget(Button12, 0, 9);
  header->addWidget(Button14, 0, 10);
  header->addWidget(Button13, 0, 11);
  auto* list = new QGridLayout;
  list->addWidget(new QLabel(QStringLiteral("Тип заявок"), this), 0, 0);
  list->addWidget(ComboBox28, 0, 1);
  list->setColumnStretch(2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addWidget(StringGrid3, 1);
  layout->addLayout(list);
  layout->addWidget(StringGrid7, 1);
  // Follows the page from top to bottom, the header fields and buttons first, then the route and
  // last the list it is picked from.
  app::chain_tab_order({DateTimePicker7, ComboBox8, ComboBox9, ComboBox10, Edit7, Button12, Button14, Button13,
                        StringGrid3, ComboBox28, StringGrid7});

  app::on_key_down(ComboBox28, [this](int key) { return ComboBox28KeyDown(key); });
  connect(StringGrid7, &app::ResultGrid::cell_double_clicked, this, &RoutePage::StringGrid7DblClick);
  connect(Button12, &QPushButton::clicked, this, &RoutePage::Button12Click);
  connect(Button14, &QPushButton::clicked, this, &RoutePage::Button14Click);
}

// Clearing drops the items and the titles, so a repeated call starts an empty route. The one blank
// row left is where move_to_route puts the first request.
void RoutePage::setup_route_grid() {
  StringGrid3->clear();
  StringGrid3->setColumnCount(static_cast<int>(kRouteTitles.size()));
  StringGrid3->setHorizontalHeaderLabels(kRouteTitles);
  StringGrid3->setRowCount(1);
  // The last column takes the width left over, so its 120 below gives way to the stretching.
  StringGrid3->horizontalHeader()->setStretchLastSection(true);
  const int widths[] = {40, 160, 200, 200, 50, 50, 200, 120};
  for (int c = 0; c < static_cast<int>(std::size(widths)); ++c) StringGrid3->setColumnWidth(c, widths[c]);
}

bool RoutePage::ComboBox28KeyDown(int key) {
  // False for other keys marks them as not taken here, so that typing and arrows keep their usual
  // effect in the combo.
  if (!app::is_enter(key)) return false;
  app::guarded(context_.tdm.dialogs(), [this] {
    setup_request_grid(*StringGrid7);
    fill_list();
  });
  return true;
}

// The open list has no period, so the dates are passed as null ones.
void RoutePage::fill_list() { fill_request_grid(context_, *StringGrid7, 0, QDate(), QDate()); }

void RoutePage::StringGrid7DblClick(int col, int row) {
  app::guarded(context_.tdm.dialogs(), [&] {
    // Row 0 is the title row: a double click there sorts by its column. The data rows are 1 to
    // row_count() - 1, so with five requests rows 1 to 5 are sorted and the titles stay in place.
    if (row == 0) {
      app::sort_grid(*StringGrid7, col, 1, StringGrid7->row_count() - 1);
      return;
    }
    move_to_route(row);
  });
}

void RoutePage::move_to_route(int row) {
  // An empty number in the first data row is taken as an empty list, which has nothing to move;
  // the range tests keep out the title row and rows past the end.
  if (StringGrid7->cell(kNumberColumn, 1).isEmpty() || row < 1 || row >= StringGrid7->row_count()) return;
  // An empty first cell means the route has not begun: the request goes into the blank row 0.
  // Otherwise a row is added at the end, so a route of three rows gets its next request at index
  // 3.
  const QTableWidgetItem* first = StringGrid3->item(0, 0);
  int target = 0;
  if (first && !first->text().isEmpty()) {
    target = StringGrid3->rowCount();
    StringGrid3->insertRow(target);
  }
  // The list columns in the order of the route's first four titles: the route shows the address
  // before the request text, the list after it. The other route columns are left for typing.
  const int from[] = {kNumberColumn, kClientColumn, kAddressColumn, kTextColumn};
  // The table takes ownership of each new item and deletes the one it replaces.
  for (int c = 0; c < 4; ++c) StringGrid3->setItem(target, c, new QTableWidgetItem(StringGrid7->cell(from[c], row)));
  // Removed last, when its cells are copied. The requests below move up, so the same row number
  // then means the next request.
  StringGrid7->remove_row(row);
}

// Reads the table as it is now, with what was typed into it. A route not yet begun still gives two
// entries, the titles and one row of empty texts.
std::vector<QStringList> RoutePage::route_rows() const {
  std::vector<QStringList> rows;
  rows.push_back(kRouteTitles);
  for (int r = 0; r < StringGrid3->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < StringGrid3->columnCount(); ++c) {
      // A cell nobody has filled has no item at all; it becomes an empty text, so that the later
      // cells keep their columns.
      const QTableWidgetItem* item = StringGrid3->item(r, c);
      cells << (item ? item->text() : QString());
    }
    rows.push_back(cells);
  }
  return rows;
}

void RoutePage::Button12Click() {
  app::guarded(context_.tdm.dialogs(), [this] { export_route(); });
}

void RoutePage::Button14Click() {
  app::guarded(context_.tdm.dialogs(), [this] { open_route_template(); });
}

void RoutePage::export_route() {
  const std::vector<QStringList> rows = route_rows();
  // The total includes the title row, as the writing loop below steps through it too.
  app::Progress progress(this, QStringLiteral("Выгрузка путевого листа"), static_cast<std::int64_t>(rows.size()));
  office::MyExcel excel = app::spreadsheet(context_.tdm, &progress);
  if (!excel.excel_create()) return;
  if (excel.excel_add_workbook()) excel.excel_select_sheet(1);
  // Request numbers and the times typed in are texts as they stand.
  excel.excel_number_format(1, QStringLiteral("A:Z"), QStringLiteral("@"));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Cell addresses count from 0 here: the titles at r = 0 land in row 1 and the first request in
    // row 2.
    for (int c = 0; c < rows[r].size(); ++c)
      excel.excel_set_cell(1, office::xlsx::cell_address(static_cast<int>(r), c), rows[r][c]);
    if (!progress.step(static_cast<std::int64_t>(r))) return;  // cancelled: nothing is saved
  }
  // A to H are the eight columns of kRouteTitles; another number of titles needs another range.
  excel.excel_font(1, QStringLiteral("A1:H1"), 10, true);
  excel.excel_page_margins(1);
  excel.excel_fit_for_print(1, 1);
  excel.set_document_name(QStringLiteral("Маршрут"));
  // Reached only when all rows are written, so a cancelled export never shows a half-filled
  // workbook.
  excel.excel_set_visible(true);
}

void RoutePage::open_route_template() {
  office::MyExcel excel = app::spreadsheet(context_.tdm);
  if (!excel.excel_create()) return;
  // Without the blank there is nowhere to put the fields, so the work ends before any cell is
  // written.
  if (!excel.excel_open_workbook(
          office::template_path(context_.tdm.templates_folder, QString::fromLatin1(route_sheet::kTemplateName))))
    return;
  // The copy gets the header and the route; the blank in the templates folder stays blank.
  excel.excel_set_cell(1, QString::fromLatin1(route_sheet::kDateCell), DateTimePicker7->date().toString(app::kDateFormat));
  // The combos give their shown text, not a key, so a car typed by hand is taken as well.
  excel.excel_set_cell(1, QString::fromLatin1(route_sheet::kMasterCell), ComboBox9->currentText());
  excel.excel_set_cell(1, QString::fromLatin1(route_sheet::kCarCell), ComboBox10->currentText());
  excel.excel_set_cell(1, QString::fromLatin1(route_sheet::kFuelCell), Edit7->text());
  const std::vector<QStringList> rows = route_rows();
  // A longer route than the blank draws: its table grows by rows drawn like its last one, and
  // the signature lines move below the last request.
  const int route = static_cast<int>(rows.size()) - 1;
  // With 23 requests, 3 rows are inserted at row 7 + 20 = 27, right below the last drawn row 26;
  // up to 20 requests need none. This has to come before the requests are written, or the extra
  // ones would land on the signature lines.
  if (route > route_sheet::kRouteRows)
    excel.excel_insert_rows(1, route_sheet::kFirstRouteRow + route_sheet::kRouteRows, route - route_sheet::kRouteRows);
  // Starts at 1, as the blank already has its titles in row 6. The address counts from 0, hence
  // the 2 taken off: r = 1 gives 7 - 2 + 1 = 6, which is row 7 of the sheet.
  for (std::size_t r = 1; r < rows.size(); ++r)
    for (int c = 0; c < rows[r].size() && c < route_sheet::kColumns; ++c)
      excel.excel_set_cell(1, office::xlsx::cell_address(route_sheet::kFirstRouteRow - 2 + static_cast<int>(r), c),
                           rows[r][c]);
  excel.set_document_name(QStringLiteral("Путевой лист"));
  excel.excel_set_visible(true);
}

}  // namespace forms::zaivka
