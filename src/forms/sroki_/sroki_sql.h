#pragma once
// Statements of the due-date board. One row per register held by a contract of the given status;
// the due dates themselves are worked out by due_items.cpp. Every partner row but the register is
// joined outer, so a register whose client, street or sticker is missing still shows its items.
// No order: the rows are sorted by their due dates after reading.

#include <QString>

namespace forms::sroki_sql {

// Marks: the first and the last day of the current month (the visits), the contract status.
inline const QString kDueRegisters = QStringLiteral(
    "select d.dogid, d.dognum, d.dognumsuff, d.dogclientid, d.dogmastid, d.dogdescrid, d.dogcityid, "
    "d.doghous, d.dogdescription, d.dogtel, k.klientname, k.klienttel, c.cityname, "
    "st.streetsokr, st.streetname, s.sotrnameshort, t.kktname, t.kkteklz, m.kkmnumstring, m.kkmnum, "
    "e.eklzdate, so.gologryear as so_year, "
    "case when exists (select 1 from tto v where v.ttodogid = d.dogid and v.ttodate between ? and ?) "
    "then 1 else 0 end as visited "
    "from dogovor d "
    "join kkm m on m.kkmid = d.dogkkmid "
    "left join kkt t on t.kktid = m.kkmkktid "
    "left join klient k on k.klientid = d.dogclientid "
    "left join citi c on c.citiid = d.dogcityid "
    "left join street st on st.streetid = d.dogstreetid "
    "left join \"sotr\" s on s.sotrid = d.dogmastid "
    "left join eklz e on e.eklzid = m.kkmeklzid "
    "left join gologr so on so.gologrid = m.kkmsoid "
    "where d.dogstatusid = ? ");
// The same for one contract, read again after its card closed.
inline const QString kOfContract = QStringLiteral("and d.dogid = ? ");

}  // namespace forms::sroki_sql
