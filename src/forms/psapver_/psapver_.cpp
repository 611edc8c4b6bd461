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

Tpaspver::Tpaspver(app::TDM& tdm, const links::ContractCard& card, const PassportOpening& opening,
                   QWidget* parent, links::EventOpener* contracts)
    : app::Window(tdm, parent, QStringLiteral("Tpaspver"), QStringLiteral("Оформление документов")),
      card_(card),
      contracts_(contracts) {
  create_controls();
  lay_out();
  connect_controls();
  app::guarded(tdm_.dialogs(), [&] { fill_lists(card); });
  open_at(opening);
}

void Tpaspver::create_controls() {
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  for (int i = 0; i < 3; ++i) app::set_status_panel(*StatusBar1, i, QString());

  PageControl1 = app::make_pages(this, QStringLiteral("PageControl1"));
  passport = new PassportVersionTab(tdm_, PageControl1);
  eklz = new EklzTab(tdm_, *StatusBar1, PageControl1);
  zero = new ZeroActTab(tdm_, PageControl1);
  holograms = new HologramTab(tdm_, PageControl1);
  kkm = new KkmTab(tdm_, *StatusBar1, PageControl1);
  withdrawal = new WithdrawalTab(tdm_, PageControl1);
  registration = new RegistrationTab(PageControl1);
  PageControl1->addTab(passport, QStringLiteral("Паспорт версии"));
  PageControl1->addTab(eklz, QStringLiteral("Замена ЭКЛЗ"));
  PageControl1->addTab(zero, QStringLiteral("Акт обнуления"));
  PageControl1->addTab(holograms, QStringLiteral("Замена голограмм"));
  PageControl1->addTab(kkm, QStringLiteral("ККМ"));
  PageControl1->addTab(withdrawal, QStringLiteral("Снятие с ТО"));
  PageControl1->addTab(registration, QStringLiteral("Регистрация"));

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
  connect(PageControl1, &QTabWidget::currentChanged, this, &Tpaspver::PageControl1Change);
  // A new EKLZ replacement act joins the act list of the zeroing tab.
  eklz->on_acts_changed = [this] { app::guarded(tdm_.dialogs(), [this] { zero->reload_eklz_acts(); }); };
  psapver::set_up_act_lists(tdm_, *eklz, *zero, *withdrawal, *StatusBar1);
  kkm->on_history = [this](int register_id) { open_history(register_id); };
}

// The lists of every tab, read once and in this order; the defaults and their warnings follow.
void Tpaspver::fill_lists(const links::ContractCard& card) {
  // These lists' change handlers run once each after the filling (show_ifns_city below, open_at),
  // not again for every item set and selected here.
  const QSignalBlocker quiet_eklz_ifns(eklz->ComboBox30), quiet_withdrawal_ifns(withdrawal->ComboBox65),
      quiet_model(kkm->ComboBox48), quiet_client(passport->ComboBox47);
  db::Statement s(tdm_.database());
  auto read = [&](const QString& sql, int text_at, int id_at) {
    Items items;
    s.execute(sql);
    while (s.fetch()) items.push_back({s.text(text_at), static_cast<int>(s.integer(id_at))});
    s.close();
    return items;
  };
  namespace lists = app::lists;

  holograms->ComboBox41->set_items(read(lists::kPseudonyms.sql, 0, 1));
  app::select_list_default(tdm_, *holograms->ComboBox41, lists::kPseudonyms);

  const Items towns = read(lists::kTowns.sql, 0, 1);
  eklz->ComboBox31->set_items(towns);
  withdrawal->ComboBox66->set_items(towns);
  const Items inspectorates = read(lists::kInspectorates.sql, 0, 1);
  eklz->ComboBox30->set_items(inspectorates);
  withdrawal->ComboBox65->set_items(inspectorates);
  app::show_ifns_city(tdm_, *eklz->ComboBox30, *eklz->ComboBox31);
  app::show_ifns_city(tdm_, *withdrawal->ComboBox65, *withdrawal->ComboBox66);

  // The card's model: the one chosen there, or else the first whose name is the card's text.
  const Items models = read(lists::kModels.sql, 0, 1);
  int model = card.model_id();
  if (model <= 0) {
    const auto named = std::find_if(models.begin(), models.end(),
                                    [&](const app::LookupModel::Item& m) { return m.text == card.model_text(); });
    model = named == models.end() ? 0 : named->id;
  }
  for (app::LookupCombo* c : {passport->ComboBox1, eklz->ComboBox23, zero->ComboBox20, holograms->ComboBox35,
                              kkm->ComboBox48, withdrawal->ComboBox44}) {
    c->set_items(models);
    c->select_id(model);
  }

  // One list of the clients for the five client boxes.
  const std::initializer_list<app::LookupCombo*> client_boxes = {
      passport->ComboBox47, eklz->ComboBox17, holograms->ComboBox36, zero->ComboBox28, withdrawal->ComboBox42};
  app::LookupCombo::share_items(client_boxes, app::client_entries(s));
  for (app::LookupCombo* c : client_boxes) c->select_id(card.client_id());

  zero->ComboBox18->set_items(read(lists::kZeroingActKinds.sql, 0, 1));
  app::select_list_default(tdm_, *zero->ComboBox18, lists::kZeroingActKinds);

  Items short_names;
  Items long_names;
  s.execute(sql::kEmployees);
  while (s.fetch()) {
    const int id = static_cast<int>(s.integer(2));
    short_names.push_back({s.text(0), id});
    long_names.push_back({s.text(1), id});
  }
  s.close();
  zero->ComboBox29->set_items(short_names);
  withdrawal->ComboBox45->set_items(short_names);
  eklz->ComboBox26->set_items(short_names);
  passport->ComboBox13->set_items(long_names);
  app::select_list_default(tdm_, *passport->ComboBox13, lists::kPassportMasters);
  app::select_list_default(tdm_, *zero->ComboBox29, lists::kZeroingMasters);
  app::select_list_default(tdm_, *eklz->ComboBox26, lists::kEklzReplacementMasters);

  psapver::fill_act_list(tdm_, *zero->ComboBox15, sql::kZeroActs);
  psapver::fill_act_list(tdm_, *withdrawal->ComboBox62, sql::kWithdrawals);
  psapver::fill_act_list(tdm_, *eklz->ComboBox25, sql::kEklzActs);
  psapver::fill_act_list(tdm_, *zero->ComboBox16, sql::kEklzActs);

  passport->ComboBox46->setEditText(card.passport_number_text());
}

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
      zero->DateTimePicker3->setDate(today);
      eklz->DateTimePicker4->setDate(today);
      if (opening.page == PassportOpening::Page::Operations) {
        eklz->DateTimePicker6->setDate(today);
        withdrawal->DateTimePicker14->setDate(today);
      }
      break;
    case PassportOpening::Page::Holograms:
      holograms->ComboBox34->setEditText(opening.register_text);
      break;
    case PassportOpening::Page::EklzAct:
    case PassportOpening::Page::ZeroAct:
    case PassportOpening::Page::Withdrawal:
      app::guarded(tdm_.dialogs(), [&] { load_act(opening); });
      break;
  }
  PageControl1->setCurrentIndex(static_cast<int>(opening.page));
  PageControl1Change();
}

// The act chosen in its tab's list of all acts and loaded as that list loads it.
void Tpaspver::load_act(const PassportOpening& opening) {
  app::LookupCombo* acts = opening.page == PassportOpening::Page::EklzAct  ? eklz->ComboBox25
                           : opening.page == PassportOpening::Page::ZeroAct ? zero->ComboBox15
                                                                             : withdrawal->ComboBox62;
  acts->select_id(opening.act_id);
  if (!acts->has_choice())
    throw app::Stop(QStringLiteral("Акт не найден в базе данных"));
  switch (opening.page) {
    case PassportOpening::Page::EklzAct: eklz->load_eklz_act(); break;
    case PassportOpening::Page::ZeroAct: zero->load_zero_act(); break;
    default: withdrawal->load_withdrawal(); break;
  }
}

void Tpaspver::open_history(int register_id) {
  app::guarded(tdm_.dialogs(), [&] {
    Tistoriya history(tdm_, *this, register_id, this);
    tdm_.dialogs().show_modal(history);
  });
}

void Tpaspver::open_contract_card(int contract_id) {
  if (contracts_) contracts_->open_contract_card(contract_id);
}

void Tpaspver::open_passport_act(links::ActKind kind, int act_id) {
  app::guarded(tdm_.dialogs(), [&] {
    Tpaspver window(tdm_, card_, PassportOpening::act(kind, act_id), this, contracts_);
    tdm_.dialogs().show_modal(window);
  });
}

PassportTab* Tpaspver::active_tab() const { return qobject_cast<PassportTab*>(PageControl1->currentWidget()); }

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
