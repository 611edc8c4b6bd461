#pragma once
// The private Firebird server of this test process, started by scripts/fbserver.sh on a free
// loopback port before the first test and stopped after the last one.

#include "db/database.h"

#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>
#include <thread>

namespace app {
class TDM;
}

namespace server {

// Base of every test on the server: the test fails when the server is not there.
class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

// Throws the reason when the server did not start: for fixtures that are not a ServerTest, so they
// report it in place of a refused connection.
void require_running();

// A database name on the server for a file the server can open.
QString remote_name(const QString& path);

// SYSDBA with the server's password.
db::Credentials sysdba();

// A fixture made its rows in the database file through the embedded engine; from now on the
// session reaches the file through the server (attached again, transaction started, the session
// constants read as the start dialog reads them), and so does each other workstation given.
void reach_through_server(app::TDM& tdm, const QString& path, std::initializer_list<db::Database*> others = {});

// A fresh database (a copy of the test template) as a name on the server.
QString fresh_remote_database();

// Stops the server (every attachment to it is lost) and starts it again on the same port with the
// same password; the test fails when it does not come back.
void restart();
// The two halves of restart(), for a test that acts while the server is down.
void stop();
void start_again();

// Stops the server part-way through an operation: a trigger made here holds the first statement
// that fires it (before `event` on `table`, when `condition` holds for the row) busy until the
// server is gone, and the server is then started again. It fires once: the same statement run
// again later goes through.
class StopWhileBusy {
 public:
  StopWhileBusy(const QString& database_name, const QString& table, const QString& event,
                const QString& condition = QStringLiteral("1 = 1"));
  ~StopWhileBusy();
  StopWhileBusy(const StopWhileBusy&) = delete;
  StopWhileBusy& operator=(const StopWhileBusy&) = delete;

  // Waits until the server is back; true when it was stopped while the statement ran.
  bool back();

 private:
  std::thread watcher_;
  std::atomic<bool> given_up_{false};
  bool stopped_ = false;
};

}  // namespace server
