/*
 * Builds the passport window, fills its tabs and passes its buttons' clicks to the tab shown. The
 * constructor creates the controls, connects them, reads the reference lists into lists_ and then
 * opens the requested page. Three tabs exist from the start and are filled directly; the other
 * four are made when first needed and take their items, defaults and dates from lists_, so lists_
 * has to be filled before any of them is made. The window can also open the register history,
 * which calls back here to show an act in a further passport window or a contract through the
 * card.
 */
#include "forms/psapver_/psapver_.h"

#include "app/Udmss.h"
#include "app/client_lists.h"
#include "app/clock.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/reference_lists.h"
#include "app/show_ifns_city.h"
#include "app/status_bar.h"
#include "app/widgets.h"
#include "db/statement.h"
#include "forms/istoriya_/istoriya_.h"
#include "forms/links/contract_card.h"
#include "forms/psapver_/act_lists.h"
#include "forms/psapver_/eklz_tab.h"
#include "forms/psapver_/hologram_tab.h"
#include "forms/psapver_/kkm_tab.h"
#include "forms/psapver_/passport_routines.h"
#include "forms/psapver_/passport_version_tab.h"
#include "forms/psapver_/psapver_sql.h"
#include "forms/psapver_/registration_tab.h"
#include "forms/psapver_/withdrawal_tab.h"
#include "forms/psapver_/zero_act_tab.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace forms {

namespace sql = psapver_sql;
using Items = std::vector<app::LookupModel::Item>;

// The act's kind decides the page, so EklzReplacement with key 12 gives page EklzAct and act_id
// 12. The passport date and register text stay empty, as open_at doesn't use them for act pages.
PassportOpening PassportOpening::act(links::ActKind kind, int act_id) {
  PassportOpening opening;
  switch (kind) {
    case links::ActKind::EklzReplacement: opening.page = Page::EklzAct; break;
    case links::ActKind::Zeroing: opening.page = Page::ZeroAct; break;
    case links::ActKind::Withdrawal: opening.page = Page::Withdrawal; break;
  }
  opening.act_id = act_id;
  return opening;
}

// The four tabs made on demand only get their factories here; the lambdas run later, once
// PageControl1 and lists_ are ready. The card is kept by reference and handed on to nested
// windows, so it must outlive this one.
Tpaspver::Tpaspver(app::TDM& tdm, const links::ContractCard& card, const PassportOpening& opening,
                   QWidget* parent, links::EventOpener* contracts)
    : app::Window(tdm, parent, QStringLiteral("Tpaspver"), QStringLiteral("Оформление документов")),
      zero([this] { return make_zero(); }),
      holograms([this] { return make_holograms(); }),
      withdrawal([this] { return make_withdrawal(); }),
      registration([this] { return make_registration(); }),
      card_(card),
      contracts_(contracts) {
  create_controls();
  lay_out();
  connect_controls();
  app::guarded(tdm_.dialogs(), [&] { fill_lists(card); });
  open_at(opening);
}

// The window's widgets go after its own members: taking its pages away must not make a tab.
Tpaspver::~Tpaspver() { PageControl1->disconnect(this); }

void Tpaspver::create_controls() {
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  for (int i = 0; i < 3; ++i) app::set_status_panel(*StatusBar1, i, QString());

  PageControl1 = app::make_pages(this, QStringLiteral("PageControl1"));
  // The order of the titles fixes the tab indices 0 to 6. PassportOpening::Page, make_shown_tab,
  // active_tab, PageControl1Change and the widget(n) calls all rely on them, so moving a title
  // means changing each of these.
  for (const QString& title : {QStringLiteral("Паспорт версии"), QStringLiteral("Замена ЭКЛЗ"),
                               QStringLiteral("Акт обнуления"), QStringLiteral("Замена голограмм"),
                               QStringLiteral("ККМ"), QStringLiteral("Снятие с ТО"), QStringLiteral("Регистрация")}) {
    auto* page = new QWidget(PageControl1);
    (new QVBoxLayout(page))->setContentsMargins(0, 0, 0, 0);
    // Every page gets its empty layout now, including those whose tab comes later, because on_page
    // puts the tab into the layout of its parent page.
    PageControl1->addTab(page, title);
  }
  passport = on_page(new PassportVersionTab(tdm_, PageControl1->widget(0)));
  eklz = on_page(new EklzTab(tdm_, *StatusBar1, PageControl1->widget(1)));
  kkm = on_page(new KkmTab(tdm_, *StatusBar1, PageControl1->widget(4)));

  Button1 = app::make_button(this, QStringLiteral("Button1"), QStringLiteral("Записать"));
  Button4 = app::make_button(this, QStringLiteral("Button4"), QStringLiteral("Изменить"));
  Button2 = app::make_button(this, QStringLiteral("Button2"), QStringLiteral("Печать"));
  Button3 = app::make_button(this, QStringLiteral("Button3"), QStringLiteral("Выход"));
}

void Tpaspver::lay_out() {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {Button1, Button4, Button2, Button3}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  // The stretch factor 1 gives the pages the extra height when the window grows; the buttons and
  // the status bar keep theirs.
  layout->addWidget(PageControl1, 1);
  layout->addLayout(buttons);
  layout->addWidget(StatusBar1);
  resize(1000, 700);
}

void Tpaspver::connect_controls() {
  connect(Button1, &QPushButton::clicked, this, &Tpaspver::Button1Click);
  connect(Button4, &QPushButton::clicked, this, &Tpaspver::Button4Click);
  connect(Button2, &QPushButton::clicked, this, &Tpaspver::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &Tpaspver::Button3Click);
  // Connected after the pages were added, so adding them runs neither slot. Qt calls the two in
  // the order of connection: the tab is made first, then the buttons are set for its page.
  connect(PageControl1, &QTabWidget::currentChanged, this, &Tpaspver::make_shown_tab);
  connect(PageControl1, &QTabWidget::currentChanged, this, &Tpaspver::PageControl1Change);
  // A new EKLZ replacement act joins the act list of the zeroing tab (made later, it reads it then).
  eklz->on_acts_changed = [this] {
    if (zero.made()) app::guarded(tdm_.dialogs(), [this] { zero->reload_eklz_acts(); });
  };
  psapver::set_up_act_list(tdm_, psapver::eklz_act_list(*eklz), *StatusBar1);
  kkm->on_history = [this](int register_id) { open_history(register_id); };
}

// The lists of every tab, read once and in this order; the defaults and their warnings follow.
// The tabs made on demand are given theirs when made.
void Tpaspver::fill_lists(const links::ContractCard& card) {
  // These lists' change handlers run once each after the filling (show_ifns_city below, open_at),
  // not again for every item set and selected here.
  const QSignalBlocker quiet_eklz_ifns(eklz->ComboBox30), quiet_model(kkm->ComboBox48),
      quiet_client(passport->ComboBox47);
  db::Statement s(tdm_.database());
  // text_at and id_at are column positions in the query's result. All reads share the statement s,
  // which is closed after each one before it runs the next query.
  auto read = [&](const QString& sql, int text_at, int id_at) {
    Items items;
    s.execute(sql);
    while (s.fetch()) items.push_back({s.text(text_at), static_cast<int>(s.integer(id_at))});
    s.close();
    return items;
  };
  namespace lists = app::lists;

  lists_.pseudonyms = read(lists::kPseudonyms.sql, 0, 1);
  lists_.pseudonym = app::found_list_default(tdm_, lists::kPseudonyms);
  lists_.towns = read(lists::kTowns.sql, 0, 1);
  eklz->ComboBox31->set_items(lists_.towns);
  lists_.inspectorates = read(lists::kInspectorates.sql, 0, 1);
  eklz->ComboBox30->set_items(lists_.inspectorates);
  app::show_ifns_city(tdm_, *eklz->ComboBox30, *eklz->ComboBox31);

  // The card's model: the one chosen there, or else the first whose name is the card's text.
  lists_.models = read(lists::kModels.sql, 0, 1);
  // A key above 0 is taken as it is. Otherwise the card's text must equal a model's name exactly,
  // and without such a name the model is 0.
  lists_.model = card.model_id();
  if (lists_.model <= 0) {
    const auto named = std::find_if(lists_.models.begin(), lists_.models.end(),
                                    [&](const app::LookupModel::Item& m) { return m.text == card.model_text(); });
    lists_.model = named == lists_.models.end() ? 0 : named->id;
  }
  for (app::LookupCombo* c : {passport->ComboBox1, eklz->ComboBox23, kkm->ComboBox48}) {
    c->set_items(lists_.models);
    c->select_id(lists_.model);
  }

  // One list of the clients for the five client boxes.
  lists_.client = card.client_id();
  // Two of the five boxes share the list here. The other three, on the zeroing, hologram and
  // withdrawal tabs, join it through the pointer kept in lists_.clients when
  // give_card_model_and_client runs for them.
  lists_.clients = app::LookupCombo::share_items({passport->ComboBox47, eklz->ComboBox17}, app::client_entries(s));
  for (app::LookupCombo* c : {passport->ComboBox47, eklz->ComboBox17}) c->select_id(lists_.client);

  lists_.zeroing_kinds = read(lists::kZeroingActKinds.sql, 0, 1);
  lists_.zeroing_kind = app::found_list_default(tdm_, lists::kZeroingActKinds);

  Items long_names;
  // One query feeds two lists with the same keys from column 2: column 0 gives the names in
  // lists_.masters, which later tabs use too, and column 1 those for the passport's signer. The
  // rows are appended to lists_.masters, so a second filling would double them.
  s.execute(sql::kEmployees);
  while (s.fetch()) {
    const int id = static_cast<int>(s.integer(2));
    lists_.masters.push_back({s.text(0), id});
    long_names.push_back({s.text(1), id});
  }
  s.close();
  eklz->ComboBox26->set_items(lists_.masters);
  passport->ComboBox13->set_items(long_names);
  app::select_list_default(tdm_, *passport->ComboBox13, lists::kPassportMasters);
  // The zeroing tab may not exist yet, so its default is only stored here and selected in
  // make_zero; the defaults of existing tabs are selected at once.
  lists_.zeroing_master = app::found_list_default(tdm_, lists::kZeroingMasters);
  app::select_list_default(tdm_, *eklz->ComboBox26, lists::kEklzReplacementMasters);

  psapver::fill_act_list(tdm_, *eklz->ComboBox25, sql::kEklzActs);

  passport->ComboBox46->setEditText(card.passport_number_text());
}

// Runs after fill_lists, whose blocked signals kept the client and model handlers quiet; the calls
// below do that work once. The page asked for is shown last, when its data is in place.
void Tpaspver::open_at(const PassportOpening& opening) {
  PageControl1->setCurrentIndex(0);
  app::guarded(tdm_.dialogs(), [this] { passport->load_passport_versions(); });
  app::guarded(tdm_.dialogs(), [this] { passport->show_client_signer(); });
  app::guarded(tdm_.dialogs(), [this] { kkm->apply_kkt_model(); });

  const QDate today = app::today();
  switch (opening.page) {
    case PassportOpening::Page::Register:
    case PassportOpening::Page::Operations:
      if (opening.passport_date.isValid()) {
        passport->DateTimePicker1->setDate(opening.passport_date);
        passport->DateTimePicker2->setDate(opening.passport_date);
      }
      // The zeroing tab isn't made yet, so its date waits in lists_ for make_zero. Operations also
      // stores operations_date for make_withdrawal, while Register leaves it invalid.
      lists_.act_date = today;
      eklz->DateTimePicker4->setDate(today);
      if (opening.page == PassportOpening::Page::Operations) {
        eklz->DateTimePicker6->setDate(today);
        lists_.operations_date = today;
      }
      break;
    case PassportOpening::Page::Holograms:
      // Reaching through holograms makes the tab with its lists before the text is set.
      holograms->ComboBox34->setEditText(opening.register_text);
      break;
    case PassportOpening::Page::EklzAct:
    case PassportOpening::Page::ZeroAct:
    case PassportOpening::Page::Withdrawal:
      // Guarded because load_act throws app::Stop when the act isn't in its list.
      app::guarded(tdm_.dialogs(), [&] { load_act(opening); });
      break;
  }
  // The enum values are the tab indices: Withdrawal is 5 and so selects the sixth tab.
  PageControl1->setCurrentIndex(static_cast<int>(opening.page));
  // Qt sends currentChanged only when the index really changes. Operations is page 0, which is
  // already current, so the buttons are set by this direct call; for other pages the repeat
  // changes nothing.
  PageControl1Change();
}

// The act chosen in its tab's list of all acts and loaded as that list loads it.
void Tpaspver::load_act(const PassportOpening& opening) {
  // Only the chosen branch is evaluated, so no other tab is made. Making the zeroing or withdrawal
  // tab fills its act list, which gives select_id something to find.
  app::LookupCombo* acts = opening.page == PassportOpening::Page::EklzAct  ? eklz->ComboBox25
                           : opening.page == PassportOpening::Page::ZeroAct ? zero->ComboBox15
                                                                             : withdrawal->ComboBox62;
  acts->select_id(opening.act_id);
  // Checked before loading, so that a key missing from the list never reaches the tab's load
  // method.
  if (!acts->has_choice())
    throw app::Stop(QStringLiteral("Акт не найден в базе данных"));
  switch (opening.page) {
    case PassportOpening::Page::EklzAct: eklz->load_eklz_act(); break;
    case PassportOpening::Page::ZeroAct: zero->load_zero_act(); break;
    // Stands for Withdrawal: open_at calls this method for the three act pages only.
    default: withdrawal->load_withdrawal(); break;
  }
}

template <typename Tab>
Tab* Tpaspver::on_page(Tab* tab) {
  // The tab must be constructed with its page as parent, since that is where the layout is looked
  // up.
  tab->parentWidget()->layout()->addWidget(tab);
  tab->show();  // shown with its page: made while the page is shown, it would wait for the event loop
  return tab;
}

// Calling get is enough to make the tab. Pages 0, 1 and 4 need nothing, as their tabs were made
// with the window.
void Tpaspver::make_shown_tab() {
  switch (PageControl1->currentIndex()) {
    case 2: zero.get(); break;
    case 3: holograms.get(); break;
    case 5: withdrawal.get(); break;
    case 6: registration.get(); break;
    default: break;
  }
}

ZeroActTab* Tpaspver::make_zero() {
  auto* tab = on_page(new ZeroActTab(tdm_, PageControl1->widget(2)));
  keep_buttons_after(tab);
  app::guarded(tdm_.dialogs(), [&] {
    // The act list is set up before fill_act_list fills it, the same order as for the EKLZ tab.
    psapver::set_up_act_list(tdm_, psapver::zero_act_list(*tab), *StatusBar1);
    give_card_model_and_client(*tab->ComboBox20, *tab->ComboBox28);
    tab->ComboBox18->set_items(lists_.zeroing_kinds);
    // An empty optional means no default was found, and then no kind is selected here.
    if (lists_.zeroing_kind) tab->ComboBox18->select_id(*lists_.zeroing_kind);
    tab->ComboBox29->set_items(lists_.masters);
    if (lists_.zeroing_master) tab->ComboBox29->select_id(*lists_.zeroing_master);
    psapver::fill_act_list(tdm_, *tab->ComboBox15, sql::kZeroActs);
    psapver::fill_act_list(tdm_, *tab->ComboBox16, sql::kEklzActs);
  });
  // The date is valid only if the window was opened for Register or Operations; otherwise the tab
  // keeps the date it was made with.
  if (lists_.act_date.isValid()) tab->DateTimePicker3->setDate(lists_.act_date);
  return tab;
}

HologramTab* Tpaspver::make_holograms() {
  auto* tab = on_page(new HologramTab(tdm_, PageControl1->widget(3)));
  keep_buttons_after(tab);
  // Everything this tab gets was already read by fill_lists, so making it runs no query here.
  tab->ComboBox41->set_items(lists_.pseudonyms);
  if (lists_.pseudonym) tab->ComboBox41->select_id(*lists_.pseudonym);
  give_card_model_and_client(*tab->ComboBox35, *tab->ComboBox36);
  return tab;
}

WithdrawalTab* Tpaspver::make_withdrawal() {
  auto* tab = on_page(new WithdrawalTab(tdm_, PageControl1->widget(5)));
  keep_buttons_after(tab);
  app::guarded(tdm_.dialogs(), [&] {
    psapver::set_up_act_list(tdm_, psapver::withdrawal_act_list(*tab), *StatusBar1);
    {
      // Keeps the inspectorate box's change handler from running during the filling;
      // show_ifns_city then runs once, after both lists are in place.
      const QSignalBlocker quiet_ifns(tab->ComboBox65);
      tab->ComboBox66->set_items(lists_.towns);
      tab->ComboBox65->set_items(lists_.inspectorates);
    }
    app::show_ifns_city(tdm_, *tab->ComboBox65, *tab->ComboBox66);
    give_card_model_and_client(*tab->ComboBox44, *tab->ComboBox42);
    tab->ComboBox45->set_items(lists_.masters);
    psapver::fill_act_list(tdm_, *tab->ComboBox62, sql::kWithdrawals);
  });
  if (lists_.operations_date.isValid()) tab->DateTimePicker14->setDate(lists_.operations_date);
  return tab;
}

// This tab takes neither the database module nor any of the stored lists; it only needs its page
// and its place in the Tab order.
RegistrationTab* Tpaspver::make_registration() {
  auto* tab = on_page(new RegistrationTab(PageControl1->widget(6)));
  keep_buttons_after(tab);
  return tab;
}

// The card's model from the list of models and its client from the one list of the clients.
void Tpaspver::give_card_model_and_client(app::LookupCombo& model, app::LookupCombo& client) {
  model.set_items(lists_.models);
  model.select_id(lists_.model);
  // The pointer stays null if fill_lists stopped before the clients were read, and the box then
  // joins no list.
  if (lists_.clients) client.join_shared(*lists_.clients);
  client.select_id(lists_.client);
}

// A tab made after the window's buttons would take its Tab stops after them: the buttons follow it.
void Tpaspver::keep_buttons_after(QWidget* tab) {
  // The tab's last stop in its own order: its widgets follow it in the chain.
  QWidget* last = nullptr;
  // The focus chain is a ring, and the walk ends at the first widget outside the tab. Widgets that
  // Tab skips are passed over: with a field, a label and a second field, last is the second field
  // and Button1 follows it. If the tab has no Tab stop, last stays null and the order is left
  // alone.
  for (QWidget* w = tab->nextInFocusChain(); tab->isAncestorOf(w); w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus) last = w;
  if (last) app::chain_tab_order({last, Button1, Button4, Button2, Button3});
}

void Tpaspver::open_history(int register_id) {
  app::guarded(tdm_.dialogs(), [&] {
    // The history gets this window twice: as the opener it calls for acts and contracts, and as
    // its parent. It lives on the stack, so it is gone once show_modal returns.
    Tistoriya history(tdm_, *this, register_id, this);
    tdm_.dialogs().show_modal(history);
  });
}

void Tpaspver::open_contract_card(int contract_id) {
  // Without an opener the request is dropped silently.
  if (contracts_) contracts_->open_contract_card(contract_id);
}

void Tpaspver::open_passport_act(links::ActKind kind, int act_id) {
  app::guarded(tdm_.dialogs(), [&] {
    // The nested window reads its own lists and gets the same card and contract opener, so a
    // contract chosen in a history opened from it still goes to the same card.
    Tpaspver window(tdm_, card_, PassportOpening::act(kind, act_id), this, contracts_);
    tdm_.dialogs().show_modal(window);
  });
}

// Asking for a tab on demand makes it if needed, even though this method is const. With no current
// page the index is -1 and the result is null, which the button handlers test for.
PassportTab* Tpaspver::active_tab() const {
  switch (PageControl1->currentIndex()) {
    case 0: return passport;
    case 1: return eklz;
    case 2: return zero.get();
    case 3: return holograms.get();
    case 4: return kkm;
    case 5: return withdrawal.get();
    case 6: return registration.get();
    default: return nullptr;
  }
}

// Page 3 hides the three record buttons and page 4 only the print button. Page 6 leaves them as
// the previous page had them: hidden when coming from 3, all shown when coming from 0. Button3
// stays visible throughout.
void Tpaspver::PageControl1Change() {
  const int page = PageControl1->currentIndex();
  if (page == 3) {
    for (QPushButton* b : {Button1, Button4, Button2}) b->setVisible(false);
  } else if (page == 4) {
    Button1->setVisible(true);
    Button4->setVisible(true);
    Button2->setVisible(false);
  } else if (page != 6) {
    for (QPushButton* b : {Button1, Button4, Button2}) b->setVisible(true);
  }
}

void Tpaspver::Button1Click() {
  // The call is virtual, so each tab decides what writing means; the change and print buttons work
  // the same way.
  if (PassportTab* tab = active_tab()) tab->write_record();
}

void Tpaspver::Button4Click() {
  if (PassportTab* tab = active_tab()) tab->change_record();
}

void Tpaspver::Button2Click() {
  if (PassportTab* tab = active_tab()) tab->print_documents();
}

void Tpaspver::Button3Click() { request_close(); }

}  // namespace forms
