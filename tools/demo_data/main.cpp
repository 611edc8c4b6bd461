// ctokkm-demo-data: fills a database of the program with demo data (creating the database when
// the file does not exist), or writes the ini files that start the program on it.
//
//   ctokkm-demo-data [--seed N] [--clients N] [--big-pseudonym N] [--today YYYY-MM-DD] /path/to/demo.fdb
//   ctokkm-demo-data --write-ini demo.ini --base /path/demo.fdb --forms /path/templates/
//                    --login SYSDBA --password-env DEMO_PASSWORD
//   ctokkm-demo-data --write-base-ini /path/bin/base.ini --open /path/demo.ini
//
// The data lies around the day given by --today, by default the day the tool runs.
//
// The password is read from the environment variable named, so it never shows in the process
// list; the ini file holds it only in protected form. The database user and password come from
// ISC_USER and ISC_PASSWORD (embedded access needs no password).

#include "app/command_line.h"
#include "app/errors.h"
#include "demo_ini.h"
#include "fill.h"

#include "db/error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTextStream>

namespace {

// Returns the exit code it is given, so a caller can report and leave in one statement. Code 1
// stands for work that failed, code 2 for a command line that cannot be used. The temporary stream
// flushes to stderr when it is destroyed at the end of the statement.
int fail(const QString& text, int code = 1) {
  QTextStream(stderr) << text << "\n";
  return code;
}

// Zero is accepted too. The flag is only ever cleared here, so one flag can gather the result of
// several calls, provided the caller sets it to true first and tests it before using the numbers:
// "abc" returns 0 and "-5" returns -5, both with the flag cleared.
int positive(const QCommandLineParser& parser, const QString& name, int fallback, bool* ok) {
  if (!parser.isSet(name)) return fallback;
  bool good = false;
  const int v = parser.value(name).toInt(&good);
  if (!good || v < 0) *ok = false;
  return v;
}

int write_ini(const QCommandLineParser& parser) {
  // The parser treats each option as optional, so the set that this mode needs is checked by hand,
  // before anything is written.
  for (const char* name : {"base", "forms", "login", "password-env"})
    if (!parser.isSet(QString::fromLatin1(name)))
      return fail(QStringLiteral("--write-ini требует --base, --forms, --login и --password-env."), 2);
  // Kept in a named variable because the pointers from constData() below are valid only while this
  // array lives.
  const QByteArray variable = parser.value(QStringLiteral("password-env")).toLocal8Bit();
  // Tests for presence, not content: a variable that is set but empty passes and gives an empty
  // password.
  if (!qEnvironmentVariableIsSet(variable.constData()))
    return fail(QStringLiteral("Переменная окружения %1 не задана.").arg(QString::fromLocal8Bit(variable)), 2);
  // The values are matched by position, so their order here must follow that of demo::DatabaseIni.
  const demo::DatabaseIni values{parser.value(QStringLiteral("base")), parser.value(QStringLiteral("forms")),
                                 parser.value(QStringLiteral("login")), qEnvironmentVariable(variable.constData())};
  const QString path = parser.value(QStringLiteral("write-ini"));
  try {
    // Failure can arrive in two ways, as a false result or as app::Stop; both end with code 1.
    if (!demo::write_database_ini(path, values)) return fail(QStringLiteral("Не удалось записать ") + path);
  } catch (const app::Stop& s) {  // the password's key file is refused or cannot be written
    return fail(s.text());
  }
  QTextStream(stdout) << "Записан " << path << "\n";
  return 0;
}

int write_base_ini(const QCommandLineParser& parser) {
  if (!parser.isSet(QStringLiteral("open"))) return fail(QStringLiteral("--write-base-ini требует --open."), 2);
  const QString path = parser.value(QStringLiteral("write-base-ini"));
  // The --open value is passed on as typed; this function does not look whether such a file
  // exists.
  if (!demo::write_start_ini(path, parser.value(QStringLiteral("open"))))
    return fail(QStringLiteral("Не удалось записать ") + path);
  QTextStream(stdout) << "Записан " << path << "\n";
  return 0;
}

void print_summary(const QString& name, const demo::Summary& s, qint64 ms) {
  QTextStream out(stdout);
  out << "База данных: " << name << "\n"
      << "Клиентов: " << s.clients << ", договоров: " << s.contracts << " (расторгнутых " << s.terminated
      << "), ККМ: " << s.registers << ", моделей ККТ: " << s.models << "\n"
      << "ЭКЛЗ: " << s.eklz << ", голограмм: " << s.holograms << ", паспортов версии: " << s.passports << "\n"
      << "Визитов ТО: " << s.visits << ", заявок: " << s.requests << ", сотрудников: " << s.employees << "\n"
      << "Актов замены ЭКЛЗ: " << s.replacement_acts << ", актов обнуления: " << s.zeroing_acts
      << ", актов снятия с ТО: " << s.withdrawal_acts << "\n"
      << "Сроки по действующим договорам: ЭКЛЗ истекла " << s.tapes_past_end << ", истекает за 30 дней "
      << s.tapes_ending_soon << ", голограмма СО прошлого года " << s.stickers_of_old_year << ", без ТО в этом месяце "
      << s.without_visit << "\n";
  // An id of 0 or less means there is no such pseudonym to report, and the line is left out.
  if (s.big_pseudonym_id > 0)
    out << "Большой псевдоним: " << s.big_pseudonym_name << " (descrid " << s.big_pseudonym_id << ")\n";
  // Dividing by a floating-point 1000.0 keeps the tenths: 2360 ms prints as 2.4, where integer
  // division would give 2.
  out << "Время: " << QString::number(static_cast<double>(ms) / 1000.0, 'f', 1) << " с\n";
}

}  // namespace

// Picks one of three modes: write the database ini, write base.ini, or fill the database. Only the
// last needs the positional argument.
int main(int argc, char** argv) {
  // Must exist before the parser is used, since Qt takes the program name in the help text from
  // the application object.
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Заполняет базу данных ctokkm демонстрационными данными."));
  app::add_help_and_version(parser);
  // The defaults in brackets are only help text. The working ones are the fallbacks passed to
  // positive() below and the initial values of demo::Options, so a change there has to be repeated
  // here.
  parser.addOptions({
      {QStringLiteral("seed"), QStringLiteral("Начальное число генератора (1)."), QStringLiteral("N")},
      {QStringLiteral("clients"), QStringLiteral("Число клиентов (300)."), QStringLiteral("N")},
      {QStringLiteral("big-pseudonym"), QStringLiteral("Ещё N договоров под одним псевдонимом."), QStringLiteral("N")},
      {QStringLiteral("today"), QStringLiteral("День, вокруг которого лежат данные (сегодня)."), QStringLiteral("ГГГГ-ММ-ДД")},
      {QStringLiteral("write-ini"), QStringLiteral("Записать ini файл базы данных."), QStringLiteral("PATH")},
      {QStringLiteral("base"), QStringLiteral("База данных для ini файла."), QStringLiteral("DB")},
      {QStringLiteral("forms"), QStringLiteral("Папка шаблонов для ini файла."), QStringLiteral("DIR")},
      {QStringLiteral("login"), QStringLiteral("Сохраняемый пользователь."), QStringLiteral("L")},
      {QStringLiteral("password-env"), QStringLiteral("Переменная окружения с паролем."), QStringLiteral("VAR")},
      {QStringLiteral("write-base-ini"), QStringLiteral("Записать base.ini программы."), QStringLiteral("PATH")},
      {QStringLiteral("open"), QStringLiteral("ini файл базы данных для base.ini."), QStringLiteral("INI")},
  });
  parser.addPositionalArgument(QStringLiteral("database"), QStringLiteral("Файл базы данных или сервер/порт:путь."));
  // The test is whether a code is present, not its value, so an answer with code 0 also ends the
  // program here.
  if (const auto code = app::answer_command_line(parser)) return *code;

  // The ini modes come before the positional check and ignore the database argument; if both are
  // given, --write-ini wins.
  if (parser.isSet(QStringLiteral("write-ini"))) return write_ini(parser);
  if (parser.isSet(QStringLiteral("write-base-ini"))) return write_base_ini(parser);

  const QStringList args = parser.positionalArguments();
  if (args.size() != 1) return fail(parser.helpText(), 2);
  demo::Options options;
  bool ok = true;
  // The number is read as an int, so the largest seed is 2147483647. A negative one would turn
  // huge in the cast, but it clears the flag and the run stops before the seed is used.
  options.seed = static_cast<std::uint64_t>(positive(parser, QStringLiteral("seed"), 1, &ok));
  options.clients = positive(parser, QStringLiteral("clients"), options.clients, &ok);
  options.big_pseudonym = positive(parser, QStringLiteral("big-pseudonym"), 0, &ok);
  if (!ok) return fail(QStringLiteral("--seed, --clients и --big-pseudonym принимают целое число не меньше 0."), 2);
  // Without the option, options.today keeps the value demo::Options gave it.
  if (parser.isSet(QStringLiteral("today"))) {
    // A well-formed but impossible day such as 2026-02-30 also yields an invalid date and is
    // refused.
    options.today = QDate::fromString(parser.value(QStringLiteral("today")), Qt::ISODate);
    if (!options.today.isValid()) return fail(QStringLiteral("--today принимает дату вида 2026-12-31."), 2);
  }

  const QString name = args[0];
  const db::Credentials login{qEnvironmentVariable("ISC_USER", QStringLiteral("SYSDBA")), qEnvironmentVariable("ISC_PASSWORD")};
  QElapsedTimer timer;
  timer.start();
  try {
    const demo::Summary summary = demo::fill_database(name, login, options);
    // The time is read before printing starts, so it covers the filling alone.
    print_summary(name, summary, timer.elapsed());
  } catch (const db::Error& e) {
    return fail(QStringLiteral("Не удалось заполнить базу данных: ") + e.text());
  }
  return 0;
}
