/*
 * Builds the reference books window and passes its buttons, grid clicks and keys on to the tab
 * that has to act. The tabs hold the behaviour; the window owns the one grid and the one statement
 * that they all work through, so loading one tab reuses what another tab used before it. Data work
 * runs inside app::guarded with the window's dialogs. Construction has a fixed order: grid and
 * statement, then the tabs and their pages, then the lookups of widgets on those pages, then the
 * connections, and the first load last.
 */
#include "forms/spravochnik_/spravochnik_.h"

#include "app/widgets.h"
#include "app/Udmss.h"
#include "app/errors.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/result_grid.h"
#include "forms/spravochnik_/own_tabs.h"
#include "forms/spravochnik_/reference_tabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace forms {

namespace {


// qobject_cast gives null both for a null widget and for one of another class, so an unknown name
// and a wrong type end in the same logic_error.
template <typename W>
W* typed_field(QWidget* w, const QString& name) {
  auto* typed = qobject_cast<W*>(w);
  if (!typed) throw std::logic_error("no such field: " + name.toStdString());
  return typed;
}

}  // namespace

TSprav::TSprav(app::TDM& tdm, QWidget* parent)
    : app::Window(tdm, parent, QStringLiteral("TSprav"), QStringLiteral("Справочники")), IBSQL1(tdm.database()) {
  // As high as the page shown: the grid below takes the rest.
  PageControl1 = app::make_pages(this, QStringLiteral("PageControl1"), app::PagesHeight::OfTheShown);
  StringGrid1 = new app::ResultGrid(this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  Button1 = app::make_button(this, QStringLiteral("Button1"), QStringLiteral("Добавить"));
  Button3 = app::make_button(this, QStringLiteral("Button3"), QStringLiteral("Изменить"));
  Button2 = app::make_button(this, QStringLiteral("Button2"), QStringLiteral("Выход"));

  // The tabs keep references to the statement and the grid. IBSQL1 is declared before tabs_, so it
  // is destroyed after them.
  tabs_ = sprav::make_tabs({tdm, IBSQL1, *StringGrid1});
  for (auto& tab : tabs_) {
    auto* page = new QWidget(PageControl1);
    tab->build(page);
    PageControl1->addTab(page, tab->description().caption);
  }
  // Button4 sits on a page built by a tab, so it can be found only after the loop above.
  Button4 = findChild<QPushButton*>(QStringLiteral("Button4"));
  // The pages were made after the grid and the buttons: Tab goes through a page's fields first.
  QWidget* last_field = previousInFocusChain();
  while (!(last_field->focusPolicy() & Qt::TabFocus)) last_field = last_field->previousInFocusChain();
  app::chain_tab_order({last_field, StringGrid1, Button1, Button3, Button2});

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button1);
  buttons->addWidget(Button3);
  buttons->addStretch();
  buttons->addWidget(Button2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1);
  layout->addWidget(StringGrid1, 1);
  layout->addLayout(buttons);
  resize(900, 650);

  // Connected after the pages are added: QTabWidget emits currentChanged for its first page, which
  // would start a load in the middle of construction.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(StringGrid1, &app::ResultGrid::cell_double_clicked, this, [this](int, int row) {
    if (row > 0) StringGrid1DblClick();
  });
  app::on_key(edit(QStringLiteral("Edit21")), Qt::Key_F5, [this] { Edit21KeyDown(Qt::Key_F5); });

  FormCreate();
}

// Defined here because the header only forward-declares ReferenceTab, and unique_ptr needs the
// complete type to delete it.
TSprav::~TSprav() = default;

void TSprav::FormCreate() {
  // The street kind ("УЛ") is preset by the tab's description; tab 0 is the first shown.
  OpenDialog1_folder = tdm_.templates_folder;
  show_tab(0);
}

void TSprav::show_tab(int index) {
  {
    // The signal is muted and the handler called by hand, so the tab loads exactly once. Without
    // this, show_tab(0) with page 0 already current would emit nothing and load nothing.
    const QSignalBlocker quiet(PageControl1);
    PageControl1->setCurrentIndex(index);
  }
  PageControl1Change();
}

// With no current page the index is -1, which the cast makes huge, so at() throws instead of
// reading outside the vector.
sprav::ReferenceTab& TSprav::active_tab() { return *tabs_.at(static_cast<std::size_t>(PageControl1->currentIndex())); }

void TSprav::PageControl1Change() {
  app::guarded(tdm_.dialogs(), [this] { active_tab().load(); });
}

void TSprav::Button1Click() {
  app::guarded(tdm_.dialogs(), [this] { active_tab().add(); });
}

void TSprav::Button3Click() {
  app::guarded(tdm_.dialogs(), [this] { active_tab().change(); });
}

void TSprav::Button2Click() { request_close(); }

void TSprav::Button4Click() {
  app::guarded(tdm_.dialogs(), [this] {
    // The cast is unchecked: make_tabs must keep a TariffTab at index kTariffTab.
    static_cast<sprav::TariffTab&>(*tabs_.at(kTariffTab)).pick_template(this, OpenDialog1_folder);
  });
}

void TSprav::StringGrid1DblClick() {
  app::guarded(tdm_.dialogs(), [this] {
    const int row = StringGrid1->current_row();
    if (row > 0) active_tab().pick(row);
  });
}

void TSprav::Edit21KeyDown(int key) {
  if (key != Qt::Key_F5) return;
  app::guarded(tdm_.dialogs(), [this] { tabs_.at(kStreetTab)->load(); });
}

// The first tab that knows the name wins, so field names have to be unique across the tabs.
QWidget* TSprav::field_widget(const QString& name) const {
  for (const auto& tab : tabs_)
    if (QWidget* w = tab->widget(name)) return w;
  return nullptr;
}

QLineEdit* TSprav::edit(const QString& name) const { return typed_field<QLineEdit>(field_widget(name), name); }
QCheckBox* TSprav::check_box(const QString& name) const { return typed_field<QCheckBox>(field_widget(name), name); }
QComboBox* TSprav::combo(const QString& name) const { return typed_field<QComboBox>(field_widget(name), name); }
app::LookupCombo* TSprav::lookup(const QString& name) const {
  return typed_field<app::LookupCombo>(field_widget(name), name);
}
QDateEdit* TSprav::date_edit(const QString& name) const { return typed_field<QDateEdit>(field_widget(name), name); }

}  // namespace forms
