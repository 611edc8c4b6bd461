#pragma once
// Statements of the due-date board. One row per register held by a contract of the given status;
// the due dates themselves are worked out by due_items.cpp. Every partner row but the register is
// joined outer, so a register whose client, street or sticker is missing still shows its items.
// No order: the rows are sorted by their due dates after reading.

#include <QString>

namespace forms::sroki_sql {

// Marks: the first and the last day of the current month (the visits), the contract status. The
// names of the town, street, master and model come from the small lists below, by id, so the
// statement joins only what there is one of per contract.
inline const QString kDueRegisters = QStringLiteral(
    "select d.dogid, d.dognum, d.dognumsuff, d.dogclientid, d.dogmastid, d.dogdescrid, d.dogcityid, "
    "d.dogstreetid, d.doghous, d.dogdescription, d.dogtel, k.klientname, k.klienttel, "
    "m.kkmkktid, m.kkmnumstring, m.kkmnum, e.eklzdate, so.gologryear as so_year, "
    "case when exists (select 1 from tto v where v.ttodogid = d.dogid and v.ttodate between ? and ?) "
    "then 1 else 0 end as visited "
    "from dogovor d "
    "join kkm m on m.kkmid = d.dogkkmid "
    "left join klient k on k.klientid = d.dogclientid "
    "left join eklz e on e.eklzid = m.kkmeklzid "
    "left join gologr so on so.gologrid = m.kkmsoid "
    "where d.dogstatusid = ? ");
// The same for one contract, read again after its card closed.
inline const QString kOfContract = QStringLiteral("and d.dogid = ? ");

// The names by id: text, id (and for a model whether it works with an EKLZ).
inline const QString kTownNames = QStringLiteral("select cityname, citiid from citi");
inline const QString kStreetNames =
    QStringLiteral("select trim(coalesce(streetsokr, '') || ' ' || coalesce(streetname, '')), streetid from street");
inline const QString kMasterNames = QStringLiteral("select sotrnameshort, sotrid from \"sotr\"");
inline const QString kModelNames = QStringLiteral("select kktname, kktid, kkteklz from kkt");

}  // namespace forms::sroki_sql
