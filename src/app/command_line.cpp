/*
 * Registers the two shared options, then parses the arguments and turns the outcome into an exit
 * code or leave to go on.
 */
#include "app/command_line.h"

#include "app/program_files.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace app {

void add_help_and_version(QCommandLineParser& parser) {
  parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Показать эту справку.")});
  parser.addOption({{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Показать версию программы.")});
}

std::optional<int> answer_command_line(QCommandLineParser& parser) {
  // parse() only reports a failure, where process() would end the program itself, so the exit code
  // stays with the caller.
  if (!parser.parse(QCoreApplication::arguments())) {
    // An error other than an unknown option leaves this list empty, and the parser's own text is
    // shown.
    const QStringList unknown = parser.unknownOptionNames();
    QTextStream(stderr) << (unknown.isEmpty() ? QStringLiteral("Неверные аргументы: ") + parser.errorText()
                                              : QStringLiteral("Неизвестный параметр: ") + unknown.join(QStringLiteral(", ")))
                        << "\n\n" << parser.helpText();
    return 2;
  }
  QTextStream out(stdout);
  if (parser.isSet(QStringLiteral("help"))) {
    out << parser.helpText();
    return 0;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    out << QFileInfo(QCoreApplication::applicationFilePath()).fileName() << ' ' << program_version() << '\n';
    return 0;
  }
  return std::nullopt;
}

}  // namespace app
