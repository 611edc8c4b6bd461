#pragma once
// Fresh databases for tests: a template is created once per run from the schema and seed
// scripts and copied for each test (a file copy takes milliseconds).

#include "app/Udmss.h"
#include "db/database.h"
#include "db/param.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace support {

// A scratch folder of this test process, removed at exit.
QString scratch_folder();

// A new database file made from the template; the path is unique within the run.
QString fresh_database();

// Runs a statement on an attached database and commits; returns the first column of the first
// row as an integer (0 when there is none).
qint64 exec(db::Database& database, const QString& sql, const std::vector<db::Param>& params = {});
QString text_of(db::Database& database, const QString& sql, const std::vector<db::Param>& params = {});
// Every row of a query as texts, columns joined with "|".
std::vector<QString> rows_of(db::Database& database, const QString& sql, const std::vector<db::Param>& params = {});

// A session attached to a fresh database with its transaction started and the session
// constants read from the seed rows, with scripted dialogs.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest();
  ~SessionTest() override;

  qint64 exec(const QString& sql, const std::vector<db::Param>& params = {}) {
    return support::exec(tdm.database(), sql, params);
  }
  QString text_of(const QString& sql, const std::vector<db::Param>& params = {}) {
    return support::text_of(tdm.database(), sql, params);
  }
  std::vector<QString> rows_of(const QString& sql, const std::vector<db::Param>& params = {}) {
    return support::rows_of(tdm.database(), sql, params);
  }

  QString database_path;
  ScriptedDialogs dialogs;
  app::TDM tdm{dialogs};
};

}  // namespace support
