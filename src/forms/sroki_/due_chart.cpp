/*
 * Tallies the EKLZ and sticker items twice over the same twelve months, once by master and once by
 * kind, so the stack and the lines rest on the same work. Visits and items due after the span
 * enter neither tally.
 */
#include "forms/sroki_/due_chart.h"

#include <algorithm>

namespace forms::sroki {

app::MonthChartData due_chart(const std::vector<DueRegister>& registers, const std::vector<DueItem>& items,
                              QDate today) {
  // With today at 20 May 2024 the span runs from 1 May 2024 to 30 April 2025, both ends included.
  const QDate first(today.year(), today.month(), 1);
  const QDate last = first.addMonths(kChartMonths).addDays(-1);
  app::MonthTally by_master, by_kind;
  const QString nobody = QStringLiteral("Без мастера");
  for (const DueItem& item : items) {
    if (item.kind == DueKind::Visit || item.due > last) continue;
    const QDate month = std::max(item.due, first);
    const QString& master = registers[static_cast<std::size_t>(item.register_index)].master_name;
    by_master.add(month, master.isEmpty() ? nobody : master);
    by_kind.add(month, kind_text(item.kind));
  }
  app::MonthChartData data;
  data.title = QStringLiteral("Сроки на двенадцать месяцев");
  data.value_title = QStringLiteral("Работ");
  data.months = app::months_between(first, last);
  data.stacked = by_master.series(first, last);
  data.lines = by_kind.series(first, last, {kind_text(DueKind::Eklz), kind_text(DueKind::Sticker)});
  return data;
}

}  // namespace forms::sroki
