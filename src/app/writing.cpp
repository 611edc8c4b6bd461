/*
 * Runs an operation's statements so that they are committed or rolled back as a whole. The
 * outermost unit registers itself in tdm_.open_unit_ and holds the state that joined units reach
 * through root(): done_, attachment_ and the failure text. Statements pass through run() and reads
 * through read(); a db::Error in either goes to refused(), which rolls back, shows the message and
 * throws. A unit destroyed before commit() loses its work.
 */
#include "app/writing.h"

#include "app/Udmss.h"
#include "app/errors.h"
#include "db/statement.h"

#include <utility>

namespace app {

UnitOfWork::UnitOfWork(TDM& tdm, QString failure)
    : tdm_(tdm), failure_(std::move(failure)), outer_(tdm.open_unit_) {
  if (!outer_) tdm_.open_unit_ = this;
}

UnitOfWork::~UnitOfWork() {
  // A joined unit leaves both the registration and the rollback to the outermost one.
  if (joined()) return;
  tdm_.open_unit_ = nullptr;
  if (done_) return;
  // The operation stopped on its way (a Stop of its own, a failure of the program): nothing of
  // it stays. A rollback that fails has nothing left to undo on a lost attachment.
  try {
    tdm_.database().rollback_retaining();
  } catch (const db::Error&) {
  }
}

void UnitOfWork::undo() {
  UnitOfWork& top = root();
  if (top.done_) return;
  // Marked before the rollback, so the destructor does not try again even if this one fails.
  top.done_ = true;
  try {
    tdm_.database().rollback_retaining();
  } catch (const db::Error&) {
    // A lost attachment keeps nothing it did not commit.
  }
}

void UnitOfWork::refused(db::Statement* statement, bool connection_lost) {
  if (statement) statement->close();
  undo();
  tdm_.dialogs().message(root().failure_, kInputErrorCaption, Icon::Error);
  if (connection_lost) throw ConnectionLost();
  throw Stop::silent();
}

void UnitOfWork::fail(const QString& text, const QString& caption, Icon icon) {
  undo();
  tdm_.dialogs().message(text, caption, icon);
  throw Stop::silent();
}

void UnitOfWork::check_one_attachment() {
  UnitOfWork& top = root();
  const std::uint64_t present = tdm_.database().generation();
  // The first attach makes the generation 1, so 0 can mean that nothing has run yet. If the first
  // statement ran at 1 and the second attached again and ran at 2, then 1 != 2 fails the unit, and
  // the second is rolled back too.
  if (top.attachment_ == 0)
    top.attachment_ = present;
  else if (top.attachment_ != present)
    refused(nullptr, true);
}

template <typename Run>
void UnitOfWork::run(db::Statement& statement, Run body) {
  // A unit already undone (a joined routine failed and its stop was caught) runs nothing more.
  if (root().done_) throw Stop::silent();
  try {
    body();
  } catch (const db::EncodingError&) {
    statement.close();
    undo();
    throw;
  } catch (const db::Error& e) {
    refused(&statement, e.connection_lost());
  }
  // Checked after the body because the statement itself may attach again before it runs.
  check_one_attachment();
}

qint64 UnitOfWork::execute(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params) {
  qint64 changed = 0;
  run(statement, [&] {
    statement.execute(sql, params);
    changed = statement.affected_rows();
    statement.close();
  });
  return changed;
}

void UnitOfWork::execute_changing(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params) {
  // Changing 0 rows is no database error, so it is turned into a failure here.
  if (execute(statement, sql, params) < 1) refused(nullptr, false);
}

qint64 UnitOfWork::insert_returning_key(db::Statement& statement, const QString& sql,
                                        const std::vector<db::Param>& params) {
  qint64 key = 0;
  run(statement, [&] {
    statement.execute(sql, params);
    // Without a returned row the key stays 0 and no failure is raised.
    if (statement.fetch()) key = statement.integer(0);
    statement.close();
  });
  return key;
}

void UnitOfWork::read(const std::function<void()>& reads) {
  if (root().done_) throw Stop::silent();
  try {
    reads();
  } catch (const db::EncodingError&) {
    undo();
    throw;
  } catch (const db::Error& e) {
    refused(nullptr, e.connection_lost());
  }
  check_one_attachment();
}

void UnitOfWork::commit() {
  if (root().done_) throw Stop::silent();
  if (joined()) return;
  // An attachment made again since the last statement would accept the commit and report success,
  // though the writes are gone.
  if (attachment_ != 0 && attachment_ != tdm_.database().generation()) refused(nullptr, true);
  try {
    // A write the server will not commit is a failed write too: left pending, it would be made
    // permanent by the next commit.
    tdm_.database().commit_retaining();
  } catch (const db::Error& e) {
    refused(nullptr, e.connection_lost());
  }
  // From here the destructor rolls nothing back, and another statement on this unit stops
  // silently.
  done_ = true;
}

void write_and_commit(TDM& tdm, db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
                      const QString& failure) {
  UnitOfWork unit(tdm, failure);
  unit.execute(statement, sql, params);
  unit.commit();
}

qint64 insert_and_commit(TDM& tdm, db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
                         const QString& failure) {
  UnitOfWork unit(tdm, failure);
  const qint64 key = unit.insert_returning_key(statement, sql, params);
  unit.commit();
  return key;
}

void read_for_write(TDM& tdm, const QString& failure, const std::function<void()>& reads) {
  // With a unit open, a refused read rolls that unit back and shows its text instead of failure.
  if (UnitOfWork* open = tdm.open_unit()) return open->read(reads);
  try {
    reads();
  } catch (const db::EncodingError&) {
    throw;
  } catch (const db::Error&) {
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
