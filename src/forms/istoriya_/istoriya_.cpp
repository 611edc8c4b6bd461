/*
 * Shows one register's history as a list that can be filtered, opened and printed. The constructor
 * builds the controls and then reads the title and the events from the database once; later the
 * filter only rebuilds the grid from events_. While doing so it writes into shown_ the index in
 * events_ of each grid row, and both the double-click and the printout find their events through
 * shown_. The grid and shown_ therefore have to change together, as they do in show_events.
 */
#include "forms/istoriya_/istoriya_.h"

#include "app/Udmss.h"
#include "app/clock.h"
#include "app/errors.h"
#include "app/keys.h"
#include "app/result_grid.h"
#include "app/status_bar.h"
#include "app/widgets.h"
#include "documents/register_history.h"
#include "forms/links/event_opener.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace forms {

using namespace istoriya;

// The opener is kept by reference, so it must outlive the window.
Tistoriya::Tistoriya(app::TDM& tdm, links::EventOpener& opener, int register_id, QWidget* parent)
    : app::Window(tdm, parent, QStringLiteral("Tistoriya"), QStringLiteral("История ККМ")),
      opener_(opener),
      register_id_(register_id) {
  // Nothing is entered here, so nothing is lost by closing.
  set_close_question(false);
  // Has to come before the columns and the loading, which already write to StringGrid1, Label1 and
  // StatusBar1.
  create_form();
  // Each column as wide as its usual texts ("Окончание договора", a 13-digit EKLZ number, a
  // passport's number and version); the summary takes the rest of the width, cut where it is longer.
  StringGrid1->set_columns({{QStringLiteral("Дата"), 60},
                            {QStringLiteral("Вид"), 105},
                            {QStringLiteral("Номер"), 85},
                            {QStringLiteral("Кто"), 85},
                            {QStringLiteral("Содержание"), 100}});
  StringGrid1->horizontalHeader()->setStretchLastSection(true);
  app::guarded(tdm_.dialogs(), [this] { load_history(); });
}

void Tistoriya::create_form() {
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  for (const QString& item : filter_items()) ComboBox1->addItem(item);
  StringGrid1 = new app::ResultGrid(this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  Button1 = app::make_button(this, QStringLiteral("Button1"), QStringLiteral("Печать"));
  Button2 = app::make_button(this, QStringLiteral("Button2"), QStringLiteral("Выход"));
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  app::set_status_panel(*StatusBar1, 0, QString());

  auto* filter = new QHBoxLayout;
  auto* kind = new QLabel(QStringLiteral("Вид"), this);
  kind->setBuddy(ComboBox1);
  filter->addWidget(kind);
  filter->addWidget(ComboBox1);
  filter->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(filter);
  layout->addWidget(StringGrid1, 1);
  layout->addLayout(buttons);
  layout->addWidget(StatusBar1);
  resize(1000, 600);

  app::chain_tab_order({ComboBox1, StringGrid1, Button1, Button2});

  // Qt sends activated only when the user picks an item, so setting the index from code does not
  // rebuild the list.
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  connect(StringGrid1, &app::ResultGrid::cell_double_clicked, this, [this](int, int row) { StringGrid1DblClick(row); });
  // Enter goes the way of a double-click, with the grid's current row; a row outside the list is
  // ignored there. Other keys return false.
  app::on_key_down(StringGrid1, [this](int key) {
    if (!app::is_enter(key)) return false;
    StringGrid1DblClick(StringGrid1->current_row());
    return true;
  });
  connect(Button1, &QPushButton::clicked, this, &Tistoriya::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Tistoriya::Button2Click);
}

void Tistoriya::load_history() {
  title_ = read_register_title(tdm_, register_id_);
  // An unknown register still gets a drawn window: events_ is empty, so the list is empty and the
  // count reads 0. This is done before the throw, because nothing after it runs.
  if (!title_.found) {
    Label1->setText(QStringLiteral("ККМ не найдена в базе данных"));
    show_events();
    throw app::Stop(QStringLiteral("Нет такого ККМ в базе данных"));
  }
  QString text = QStringLiteral("ККМ ") + title_.name;
  if (!title_.registration_number.isEmpty()) text += QStringLiteral(", рег. № ") + title_.registration_number;
  if (!title_.owner.isEmpty()) text += QStringLiteral(", владелец: ") + title_.owner;
  Label1->setText(text);
  events_ = read_register_events(tdm_, register_id_);
  show_events();
}

// The list from the events read at opening: a filter reads nothing again.
void Tistoriya::show_events() {
  // The position in ComboBox1 is the item number that filter_shows switches on, so the box must
  // keep the order of filter_items.
  const int item = ComboBox1->currentIndex();
  std::vector<int> shown;
  std::vector<QStringList> rows;
  shown.reserve(events_.size());
  rows.reserve(events_.size());
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const RegisterEvent& e = events_[i];
    if (!filter_shows(item, e.kind)) continue;
    // Keeps the index, not a copy. If events 1 and 4 pass the filter, shown_ becomes {1, 4}, and
    // grid row 2 leads to events_[4].
    shown.push_back(static_cast<int>(i));
    rows.push_back({date_text(e), kind_text(e.kind), e.number, e.who, e.summary});
  }
  StringGrid1->fill(std::move(rows));
  shown_ = std::move(shown);
  app::set_status_panel(*StatusBar1, 0, QStringLiteral("Событий: ") + QString::number(shown_.size()));
}

void Tistoriya::ComboBox1Change() {
  app::guarded(tdm_.dialogs(), [this] { show_events(); });
}

void Tistoriya::StringGrid1DblClick(int row) {
  app::guarded(tdm_.dialogs(), [&] {
    // Grid rows count from 1 and shown_ from 0, hence the row - 1 below. The check also covers an
    // empty list, where no row is valid.
    if (row < 1 || row > static_cast<int>(shown_.size())) return;
    const auto target = target_of(events_[static_cast<std::size_t>(shown_[static_cast<std::size_t>(row - 1)])]);
    if (!target) return;
    if (target->contract)
      opener_.open_contract_card(target->key);
    else
      opener_.open_passport_act(target->act, target->key);
  });
}

// Prints the list as it stands on the screen: the same lines in the same order, with the filter's
// name beside them.
void Tistoriya::Button1Click() {
  app::guarded(tdm_.dialogs(), [this] {
    if (!title_.found) throw app::Stop(QStringLiteral("Нет такого ККМ в базе данных"));
    documents::RegisterHistoryValues values;
    values.register_name = title_.name;
    values.registration_number = title_.registration_number;
    values.owner = title_.owner;
    values.kind = ComboBox1->currentText();
    values.made = app::today();
    for (const int i : shown_) {
      const RegisterEvent& e = events_[static_cast<std::size_t>(i)];
      values.lines.push_back({date_text(e), kind_text(e.kind), e.number, e.who, e.summary});
    }
    documents::print_register_history(tdm_, values);
  });
}

void Tistoriya::Button2Click() { request_close(); }

}  // namespace forms
