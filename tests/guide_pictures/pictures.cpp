/*
 * Walks the program's windows through a fixed tour on generated data and saves a PNG of each
 * state. The constructor sets the day, fills the database and loads the main window; take_all()
 * then runs four stages that share that main window. A window the program opens itself is reached
 * through a handler given to dialogs.on_window() before the click that opens it; the handler
 * brings the window to the wanted state, calls shot() and hides it. Only shot() counts failures,
 * and that count decides the result.
 */
#include "pictures.h"

#include "app/clock.h"
#include "app/lookup_combo.h"
#include "app/reference_lists.h"
#include "app/result_grid.h"
#include "app/start_.h"
#include "db/statement.h"
#include "forms/To_/To_.h"
#include "forms/dogovor_/contract_header.h"
#include "forms/dogovor_/dogovor_.h"
#include "forms/dogovor_/register_panel.h"
#include "forms/istoriya_/istoriya_.h"
#include "forms/klient_/klient_.h"
#include "forms/psapver_/eklz_tab.h"
#include "forms/psapver_/hologram_tab.h"
#include "forms/psapver_/kkm_tab.h"
#include "forms/psapver_/passport_version_tab.h"
#include "forms/psapver_/psapver_.h"
#include "forms/psapver_/withdrawal_tab.h"
#include "forms/psapver_/zero_act_tab.h"
#include "forms/reestr_/reestr_.h"
#include "forms/spravochnik_/spravochnik_.h"
#include "forms/tuning_/tuning_.h"
#include "forms/zaivka_/analysis_page.h"
#include "forms/zaivka_/current_page.h"
#include "forms/zaivka_/intake_page.h"
#include "forms/zaivka_/route_page.h"
#include "forms/zaivka_/zaivka_.h"
#include "generator.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace pictures {

namespace {

// The client with the most contracts in force, whose windows have the most to show.
constexpr const char* kBusiestClient =
    "select first 1 dogclientid from dogovor where dogstatusid = 1 and dogclientid in "
    "(select klientid from klient where klientstatus = 1) group by dogclientid order by count(*) desc, dogclientid";

}  // namespace

// The member main is constructed before this body runs, so it exists before there is any data; its
// employee list and first load therefore come last here. The day is set first, and the generator
// is given the same day, so that the data and the windows agree on what today is.
Pictures::Pictures(const QString& folder) : folder_(folder) {
  app::set_today(kToday);
  demo::Options options;
  options.seed = 11;
  options.clients = 120;
  options.big_pseudonym = 12;
  options.today = kToday;
  demo::generate(tdm.database(), options);
  // What the start dialog does once connected.
  app::load_session_constants(tdm);
  db::Statement employees(tdm.database());
  main.employee_list().fill(employees, app::lists::kEmployees.sql);
  main.CheckBox1Click();
  main.first_load();
}

// The window is shown, raised and activated before it is grabbed. Handling an event can post
// others, such as a layout and then a repaint, hence several rounds and a short wait. grab()
// renders the widget itself, so the picture has no title bar or frame.
void Pictures::shot(QWidget& window, const QString& name) {
  window.show();
  window.raise();
  window.activateWindow();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  QTest::qWait(50);
  // A palette of 256 colours keeps a picture of a window small and sharp.
  const QImage image = window.grab().toImage().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  const QString file = folder_ + QLatin1Char('/') + name + QStringLiteral(".png");
  // For PNG a low quality number asks Qt for a small, strongly compressed file, and the pixels
  // stay the same. A failed save is counted and the tour goes on, so one run names every file that
  // could not be written.
  if (!image.save(file, "PNG", 9)) {
    std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
    ++failures_;
  } else {
    std::printf("%s\n", qPrintable(file));
  }
  // Drops the messages recorded so far. The handlers registered with on_window() have to outlive
  // this call: contract_card() still needs its own after the card's first picture.
  dialogs.clear();
}

// The start window is built here directly and its fields are only filled in for the picture; none
// of its buttons is pressed, as the session is open already.
void Pictures::start_and_search() {
  app::Tstart start(tdm, main);
  start.Edit1->setText(QStringLiteral("/home/operator/ctokkm/demo.ini"));
  start.Edit2->setText(QStringLiteral("SYSDBA"));
  start.Edit3->setText(QStringLiteral("masterkey"));
  shot(start, QStringLiteral("start"));
  start.hide();

  // The client's contracts: F7 lists every client, Enter shows the chosen one's contracts.
  main.ComboBox1KeyDown(Qt::Key_F7);
  // select_id() picks among the listed clients, so F7 has to come before it and Enter after it.
  main.ComboBox1->select_id(static_cast<int>(exec(QString::fromLatin1(kBusiestClient))));
  main.ComboBox1KeyDown(Qt::Key_Return);
  shot(main, QStringLiteral("main_client"));
  // The contracts of a pseudonym.
  main.ComboBox2KeyDown(Qt::Key_Return);
  shot(main, QStringLiteral("main_group"));
  // Puts the chosen client's contracts back in the grid, so the row double-clicked below is one of
  // them and not one of the pseudonym's.
  main.ComboBox1KeyDown(Qt::Key_Return);

  // A visit from a contract row.
  dialogs.on_window(QStringLiteral("TFTO"), [this](QDialog& d) {
    auto& visit = static_cast<forms::TFTO&>(d);
    visit.load_tto_grid();
    visit.PageControl1->setCurrentIndex(1);
    shot(visit, QStringLiteral("to"));
    visit.hide();
  });
  // Row 1 is the one clicked, so the grid must hold at least two rows. With fewer, the visit
  // window is not opened and its picture is left out without counting as a failure.
  if (main.StringGrid1->row_count() > 1) main.StringGrid1DblClick(0, 1);
}

// The handlers of the inner windows are registered before the card is opened, because the card's
// own handler presses the buttons that lead to them while Button3Click() is still running.
void Pictures::contract_card() {
  dialogs.on_window(QStringLiteral("TKlient"), [this](QDialog& d) {
    auto& k = static_cast<forms::TKlient&>(d);
    k.ComboBox1KeyDown(Qt::Key_F3);
    shot(k, QStringLiteral("klient"));
    k.hide();
  });
  dialogs.on_window(QStringLiteral("Tistoriya"), [this](QDialog& d) {
    shot(d, QStringLiteral("istoriya"));
    d.hide();
  });
  dialogs.on_window(QStringLiteral("TReestr"), [this](QDialog& d) {
    auto& r = static_cast<forms::TReestr&>(d);
    // The progress given here shows nothing and answers true at every step, so no progress window
    // comes into the picture.
    r.set_progress([](const QString&, int) { return [](int, int) { return true; }; });
    r.build_register_columns();
    r.select_contracts();
    shot(r, QStringLiteral("reestr"));
    r.PageControl1->setCurrentIndex(1);
    shot(r, QStringLiteral("reestr_bulk"));
    r.hide();
  });
  dialogs.on_window(QStringLiteral("Tdogovor"), [this](QDialog& d) {
    auto& card = static_cast<forms::Tdogovor&>(d);
    shot(card, QStringLiteral("dogovor_empty"));
    // Selecting an index the box already has emits no signal, so the change handler is called
    // outright.
    if (card.header->ComboBox1->count() > 0) card.header->ComboBox1->setCurrentIndex(0);
    card.ComboBox1Change();
    card.NumberKeyDown(Qt::Key_F3);
    shot(card, QStringLiteral("dogovor"));
    card.Button2Click();
    card.Button14Click();
    // Comes after F3 has filled the card, since the register's factory number is read from it.
    passport_window_from(card);
    card.Button11Click();
    card.hide();
  });
  main.Button3Click();
}

// The register page goes first because the page after it copies a choice from it. The other pages
// follow in the tour's order, not in tab order. When a list comes back empty, its F3 or F7 step is
// skipped and the page is taken as it stands.
void Pictures::passport_window_from(forms::Tdogovor& card) {
  dialogs.on_window(QStringLiteral("Tpaspver"), [this](QDialog& d) {
    auto& p = static_cast<forms::Tpaspver&>(d);
    p.PageControl1->setCurrentIndex(4);
    p.kkm->ComboBox55KeyDown(Qt::Key_F5);
    if (p.kkm->ComboBox55->count() > 0) {
      p.kkm->ComboBox55->setCurrentIndex(0);
      p.kkm->ComboBox55KeyDown(Qt::Key_F3);
    }
    shot(p, QStringLiteral("kkm"));

    p.PageControl1->setCurrentIndex(1);
    // Copies the position, not the text, so both lists must hold the same entries in the same
    // order.
    p.eklz->ComboBox23->setCurrentIndex(p.kkm->ComboBox48->currentIndex());
    p.eklz->ComboBox19->setEditText(register_number_);
    p.eklz->ComboBox19KeyDown(Qt::Key_F5);
    p.eklz->ComboBox19KeyDown(Qt::Key_F3);
    shot(p, QStringLiteral("eklz"));

    p.PageControl1->setCurrentIndex(2);
    p.zero->ComboBox15KeyDown(Qt::Key_F8);
    if (p.zero->ComboBox15->count() > 0) {
      p.zero->ComboBox15->setCurrentIndex(0);
      p.zero->ComboBox15KeyDown(Qt::Key_F3);
    }
    shot(p, QStringLiteral("zero"));

    p.PageControl1->setCurrentIndex(5);
    p.withdrawal->ComboBox62KeyDown(Qt::Key_F8);
    if (p.withdrawal->ComboBox62->count() > 0) {
      p.withdrawal->ComboBox62->setCurrentIndex(0);
      p.withdrawal->ComboBox62KeyDown(Qt::Key_F3);
    }
    shot(p, QStringLiteral("withdrawal"));

    p.PageControl1->setCurrentIndex(3);
    p.holograms->ComboBox34->setEditText(register_number_);
    p.holograms->ComboBox34KeyDown(Qt::Key_F5);
    p.holograms->ComboBox34KeyDown(Qt::Key_F3);
    shot(p, QStringLiteral("holograms"));

    p.PageControl1->setCurrentIndex(0);
    p.passport->ComboBox56->setEditText(register_number_);
    p.passport->ComboBox56KeyDown(Qt::Key_F5);
    if (p.passport->ComboBox56->count() > 0) {
      p.passport->ComboBox56->setCurrentIndex(0);
      p.passport->ComboBox56KeyDown(Qt::Key_F7);
    }
    shot(p, QStringLiteral("passport_version"));
    p.hide();
  });
  // The handler above reads register_number_ when it runs, so the number must be stored before the
  // click.
  register_number_ = card.kkm->Edit7->text();
  card.Button12Click();
}

void Pictures::requests() {
  dialogs.on_window(QStringLiteral("Tzaivka"), [this](QDialog& d) {
    auto& z = static_cast<forms::Tzaivka&>(d);
    z.refresh_request_list();
    const auto numbers = z.intake->ComboBox1->items();
    if (!numbers.empty()) {
      z.intake->ComboBox1->setCurrentIndex(0);
      z.intake->ComboBox1KeyDown(Qt::Key_F3);
    }
    const char* const names[] = {"zayavka_priem", "zayavka_tekushchie", "zayavka_zakrytie", "marshrut",
                                 "zayavka_analiz"};
    // The names follow the order of the tabs, and the limit of 5 is the length of that array: a
    // sixth tab would get no picture instead of reading past its end.
    for (int tab = 0; tab < z.PageControl2->count() && tab < 5; ++tab) {
      z.PageControl2->setCurrentIndex(tab);
      // Called by hand because choosing the tab that is already current, as the first may be,
      // emits no signal.
      z.PageControl2Change();
      if (tab == 1 && z.current->StringGrid1->row_count() > 1) z.current->StringGrid1Click(0, 1);
      if (tab == 3) {
        // Enter lists the open requests; a double-click moves the first into the route.
        QTest::keyClick(z.route->ComboBox28, Qt::Key_Return);
        if (z.route->StringGrid7->row_count() > 1) z.route->StringGrid7DblClick(1, 1);
      }
      if (tab == 4) z.analysis->Button11Click();
      shot(z, QString::fromLatin1(names[tab]));
    }
    z.hide();
  });
  main.Button5Click();
}

// Three windows that do not depend on each other; each handler is registered just before the click
// that opens its window.
void Pictures::register_and_books() {
  dialogs.on_window(QStringLiteral("Tsroki"), [this](QDialog& d) {
    shot(d, QStringLiteral("sroki"));
    d.hide();
  });
  main.Button6Click();
  dialogs.on_window(QStringLiteral("TSprav"), [this](QDialog& d) {
    auto& s = static_cast<forms::TSprav&>(d);
    s.show_tab(0);
    shot(s, QStringLiteral("spravochniki"));
    s.hide();
  });
  main.MenuSpravClick();
  dialogs.on_window(QStringLiteral("Ttuning"), [this](QDialog& d) {
    shot(d, QStringLiteral("nastroyki"));
    d.hide();
  });
  main.MenuTuningClick();
}

// False only when shot() could not save a file. A picture skipped for want of rows does not count.
bool Pictures::take_all() {
  start_and_search();
  contract_card();
  requests();
  register_and_books();
  return failures_ == 0;
}

}  // namespace pictures
