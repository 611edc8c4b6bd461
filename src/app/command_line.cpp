#include "app/command_line.h"

#include "app/program_files.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace app {

void add_help_and_version(QCommandLineParser& parser) {
  QCoreApplication::setApplicationVersion(program_version());
  parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Показать эту справку.")});
  parser.addOption({{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Показать версию программы.")});
}

std::optional<int> answer_help_or_version(const QCommandLineParser& parser) {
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
