#pragma once
// The database rows the documents read, each by its key (a client always by its id, never by
// its name: two clients may share a name).

#include <QDate>
#include <QString>

#include <optional>

namespace db {
class Database;
}

namespace documents {

// A klient row with its legal form ("TypeForm").
struct ClientRow {
  int id = 0;
  QString name;                   // klientname
  QString short_name;             // klient1: the name written on documents
  QString legal_name;             // klienturname
  QString legal_form;             // TYPEFORMSHORTNAME of klientformid; empty without one
  QString inn;                    // klientinn
  QString kpp;                    // klientkpp
  QString phone;                  // klienttel
  QString legal_address;          // klienturadres
  QString postal_address;         // klientfaktadres
  QString director;               // klientdirektor: full name of the head
  QString director_position;      // KLIENTDIREKTORSTAT
  QString authority;              // klientosn: the document the head acts on
  QString chief_accountant;       // klientglbug
  QString certificate_number;     // klientsvnum: registration certificate
  QDate certificate_date;         // klientsvdate
  QString ogrn;                   // klientogrn
  QString bank;                   // klientbank
  QString settlement_account;     // klientrs
  QString correspondent_account;  // klientks
  QString bik;                    // klientbik
};
std::optional<ClientRow> read_client(db::Database& database, int client_id);

// An employee ("sotr").
struct MasterRow {
  int id = 0;
  QString short_name;        // sotrnameshort
  QString long_name;         // sotrnamelong
  QString certificate;       // sotrud: number of the master's certificate
  QDate certificate_date;    // sotruddate
  QString seal;              // sotrplomb: number of the master's seal
};
std::optional<MasterRow> read_master(db::Database& database, int master_id);

// The contract template of a tariff (PRICETODOGNAME); nullopt when the tariff is not found.
std::optional<QString> read_contract_template(db::Database& database, int tariff_id);

// The date of the contract of this number and suffix; nullopt when there is none.
std::optional<QDate> read_contract_date(db::Database& database, int number, int suffix);

// A register's manufacture date and whether it counts by the year only (kkmdatebool).
struct RegisterDate {
  QDate date;
  bool year_only = false;
};
std::optional<RegisterDate> read_register_date(db::Database& database, int register_id);

// The first current hologram ("GR" or "SO", gologrstat 1) of a register, in key order.
struct Hologram {
  QString number;
  QDate year;
};
std::optional<Hologram> read_current_hologram(db::Database& database, int register_id, const QString& type);

// The long name of a kind of zeroing act (TYPEAKTZEROLONGNAME).
std::optional<QString> read_zeroing_kind_name(db::Database& database, int kind_id);

// The form name of a model (kktformular).
std::optional<QString> read_model_form(db::Database& database, int model_id);

}  // namespace documents
