#pragma once
// The column items of the register: each checked item adds one or more grid columns, and every
// column title begins with its column code (1 to 26), by which selection, export and the register
// sheet find the column again.

#include <QString>

#include <array>
#include <vector>

namespace forms {

struct RegisterColumn {
  int code;
  QString title;
};

struct RegisterColumnItem {
  QString text;          // the item as the check list shows it
  const char* ini_key;   // key in section "reestr" of the database ini file; null: starts unchecked
  bool checked_by_default;
  std::vector<RegisterColumn> columns;
};

// The nineteen items in their order.
const std::vector<RegisterColumnItem>& register_column_items();

// The number before the first point of a column title; 0 when the title has none ("№").
int register_column_code(const QString& title);

// The values of one listed contract, by column code (index 0 unused).
inline constexpr int kLastColumnCode = 26;
using RegisterValues = std::array<QString, kLastColumnCode + 1>;

// Column codes the windows refer to by name.
namespace column_code {
inline constexpr int kContract = 1;
inline constexpr int kModel = 4;
inline constexpr int kFactoryNumber = 5;
inline constexpr int kRegisterDate = 6;
inline constexpr int kStreet = 7;
inline constexpr int kHouse = 8;
inline constexpr int kPlace = 9;
inline constexpr int kTown = 10;
inline constexpr int kGrNumber = 13;
inline constexpr int kGrYear = 14;
inline constexpr int kSoNumber = 15;
inline constexpr int kSoYear = 16;
inline constexpr int kEklzFactoryNumber = 20;
inline constexpr int kEklzRegistrationNumber = 21;
inline constexpr int kTariffAmount = 26;
}  // namespace column_code

}  // namespace forms
