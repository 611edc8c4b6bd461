#pragma once
// The private Firebird server of this test process, started by scripts/fbserver.sh on a free
// loopback port before the first test and stopped after the last one.

#include "db/database.h"

#include <QString>

#include <gtest/gtest.h>

namespace server {

// Base of every test on the server: the test fails when the server is not there.
class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

// A database name on the server for a file the server can open.
QString remote_name(const QString& path);

// SYSDBA with the server's password.
db::Credentials sysdba();

// A fresh database (a copy of the test template) as a name on the server.
QString fresh_remote_database();

// Stops the server (every attachment to it is lost) and starts it again on the same port; the
// test fails when it does not come back.
void restart();

}  // namespace server
