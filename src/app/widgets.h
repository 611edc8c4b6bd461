#pragma once
// Making the controls every window uses, with the settings the windows share: the objectName of
// the form's component, no default-button behaviour on buttons, upper case on inputs, dates as
// dd.MM.yyyy.

#include "app/lookup_combo.h"

#include <QString>

#include <initializer_list>
#include <vector>

class QAbstractItemView;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class QWidget;

namespace app {

inline const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

QPushButton* make_button(QWidget* parent, const QString& name, const QString& caption);
QLineEdit* make_edit(QWidget* parent, const QString& name, bool upper = true);
// A date picker set to today with a calendar pop-up; one Tab stop.
QDateEdit* make_date_picker(QWidget* parent, const QString& name);
// A time picker set to the time of day, shown in the format; one Tab stop.
QTimeEdit* make_time_picker(QWidget* parent, const QString& name, const QString& format);
// The date picker showing the year only.
QDateEdit* make_year_picker(QWidget* parent, const QString& name);
// How high a page control stands: as its highest page, or as the page shown, so that a window
// gives the rest of its height to its grid.
enum class PagesHeight { OfTheHighest, OfTheShown };
// A page control whose tab bar is one Tab stop (the arrows choose the page); the buttons that
// scroll a tab bar too long for its window are for the mouse.
QTabWidget* make_pages(QWidget* parent, const QString& name, PagesHeight height = PagesHeight::OfTheHighest);
// Tab goes through the widgets in the order given (the reading order where creation order differs).
// A panel that takes no focus stands for its controls, in the order they were made.
void chain_tab_order(std::initializer_list<QWidget*> widgets);
void chain_tab_order(const std::vector<QWidget*>& widgets);

// Tab and Shift+Tab leave the grid, from a cell being typed in too (the typed text is kept in its
// cell); the arrows and the grid's editing keys stay inside it.
void tab_leaves_grid(QAbstractItemView* grid);

// label names the list in the message shown when an operation needs a choice it lacks;
// placeholder: whether an item with an id of 0 or below counts as a choice (see LookupCombo).
LookupCombo* make_lookup(QWidget* parent, const QString& name, const QString& label = QString(), bool editable = true,
                         bool upper = true, Placeholder placeholder = Placeholder::IsChoice);

}  // namespace app
