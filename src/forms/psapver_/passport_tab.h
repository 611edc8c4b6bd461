#pragma once
// One tab of the passport window. The frame's "Записать", "Изменить" and "Печать" act on the
// active tab; a tab without that action leaves it empty. These three are the tab's handlers of
// the frame's buttons: each runs its operation inside app::guarded, and the operations behind
// them throw.

#include <QWidget>

namespace forms {

class PassportTab : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

  virtual void write_record() {}     // "Записать": a new record of the tab
  virtual void change_record() {}    // "Изменить": the record shown on the tab
  virtual void print_documents() {}  // "Печать": the tab's documents
};

}  // namespace forms
