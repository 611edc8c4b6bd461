#pragma once
// The main window's contract list in its group layout: the contract with its status, town,
// master, register, model, street, client and legal form, all inner joins. The demo data must
// list every contract through it; the fetch benchmark reads it.

#include <QString>

namespace demo::sql {

inline const QString kContractList = QStringLiteral(
    "select dognum, dognumsuff, klientname, klientinn, typeformshortname, statusdognameshort, streetname, "
    "streetsokr, doghous, kktname, kkmnumstring, kkmnum, sotrnameshort, cityname, dogdescription, dogtel "
    "from dogovor "
    "join statusdog on dogstatusid = statusdogid "
    "join citi on dogcityid = citiid "
    "join \"sotr\" on dogmastid = sotrid "
    "join kkm on dogkkmid = kkmid "
    "join kkt on kkmkktid = kktid "
    "join street on dogstreetid = streetid "
    "join klient on dogclientid = klientid "
    "join \"TypeForm\" on klientformid = typeformid ");

// The integer columns of kContractList; the others are texts.
inline constexpr int kContractListIntegers[] = {0, 1};
inline constexpr int kContractListColumns = 16;

inline const QString kContractsOfStatus = kContractList + QStringLiteral("where dogstatusid = ? order by dognum, dognumsuff");
inline const QString kContractsOfPseudonym =
    kContractList + QStringLiteral("where dogdescrid = ? and dogstatusid = ? order by dognum, dognumsuff");

}  // namespace demo::sql
