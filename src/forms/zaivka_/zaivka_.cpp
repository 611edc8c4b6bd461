/*
 * Assembles the requests window from five pages and fills them when it opens. The pages share two
 * database statements and the status bar through one context, which also carries the calls by
 * which a page has the window refresh the times or the visible list. The order of opening matters:
 * the context is completed, the pages are built and filled, and only then are tab changes listened
 * to. From then on, a change of tab prepares the page that comes to the front.
 */
#include "forms/zaivka_/zaivka_.h"

#include "app/Udmss.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/reference_lists.h"
#include "app/result_grid.h"
#include "app/status_bar.h"
#include "app/widgets.h"
#include "forms/links/client_choice.h"
#include "forms/zaivka_/analysis_page.h"
#include "forms/zaivka_/closing_page.h"
#include "forms/zaivka_/current_page.h"
#include "forms/zaivka_/intake_page.h"
#include "forms/zaivka_/request_list.h"
#include "forms/zaivka_/route_page.h"
#include "forms/zaivka_/zaivka_sql.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace forms {

// The status bar is created inside the initialiser of context_, because the context needs the bar
// before the body runs. The statements and the context belong to the window and are handed to all
// the pages, so they have to last as long as the pages do.
Tzaivka::Tzaivka(app::TDM& tdm, const links::ClientChoice* opener_client, QWidget* parent)
    : app::Window(tdm, parent, QStringLiteral("Tzaivka"), QStringLiteral("Заявки")),
      IBSQL1(tdm.database()),
      IBSQL2(tdm.database()),
      context_{tdm, IBSQL1, IBSQL2, *(StatusBar1 = new QStatusBar(this)), {}, {}} {
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  app::status_panel(*StatusBar1, 0).setMinimumWidth(420);   // the wider panel
  app::status_panel(*StatusBar1, 1);
  // Set before the pages are built, so that a page finds both calls in place from its start. They
  // capture the window and must not be called after it is gone.
  context_.refresh_current_time = [this] { refresh_current_time(); };
  context_.refresh_request_list = [this] { refresh_request_list(); };

  PageControl2 = app::make_pages(this, QStringLiteral("PageControl2"));
  intake = new zaivka::IntakePage(context_, PageControl2);
  current = new zaivka::CurrentPage(context_, PageControl2);
  closing = new zaivka::ClosingPage(context_, PageControl2);
  route = new zaivka::RoutePage(context_, PageControl2);
  analysis = new zaivka::AnalysisPage(context_, PageControl2);
  Button6 = app::make_button(this, QStringLiteral("Button6"), QStringLiteral("Выход"));

  // The tabs are added in the order of the index constants that FormCreate and the switches below
  // use; a page moved here must be moved there too.
  PageControl2->addTab(intake, QStringLiteral("Прием"));
  PageControl2->addTab(current, QStringLiteral("Текущие"));
  PageControl2->addTab(closing, QStringLiteral("Закрытие"));
  PageControl2->addTab(route, QStringLiteral("Путевой лист"));
  PageControl2->addTab(analysis, QStringLiteral("Анализ"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button6);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl2, 1);
  layout->addLayout(buttons);
  layout->addWidget(StatusBar1);
  resize(1100, 720);

  connect(Button6, &QPushButton::clicked, this, &Tzaivka::Button6Click);

  // Runs before the connection below, so selecting the first tab and filling the pages does not
  // set off PageControl2Change.
  FormCreate(opener_client);
  connect(PageControl2, &QTabWidget::currentChanged, this, &Tzaivka::PageControl2Change);
}

Tzaivka::~Tzaivka() = default;

void Tzaivka::FormCreate(const links::ClientChoice* opener_client) {
  refresh_current_time();
  intake->show_latest_request();
  PageControl2->setCurrentIndex(kIntake);
  zaivka::setup_request_grid(*current->StringGrid1);
  zaivka::setup_request_grid(*closing->StringGrid2);
  intake->setup_contract_grid();
  app::fill_list(tdm_, *analysis->ComboBox25, IBSQL1, app::lists::kPseudonyms);
  intake->load_first_streets();

  // Every employee into the technician lists, with the masters' default, and the request taker's.
  app::LookupCombo& first = *route->ComboBox9;
  // The employees are read once, into the route's combo, and the other combos copy its items
  // instead of querying again. It therefore has to be filled before the loop.
  app::fill_list(tdm_, first, IBSQL1, app::lists::kMasters);
  for (app::LookupCombo* combo : {current->ComboBox5, closing->ComboBox7, analysis->ComboBox23}) {
    combo->set_items(first.items());
    // The key is asked for only when there is a default, as a list without a choice has none to
    // pass on.
    if (first.has_choice()) combo->select_id(first.id_or_stop());
  }
  // The same employees, but with a default of its own in place of the masters' one.
  intake->ComboBox3->set_items(first.items());
  app::select_list_default(tdm_, *intake->ComboBox3, app::lists::kIntakeRequestTakers);

  intake->ComboBox18->fill(IBSQL1, app::lists::kTowns.sql);
  // The town can be selected only once the list above it is filled.
  intake->ComboBox18->select_id(tdm_.constants.city_open);
  intake->ComboBox21->fill(IBSQL1, zaivka_sql::kUrgencies);
  intake->load_caller_names();
  intake->load_request_numbers();
  // A window opened without a client passes an empty text.
  intake->preselect_client(opener_client ? opener_client->client_text() : QString(), *analysis->ComboBox24);
  route->setup_route_grid();
  zaivka::setup_request_grid(*route->StringGrid7);
  analysis->setup_analysis_grid();
}

void Tzaivka::set_opening_dates() {
  // The clock is read once for all the fields, so they agree even when the window opens around
  // midnight.
  const QDateTime now = context_.now();
  const QDate first(now.date().year(), now.date().month(), 1);
  for (QDateEdit* d : {intake->DateTimePicker1, intake->DateTimePicker3, route->DateTimePicker7,
                       closing->DateTimePicker12, current->DateTimePicker14, analysis->DateTimePicker17,
                       analysis->DateTimePicker19})
    d->setDate(now.date());
  for (QTimeEdit* t : {intake->DateTimePicker2, intake->DateTimePicker4, closing->DateTimePicker13})
    t->setTime(now.time());
  // The starts of the periods: a window opened on 17.05.2024 gets 01.05.2024 here, while the ends
  // were set to the current day above.
  for (QDateEdit* d : {current->DateTimePicker5, closing->DateTimePicker6, analysis->DateTimePicker16,
                       analysis->DateTimePicker18})
    d->setDate(first);
}

void Tzaivka::refresh_current_time() {
  intake->refresh_time();
  closing->refresh_time();
}

void Tzaivka::refresh_request_list() {
  // Cleared first, so that a page without a list does not keep the record count of another one;
  // filling a list writes the count anew.
  app::set_status_panel(*StatusBar1, 1, QString());
  switch (PageControl2->currentIndex()) {
    case kCurrent: current->fill_list(); break;
    case kClosing: closing->fill_list(); break;
    case kRoute: route->fill_list(); break;
    // The intake and analysis pages have no request list to refill here.
    default: break;
  }
}

void Tzaivka::PageControl2Change() {
  app::guarded(tdm_.dialogs(), [this] {
    const QDateTime now = context_.now();
    const QDate first(now.date().year(), now.date().month(), 1);
    switch (PageControl2->currentIndex()) {
      case kIntake:
        intake->ComboBox3->setFocus();
        break;
      case kCurrent:
        // Counting also stores the size of the open list, which can spare its next filling a count
        // of its own.
        app::set_status_panel(*StatusBar1, 0,
                              QStringLiteral("Количество всех неотработанных заявок: ") +
                                  QString::number(zaivka::count_open_requests(context_)));
        // Set at each visit to the tab: a period the operator chose earlier goes back to the
        // current month up to today.
        current->DateTimePicker5->setDate(first);
        current->DateTimePicker14->setDate(now.date());
        break;
      case kClosing:
        closing->DateTimePicker6->setDate(first);
        closing->DateTimePicker15->setDate(now.date());
        break;
      case kAnalysis:
        // The grid is set up before the filters are applied to it.
        analysis->setup_analysis_grid();
        analysis->apply_analysis_filters();
        break;
      // The route page lands here, so a route already begun stays untouched when the operator
      // leaves the tab and comes back.
      default:
        break;
    }
  });
}

void Tzaivka::Button6Click() { request_close(); }

}  // namespace forms
