#include "app/text_filters.h"

#include "office/numtext.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

#include <functional>

namespace app {
namespace {

class CharFilter : public QObject {
 public:
  CharFilter(QLineEdit* edit, std::function<QChar(QChar)> rule) : QObject(edit), edit_(edit), rule_(std::move(rule)) {
    edit->installEventFilter(this);
  }

 protected:
  // Returning true swallows the key press, false lets the field handle it as usual.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString t = key->text();
    if (t.size() != 1 || t[0].category() == QChar::Other_Control) return false;
    // Shortcuts with Ctrl or Alt are commands, not typed text.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const QChar c = rule_(t[0]);
    if (c.isNull()) return true;
    if (c == t[0]) return false;
    // The replacement goes in at the cursor in place of the key: with a comma as separator, typing
    // "." inserts ",".
    edit_->insert(QString(c));
    return true;
  }

 private:
  QLineEdit* edit_;
  std::function<QChar(QChar)> rule_;
};

// Text that reaches the field other than by a key press (pasted, dropped, inserted) obeys the same
// rule: a text with a character the rule drops is refused whole, so "-5" never becomes "5".
class RuleValidator : public QValidator {
 public:
  RuleValidator(QLineEdit* edit, std::function<QChar(QChar)> rule) : QValidator(edit), rule_(std::move(rule)) {}

  // Rewrites the text in place, so with a comma as separator a pasted "1.5" becomes "1,5". Empty
  // text is acceptable.
  State validate(QString& input, int&) const override {
    for (QChar& c : input) {
      const QChar allowed = rule_(c);
      if (allowed.isNull()) return Invalid;
      c = allowed;
    }
    return Acceptable;
  }

 private:
  std::function<QChar(QChar)> rule_;
};

// Whether the operator's typing is changing a field's text just now, and whether a key or the
// mouse is working on the field. Also keeps the start in view when Tab selects the whole text
// (the selection then runs from the end to the start).
class TypingWatch : public QObject {
 public:
  explicit TypingWatch(QLineEdit* field) : QObject(field), field_(field) {
    // An editable combo keeps the focus itself and hands its focus events to its line edit.
    holder_ = qobject_cast<QComboBox*>(field->parentWidget());
    if (!holder_) holder_ = field;
    holder_->installEventFilter(this);
    if (holder_ != field_) field_->installEventFilter(this);
  }
  bool typing = false;
  bool operating = false;  // a key, the mouse or an input method is at work on the field
  bool focused() const { return holder_->hasFocus(); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
        QTimer::singleShot(0, this, [this] {
          const int length = static_cast<int>(field_->text().size());
          if (holder_->hasFocus() && length > 0 && field_->selectedText().size() == length &&
              field_->cursorPosition() == length)
            field_->setSelection(length, -length);
        });
        break;
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::InputMethod:
        if (!operating) {
          operating = true;
          QTimer::singleShot(0, this, [this] { operating = false; });
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QLineEdit* field_;
  QWidget* holder_;
};

void install_rule(QLineEdit* edit, const std::function<QChar(QChar)>& rule) {
  new CharFilter(edit, rule);
  edit->setValidator(new RuleValidator(edit, rule));
}

}  // namespace

void show_start_on_load(QLineEdit* edit) {
  // Typing sends textEdited before textChanged; a change within the same turn of the event loop
  // (an upper-case rewrite of the typed text, a window's reaction to it) is still the typing.
  auto* watch = new TypingWatch(edit);
  QObject::connect(edit, &QLineEdit::textEdited, watch, [watch] {
    if (watch->typing) return;
    watch->typing = true;
    QTimer::singleShot(0, watch, [watch] { watch->typing = false; });
  });
  QObject::connect(edit, &QLineEdit::textChanged, watch, [watch, edit] {
    if (!watch->typing) edit->setCursorPosition(0);
  });
  // The same text put in again, or a new length limit, moves the caret to the end without a
  // change of the text; the caret of a field the operator is not in stays at the start.
  QObject::connect(edit, &QLineEdit::cursorPositionChanged, watch, [watch, edit] {
    if (!watch->typing && !watch->operating && !watch->focused() && !edit->hasSelectedText())
      edit->setCursorPosition(0);
  });
}

void force_upper_case(QLineEdit* edit) {
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    const QString upper = text.toUpper();
    if (upper == text) return;
    // setText moves the cursor to the end, so its place is kept for edits in the middle. It does
    // not emit textEdited, so this handler is not entered again.
    const int cursor = edit->cursorPosition();
    edit->setText(upper);
    edit->setCursorPosition(cursor);
  });
}

// Compares with the ASCII range, so digits of other scripts are refused.
QChar digit_rule(QChar c) { return c >= u'0' && c <= u'9' ? c : QChar(); }

QChar decimal_rule(QChar c) { return (c >= u'0' && c <= u'9') || c == u',' || c == u'.' ? c : QChar(); }

QChar decimal_separator_rule(QChar c, QChar separator) {
  if (c == u',' || c == u'.') return separator;
  return digit_rule(c);
}

void digit_filter(QLineEdit* edit) { install_rule(edit, digit_rule); }
void decimal_filter(QLineEdit* edit) { install_rule(edit, decimal_rule); }
void decimal_separator_filter(QLineEdit* edit) {
  install_rule(edit, [](QChar c) { return decimal_separator_rule(c, office::system_decimal_separator()); });
}

}  // namespace app
