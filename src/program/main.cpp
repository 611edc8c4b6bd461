// Process start: the session, then the main window shown modally for the whole run.

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/guarded_application.h"
#include "app/stop_signals.h"
#include "forms/Main_/Main_.h"

int main(int argc, char** argv) {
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
