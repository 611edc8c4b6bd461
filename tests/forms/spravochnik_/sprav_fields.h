#pragma once
// Typing into the reference books' fields by component name, as the operator would leave them.

#include "forms/spravochnik_/spravochnik_.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace sprav_test {

// A line edit takes the text, a check box "1" or "0", a date field dd.MM.yyyy; a combo selects
// the item with the text, or (editable) gets it typed.
inline void set_field(forms::TSprav& w, const QString& name, const QString& value) {
  auto* f = w.findChild<QWidget*>(name);
  if (auto* e = qobject_cast<QLineEdit*>(f)) {
    e->setText(value);
  } else if (auto* c = qobject_cast<QCheckBox*>(f)) {
    c->setChecked(value == QLatin1String("1"));
  } else if (auto* d = qobject_cast<QDateEdit*>(f)) {
    d->setDate(QDate::fromString(value, QStringLiteral("dd.MM.yyyy")));
  } else if (auto* cb = qobject_cast<QComboBox*>(f)) {
    const int i = cb->findText(value);
    if (i >= 0)
      cb->setCurrentIndex(i);
    else
      cb->setEditText(value);
  } else {
    ADD_FAILURE() << "no field " << name.toStdString();
  }
}

inline QString field_text(forms::TSprav& w, const QString& name) {
  auto* f = w.findChild<QWidget*>(name);
  if (auto* e = qobject_cast<QLineEdit*>(f)) return e->text();
  if (auto* c = qobject_cast<QCheckBox*>(f)) return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  if (auto* d = qobject_cast<QDateEdit*>(f)) return d->date().toString(QStringLiteral("dd.MM.yyyy"));
  if (auto* cb = qobject_cast<QComboBox*>(f)) return cb->currentText();
  ADD_FAILURE() << "no field " << name.toStdString();
  return {};
}

}  // namespace sprav_test
