/*
 * Turns the filters that are on into one SQL text and a list of values that grows in step with it.
 * Values are pushed in the order of their fragments, so moving a fragment means moving its values
 * too. The visit period comes first because its join stands before the WHERE part.
 */
#include "forms/reestr_/register_selection.h"

#include "db/like.h"
#include "forms/reestr_/reestr_sql.h"

namespace forms {

namespace sql = reestr_sql;

DatePeriod whole_months(const DatePeriod& period) {
  const QDate first(period.from.year(), period.from.month(), 1);
  const QDate last_month(period.to.year(), period.to.month(), 1);
  // Stepping to the next month and back one day copes with any month length: 10.02.2024 gives
  // 01.02, 01.03 and then 29.02.2024.
  return {first, last_month.addMonths(1).addDays(-1)};
}

Selection register_selection(const RegisterFilters& f) {
  Selection s;
  s.sql = sql::kSelectionHead;
  if (f.visits) {
    s.sql += sql::kVisitJoin;
    s.params.emplace_back(f.visits->from);
    s.params.emplace_back(f.visits->to);
  }
  s.sql += sql::kWhere;
  const auto add = [&s](const QString& fragment, const db::Param& value) {
    s.sql += fragment;
    s.params.push_back(value);
  };
  if (f.number) add(sql::kByNumber, *f.number);
  if (f.pseudonym) add(sql::kByPseudonym, *f.pseudonym);
  if (f.master) add(sql::kByMaster, *f.master);
  if (f.status) add(sql::kByStatus, *f.status);
  if (f.street) add(sql::kByStreet, *f.street);
  if (f.house) add(sql::kByHouse, *f.house);
  if (f.town) add(sql::kByTown, *f.town);
  if (f.client) add(sql::kByClient, *f.client);
  if (f.place) {
    if (f.place_exact)
      add(sql::kByPlace, *f.place);
    else
      add(sql::kByPlacePart, db::like_contains(*f.place));
  }
  if (f.model) add(sql::kByModel, *f.model);
  if (f.so_year) {
    // For 2024, so_before gives 01.01.2000 to 31.12.2023; without it the range is 01.01.2024 to
    // 31.12.2024.
    const int last = f.so_before ? *f.so_year - 1 : *f.so_year;
    const int first = f.so_before ? 2000 : *f.so_year;
    s.sql += sql::kBySoYear;
    s.params.emplace_back(QDate(first, 1, 1));
    s.params.emplace_back(QDate(last, 12, 31));
  }
  if (f.eklz) {
    s.sql += sql::kByEklzPeriod;
    s.params.emplace_back(f.eklz->from);
    s.params.emplace_back(f.eklz->to);
  }
  s.sql += sql::kSelectionOrder;
  return s;
}

}  // namespace forms
