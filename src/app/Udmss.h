#pragma once
// The session of one run (the data module): the attachment and its one transaction, the dialogs
// port, and the process-wide values that the windows share.

#include "app/session_constants.h"
#include "db/database.h"

#include <QString>

#include <memory>

namespace app {

class Dialogs;
class Documents;
class UnitOfWork;

class TDM {
 public:
  explicit TDM(Dialogs& dialogs);
  ~TDM();

  Dialogs& dialogs() { return dialogs_; }
  // The documents port: by default the office one over templates_folder; tests set a recording one.
  Documents& documents() { return *documents_; }
  void set_documents(Documents& documents) { documents_ = &documents; }
  db::Database& database() { return database_; }
  // The unit of work open on the shared transaction (app/writing.h); null between operations.
  UnitOfWork* open_unit() const { return open_unit_; }

  SessionConstants constants;
  QString database_ini_path;   // the database ini file in use
  QString templates_folder;    // key forms of section Options; template names are appended to it
  QString base_ini_path;       // the start-up file naming the last database ini file
  QString documents_folder;    // where new documents are saved; empty: the user's documents folder
  bool not_connected = true;   // until the start dialog has connected and loaded the first lists

 private:
  friend class UnitOfWork;
  UnitOfWork* open_unit_ = nullptr;
  Dialogs& dialogs_;
  db::Database database_;
  std::unique_ptr<Documents> office_documents_;
  Documents* documents_ = nullptr;
};

// base.ini of this program (app::base_ini_path_for over the executable's folder).
QString default_base_ini_path();

}  // namespace app
