#pragma once
// Statements of the requests window. Requests are always named by their key zaivkaid: the number
// zaivkanum is what the operator sees, and two workstations can store the same number.

#include "app/reference_lists.h"

#include <QString>

namespace forms::zaivka_sql {

inline const QString kMaxNumber = QStringLiteral("select max(zaivkanum) from zaivka");

// The request with the highest number (the latest of several with that number).
inline const QString kLatestRequest = QStringLiteral(
    "select first 1 zaivkaid from zaivka where zaivkanum = (select max(zaivkanum) from zaivka) "
    "order by zaivkaid desc");

// The requests of one number, the latest first.
inline const QString kRequestsOfNumber =
    QStringLiteral("select zaivkaid from zaivka where zaivkanum = ? order by zaivkaid desc");

inline const QString kRequestNumbers =
    QStringLiteral("select zaivkanum, zaivkaid from zaivka order by zaivkanum, zaivkaid");

// Caller names of earlier requests, with their zaivkaid.
inline const QString kCallerNames = QStringLiteral(
    "select distinct zaivkaklientdescr, zaivkaid from zaivka order by zaivkaklientdescr, zaivkaid");

inline const QString kUrgencies =
    QStringLiteral("select zvkspeednamesokr, zvkspeedid from zvkspeed order by zvkspeednamesokr");

inline const QString kEmployeeFullName = QStringLiteral("select sotrnamelong from \"sotr\" where sotrid = ?");

// One request as the intake tab shows it.
inline const QString kRequest = QStringLiteral(
    "select zaivkadate, zaivkatime, zaivkamastid, zaivkaspeedid, zaivkaperioddate, zaivkaperiodtime, "
    "zaivkacityid, zaivkahouse, zaivkadescr, zaivkaagentname, zaivkaagenttel, zaivkaklientid, "
    "zaivkaklientdescr, zaivkadogid, zaivkastreetid, zaivkadescraddr from zaivka where zaivkaid = ?");

inline const QString kRequestExists = QStringLiteral("select zaivkaid from zaivka where zaivkaid = ?");

// The columns of a request line: the summary of the intake tab and the rows of the lists. The
// town, street, urgency and employees come as keys, named from kRequestNames in the program
// (request_list.cpp): joining those small catalogues to every row costs the engine more than the
// whole rest of a long list.
#define CTOKKM_REQUEST_LINE                                                                               \
  "z.zaivkaid, z.zaivkanum, z.zaivkadate, z.zaivkaklientid, z.zaivkaklientdescr, k.klient1, "            \
  "z.zaivkadescr, z.zaivkacityid, z.zaivkastreetid, z.zaivkahouse, z.zaivkadescraddr, z.zaivkaspeedid, "  \
  "z.zaivkamastid, z.zaivkastartmastid, z.zaivkainfoformast, z.zaivkafinishmastid, z.zaivkawork, "        \
  "z.zaivkafinishdate, z.zaivkafinishtime "                                                               \
  "from zaivka z join klient k on k.klientid = z.zaivkaklientid "

inline const QString kRequestSummary = QStringLiteral("select " CTOKKM_REQUEST_LINE "where z.zaivkaid = ?");

// The four request lists; kinds 1 to 3 take the first and the last date of the range. They are
// read unsorted and ordered by zaivkanum, zaivkaid in the program (request_list.cpp): the
// engine's sort of the wide rows costs more than reading them.
inline const QString kRequestLists[4] = {
    QStringLiteral("select " CTOKKM_REQUEST_LINE "where z.zaivkastatusid = 1"),
    QStringLiteral("select " CTOKKM_REQUEST_LINE "where z.zaivkastatusid = 1 and z.zaivkadate between ? and ?"),
    QStringLiteral("select " CTOKKM_REQUEST_LINE "where z.zaivkastatusid = 0 and z.zaivkadate between ? and ?"),
    QStringLiteral("select " CTOKKM_REQUEST_LINE "where z.zaivkadate between ? and ?"),
};

// The names a request line shows, by key (the key first): towns, streets (kind and name, as the
// address shows them), urgencies and employees, in this order (RequestNames).
inline const QString kRequestNames[4] = {
    QStringLiteral("select citiid, cityname from citi"),
    QStringLiteral("select streetid, coalesce(streetsokr, '') || ' ' || coalesce(streetname, '') from street"),
    QStringLiteral("select zvkspeedid, zvkspeedname from zvkspeed"),
    QStringLiteral("select sotrid, sotrnameshort from \"sotr\""),
};

#undef CTOKKM_REQUEST_LINE

// About as many rows as each list has, for the progress: the open requests (also their count
// on the status bar), or the requests of the period (by the date's index alone, an upper bound
// for kinds 1 and 2).
inline const QString kRequestCounts[4] = {
    QStringLiteral("select count(*) from zaivka z where z.zaivkastatusid = 1"),
    QStringLiteral("select count(*) from zaivka z where z.zaivkadate between ? and ?"),
    QStringLiteral("select count(*) from zaivka z where z.zaivkadate between ? and ?"),
    QStringLiteral("select count(*) from zaivka z where z.zaivkadate between ? and ?"),
};

inline const QString kInsertRequest = QStringLiteral(
    "insert into zaivka (zaivkanum, zaivkatime, zaivkadate, zaivkaklientid, zaivkaklientdescr, zaivkadescr, "
    "zaivkastreetid, zaivkahouse, zaivkacityid, zaivkaagentname, zaivkaagenttel, zaivkaspeedid, "
    "zaivkaperioddate, zaivkaperiodtime, zaivkamastid, zaivkadescraddr, zaivkadogid, zaivkastatusid) "
    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1) returning zaivkaid");

// The intake data of a request; its number, contract, status and assignment stay as they are.
inline const QString kChangeRequest = QStringLiteral(
    "update zaivka set zaivkamastid = ?, zaivkadate = ?, zaivkatime = ?, zaivkaklientid = ?, "
    "zaivkaklientdescr = ?, zaivkadescr = ?, zaivkastreetid = ?, zaivkahouse = ?, zaivkacityid = ?, "
    "zaivkadescraddr = ?, zaivkaagentname = ?, zaivkaagenttel = ?, zaivkaspeedid = ?, zaivkaperioddate = ?, "
    "zaivkaperiodtime = ? where zaivkaid = ?");

inline const QString kAssign =
    QStringLiteral("update zaivka set zaivkastartmastid = ?, zaivkainfoformast = ? where zaivkaid = ?");

inline const QString kClose = QStringLiteral(
    "update zaivka set zaivkafinishmastid = ?, zaivkawork = ?, zaivkafinishdate = ?, zaivkafinishtime = ?, "
    "zaivkastatusid = 0 where zaivkaid = ?");

inline const QString kChangeClosing = QStringLiteral(
    "update zaivka set zaivkafinishmastid = ?, zaivkafinishdate = ?, zaivkafinishtime = ?, zaivkawork = ? "
    "where zaivkaid = ?");

// Contracts.
inline const QString kContractByNumber = QStringLiteral(
    "select first 1 dogid from dogovor where dognum = ? and dognumsuff = ? order by dogid");
inline const QString kContractNumber = QStringLiteral("select dognum, dognumsuff from dogovor where dogid = ?");
inline const QString kContractAddress =
    QStringLiteral("select dogdescription, doghous, dogstreetid, dogcityid from dogovor where dogid = ?");

// The contracts of a client.
inline const QString kClientContracts = QStringLiteral(
    "select d.dogid, d.dognum, d.dognumsuff, sd.statusdognameshort, s.streetname, s.streetsokr, d.doghous, "
    "t.kktname, m.kkmnumstring, m.kkmnum, e.sotrnameshort, c.cityname, d.dogdescription, "
    "(select subdescrname from subdescr where subdescrid = d.dogsektion) as section "
    "from dogovor d join statusdog sd on sd.statusdogid = d.dogstatusid join kkm m on m.kkmid = d.dogkkmid "
    "join kkt t on t.kktid = m.kkmkktid join \"sotr\" e on e.sotrid = d.dogmastid "
    "join citi c on c.citiid = d.dogcityid join street s on s.streetid = d.dogstreetid "
    "where d.dogclientid = ? order by d.dognum, d.dognumsuff, d.dogid");

inline const QString& kStreet = app::lists::kStreetById;

// The analysis: the columns (the status last, for the chart alone), the filters (each a constant fragment, joined with "and" as the
// boxes are checked) and the order.
inline const QString kAnalysisColumns = QStringLiteral(
    "select z.zaivkanum, z.zaivkadate, z.zaivkafinishdate, "
    "(select klient1 from klient where klientid = z.zaivkaklientid) as client, "
    "(select descrname from descr where descrid = "
    "(select dogdescrid from dogovor where dogid = z.zaivkadogid)) as pseudonym, "
    "(select sotrnameshort from \"sotr\" where sotrid = z.zaivkafinishmastid) as closer, "
    "z.zaivkastatusid from zaivka z");
inline const QString kAnalysisByCloser = QStringLiteral("z.zaivkafinishmastid = ?");
inline const QString kAnalysisByDate = QStringLiteral("z.zaivkadate between ? and ?");
inline const QString kAnalysisByClosingDate = QStringLiteral("z.zaivkafinishdate between ? and ?");
inline const QString kAnalysisByClient = QStringLiteral("z.zaivkaklientid = ?");
inline const QString kAnalysisByPseudonym =
    QStringLiteral("(select dogdescrid from dogovor where dogid = z.zaivkadogid) = ?");
inline const QString kAnalysisOrder = QStringLiteral(" order by z.zaivkafinishdate, z.zaivkanum, z.zaivkaid");

}  // namespace forms::zaivka_sql
