/*
 * Decodes the two UTF-8 scripts and runs the schema before the seed, whose rows need the tables;
 * the transaction started here is not ended here.
 */
#include "schema/create_database.h"

#include "db/script.h"

namespace schema {

extern const char* const kSchemaSql;
extern const char* const kSeedSql;

QString schema_sql() { return QString::fromUtf8(kSchemaSql); }
QString seed_sql() { return QString::fromUtf8(kSeedSql); }

void create_database(db::Database& database, const QString& name, const db::Credentials& credentials) {
  database.create(name, credentials);
  database.start_transaction();
  db::run_script(database, schema_sql());
  db::run_script(database, seed_sql());
}

}  // namespace schema
