/*
 * Writes the board's grid to a worksheet, either as it stands or regrouped into a route by master.
 * Both sheets read the cell texts of the grid and not the registers, so they hold just the rows
 * that pass the board's filters. The two share one rule for column formats, and a step callback
 * that returns false ends the route early with a false result.
 */
#include "forms/sroki_/due_sheets.h"

#include "app/result_grid.h"
#include "app/widgets.h"
#include "db/win1251.h"
#include "office/MyExcel.h"
#include "office/xlsx/sheet_range.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace forms::sroki {

namespace {

// Rows and columns given as numbers below count from 0, while sheet addresses count rows from 1:
// row 2, column 7 is H3.
constexpr int kSheet = 1;
const QString kText = QStringLiteral("@");

QString address(int row, int column) { return office::xlsx::cell_address(row, column); }

// The data rows that hold an item (the one empty row of an empty board holds none).
std::vector<int> listed_rows(const app::ResultGrid& grid) {
  // Row 0 of the grid holds the titles, so the search starts at 1. A key is the contract's id, and
  // 0 marks a row without one.
  std::vector<int> rows;
  for (int row = 1; row < grid.row_count(); ++row)
    if (grid.row_key(row) != 0) rows.push_back(row);
  return rows;
}

// The due date a date, every other column a text.
QString format_of(int column) { return column == column::kDue ? office::xlsx::kDateNumberFormat : kText; }

}  // namespace

// The grid's column number selects the format, and the grid's own order is kept.
bool write_list_sheet(office::MyExcel& excel, const app::ResultGrid& grid, const app::RowStep& step,
                      const QByteArray& picture) {
  app::GridSheet sheet;
  sheet.format = format_of;
  sheet.picture = picture;
  return app::write_grid_sheet(excel, grid, step, sheet);
}

bool write_route_sheet(office::MyExcel& excel, const app::ResultGrid& grid, QDate today, const app::RowStep& step) {
  std::vector<int> rows = listed_rows(grid);
  // Masters and addresses in the byte order of their texts, as the grids sort; then by due date.
  const auto key = [&grid](int row, int col) { return db::to_win1251_lossy(grid.cell(col, row)); };
  // Bytes are compared as unsigned, because Cyrillic letters lie above 127 in Windows-1251 and a
  // signed char would put them before Latin ones. An empty master sorts first, so rows without a
  // master open the route.
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    const QByteArray ma = key(a, column::kMaster), mb = key(b, column::kMaster);
    if (ma != mb) return std::lexicographical_compare(ma.begin(), ma.end(), mb.begin(), mb.end(), [](char x, char y) {
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
    const QByteArray aa = key(a, column::kAddress), ab = key(b, column::kAddress);
    if (aa != ab) return std::lexicographical_compare(aa.begin(), aa.end(), ab.begin(), ab.end(), [](char x, char y) {
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
    // The cell holds the date as text, so it is parsed back; compared as text, a day-first date
    // would sort by day.
    return QDate::fromString(grid.cell(column::kDue, a), app::kDateFormat) <
           QDate::fromString(grid.cell(column::kDue, b), app::kDateFormat);
  });

  // The master is left out here because it stands in the line above each group.
  static constexpr std::array<int, 8> kColumns = {column::kAddress, column::kClient,   column::kPhone, column::kModel,
                                                  column::kFactoryNumber, column::kContract, column::kKind,
                                                  column::kDue};
  // Formats go to whole columns such as "A:A", chosen by the grid column that lands there and not
  // by the position on the sheet.
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    const QString letters = office::xlsx::column_letters(static_cast<int>(c));
    excel.excel_number_format(kSheet, letters + QLatin1Char(':') + letters, format_of(kColumns[c]));
  }
  excel.excel_set_cell(kSheet, QStringLiteral("A1"),
                       QStringLiteral("Маршрут по срокам на ") + today.toString(app::kDateFormat));
  excel.excel_font(kSheet, QStringLiteral("A1"), 12, true);
  QStringList values;
  for (const int col : kColumns) values << grid.cell(col, 0);
  // The titles come from the grid's row 0 and go to sheet row 3, under the title in row 1 and an
  // empty row 2.
  excel.excel_set_row(kSheet, 2, 0, values);
  excel.excel_font(kSheet, QStringLiteral("A3:") + office::xlsx::cell_address(2, static_cast<int>(kColumns.size()) - 1),
                   9, true);

  int out = 3;  // row 4 of the sheet
  QString master;
  bool first = true;
  for (const int row : rows) {
    const QString this_master = grid.cell(column::kMaster, row);
    // Rows of one master are adjacent after the sort, so a change of name starts a group. The flag
    // is needed for a first row without a master: its name equals the initial empty text, and the
    // group would get no heading.
    if (first || this_master != master) {
      master = this_master;
      first = false;
      const QString heading = master.isEmpty() ? QStringLiteral("Мастер не назначен") : QStringLiteral("Мастер: ") + master;
      excel.excel_set_cell(kSheet, address(out, 0), heading);
      excel.excel_font(kSheet, address(out, 0), 10, true);
      ++out;
    }
    values.clear();
    for (const int col : kColumns) values << grid.cell(col, row);
    excel.excel_set_row(kSheet, out, 0, values);
    // The step is optional. When it answers false the function leaves at once, before the margins
    // and print settings are applied.
    if (step && !step(out)) return false;
    ++out;
  }
  excel.excel_page_margins(kSheet);
  excel.excel_fit_for_print(kSheet, 3);
  return true;
}

}  // namespace forms::sroki
