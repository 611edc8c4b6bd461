/*
 * Checks the settings window against the two places it writes to: the ini file with the connection
 * settings, and the constants table, which is mirrored in the session and in the ini file's
 * [const] section. The current page decides what the save button stores, after a question to the
 * operator. Constants are checked on screen first, then written to the table as one unit, and only
 * after that do the session and the ini copy change. Many tests therefore snapshot the table, the
 * session and the file before a save and compare all three afterwards.
 */
#include "forms/tuning_/tuning_.h"

#include "app/errors.h"
#include "app/ini_file.h"
#include "app/lookup_combo.h"
#include "app/secret.h"
#include "app/session_constants.h"
#include "app/status_bar.h"
#include "db/statement.h"
#include "support/printers.h"
#include "support/refusals.h"
#include "support/test_database.h"
#include "support/bindings.h"
#include "support/typing.h"
#include "support/tab_order.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

using support::Shown;

const QString kSaveQuestion = QStringLiteral("Вы хотите сохранить настройки?");
const QString kSaved = QStringLiteral("Данные сохранены!");
// These are the rows behind the lists of the constants page. The due-date settings, rows 35 and
// 36, lie outside the range and are checked apart.
const QString kConstantRows =
    QStringLiteral("select constprogid, constprogdata from constprog where constprogid between 2 and 34 "
                   "order by constprogid");
// This one takes in the names, the descriptions and the due-date rows, for the tests in which
// nothing at all may change.
const QString kAllConstantRows =
    QStringLiteral("select constprogid, constprogname, constprogdata, constprogdescr from constprog order by constprogid");

// Each table entry holds a pointer to a session field, so the values come out in the table's order
// and two snapshots can be compared as whole vectors. The due-date fields are not among them.
std::vector<int> values_of(const app::SessionConstants& constants) {
  std::vector<int> out;
  for (const auto& row : app::kSessionConstantRows) out.push_back(constants.*row.value);
  return out;
}

// A session whose database ini file lies in a folder of the test.
class TuningTest : public support::SessionTest {
 protected:
  TuningTest() {
    // The counter outlives the single test, so each test gets a folder of its own and can't read
    // an ini file left by an earlier one.
    static int n = 0;
    const QString folder = support::scratch_folder() + QStringLiteral("/tuning-%1").arg(++n);
    QDir().mkpath(folder);
    // The path is set on the session before any window exists, because the window reads the file
    // while it is being constructed.
    tdm.database_ini_path = folder + QStringLiteral("/база.ini");
    app::IniFile ini;
    ini.open(tdm.database_ini_path);
    ini.set_text("Options", "base", database_path);
    ini.set_text("Options", "forms", QStringLiteral("/srv/шаблоны/"));
    ini.set_boolean("config", "avtosave", true);
    ini.set_text("config", "login", QStringLiteral("SYSDBA"));
    ini.set_text("config", "password", app::protect_secret(QStringLiteral("старый")));
    // This entry belongs to no field of the window. It is here to show that a save keeps what it
    // does not know.
    ini.set_text("reestr", "col1", QStringLiteral("1"));
    ini.save();
  }

  // The raw text serves where nothing may change and where the password must not be found anywhere
  // in the file.
  QString ini_text() const {
    QFile file(tdm.database_ini_path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
  }
  // The file is read from the disk on every call, so a check sees what was written and not what
  // the window holds.
  app::IniFile ini() const {
    app::IniFile file;
    file.open(tdm.database_ini_path);
    return file;
  }
  // The answer is queued before the click because the question is asked and answered inside
  // Button4Click. Recorded dialogs are not cleared here, so a test that compares them whole must
  // clear them itself.
  void save(forms::Ttuning& w, QWidget* tab) {
    w.PageControl1->setCurrentWidget(tab);
    dialogs.answer({true});
    w.Button4Click();
  }

  // A second catalogue row for every constant, keyed 100 + the CONSTPROG row, so that each
  // combo's value shows where it was written.
  void add_distinct_choices() {
    exec("insert into statusdog (statusdogid, statusdognameshort) values (102, 'ДЕЙ2')");
    exec("insert into statusdog (statusdogid, statusdognameshort) values (103, 'РАС2')");
    // The town comes first because the inspectorate added further down refers to it by id 104.
    exec("insert into citi (citiid, cityname) values (104, 'САМАРА')");
    // Masters fill five constants, so five are added. One shared master would not show two of
    // these fields being swapped.
    for (int row : {5, 6, 7, 32, 33})
      exec("insert into \"sotr\" (sotrid, sotrnameshort) values (?, ?)", {100 + row, QStringLiteral("М%1").arg(row)});
    exec("insert into kkt (kktid, kktname) values (108, 'ККТ2')");
    exec("insert into typedog (typedogid, typedogname) values (109, 'ТИП2')");
    exec("insert into typett (typettid, typettname) values (110, 'ТТ2')");
    exec("insert into priceto (pricetoid, pricetoshortname) values (111, 'ТАРИФ2')");
    exec("insert into descr (descrid, descrname) values (112, 'ПСЕВДОНИМ2')");
    exec("insert into klient (klientid, klientformid, klientname, klientinn) values (113, 1, 'БЕЗ ДОГОВОРА2', '1')");
    exec("insert into typedescr (typedescid, typedescdesc, typedescform) values (114, '1', 'ДЕЯТ2')");
    exec("insert into ifns (ifnsid, ifnsname, ifnsidcity) values (115, 'ИФНС2', 104)");
    exec("insert into klient (klientid, klientformid, klientname, klientinn) values (116, 1, 'ЦТО2', '2')");
    exec("insert into typeaktzero (typeaktzeroid, typeaktzeroshortname) values (134, 'КМ2-2')");
  }
  // Call add_distinct_choices before constructing the window, as the tests here do, so that its
  // lists contain these ids. Each number is 100 plus the row the list is saved to: ComboBox18
  // belongs to row 32 and gets 132.
  void choose_distinct(forms::Ttuning& w) {
    const std::vector<std::pair<app::LookupCombo*, int>> choices = {
        {w.ComboBox1, 102},  {w.ComboBox2, 103},  {w.ComboBox3, 104},  {w.ComboBox4, 105},  {w.ComboBox13, 106},
        {w.ComboBox14, 107}, {w.ComboBox5, 108},  {w.ComboBox8, 109},  {w.ComboBox9, 110},  {w.ComboBox7, 111},
        {w.ComboBox10, 112}, {w.ComboBox15, 113}, {w.ComboBox6, 114},  {w.ComboBox11, 115}, {w.ComboBox16, 116},
        {w.ComboBox18, 132}, {w.ComboBox17, 133}, {w.ComboBox19, 134}};
    for (auto [combo, id] : choices) {
      combo->select_id(id);
      // Selecting an id that a list lacks would leave it without a choice; stopping here names
      // that list instead of failing later in the save.
      ASSERT_TRUE(combo->has_choice()) << combo->objectName().toStdString();
    }
  }
};

// Nothing is shown or clicked: constructing the window alone has to fill both pages, and with the
// seeded data it must do so without a warning.
TEST_F(TuningTest, OpeningReadsTheIniFileAndSelectsTheSessionDefaults) {
  forms::Ttuning w(tdm);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Настройки"));
  EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet1);
  EXPECT_EQ(app::status_panel_text(*w.StatusBar1, 0), tdm.database_ini_path);
  EXPECT_EQ(w.Edit1->text(), database_path);
  EXPECT_EQ(w.Edit4->text(), QStringLiteral("/srv/шаблоны/"));
  EXPECT_EQ(w.Edit2->text(), QStringLiteral("SYSDBA"));
  // The file holds the password in protected form, so the field shows that it was turned back into
  // plain text, hidden only by the echo mode.
  EXPECT_EQ(w.Edit3->text(), QStringLiteral("старый"));
  EXPECT_EQ(w.Edit3->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(w.CheckBox1->isChecked());
  // The seed: status 1 in force, 2 terminated; client 2 without contract, client 1 the centre.
  EXPECT_EQ(w.ComboBox1->id_or_stop(), 1);
  EXPECT_EQ(w.ComboBox2->id_or_stop(), 2);
  EXPECT_EQ(w.ComboBox15->id_or_stop(), 2);
  EXPECT_EQ(w.ComboBox16->id_or_stop(), 1);
  EXPECT_EQ(w.ComboBox16->currentText(), QStringLiteral("ООО ОСТРЕЛ-СЕРВИС | ООО | 6320123450"));
  EXPECT_EQ(w.ComboBox12->id_or_stop(), 1);
  // The town is derived from the inspectorate chosen in ComboBox11, so it is shown but can't be
  // edited.
  EXPECT_FALSE(w.ComboBox12->isEnabled());
}

// A stored password without the protected form is taken literally. The same file carries a word in
// place of the flag, and a word that does not mean yes leaves the box unticked.
TEST_F(TuningTest, APlainTextPasswordOfAnOlderFileIsShownAsIs) {
  app::IniFile file = ini();
  file.set_text("config", "password", QStringLiteral("открытый"));
  file.set_text("config", "avtosave", QStringLiteral("нет"));
  file.save();
  forms::Ttuning w(tdm);
  EXPECT_EQ(w.Edit3->text(), QStringLiteral("открытый"));
  EXPECT_FALSE(w.CheckBox1->isChecked());
}

TEST_F(TuningTest, AnIniFileThatCannotBeParsedIsSaidAsAtStartAndKept) {
  const QString utf16 = QStringLiteral("[Options]\r\nbase=/srv/db.fdb\r\n");
  // The first content is bytes with a zero among them, hence the explicit length. The second is a
  // proper ini text, but in UTF-16, copied unit by unit at two bytes each.
  const QByteArray contents[] = {
      QByteArray("\x01\x02\xFF\xFE garbage \x00\x7F", 16),
      QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2),
  };
  for (const QByteArray& bytes : contents) {
    SCOPED_TRACE(bytes.toHex().left(16).toStdString());
    {
      // The inner block closes the file, which flushes the bytes to the disk before the window
      // reads them.
      QFile file(tdm.database_ini_path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(bytes);
    }
    dialogs.clear();
    {
      // The window lives only in this block. The bytes are compared after it is destroyed, so
      // neither opening nor closing it may have rewritten the file.
      forms::Ttuning w(tdm);
      EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Message, QStringLiteral("Нарушена структура ini файла!"),
                                                    QStringLiteral("Ошибка "), app::Icon::Warning}}));
      EXPECT_EQ(w.Edit1->text(), QString());
    }
    QFile file(tdm.database_ini_path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
  }
}

// The expected texts follow the order in which the window loads its constants, starting with the
// КМ2 type. There is one warning for each of the eighteen lists, and none for the town, which
// follows the inspectorate.
TEST_F(TuningTest, ConstantsWithoutTheirRowWarnInLoadingOrderAndKeepTheFirstItem) {
  // A third status makes the result clear: the first item and the second are kept by two different
  // lists, and neither is simply the last one.
  exec("insert into statusdog (statusdogid, statusdognameshort) values (3, 'ЯЯЯ')");
  // No catalogue has an id 999, so each of the constants points at a row that does not exist.
  for (const auto& row : app::kSessionConstantRows) tdm.constants.*row.value = 999;
  forms::Ttuning w(tdm);
  const std::vector<QString> expected = {
      "Не присвоен КМ2 для первоначальной загрузки!",
      "Не присвоен договор для действующего статуса!",
      "Не присвоен договор для действующего статуса!",
      "Не присвоен город для первоначальной загрузки!",
      "Не присвоен мастер для первоначальной загрузки!",
      "Не присвоен мастер ПВ для первоначальной загрузки!",
      "Не присвоен мастер ЗВ для первоначальной загрузки!",
      "Не присвоен мастер КМ2 для первоначальной загрузки!",
      "Не присвоен мастер замены ЕКЛЗ для первоначальной загрузки!",
      "Не присвоен ККТ для первоначальной загрузки!",
      "Не присвоен Вид деятельности для первоначальной загрузки!",
      "Не присвоен тариф для первоначальной загрузки!",
      "Не присвоен тип договора для первоначальной загрузки!",
      "Не присвоен тип торговой точки для первоначальной загрузки!",
      "Не присвоен псевдоним для первоначальной загрузки!",
      "Не присвоен клиент не имеющий договора!",
      "Не присвоен ЦТО!",
      "Не присвоен ИФНС для первоначальной загрузки!",
  };
  EXPECT_EQ(dialogs.texts(), expected);
  for (const auto& s : dialogs.shown) {
    EXPECT_EQ(s.caption, QStringLiteral("Загрузка настроек"));
    EXPECT_EQ(s.icon, app::Icon::Warning);
  }
  // Statuses by short name: ДЕЙСТ (1), РАСТ (2), ЯЯЯ (3); the terminated one keeps the second.
  EXPECT_EQ(w.ComboBox1->id_or_stop(), 1);
  EXPECT_EQ(w.ComboBox2->id_or_stop(), 2);
  EXPECT_EQ(w.ComboBox11->id_or_stop(), 1);
  EXPECT_EQ(w.ComboBox12->id_or_stop(), 1);
}

TEST_F(TuningTest, TheInspectorateShowsItsTown) {
  exec("insert into citi (citiid, cityname) values (7, 'АААГОРОД')");
  exec("insert into ifns (ifnsid, ifnsname, ifnsidcity) values (5, 'ААА ИФНС', 7)");
  // Town 99 is not in the catalogue, so this inspectorate is valid while its town can't be shown.
  exec("insert into ifns (ifnsid, ifnsname, ifnsidcity) values (6, 'ББ ИФНС', 99)");
  tdm.constants.ifns_open = 5;
  forms::Ttuning w(tdm);
  EXPECT_EQ(w.ComboBox12->id_or_stop(), 7);
  w.ComboBox11->select_id(1);
  // Choosing another inspectorate moves the town from 7 to 1 at once, without a save.
  EXPECT_EQ(w.ComboBox12->id_or_stop(), 1);
  w.ComboBox11->select_id(6);  // a town not in the list
  // The town is cleared and not left at 1, which would show the town of the inspectorate chosen
  // before. Nothing is said about it either.
  EXPECT_FALSE(w.ComboBox12->has_choice());
  EXPECT_TRUE(dialogs.shown.empty());

  w.ComboBox11->setEditText(QStringLiteral("ТАКОЙ НЕТ"));
  // The handler is called directly for a text that matches no inspectorate; this, unlike a missing
  // town, is reported.
  w.ComboBox11Change();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Message, "В базе данных нет ИФНС",
                                                "Ошибка ввода данных", app::Icon::Question}}));
}

TEST_F(TuningTest, MainSettingsAreSavedWithTheProtectedPassword) {
  forms::Ttuning w(tdm);
  w.Edit1->setText(QStringLiteral("server/3050:/srv/db/ctokkm.fdb"));
  w.Edit4->setText(QStringLiteral("/srv/формы/"));
  w.Edit2->setText(QStringLiteral("Operator"));
  w.Edit3->setText(QStringLiteral("Секрет-42"));
  w.CheckBox1->setChecked(false);

  // The fields already differ from the file, so an answer of no must leave the text exactly as it
  // was.
  const QString before = ini_text();
  w.PageControl1->setCurrentWidget(w.TabSheet1);
  dialogs.answer({false});
  w.Button4Click();
  EXPECT_EQ(ini_text(), before);

  save(w, w.TabSheet1);
  // The list covers both attempts, since nothing was cleared between them: a question for the
  // refused one, then a question and the success message for the second.
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Question, kSaveQuestion, "Сохранение настроек",
                                                app::Icon::Question},
                                               {Shown::Kind::Question, kSaveQuestion, "Сохранение настроек",
                                                app::Icon::Question},
                                               {Shown::Kind::Message, kSaved, "Сохранение настроек",
                                                app::Icon::Information}}));
  const app::IniFile file = ini();
  EXPECT_EQ(file.text("Options", "base"), QStringLiteral("server/3050:/srv/db/ctokkm.fdb"));
  EXPECT_EQ(file.text("Options", "forms"), QStringLiteral("/srv/формы/"));
  // Without "Автосохранение" the user name and the password are still written.
  EXPECT_EQ(file.text("config", "login"), QStringLiteral("Operator"));
  EXPECT_EQ(file.text("config", "avtosave"), QStringLiteral("0"));
  // The whole text is searched, so the plain password may not turn up under some other key either.
  EXPECT_FALSE(ini_text().contains(QStringLiteral("Секрет-42")));
  EXPECT_TRUE(app::is_protected_secret(file.text("config", "password")));
  // Protection must be reversible: the stored text differs from the password but gives it back
  // under the same key.
  EXPECT_EQ(app::unprotect_secret(file.text("config", "password")), QStringLiteral("Секрет-42"));
  // The entry of another section survives, because the save changes values in the file as read and
  // does not build a new one.
  EXPECT_EQ(file.text("reestr", "col1"), QStringLiteral("1"));
}

TEST_F(TuningTest, ASavedPasswordThatCannotBeReadIsSaidAndKept) {
  // Another key replaced the one the password was saved under.
  ASSERT_TRUE(QFile::remove(app::secret_key_path()));
  // The result is dropped on purpose. The call is made for its side effect, the creation of a new
  // key in place of the removed one.
  app::protect_secret(QStringLiteral("под новым ключом"));
  // The stored text is kept as it stands, since under the new key it can be compared but no longer
  // read.
  const QString stored = ini().text("config", "password");

  forms::Ttuning w(tdm);
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Message, app::kUnreadableSecret + ".", app::kTitle,
                                                app::Icon::Error}}));
  // The field stays empty instead of showing the unreadable text, which a later save could
  // otherwise store as if it were the password.
  EXPECT_EQ(w.Edit3->text(), QString());
  EXPECT_TRUE(w.CheckBox1->isChecked());  // the other settings are read all the same

  w.Edit2->setText(QStringLiteral("ДРУГОЙ"));
  save(w, w.TabSheet1);
  EXPECT_EQ(dialogs.last().text, kSaved);
  EXPECT_EQ(ini().text("config", "login"), QStringLiteral("ДРУГОЙ"));
  // The field was empty at the save, yet the stored password is unchanged. An unread password is
  // thus not wiped by saving the other settings, and it could be read again if the old key came
  // back.
  EXPECT_EQ(ini().text("config", "password"), stored);

  // Once a password is typed, it replaces the unreadable one and is protected under the new key.
  w.Edit3->setText(QStringLiteral("новый"));
  save(w, w.TabSheet1);
  EXPECT_EQ(app::unprotect_secret(ini().text("config", "password")), QStringLiteral("новый"));
}

TEST_F(TuningTest, ChoosingTheDatabaseFileGivesItsPlainPath) {
  forms::Ttuning w(tdm);
  dialogs.choose_file(QStringLiteral("/srv/базы/ctokkm.fdb"));
  w.Button1Click();
  EXPECT_EQ(w.Edit1->text(), QStringLiteral("/srv/базы/ctokkm.fdb"));
  // An empty path is what a cancelled file dialog gives. The path chosen before has to stay in the
  // field.
  dialogs.choose_file(QString());
  w.Button1Click();
  EXPECT_EQ(w.Edit1->text(), QStringLiteral("/srv/базы/ctokkm.fdb"));
  save(w, w.TabSheet1);
  EXPECT_EQ(ini().text("Options", "base"), QStringLiteral("/srv/базы/ctokkm.fdb"));
}

TEST_F(TuningTest, ConstantsAreCheckedInOrderWithFocusOnTheFirstMissing) {
  forms::Ttuning w(tdm);
  // The pairs stand in the order of the checks, which differs from the order on the screen. The
  // loop below relies on it, as each save must stop at the next pair.
  const std::vector<std::pair<app::LookupCombo*, QString>> checks = {
      {w.ComboBox17, "Укажите мастера для замены ЭКЛЗ"},
      {w.ComboBox18, "Укажите мастера для КМ2"},
      {w.ComboBox19, "Укажите мтип  КМ2"},
      {w.ComboBox1, "Укажите рабочий статус договора"},
      {w.ComboBox2, "Укажите рассторженный статус договора"},
      {w.ComboBox3, "Укажите город"},
      {w.ComboBox5, "Укажите тип ККТ"},
      {w.ComboBox10, "Укажите псевдоним"},
      {w.ComboBox8, "Укажите тип договора"},
      {w.ComboBox7, "Укажите тариф"},
      {w.ComboBox9, "Укажите тип торговой точки"},
      {w.ComboBox6, "Укажите вид деятельности"},
      {w.ComboBox11, "Укажите ИФНС"},
      {w.ComboBox4, "Укажите мастера для договора"},
      {w.ComboBox13, "Укажите мастера для ПВ"},
      {w.ComboBox14, "Укажите мастера для заявок"},
      {w.ComboBox15, "Укажите клиента не имеющего договора"},
      {w.ComboBox16, "Укажите ЦТО"},
  };
  // A typed text selects nothing, like no item at all.
  for (std::size_t i = 0; i < checks.size(); ++i) {
    // Lists at odd positions get a text that was typed but matches no item, those at even
    // positions no item at all; both must count as missing.
    if (i % 2)
      checks[i].first->setEditText(QStringLiteral("НАБРАНО"));
    else
      checks[i].first->setCurrentIndex(-1);
  }
  const auto rows = rows_of(kConstantRows);
  const QString file = ini_text();
  // Each pass saves, sees the error of the first list still missing and then fills that list in,
  // so the next save gets one check further. The last list is filled after its own refusal, so no
  // save in the loop goes through.
  for (const auto& [combo, error] : checks) {
    dialogs.clear();
    save(w, w.TabSheet2);
    EXPECT_EQ(dialogs.last(), (Shown{Shown::Kind::Message, error + ".", app::kTitle, app::Icon::Error}));
    // The focus goes to the list that the message names, so the operator can correct it straight
    // away.
    EXPECT_EQ(w.focusWidget(), combo) << error.toStdString();
    // A typed text may have left the index at 0. Going through -1 first makes the choice of the
    // first item a real change.
    combo->setCurrentIndex(-1);
    combo->setCurrentIndex(0);
  }
  EXPECT_EQ(rows_of(kConstantRows), rows);
  EXPECT_EQ(ini_text(), file);
}

TEST_F(TuningTest, EqualStatusesChangeNothing) {
  add_distinct_choices();
  forms::Ttuning w(tdm);
  choose_distinct(w);
  // Both statuses now hold 102, while the rest of the choices are valid and differ from the table,
  // so a save that slipped through would show in any of the snapshots.
  w.ComboBox2->select_id(102);
  const auto rows = rows_of(kConstantRows);
  const auto constants = values_of(tdm.constants);
  const QString file = ini_text();

  // The selections are checked first.
  w.ComboBox16->setCurrentIndex(-1);
  save(w, w.TabSheet2);
  EXPECT_EQ(dialogs.last().text, QStringLiteral("Укажите ЦТО."));
  w.ComboBox16->select_id(116);
  dialogs.clear();
  save(w, w.TabSheet2);
  // The statuses are compared after the operator has agreed to save, so the question stands before
  // the refusal.
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{
                                 kSaveQuestion, "Статус договора раccторжение и действующий не может совпадать!"}));
  EXPECT_EQ(rows_of(kConstantRows), rows);
  EXPECT_EQ(values_of(tdm.constants), constants);
  EXPECT_EQ(ini_text(), file);
}

TEST_F(TuningTest, SavingConstantsWritesTheTableTheSessionAndTheIniCopy) {
  add_distinct_choices();
  forms::Ttuning w(tdm);
  choose_distinct(w);
  w.PageControl1->setCurrentWidget(w.TabSheet2);
  dialogs.answer({false});
  w.Button4Click();
  // After an answer of no the row still holds the seeded value 1, although 102 is selected in the
  // window.
  EXPECT_EQ(rows_of("select constprogdata from constprog where constprogid = 2"), (std::vector<QString>{"1"}));

  dialogs.clear();
  save(w, w.TabSheet2);
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Question, kSaveQuestion, "Сохранение настроек",
                                                app::Icon::Question},
                                               {Shown::Kind::Message, kSaved, "Сохранение настроек",
                                                app::Icon::Information}}));
  std::vector<QString> rows;
  // The constants use rows 2 to 16 and 32 to 34. The query covers 2 to 34, so a stray row written
  // in between would show as well.
  for (int row : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 32, 33, 34})
    rows.push_back(QStringLiteral("%1|%2").arg(row).arg(100 + row));
  EXPECT_EQ(rows_of(kConstantRows), rows);
  // The session must hold the new values without being loaded again; each field is compared with
  // 100 plus its own row, so a mix-up of two fields is named.
  for (const auto& row : app::kSessionConstantRows)
    EXPECT_EQ(tdm.constants.*row.value, 100 + row.row) << row.name;

  const QString text = ini_text();
  const qsizetype at = text.indexOf(QStringLiteral("[const]"));
  ASSERT_GE(at, 0);
  // Everything from the section's heading to the end of the file is compared, so the order of the
  // keys is fixed and [const] has to be the last section. The values 132, 133 and 134 are absent:
  // those three constants go to the table and the session only.
  EXPECT_EQ(text.mid(at).trimmed(), QStringLiteral("[const]\n"
                                                   "dogtrue = 102\n"
                                                   "dogfalse = 103\n"
                                                   "city_open = 104\n"
                                                   "mast_open = 105\n"
                                                   "mastpv_open = 106\n"
                                                   "mastzv_open = 107\n"
                                                   "dogtype_open = 109\n"
                                                   "descr_open = 112\n"
                                                   "klientnotiddog_open = 113\n"
                                                   "cto_open = 116\n"
                                                   "tarif_open = 111\n"
                                                   "ifns_open = 115\n"
                                                   "kkt_open = 108\n"
                                                   "typedescr_open = 114\n"
                                                   "typett_open = 110"));
  // The login was not edited and belongs to the other page, so saving the constants must leave it
  // in the file.
  EXPECT_EQ(ini().text("config", "login"), QStringLiteral("SYSDBA"));
}

// The due-date settings are shown from the session and written with the constants; a database made
// before they existed gets their rows.
TEST_F(TuningTest, TheDueDateSettingsAreShownAndSavedWithTheConstants) {
  // Only row 36 is removed. Row 35 still exists, so one save has to update one setting and insert
  // the other.
  exec("delete from constprog where constprogid = 36");
  tdm.constants.eklz_life_months = 15;
  tdm.constants.amber_days = 30;
  forms::Ttuning w(tdm);
  // The window takes these numbers from the session and not from the table, where row 36 is
  // missing at this moment.
  EXPECT_EQ(w.SpinEdit1->value(), 15);
  EXPECT_EQ(w.SpinEdit2->value(), 30);
  // At least one month and at most 365 days can be entered; the fields hold these limits
  // themselves.
  EXPECT_EQ(w.SpinEdit1->minimum(), 1);
  EXPECT_EQ(w.SpinEdit2->maximum(), 365);
  w.SpinEdit1->setValue(12);
  w.SpinEdit2->setValue(45);
  save(w, w.TabSheet2);
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kSaveQuestion, kSaved}));
  // The inserted row must come with its name and description too, and both rows read alike whether
  // they were updated or created.
  EXPECT_EQ(rows_of("select constprogid, constprogname, constprogdata, constprogdescr from constprog "
                    "where constprogid > 34 order by constprogid"),
            (std::vector<QString>{"35|EKLZ_LIFE|12|Срок службы ЭКЛЗ, месяцев", "36|DUE_SOON_DAYS|45|Срок близок, дней"}));
  EXPECT_EQ(tdm.constants.eklz_life_months, 12);
  EXPECT_EQ(tdm.constants.amber_days, 45);
}

// A row held by another workstation: the save is one unit, so no row of it stays written.
TEST_F(TuningTest, ARowHeldElsewhereLeavesTheTableTheIniFileAndTheSessionAsTheyWere) {
  add_distinct_choices();
  // Another workstation changes the model row and has not committed yet.
  db::Database other;
  // A second connection to the same database file has its own transaction, which is what makes it
  // another workstation for the server.
  other.attach(database_path, {QStringLiteral("SYSDBA"), QStringLiteral("test")});
  other.start_transaction();
  db::Statement lock(other);
  lock.execute(QStringLiteral("update constprog set constprogdata = '1' where constprogid = 8"));
  // Closing the statement does not end the transaction, so the changed row stays held until the
  // rollback further down.
  lock.close();

  forms::Ttuning w(tdm);
  choose_distinct(w);
  const auto rows = rows_of(kAllConstantRows);
  const auto constants = values_of(tdm.constants);
  const QString file = ini_text();
  save(w, w.TabSheet2);
  // The kind of failure is not told to the operator; what matters is that no success message
  // follows the question.
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kSaveQuestion, "Ошибка при добавлении данных! Данные не введены."}));
  EXPECT_EQ(dialogs.last().caption, QStringLiteral("Ошибка Ввода"));
  EXPECT_EQ(rows_of(kAllConstantRows), rows);
  EXPECT_EQ(values_of(tdm.constants), constants);
  EXPECT_EQ(ini_text(), file);

  // The rollback gives the row free. The same window is then saved again with the selections it
  // still holds, so a failed save must not leave it unusable.
  other.rollback_retaining();
  dialogs.clear();
  save(w, w.TabSheet2);
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kSaveQuestion, kSaved}));
  EXPECT_EQ(tdm.constants.kkt_open, 108);
  EXPECT_EQ(text_of("select constprogdata from constprog where constprogid = 8"), QStringLiteral("108"));
  EXPECT_EQ(ini().integer("const", "kkt_open", 0), 108);
}

// Each row of the save refused in turn (the first written, one in the middle, the last constant, a
// due-date setting): the table, the session and the ini copy are exactly as before, and the
// operator sees the failure and no success.
TEST_F(TuningTest, ARefusedRowUndoesTheWholeSave) {
  add_distinct_choices();
  exec("create exception E_FAULT 'refused by the server'");
  forms::Ttuning w(tdm);
  choose_distinct(w);
  // With these two values and the distinct choices, each row would change if it were written, so a
  // half-finished save could not pass for an untouched table.
  w.SpinEdit1->setValue(12);
  w.SpinEdit2->setValue(45);
  for (const int row : {34, 8, 16, 36}) {
    SCOPED_TRACE(row);
    const auto rows = rows_of(kAllConstantRows);
    const auto constants = values_of(tdm.constants);
    // The snapshot of the constants does not include the due-date settings, so the life in months
    // is kept separately; on screen it is already 12.
    const int life = tdm.constants.eklz_life_months;
    const QString file = ini_text();
    // The condition names the row of this pass, so the server turns down that one write while the
    // others would be accepted.
    const support::RefusedStep refused(tdm.database(), QStringLiteral("constprog"),
                                       QStringLiteral("new.constprogid = %1").arg(row));
    dialogs.clear();
    save(w, w.TabSheet2);
    EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Question, kSaveQuestion, "Сохранение настроек",
                                                  app::Icon::Question},
                                                 {Shown::Kind::Message,
                                                  "Ошибка при добавлении данных! Данные не введены.", "Ошибка Ввода",
                                                  app::Icon::Error}}));
    // The comparison covers all columns and rows, including the ones written before the refused
    // one, which must have been taken back.
    EXPECT_EQ(rows_of(kAllConstantRows), rows);
    EXPECT_EQ(values_of(tdm.constants), constants);
    EXPECT_EQ(tdm.constants.eklz_life_months, life);
    EXPECT_EQ(ini_text(), file);
  }
}

TEST_F(TuningTest, AnIniFileThatCannotBeWrittenIsReportedInsteadOfSuccess) {
  add_distinct_choices();
  forms::Ttuning w(tdm);
  choose_distinct(w);
  // A folder where the file was: the window still holds what it read, but cannot write it back.
  ASSERT_TRUE(QFile::remove(tdm.database_ini_path));
  // A folder under the file's name can't be opened for writing, whatever rights the test runs
  // with.
  ASSERT_TRUE(QDir().mkdir(tdm.database_ini_path));
  const Shown failed{Shown::Kind::Message, "Не удалось записать файл настроек " + tdm.database_ini_path + ".",
                     app::kTitle, app::Icon::Error};

  save(w, w.TabSheet1);
  // The failure message takes the place of the success message and does not come in addition to
  // it.
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kSaveQuestion, failed.text}));
  EXPECT_EQ(dialogs.last(), failed);

  dialogs.clear();
  // Here the table is committed before the file is tried, so the failure concerns the ini copy
  // alone and does not undo the constants.
  save(w, w.TabSheet2);
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kSaveQuestion, failed.text}));
  // The table and the session already hold the new values; only the ini copy is missing.
  EXPECT_EQ(text_of("select constprogdata from constprog where constprogid = 34"), QStringLiteral("134"));
  EXPECT_EQ(tdm.constants.cto_open, 116);
}

// A refused close must leave the window whole: both pages are saved after it, and only then is the
// close confirmed.
TEST_F(TuningTest, AfterARefusedCloseSavingStillWorks) {
  add_distinct_choices();
  forms::Ttuning w(tdm);
  dialogs.answer({false});
  w.Button3Click();
  EXPECT_FALSE(w.closed());
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Question, "Вы хотите выйти?", "Закрытие формы",
                                                app::Icon::Question}}));

  choose_distinct(w);
  dialogs.clear();
  save(w, w.TabSheet2);
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kSaveQuestion, kSaved}));
  EXPECT_EQ(ini().integer("const", "city_open", 0), 104);
  w.Edit2->setText(QStringLiteral("ДРУГОЙ"));
  save(w, w.TabSheet1);
  EXPECT_EQ(ini().text("config", "login"), QStringLiteral("ДРУГОЙ"));
  // The second save writes the main settings only, yet the [const] section of the first is still
  // there: the two saves build on the same content and don't overwrite each other.
  EXPECT_EQ(ini().integer("const", "city_open", 0), 104);

  dialogs.answer({true});
  w.Button3Click();
  EXPECT_TRUE(w.closed());
  // Every question had an answer waiting, so the window asked nothing beyond what the test
  // planned.
  EXPECT_EQ(dialogs.unexpected_questions, 0);
}

// Each binding of the window, driven by the operator's own keys and clicks.
TEST_F(TuningTest, KeysAndClicksReachTheirOperations) {
  exec("insert into citi (citiid, cityname) values (7, 'САМАРА')");
  // The name is chosen to come after the seeded inspectorate in the list, so one press of the down
  // key selects it.
  exec("insert into ifns (ifnsid, ifnsname, ifnsidcity) values (5, 'ЯЯ ИФНС', 7)");
  forms::Ttuning w(tdm);
  w.show();
  using support::Binding;
  // Each entry has a name, an action and a check. They run in this order on one window, and later
  // ones build on earlier ones: the path chosen in the first is saved by the second, and the
  // inspectorate chosen by key ends up in the table. Each check expects only the dialogs of its
  // own step.
  const std::vector<Binding> bindings{
      {"... beside the database",
       [&] {
         dialogs.choose_file(QStringLiteral("/srv/базы/ctokkm.fdb"));
         QTest::mouseClick(w.Button1, Qt::LeftButton);
       },
       [&] {
         EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::File, "База данных", "", app::Icon::None}}));
         EXPECT_EQ(w.Edit1->text(), QStringLiteral("/srv/базы/ctokkm.fdb"));
       }},
      {"Сохранить on Основные",
       [&] {
         // The login is typed key by key and saved by a mouse click, so the test fails if a
         // control is not connected, which a direct call of the handler would not show.
         w.Edit2->clear();
         support::type_text(w.Edit2, QStringLiteral("Оператор"));
         dialogs.answer({true});
         QTest::mouseClick(w.Button4, Qt::LeftButton);
       },
       [&] {
         EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kSaveQuestion, kSaved}));
         EXPECT_EQ(ini().text("config", "login"), QStringLiteral("Оператор"));
         EXPECT_EQ(ini().text("Options", "base"), QStringLiteral("/srv/базы/ctokkm.fdb"));
       }},
      {"Ctrl+Tab to Константы", [&] { QTest::keyClick(w.PageControl1, Qt::Key_Tab, Qt::ControlModifier); },
       [&] { EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet2); }},
      {"choosing an inspectorate",
       [&] {
         // The town starts at 1, so the 7 found afterwards must come from the key press.
         ASSERT_EQ(w.ComboBox12->id_or_stop(), 1);
         support::press_key(w.ComboBox11, Qt::Key_Down);
       },
       [&] {
         EXPECT_EQ(w.ComboBox11->id_or_stop(), 5);
         EXPECT_EQ(w.ComboBox12->id_or_stop(), 7);
         EXPECT_TRUE(dialogs.shown.empty());
       }},
      {"Сохранить on Константы",
       [&] {
         dialogs.answer({true});
         QTest::mouseClick(w.Button4, Qt::LeftButton);
       },
       [&] {
         EXPECT_EQ(dialogs.texts(), (std::vector<QString>{kSaveQuestion, kSaved}));
         // Row 15 holds the inspectorate; the same id 5 must appear in the table and in the ini
         // copy.
         EXPECT_EQ(text_of("select constprogdata from constprog where constprogid = 15"), QStringLiteral("5"));
         EXPECT_EQ(ini().integer("const", "ifns_open", 0), 5);
         EXPECT_EQ(ini().text("config", "login"), QStringLiteral("Оператор"));
       }},
      {"Выход",
       [&] {
         dialogs.answer({false});
         QTest::mouseClick(w.Button3, Qt::LeftButton);
       },
       [&] { EXPECT_EQ(dialogs.texts(), (std::vector<QString>{"Вы хотите выйти?"})); }},
  };
  support::run_bindings(bindings, dialogs);
  // The last step answered no to leaving, so the window has to be open still.
  EXPECT_FALSE(w.closed());
  EXPECT_EQ(dialogs.unexpected_questions, 0);
}

}  // namespace

namespace {

// The number before each list is the index of the page. The save and exit buttons close both
// orders as they are shared by the pages, and ComboBox12 appears in neither because a disabled
// list takes no focus.
TEST_F(TuningTest, EachPageTabsInItsReadingOrderAndLoadedTextsShowTheirStart) {
  forms::Ttuning w(tdm);
  support::expect_page_tab_orders(
      w, *w.PageControl1, w.PageControl1,
      {{0, {"PageControl1", "Edit1", "Button1", "Edit4", "Button2", "Edit2", "Edit3", "CheckBox1", "CheckBox2",
            "Button4", "Button3"}},
       {1, {"PageControl1", "ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox13", "ComboBox14",
            "ComboBox17", "ComboBox18", "ComboBox5", "ComboBox8", "ComboBox9", "ComboBox7", "ComboBox10",
            "ComboBox15", "ComboBox6", "ComboBox11", "ComboBox16", "ComboBox19", "SpinEdit1", "SpinEdit2", "Button4",
            "Button3"}}});
}

}  // namespace
