#pragma once
// --help and --version, the same on every command of the program, answered before any other
// work: no display, no database.

#include <optional>

class QCommandLineParser;

namespace app {

// Adds -h/--help and -v/--version to the command's own options.
void add_help_and_version(QCommandLineParser& parser);

// Reads the command's arguments. Gives the exit code when the command is done with them: 0 after
// printing the help or the version, 2 after an option it does not know (said in Russian, with
// the help); nothing when the command goes on with its work.
std::optional<int> answer_command_line(QCommandLineParser& parser);

}  // namespace app
