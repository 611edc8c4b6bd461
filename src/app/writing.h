#pragma once
// The writing pattern. One operator operation is one unit of work on the shared transaction: its
// statements run with no commit between them and one commit-retaining ends it; any failure rolls
// every statement of it back (rollback-retaining), shows the operation's message and stops it.
// Questions come before the first write and success messages after the commit, so no row is held
// while a dialog is open.

#include "app/dialogs.h"
#include "app/errors.h"
#include "db/param.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace db {
class Statement;
}

namespace app {

class TDM;

inline const QString kInsertFailed = QStringLiteral("Ошибка при добавлении данных! Данные не введены.");
inline const QString kUpdateFailed = QStringLiteral("Ошибка при добавлении данных! Данные не изменены.");
inline const QString kInputErrorCaption = QStringLiteral("Ошибка Ввода");
inline const QString kWriteCancelledCaption = QStringLiteral("Отмена записи");

// The silent stop of a unit whose statement failed because the attachment is gone: a run over many
// items stops there instead of failing each of the rest.
class ConnectionLost : public Stop {
 public:
  ConnectionLost() : Stop(QString()) {}
};

// The statements of one operation, made permanent together by commit() and undone together
// otherwise: by a refused statement or commit (the operation's failure text is shown, caption
// "Ошибка Ввода", error icon, and the operation stops silently), by fail(), or by the destructor
// when the operation stopped on its way. A unit opened while another is open joins it: its
// statements are part of the outer operation, its commit() leaves the commit to the outer one and
// a failure shows the outer operation's text; so a shared routine can run alone or inside an
// operation. A text the database's code page cannot hold stops before its statement runs, with a
// message naming the character, and undoes the unit too. All statements of a unit run on one
// attachment: when the attachment was made again part-way (db::Database attaches again after a
// lost connection), the unit fails as on a lost connection, since the earlier statements are gone.
class UnitOfWork {
 public:
  UnitOfWork(TDM& tdm, QString failure);
  ~UnitOfWork();
  UnitOfWork(const UnitOfWork&) = delete;
  UnitOfWork& operator=(const UnitOfWork&) = delete;

  // An insert, update or delete; the rows it changed.
  qint64 execute(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params);
  // An update or delete of rows the operation relies on: changing none fails the unit as a
  // refused statement does (the row was deleted or changed meanwhile).
  void execute_changing(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params);
  // An insert ... returning <key>: the new row's key, read from the insert itself (never found
  // again by its values, which another row may share).
  qint64 insert_returning_key(db::Statement& statement, const QString& sql, const std::vector<db::Param>& params);
  // Reads inside the unit (what the operation relied on, checked again before the commit); a
  // refused read fails the unit as a refused write does.
  void read(const std::function<void()>& reads);
  // Ends the operation: undoes every statement of it, then shows text (nothing is held while it
  // is open) and stops silently.
  [[noreturn]] void fail(const QString& text, const QString& caption, Icon icon);
  // Makes the operation permanent; a joined unit leaves it to the outer one.
  void commit();

  bool joined() const { return outer_ != nullptr; }

 private:
  template <typename Run>
  void run(db::Statement& statement, Run run);
  [[noreturn]] void refused(db::Statement* statement, bool connection_lost);
  // Fails the unit when its statements so far ran on an earlier attachment than the present one.
  void check_one_attachment();
  void undo();
  UnitOfWork& root() { return outer_ ? outer_->root() : *this; }

  TDM& tdm_;
  QString failure_;
  UnitOfWork* outer_;
  bool done_ = false;  // committed or undone
  std::uint64_t attachment_ = 0;  // db::Database::generation() of the first statement; 0 before it
};

// One statement as its own operation (or as part of the open one): write and commit at once.
void write_and_commit(TDM& tdm, db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
                      const QString& failure);

// The same for an insert ... returning <key>: the new row's key.
qint64 insert_and_commit(TDM& tdm, db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
                         const QString& failure);

// Asks the operator before a write (a yes/no question); on "no" tells that nothing was written.
// True when the operator agreed.
bool confirm_write(Dialogs& dialogs, const QString& question, const QString& caption, const QString& not_written);
// Tells that nothing was written (caption "Отмена записи", warning icon).
void tell_not_written(Dialogs& dialogs, const QString& text);

// Runs the reads an add or change makes before its write (a duplicate test, the month's visits).
// When the database refuses one, the operator sees failure as for the write itself, never the
// engine's text, and the operation stops silently; a text the code page cannot hold stops with
// the message naming the character. Inside an open unit it is that unit's read.
void read_for_write(TDM& tdm, const QString& failure, const std::function<void()>& reads);

}  // namespace app
