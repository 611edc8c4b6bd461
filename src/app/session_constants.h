#pragma once
// The 18 program-wide default ids kept in CONSTPROG, read once at start, and the two due-date
// settings kept beside them.

#include <array>
#include <string_view>

namespace app {

struct SessionConstants {
  int dogtrue = 0;              // row 2: contract status "in force"
  int dogfalse = 0;             // row 3: contract status "terminated"
  int city_open = 0;            // row 4: default town
  int mast_open = 0;            // row 5: default master of contracts
  int mastpv_open = 0;          // row 6: default master of version passports
  int mastzv_open = 0;          // row 7: default employee taking requests
  int kkt_open = 0;             // row 8: default register model
  int dogtype_open = 0;         // row 9: default contract type
  int typett_open = 0;          // row 10: default kind of trade point
  int tarif_open = 0;           // row 11: default tariff
  int descr_open = 0;           // row 12: default pseudonym
  int klientnotiddog_open = 0;  // row 13: client row of unregistered callers
  int typedescr_open = 0;       // row 14: default kind of activity
  int ifns_open = 0;            // row 15: default tax inspectorate
  int cto_open = 0;             // row 16: client row of the centre itself
  int mastkm2_open = 0;         // row 32: default master of zeroing acts
  int masteklz_open = 0;        // row 33: default master of EKLZ replacement
  int typekm2_open = 0;         // row 34: default kind of zeroing act
  int eklz_life_months = 13;    // row 35: service life of an EKLZ from its activation, months
  int amber_days = 30;          // row 36: a due date this many days ahead or nearer is shown as near
};

struct SessionConstantRow {
  int row;                      // CONSTPROGid
  std::string_view name;        // ini key in section const (rows 32-34 have none there)
  int SessionConstants::*value;
};

// In the order start-up reads them.
inline constexpr std::array<SessionConstantRow, 18> kSessionConstantRows = {{
    {2, "dogtrue", &SessionConstants::dogtrue},
    {3, "dogfalse", &SessionConstants::dogfalse},
    {4, "city_open", &SessionConstants::city_open},
    {5, "mast_open", &SessionConstants::mast_open},
    {6, "mastpv_open", &SessionConstants::mastpv_open},
    {7, "mastzv_open", &SessionConstants::mastzv_open},
    {32, "mastkm2_open", &SessionConstants::mastkm2_open},
    {33, "masteklz_open", &SessionConstants::masteklz_open},
    {34, "typekm2_open", &SessionConstants::typekm2_open},
    {8, "kkt_open", &SessionConstants::kkt_open},
    {9, "dogtype_open", &SessionConstants::dogtype_open},
    {10, "typett_open", &SessionConstants::typett_open},
    {11, "tarif_open", &SessionConstants::tarif_open},
    {12, "descr_open", &SessionConstants::descr_open},
    {13, "klientnotiddog_open", &SessionConstants::klientnotiddog_open},
    {14, "typedescr_open", &SessionConstants::typedescr_open},
    {15, "ifns_open", &SessionConstants::ifns_open},
    {16, "cto_open", &SessionConstants::cto_open},
}};

// The due-date settings: numbers, not ids. A database without the row, or with a value that is
// not a number in range, keeps the default.
struct DueSettingRow {
  int row;                      // CONSTPROGid
  std::string_view name;        // constprogname
  std::string_view description; // constprogdescr
  int SessionConstants::*value;
  int fallback;                 // the default
  int lowest, highest;          // the range the settings window accepts
};

inline constexpr std::array<DueSettingRow, 2> kDueSettingRows = {{
    {35, "EKLZ_LIFE", "Срок службы ЭКЛЗ, месяцев", &SessionConstants::eklz_life_months, 13, 1, 120},
    {36, "DUE_SOON_DAYS", "Срок близок, дней", &SessionConstants::amber_days, 30, 0, 365},
}};

// The constant of a CONSTPROG row, or nullptr for a row that holds none.
int* session_constant(SessionConstants& constants, int row);

}  // namespace app
