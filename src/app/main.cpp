// Process start: the session, then the main window shown modally for the whole run.

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "forms/Main_/Main_.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ctokkm"));
  app::QtDialogs dialogs;
  app::TDM tdm(dialogs);
  forms::TMain main_window(tdm);
  dialogs.show_modal(main_window);
  return 0;
}
