#include "app/widgets.h"

#include "app/clock.h"
#include "app/lookup_combo.h"
#include "app/text_filters.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace app {
namespace {

// A date picker is one Tab stop: Tab leaves it instead of moving to its next section (the arrows
// and the section keys still move inside it).
class DatePicker : public QDateEdit {
 public:
  using QDateEdit::QDateEdit;

 protected:
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// The tabs' height follows the current page: the pages not shown count for nothing in the
// minimum (a page of ignored size), and the size hint takes the current page's height in place of
// the highest page's.
class PageTabs : public QTabWidget {
 public:
  explicit PageTabs(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int current) { follow(current); });
  }

  QSize sizeHint() const override {
    QSize size = QTabWidget::sizeHint();
    if (!currentWidget()) return size;
    int highest = 0;
    for (int i = 0; i < count(); ++i) highest = std::max(highest, widget(i)->sizeHint().height());
    size.setHeight(size.height() - highest + currentWidget()->sizeHint().height());
    return size;
  }

 protected:
  void tabInserted(int index) override {
    QTabWidget::tabInserted(index);
    follow(currentIndex());
  }

 private:
  void follow(int current) {
    for (int i = 0; i < count(); ++i) {
      const QSizePolicy::Policy policy = i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
      widget(i)->setSizePolicy(policy, policy);
    }
    updateGeometry();
  }
};

}  // namespace

QPushButton* make_button(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Enter belongs to the fields (searches, moving on); no button presses itself on it.
  button->setAutoDefault(false);
  return button;
}

QLineEdit* make_edit(QWidget* parent, const QString& name, bool upper) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  if (upper) force_upper_case(edit);
  show_start_on_load(edit);
  return edit;
}

QDateEdit* make_date_picker(QWidget* parent, const QString& name) {
  auto* picker = new DatePicker(app::today(), parent);
  picker->setObjectName(name);
  picker->setDisplayFormat(kDateFormat);
  picker->setCalendarPopup(true);
  return picker;
}

QDateEdit* make_year_picker(QWidget* parent, const QString& name) {
  QDateEdit* picker = make_date_picker(parent, name);
  picker->setDisplayFormat(QStringLiteral("yyyy"));
  return picker;
}

void chain_tab_order(std::initializer_list<QWidget*> widgets) {
  QWidget* previous = nullptr;
  for (QWidget* w : widgets) {
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

QTabWidget* make_page_tabs(QWidget* parent, const QString& name) {
  auto* tabs = new PageTabs(parent);
  tabs->setObjectName(name);
  return tabs;
}

LookupCombo* make_lookup(QWidget* parent, const QString& name, const QString& label, bool editable, bool upper,
                         Placeholder placeholder) {
  auto* combo = new LookupCombo(parent, editable, upper, placeholder);
  combo->setObjectName(name);
  combo->set_label(label);
  return combo;
}

}  // namespace app
