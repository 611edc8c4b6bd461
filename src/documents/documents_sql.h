#pragma once
// Statements of the documents: every row is read by its key.

#include <QString>

namespace documents::documents_sql {

// A client with its legal form (none when klientformid names no row).
inline const QString kClient = QStringLiteral(
    "select k.klientid, k.klientname, k.klient1, k.klienturname, f.typeformshortname, k.klientinn, k.klientkpp, "
    "k.klienttel, k.klienturadres, k.klientfaktadres, k.klientdirektor, k.klientdirektorstat, k.klientosn, "
    "k.klientglbug, k.klientsvnum, k.klientsvdate, k.klientogrn, k.klientbank, k.klientrs, k.klientks, k.klientbik "
    "from klient k left join \"TypeForm\" f on f.typeformid = k.klientformid where k.klientid = ?");

inline const QString kMaster = QStringLiteral(
    "select sotrid, sotrnameshort, sotrnamelong, sotrud, sotruddate, sotrplomb from \"sotr\" where sotrid = ?");

inline const QString kContractTemplate = QStringLiteral("select pricetodogname from priceto where pricetoid = ?");

// The first contract of a number and suffix, in key order.
inline const QString kContractDate = QStringLiteral(
    "select first 1 dogdate from dogovor where dognum = ? and dognumsuff = ? order by dogid");

inline const QString kRegisterDate = QStringLiteral("select kkmdate, kkmdatebool from kkm where kkmid = ?");

inline const QString kCurrentHologram = QStringLiteral(
    "select first 1 gologrnum, gologryear from gologr where gologrkkmid = ? and gologrtype = ? and gologrstat = 1 "
    "order by gologrid");

inline const QString kZeroingKindName = QStringLiteral(
    "select typeaktzerolongname from typeaktzero where typeaktzeroid = ?");

inline const QString kModelForm = QStringLiteral("select kktformular from kkt where kktid = ?");

}  // namespace documents::documents_sql
