#pragma once
// Statements of the register history. Each reads one kind of event of one register by its key
// (kkmid) through that table's register index; the names beside an event (client, master,
// contract) come by key. Nothing is written.

#include <QString>

namespace forms::istoriya_sql {

// The register as the window's title and the document name it: model, factory number,
// registration number and the client that holds it now.
inline const QString kRegister = QStringLiteral(
    "select k.kkmnumstring, k.kkmnum, t.kktname, k.kkmrnm, c.klientname from kkm k "
    "left join kkt t on t.kktid = k.kkmkktid left join klient c on c.klientid = k.kkmklientid where k.kkmid = ?");

// Every contract that held the register, with its client, status and master.
inline const QString kContracts = QStringLiteral(
    "select d.dogid, d.dogdate, d.dognum, d.dognumsuff, d.dogstatusid, c.klientname, s.statusdogname, "
    "m.sotrnameshort from dogovor d left join klient c on c.klientid = d.dogclientid "
    "left join statusdog s on s.statusdogid = d.dogstatusid left join \"sotr\" m on m.sotrid = d.dogmastid "
    "where d.dogkkmid = ?");

// Every EKLZ fitted to the register, the one fitted now with status 1.
inline const QString kEklz =
    QStringLiteral("select eklzid, eklzdate, eklzzn, eklzrn, eklzstat from eklz where eklzkkmid = ?");

// The EKLZ replacement acts on the register with the tapes removed and fitted; the act numbered
// by the mark stands for "no replacement" and is no event.
inline const QString kEklzActs = QStringLiteral(
    "select a.eklzchangeid, a.eklzchangedate, a.eklzchangenum, m.sotrnameshort, o.eklzzn, n.eklzzn, "
    "a.eklzchangedescription from eklzchange a left join eklz o on o.eklzid = a.eklzchangeeklz1id "
    "left join eklz n on n.eklzid = a.eklzchangeeklz2id left join \"sotr\" m on m.sotrid = a.eklzchangemastid "
    "where a.eklzchangekkmid = ? and a.eklzchangenum <> ?");

// The zeroing acts (КМ-2) on the register with their kind and totals before and after.
inline const QString kZeroActs = QStringLiteral(
    "select a.aktzeroid, a.aktzerodate, a.aktzeronum, m.sotrnameshort, t.typeaktzeroshortname, a.aktzeroozu1, "
    "a.aktzeroozu2, a.aktzerofp1, a.aktzerofp2, a.aktzeroeklz1, a.aktzeroeklz2 from aktzero a "
    "left join typeaktzero t on t.typeaktzeroid = a.aktzerotypeaktzeroid "
    "left join \"sotr\" m on m.sotrid = a.aktzeromasdid where a.aktzerokkmid = ?");

// The withdrawal acts on the register with the contract each ended (none when kkmenddogid is -1).
inline const QString kWithdrawals = QStringLiteral(
    "select a.kkmendid, a.kkmenddate, a.kkmendnum, m.sotrnameshort, a.kkmenddogid, d.dognum, d.dognumsuff, "
    "a.kkmendz, a.kkmendozu, a.kkmendfp, a.kkmendeklz, a.kkmendinfo from kkmend a "
    "left join dogovor d on d.dogid = a.kkmenddogid left join \"sotr\" m on m.sotrid = a.kkmendmastid "
    "where a.kkmendkkmid = ?");

// The ГР and СО stickers put on the register, those in force with status 1.
inline const QString kHolograms = QStringLiteral(
    "select gologrid, gologryear, gologrnum, gologrtype, gologrstat from gologr where gologrkkmid = ?");

// The version passports of the register with the master who issued each and its client.
inline const QString kPassports = QStringLiteral(
    "select p.PASPVER, p.paspverdate, p.paspvernum, p.paspverver, p.paspverstat, m.sotrnameshort, c.klientname "
    "from paspver p left join \"sotr\" m on m.sotrid = p.paspversotrid "
    "left join klient c on c.klientid = p.paspverklientid where p.paspverkkmid = ?");

// The maintenance visits under the register's contracts, with the contract's number. The outer
// join keeps the register's contracts the first stream, found by their register index, and the
// visits found by theirs; an inner join lets the engine scan every visit instead.
inline const QString kVisits = QStringLiteral(
    "select t.ttoid, t.ttodate, d.dognum, d.dognumsuff, m.sotrnameshort, t.ttodopwork, t.ttodescr from dogovor d "
    "left join tto t on t.ttodogid = d.dogid left join \"sotr\" m on m.sotrid = t.ttomastid "
    "where d.dogkkmid = ? and t.ttoid is not null");

// The service requests on the register's contracts: taken (when, by whom), closed (when, by
// whom) and the work done; joined to the contracts as the visits are.
inline const QString kRequests = QStringLiteral(
    "select z.zaivkaid, z.zaivkadate, z.zaivkanum, z.zaivkatime, z.zaivkastatusid, a.sotrnameshort, "
    "z.zaivkafinishdate, f.sotrnameshort, z.zaivkawork, z.zaivkadescr from dogovor d "
    "left join zaivka z on z.zaivkadogid = d.dogid left join \"sotr\" a on a.sotrid = z.zaivkamastid "
    "left join \"sotr\" f on f.sotrid = z.zaivkafinishmastid where d.dogkkmid = ? and z.zaivkaid is not null");

}  // namespace forms::istoriya_sql
