/*
 * Tests the jump from a dialog's lookup to the reference books, where the operator adds an entry
 * and comes back to a reloaded lookup. Caller stands in for the dialog, and run plays the operator
 * through a window handler before it makes the jump. Each test then checks the lookup's items and
 * selection, and what the tab's follow-up did to the companion widget: refilled it, enabled it or
 * reset it.
 */
#include "app/lookup_combo.h"
#include "app/street_types.h"
#include "forms/spravochnik_/add_reference_entry.h"
#include "forms/spravochnik_/spravochnik_.h"
#include "sprav_fields.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using app::Icon;
using support::Shown;

// A caller of the jump: a lookup and the companion its follow-up acts on.
class Caller : public QDialog {
 public:
  explicit Caller(QWidget* companion_widget) : companion(companion_widget) {
    lookup = new app::LookupCombo(this);
    // The dialog becomes the parent and deletes the companion with its other children, so the
    // tests create it with new and do not delete it.
    companion->setParent(this);
  }
  app::LookupCombo* lookup;
  QWidget* companion;
};

std::vector<QString> texts_of(const app::LookupCombo& combo) {
  std::vector<QString> out;
  for (const auto& item : combo.items()) out.push_back(item.text);
  return out;
}

class AddReferenceEntryTest : public support::SessionTest {
 protected:
  // Opens the reference books on the tab; the operator adds one entry there and leaves.
  void run(Caller& caller, int tab, std::vector<std::pair<QString, QString>> fields) {
    // The handler has to be in place before the jump, because the window opens inside
    // add_reference_entry. When that call returns, opened_tab and closed are already filled.
    dialogs.on_window(QStringLiteral("TSprav"), [this, tab, fields](QDialog& d) {
      auto& w = static_cast<forms::TSprav&>(d);
      opened_tab = w.PageControl1->currentIndex();
      for (const auto& [name, value] : fields) sprav_test::set_field(w, name, value);
      // Two answers are queued, in the order they are used: the first Yes confirms the add, the
      // second the exit.
      dialogs.answer({true, true});
      w.Button1Click();
      w.Button2Click();
      closed = w.closed();
    });
    forms::add_reference_entry(tdm, *caller.lookup, caller.companion, tab, &caller);
  }
  int opened_tab = -1;
  bool closed = false;
};

TEST_F(AddReferenceEntryTest, SubdivisionTabReloadsThePseudonymsAndTheirSubdivisions) {
  exec("insert into descr (descrid, descrname) values (2, 'АЛЬФА')");
  exec("insert into subdescr (subdescrname, subdescrdescrid) values ('ЦЕХ', 1)");
  exec("insert into subdescr (subdescrname, subdescrdescrid) values ('ОТДЕЛ', 2)");
  auto* subdivisions = new app::LookupCombo;
  Caller caller(subdivisions);

  run(caller, 11, {{"Edit22", "склад"}});

  EXPECT_EQ(opened_tab, 11);
  EXPECT_TRUE(closed);
  // The typed "склад" is stored in upper case, and under pseudonym 1, although run never touches
  // the tab's own lookup.
  EXPECT_EQ(rows_of("select subdescrname, subdescrdescrid from subdescr order by subdescrid"),
            (std::vector<QString>{"ЦЕХ|1", "ОТДЕЛ|2", "СКЛАД|1"}));
  // The pseudonyms with the default one (descr_open = 1) selected ...
  EXPECT_EQ(texts_of(*caller.lookup), (std::vector<QString>{"АЛЬФА", "БЕЗ ПСЕВДОНИМА"}));
  // АЛЬФА has id 2 and stands first in the list, so an id of 1 shows that the default was selected
  // and not simply the first item.
  EXPECT_EQ(caller.lookup->id_or_stop(), 1);
  // ... and its subdivisions, the last one selected.
  EXPECT_EQ(subdivisions->count(), 2);
  EXPECT_EQ(subdivisions->currentIndex(), 1);
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{"Вы хотите добавить новое значение?", "Вы хотите выйти?"}));
}

TEST_F(AddReferenceEntryTest, InspectorateTabShowsTheTownOfTheDefaultInspectorate) {
  exec("insert into citi (citiid, cityname) values (2, 'АБДУЛИНО')");
  auto* towns = new app::LookupCombo;
  Caller caller(towns);
  db::Statement st(tdm.database());
  towns->fill(st, QStringLiteral("select cityname, citiid from citi order by cityname"));
  // Makes sure the companion starts on town 2, so that finding town 1 at the end can only come
  // from the jump.
  ASSERT_EQ(towns->id_or_stop(), 2);

  run(caller, 2, {{"Edit7", "АААА ИФНС"}, {"ComboBox1", "АБДУЛИНО"}});

  EXPECT_EQ(texts_of(*caller.lookup), (std::vector<QString>{"АААА ИФНС", "ИФНС ПО Г. ТОЛЬЯТТИ"}));
  // The new inspectorate sorts first, yet the default with id 1 is the one selected, and the town
  // follows that default.
  EXPECT_EQ(caller.lookup->id_or_stop(), 1);
  EXPECT_EQ(towns->id_or_stop(), 1);
}

TEST_F(AddReferenceEntryTest, LegalFormTabEnablesTheCompanionForACharter) {
  auto* charter_field = new QLineEdit;
  Caller caller(charter_field);

  run(caller, 9, {{"Edit15", "АО"}, {"CheckBox2", "0"}});
  EXPECT_EQ(texts_of(*caller.lookup), (std::vector<QString>{"АО", "ООО"}));
  // АО sorts before ООО, so the first item is the form just added; its unticked CheckBox2 disables
  // the companion.
  EXPECT_EQ(caller.lookup->currentIndex(), 0);
  EXPECT_FALSE(charter_field->isEnabled());

  // ААА sorts before АО and takes the first place in turn, this time with the box ticked, so the
  // field disabled above must come back.
  run(caller, 9, {{"Edit15", "ААА"}, {"CheckBox2", "1"}});
  EXPECT_TRUE(charter_field->isEnabled());
}

TEST_F(AddReferenceEntryTest, StreetTabResetsTheKindAndListsByTheTypedBeginning) {
  exec("insert into street (streetname, streetsokr) values ('ЛЕНИНА', 'УЛ')");
  auto* kinds = new QComboBox;
  kinds->addItems(app::kStreetTypes);
  kinds->setCurrentIndex(0);
  Caller caller(kinds);
  // ЛЕНИН begins both ЛЕНИНА and ЛЕНИНГРАДСКАЯ, so the reloaded list has to hold the old street as
  // well as the new one.
  caller.lookup->setEditText(QStringLiteral("ЛЕНИН"));

  run(caller, 5, {{"Edit21", "ЛЕНИНГРАДСКАЯ"}, {"ComboBox2", "УЛ"}});

  EXPECT_EQ(kinds->currentText(), QStringLiteral("УЛ"));
  EXPECT_EQ(texts_of(*caller.lookup), (std::vector<QString>{"ЛЕНИНА", "ЛЕНИНГРАДСКАЯ"}));
}

TEST_F(AddReferenceEntryTest, AMissingDefaultIsWarnedAndTheFirstItemStays) {
  // No town has the id 99, so the default cannot be found. АЗОВ sorts before ТОЛЬЯТТИ and stays
  // selected as the first item.
  tdm.constants.city_open = 99;
  Caller caller(new QWidget);
  run(caller, 0, {{"Edit1", "АЗОВ"}});
  EXPECT_EQ(caller.lookup->currentText(), QStringLiteral("АЗОВ"));
  EXPECT_EQ(dialogs.last(),
            (Shown{Shown::Kind::Message, QStringLiteral("Не присвоен город для первоначальной загрузки!"),
                   QStringLiteral("Загрузка настроек"), Icon::Warning}));
}

}  // namespace
