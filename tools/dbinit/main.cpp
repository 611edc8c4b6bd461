// ctokkm-dbinit: creates a new, empty production database of the program: the tables, the
// program constants and the catalogue rows they point at.
//
//   ctokkm-dbinit /path/to/base.fdb                 (a local file, embedded engine)
//   ctokkm-dbinit server/3050:/var/db/base.fdb      (on a Firebird server)
//
// The user name and password come from ISC_USER and ISC_PASSWORD (the Firebird client's own
// variables), so they never show in the process list. Embedded creation needs no password.

#include "db/error.h"
#include "schema/create_database.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QTextStream err(stderr);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2 || args[1].startsWith(QLatin1Char('-'))) {
    err << "Использование: ctokkm-dbinit <база данных>\n"
           "  <база данных> — путь к новому файлу или сервер/порт:путь.\n"
           "  Пользователь и пароль сервера берутся из ISC_USER и ISC_PASSWORD.\n";
    return 2;
  }
  const QString user = qEnvironmentVariable("ISC_USER", QStringLiteral("SYSDBA"));
  const QString password = qEnvironmentVariable("ISC_PASSWORD");
  try {
    db::Database database;
    schema::create_database(database, args[1], {user, password});
    database.commit_retaining();
    database.detach();
  } catch (const db::Error& e) {
    err << "Не удалось создать базу данных: " << e.text() << "\n";
    return 1;
  }
  QTextStream(stdout) << "База данных создана: " << args[1] << "\n";
  return 0;
}
