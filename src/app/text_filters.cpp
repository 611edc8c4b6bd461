#include "app/text_filters.h"

#include "office/numtext.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>

namespace app {
namespace {

class CharFilter : public QObject {
 public:
  CharFilter(QLineEdit* edit, std::function<QChar(QChar)> rule) : QObject(edit), edit_(edit), rule_(std::move(rule)) {
    edit->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString t = key->text();
    if (t.size() != 1 || t[0].category() == QChar::Other_Control) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const QChar c = rule_(t[0]);
    if (c.isNull()) return true;
    if (c == t[0]) return false;
    edit_->insert(QString(c));
    return true;
  }

 private:
  QLineEdit* edit_;
  std::function<QChar(QChar)> rule_;
};

}  // namespace

void force_upper_case(QLineEdit* edit) {
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    const QString upper = text.toUpper();
    if (upper == text) return;
    const int cursor = edit->cursorPosition();
    edit->setText(upper);
    edit->setCursorPosition(cursor);
  });
}

QChar digit_rule(QChar c) { return c >= u'0' && c <= u'9' ? c : QChar(); }

QChar decimal_rule(QChar c) { return (c >= u'0' && c <= u'9') || c == u',' || c == u'.' ? c : QChar(); }

QChar decimal_separator_rule(QChar c, QChar separator) {
  if (c == u',' || c == u'.') return separator;
  return digit_rule(c);
}

void digit_filter(QLineEdit* edit) { new CharFilter(edit, digit_rule); }
void decimal_filter(QLineEdit* edit) { new CharFilter(edit, decimal_rule); }
void decimal_separator_filter(QLineEdit* edit) {
  new CharFilter(edit, [](QChar c) { return decimal_separator_rule(c, office::system_decimal_separator()); });
}

}  // namespace app
