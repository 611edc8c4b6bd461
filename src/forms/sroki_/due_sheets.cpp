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

constexpr int kSheet = 1;

// A value written as a text whatever it looks like (a leading apostrophe marks a text).
QString as_text(const QString& value) { return value.isEmpty() ? value : QLatin1Char('\'') + value; }

QString address(int row, int column) { return office::xlsx::cell_address(row, column); }

// The data rows that hold an item (the one empty row of an empty board holds none).
std::vector<int> listed_rows(const app::ResultGrid& grid) {
  std::vector<int> rows;
  for (int row = 1; row < grid.row_count(); ++row)
    if (grid.row_key(row) != 0) rows.push_back(row);
  return rows;
}

void set_up_page(office::MyExcel& excel, const std::vector<double>& widths, int heading_row) {
  for (std::size_t c = 0; c < widths.size(); ++c) excel.excel_column_width(kSheet, static_cast<int>(c) + 1, widths[c]);
  const QString last_column = office::xlsx::column_letters(static_cast<int>(widths.size()) - 1);
  const QString row = QString::number(heading_row);
  excel.excel_font(kSheet, QStringLiteral("A") + row + QLatin1Char(':') + last_column + row, 10, true);
  excel.excel_print_gridlines(kSheet, true);
  excel.excel_orientation(kSheet, office::kLandscape);
  excel.excel_page_margins(kSheet);
}

}  // namespace

bool write_list_sheet(office::MyExcel& excel, const app::ResultGrid& grid, const RowStep& step) {
  QStringList values;
  for (int col = 0; col < column::kCount; ++col) values << grid.cell(col, 0);
  excel.excel_set_row(kSheet, 0, 0, values);
  int out = 1;
  for (const int row : listed_rows(grid)) {
    values.clear();
    for (int col = 0; col < column::kCount; ++col)
      values << (col == column::kDue ? grid.cell(col, row) : as_text(grid.cell(col, row)));
    excel.excel_set_row(kSheet, out, 0, values);
    if (step && !step(out)) return false;
    ++out;
  }
  set_up_page(excel, {11, 13, 30, 9, 40, 14, 16, 13, 14}, 1);
  excel.excel_wrap_text(kSheet, QStringLiteral("E:E"), true);
  return true;
}

bool write_route_sheet(office::MyExcel& excel, const app::ResultGrid& grid, QDate today, const RowStep& step) {
  std::vector<int> rows = listed_rows(grid);
  // Masters and addresses in the byte order of their texts, as the grids sort; then by due date.
  const auto key = [&grid](int row, int col) { return db::to_win1251_lossy(grid.cell(col, row)); };
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    const QByteArray ma = key(a, column::kMaster), mb = key(b, column::kMaster);
    if (ma != mb) return std::lexicographical_compare(ma.begin(), ma.end(), mb.begin(), mb.end(), [](char x, char y) {
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
    const QByteArray aa = key(a, column::kAddress), ab = key(b, column::kAddress);
    if (aa != ab) return std::lexicographical_compare(aa.begin(), aa.end(), ab.begin(), ab.end(), [](char x, char y) {
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
    return QDate::fromString(grid.cell(column::kDue, a), app::kDateFormat) <
           QDate::fromString(grid.cell(column::kDue, b), app::kDateFormat);
  });

  static constexpr std::array<int, 8> kColumns = {column::kAddress, column::kClient,   column::kPhone, column::kModel,
                                                  column::kFactoryNumber, column::kContract, column::kKind,
                                                  column::kDue};
  excel.excel_set_cell(kSheet, QStringLiteral("A1"),
                       QStringLiteral("Маршрут по срокам на ") + today.toString(app::kDateFormat));
  excel.excel_font(kSheet, QStringLiteral("A1"), 12, true);
  QStringList values;
  for (const int col : kColumns) values << grid.cell(col, 0);
  excel.excel_set_row(kSheet, 2, 0, values);

  int out = 3;  // row 4 of the sheet
  QString master;
  bool first = true;
  for (const int row : rows) {
    const QString this_master = grid.cell(column::kMaster, row);
    if (first || this_master != master) {
      master = this_master;
      first = false;
      const QString heading = master.isEmpty() ? QStringLiteral("Мастер не назначен") : QStringLiteral("Мастер: ") + master;
      excel.excel_set_cell(kSheet, address(out, 0), heading);
      excel.excel_font(kSheet, address(out, 0), 10, true);
      ++out;
    }
    values.clear();
    for (const int col : kColumns) values << (col == column::kDue ? grid.cell(col, row) : as_text(grid.cell(col, row)));
    excel.excel_set_row(kSheet, out, 0, values);
    if (step && !step(out)) return false;
    ++out;
  }
  set_up_page(excel, {40, 28, 14, 16, 13, 9, 13, 11}, 3);
  excel.excel_wrap_text(kSheet, QStringLiteral("A4:A%1").arg(std::max(out, 4)), true);
  return true;
}

}  // namespace forms::sroki
