#include "app/status_bar.h"

#include <QLabel>
#include <QStatusBar>

namespace app {

namespace {

QString panel_name(int index) { return QStringLiteral("StatusPanel%1").arg(index); }

}  // namespace

QLabel& status_panel(QStatusBar& bar, int index) {
  QLabel* label = nullptr;
  for (int i = 0; i <= index; ++i) {
    label = bar.findChild<QLabel*>(panel_name(i));
    if (label) continue;
    label = new QLabel(&bar);
    label->setObjectName(panel_name(i));
    label->setMinimumWidth(150);
    // Panels are laid out in the order they are made, so panel 0 stays the leftmost.
    bar.addWidget(label);
  }
  return *label;
}

void set_status_panel(QStatusBar& bar, int index, const QString& text) { status_panel(bar, index).setText(text); }

QString status_panel_text(const QStatusBar& bar, int index) {
  const auto* label = bar.findChild<QLabel*>(panel_name(index));
  return label ? label->text() : QString();
}

}  // namespace app
