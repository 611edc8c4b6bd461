#pragma once
// Statements of the main window. Every value is a parameter.
//
// Plans (100 000 clients, 170 000 contracts): the client lists read the whole table, and a sort
// of it is a third faster than walking the name index row by row, so they order by
// `klientname || ''`. The contract lists are driven by the one selective index (client,
// pseudonym, subdivision or number); `+ 0` on the catalogue joins, the status and the order keeps
// the optimizer from ANDing in the bitmaps of the town and status indexes or walking the whole
// number index for its order. The first client of an INN is found through the INN index and
// sorted, rather than by walking the whole key index when no client holds it.

#include "app/reference_lists.h"

#include <QString>

namespace forms::Main_sql {

// Client lists, the client's group and the subdivisions: the shared lists of app.
inline const QString& kClientsActive = app::lists::kClientsOfStatus;
inline const QString& kClientsAll = app::lists::kClientsAll;
inline const QString& kClientsNameContains = app::lists::kClientsNameContains;
inline const QString& kClientGroup = app::lists::kClientGroup;
inline const QString& kSubdivisions = app::lists::kSubdivisionsOfGroup;
inline const QString& kSubdivisionsByName = app::lists::kSubdivisionsOfGroupByName;
inline const QString kFirstClientByInn =
    QStringLiteral("select first 1 klientid from klient where klientinn = ? order by klientid + 0");

// The contract query: a contract lacking any joined row is not listed.
#define CTOKKM_MAIN_CONTRACT_COLUMNS                                                                   \
  "select dogid, dognum, dognumsuff, dogsektion, doghous, dogdescription, dogtel, statusdognameshort, " \
  "streetname, streetsokr, kktname, kkmnumstring, kkmnum, sotrid, sotrnameshort, cityname, "           \
  "(select subdescrname from subdescr where subdescrid = dogsektion) as sektion "
#define CTOKKM_MAIN_CONTRACT_JOINS                                                                     \
  "dogovor, statusdog, citi, \"sotr\", kkm, kkt, street "                                              \
  "where statusdogid = dogstatusid + 0 and citiid = dogcityid + 0 and sotrid = dogmastid + 0 "           \
  "and kkmid = dogkkmid + 0 and kktid = kkmkktid + 0 and streetid = dogstreetid + 0 "
#define CTOKKM_MAIN_CONTRACT_ORDER " order by dognum + 0, dognumsuff + 0"

inline const QString kContractsOfClient = QStringLiteral(
    CTOKKM_MAIN_CONTRACT_COLUMNS "from " CTOKKM_MAIN_CONTRACT_JOINS
    "and dogclientid = ? and dogstatusid + 0 = ?" CTOKKM_MAIN_CONTRACT_ORDER);
inline const QString kContractsOfGroup = QStringLiteral(
    CTOKKM_MAIN_CONTRACT_COLUMNS ", klientname, klientinn from klient, " CTOKKM_MAIN_CONTRACT_JOINS
    "and klientid = dogclientid + 0 and dogdescrid = ? and dogstatusid + 0 = ?" CTOKKM_MAIN_CONTRACT_ORDER);
inline const QString kContractsOfSubdivision = QStringLiteral(
    CTOKKM_MAIN_CONTRACT_COLUMNS ", klientname, klientinn from klient, " CTOKKM_MAIN_CONTRACT_JOINS
    "and klientid = dogclientid + 0 and DOGSEKTION = ? and dogdescrid + 0 = ? and dogstatusid + 0 = ?"
    CTOKKM_MAIN_CONTRACT_ORDER);
// The contract of a grid row, by the id the row was read with: numbers may repeat between clients.
inline const QString kContractById =
    QStringLiteral(CTOKKM_MAIN_CONTRACT_COLUMNS "from " CTOKKM_MAIN_CONTRACT_JOINS "and dogid = ?");

#undef CTOKKM_MAIN_CONTRACT_COLUMNS
#undef CTOKKM_MAIN_CONTRACT_JOINS
#undef CTOKKM_MAIN_CONTRACT_ORDER

}  // namespace forms::Main_sql
