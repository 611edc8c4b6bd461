#pragma once
// The spreadsheet service for table exports and the route sheet.
//
// A routine either builds a new workbook (written through libxlsxwriter when it is handed over)
// or fills a copy of a template workbook in its own XML. Every routine returns true when all it
// did succeeded and false otherwise; none throws, so a routine never stops its caller.
// excel_set_visible(true) saves the workbook to a new file in the output folder (the template
// itself is never written) and hands that file to the operator; a file that cannot be written
// is reported, nothing is handed over, and an older file is never touched.
//
// Values are given as texts and kept as the operator would read them (office/xlsx/cell_value.h):
// a plain number becomes a number, dd.mm.yyyy a date shown as a date whatever the column's
// number format, and every other text stays text ("08:30", "0012", a 20-digit factory number).

#include "office/xlsx/template_book.h"
#include "office/xlsx/workbook_model.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace office {

// Where finished workbooks go and how the operator gets them.
struct SpreadsheetOutput {
  std::filesystem::path folder;                                // new files are made here
  std::function<void(const std::filesystem::path&)> hand_over; // shows a saved file
  // Called while a new workbook is written (rows done, rows in all); false cancels it.
  std::function<bool(std::int64_t, std::int64_t)> progress;
  // Tells the operator why a workbook was not made or not saved (a template that cannot be
  // read, a file that cannot be written: "Не удалось записать файл <path>").
  std::function<void(const QString&)> report;
};

// Border edges, line styles and weights as the spreadsheet program numbers them.
namespace border {
inline constexpr int kLeft = 7, kTop = 8, kBottom = 9, kRight = 10, kInsideVertical = 11, kInsideHorizontal = 12;
inline constexpr int kContinuous = 1, kDash = -4115, kDot = -4118, kDouble = -4119, kDashDot = 4,
                     kDashDotDot = 5, kSlantDashDot = 13, kNone = -4142;
inline constexpr int kHairline = 1, kThin = 2, kMedium = -4138, kThick = 4;
}  // namespace border

inline constexpr int kPortrait = 1, kLandscape = 2;

class MyExcel {
 public:
  explicit MyExcel(SpreadsheetOutput output);
  MyExcel(MyExcel&&) noexcept;
  MyExcel& operator=(MyExcel&&) noexcept;
  ~MyExcel();

  // On a template the format routines change the formats of the cells they name (each cell's
  // own format copied with the change); whole columns and column widths are refused there.

  // Starts a new session of the service, dropping any workbook not handed over. False when the
  // output folder cannot be made.
  bool excel_create();
  // true: saves the workbook to a new file and hands it over. false: does nothing.
  bool excel_set_visible(bool flag);
  // A new workbook of one sheet, "Лист1".
  bool excel_add_workbook();
  // A copy of the template workbook, found as the other templates are (office/template_files.h:
  // "pl.xls" may be OOXML under that name or stand beside it as "pl.xlsx"); false when it is
  // missing or not a workbook.
  bool excel_open_workbook(const QString& path);
  bool excel_select_sheet(int sheet);
  bool excel_set_cell(int sheet, const QString& range, const QString& value);
  // The values of one row from a column on (row and column counted from 0), each as
  // excel_set_cell would write it; an empty value leaves its cell alone. For large tables: no
  // address is written out and read back.
  bool excel_set_row(int sheet, int row, int first_column, const QStringList& values);
  // Rows first_row … first_row + count - 1 (counted from 0) from column A on, their values given
  // by values(i, out) for the i-th of them (0 …) as excel_set_row takes them. On a new workbook
  // the rows are not held as cells: values is called once for each row when the sheet is fitted
  // for print (what it gives is kept compact for the saving), or as the workbook is saved
  // (excel_set_visible) when the sheet was not fitted or its cells or formats were changed after
  // the fitting, so what it reads must live until then; the saving's progress counts these rows
  // one by one. One such block a sheet. On a template the rows are written at once.
  bool excel_set_rows(int sheet, int first_row, int count, std::function<void(int i, QStringList& out)> values);
  // column counts from 1; width in the program's character units.
  bool excel_column_width(int sheet, int column, double width);
  bool excel_number_format(int sheet, const QString& range, const QString& format);
  bool excel_wrap_text(int sheet, const QString& range, bool flag);
  // Font "Arial Cyr" with the boldness and size.
  bool excel_font(int sheet, const QString& range, double size, bool bold);
  // 1 cm on the left, right, top and bottom.
  bool excel_page_margins(int sheet);
  // colour_index > 0 picks a colour of the program's 56-colour palette; otherwise colour is
  // taken, as the program's colour number (red + green·256 + blue·65536).
  bool excel_border(int sheet, const QString& range, int edge, int line_style, int weight, int colour_index,
                    int colour);
  bool excel_print_gridlines(int sheet, bool flag);
  bool excel_orientation(int sheet, int orientation);
  // On a template: count rows inserted above row (counted from 1), formatted as the row above
  // them; what stands below moves down. Refused on a new workbook.
  bool excel_insert_rows(int sheet, int row, int count);
  // A table on a new workbook made ready to print (office/xlsx/print_fit.h): landscape A4 one
  // page wide, the first heading_rows repeated on every page, columns fitted to their values up
  // to max_width (wider texts wrap; widths set before are kept as the least), rows as high as
  // their wrapped texts. Call it after the values and formats are written. False on a template.
  bool excel_fit_for_print(int sheet, int heading_rows, double max_width = kMaxFittedWidth);
  static constexpr double kMaxFittedWidth = 45;
  // A PNG picture on a new workbook, its top left corner at the cell (row and column counted
  // from 0), at its own size. False on a template or for an empty picture.
  bool excel_insert_picture(int sheet, int row, int column, const QByteArray& png);

  // The new file's name starts with this text (default: the template's name, or "Книга").
  void set_document_name(const QString& name) { document_name_ = name; }
  // The file saved by the last excel_set_visible(true); empty when none was saved.
  const std::filesystem::path& saved_file() const { return saved_; }
  // True when the last save was cancelled through the progress callback.
  bool cancelled() const { return cancelled_; }

 private:
  xlsx::Sheet* sheet(int index);
  void report(const QString& text) const;
  // The change on the template's cells or on the new workbook's.
  bool restyle(int index, const xlsx::Range& range, const xlsx::StyleChange& change);
  template <typename F>
  bool guarded(F&& f) noexcept;

  SpreadsheetOutput output_;
  bool created_ = false;
  std::unique_ptr<xlsx::Workbook> book_;
  std::unique_ptr<xlsx::TemplateBook> template_;
  QString template_name_;
  QString document_name_;
  std::filesystem::path saved_;
  bool cancelled_ = false;
};

}  // namespace office
