/*
 * Turns a field's text red or back by changing the palette of the widget that draws it. The state
 * is read back from that same palette, so no separate flag can disagree with it. The keep
 * functions colour the present text first and then follow the change signal, which says nothing
 * about text already there.
 */
#include "app/number_colouring.h"

#include "app/number_checks.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

namespace app {
namespace {

// The widget whose palette draws the text: an editable combo's line edit, else the field itself.
QWidget& text_widget(QWidget& field) {
  if (auto* combo = qobject_cast<QComboBox*>(&field); combo && combo->lineEdit()) return *combo->lineEdit();
  return field;
}

const QWidget& text_widget(const QWidget& field) { return text_widget(const_cast<QWidget&>(field)); }

}  // namespace

void show_number_valid(QWidget& field, bool valid) {
  QWidget& target = text_widget(field);
  QPalette palette = target.palette();
  // The application's default for this widget, not the widget's own palette, which may still hold
  // the red set earlier.
  const QPalette normal = QApplication::palette(&target);
  for (const auto role : {QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, valid ? normal.color(role) : QColor(Qt::red));
  target.setPalette(palette);
}

void colour_number(QLineEdit& field, const NumberRule& rule) { show_number_valid(field, rule(field.text())); }

void colour_number(QComboBox& field, const NumberRule& rule) { show_number_valid(field, rule(field.currentText())); }

bool shown_invalid(const QWidget& field) {
  return text_widget(field).palette().color(QPalette::Text) == QColor(Qt::red);
}

void keep_number_coloured(QLineEdit& field, NumberRule rule) {
  colour_number(field, rule);
  // The field is also the context object, so the connection ends with it and the captured
  // reference cannot outlive it.
  QObject::connect(&field, &QLineEdit::textChanged, &field,
                   [&field, rule = std::move(rule)](const QString& text) { show_number_valid(field, rule(text)); });
}

void keep_number_coloured(QComboBox& field, NumberRule rule) {
  colour_number(field, rule);
  QObject::connect(&field, &QComboBox::currentTextChanged, &field,
                   [&field, rule = std::move(rule)](const QString& text) { show_number_valid(field, rule(text)); });
}

void keep_seven_coloured(QComboBox& field) { keep_number_coloured(field, hologram_number_valid); }

void colour_eklz_pair(QComboBox& zn, QComboBox& rn) {
  colour_number(zn, eklz_zn_valid);
  colour_number(rn, eklz_rn_valid);
}

void keep_eklz_pair_coloured(QComboBox& zn, QComboBox& rn) {
  colour_eklz_pair(zn, rn);
  // Captures both combos by reference, while each connection ends with its own sender, so both
  // must live as long as either can change its text.
  const auto recolour = [&zn, &rn] { colour_eklz_pair(zn, rn); };
  QObject::connect(&zn, &QComboBox::currentTextChanged, &zn, recolour);
  QObject::connect(&rn, &QComboBox::currentTextChanged, &rn, recolour);
}

}  // namespace app
