/*
 * Hooks key presses through one event filter per binding, with on_key and enter_moves_focus built
 * as handlers over on_key_down. The filter may see a key twice, first as a shortcut query and then
 * as a press; the handler runs for the press alone.
 */
#include "app/keys.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace app {
namespace {

class KeyFilter : public QObject {
 public:
  KeyFilter(QObject* owner, std::function<bool(int)> handler) : QObject(owner), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      // Keep Enter and the function keys for the control rather than the dialog's buttons.
      auto* key = static_cast<QKeyEvent*>(event);
      const int k = key->key();
      if (is_enter(k) || (k >= Qt::Key_F1 && k <= Qt::Key_F12)) event->accept();
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    return handler_(static_cast<QKeyEvent*>(event)->key());
  }

 private:
  std::function<bool(int)> handler_;
};

}  // namespace

void on_key_down(QWidget* widget, std::function<bool(int)> handler) {
  // The widget is the filter's parent and deletes it with itself.
  auto* filter = new KeyFilter(widget, handler);
  widget->installEventFilter(filter);
  // An editable combo must already have its line edit here; one created later is not filtered.
  if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
    combo->lineEdit()->installEventFilter(filter);
}

void on_key(QWidget* widget, int key, std::function<void()> handler) {
  on_key_down(widget, [key, handler = std::move(handler)](int k) {
    // Either Enter code matches the other: bound to 0x01000004, the handler also runs for
    // 0x01000005.
    if (k != key && !(is_enter(key) && is_enter(k))) return false;
    handler();
    return true;
  });
}

void enter_moves_focus(QWidget* widget) {
  on_key_down(widget, [widget](int k) {
    if (!is_enter(k)) return false;
    QWidget* window = widget->window();
    for (QWidget* next = widget->nextInFocusChain(); next && next != widget; next = next->nextInFocusChain()) {
      if (widget->isAncestorOf(next) || next->focusProxy() != nullptr) continue;
      if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(window)) {
        next->setFocus(Qt::TabFocusReason);
        break;
      }
    }
    // Consumed even when no control qualifies, so Enter does not reach a dialog's default button.
    return true;
  });
}

}  // namespace app
