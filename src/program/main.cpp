// Process start: the session, then the main window shown modally for the whole run.

#include "app/Udmss.h"
#include "app/command_line.h"
#include "app/dialogs.h"
#include "app/guarded_application.h"
#include "app/stop_signals.h"
#include "forms/Main_/Main_.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

// The program takes no arguments but --help and --version, answered without a display.
int answer_arguments(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Программа ЦТО ККМ: клиенты, договоры на обслуживание, ККМ, заявки, визиты ТО и документы.\n"
                     "Без аргументов открывает окно выбора базы данных."));
  app::add_help_and_version(parser);
  if (const auto code = app::answer_command_line(parser)) return *code;
  QTextStream(stderr) << "Программа принимает только --help и --version.\n\n" << parser.helpText();
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) return answer_arguments(argc, argv);
  app::close_on_stop_signals();
  app::GuardedApplication application(argc, argv);
  app::GuardedApplication::setApplicationName(QStringLiteral("ctokkm"));
  app::QtDialogs dialogs;
  application.set_dialogs(&dialogs);
  app::TDM tdm(dialogs);
  forms::TMain main_window(tdm);
  dialogs.show_modal(main_window);
  return 0;
}
