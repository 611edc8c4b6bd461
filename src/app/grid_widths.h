#pragma once
// The column widths an operator gave a grid, kept per user in ~/.config/ctokkm/grids.ini. A grid
// is named by its window and its own object name, and each set of column titles it shows is kept
// apart (a grid that changes its columns keeps the widths of each).

#include <QString>
#include <QStringList>

#include <vector>

namespace app {

// The key of a grid's widths: "window/grid/" and a digest of its titles.
QString grid_widths_key(const QString& window, const QString& grid, const QStringList& titles);
// The widths kept under key; empty when none are kept or their count differs from columns.
std::vector<int> kept_grid_widths(const QString& key, int columns);
void keep_grid_widths(const QString& key, const std::vector<int>& widths);

}  // namespace app
