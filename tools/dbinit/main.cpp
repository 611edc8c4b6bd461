// ctokkm-dbinit: creates a new, empty production database of the program: the tables, the
// program constants and the catalogue rows they point at.
//
//   ctokkm-dbinit /path/to/base.fdb                 (a local file, embedded engine)
//   ctokkm-dbinit server/3050:/var/db/base.fdb      (on a Firebird server)
//
// The user name and password come from ISC_USER and ISC_PASSWORD (the Firebird client's own
// variables), so they never show in the process list. Embedded creation needs no password.
// --help and --version answer as on every command of the program.

#include "app/command_line.h"
#include "db/error.h"
#include "schema/create_database.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QTextStream err(stderr);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Создаёт новую пустую базу данных ctokkm: таблицы, константы программы и строки справочников.\n"
                     "Пользователь и пароль сервера берутся из ISC_USER и ISC_PASSWORD."));
  app::add_help_and_version(parser);
  parser.addPositionalArgument(QStringLiteral("база_данных"), QStringLiteral("Путь к новому файлу или сервер/порт:путь."));
  if (const auto code = app::answer_command_line(parser)) return *code;
  const QStringList args = parser.positionalArguments();
  if (args.size() != 1) {
    err << "Использование: ctokkm-dbinit <база данных>\n"
           "  <база данных> — путь к новому файлу или сервер/порт:путь.\n"
           "  Пользователь и пароль сервера берутся из ISC_USER и ISC_PASSWORD.\n";
    return 2;
  }
  const QString user = qEnvironmentVariable("ISC_USER", QStringLiteral("SYSDBA"));
  const QString password = qEnvironmentVariable("ISC_PASSWORD");
  try {
    db::Database database;
    schema::create_database(database, args[0], {user, password});
    database.commit_retaining();
    database.detach();
  } catch (const db::Error& e) {
    err << "Не удалось создать базу данных: " << e.text() << "\n";
    return 1;
  }
  QTextStream(stdout) << "База данных создана: " << args[0] << "\n";
  return 0;
}
