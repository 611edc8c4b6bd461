/*
 * Writes the register grid to sheet 1 of a workbook in two forms: column for column, or rearranged
 * into a fixed eleven-column sheet. Both find a grid column by the code at the start of its title,
 * so they follow whatever columns are in the grid. The first hands formats and contract conversion
 * to app::write_grid_sheet as callbacks; the second writes its cells, borders and page set-up
 * itself. Each reports through its result whether the writing was completed.
 */
#include "forms/reestr_/register_export.h"

#include "app/contract_number.h"
#include "app/result_grid.h"
#include "forms/reestr_/register_columns.h"
#include "forms/reestr_/register_grid.h"
#include "office/MyExcel.h"
#include "office/numtext.h"
#include "office/xlsx/cell_value.h"
#include "office/xlsx/sheet_range.h"

#include <array>

namespace forms::reestr {

namespace {

constexpr int kSheet = 1;
constexpr int kBlack = 0;

// Row and column count from 0 here, so address(0, 0) is A1; the ranges spelled out as text below
// count rows from 1.
QString address(int row, int column) { return office::xlsx::cell_address(row, column); }

const QString kText = QStringLiteral("@");
const QString kWhole = QStringLiteral("0");
const QString kAmount = QStringLiteral("0.00");

// The number format of a grid column by its code: identifiers, names and addresses are texts
// whatever their digits, the tariff amount a number with two decimals, dates dates; the ordinal
// column (no code) a whole number.
QString format_of_code(int code) {
  // The codes without a name in column_code stand as plain numbers and must stay in step with
  // value_of in register_grid.cpp.
  switch (code) {
    case 0: return kWhole;
    case column_code::kRegisterDate:
    case 19:  // version passport date
    case 22:  // EKLZ date
      return office::xlsx::kDateNumberFormat;
    case column_code::kTariffAmount: return kAmount;
    default: return kText;
  }
}

}  // namespace

// The number is padded with zeros to four digits and the suffix follows the slash: number 12 with
// suffix 3 becomes "0012 /3".
QString exported_contract(const QString& grid_text) {
  const app::ContractNumber n = app::parse_contract_number(grid_text);
  return office::pad_left(n.number, QLatin1Char('0'), 4) + QStringLiteral(" /") + n.suffix;
}

bool write_import_sheet(office::MyExcel& excel, const app::ResultGrid& grid, const app::RowStep& step,
                        const QByteArray& picture) {
  // This is -1 when the grid has no contract column; no column index equals it, so every text then
  // passes through unchanged.
  const int contract = grid_column_of(grid, column_code::kContract);
  app::GridSheet sheet;
  sheet.picture = picture;
  // Row 0 of the grid holds the titles, and the code in the title picks the format.
  sheet.format = [&grid](int column) { return format_of_code(register_column_code(grid.cell(column, 0))); };
  sheet.exported = [contract](int column, const QString& shown) {
    return column == contract ? exported_contract(shown) : shown;
  };
  return app::write_grid_sheet(excel, grid, step, sheet);
}

bool write_register_sheet(office::MyExcel& excel, const app::ResultGrid& grid, const app::RowStep& step) {
  using namespace office::border;
  excel.excel_font(kSheet, QStringLiteral("A:K"), 8, true);
  // Numbers, registration numbers, contracts and holograms are texts; the register date a date.
  excel.excel_number_format(kSheet, QStringLiteral("A:A"), kWhole);
  excel.excel_number_format(kSheet, QStringLiteral("B:C"), kText);
  excel.excel_number_format(kSheet, QStringLiteral("D:D"), office::xlsx::kDateNumberFormat);
  excel.excel_number_format(kSheet, QStringLiteral("E:K"), kText);
  static const char* const kHeadings[] = {"п.п.", "Тип ККМ", "Зав. № ", "Дата вып.", "№ дог.", "РНМ",
                                          "Зав. № ЭКЛЗ", "Рег. № ЭКЛЗ", "Место установки", "СО", "ГР"};
  for (int col = 0; col < 11; ++col) excel.excel_set_cell(kSheet, address(0, col), QString::fromUtf8(kHeadings[col]));

  // Grid column for each code, looked up once before the rows; -1 marks a code whose column is not
  // in the grid, and value then gives an empty text.
  std::array<int, kLastColumnCode + 1> at{};
  for (int code = 1; code <= kLastColumnCode; ++code) at[static_cast<std::size_t>(code)] = grid_column_of(grid, code);
  const auto value = [&](int code, int row) {
    const int col = at[static_cast<std::size_t>(code)];
    return col < 0 ? QString() : grid.cell(col, row);
  };
  // The row is the sheet's own number, counted from 1. An empty text writes no cell at all.
  const auto put = [&](int row, char column, const QString& text) {
    if (!text.isEmpty()) excel.excel_set_cell(kSheet, QLatin1Char(column) + QString::number(row), text);
  };

  const int last = grid.row_count() - 1;  // the last data row
  for (int r = 1; r <= last; ++r) {
    // Grid row 0 holds titles and sheet row 1 the headings, so data row r lands on sheet row r +
    // 1: the first contract has ordinal 1 and stands in row 2.
    const int n = r + 1;
    excel.excel_border(kSheet, QStringLiteral("A%1:K%1").arg(n), kBottom, kDouble, kThin, 0, kBlack);
    put(n, 'A', QString::number(r));
    put(n, 'E', value(column_code::kContract, r));
    put(n, 'B', value(column_code::kModel, r));
    const QString factory = value(column_code::kFactoryNumber, r);
    // An empty number stays empty so that put skips it; with the apostrophe added it would no
    // longer count as empty.
    put(n, 'C', factory.isEmpty() ? factory : QLatin1Char('\'') + factory);
    put(n, 'D', value(column_code::kRegisterDate, r));
    if (at[column_code::kStreet] >= 0) {
      QString place = value(column_code::kTown, r) + QLatin1Char(',') + value(column_code::kStreet, r);
      const QString house = value(column_code::kHouse, r);
      if (house != QLatin1String("0")) place += QLatin1Char(',') + house;
      place += QLatin1Char(',') + value(column_code::kPlace, r);
      put(n, 'I', place);
    }
    put(n, 'K', value(column_code::kGrNumber, r) + QLatin1Char('/') + value(column_code::kGrYear, r));
    put(n, 'J', value(column_code::kSoNumber, r) + QLatin1Char('/') + value(column_code::kSoYear, r));
    put(n, 'G', value(column_code::kEklzFactoryNumber, r));
    put(n, 'H', value(column_code::kEklzRegistrationNumber, r));
    // The step is optional and runs after its row is written. When it returns false the writing
    // ends here, so the widths, heading borders and page set-up below are not applied.
    if (step && !step(r)) return false;
  }

  static const double kWidths[] = {3, 16, 10, 9, 7, 8, 15, 13, 30, 10, 10};
  // Sheet columns count from 1 in this call, the array from 0.
  for (int col = 1; col <= 11; ++col) excel.excel_column_width(kSheet, col, kWidths[col - 1]);
  excel.excel_print_gridlines(kSheet, true);
  excel.excel_wrap_text(kSheet, QStringLiteral("I:I"), true);
  excel.excel_orientation(kSheet, office::kLandscape);

  excel.excel_border(kSheet, QStringLiteral("A1:K1"), kBottom, kDouble, kMedium, 0, kBlack);
  excel.excel_border(kSheet, QStringLiteral("A1"), kLeft, kDouble, kMedium, 0, kBlack);
  for (char c = 'A'; c <= 'K'; ++c)
    excel.excel_border(kSheet, QLatin1Char(c) + QStringLiteral("1"), kRight, kDouble, kMedium, 0, kBlack);
  excel.excel_border(kSheet, QStringLiteral("A1:K1"), kTop, kDouble, kMedium, 0, kBlack);
  // The sheet row of the last contract: a grid of five rows, titles included, has last = 4 and
  // ends in sheet row 5.
  const int last_row = last + 1;
  for (char c = 'A'; c <= 'K'; ++c)
    excel.excel_border(kSheet, QStringLiteral("%1%2:%1%3").arg(QLatin1Char(c)).arg(2).arg(last_row), kRight, kDouble,
                       kThin, 0, kBlack);
  // Replaces the font given to A:K at the start for the place cells, so it has to come after that
  // call; I1 keeps the heading font.
  excel.excel_font(kSheet, QStringLiteral("I2:I%1").arg(last_row), 8, false);
  excel.excel_page_margins(kSheet);
  excel.excel_fit_for_print(kSheet, 1);
  return true;
}

}  // namespace forms::reestr
