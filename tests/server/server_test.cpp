// Workstations attached over TCP to the private server.

#include "app/Udmss.h"
#include "app/errors.h"
#include "app/ini_file.h"
#include "app/lookup_combo.h"
#include "app/start_.h"
#include "app/writing.h"
#include "db/error.h"
#include "db/statement.h"
#include "server/private_server.h"
#include "support/printers.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <ostream>

namespace {

using server::ServerTest;
using support::rows_of;
using support::text_of;

// Both the bare attach and the start window are compared with this text in full, so a single
// changed character fails those tests.
const QString kLoginRefused = QStringLiteral(
    "Your user name and password are not defined. Ask your database administrator to set up a Firebird login.");

// One client with its own attachment and open transaction. Two of them on one database name meet
// only in the server, so one sees the other's change after a commit.
class Workstation : public db::Database {
 public:
  explicit Workstation(const QString& name) {
    attach(name, server::sysdba());
    start_transaction();
  }
};

TEST_F(ServerTest, SeedReadsOverTcpAndCyrillicTextCrossesTheWireAsWin1251) {
  const QString name = server::fresh_remote_database();
  Workstation first(name);
  // The context variable reports the protocol of this attachment, which proves that the database
  // was reached through the server and not opened as a local file.
  EXPECT_EQ(text_of(first, QStringLiteral("select rdb$get_context('SYSTEM', 'NETWORK_PROTOCOL') from rdb$database")),
            "TCPv4");
  EXPECT_EQ(text_of(first, QStringLiteral("select constprogdescr from constprog where constprogid = 1")),
            QStringLiteral("Версия структуры базы данных"));
  EXPECT_EQ(text_of(first, QStringLiteral("select sotrnameshort from \"sotr\" where sotrid = 1")),
            QStringLiteral("ИВАНОВ И.И."));

  // All 21 characters exist in WIN1251, including Ё, №, the quotes and the dash. The expected row
  // therefore ends in |21, where UTF-8 would take 38 bytes.
  const QString text = QStringLiteral("Ёлка №5: «ЪЫЬ» — ёжик");
  support::exec(first, QStringLiteral("update constprog set constprogdescr = ? where constprogid = 4"), {text});
  // A separate connection reads the value back, so it must have been committed on the server.
  Workstation second(name);
  // One byte a character: stored as WIN1251, not as the UTF-8 of the client.
  EXPECT_EQ(rows_of(second, QStringLiteral("select constprogdescr, octet_length(constprogdescr) from constprog "
                                           "where constprogid = 4")),
            (std::vector<QString>{text + QStringLiteral("|%1").arg(text.size())}));
}

TEST_F(ServerTest, SecondWorkstationFailsAtOnceOnAnUncommittedRowAndThenSeesTheCommit) {
  const QString name = server::fresh_remote_database();
  const QString update = QStringLiteral("update constprog set constprogdata = ? where constprogid = ?");
  const QString read = QStringLiteral("select constprogdata from constprog where constprogid = 4");
  Workstation first(name);
  Workstation second(name);

  db::Statement mine(first);
  mine.execute(update, {QStringLiteral("7"), 4});  // not committed

  // The second update runs aside, so that one that waits for the lock fails the test instead of
  // hanging it: the first workstation then rolls back and lets it go.
  db::Statement theirs(second);
  // The error is returned as a value so that the checks stay on the test thread. The lambda uses
  // theirs by reference; the future is declared after it and joins the thread in its destructor,
  // so the statement outlives the call.
  auto second_update = std::async(std::launch::async, [&]() -> std::optional<db::Error> {
    try {
      theirs.execute(update, {QStringLiteral("8"), 4});
      return std::nullopt;
    } catch (const db::Error& e) {
      return e;
    }
  });
  // On a timeout the rollback frees the row; without it get() below would block for as long as the
  // first transaction holds the lock.
  if (second_update.wait_for(std::chrono::seconds(3)) == std::future_status::timeout) {
    ADD_FAILURE() << "the second workstation waited for the lock";
    first.rollback_retaining();
  }
  const std::optional<db::Error> conflict = second_update.get();
  ASSERT_TRUE(conflict.has_value()) << "the second update went through";
  EXPECT_TRUE(conflict->has_code(db::gds::deadlock)) << conflict->text().toStdString();
  EXPECT_TRUE(conflict->has_code(db::gds::update_conflict)) << conflict->text().toStdString();
  EXPECT_TRUE(conflict->has_code(db::gds::concurrent_update)) << conflict->text().toStdString();
  // Drops the failed attempt but keeps a transaction open, so second can read at once without
  // start_transaction.
  second.rollback_retaining();

  // The reader is not blocked and sees only what was committed.
  EXPECT_EQ(text_of(second, read), "1");
  // The stored value goes from 1 to 7 to 8. Each side reads the other's commit without starting a
  // new transaction, which a snapshot fixed at the start would not allow.
  first.commit_retaining();
  EXPECT_EQ(text_of(second, read), "7");
  // With the first one's change committed the row is free for the second.
  support::exec(second, update, {QStringLiteral("8"), 4});
  EXPECT_EQ(text_of(first, read), "8");
}

TEST_F(ServerTest, WrongLoginIsRefusedWithTheServersOwnText) {
  const QString name = server::fresh_remote_database();
  const QString password = server::sysdba().password;
  const struct {
    const char* what;
    db::Credentials login;
  } cases[] = {
      {"wrong password", {QStringLiteral("SYSDBA"), password + QStringLiteral("x")}},
      {"unknown user", {QStringLiteral("NOSUCHUSER"), password}},
  };
  // One case spoils only the password, the other only the name. Both must give the same text, so
  // the answer does not tell which half was wrong.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    db::Database database;
    try {
      database.attach(name, c.login);
      ADD_FAILURE() << "attached";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.text(), kLoginRefused);
      EXPECT_TRUE(e.has_code(db::gds::login_failed));
    }
    EXPECT_FALSE(database.attached());
  }
}

// While the server is down every statement fails as a lost connection, at once: the first on the
// dropped attachment, the next ones in attaching again. The first one after the server is back
// attaches again and reads.
TEST_F(ServerTest, WhileTheServerIsDownStatementsFailAsLostAndTheFirstAfterItAttachesAgain) {
  Workstation session(server::fresh_remote_database());
  const QString read = QStringLiteral("select constprogid from constprog where constprogid = 4");
  server::stop();
  for (const char* attempt : {"on the dropped attachment", "attaching again", "attaching again once more"}) {
    SCOPED_TRACE(attempt);
    QElapsedTimer took;
    took.start();
    try {
      text_of(session, read);
      ADD_FAILURE() << "read";
    } catch (const db::Error& e) {
      EXPECT_TRUE(e.connection_lost()) << e.text().toStdString();
    }
    EXPECT_LT(took.elapsed(), 5000);
    EXPECT_TRUE(session.lost());
  }
  server::start_again();
  EXPECT_EQ(text_of(session, read), "4");
  EXPECT_FALSE(session.lost());
  EXPECT_TRUE(session.in_transaction());
}

// An operation's first statement ran on an attachment the server then dropped; a read elsewhere
// met the loss, so the operation's next statement runs on a new attachment: the operation fails
// as on a lost connection and keeps nothing of that statement either.
TEST_F(ServerTest, AnOperationIsNotFinishedOnAnAttachmentMadeAgainPartWay) {
  support::ScriptedDialogs dialogs;
  app::TDM tdm{dialogs};
  tdm.database().attach(server::fresh_remote_database(), server::sysdba());
  tdm.database().start_transaction();
  const QString read = QStringLiteral("select constprogdata || '|' || constprogdescr from constprog where constprogid = 4");
  const QString before = text_of(tdm.database(), read);
  db::Statement statement(tdm.database());
  bool lost = false;
  try {
    app::UnitOfWork unit(tdm, app::kUpdateFailed);
    unit.execute(statement, QStringLiteral("update constprog set constprogdata = '7' where constprogid = 4"), {});
    server::restart();
    EXPECT_EQ(app::failure_text([&] { text_of(tdm.database(), QStringLiteral("select 1 from rdb$database")); }),
              app::kConnectionLost);
    unit.execute(statement, QStringLiteral("update constprog set constprogdescr = 'x' where constprogid = 4"), {});
    unit.commit();
  } catch (const app::ConnectionLost&) {
    lost = true;
  }
  EXPECT_TRUE(lost);
  EXPECT_EQ(dialogs.texts(), std::vector<QString>{app::kUpdateFailed});
  EXPECT_EQ(text_of(tdm.database(), read), before);
}

// Stands in for the window behind the start dialog: real widgets receive the employee list and the
// version warning, and loads counts the calls to first_load.
class Target : public app::StartTarget {
 public:
  app::LookupCombo& employee_list() override { return employees; }
  QLabel& version_warning() override { return warning; }
  void first_load() override { ++loads; }

  app::LookupCombo employees;
  QLabel warning;
  int loads = 0;
};

class StartOverServer : public server::ServerTest {
 protected:
  // Starts as the operator does: base.ini names a database ini file whose base is a fresh
  // database on the server; then SYSDBA with this password and "Открыть".
  void open_with(const QString& password) {
    const QString folder = support::scratch_folder();
    const QString ini_path = folder + QStringLiteral("/server.ini");
    app::IniFile ini;
    ASSERT_TRUE(ini.open(ini_path));
    base_name = server::fresh_remote_database();
    ini.set_text("Options", "base", base_name);
    ini.set_text("Options", "forms", folder);
    ASSERT_TRUE(ini.save());
    tdm.base_ini_path = folder + QStringLiteral("/base.ini");
    app::IniFile base;
    ASSERT_TRUE(base.open(tdm.base_ini_path));
    base.set_text("config", "open", ini_path);
    ASSERT_TRUE(base.save());

    start = std::make_unique<app::Tstart>(tdm, target);
    start->Edit2->setText(QStringLiteral("SYSDBA"));
    start->Edit3->setText(password);
    start->Button2Click();
  }

  support::ScriptedDialogs dialogs;
  app::TDM tdm{dialogs};
  Target target;
  std::unique_ptr<app::Tstart> start;
  QString base_name;
};

TEST_F(StartOverServer, WrongPasswordSaysSoWithTheServersTextAndCloses) {
  open_with(server::sysdba().password + QStringLiteral("x"));
  ASSERT_EQ(dialogs.texts(), std::vector<QString>{QStringLiteral("Не удалось подключиться к базе данных ") + base_name +
                                                  QStringLiteral(".\nНеверное имя пользователя или пароль.\n\n") +
                                                  kLoginRefused});
  EXPECT_EQ(dialogs.last().kind, support::Shown::Kind::Message);
  EXPECT_EQ(dialogs.last().caption, app::kTitle);
  EXPECT_EQ(dialogs.last().icon, app::Icon::Error);
  EXPECT_TRUE(start->closed());
  EXPECT_TRUE(tdm.not_connected);
  EXPECT_FALSE(tdm.database().attached());
  EXPECT_EQ(target.loads, 0);
}

TEST_F(StartOverServer, RightPasswordConnectsAndLoadsTheFirstLists) {
  open_with(server::sysdba().password);
  EXPECT_EQ(dialogs.texts(), std::vector<QString>{});
  EXPECT_TRUE(start->closed());
  EXPECT_FALSE(tdm.not_connected);
  ASSERT_TRUE(tdm.database().attached());
  EXPECT_TRUE(tdm.database().name().startsWith(QStringLiteral("127.0.0.1/")));
  EXPECT_EQ(tdm.constants.dogtrue, 1);
  // The size is asserted first because the next line indexes the list.
  ASSERT_EQ(target.employees.items().size(), 1u);
  EXPECT_EQ(target.employees.items()[0].text, QStringLiteral("ИВАНОВ И.И."));
  EXPECT_TRUE(target.warning.text().isEmpty());
  EXPECT_EQ(target.loads, 1);
}

}  // namespace
