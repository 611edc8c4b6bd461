#include "fill.h"

#include "forced_writes.h"

#include "schema/create_database.h"

#include <QFileInfo>

namespace demo {

Summary fill_database(const QString& name, const db::Credentials& login, const Options& options) {
  // A name with a server part always names an existing database.
  if (!name.contains(QLatin1Char(':')) && !QFileInfo::exists(name)) {
    db::Database created;
    schema::create_database(created, name, login);
    created.commit_retaining();
  }
  // Not fatal when refused: the load is only slower.
  const bool switched = set_forced_writes(name, login, false);
  struct Restore {
    const QString& name;
    const db::Credentials& login;
    bool active;
    ~Restore() {
      if (active) set_forced_writes(name, login, true);
    }
  } restore{name, login, switched};

  db::Database database;
  database.attach(name, login);
  database.start_transaction();
  const Summary summary = generate(database, options);
  database.detach();
  return summary;
}

}  // namespace demo
