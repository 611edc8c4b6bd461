#include "app/widgets.h"

#include "app/clock.h"
#include "app/lookup_combo.h"
#include "app/text_filters.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>

#include <algorithm>

namespace app {
namespace {

// A date or time picker is one Tab stop: Tab leaves it instead of moving to its next section (the
// arrows and the section keys still move inside it).
template <typename Edit>
class OneStopPicker : public Edit {
 public:
  using Edit::Edit;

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

// A cell's editor hands Tab to its grid: the text goes into the cell, the editor closes and the
// grid, which has no Tab moves of its own, passes the focus on.
class TabLeavingDelegate : public QStyledItemDelegate {
 public:
  explicit TabLeavingDelegate(QAbstractItemView* grid) : QStyledItemDelegate(grid), grid_(grid) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(grid_, &again);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  QAbstractItemView* grid_;
};

// The widget when Tab stops on it, else the controls of the panel that Tab stops on.
void add_stops(QWidget* w, std::vector<QWidget*>& stops) {
  if (w->focusPolicy() & Qt::TabFocus) {
    stops.push_back(w);
    return;
  }
  for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) add_stops(child, stops);
}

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
  auto* picker = new OneStopPicker<QDateEdit>(app::today(), parent);
  picker->setObjectName(name);
  picker->setDisplayFormat(kDateFormat);
  picker->setCalendarPopup(true);
  return picker;
}

QTimeEdit* make_time_picker(QWidget* parent, const QString& name, const QString& format) {
  auto* picker = new OneStopPicker<QTimeEdit>(QTime::currentTime(), parent);
  picker->setObjectName(name);
  picker->setDisplayFormat(format);
  return picker;
}

// Changes the display alone: the picker still holds a full date, starting with today's day and
// month, so callers should take just the year from it.
QDateEdit* make_year_picker(QWidget* parent, const QString& name) {
  QDateEdit* picker = make_date_picker(parent, name);
  picker->setDisplayFormat(QStringLiteral("yyyy"));
  return picker;
}

QTabWidget* make_pages(QWidget* parent, const QString& name, PagesHeight height) {
  QTabWidget* pages = height == PagesHeight::OfTheShown ? new PageTabs(parent) : new QTabWidget(parent);
  pages->setObjectName(name);
  for (QToolButton* scroll : pages->tabBar()->findChildren<QToolButton*>()) scroll->setFocusPolicy(Qt::NoFocus);
  return pages;
}

void chain_tab_order(std::initializer_list<QWidget*> widgets) { chain_tab_order(std::vector<QWidget*>(widgets)); }

void chain_tab_order(const std::vector<QWidget*>& widgets) {
  std::vector<QWidget*> stops;
  for (QWidget* w : widgets) add_stops(w, stops);
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void tab_leaves_grid(QAbstractItemView* grid) {
  grid->setTabKeyNavigation(false);
  grid->setItemDelegate(new TabLeavingDelegate(grid));
}

LookupCombo* make_lookup(QWidget* parent, const QString& name, const QString& label, bool editable, bool upper,
                         Placeholder placeholder) {
  auto* combo = new LookupCombo(parent, editable, upper, placeholder);
  combo->setObjectName(name);
  combo->set_label(label);
  return combo;
}

}  // namespace app
