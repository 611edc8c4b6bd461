/*
 * Runs the start dialog from ini files to a connected session. base.ini holds the path of the
 * chosen ini file, and that file names the database, the templates folder and the saved login.
 * Constructing Tstart reads them into its fields, so a test writes the files first; Button2
 * connects, loads constants and employees and calls first_load() on the target. The results are
 * read from tdm, the stub target, the recorded dialogs and base.ini.
 */
#include "app/errors.h"
#include "app/ini_file.h"
#include "app/lookup_combo.h"
#include "app/secret.h"
#include "app/start_.h"
#include "db/statement.h"
#include "support/printers.h"
#include "support/tab_order.h"
#include "support/test_database.h"
#include "support/bindings.h"
#include "support/typing.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using support::Shown;

// Takes the place of the main window: it offers a real list and label for the dialog to fill, and
// counts first_load() so that a test can tell one call from none or two.
struct MainStub : app::StartTarget {
  app::LookupCombo employees{nullptr, false, false};
  QLabel label;
  int first_loads = 0;
  app::LookupCombo& employee_list() override { return employees; }
  QLabel& version_warning() override { return label; }
  void first_load() override { ++first_loads; }
};

// Start-up as on a workstation: a database file, its ini file and base.ini in a folder of the test.
class StartTest : public ::testing::Test {
 protected:
  StartTest() {
    // The counter is shared by the whole run while googletest builds a new fixture for each test,
    // so the folders become start-1, start-2 and so on, and no test finds the ini files of
    // another.
    static int n = 0;
    folder = support::scratch_folder() + QStringLiteral("/start-%1").arg(++n);
    QDir().mkpath(folder);
    database = support::fresh_database();
    // Only the paths are set here; neither file exists until a test writes it. tdm must know its
    // base.ini before a Tstart is constructed on it.
    tdm.base_ini_path = folder + QStringLiteral("/base.ini");
    ini_path = folder + QStringLiteral("/база.ini");
  }

  // The password is stored exactly as given, so the caller chooses between a protected value and
  // plain text.
  void write_ini(const QString& base, bool avtosave, const QString& login, const QString& password) {
    app::IniFile ini;
    ini.open(ini_path);
    // A null base leaves the key out of the file altogether, which is how a test gets an ini file
    // with a broken structure.
    if (!base.isNull()) ini.set_text("Options", "base", base);
    ini.set_text("Options", "forms", QStringLiteral("/srv/шаблоны/"));
    ini.set_boolean("config", "avtosave", avtosave);
    ini.set_text("config", "login", login);
    ini.set_text("config", "password", password);
    ini.save();
  }
  void write_base_ini(const QString& open) {
    app::IniFile ini;
    ini.open(tdm.base_ini_path);
    ini.set_text("config", "open", open);
    ini.save();
  }
  // Reads the file anew, so the answer is what was really saved and not what a dialog still holds
  // in memory.
  QString base_ini_open() {
    app::IniFile ini;
    ini.open(tdm.base_ini_path);
    return ini.text("config", "open");
  }

  QString folder, database, ini_path;
  // tdm keeps working with these dialogs, so they are declared before it: members are built in
  // this order and destroyed in reverse.
  support::ScriptedDialogs dialogs;
  app::TDM tdm{dialogs};
  MainStub main;
};

TEST_F(StartTest, FirstStartWithoutBaseIniThenChoosingTheFileAndConnecting) {
  write_ini(database, true, QStringLiteral("SYSDBA"), app::protect_secret(QStringLiteral("пароль")));
  {
    // The inner block destroys the dialog before the checks on tdm, so the connection and the
    // paths have to outlive it.
    app::Tstart start(tdm, main);
    EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Message, "Укажите путь до ini файла!", app::kTitle,
                                                  app::Icon::Error}}));
    EXPECT_TRUE(tdm.not_connected);
    EXPECT_EQ(start.Edit1->text(), QString());
    // The answer is prepared beforehand, because Button1Click() asks for the file and goes on at
    // once with the reply.
    dialogs.choose_file(ini_path);
    start.Button1Click();
    EXPECT_EQ(start.Edit1->text(), ini_path);
    EXPECT_EQ(start.Edit2->text(), QStringLiteral("SYSDBA"));
    EXPECT_EQ(start.Edit3->text(), QStringLiteral("пароль"));
    start.Button2Click();
    EXPECT_TRUE(start.closed());
  }
  EXPECT_FALSE(tdm.not_connected);
  EXPECT_TRUE(tdm.database().attached());
  EXPECT_EQ(tdm.database_ini_path, ini_path);
  EXPECT_EQ(tdm.templates_folder, QStringLiteral("/srv/шаблоны/"));
  EXPECT_EQ(main.first_loads, 1);
  EXPECT_EQ(main.label.text(), QString());
  EXPECT_EQ(base_ini_open(), ini_path);

  // The next start shows the path and fills the saved login.
  support::ScriptedDialogs next_dialogs;
  // A second TDM with its own dialogs plays the next run of the program; only the files on disk
  // carry over.
  app::TDM next(next_dialogs);
  next.base_ini_path = tdm.base_ini_path;
  MainStub next_main;
  app::Tstart again(next, next_main);
  EXPECT_EQ(again.Edit1->text(), ini_path);
  EXPECT_EQ(again.Edit2->text(), QStringLiteral("SYSDBA"));
  EXPECT_TRUE(next_dialogs.shown.empty());
}

TEST_F(StartTest, ConnectingLoadsConstantsInOrderAndTheEmployeeList) {
  {
    // This connection is gone at the end of the block, before the dialog opens its own on the same
    // file.
    db::Database db;
    db.attach(database, {QStringLiteral("SYSDBA"), QString()});
    db.start_transaction();
    support::exec(db, QStringLiteral("update constprog set constprogdata = '7' where constprogid = 33"));
    support::exec(db, QStringLiteral("update constprog set constprogdata = '2' where constprogid = 16"));
    support::exec(db, QStringLiteral("insert into \"sotr\" (sotrnameshort) values ('АБРАМОВ А.А.')"));
  }
  write_ini(database, true, QStringLiteral("SYSDBA"), QStringLiteral("plain-text"));
  write_base_ini(ini_path);
  app::Tstart start(tdm, main);
  EXPECT_EQ(start.Edit3->text(), QStringLiteral("plain-text"));  // an old plain value is still read
  start.Button2Click();
  EXPECT_FALSE(tdm.not_connected);
  // The constants are stored as text and arrive as numbers: '7' under id 33 and '2' under id 16.
  // The values differ, so mixing up the two ids would be noticed.
  EXPECT_EQ(tdm.constants.masteklz_open, 7);
  EXPECT_EQ(tdm.constants.cto_open, 2);
  EXPECT_EQ(tdm.constants.dogtrue, 1);
  EXPECT_EQ(tdm.constants.dogfalse, 2);
  // One name was inserted above and the other was in the database already. The inserted one comes
  // first although it was added last, and it is the one selected.
  ASSERT_EQ(main.employees.count(), 2);
  EXPECT_EQ(main.employees.itemText(0), QStringLiteral("АБРАМОВ А.А."));
  EXPECT_EQ(main.employees.currentIndex(), 0);
}

TEST_F(StartTest, WithoutAvtosaveTheLoginIsNotFilled) {
  // A login and a password are in the file all the same, so the empty fields below can come only
  // from avtosave being off.
  write_ini(database, false, QStringLiteral("SYSDBA"), app::protect_secret(QStringLiteral("x")));
  write_base_ini(ini_path);
  app::Tstart start(tdm, main);
  EXPECT_EQ(start.Edit2->text(), QString());
  EXPECT_EQ(start.Edit3->text(), QString());
}

TEST_F(StartTest, ASavedPasswordThatCannotBeReadIsSaid) {
  write_ini(database, true, QStringLiteral("SYSDBA"), app::protect_secret(QStringLiteral("пароль")));
  write_base_ini(ini_path);
  // Another key replaced the one the password was saved under.
  ASSERT_TRUE(QFile::remove(app::secret_key_path()));
  // The result is dropped: the call is made for the new key it creates. The saved password then
  // meets a key that does not fit it, rather than no key at all.
  app::protect_secret(QStringLiteral("под новым ключом"));
  app::Tstart start(tdm, main);
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Message, app::kUnreadableSecret + ".", app::kTitle,
                                                app::Icon::Error}}));
  // Only the password is lost; the login is stored in plain form and is still filled in.
  EXPECT_EQ(start.Edit2->text(), QStringLiteral("SYSDBA"));
  EXPECT_EQ(start.Edit3->text(), QString());
}

TEST_F(StartTest, ABaseIniThatCannotBeWrittenIsSaid) {
  // Creates the file with an empty path, so that there is something to remove below and no ini
  // file to load.
  write_base_ini(QString());
  {
    app::Tstart start(tdm, main);
    start.Edit1->setText(ini_path);
    // A folder where the file was: the path chosen cannot be kept.
    ASSERT_TRUE(QFile::remove(tdm.base_ini_path));
    // A folder of that name makes the write fail whatever rights the test runs with, which a
    // read-only file would not do for an administrator.
    ASSERT_TRUE(QDir().mkdir(tdm.base_ini_path));
    dialogs.clear();
    dialogs.answer({true});
    start.Button3Click();
    EXPECT_TRUE(start.closed());
  }
  // Checked after the dialog is destroyed and only against the last text, so earlier messages do
  // not matter.
  EXPECT_EQ(dialogs.texts().back(), "Не удалось записать файл настроек " + tdm.base_ini_path + ".");
}

TEST_F(StartTest, StructureVersionOtherThanTwoShowsTheRedWarningAndWorks) {
  // 3, and a text that is no number at all.
  for (const char* version : {"3", "2.1"}) {
    {
      // Both passes use the same database file, so each one writes its version over the previous
      // value before the dialog connects.
      db::Database db;
      db.attach(database, {QStringLiteral("SYSDBA"), QString()});
      db.start_transaction();
      support::exec(db, QStringLiteral("update constprog set constprogdata = ? where constprogname = 'VERBASE'"),
                    {QString::fromLatin1(version)});
    }
    write_ini(database, true, QStringLiteral("SYSDBA"), QString());
    write_base_ini(ini_path);
    // Each pass has its own session and target, so first_loads is 1 in both and no connection or
    // label text carries over.
    support::ScriptedDialogs start_dialogs;
    app::TDM session(start_dialogs);
    session.base_ini_path = tdm.base_ini_path;
    MainStub target;
    app::Tstart start(session, target);
    start.Button2Click();
    EXPECT_FALSE(session.not_connected) << version;
    // The warning goes to the label and does not stop the connection. Text cut down to its leading
    // number would turn "2.1" into 2, which would pass for the right version and leave the label
    // empty.
    EXPECT_EQ(target.label.text(), QStringLiteral("Версия базы не соответствует версии ПО!")) << version;
    EXPECT_EQ(target.first_loads, 1) << version;
    EXPECT_TRUE(start_dialogs.shown.empty()) << version;
  }
}

TEST_F(StartTest, IniWithoutBaseLeavesOnlyExit) {
  write_ini(QString(), true, QStringLiteral("SYSDBA"), QString());
  write_base_ini(ini_path);
  app::Tstart start(tdm, main);
  start.Button2Click();
  // The comparison is exact, including the space at the end of the caption.
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Message, "Нарушена структура ini файла!", "Ошибка ",
                                                app::Icon::Warning}}));
  EXPECT_FALSE(start.closed());
  EXPECT_FALSE(start.Button2->isEnabled());
  EXPECT_TRUE(tdm.not_connected);
  // With Button2 disabled the exit still has to work, and it must leave the session unconnected.
  start.Button3Click();
  EXPECT_TRUE(start.closed());
  EXPECT_TRUE(tdm.not_connected);
}

TEST_F(StartTest, FailedConnectionSaysWhyClosesAndKeepsThePath) {
  write_ini(folder + QStringLiteral("/нет-такой-базы.fdb"), true, QStringLiteral("SYSDBA"), QString());
  write_base_ini(QString());
  app::Tstart start(tdm, main);
  start.Edit1->setText(ini_path);
  // Drops whatever the dialog said on opening with an empty base.ini, so that the single message
  // counted below comes from the connection attempt.
  dialogs.clear();
  start.Button2Click();
  EXPECT_TRUE(start.closed());
  EXPECT_TRUE(tdm.not_connected);
  EXPECT_FALSE(tdm.database().attached());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].caption, app::kTitle);
  EXPECT_EQ(dialogs.shown[0].icon, app::Icon::Error);
  const QString said = QStringLiteral("Не удалось подключиться к базе данных ") + folder +
                       QStringLiteral("/нет-такой-базы.fdb.\nФайл базы данных не найден или не открывается.\n\n");
  EXPECT_TRUE(dialogs.shown[0].text.startsWith(said)) << dialogs.shown[0].text.toStdString();
  // The engine's own text follows, for whoever keeps the database.
  EXPECT_GT(dialogs.shown[0].text.size(), said.size());
  EXPECT_EQ(main.first_loads, 0);
  // The path is kept although the connection failed, so the next start can offer it again.
  EXPECT_EQ(base_ini_open(), ini_path);
}

// Each binding of the dialog, driven by the operator's own keys and clicks.
TEST_F(StartTest, KeysAndClicksReachTheirOperations) {
  // write_ini() writes to whatever ini_path names, so the good path is put aside before ini_path
  // is pointed at the second file.
  const QString good_ini = ini_path;
  write_ini(database, true, QStringLiteral("SYSDBA"), QString());
  // An ini file whose database is missing: "Открыть" refuses it and the dialog stays open.
  ini_path = folder + QStringLiteral("/без-базы.ini");
  write_ini(QString(), true, QStringLiteral("Оператор"), app::protect_secret(QStringLiteral("пароль")));
  write_base_ini(QString());
  std::unique_ptr<app::Tstart> start;
  // Used at the beginning and again for the last binding. On reopening, the new dialog is built
  // before the assignment destroys the old one.
  const auto open = [&] {
    start = std::make_unique<app::Tstart>(tdm, main);
    start->show();
    QCoreApplication::processEvents();  // the focus set on showing
    dialogs.clear();
  };
  open();
  using support::Binding;
  // Each entry is a name, an action and its check. They share one dialog, so the order matters:
  // the file chosen by the first is the one refused on Enter in the path, and that refusal
  // disables Button2.
  const std::vector<Binding> bindings{
      {"...",
       [&] {
         dialogs.choose_file(ini_path);
         QTest::mouseClick(start->Button1, Qt::LeftButton);
       },
       [&] {
         EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::File, "База данных", "", app::Icon::None}}));
         EXPECT_EQ(start->Edit1->text(), ini_path);
         EXPECT_EQ(start->Edit2->text(), QStringLiteral("Оператор"));
         EXPECT_EQ(start->Edit3->text(), QStringLiteral("пароль"));
         EXPECT_EQ(start->focusWidget(), start->Edit2);
       }},
      {"Enter in the user name", [&] { support::press_key(start->Edit2, Qt::Key_Return); },
       [&] {
         EXPECT_EQ(start->focusWidget(), start->Edit3);
         EXPECT_TRUE(dialogs.shown.empty());  // not "Открыть"
       }},
      {"Enter in the password", [&] { support::press_key(start->Edit3, Qt::Key_Enter); },
       [&] {
         // Key_Enter is the key of the numeric pad, while the user name was left with Key_Return
         // of the main keys; both have to move the focus.
         EXPECT_EQ(start->focusWidget(), start->Button2);
         EXPECT_TRUE(dialogs.shown.empty());
       }},
      {"Enter in the path presses Открыть", [&] { support::press_key(start->Edit1, Qt::Key_Return); },
       [&] {
         // The message about the missing base shows that the key press really reached the
         // operation of Button2.
         EXPECT_EQ(dialogs.texts(), (std::vector<QString>{"Нарушена структура ini файла!"}));
         EXPECT_FALSE(start->Button2->isEnabled());
         EXPECT_FALSE(start->closed());
       }},
      {"Выход", [&] { QTest::mouseClick(start->Button3, Qt::LeftButton); },
       [&] {
         EXPECT_TRUE(start->closed());
         EXPECT_TRUE(dialogs.shown.empty());  // no close question here
         EXPECT_TRUE(tdm.not_connected);
         EXPECT_EQ(base_ini_open(), ini_path);
       }},
      {"Открыть",
       [&] {
         // The previous bindings disabled Button2 and closed the dialog, so a new one is needed.
         open();
         // The new dialog fills its fields from the path saved on exit; without clearing, the
         // typed text would be mixed with it.
         start->Edit1->clear();
         support::type_text(start->Edit1, good_ini);
         start->Edit2->clear();
         support::type_text(start->Edit2, QStringLiteral("SYSDBA"));
         QTest::mouseClick(start->Button2, Qt::LeftButton);
       },
       [&] {
         EXPECT_TRUE(dialogs.shown.empty());
         EXPECT_TRUE(start->closed());
         EXPECT_FALSE(tdm.not_connected);
         EXPECT_EQ(tdm.database_ini_path, good_ini);
         EXPECT_EQ(main.first_loads, 1);
       }},
  };
  support::run_bindings(bindings, dialogs);
  // Catches a question raised in any binding for which no answer was prepared.
  EXPECT_EQ(dialogs.unexpected_questions, 0);
}

// The dialog opens on the saved database: its path shows from the start, and Tab goes down the
// fields to the buttons.
TEST_F(StartTest, TabFollowsTheReadingOrderAndThePathShowsItsStart) {
  write_ini(database, true, QStringLiteral("SYSDBA"), QString());
  write_base_ini(ini_path);
  app::Tstart start(tdm, main);
  ASSERT_EQ(start.Edit1->text(), ini_path);
  // The walk starts at Edit1 and compares names, so a field that is added, moved or renamed has to
  // be changed in this list too.
  support::expect_tab_order(start, start.Edit1, {"Edit1", "Button1", "Edit2", "Edit3", "Button2", "Button3"});
}

}  // namespace
