/*
 * Reads single database rows by key for the documents, each call running its own statement and
 * returning nullopt when the fetch finds nothing. Columns are picked by position, so the select
 * lists in documents_sql.h and the indexes here must change together. Whether an absent row stops
 * a document or gets a default is left to the caller.
 */
#include "documents/document_rows.h"

#include "db/statement.h"
#include "documents/documents_sql.h"

namespace documents {

namespace sql = documents_sql;

std::optional<ClientRow> read_client(db::Database& database, int client_id) {
  db::Statement q(database);
  q.execute(sql::kClient, {client_id});
  if (!q.fetch()) return std::nullopt;
  ClientRow c;
  // Indexes 0 to 20 follow the 21 columns of kClient. A column inserted in the middle of the
  // select would shift the later fields without a compile error, because nearly all of them are
  // texts.
  c.id = static_cast<int>(q.integer(0));
  c.name = q.text(1);
  c.short_name = q.text(2);
  c.legal_name = q.text(3);
  c.legal_form = q.text(4);
  c.inn = q.text(5);
  c.kpp = q.text(6);
  c.phone = q.text(7);
  c.legal_address = q.text(8);
  c.postal_address = q.text(9);
  c.director = q.text(10);
  c.director_position = q.text(11);
  c.authority = q.text(12);
  c.chief_accountant = q.text(13);
  c.certificate_number = q.text(14);
  c.certificate_date = q.date(15);
  c.ogrn = q.text(16);
  c.bank = q.text(17);
  c.settlement_account = q.text(18);
  c.correspondent_account = q.text(19);
  c.bik = q.text(20);
  return c;
}

std::optional<MasterRow> read_master(db::Database& database, int master_id) {
  db::Statement q(database);
  q.execute(sql::kMaster, {master_id});
  if (!q.fetch()) return std::nullopt;
  // The braces fill MasterRow in declaration order, so its fields and the kMaster columns have to
  // keep the same order.
  return MasterRow{static_cast<int>(q.integer(0)), q.text(1), q.text(2), q.text(3), q.date(4), q.text(5)};
}

namespace {
// nullopt means no row; a row whose text is empty still gives a value.
std::optional<QString> one_text(db::Database& database, const QString& statement, int key) {
  db::Statement q(database);
  q.execute(statement, {key});
  if (!q.fetch()) return std::nullopt;
  return q.text(0);
}
}  // namespace

std::optional<QString> read_contract_template(db::Database& database, int tariff_id) {
  return one_text(database, sql::kContractTemplate, tariff_id);
}

std::optional<QDate> read_contract_date(db::Database& database, int number, int suffix) {
  db::Statement q(database);
  q.execute(sql::kContractDate, {number, suffix});
  if (!q.fetch()) return std::nullopt;
  return q.date(0);
}

std::optional<RegisterDate> read_register_date(db::Database& database, int register_id) {
  db::Statement q(database);
  q.execute(sql::kRegisterDate, {register_id});
  if (!q.fetch()) return std::nullopt;
  // Any nonzero flag counts as year only.
  return RegisterDate{q.date(0), q.integer(1) != 0};
}

std::optional<Hologram> read_current_hologram(db::Database& database, int register_id, const QString& type) {
  db::Statement q(database);
  q.execute(sql::kCurrentHologram, {register_id, type});
  if (!q.fetch()) return std::nullopt;
  return Hologram{q.text(0), q.date(1)};
}

std::optional<QString> read_zeroing_kind_name(db::Database& database, int kind_id) {
  return one_text(database, sql::kZeroingKindName, kind_id);
}

std::optional<QString> read_model_form(db::Database& database, int model_id) {
  return one_text(database, sql::kModelForm, model_id);
}

}  // namespace documents
