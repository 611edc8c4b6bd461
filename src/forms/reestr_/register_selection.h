#pragma once
// The register's selection statement from the filters that are on: constant fragments joined in a
// fixed order, every value bound. A filter that is off adds no condition and no join.

#include "db/param.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace forms {

struct DatePeriod {
  QDate from;
  QDate to;
};

struct RegisterFilters {
  std::optional<int> number;     // dognum
  std::optional<int> pseudonym;  // descrid
  std::optional<int> master;     // sotrid
  std::optional<int> status;     // statusdogid
  std::optional<int> street;     // streetid
  std::optional<QString> house;
  std::optional<int> town;       // citiid
  std::optional<int> client;     // klientid
  std::optional<QString> place;  // installation place
  bool place_exact = true;       // "Точно": equal; otherwise contains
  std::optional<int> model;      // kktid
  std::optional<int> so_year;    // year of the active SO hologram
  bool so_before = false;        // "NOT": SO holograms of 2000 to the year before
  std::optional<DatePeriod> eklz;
  std::optional<DatePeriod> visits;
};

struct Selection {
  QString sql;
  std::vector<db::Param> params;
};

Selection register_selection(const RegisterFilters& filters);

// The EKLZ period always covers whole months: the first day of the first month to the last day of
// the last.
DatePeriod whole_months(const DatePeriod& period);

}  // namespace forms
