#pragma once
// The board's chart: the work to plan over the coming twelve months, the EKLZ ends and the СО
// sticker renewals by month, stacked by master, with a line of each kind. An item already overdue
// is work of the current month.

#include "app/charts.h"
#include "forms/sroki_/due_items.h"

#include <QDate>

#include <vector>

namespace forms::sroki {

inline constexpr int kChartMonths = 12;

// The chart of the items (those the board shows), today's month first.
app::MonthChartData due_chart(const std::vector<DueRegister>& registers, const std::vector<DueItem>& items,
                              QDate today);

}  // namespace forms::sroki
