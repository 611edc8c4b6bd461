#pragma once
// Making the controls every window uses, with the settings the windows share: the objectName of
// the form's component, no default-button behaviour on buttons, upper case on inputs, dates as
// dd.MM.yyyy.

#include "app/lookup_combo.h"

#include <QString>

#include <initializer_list>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace app {

inline const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

QPushButton* make_button(QWidget* parent, const QString& name, const QString& caption);
QLineEdit* make_edit(QWidget* parent, const QString& name, bool upper = true);
// A date picker set to today with a calendar pop-up; one Tab stop.
QDateEdit* make_date_picker(QWidget* parent, const QString& name);
// The same picker showing the year only.
QDateEdit* make_year_picker(QWidget* parent, const QString& name);
// Tab goes through the widgets in the order given (the reading order where creation order differs).
void chain_tab_order(std::initializer_list<QWidget*> widgets);

// Tabs as high as the page shown needs, not as their highest page, so that the window gives the
// rest of its height to its grid.
QTabWidget* make_page_tabs(QWidget* parent, const QString& name);

// label names the list in the message shown when an operation needs a choice it lacks;
// placeholder: whether an item with an id of 0 or below counts as a choice (see LookupCombo).
LookupCombo* make_lookup(QWidget* parent, const QString& name, const QString& label = QString(), bool editable = true,
                         bool upper = true, Placeholder placeholder = Placeholder::IsChoice);

}  // namespace app
