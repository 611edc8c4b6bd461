#pragma once

#include "db/error.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace Firebird {
class IAttachment;
class ITransaction;
}  // namespace Firebird

namespace db {

namespace fb {
class Status;
}

// Connection parameters of one attachment: lc_ctype=WIN1251, SQL dialect 3, the credentials given.
struct Credentials {
  QString user;
  QString password;
};

// The life of one attachment, shared by the statements prepared on it. Once it is over (the
// attachment was lost or detached) their handles are only given back to the client library, never
// freed on the server, and a statement that runs again prepares its text anew.
struct AttachmentLife {
  bool alive = true;
};

// The attachment and the one transaction of the run (read_committed, rec_version, nowait).
// Writes are made permanent with commit_retaining and undone with rollback_retaining; the
// transaction itself stays open until the attachment is closed.
//
// An attachment the server dropped (it stopped, the network failed) is known as lost from the
// first call that reports it. The next statement or transaction start attaches again with the
// same name and credentials and starts the transaction again when one was started; while the
// database cannot be reached that attempt fails as a lost connection. What the lost attachment
// had not committed is gone: a commit on it fails, a rollback has nothing left to undo.
class Database {
 public:
  Database();
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // name is passed to the client library unchanged: a local path (embedded engine) or
  // host/port:/path/db.fdb for a server.
  void attach(const QString& name, const Credentials& credentials);
  // Creates a new database with default character set WIN1251 and attaches to it.
  void create(const QString& name, const Credentials& credentials, int page_size = 8192);
  void start_transaction();
  void commit_retaining();
  void rollback_retaining();
  // Ends the transaction and the attachment; the destructor does the same, committing nothing.
  void detach();

  bool attached() const;
  bool in_transaction() const;
  const QString& name() const { return name_; }

  // True from the call that reported the attachment gone until it is attached again.
  bool lost() const { return lost_ || (!life_->alive && attached()); }
  // Attaches again when the attachment was lost (see above); every statement calls it first.
  void reattach_if_lost() {
    if (lost()) reattach();
  }
  // The present attachment's life; each attach begins a new one, so a statement prepared on an
  // earlier attachment knows that its handles are no longer of this one.
  const std::shared_ptr<AttachmentLife>& life() const { return life_; }
  // Counts the attachments made; an operation compares it to know it ran on one attachment.
  std::uint64_t generation() const { return generation_; }

  Firebird::IAttachment* attachment() const;
  Firebird::ITransaction* transaction() const;

 private:
  void open(const QString& name, const Credentials& credentials, bool create, int page_size);
  void reattach();
  // Ends the life of the present attachment when e says it is gone.
  void note(const Error& e);
  // Raises the failure status reports, noting first whether it says the attachment is gone.
  void check(fb::Status& status);
  // Gives the handles of a lost attachment back to the client library.
  void release_handles();

  struct Handles;
  std::unique_ptr<Handles> h_;
  std::shared_ptr<AttachmentLife> life_;
  QString name_;
  Credentials credentials_;
  bool transaction_wanted_ = false;  // the run's transaction was started and is to be started again
  bool lost_ = false;                // attaching again failed: the next call tries once more
  std::uint64_t generation_ = 0;
};

// Points FIREBIRD_LOCK at a folder of this user's own when it is not set, so that the embedded
// engine does not depend on who first created the shared default folder. Runs once.
void ensure_lock_folder();

}  // namespace db
