#pragma once
// Statements of the contract card. Every value is a parameter. The reference lists, the client
// lists and the subdivisions are the shared ones of app/reference_lists.h.

#include "app/reference_lists.h"

#include <QString>

namespace forms::dogovor_sql {

// The tariffs with the file name of each one's contract template, read once for both boxes so the
// two lists stand at the same index whatever the order of equal short names.
inline const QString kTariffsWithWording = QStringLiteral(
    "select pricetoshortname, pricetodogname, pricetoid from priceto order by pricetoshortname, pricetoid");

inline const QString kModelHasTextPart = QStringLiteral("select kktstring from kkt where kktid = ?");

// Contract-number lists.
inline const QString& kContractNumbersOfClient = app::lists::kContractNumbersOfClient;
inline const QString& kSuffixesOfNumber = app::lists::kSuffixesOfNumber;

// The contract of a client with this number and suffix, whatever its status.
inline const QString kContractOfClient = QStringLiteral(
    "select first 1 dogid, dogkkmid, dogdate, dogstreetid, doghous, dogmastid, dogtaxid, dogcityid, dogtel, "
    "dogdescription, dogtypettid, dogstatusid, dogtypeid, dogdescrid, dogtypedescrid, dogsektion, dogkpp, "
    "dogdescr2, dogop1, dogop2, dogopchecked, dogifnsid "
    "from dogovor where dognumsuff = ? and dognum = ? and dogclientid = ? order by dogid");
// The same columns of one contract by its key, with its client, number and suffix: the card opened
// on a given contract.
inline const QString kContractOfKey = QStringLiteral(
    "select dogid, dogkkmid, dogdate, dogstreetid, doghous, dogmastid, dogtaxid, dogcityid, dogtel, "
    "dogdescription, dogtypettid, dogstatusid, dogtypeid, dogdescrid, dogtypedescrid, dogsektion, dogkpp, "
    "dogdescr2, dogop1, dogop2, dogopchecked, dogifnsid, dogclientid, dognum, dognumsuff "
    "from dogovor where dogid = ?");

// A register with its model and EKLZ; a register whose model or EKLZ row is missing is still read.
inline const QString kRegister = QStringLiteral(
    "select kkmnum, kkmnumstring, kkmdate, kkmdatebool, kkmgpid, kkmsoid, kktformular, kkmverpaspid, kktid, "
    "kktname, kktstring, eklzrn, eklzzn, eklzdate "
    "from kkm left join kkt on kktid = kkmkktid left join eklz on eklzid = kkmeklzid where kkmid = ?");
inline const QString& kHologram = app::lists::kHologramById;
inline const QString kPassport =
    QStringLiteral("select paspvernum, paspverver, paspverdate from paspver where paspver = ?");
inline const QString& kStreet = app::lists::kStreetById;

// The parts named on the screen, found for the soft input check. The register is found by its
// model as well: two models may share a number.
inline const QString kRegisterByNumber = QStringLiteral(
    "select first 1 kkmid from kkm where kkmnum = ? and coalesce(kkmnumstring, '') = ? and kkmkktid = ? "
    "order by kkmid");
inline const QString kHologramByNumber =
    QStringLiteral("select first 1 gologrid from gologr where gologrnum = ? and gologrtype = ?");
inline const QString kPassportByNumber =
    QStringLiteral("select first 1 paspver from paspver where paspvernum = ? and paspverver = ?");
inline const QString kModelHasEklz = QStringLiteral("select kkteklz from kkt where kktid = ?");
inline const QString kEklzByNumbers =
    QStringLiteral("select first 1 eklzid from eklz where eklzrn = ? and eklzzn = ?");

// Saving.
inline const QString kContractByNumber = QStringLiteral(
    "select first 1 dogid, dogkkmid from dogovor where dognum = ? and dognumsuff = ? order by dogid");
inline const QString kHolderOfRegister = QStringLiteral("select kkmdogovorid from kkm where kkmid = ?");
inline const QString kHoldingContract = QStringLiteral(
    "select dognum, dognumsuff, typeformshortname, klientname, klientinn, streetsokr, streetname, doghous, "
    "dogdescription from dogovor left join klient on klientid = dogclientid "
    "left join \"TypeForm\" on typeformid = klientformid left join street on streetid = dogstreetid "
    "where dogid = ?");
inline const QString kEndContract = QStringLiteral("update dogovor set dogstatusid = ? where dogid = ?");

#define CTOKKM_DOGOVOR_VALUES                                                                                    \
  "DOGKKMID, DOGNUM, dognumsuff, dogdate, DOGSTREETID, DOGHOUS, DOGMASTID, DOGTAXID, DOGCITYID, DOGTEL, "        \
  "DOGDESCRIPTION, DOGTYPETTID, DOGCLIENTID, DOGSTATUSID, DOGTYPEID, DOGSTREET, DOGDESCRID, DOGTYPEDESCRID, "    \
  "DOGSEKTION, DOGKPP, DOGDESCR2, DOGop1, DOGop2, DOGopchecked, DOGifnsid"
inline const QString kInsertContract = QStringLiteral(
    "insert into dogovor (" CTOKKM_DOGOVOR_VALUES ") values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?) returning dogid");
#undef CTOKKM_DOGOVOR_VALUES
inline const QString kUpdateContract = QStringLiteral(
    "update dogovor set DOGKKMID = ?, DOGNUM = ?, dognumsuff = ?, dogdate = ?, DOGSTREETID = ?, DOGHOUS = ?, "
    "DOGMASTID = ?, DOGTAXID = ?, DOGCITYID = ?, DOGTEL = ?, DOGDESCRIPTION = ?, DOGTYPETTID = ?, "
    "DOGCLIENTID = ?, DOGSTATUSID = ?, DOGTYPEID = ?, DOGSTREET = ?, DOGDESCRID = ?, DOGTYPEDESCRID = ?, "
    "DOGSEKTION = ?, DOGKPP = ?, DOGDESCR2 = ?, DOGop1 = ?, DOGop2 = ?, DOGopchecked = ?, DOGifnsid = ? "
    "where dogid = ?");
// The link is written only while the register is still held as the operation read it (its
// holder, 0 for none), so a register taken meanwhile by another workstation is never re-linked.
inline const QString kLinkRegister = QStringLiteral(
    "update kkm set KKMdogovorID = ?, kkmklientID = ? where kkmid = ? and coalesce(kkmdogovorid, 0) = ?");
inline const QString kRegisterOfContract = QStringLiteral("select dogkkmid from dogovor where dogid = ?");

// Searches. Of several contracts of one number the lowest key is taken, so the same one opens
// every time.
inline const QString kLastContractNumber = QStringLiteral("select max(dognum) from dogovor ");
inline const QString kContractOfNumberAndSuffix = QStringLiteral(
    "select first 1 dogid, dogclientid, dognum, dognumsuff from dogovor where dognumsuff = ? and dognum = ? "
    "order by dogid");
inline const QString kFirstContractOfNumber = QStringLiteral(
    "select first 1 dogid, dogclientid, dognum, dognumsuff from dogovor where dognum = ? order by dogid");
// Registers whose factory number contains an escaped pattern (db::like_contains), of every model
// or of one.
#define CTOKKM_REGISTER_SEARCH                                                                    \
  "select kkmid, kkmnum, kkmnumstring, kkmkktid, kktid, kktname from kkm join kkt on kkmkktid = kktid " \
  "where kkmnum like cast(? as varchar(1000)) escape '\\' "
inline const QString kRegistersNumberContains =
    QStringLiteral(CTOKKM_REGISTER_SEARCH "order by kkmnum, kkmid");
inline const QString kRegistersOfModelNumberContains =
    QStringLiteral(CTOKKM_REGISTER_SEARCH "and kkmkktid = ? order by kkmnum, kkmid");
#undef CTOKKM_REGISTER_SEARCH
inline const QString kRegisterHolder = QStringLiteral(
    "select kkmid, kkmnum, kkmnumstring, kkmkktid, kkmdogovorid, kkmklientid from kkm where kkmid = ?");
inline const QString kContractInForce =
    QStringLiteral("select dognum, dognumsuff from dogovor where dogid = ? and dogstatusid = ?");
// The clients that have or had a contract on a register, as three-part entries, and those contracts.
inline const QString kClientsOfRegister = QStringLiteral(
    "select klientname, klientinn, klientid, klientformid, typeformshortname from klient, \"TypeForm\" "
    "where klientformid = typeformid and klientid in (select dogclientid from dogovor where dogkkmid = ?) "
    "order by klientname");
inline const QString kContractsOfRegister = QStringLiteral(
    "select dognum, dognumsuff, dogid from dogovor where dogkkmid = ? order by dognum, dognumsuff, dogid");

// The inspectorate's summary.
inline const QString kInspectorateInfo = QStringLiteral(
    "select ifnsname, cityname, ifnsadres, ifnstelefon, ifnsworkdate, ifnsinspektor, ifnsinn, ifnspropert "
    "from ifns left join citi on citiid = ifnsidcity where ifnsid = ?");

}  // namespace forms::dogovor_sql
