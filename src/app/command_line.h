#pragma once
// --help and --version, the same on every command of the program, answered before any other
// work: no display, no database.

#include <optional>

class QCommandLineParser;

namespace app {

// Adds -h/--help and -v/--version and sets the version the parser shows (app::program_version).
void add_help_and_version(QCommandLineParser& parser);

// After parser.parse(): prints the help or the version to stdout when one was asked for and
// gives the command's exit code (0); nothing when neither was.
std::optional<int> answer_help_or_version(const QCommandLineParser& parser);

}  // namespace app
