#pragma once
// What the pages of the requests window share: the session, the window's two statement objects,
// its status bar, and the window-wide operations a page runs.

#include "app/clock.h"

#include <QDateTime>

#include <functional>

class QStatusBar;

namespace app {
class TDM;
}
namespace db {
class Statement;
}

namespace forms::zaivka {

struct Context {
  app::TDM& tdm;
  db::Statement& IBSQL1;
  db::Statement& IBSQL2;
  QStatusBar& status;
  // refresh_current_time and refresh_request_list of the window.
  std::function<void()> refresh_current_time;
  std::function<void()> refresh_request_list;

  QDateTime now() const { return app::now(); }
};

}  // namespace forms::zaivka
