#pragma once

#include <QString>

#include <memory>

namespace Firebird {
class IAttachment;
class ITransaction;
}  // namespace Firebird

namespace db {

// Connection parameters of one attachment: lc_ctype=WIN1251, SQL dialect 3, the credentials given.
struct Credentials {
  QString user;
  QString password;
};

// The attachment and the one transaction of the run (read_committed, rec_version, nowait).
// Writes are made permanent with commit_retaining and undone with rollback_retaining; the
// transaction itself stays open until the attachment is closed.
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

  Firebird::IAttachment* attachment() const;
  Firebird::ITransaction* transaction() const;

 private:
  struct Handles;
  std::unique_ptr<Handles> h_;
  QString name_;
};

// Points FIREBIRD_LOCK at a folder of this user's own when it is not set, so that the embedded
// engine does not depend on who first created the shared default folder. Runs once.
void ensure_lock_folder();

}  // namespace db
