#pragma once
// Statements of the client card. Every value is a parameter.

#include <QString>

namespace forms::klient_sql {

// Every client by name, bare names: the card's own list after a client was added.
inline const QString kClients =
    QStringLiteral("SELECT klientname, klientid,klientformid, KLIENTINN FROM klient order by klientname");
inline const QString kClient = QStringLiteral(
    "select klientformid, klientifnsid, klientcityid, KLIENTDESCRIPTION, klientinn, klientkpp, klienttel, "
    "klienturname, klienturadres, klientfaktadres, klientdirektor, klientosn, klientglbug, klientsvser, klientsvnum, "
    "klientogrn, klientbank, klientrs, klientks, klientbik, klient1, KLIENTDIREKTORSTAT, KLIENTDESKR2, klientstatus, "
    "klientsvdate from klient where klientid = ?");

inline const QString kLegalForm =
    QStringLiteral("select typeformlongname, TYPEFORMBOOLEAN from \"TypeForm\" where typeformshortname = ?");

// A client holding the INN (add refuses a second one).
inline const QString kClientByInn = QStringLiteral("select first 1 klientid from klient where klientinn = ?");
// Whether the loaded client holds the INN on the screen (a change never alters the INN).
inline const QString kClientHoldsInn =
    QStringLiteral("select klientid from klient where klientid = ? and klientinn = ?");

// The 28 written columns, in this order, for both the insert and the update.
#define CTOKKM_KLIENT_COLUMNS(sep)                                                                           \
  "klientformid" sep "klientifnsid" sep "klientcityid" sep "KLIENTDESCRIPTION" sep "klientname" sep        \
  "klientinn" sep "klientkpp" sep "klienttel" sep "klienturname" sep "klienturadres" sep "klientfaktadres" sep \
  "klientdirektor" sep "klientosn" sep "klientglbug" sep "klientsvser" sep "klientsvnum" sep "klientokved" sep \
  "klientokpo" sep "klientogrn" sep "klientbank" sep "klientrs" sep "klientks" sep "klientbik" sep "klient1" sep \
  "KLIENTDIREKTORSTAT" sep "KLIENTDESKR2" sep "klientstatus" sep "klientsvdate"

inline const QString kInsert = QStringLiteral(
    "insert into klient (" CTOKKM_KLIENT_COLUMNS(", ") ") values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) returning klientid");
inline const QString kUpdate =
    QStringLiteral("update klient set " CTOKKM_KLIENT_COLUMNS(" = ?, ") " = ? where klientid = ?");

#undef CTOKKM_KLIENT_COLUMNS

}  // namespace forms::klient_sql
