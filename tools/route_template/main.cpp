// Writes the blank route sheet, templates/pl.xlsx: a technician's daily route in Russian with a
// header (date, technician, car, fuel), the route table and the signatures. The cells the
// requests window fills are named in src/forms/zaivka_/route_sheet_layout.h.
//
//   ctokkm-route-template <file.xlsx>

#include "forms/zaivka_/route_sheet_layout.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <ctime>

namespace {

namespace layout = forms::route_sheet;

// Titles and widths share the column index, so a change to the column order has to be made in both
// arrays.
const char* const kTitles[layout::kColumns] = {"№", "Клиент", "Адрес", "Заявка", "Приб.", "Отб.",
                                               "Проделанная работа", "Подпись заказчика"};
const double kWidths[layout::kColumns] = {6, 24, 30, 30, 7, 7, 30, 16};

// Each call makes a separate format owned by the workbook and released when it closes. Callers can
// therefore adjust the result further without affecting other cells.
lxw_format* format(lxw_workbook* wb, bool bold, double size, bool border, bool wrap) {
  lxw_format* f = workbook_add_format(wb);
  format_set_font_name(f, "Arial");
  format_set_font_size(f, size);
  if (bold) format_set_bold(f);
  if (border) format_set_border(f, LXW_BORDER_THIN);
  if (wrap) format_set_text_wrap(f);
  // Vertical and horizontal alignment are separate properties, so a later centre or left setting
  // keeps this one.
  format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <file.xlsx>\n", argv[0]);
    return 2;
  }
  // The workbook is built in memory; the file is written by workbook_close at the end.
  lxw_workbook* wb = workbook_new(argv[1]);
  if (!wb) return 1;
  // A fixed creation time, so that the file's properties do not change from run to run.
  static char kTitle[] = "Путевой лист";
  // Zeroing the structure leaves the properties not set below as null, which the library treats as
  // absent.
  lxw_doc_properties properties = {};
  properties.title = kTitle;
  properties.created = 1230768000;  // 01.01.2009
  workbook_set_properties(wb, &properties);

  lxw_worksheet* ws = workbook_add_worksheet(wb, "Путевой лист");
  lxw_format* title = format(wb, true, 14, false, false);
  format_set_align(title, LXW_ALIGN_CENTER);
  lxw_format* caption = format(wb, true, 10, false, false);
  lxw_format* field = format(wb, false, 10, false, false);
  format_set_bottom(field, LXW_BORDER_THIN);
  lxw_format* date = format(wb, false, 10, false, false);
  format_set_bottom(date, LXW_BORDER_THIN);
  // The date cell stays blank in the template, but its format is stored, so a date number put
  // there later shows as day, month and year. Left alignment overrides the default right alignment
  // of numbers.
  format_set_num_format(date, "dd.mm.yyyy");
  format_set_align(date, LXW_ALIGN_LEFT);
  lxw_format* heading = format(wb, true, 9, true, true);
  format_set_align(heading, LXW_ALIGN_CENTER);
  lxw_format* cell = format(wb, false, 9, true, true);
  lxw_format* plain = format(wb, false, 10, false, false);

  // Library rows and columns count from 0, so row 2 in the calls below is the sheet's row 3.
  for (int c = 0; c < layout::kColumns; ++c) worksheet_set_column(ws, c, c, kWidths[c], nullptr);
  worksheet_merge_range(ws, 0, 0, 0, layout::kColumns - 1, "ПУТЕВОЙ ЛИСТ МЕХАНИКА", title);
  worksheet_write_string(ws, 2, 0, "Дата", caption);
  // A blank cell is kept in the file only because it carries a format; here that gives the line to
  // write on.
  worksheet_write_blank(ws, 2, 1, date);
  worksheet_write_string(ws, 2, 3, "Механик", caption);
  worksheet_merge_range(ws, 2, 4, 2, 6, "", field);
  worksheet_write_string(ws, 3, 0, "Машина", caption);
  worksheet_write_blank(ws, 3, 1, field);
  worksheet_write_string(ws, 3, 3, "Заправка, л", caption);
  worksheet_write_blank(ws, 3, 4, field);

  // The layout counts rows from 1, as the sheet shows them, and the library from 0, hence the −1
  // here and for the route rows.
  const int title_row = layout::kTitleRow - 1;
  for (int c = 0; c < layout::kColumns; ++c) worksheet_write_string(ws, title_row, c, kTitles[c], heading);
  for (int r = 0; r < layout::kRouteRows; ++r) {
    const int row = layout::kFirstRouteRow - 1 + r;
    // The height is fixed at 30 points, room for about two lines of the wrapped 9-point text.
    worksheet_set_row(ws, row, 30, nullptr);
    for (int c = 0; c < layout::kColumns; ++c) worksheet_write_blank(ws, row, c, cell);
  }
  // The extra 1 leaves an empty row under the table. If the first route row were 6 and there were
  // 10 of them, they would take indexes 5 to 14 and the signatures index 16.
  const int sign_row = layout::kFirstRouteRow - 1 + layout::kRouteRows + 1;
  worksheet_write_string(ws, sign_row, 0, "Механик ____________________", plain);
  worksheet_write_string(ws, sign_row, 4, "Диспетчер ____________________", plain);

  worksheet_set_landscape(ws);
  worksheet_set_paper(ws, 9);  // A4
  // The library takes margins in inches, so 1 / 2.54 is one centimetre.
  worksheet_set_margins(ws, 1 / 2.54, 1 / 2.54, 1 / 2.54, 1 / 2.54);
  // One page wide, with 0 meaning as many pages long as needed.
  worksheet_fit_to_pages(ws, 1, 0);
  // Prints the heading row again at the top of every page when the table runs over.
  worksheet_repeat_rows(ws, title_row, title_row);
  // Closing writes the file and frees the workbook with its formats, so an unwritable path shows
  // up only here, as exit code 1.
  return workbook_close(wb) == LXW_NO_ERROR ? 0 : 1;
}
