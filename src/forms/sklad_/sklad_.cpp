/*
 * Builds a window with three pages of labelled line edits and one button that asks the window to
 * close. page() adds a sheet and points form at its layout, and the field() calls that follow put
 * their rows there, so the position of a field() call decides its page.
 */
#include "forms/sklad_/sklad_.h"

#include "app/widgets.h"
#include "app/text_filters.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace forms {

namespace {

// The layout must already belong to a widget, because the edit takes form->parentWidget() as its
// parent. A layout made by page() meets this.
QLineEdit* field(QFormLayout* form, const QString& name, const QString& label) {
  auto* edit = app::make_edit(form->parentWidget(), name);
  form->addRow(label, edit);
  return edit;
}

// form is an output: the caller's pointer is changed to the new sheet's layout, so rows for the
// former page must be added before this call.
QWidget* page(QTabWidget* tabs, const QString& name, const QString& title, QFormLayout*& form) {
  auto* sheet = new QWidget(tabs);
  sheet->setObjectName(name);
  form = new QFormLayout(sheet);
  tabs->addTab(sheet, title);
  return sheet;
}

}  // namespace

Tsklad::Tsklad(app::TDM& tdm, QWidget* parent)
    : app::Window(tdm, parent, QStringLiteral("Tsklad"), QStringLiteral("Склад")) {
  // Nothing here is stored, so closing needs no question.
  set_close_question(false);
  PageControl1 = app::make_pages(this, QStringLiteral("PageControl1"));
  QFormLayout* form = nullptr;

  TabSheet1 = page(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Основная"), form);
  Edit1 = field(form, QStringLiteral("Edit1"), QStringLiteral("Наименование"));
  Edit2 = field(form, QStringLiteral("Edit2"), QStringLiteral("Артикул"));
  Edit3 = field(form, QStringLiteral("Edit3"), QStringLiteral("Единица измерения"));
  Edit4 = field(form, QStringLiteral("Edit4"), QStringLiteral("Цена"));
  app::decimal_separator_filter(Edit4);

  TabSheet2 = page(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Склад"), form);
  Edit5 = field(form, QStringLiteral("Edit5"), QStringLiteral("Количество"));
  app::digit_filter(Edit5);
  Edit6 = field(form, QStringLiteral("Edit6"), QStringLiteral("Место хранения"));

  TabSheet3 = page(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("Справочник"), form);
  Edit7 = field(form, QStringLiteral("Edit7"), QStringLiteral("Группа товара"));
  Edit8 = field(form, QStringLiteral("Edit8"), QStringLiteral("Поставщик"));

  Button1 = app::make_button(this, QStringLiteral("Button1"), QStringLiteral("Выход"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  auto* layout = new QVBoxLayout(this);
  // The pages take the spare height; the button row keeps its own.
  layout->addWidget(PageControl1, 1);
  layout->addLayout(buttons);
  resize(520, 300);

  connect(Button1, &QPushButton::clicked, this, &Tsklad::request_close);
}

}  // namespace forms
