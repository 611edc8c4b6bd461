/*
 * Gives each test its own database file by copying a template that stays in a per-user folder
 * between runs. The template's name carries a hash of the schema and seed scripts, so
 * fresh_database either finds a ready one by name or has it built in the scratch folder and
 * renamed into place. SessionTest attaches to such a copy and starts the transaction in which the
 * query helpers then work.
 */
#include "support/test_database.h"

#include "app/start_.h"
#include "db/error.h"
#include "db/statement.h"
#include "schema/create_database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace support {

namespace {

const db::Credentials kTestLogin{QStringLiteral("SYSDBA"), QStringLiteral("test")};

QString run_folder() {
  const QString dir = QDir::tempPath() + QStringLiteral("/ctokkm-tests-%1").arg(::getuid());
  QDir().mkpath(dir);
  return dir;
}

// The template is named after the scripts, so a changed schema makes a new one.
QString template_database() {
  static const QString path = [] {
    const QByteArray key = (schema::schema_sql() + schema::seed_sql()).toUtf8();
    // left(16) keeps the first 8 of the 20 hash bytes, at two hex digits each.
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
    const QString target = run_folder() + QStringLiteral("/template-%1.fdb").arg(hash);
    if (QFile::exists(target)) return target;
    // Built in this process's own folder and renamed when complete, so another process does not
    // find a half-written template under the target name.
    const QString building = scratch_folder() + QStringLiteral("/template-building.fdb");
    {
      // The block destroys the Database before the file is renamed.
      db::Database database;
      schema::create_database(database, building, kTestLogin);
      database.commit_retaining();
    }
    // Another test process may have finished first; either file is the same.
    if (!QFile::rename(building, target) && !QFile::exists(target))
      throw db::Error(QStringLiteral("Не удалось сохранить шаблон базы ") + target);
    return target;
  }();
  return path;
}

}  // namespace

QString scratch_folder() {
  // QTemporaryDir replaces XXXXXX with a unique suffix, so test processes running side by side do
  // not share files.
  static QTemporaryDir dir(run_folder() + QStringLiteral("/run-XXXXXX"));
  return dir.path();
}

QString fresh_database() {
  static int counter = 0;
  const QString path = scratch_folder() + QStringLiteral("/db-%1.fdb").arg(++counter);
  QFile::remove(path);
  if (!QFile::copy(template_database(), path)) throw db::Error(QStringLiteral("Не удалось скопировать шаблон базы"));
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  return path;
}

qint64 exec(db::Database& database, const QString& sql, const std::vector<db::Param>& params) {
  db::Statement statement(database);
  statement.execute(sql, params);
  // A statement without result columns, such as an update, is not fetched and gives 0, just like
  // an empty result.
  const qint64 value = statement.column_count() > 0 && statement.fetch() ? statement.integer(0) : 0;
  statement.close();
  database.commit_retaining();
  return value;
}

QString text_of(db::Database& database, const QString& sql, const std::vector<db::Param>& params) {
  db::Statement statement(database);
  statement.execute(sql, params);
  const QString value = statement.fetch() ? statement.text(0) : QString();
  statement.close();
  return value;
}

std::vector<QString> rows_of(db::Database& database, const QString& sql, const std::vector<db::Param>& params) {
  db::Statement statement(database);
  statement.execute(sql, params);
  std::vector<QString> rows;
  while (statement.fetch()) {
    QStringList cells;
    for (int c = 0; c < statement.column_count(); ++c) cells << statement.text(c);
    rows.push_back(cells.join(QLatin1Char('|')));
  }
  return rows;
}

SessionTest::SessionTest() : database_path(fresh_database()) {
  tdm.database().attach(database_path, kTestLogin);
  tdm.database().start_transaction();
  // Reads rows, so it has to come after the attach and the start of the transaction.
  app::load_session_constants(tdm);
  tdm.not_connected = false;
  tdm.documents_folder = database_path + QStringLiteral(".documents");  // one folder per test
}

SessionTest::~SessionTest() = default;

}  // namespace support
