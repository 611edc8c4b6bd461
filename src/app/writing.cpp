/*
 * Runs a write and its commit as one step, and turns a database failure into a message for the
 * operator followed by a silent stop. The public write functions pass their statement work to
 * write_with as a callable, so commit, rollback and closing are handled in one place. Commit and
 * rollback act on the whole transaction, so other uncommitted work in it shares the outcome.
 */
#include "app/writing.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "db/statement.h"

#include <functional>

namespace app {

namespace {

template <typename Run>
void write_with(TDM& tdm, db::Statement& statement, const QString& failure, Run run) {
  try {
    run();
    // A write the server will not commit is a failed write too: left pending, it would be made
    // permanent by the next commit.
    tdm.database().commit_retaining();
  } catch (const db::EncodingError&) {
    // EncodingError derives from Error, so it must be caught first; it is raised before the server
    // is reached, so nothing is rolled back.
    statement.close();
    throw;
  } catch (const db::Error&) {
    tdm.dialogs().message(failure, kInputErrorCaption, Icon::Error);
    try {
      tdm.database().rollback_retaining();
    } catch (const db::Error&) {
      // A failed rollback is passed on as the error itself, with the statement closed first.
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
  write_with(tdm, statement, failure, [&] { statement.execute(sql, params); });
}

qint64 insert_returning_key(TDM& tdm, db::Statement& statement, const QString& sql,
                            const std::vector<db::Param>& params, const QString& failure) {
  qint64 key = 0;
  write_with(tdm, statement, failure, [&] {
    statement.execute(sql, params);
    // The key is fetched before write_with commits and closes the statement. It stays 0 when no
    // row comes back.
    if (statement.fetch()) key = statement.integer(0);
  });
  return key;
}

void read_for_write(TDM& tdm, const QString& failure, const std::function<void()>& reads) {
  try {
    reads();
  } catch (const db::EncodingError&) {
    throw;
  } catch (const db::Error&) {
    // No rollback here: the transaction is left as the reads found it.
    tdm.dialogs().message(failure, kInputErrorCaption, Icon::Error);
    throw Stop::silent();
  }
}

bool confirm_write(Dialogs& dialogs, const QString& question, const QString& caption, const QString& not_written) {
  if (dialogs.ask(question, caption)) return true;
  tell_not_written(dialogs, not_written);
  return false;
}

void tell_not_written(Dialogs& dialogs, const QString& text) {
  dialogs.message(text, kWriteCancelledCaption, Icon::Warning);
}

}  // namespace app
