#include "app/writing.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "db/statement.h"

#include <functional>

namespace app {

namespace {

// The pattern around one statement; read_back runs between the statement and its commit.
void write_then(TDM& tdm, db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
                const QString& failure, const std::function<void()>& read_back) {
  try {
    statement.execute(sql, params);
    if (read_back) read_back();
    // A write the server will not commit is a failed write too: left pending, it would be made
    // permanent by the next commit.
    tdm.database().commit_retaining();
  } catch (const db::EncodingError&) {
    statement.close();
    throw;
  } catch (const db::Error&) {
    tdm.dialogs().message(failure, kInputErrorCaption, Icon::Error);
    try {
      tdm.database().rollback_retaining();
    } catch (const db::Error&) {
      statement.close();
      throw;
    }
    statement.close();
    throw Stop::silent();
  }
  statement.close();
}

}  // namespace

void write(TDM& tdm, db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
           const QString& failure) {
  write_then(tdm, statement, sql, params, failure, {});
}

qint64 write_returning(TDM& tdm, db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
                       const QString& failure) {
  qint64 key = 0;
  write_then(tdm, statement, sql, params, failure, [&] {
    if (statement.fetch()) key = statement.integer(0);
  });
  return key;
}

}  // namespace app
