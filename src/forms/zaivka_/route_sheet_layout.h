#pragma once
// Where the route-sheet workbook (templates/pl.xlsx) keeps its fields; shared by the window that
// fills a copy of it and the tool that makes it (tools/route_template).

namespace forms::route_sheet {

inline constexpr const char* kTemplateName = "pl.xls";  // "pl.xlsx" beside it is found as well
inline constexpr const char* kDateCell = "B3";
inline constexpr const char* kMasterCell = "E3";
inline constexpr const char* kCarCell = "B4";
inline constexpr const char* kFuelCell = "E4";
inline constexpr int kTitleRow = 6;        // the column titles, counted from 1
inline constexpr int kFirstRouteRow = 7;   // the first row of the route
inline constexpr int kRouteRows = 20;      // rows drawn for the route on the blank
inline constexpr int kColumns = 8;         // № … Подпись заказчика, A to H

}  // namespace forms::route_sheet
