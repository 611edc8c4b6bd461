#pragma once
// Statements of the register window. The selection is put together from constant fragments by
// register_selection.cpp; every filter value is a parameter. A typed text is compared as a wide
// text, so one longer than its column matches nothing instead of failing the statement.

#include "app/reference_lists.h"

#include <QString>

namespace forms::reestr_sql {

// The listed contracts with everything the columns show. Every partner row is joined outer, so a
// contract whose register, EKLZ, street or client is missing is still listed; a filter that is
// off adds nothing.
inline const QString kSelectionHead = QStringLiteral(
    "select d.dogid, d.dognum, d.dognumsuff, d.doghous, d.dogdescription, "
    "c.cityname, s.sotrnameshort, k.klientname, k.klientinn, "
    "m.kkmdate, m.kkmnum, m.kkmnumstring, m.kkmdatebool, t.kktname, "
    "st.streetname, st.streetsokr, "
    "(select sd.subdescrname from subdescr sd where sd.subdescrid = d.dogsektion) as sektion, "
    "gr.gologrnum as gr_num, gr.gologryear as gr_year, so.gologrnum as so_num, so.gologryear as so_year, "
    "pv.paspverver, pv.paspvernum, pv.paspverdate, "
    "e.eklzzn, e.eklzrn, e.eklzdate, "
    "ds.descrname, p.pricetoshortname, p.pricetoprice, sg.statusdognameshort "
    "from dogovor d "
    "left join citi c on c.citiid = d.dogcityid "
    "left join \"sotr\" s on s.sotrid = d.dogmastid "
    "left join klient k on k.klientid = d.dogclientid "
    "left join kkm m on m.kkmid = d.dogkkmid "
    "left join kkt t on t.kktid = m.kkmkktid "
    "left join street st on st.streetid = d.dogstreetid "
    "left join gologr gr on gr.gologrid = m.kkmgpid "
    "left join gologr so on so.gologrid = m.kkmsoid "
    "left join paspver pv on pv.paspver = m.kkmverpaspid "
    "left join eklz e on e.eklzid = m.kkmeklzid "
    "left join descr ds on ds.descrid = d.dogdescrid "
    "left join priceto p on p.pricetoid = d.dogtaxid "
    "left join statusdog sg on sg.statusdogid = d.dogstatusid ");
// With the visit filter a contract is listed once for each visit in the period.
inline const QString kVisitJoin =
    QStringLiteral("join tto v on v.ttodogid = d.dogid and v.ttodate between ? and ? ");
inline const QString kWhere = QStringLiteral("where 1 = 1 ");
inline const QString kByNumber = QStringLiteral("and d.dognum = ? ");
inline const QString kByPseudonym = QStringLiteral("and d.dogdescrid = ? ");
inline const QString kByMaster = QStringLiteral("and d.dogmastid = ? ");
inline const QString kByStatus = QStringLiteral("and d.dogstatusid = ? ");
inline const QString kByStreet = QStringLiteral("and d.dogstreetid = ? ");
inline const QString kByHouse = QStringLiteral("and d.doghous = cast(? as varchar(1000)) ");
inline const QString kByTown = QStringLiteral("and d.dogcityid = ? ");
inline const QString kByClient = QStringLiteral("and d.dogclientid = ? ");
inline const QString kByPlace = QStringLiteral("and d.dogdescription = cast(? as varchar(1000)) ");
inline const QString kByPlacePart =
    QStringLiteral("and d.dogdescription like cast(? as varchar(1000)) escape '\\' ");
inline const QString kByModel = QStringLiteral("and m.kkmkktid = ? ");
inline const QString kBySoYear =
    QStringLiteral("and so.gologrtype = 'SO' and so.gologrstat = 1 and so.gologryear between ? and ? ");
inline const QString kByEklzPeriod = QStringLiteral("and e.eklzdate between ? and ? and t.kkteklz = 1 ");
inline const QString kSelectionOrder = QStringLiteral("order by d.dognum, d.dognumsuff, d.dogid");

// Lists of the window.
inline const QString kContractNumbers = QStringLiteral("select distinct dognum, dognum from dogovor order by 1");
inline const QString& kClientsByName = app::lists::kClientNamesContaining;
inline const QString kTariffsWithAmount = QStringLiteral(
    "select pricetoshortname, pricetoprice, pricetoid from priceto order by pricetoshortname");
inline const QString kPlaces = QStringLiteral(
    "select distinct dogdescription from dogovor where dogdescription like cast(? as varchar(1000)) escape '\\' "
    "order by dogdescription");
inline const QString kPlacesOfClient = QStringLiteral(
    "select distinct dogdescription from dogovor where dogclientid = ? "
    "and dogdescription like cast(? as varchar(1000)) escape '\\' "
    "order by dogdescription");
inline const QString& kSections = app::lists::kSubdivisionsOfGroup;
inline const QString& kSectionsSorted = app::lists::kSubdivisionsOfGroupByName;
inline const QString& kClientPseudonym = app::lists::kClientGroup;

// Changes of one contract, named by its key.
inline const QString kSetMaster = QStringLiteral("update dogovor set dogmastid = ? where dogid = ?");
inline const QString kSetStatus = QStringLiteral("update dogovor set dogstatusid = ? where dogid = ?");
inline const QString kSetPseudonym = QStringLiteral("update dogovor set dogdescrid = ? where dogid = ?");
inline const QString kSetSection =
    QStringLiteral("update dogovor set dogdescrid = ?, dogsektion = ? where dogid = ?");
inline const QString kSetPlace = QStringLiteral("update dogovor set dogdescription = ? where dogid = ?");
inline const QString kSetTariff = QStringLiteral("update dogovor set dogtaxid = ? where dogid = ?");
inline const QString kSetClientPseudonym =
    QStringLiteral("update klient set klientdescription = ? where klientid = ?");

// The maintenance analysis: in-force contracts with (or without) a visit in the period; every
// other value by a sub-select of its own, so a contract is listed whatever partner row is missing.
inline const QString kAnalysisHead = QStringLiteral(
    "select d.dogid, d.dognum, d.dognumsuff, d.doghous, d.dogdescription, "
    "(select sotrnameshort from \"sotr\" where sotrid = d.dogmastid) as sotrnameshort, "
    "(select klientname from klient where klientid = d.dogclientid) as klientname, "
    "(select klientinn from klient where klientid = d.dogclientid) as klientinn, "
    "(select kkmnum from kkm where kkmid = d.dogkkmid) as kkmnum, "
    "(select kkmnumstring from kkm where kkmid = d.dogkkmid) as kkmnumstring, "
    "(select kkmdate from kkm where kkmid = d.dogkkmid) as kkmdate, "
    "(select kkmdatebool from kkm where kkmid = d.dogkkmid) as kkmdatebool, "
    "(select streetname from street where streetid = d.dogstreetid) as streetname, "
    "(select streetsokr from street where streetid = d.dogstreetid) as streetsokr, "
    "(select cityname from citi where citiid = d.dogcityid) as cityname, "
    "(select t.kktname from kkm m join kkt t on t.kktid = m.kkmkktid where m.kkmid = d.dogkkmid) as kktname, "
    "(select descrname from descr where descrid = d.dogdescrid) as descrname, "
    "(select pricetoshortname from priceto where pricetoid = d.dogtaxid) as pricetoshortname, "
    "(select pricetoprice from priceto where pricetoid = d.dogtaxid) as pricetoprice, "
    "(select statusdognameshort from statusdog where statusdogid = d.dogstatusid) as statusdognameshort, "
    "(select subdescrname from subdescr where subdescrid = d.dogsektion) as sektion "
    "from dogovor d where d.dogstatusid = ? ");
inline const QString kWithVisit = QStringLiteral(
    "and exists (select 1 from tto v where v.ttodogid = d.dogid and v.ttodate between ? and ?) ");
inline const QString kWithoutVisit = QStringLiteral(
    "and not exists (select 1 from tto v where v.ttodogid = d.dogid and v.ttodate between ? and ?) ");
// The visits of the analysis period to in-force contracts, for its chart: the day, the visit's
// technician and the contract's tariff amount (zero when it has none).
inline const QString kVisitsOfPeriod = QStringLiteral(
    "select v.ttodate, (select sotrnameshort from \"sotr\" where sotrid = v.ttomastid) as master, "
    "coalesce((select pricetoprice from priceto where pricetoid = d.dogtaxid), 0) as amount "
    "from tto v join dogovor d on d.dogid = v.ttodogid where d.dogstatusid = ? and v.ttodate between ? and ? ");
inline const QString kVisitsByMaster = QStringLiteral("and d.dogmastid = ? ");
inline const QString kAnalysisByMaster = QStringLiteral("and d.dogmastid = ? ");
inline const QString kAnalysisOrder = QStringLiteral("order by d.dognum, d.dognumsuff, d.dogid");

}  // namespace forms::reestr_sql
