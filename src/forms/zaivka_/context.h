#pragma once
// What the pages of the requests window share: the session, the window's two statement objects,
// its status bar, the window-wide operations a page runs and the sizes of the lists last read.

#include "app/clock.h"

#include <QDate>
#include <QDateTime>

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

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
  // The rows of the last whole reading or count of each request list (kind, first and last day),
  // which the next reading's progress takes for its total when they are many.
  std::map<std::tuple<int, QDate, QDate>, std::int64_t> list_rows;

  QDateTime now() const { return app::now(); }
};

}  // namespace forms::zaivka
