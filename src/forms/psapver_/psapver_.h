#pragma once
// The passport window "Оформление документов": a register with its EKLZ, holograms and version
// passport, and the acts drawn up on it. Opened only by the contract card, whose client, model
// and passport number it reads at creation through the card's interface. Its register card opens
// the register's history, whose acts it opens in a passport window of its own and whose
// contracts through the card.

#include "app/lookup_combo.h"
#include "app/window.h"
#include "forms/links/event_opener.h"
#include "forms/psapver_/tab_on_demand.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class QPushButton;
class QStatusBar;
class QTabWidget;

namespace forms {

namespace links {
class ContractCard;
}

class EklzTab;
class HologramTab;
class KkmTab;
class PassportTab;
class PassportVersionTab;
class RegistrationTab;
class WithdrawalTab;
class ZeroActTab;

// How the contract card (or the register history) opens the window.
struct PassportOpening {
  enum class Page { Register = 4, Operations = 0, Holograms = 3, EklzAct = 1, ZeroAct = 2, Withdrawal = 5 };
  Page page = Page::Register;
  QDate passport_date;      // the card's version-passport date
  QString register_text;    // "Замена голограмм": the card's register (text part and number)
  int act_id = 0;           // an act's page: the key of the act loaded there

  static PassportOpening add_register(QDate passport_date) { return {Page::Register, passport_date, {}}; }
  static PassportOpening operations(QDate passport_date) { return {Page::Operations, passport_date, {}}; }
  static PassportOpening holograms(const QString& register_text) { return {Page::Holograms, {}, register_text}; }
  // The act's tab with the act of this key loaded, as choosing it in the tab's act list does.
  static PassportOpening act(links::ActKind kind, int act_id);
};

class Tpaspver : public app::Window, public links::EventOpener {
  Q_OBJECT
 public:
  // contracts: where the register history opens a contract (the card); none: contracts do not open.
  Tpaspver(app::TDM& tdm, const links::ContractCard& card, const PassportOpening& opening,
           QWidget* parent = nullptr, links::EventOpener* contracts = nullptr);
  ~Tpaspver() override;

  // The tabs by index, see the tab members, each on its own page. Those marked TabOnDemand are
  // made when first shown or first reached through their member; the others with the window (the
  // widest among them sets the window's width).
  QTabWidget* PageControl1;
  PassportVersionTab* passport;                // 0 "Паспорт версии"
  EklzTab* eklz;                               // 1 "Замена ЭКЛЗ"
  TabOnDemand<ZeroActTab> zero;                // 2 "Акт обнуления"
  TabOnDemand<HologramTab> holograms;          // 3 "Замена голограмм"
  KkmTab* kkm;                                 // 4 "ККМ"
  TabOnDemand<WithdrawalTab> withdrawal;       // 5 "Снятие с ТО"
  TabOnDemand<RegistrationTab> registration;   // 6 "Регистрация"
  QPushButton* Button1;            // "Записать"
  QPushButton* Button4;            // "Изменить"
  QPushButton* Button2;            // "Печать"
  QPushButton* Button3;            // "Выход"
  // Panel 0: length of the factory number of the card's model; panel 1: length of its text
  // part; panel 2: record count of the act lists.
  QStatusBar* StatusBar1;

  void Button1Click();
  void Button4Click();
  void Button2Click();
  void Button3Click();
  void PageControl1Change();

  PassportTab* active_tab() const;

  // The register card's "История ККМ": the history of the register of this key.
  void open_history(int register_id);
  // links::EventOpener: an act in a passport window over the history, a contract through the card.
  void open_contract_card(int contract_id) override;
  void open_passport_act(links::ActKind kind, int act_id) override;

 private:
  void create_controls();
  void lay_out();
  void connect_controls();
  void fill_lists(const links::ContractCard& card);
  void open_at(const PassportOpening& opening);
  void load_act(const PassportOpening& opening);

  // The tabs made on demand: each made on its page, given its part of the lists and of the
  // opening, its Tab stops before the window's buttons.
  template <typename Tab>
  Tab* on_page(Tab* tab);
  ZeroActTab* make_zero();
  HologramTab* make_holograms();
  WithdrawalTab* make_withdrawal();
  RegistrationTab* make_registration();
  void make_shown_tab();
  void keep_buttons_after(QWidget* tab);
  void give_card_model_and_client(app::LookupCombo& model, app::LookupCombo& client);

  // What the tabs made on demand are given: the lists read at opening (their defaults looked up
  // then, with their warnings) and the dates the opening sets.
  struct Lists {
    std::vector<app::LookupModel::Item> pseudonyms, towns, inspectorates, models, zeroing_kinds, masters;
    app::LookupModel* clients = nullptr;  // the one list of the client boxes
    int model = 0;                        // the card's model
    int client = 0;                       // the card's client
    std::optional<int> pseudonym, zeroing_kind, zeroing_master;  // the defaults found
    QDate act_date;         // the act date of the zeroing tab
    QDate operations_date;  // the operation date of the withdrawal tab
  };
  Lists lists_;

  const links::ContractCard& card_;
  links::EventOpener* contracts_;
};

}  // namespace forms
