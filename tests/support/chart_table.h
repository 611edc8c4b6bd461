#pragma once
// A chart's series as "name: v1 v2 …", one line per series, for tables of expected chart values.

#include "app/charts.h"

#include <QStringList>

#include <vector>

namespace support {

inline QStringList chart_table(const std::vector<app::ChartSeries>& series) {
  QStringList out;
  for (const app::ChartSeries& s : series) {
    QStringList values;
    for (double v : s.values) values << QString::number(v);
    out << s.name + ": " + values.join(' ');
  }
  return out;
}

}  // namespace support
