#pragma once
// Status bars with numbered panels, as the forms had them: panel i is the i-th label of the bar,
// made on first use together with the panels before it.

#include <QString>

class QLabel;
class QStatusBar;

namespace app {

QLabel& status_panel(QStatusBar& bar, int index);
void set_status_panel(QStatusBar& bar, int index, const QString& text);
// The text of a panel; empty when the bar has no such panel.
QString status_panel_text(const QStatusBar& bar, int index);

}  // namespace app
