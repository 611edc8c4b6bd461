// An operator's walk through the windows on a generated demo database: the main window's searches,
// the contract card on several contracts, the passport window in its three openings, the register,
// the requests, a visit, the reference book and the settings. On ordinary data nothing the operator
// meets is an error: no message with the error icon, no question left unanswered, no database
// engine text; and every list the walk opens has rows, as on a first start on the demo data.

#include "generator.h"

#include "app/clock.h"
#include "app/errors.h"
#include "app/reference_lists.h"
#include "app/start_.h"
#include "db/statement.h"
#include "app/lookup_combo.h"
#include "app/result_grid.h"
#include "forms/Main_/Main_.h"
#include "forms/To_/To_.h"
#include "forms/dogovor_/address_panel.h"
#include "forms/dogovor_/contract_header.h"
#include "forms/dogovor_/dogovor_.h"
#include "forms/dogovor_/register_panel.h"
#include "forms/klient_/klient_.h"
#include "forms/psapver_/eklz_tab.h"
#include "forms/psapver_/hologram_tab.h"
#include "forms/psapver_/kkm_tab.h"
#include "forms/psapver_/passport_version_tab.h"
#include "forms/psapver_/psapver_.h"
#include "forms/psapver_/withdrawal_tab.h"
#include "forms/psapver_/zero_act_tab.h"
#include "forms/reestr_/reestr_.h"
#include "forms/reestr_/register_page.h"
#include "forms/spravochnik_/spravochnik_.h"
#include "forms/tuning_/tuning_.h"
#include "forms/zaivka_/analysis_page.h"
#include "forms/zaivka_/closing_page.h"
#include "forms/zaivka_/current_page.h"
#include "forms/zaivka_/intake_page.h"
#include "forms/zaivka_/route_page.h"
#include "forms/zaivka_/zaivka_.h"
#include "support/test_database.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using support::Shown;

// Texts of the database engine that must never reach the operator.
// The day the demo data is made around and the windows' today.
const QDate kToday(2026, 6, 15);

// Texts of the database engine that must never reach the operator.
const char* const kEngineTexts[] = {"Dynamic SQL Error", "conversion error", "string right truncation",
                                    "Ambiguous field name", "SQL error", "arithmetic exception",
                                    "Column unknown", "Token unknown", "violation of", "isc_"};

class WalkThrough : public support::SessionTest {
 protected:
  WalkThrough() {
    demo::Options options;
    options.seed = 11;
    options.clients = 150;
    options.big_pseudonym = 12;
    options.commit_every = 150;
    options.today = kToday;
    app::set_today(kToday);
    summary = demo::generate(tdm.database(), options);
    // What the start dialog does once connected.
    app::load_session_constants(tdm);
    db::Statement employees(tdm.database());
    main.employee_list().fill(employees, app::lists::kEmployees.sql);
    EXPECT_EQ(app::structure_version(tdm), app::kStructureVersion);
    main.first_load();
  }

  ~WalkThrough() override { app::set_today({}); }

  // Everything shown since the last check was ordinary; the record is cleared.
  void expect_clean(const char* step) {
    // Adds the step to the failures below. Handlers call expect_clean too, so steps inside a
    // window are reported under their own names before the outer step is checked.
    SCOPED_TRACE(step);
    for (const Shown& s : dialogs.shown) {
      // With WALK_VERBOSE set, the texts are printed with the step and the icon number. Windows
      // are left out, as their text is just an objectName.
      if (qEnvironmentVariableIsSet("WALK_VERBOSE") && s.kind != Shown::Kind::Window)
        std::printf("%s: [%d] %s\n", step, static_cast<int>(s.icon), s.text.toUtf8().constData());
      EXPECT_NE(s.icon, app::Icon::Error) << s.text.toStdString();
      for (const char* engine : kEngineTexts)
        EXPECT_FALSE(s.text.contains(QLatin1String(engine), Qt::CaseInsensitive)) << s.text.toStdString();
    }
    // A question without a scripted answer was answered No and counted, and the step fails here
    // even if nothing else went wrong.
    EXPECT_EQ(dialogs.unexpected_questions, 0);
    // Reset, so that one unanswered question fails this step and not the later ones as well.
    dialogs.unexpected_questions = 0;
    // Empties only the record of what was shown. Scripted answers stay queued, which is why tests
    // that queue spare ones empty the queue themselves.
    dialogs.clear();
  }

  // The messages and questions shown since the last clear, without the windows.
  std::vector<QString> messages() const { return dialogs.texts(); }

  // The client with the most contracts, among the active clients (a black-listed one is warned of).
  int busiest_client() {
    return static_cast<int>(exec(QStringLiteral(
        "select first 1 dogclientid from dogovor where ") + kActive +
        QStringLiteral(" group by dogclientid order by count(*) desc, dogclientid")));
  }
  static inline const QString kActive =
      QStringLiteral("dogclientid in (select klientid from klient where klientstatus = 1)");
  // The client chosen in the main window's box among the clients in use.
  void choose_client(int id) {
    main.ComboBox1KeyDown(Qt::Key_F7);
    main.ComboBox1->select_id(id);
  }

  demo::Summary summary;
  // As a member of the derived class it is built after the session and the dialogs of the base and
  // destroyed before them, so the reference it was given outlives it.
  forms::TMain main{tdm};
};

TEST_F(WalkThrough, MainWindowSearches) {
  expect_clean("first load");
  EXPECT_GT(main.ComboBox5->count(), 0);

  for (int key : {Qt::Key_F7, Qt::Key_F8}) {
    main.ComboBox1KeyDown(key);
    EXPECT_GT(main.ComboBox1->count(), 0);
    expect_clean("client lists");
  }
  // A part of a generated name, then Enter on several clients.
  main.ComboBox1->setEditText(main.ComboBox1->items().front().text.left(3));
  main.ComboBox1KeyDown(Qt::Key_F5);
  EXPECT_GT(main.ComboBox1->count(), 0);
  expect_clean("name search");
  // A whole name with its quotes.
  const QString quoted = text_of(QStringLiteral("select first 1 klientname from klient where klientname like '%\"%'"));
  ASSERT_FALSE(quoted.isEmpty());
  main.ComboBox1->setEditText(quoted);
  main.ComboBox1KeyDown(Qt::Key_F5);
  EXPECT_GT(main.ComboBox1->count(), 0) << quoted.toStdString();
  main.ComboBox1KeyDown(Qt::Key_Return);
  expect_clean("quoted name search");
  main.ComboBox1KeyDown(Qt::Key_F7);
  const auto clients = main.ComboBox1->items();
  for (std::size_t i = 0; i < clients.size(); i += std::max<std::size_t>(1, clients.size() / 8)) {
    main.ComboBox1->select_id(clients[i].id);
    main.ComboBox1KeyDown(Qt::Key_Return);
    expect_clean("client contracts");
  }

  // The big pseudonym with its subdivisions, then every pseudonym of a few.
  main.ComboBox2->select_id(static_cast<int>(summary.big_pseudonym_id));
  main.ComboBox2KeyDown(Qt::Key_Return);
  // The contracts in force, the status the filter starts on.
  EXPECT_EQ(main.StringGrid1->row_count() - 1,
            exec(QStringLiteral("select count(*) from dogovor where dogdescrid = ? and dogstatusid = 1"),
                 {summary.big_pseudonym_id}));
  expect_clean("group contracts");
  for (int key : {Qt::Key_F7, Qt::Key_F8}) {
    main.ComboBox3KeyDown(key);
    expect_clean("subdivision lists");
  }
  for (int i = 0; i < std::min(main.ComboBox3->count(), 3); ++i) {
    main.ComboBox3->setCurrentIndex(i);
    main.ComboBox3KeyDown(Qt::Key_Return);
    expect_clean("subdivision contracts");
  }
  for (int i = 0; i < std::min(main.ComboBox2->count(), 4); ++i) {
    main.ComboBox2->setCurrentIndex(i);
    main.ComboBox2Change();
    main.ComboBox2KeyDown(Qt::Key_Return);
    expect_clean("pseudonym contracts");
  }
  // Each status of the filter on one client.
  choose_client(busiest_client());
  for (int i = 0; i < main.ComboBox4->count(); ++i) {
    main.ComboBox4->setCurrentIndex(i);
    main.ComboBox1KeyDown(Qt::Key_Return);
    expect_clean("status filter");
  }
}

TEST_F(WalkThrough, VisitWindowFromAContractRow) {
  choose_client(busiest_client());
  main.ComboBox1KeyDown(Qt::Key_Return);
  ASSERT_GT(main.StringGrid1->row_count(), 1);
  bool opened = false;
  int with_visits = 0;
  dialogs.on_window(QStringLiteral("TFTO"), [&](QDialog& d) {
    auto& visit = static_cast<forms::TFTO&>(d);
    opened = true;
    visit.load_tto_grid();
    expect_clean("visits listed");
    if (visit.StringGrid1->row_count() > 1) ++with_visits;
    for (int r = 1; r < std::min(visit.StringGrid1->row_count(), 4); ++r) {
      visit.StringGrid1->set_current_row(r);
      visit.StringGrid1Click(1, r);
      expect_clean("visit shown");
    }
    // A visit added with a work item from each pick list, then the first one changed.
    visit.PageControl1->setCurrentIndex(0);
    visit.ComboBox2->setCurrentIndex(0);
    visit.ComboBox2KeyDown(Qt::Key_Return);
    visit.ComboBox3->setCurrentIndex(0);
    visit.ComboBox3KeyDown(Qt::Key_Return);
    dialogs.answer({true, true});
    visit.Button1Click();
    dialogs.answers.clear();
    // A contract with a visit in this month already is asked once more.
    const std::vector<QString> added{"Вы хотите добавить новое ТО?", "Новый ТО добавлено"};
    const std::vector<QString> added_to_month{"Вы хотите добавить новое ТО?",
                                              "ТО за такой месяц уже введено! Продолжить?", "Новый ТО добавлено"};
    EXPECT_TRUE(messages() == added || messages() == added_to_month) << messages().size();
    expect_clean("visit added");
    visit.load_tto_grid();
    if (visit.StringGrid1->row_count() > 1) {
      visit.StringGrid1->set_current_row(1);
      visit.StringGrid1Click(1, 1);
      dialogs.answer({true, true});
      visit.Button3Click();
      dialogs.answers.clear();
      EXPECT_EQ(messages(), std::vector<QString>{"Вы хотите изменить ТО: 1"});
      expect_clean("visit changed");
    }
  });
  for (int row = 1; row < std::min(main.StringGrid1->row_count(), 4); ++row) {
    main.StringGrid1DblClick(0, row);
    expect_clean("visit window");
  }
  EXPECT_TRUE(opened);
  EXPECT_GT(with_visits, 0);

  // From the group layout too.
  opened = false;
  main.ComboBox2->select_id(static_cast<int>(summary.big_pseudonym_id));
  main.ComboBox2KeyDown(Qt::Key_Return);
  ASSERT_GT(main.StringGrid1->row_count(), 1);
  main.StringGrid1DblClick(0, 1);
  expect_clean("visit window from the group layout");
  EXPECT_TRUE(opened);
}

TEST_F(WalkThrough, ContractCardOnSeveralContractsAndThePassportWindow) {
  int client = 0;
  int loaded = 0;
  int no_section_loads = 0;
  int no_section_saves = 0;
  int passports = 0;
  int card_model = -1;  // the card's model index and register number when it opens the passport window
  QString card_number;
  dialogs.on_window(QStringLiteral("Tpaspver"), [&](QDialog& d) {
    auto& p = static_cast<forms::Tpaspver&>(d);
    ++passports;
    expect_clean("passport window opened");
    // The acts of the demo data, beside the replacement act numbered 0.
    EXPECT_GT(p.eklz->ComboBox25->count(), 1);
    EXPECT_GT(p.zero->ComboBox15->count(), 0);
    EXPECT_GT(p.withdrawal->ComboBox62->count(), 0);
    if (p.PageControl1->currentIndex() == 0) {
      // The version passport of the card's register, found by its number.
      p.passport->ComboBox1->setCurrentIndex(card_model);
      p.passport->ComboBox56->setEditText(card_number);
      p.passport->ComboBox56KeyDown(Qt::Key_F5);
      EXPECT_GT(p.passport->ComboBox56->count(), 0) << card_number.toStdString();
      p.passport->ComboBox56->setCurrentIndex(0);
      p.passport->ComboBox56KeyDown(Qt::Key_F7);
      if (p.passport->ComboBox46->count() > 0) p.passport->ComboBox46KeyDown(Qt::Key_F3);
      expect_clean("version passport of the register");
      // The EKLZ page on the card's register: found by its number, with its contract and EKLZ.
      p.PageControl1->setCurrentIndex(1);
      p.eklz->ComboBox23->setCurrentIndex(card_model);
      p.eklz->ComboBox19->setEditText(card_number);
      p.eklz->ComboBox19KeyDown(Qt::Key_F5);
      EXPECT_GT(p.eklz->ComboBox19->count(), 0) << card_number.toStdString();
      p.eklz->ComboBox19KeyDown(Qt::Key_F3);
      p.eklz->ComboBox19KeyDown(Qt::Key_F2);
      expect_clean("EKLZ of the register");
    }
    if (p.PageControl1->currentIndex() == 3) {
      // The hologram page on the card's register: found by its number and loaded.
      p.holograms->ComboBox34KeyDown(Qt::Key_F5);
      EXPECT_GT(p.holograms->ComboBox34->count(), 0) << p.holograms->ComboBox34->currentText().toStdString();
      p.holograms->ComboBox34KeyDown(Qt::Key_F3);
      expect_clean("holograms of the register");
    }
    p.PageControl1->setCurrentIndex(4);
    p.kkm->ComboBox55->setEditText(QString());
    p.kkm->ComboBox55KeyDown(Qt::Key_F5);
    if (p.kkm->ComboBox55->count() > 0) {
      p.kkm->ComboBox55->setCurrentIndex(0);
      p.kkm->ComboBox55KeyDown(Qt::Key_F3);
    }
    expect_clean("passport window register");
  });
  dialogs.on_window(QStringLiteral("Tdogovor"), [&](QDialog& d) {
    auto& card = static_cast<forms::Tdogovor&>(d);
    expect_clean("card opened");
    EXPECT_EQ(card.client_id(), client);
    card.Button2Click();
    expect_clean("client card");
    const auto numbers = card.header->ComboBox1->items();
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i) {
      card.header->ComboBox1->setCurrentIndex(static_cast<int>(i));
      card.ComboBox1Change();
      expect_clean("contract numbers");
      for (int s = 0; s < card.header->ComboBox2->count(); ++s) {
        card.header->ComboBox2->setCurrentIndex(s);
        const std::vector<db::Param> key{card.header->ComboBox1->currentText().toInt(),
                                         card.header->ComboBox2->currentText().toInt()};
        // A contract whose pseudonym has no subdivisions holds -1 for its section.
        const bool no_section =
            exec(QStringLiteral("select dogsektion from dogovor where dognum = ? and dognumsuff = ?"), key) < 0;
        card.NumberKeyDown(Qt::Key_F3);
        if (no_section) {
          // Such a contract has no section to select: it loads without a message.
          ++no_section_loads;
          EXPECT_EQ(messages(), std::vector<QString>{});
        }
        expect_clean("contract loaded");
        ++loaded;
        // The card's register found by its number and loaded, then its holder.
        card.kkm->ComboBox12->setEditText(card.kkm->Edit7->text());
        card.ComboBox12KeyDown(Qt::Key_F5);
        ASSERT_GT(card.kkm->ComboBox12->count(), 0);
        card.kkm->ComboBox12->setCurrentIndex(0);
        card.ComboBox12KeyDown(Qt::Key_F3);
        expect_clean("client registers");
        card.NumberKeyDown(Qt::Key_F3);
        dialogs.clear();
        // Saving the loaded contract unchanged writes what it read (the retired street text gets 0).
        const QString kRow = QStringLiteral(
            "select dogid, dogkkmid, dognum, dognumsuff, dogdate, dogstreetid, doghous, dogmastid, dogtaxid, "
            "dogcityid, dogtel, dogdescription, dogtypettid, dogclientid, dogstatusid, dogtypeid, dogdescrid, "
            "dogtypedescrid, dogsektion, dogkpp, dogdescr2, dogop1, dogop2, dogopchecked, dogifnsid "
            "from dogovor where dognum = ? and dognumsuff = ?");
        const auto before = rows_of(kRow, key);
        // One without subdivisions too: it is saved, keeping its section -1. An entrepreneur has
        // no KPP and some contracts no phone: the card lists them and asks on.
        const bool gaps = card.address->Edit11->text() == QStringLiteral("0") ||
                          card.address->Edit3->text() == QStringLiteral("0");
        dialogs.answer({true});
        if (gaps) dialogs.answer({true});
        card.Button6Click();
        auto shown = messages();
        if (gaps && shown.size() > 1) {
          EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Не введен"))) << shown[1].toStdString();
          shown.erase(shown.begin() + 1);
        }
        EXPECT_EQ(shown, (std::vector<QString>{"Вы хотите изменить договор?", "Договор изменен"}));
        if (no_section) ++no_section_saves;
        const auto after = rows_of(kRow, key);
        EXPECT_EQ(after, before);
        expect_clean("contract saved unchanged");
        card_model = card.kkm->ComboBox8->currentIndex();
        card_number = card.kkm->Edit7->text();
        card.Button12Click();
        card.Button5Click();
        card.Edit2KeyDown(Qt::Key_F10);
        expect_clean("passport window");
        // The register's client and contract in force, then the client's numbers again.
        card.ComboBox12KeyDown(Qt::Key_F7);
        expect_clean("register holder");
        card.header->ComboBox3->select_id(client);
        card.ComboBox3KeyDown(Qt::Key_Return);
        card.header->ComboBox1->setCurrentIndex(static_cast<int>(i));
        card.ComboBox1Change();
        expect_clean("client reloaded");
      }
    }
  });
  dialogs.on_window(QStringLiteral("TKlient"), [&](QDialog& d) {
    auto& k = static_cast<forms::TKlient&>(d);
    expect_clean("client card opened");
    k.ComboBox1KeyDown(Qt::Key_F3);
    expect_clean("client loaded");
    // The client saved unchanged keeps its row.
    const QString kRow = QStringLiteral("select * from klient where klientid = ?");
    const auto before = rows_of(kRow, {client});
    dialogs.answer({true, true, true});
    k.Button1Click();
    dialogs.answers.clear();
    EXPECT_EQ(messages(), (std::vector<QString>{"Вы хотите изменить клиента?", "Данные клиента изменены"}));
    EXPECT_EQ(rows_of(kRow, {client}), before);
    expect_clean("client saved unchanged");
    k.Button4Click();
    expect_clean("client summary");
  });
  // The client with the most contracts, the last client with one, a client of the big pseudonym and
  // a client without subdivisions.
  const std::vector<int> clients = {
      busiest_client(),
      static_cast<int>(exec(QStringLiteral("select max(dogclientid) from dogovor where ") + kActive)),
      static_cast<int>(exec(QStringLiteral("select min(dogclientid) from dogovor where dogdescrid = ? and ") + kActive,
                            {summary.big_pseudonym_id})),
      static_cast<int>(exec(QStringLiteral("select min(dogclientid) from dogovor where dogsektion < 0 and ") + kActive))};
  for (int c : clients) {
    client = c;
    choose_client(client);
    expect_clean("choose client");
    main.Button3Click();
    expect_clean("card");
  }
  EXPECT_GE(loaded, 5);
  EXPECT_GT(no_section_loads, 0);
  EXPECT_GT(no_section_saves, 0);
  EXPECT_EQ(passports, 3 * loaded);
  EXPECT_EQ(passports, 3 * loaded);
}

// Reaches the register through the contract card and compares its selections with direct counts on
// the same database. First no filter is on, then each is tried alone, then some with chosen
// values.
TEST_F(WalkThrough, RegisterWithTheFiltersOffAndOn) {
  choose_client(busiest_client());
  // Stays at -1 if the register never opens, and the comparison at the end then fails.
  int rows_all = -1;
  dialogs.on_window(QStringLiteral("TReestr"), [&](QDialog& d) {
    auto& r = static_cast<forms::TReestr&>(d);
    expect_clean("register opened");
    // Replaces the progress display with a callback that returns true at each step.
    r.set_progress([](const QString&, int) { return [](int, int) { return true; }; });
    r.build_register_columns();
    r.select_contracts();
    expect_clean("all filters off");
    // The title row is not a contract.
    rows_all = r.StringGrid1->row_count() - 1;
    // Both spreadsheets of the whole selection are handed to the operator.
    r.export_grid();
    r.make_register_sheet();
    expect_clean("spreadsheets");
    // The scripted dialogs only record the files, so no program starts. One document is expected
    // from each of the two exports.
    EXPECT_EQ(dialogs.documents.size(), 2u);
    auto& page = *r.TabSheet1;
    const std::vector<QCheckBox*> filters = {page.CheckBox2, page.CheckBox11, page.CheckBox12, page.CheckBox15,
                                             page.CheckBox21, page.CheckBox3, page.CheckBox6, page.CheckBox14};
    for (QCheckBox* filter : filters) {
      filter->setChecked(true);
      // Called after each change of a box, so the filter is in force before the selection and off
      // again before the next one is tried.
      r.apply_filter_states();
      r.select_contracts();
      expect_clean(filter->text().toUtf8().constData());
      filter->setChecked(false);
      r.apply_filter_states();
    }
    // Filters with chosen values list what the database holds for them.
    auto listed_with = [&](QCheckBox* filter, const std::function<void()>& set_value) {
      filter->setChecked(true);
      r.apply_filter_states();
      // The value is set while the filter is on and before the selection runs, since the selection
      // is what reads it.
      set_value();
      r.select_contracts();
      expect_clean(filter->text().toUtf8().constData());
      filter->setChecked(false);
      r.apply_filter_states();
      // The filter is off again by now, but no new selection has run, so the list still holds the
      // contracts found with it.
      return static_cast<qint64>(r.listed_contracts().size());
    };
    const qint64 big = summary.big_pseudonym_id;
    EXPECT_EQ(listed_with(page.CheckBox2, [&] { page.ComboBox3->select_id(static_cast<int>(big)); }),
              exec(QStringLiteral("select count(*) from dogovor where dogdescrid = ?"), {big}));
    const int busiest = busiest_client();
    EXPECT_EQ(listed_with(page.CheckBox8,
                          [&] {
                            // All clients are loaded into the box first, so that the busiest one
                            // can be selected by its id.
                            r.load_all_clients();
                            page.ComboBox9->select_id(busiest);
                          }),
              exec(QStringLiteral("select count(*) from dogovor where dogclientid = ?"), {busiest}));
    // The filters below run once with CheckBox9 off and once with it on. Only the first must find
    // contracts in both modes; for the others it is enough that nothing alarming is shown.
    for (bool exact : {false, true}) {
      page.CheckBox9->setChecked(exact);
      EXPECT_GT(listed_with(page.CheckBox1, [&] { page.ComboBox2->setCurrentIndex(0); }), 0);
      listed_with(page.CheckBox7, [&] {
        r.clear_descriptors();
        if (page.ComboBox6->count() > 0) page.ComboBox6->setCurrentIndex(0);
      });
      listed_with(page.CheckBox5, [&] { page.ComboBox5->setEditText(QStringLiteral("1")); });
      listed_with(page.CheckBox4, [&] {
        // A single letter is searched as a street, and the first hit, if there is one, becomes the
        // filter value.
        page.ComboBox4->setEditText(QStringLiteral("Л"));
        r.search_streets();
        if (page.ComboBox4->count() > 0) page.ComboBox4->setCurrentIndex(0);
      });
    }
    page.CheckBox9->setChecked(false);
    page.CheckBox13->setChecked(true);
    listed_with(page.CheckBox14, [] {});
    page.CheckBox13->setChecked(false);
  });
  dialogs.on_window(QStringLiteral("Tdogovor"), [&](QDialog& d) {
    // The card serves only as the way to the register: its button opens the window handled above.
    static_cast<forms::Tdogovor&>(d).Button11Click();
  });
  main.Button3Click();
  expect_clean("register");
  // With all filters off the register must list each contract that the generator reported.
  EXPECT_EQ(rows_all, summary.contracts);
}

TEST_F(WalkThrough, RequestWindowLists) {
  bool opened = false;
  dialogs.on_window(QStringLiteral("Tzaivka"), [&](QDialog& d) {
    auto& z = static_cast<forms::Tzaivka&>(d);
    opened = true;
    expect_clean("requests opened");
    for (int tab = 0; tab < z.PageControl2->count(); ++tab) {
      z.PageControl2->setCurrentIndex(tab);
      z.PageControl2Change();
      expect_clean("request tab");
    }
    z.refresh_request_list();
    expect_clean("request list");
    EXPECT_GT(z.current->StringGrid1->row_count(), 1);
    EXPECT_GT(z.closing->StringGrid2->row_count(), 1);
    if (z.current->StringGrid1->row_count() > 1) z.current->StringGrid1Click(0, 1);
    if (z.closing->StringGrid2->row_count() > 1) z.closing->StringGrid2Click(0, 1);
    expect_clean("request picks");
    z.analysis->Button11Click();
    expect_clean("analysis");
    auto& a = *z.analysis;
    EXPECT_GT(a.StringGrid6->row_count(), 1);
    // The requests taken and closed in the last weeks.
    a.DateTimePicker16->setDate(kToday.addDays(-28));
    a.DateTimePicker17->setDate(kToday);
    a.DateTimePicker18->setDate(kToday.addDays(-28));
    a.DateTimePicker19->setDate(kToday);
    for (QCheckBox* period : {a.CheckBox2, a.CheckBox8}) {
      period->setChecked(true);
      a.apply_analysis_filters();
      a.Button11Click();
      EXPECT_GT(a.StringGrid6->row_count(), 1);
      period->setChecked(false);
    }
    for (QCheckBox* filter :
         {a.CheckBox1, a.CheckBox2, a.CheckBox8, a.CheckBox3, a.CheckBox4, a.CheckBox5, a.CheckBox6}) {
      for (bool exact : {false, true}) {
        a.CheckBox7->setChecked(exact);
        filter->setChecked(true);
        a.apply_analysis_filters();
        a.Button11Click();
        expect_clean(filter->text().toUtf8().constData());
        filter->setChecked(false);
      }
    }
    a.CheckBox7->setChecked(false);
    a.apply_analysis_filters();
    // Every list sorted on each of its titles, then its rows picked.
    const std::vector<std::pair<app::ResultGrid*, std::function<void(int, int)>>> lists = {
        {z.current->StringGrid1, [&](int c, int r) { z.current->StringGrid1DblClick(c, r); }},
        {z.closing->StringGrid2, [&](int c, int r) { z.closing->StringGrid2DblClick(c, r); }},
        {z.analysis->StringGrid6, [&](int c, int r) { z.analysis->StringGrid6DblClick(c, r); }}};
    for (const auto& [grid, click] : lists) {
      for (int c = 0; c < grid->column_count(); ++c) click(c, 0);
      for (int r = 1; r < std::min(grid->row_count(), 6); ++r) click(1, r);
      expect_clean("request list sorted and picked");
    }
    // Requests loaded by number on the intake page.
    const auto numbers = z.intake->ComboBox1->items();
    EXPECT_GT(numbers.size(), 0u);
    for (std::size_t i = 0; i < numbers.size(); i += std::max<std::size_t>(1, numbers.size() / 6)) {
      z.intake->ComboBox1->setCurrentIndex(static_cast<int>(i));
      z.intake->ComboBox1KeyDown(Qt::Key_F3);
      expect_clean("request loaded");
      z.intake->ComboBox2KeyDown(Qt::Key_F7);
      expect_clean("request client contracts");
    }
  });
  main.Button5Click();
  expect_clean("requests");
  EXPECT_TRUE(opened);
}

// Saves one row of each filled reference tab unchanged, then opens the remaining menu items.
TEST_F(WalkThrough, ReferenceBookAndSettings) {
  int tabs = 0;
  dialogs.on_window(QStringLiteral("TSprav"), [&](QDialog& d) {
    auto& s = static_cast<forms::TSprav&>(d);
    for (int i = 0; i < s.PageControl1->count(); ++i) {
      s.show_tab(i);
      ++tabs;
      expect_clean("reference tab");
      // The last row of the tab picked and saved unchanged.
      if (s.StringGrid1->row_count() < 2 || s.StringGrid1->cell(0, 1).isEmpty()) continue;
      // The last row is at row_count() - 1 because the titles take row 0. Tabs without a filled
      // first row were skipped above.
      s.StringGrid1->set_current_row(s.StringGrid1->row_count() - 1);
      s.StringGrid1DblClick();
      expect_clean("reference row picked");
      dialogs.answer({true, true});
      s.Button3Click();
      dialogs.answers.clear();
      // A save asks this one question and shows no message after it. The second queued answer is a
      // spare and has been dropped already.
      EXPECT_EQ(messages(), std::vector<QString>{"Вы хотите изменить старое значение?"})
          << s.PageControl1->tabText(i).toStdString();
      expect_clean(s.PageControl1->tabText(i).toUtf8().constData());
    }
  });
  main.MenuSpravClick();
  expect_clean("reference book");
  // Shows that the loop over the tabs really ran, and on more than five of them.
  EXPECT_GT(tabs, 5);
  // No handler is registered for what the next two menu items open, so a modal window there is
  // recorded and closed at once. The steps check only that opening it raises nothing alarming.
  main.MenuTuningClick();
  expect_clean("settings");
  main.MenuSkladClick();
  expect_clean("warehouse");
}

}  // namespace
