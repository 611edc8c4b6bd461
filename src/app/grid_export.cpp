#include "app/grid_export.h"

#include "app/result_grid.h"
#include "app/spreadsheet.h"
#include "office/MyExcel.h"
#include "office/xlsx/sheet_range.h"

#include <exception>
#include <memory>

namespace app {

namespace {

constexpr int kSheet = 1;

}  // namespace

void export_workbook(TDM& tdm, const QString& name, int rows,
                     const std::function<bool(std::int64_t done, std::int64_t total)>& go_on,
                     const SheetWriting& write) {
  office::MyExcel excel = spreadsheet(tdm, go_on);
  excel.set_document_name(name);
  // Without the spreadsheet service nothing is done and nothing shown.
  if (!excel.excel_create()) return;
  if (excel.excel_add_workbook()) excel.excel_select_sheet(kSheet);
  const RowStep step = [&go_on, rows](int row) { return !go_on || go_on(row, rows); };
  // Stopped by the operator: the workbook is dropped, no file is made.
  if (!write(excel, step)) return;
  excel.excel_set_visible(true);
}

bool write_grid_sheet(office::MyExcel& excel, const ResultGrid& grid, const RowStep& step, const GridSheet& sheet) {
  // Each row's progress is told as the workbook is saved, when the rows are written.
  Q_UNUSED(step);
  const int columns = grid.column_count();
  if (sheet.format) {
    for (int col = 0; col < columns; ++col) {
      const QString format = sheet.format(col);
      const QString letters = office::xlsx::column_letters(col);
      if (!format.isEmpty()) excel.excel_number_format(kSheet, letters + QLatin1Char(':') + letters, format);
    }
  }
  QStringList titles;
  for (int col = 0; col < columns; ++col) titles << grid.cell(col, 0);
  excel.excel_set_row(kSheet, 0, 0, titles);
  // The data rows are read from the grid as the sheet is fitted and written, never held a second
  // time: a row's values are the grid's own texts (no copy of each cell), read before the next
  // row is asked for, while the grid stays as it is. What exported refuses (it throws) is found
  // by the fitting, which reads every row, and stops the export from here.
  const auto refused = std::make_shared<std::exception_ptr>();
  excel.excel_set_rows(kSheet, 1, grid.row_count() - 1,
                       [&grid, exported = sheet.exported, columns, refused](int i, QStringList& values) {
                         const int row = i + 1;
                         try {
                           for (int col = 0; col < columns; ++col) {
                             const QStringView view = grid.cell_view(col, row);
                             const QString shown = QString::fromRawData(view.data(), view.size());
                             values << (exported ? exported(col, shown) : shown);
                           }
                         } catch (...) {
                           if (!*refused) *refused = std::current_exception();
                           values.clear();
                         }
                       });
  excel.excel_font(kSheet, QStringLiteral("A1:%1").arg(office::xlsx::cell_address(0, columns - 1)), 9, true);
  excel.excel_page_margins(kSheet);
  excel.excel_fit_for_print(kSheet, 1);
  if (!sheet.picture.isEmpty()) excel.excel_insert_picture(kSheet, 0, columns + 1, sheet.picture);
  if (*refused) std::rethrow_exception(*refused);
  return true;
}

}  // namespace app
