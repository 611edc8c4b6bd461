// The windows the contract card opens: the reference books from its lookups (F10), the
// inspectorate's summary (F11), the passport window in its three openings and the register
// window, each checked on the page and values it opens with.

#include "card_fixture.h"

#include "app/Info_.h"
#include "app/result_grid.h"
#include "forms/istoriya_/istoriya_.h"
#include "forms/klient_/klient_.h"
#include "forms/psapver_/eklz_tab.h"
#include "forms/psapver_/hologram_tab.h"
#include "forms/psapver_/passport_version_tab.h"
#include "forms/psapver_/psapver_.h"
#include "forms/psapver_/withdrawal_tab.h"
#include "forms/psapver_/zero_act_tab.h"
#include "forms/reestr_/extra_page.h"
#include "forms/reestr_/register_page.h"
#include "forms/reestr_/reestr_.h"
#include "forms/spravochnik_/spravochnik_.h"
#include "support/typing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

namespace {

using namespace card_test;
using support::press_key;
using forms::Tdogovor;

// F10 on each lookup: the reference books open on the lookup's tab, where the operator adds an
// entry; back on the card the lookup lists it.
TEST_F(ContractCardTest, F10OnEachLookupOpensItsReferenceTabAndReloadsTheLookup) {
  // One row per lookup: `box` gives the widget that gets the key, `reloaded` the combo that must
  // list the new entry, `tab` the page expected in the reference window, `insert` the row added
  // while that window is open, and `added` the text the combo should then show. For the status,
  // the master and the tariff that text is the short name.
  const struct {
    const char* name;
    std::function<QWidget*(Tdogovor&)> box;
    std::function<app::LookupCombo*(Tdogovor&)> reloaded;
    int tab;
    const char* insert;
    const char* added;
  } cases[] = {
      {"town", [](Tdogovor& c) { return c.address->ComboBox11; }, [](Tdogovor& c) { return c.address->ComboBox11; },
       0, "insert into citi (citiid, cityname) values (50, 'АБДУЛИНО')", "АБДУЛИНО"},
      {"pseudonym", [](Tdogovor& c) { return c.header->ComboBox15; }, [](Tdogovor& c) { return c.header->ComboBox15; },
       1, "insert into descr (descrid, descrname) values (50, 'АЛЬФА')", "АЛЬФА"},
      {"subdivision", [](Tdogovor& c) { return c.header->ComboBox16; },
       [](Tdogovor& c) { return c.header->ComboBox16; }, 11,
       "insert into subdescr (subdescrid, subdescrname, subdescrdescrid) values (50, 'ЦЕХ', 1)", "ЦЕХ"},
      {"inspectorate", [](Tdogovor& c) { return c.address->ComboBox17; },
       [](Tdogovor& c) { return c.address->ComboBox17; }, 2,
       "insert into ifns (ifnsid, ifnsname, ifnsidcity) values (50, 'АА ИФНС', 1)", "АА ИФНС"},
      {"status", [](Tdogovor& c) { return c.header->ComboBox6; }, [](Tdogovor& c) { return c.header->ComboBox6; }, 4,
       "insert into statusdog (statusdogid, statusdogname, statusdognameshort) values (50, 'НОВЫЙ', 'НОВ')", "НОВ"},
      {"street", [](Tdogovor& c) { return c.address->ComboBox13; }, [](Tdogovor& c) { return c.address->ComboBox13; },
       5, "insert into street (streetid, streetname, streetsokr) values (50, 'АБАЕВА-2', 'УЛ')", "АБАЕВА-2"},
      {"activity", [](Tdogovor& c) { return c.address->ComboBox9; }, [](Tdogovor& c) { return c.address->ComboBox9; },
       6, "insert into typedescr (typedescid, typedescdesc, typedescform) values (50, '0000', 'ОПТОВАЯ')",
       "ОПТОВАЯ"},
      {"contract type", [](Tdogovor& c) { return c.header->ComboBox7; },
       [](Tdogovor& c) { return c.header->ComboBox7; }, 7,
       "insert into typedog (typedogid, typedogname) values (50, 'РЕМОНТ')", "РЕМОНТ"},
      {"trade point", [](Tdogovor& c) { return c.address->ComboBox10; },
       [](Tdogovor& c) { return c.address->ComboBox10; }, 8,
       "insert into typett (typettid, typettname) values (50, 'КИОСК')", "КИОСК"},
      {"master", [](Tdogovor& c) { return c.header->ComboBox5; }, [](Tdogovor& c) { return c.header->ComboBox5; }, 10,
       "insert into \"sotr\" (sotrid, sotrnameshort) values (50, 'АБРАМОВ А.А.')", "АБРАМОВ А.А."},
      {"tariff", [](Tdogovor& c) { return c.header->ComboBox4; }, [](Tdogovor& c) { return c.header->ComboBox4; }, 18,
       "insert into priceto (pricetoid, pricetoshortname, pricetodogname) values (50, 'ААА', 'aaa.doc')", "ААА"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // The card is loaded before the row exists, so the entry can reach the combo only through the
    // reload after F10. Id 50 can repeat because each case writes to a table of its own.
    auto& c = open_on(kRomashka);
    // No page has index -1, so a key that opens nothing fails the tab check.
    int opened_tab = -1;
    dialogs.on_window(QStringLiteral("TSprav"), [&](QDialog& d) {
      opened_tab = static_cast<forms::TSprav&>(d).PageControl1->currentIndex();
      exec(QString::fromUtf8(k.insert));
    });
    press_key(k.box(c), Qt::Key_F10);
    EXPECT_EQ(opened_tab, k.tab);
    const QStringList listed = texts(*k.reloaded(c));
    EXPECT_TRUE(listed.contains(QString::fromUtf8(k.added))) << listed.join(", ").toStdString();
    // The whole log is compared: one window, with no message or question beside it.
    EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Window, "TSprav", "Справочники", app::Icon::None}}));
    // What this case logged would otherwise count in the next case's comparison.
    dialogs.clear();
  }

  // The tariff that sorts first keeps its template name at its own index.
  const auto& tariffs = card->header->ComboBox4->items();
  // The tariff case ran last, so `card` still shows the lists reloaded after its insert.
  // ComboBox20 holds the template names in step with ComboBox4, one per tariff: "ААА" and
  // "aaa.doc" both land at index 0.
  const auto& wordings = card->header->ComboBox20->items();
  ASSERT_EQ(tariffs.size(), wordings.size());
  EXPECT_EQ(tariffs.front().text, QStringLiteral("ААА"));
  EXPECT_EQ(wordings.front().text, QStringLiteral("aaa.doc"));
  // A new row at the front must not pull the selection with it: both combos stay at one common
  // index, which still gives the contract's own template and not "aaa.doc".
  EXPECT_EQ(card->header->ComboBox20->currentIndex(), card->header->ComboBox4->currentIndex());
  EXPECT_EQ(card->header->ComboBox20->currentText(), QStringLiteral("dogovor.doc"));
}

TEST_F(ContractCardTest, F11ShowsTheInspectorateInTheInformationWindow) {
  // Both rows go in before the card opens, so its inspectorate list already has id 50 for
  // `select_id`.
  exec(QStringLiteral("insert into citi (citiid, cityname) values (50, 'СЫЗРАНЬ')"));
  exec(QStringLiteral("insert into ifns (ifnsid, ifnsname, ifnsidcity, ifnsadres, ifnstelefon, ifnsworkdate, "
                      "ifnsinspektor, ifnsinn, ifnspropert) values (50, 'МРИ №3', 50, 'УЛ. МИРА, 1', '22-33-44', "
                      "'ПН-ПТ', 'ПЕТРОВА', '6325000011', 'ОКНО 5')"));
  auto& c = open_on(kRomashka);
  c.address->ComboBox17->select_id(50);
  QString shown;
  dialogs.on_window(QStringLiteral("TInfo"),
                    [&](QDialog& d) { shown = static_cast<app::TInfo&>(d).Memo1->toPlainText(); });
  press_key(c.address->ComboBox17, Qt::Key_F11);
  // The text is put together from the row and its town: "МРИ №3" gets "ИФНС" in front, ifnsidcity
  // 50 is resolved to "СЫЗРАНЬ", and the remaining columns get a labelled line each. Every line
  // starts with a space, which the comparison includes.
  EXPECT_EQ(shown, QStringLiteral(" ИФНС МРИ №3 г. СЫЗРАНЬ\n Адрес: УЛ. МИРА, 1\n Телефон: 22-33-44\n"
                                  " Приемные дни: ПН-ПТ\n Инспектор: ПЕТРОВА\n ИНН: 6325000011\n"
                                  " Доп. Информация: ОКНО 5"));
}

// ---------------------------------------------------------------------------------------------
// The passport window

class LinkedWindowsTest : public ContractCardTest {
 protected:
  // Opens through the card and records the page and values the passport window shows.
  void on_passport(std::function<void(forms::Tpaspver&)> check) {
    // `check` is captured by value because the handler outlives this call and the parameter with
    // it. The tests' own lambdas capture locals by reference, which holds because the window opens
    // inside the click or key press that follows in the same test.
    dialogs.on_window(QStringLiteral("Tpaspver"), [this, check](QDialog& d) {
      // Expectations inside a handler that does not run cannot fail, so the tests also assert this
      // flag afterwards.
      opened = true;
      check(static_cast<forms::Tpaspver&>(d));
    });
  }
  bool opened = false;
};

TEST_F(LinkedWindowsTest, AddRegisterOpensThePassportWindowOnItsRegisterPage) {
  auto& c = loaded();
  const QDate today = QDate::currentDate();
  on_passport([&](forms::Tpaspver& w) {
    EXPECT_EQ(w.PageControl1->currentIndex(), 4);
    EXPECT_EQ(w.passport->DateTimePicker1->date(), QDate(2007, 2, 2));
    EXPECT_EQ(w.passport->DateTimePicker2->date(), QDate(2007, 2, 2));
    EXPECT_EQ(w.zero->DateTimePicker3->date(), today);
    EXPECT_EQ(w.eklz->DateTimePicker4->date(), today);
    // The card's client and passport number.
    EXPECT_EQ(w.eklz->ComboBox17->id_or_stop(), kRomashka);
    EXPECT_EQ(w.passport->ComboBox46->currentText(), QStringLiteral("3333333"));
  });
  c.kkm->Button5->click();
  EXPECT_TRUE(opened);
}

TEST_F(LinkedWindowsTest, OperationsOpenThePassportWindowOnItsFirstPageWithTodaysDates) {
  auto& c = loaded();
  const QDate today = QDate::currentDate();
  on_passport([&](forms::Tpaspver& w) {
    // Button12 brings up the same window on page 0 instead of the register page 4, with the
    // passport date still 2 February 2007.
    EXPECT_EQ(w.PageControl1->currentIndex(), 0);
    EXPECT_EQ(w.passport->DateTimePicker1->date(), QDate(2007, 2, 2));
    EXPECT_EQ(w.eklz->DateTimePicker6->date(), today);
    EXPECT_EQ(w.withdrawal->DateTimePicker14->date(), today);
  });
  c.Button12->click();
  EXPECT_TRUE(opened);
}

TEST_F(LinkedWindowsTest, F10InTheSoHologramOpensTheHologramPageOnTheCardsRegister) {
  auto& c = open_on(kRomashka);
  c.load_kkm(kTwin);
  ASSERT_EQ(c.kkm->ComboBox8->id_or_stop(), kModelWithText);
  on_passport([&](forms::Tpaspver& w) {
    EXPECT_EQ(w.PageControl1->currentIndex(), 3);
    EXPECT_EQ(w.holograms->ComboBox34->currentText(), QStringLiteral("АБ12345678"));
    EXPECT_EQ(w.holograms->ComboBox35->currentIndex(), c.kkm->ComboBox8->currentIndex());
  });
  press_key(c.kkm->Edit2, Qt::Key_F10);
  EXPECT_TRUE(opened);
}

TEST_F(LinkedWindowsTest, RegisterOpensTheRegisterWindowWithThePeriodsOfThisMonth) {
  auto& c = open_on(kRomashka);
  const QDate today = QDate::currentDate();
  const QDate first(today.year(), today.month(), 1);
  // The last day is reached through the next month, so the month's length need not be known: 1
  // February 2024 plus a month is 1 March, less a day is 29 February.
  const QDate last = first.addMonths(1).addDays(-1);
  bool shown = false;
  dialogs.on_window(QStringLiteral("TReestr"), [&](QDialog& d) {
    shown = true;
    auto& w = static_cast<forms::TReestr&>(d);
    EXPECT_EQ(w.TabSheet1->DateTimePicker4->date(), first);
    EXPECT_EQ(w.TabSheet1->DateTimePicker5->date(), last);
    EXPECT_EQ(w.TabSheet3->DateTimePicker6->date(), first);
    EXPECT_EQ(w.TabSheet3->DateTimePicker7->date(), last);
    EXPECT_EQ(w.TabSheet1->DateTimePicker1->date(), first.addYears(-1));
    // The year is taken off the first day before the end is worked out. Taking it off `last` would
    // lose a day when the earlier February is the longer one: 28 February 2025 would give 28
    // February 2024 instead of the 29th.
    EXPECT_EQ(w.TabSheet1->DateTimePicker2->date(), first.addYears(-1).addMonths(1).addDays(-1));
  });
  c.Button11->click();
  EXPECT_TRUE(shown);
}

// On 29 February the EKLZ period is the whole of February a year back, which has 28 days.
TEST_F(LinkedWindowsTest, TheRegisterPeriodsOnTheLastDayOfALeapFebruary) {
  auto& c = open_on(kRomashka);
  forms::TReestr w(tdm, c);
  // The window is built directly and `preset_periods` gets a fixed day, so the leap case is
  // checked whatever the clock says.
  w.preset_periods(QDate(2024, 2, 29));
  EXPECT_EQ(w.TabSheet1->DateTimePicker1->date(), QDate(2023, 2, 1));
  EXPECT_EQ(w.TabSheet1->DateTimePicker2->date(), QDate(2023, 2, 28));
  EXPECT_EQ(w.TabSheet1->DateTimePicker4->date(), QDate(2024, 2, 1));
  EXPECT_EQ(w.TabSheet1->DateTimePicker5->date(), QDate(2024, 2, 29));
}

// "История ККМ" and F12 open the history of the register on the card; from there a contract opens
// in a card of its own and an act in the passport window with the act loaded.
TEST_F(LinkedWindowsTest, RegisterHistoryOpensOnTheCardsRegisterAndOpensItsContractsAndActs) {
  exec(QStringLiteral("insert into aktzero (aktzeronum, aktzerokkmid, aktzerodate, aktzeroozu1, aktzeromasdid) "
                      "values ('30', ?, date '2008-01-01', '1121.50', 1)"),
       {kHeld});
  exec(QStringLiteral("insert into aktzero (aktzeronum, aktzerokkmid, aktzerodate) values ('31', ?, date '2008-01-02')"),
       {kFree});
  auto& c = loaded();
  int histories = 0;
  int shown_contract = 0;
  QString shown_act;
  dialogs.on_window(QStringLiteral("Tdogovor"),
                    [&](QDialog& d) { shown_contract = static_cast<Tdogovor&>(d).loaded_contract; });
  on_passport([&](forms::Tpaspver& w) {
    shown_act = QString::number(w.PageControl1->currentIndex()) + u' ' + w.zero->ComboBox15->currentText() + u' ' +
                w.zero->Edit11->text();
  });
  dialogs.on_window(QStringLiteral("Tistoriya"), [&](QDialog& d) {
    ++histories;
    auto& h = static_cast<forms::Tistoriya&>(d);
    EXPECT_EQ(h.Label1->text(), QStringLiteral("ККМ ЭЛВЕС-МИКРО-К зав. № 12345678, владелец: РОМАШКА"));
    ASSERT_EQ(h.StringGrid1->record_count(), 2);
    EXPECT_EQ(h.StringGrid1->cell(1, 1), QStringLiteral("Договор"));
    EXPECT_EQ(h.StringGrid1->cell(2, 2), QStringLiteral("30"));
    h.StringGrid1DblClick(1);
    h.StringGrid1DblClick(2);
  });
  c.Button14->click();
  EXPECT_EQ(histories, 1);
  EXPECT_EQ(shown_contract, held_contract);
  EXPECT_EQ(shown_act, QStringLiteral("2 30 1121.50"));
  EXPECT_TRUE(opened);

  press_key(c.kkm->Edit7, Qt::Key_F12);
  EXPECT_EQ(histories, 2);

  // A factory number that names no register of the model opens nothing.
  c.kkm->Edit7->setText(QStringLiteral("99999999"));
  dialogs.clear();
  c.Button14->click();
  EXPECT_EQ(histories, 2);
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{error(app::error_display_text(QStringLiteral("Нет такого ККМ в базе данных")))}));
}

TEST_F(LinkedWindowsTest, ViewOpensTheClientCardOnTheCardsClient) {
  auto& c = open_on(kRomashka2);
  bool shown = false;
  dialogs.on_window(QStringLiteral("TKlient"), [&](QDialog& d) {
    shown = true;
    EXPECT_EQ(static_cast<forms::TKlient&>(d).ComboBox1->id_or_stop(), kRomashka2);
  });
  c.header->Button2->click();
  EXPECT_TRUE(shown);
}

}  // namespace
