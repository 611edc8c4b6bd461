#pragma once
// The main window's contract list in its group layout: the contract with its status, town,
// master, register, model, street, client and legal form, all inner joins. The demo data must
// list every contract through it; the fetch benchmark reads it.

#include <QString>

namespace demo::sql {

inline const QString kContractColumns = QStringLiteral(
    "dognum, dognumsuff, klientname, klientinn, typeformshortname, statusdognameshort, streetname, "
    "streetsokr, doghous, kktname, kkmnumstring, kkmnum, sotrnameshort, cityname, dogdescription, dogtel ");
inline const QString kContractJoins = QStringLiteral(
    "from dogovor "
    "join statusdog on dogstatusid = statusdogid "
    "join citi on dogcityid = citiid "
    "join \"sotr\" on dogmastid = sotrid "
    "join kkm on dogkkmid = kkmid "
    "join kkt on kkmkktid = kktid "
    "join street on dogstreetid = streetid "
    "join klient on dogclientid = klientid "
    "join \"TypeForm\" on klientformid = typeformid ");

// kContractColumns: the first two (dognum, dognumsuff) are integers, the others texts.
inline constexpr int kContractIntegerColumns = 2;
inline constexpr int kContractColumnCount = 16;

inline const QString kContractsOfStatus = QStringLiteral("select ") + kContractColumns + kContractJoins +
                                          QStringLiteral("where dogstatusid = ? order by dognum, dognumsuff");
// The first ? rows of kContractsOfStatus.
inline const QString kFirstContractsOfStatus = QStringLiteral("select first ? ") + kContractColumns + kContractJoins +
                                               QStringLiteral("where dogstatusid = ? order by dognum, dognumsuff");
inline const QString kContractsOfPseudonym =
    QStringLiteral("select ") + kContractColumns + kContractJoins +
    QStringLiteral("where dogdescrid = ? and dogstatusid = ? order by dognum, dognumsuff");

}  // namespace demo::sql
