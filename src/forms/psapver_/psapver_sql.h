/*
 * Supplies the SQL text that the window's code runs; nothing here executes or checks it. Values
 * are bound by position, so the order of the question marks, and the column order of a select read
 * by index, is an agreement with the calling code that the compiler cannot verify. A register row
 * in kkm points at its EKLZ, holograms and passport, while each of those part rows carries a
 * register key and a status of its own, so fitting or removing a part takes statements on both
 * sides. The three kinds of act share one pattern: a full select by number, a lookup of the key,
 * an insert and an update, with their filtered lists gathered in ActFilters at the end.
 */
#pragma once
// Statements of the passport window. Every value is a parameter; a "contains" search binds an
// escaped pattern (db::like_contains) to `like cast(? as varchar(250)) escape '\'`.

#include "app/reference_lists.h"

#include <QString>

namespace forms::psapver_sql {

// The rows whose number holds a whole typed number are those equal to it and those longer that
// contain it. Said so, the register card finds them through the number index and the index of
// number lengths instead of reading the whole table; the values bound are the number, its length
// and its contains pattern.
#define CTOKKM_PASPVER_HOLDS(column) \
  "(" column " = ? or (char_length(" column ") > ? and " column " like cast(? as varchar(250)) escape '\\'))"

// ---------------------------------------------------------------------------------------------
// Lists read at creation

inline const QString& kClients = app::lists::kClientsAll;
// A reference to the shared statement, not a copy: an edit in app::lists changes what this window
// runs as well.
inline const QString& kClient = app::lists::kClientById;
inline const QString& kPseudonymClients = app::lists::kClientsOfPseudonym;
// The doubled backslash reaches the server as one, the escape sign that lets a typed % or _ be
// searched for as itself. The key is the third column here, whereas the act lists have it first.
inline const QString kClientsNameContains =
    QStringLiteral("select klientname, klientinn, klientid from klient where klientname like cast(? as varchar(250)) escape '\\'");
inline const QString kClientSigner =
    QStringLiteral("select klientdirektor, klientdirektorstat from klient where klientid = ?");
inline const QString& kClientPseudonym = app::lists::kClientGroup;

// The quotes around sotr make SQL match the table name exactly in lower case; without them a
// standard server folds it to upper case and looks for another table. The key comes last, after
// both names.
inline const QString kEmployees =
    QStringLiteral("SELECT sotrnameshort, SOTRNAMELONG, sotrid FROM \"sotr\" order by sotrnameshort");

// Act lists (id, number); the window orders them by the number's integer value.
inline const QString kZeroActs = QStringLiteral("SELECT aktzeroid, aktzeronum FROM aktzero order by aktzeronum");
inline const QString kWithdrawals = QStringLiteral("SELECT KKMENDID, KKMENDNUM FROM KKMEND order by KKMENDNUM");
inline const QString kEklzActs =
    QStringLiteral("SELECT eklzchangeid, eklzchangenum FROM eklzchange order by eklzchangenum");
// Numbers without keys and without an order by, so code that needs the highest or the next number
// has to work it out itself.
inline const QString kZeroActNumbers = QStringLiteral("select aktzeronum from aktzero");

// ---------------------------------------------------------------------------------------------
// Contracts

inline const QString& kContractNumbers = app::lists::kContractNumbersOfClient;
inline const QString& kContractSuffixes = app::lists::kSuffixesOfNumber;
// Loading a withdrawal reads the number and suffix from here as columns 0 and 1; a new column
// belongs at the end.
inline const QString kContract = QStringLiteral("select dognum, dognumsuff, dogifnsid from dogovor where dogid = ?");
// The contract of a number and suffix; of several, the one that holds the register comes first.
inline const QString kContractByNumber = QStringLiteral(
    "select dogid from dogovor where dognum = ? and dognumsuff = ? and dogid >= 1 "
    "order by case when dogkkmid = ? then 0 else 1 end, dogid");
// The status is bound first and the contract key second. Both are plain integers to the compiler,
// so swapping them would go unnoticed.
inline const QString kTerminateContract = QStringLiteral("update dogovor set DOGSTATUSID = ? where dogID = ?");

// ---------------------------------------------------------------------------------------------
// Registers

inline const QString kModel =
    QStringLiteral("select kktnumcount, KKTSTRINGCOUNT, KKTeklz from kkt where kktname = ?");
// The model key is bound before the number pattern. The join with kkt leaves out a register whose
// model row does not exist.
inline const QString kRegistersByNumber = QStringLiteral(
    "select kkmid, kkmnumstring, kkmnum from kkm, kkt where kkmkktid = kktid and kkmkktid = ? "
    "and kkmnum like cast(? as varchar(250)) escape '\\' order by kkmnum");
// Here the model key is bound last, after the patterns for the number and for its text part,
// unlike kRegistersByNumber.
inline const QString kRegistersByNumberAndText = QStringLiteral(
    "select KKMID, KKMNUMSTRING, KKMNUM from kkm where KKMNUM like cast(? as varchar(250)) escape '\\' "
    "and KKMNUMSTRING like cast(? as varchar(250)) escape '\\' and KKMKKTID = ?");
// Reads kkm alone, so a register is found even when some of its links are null; the keys have to
// be resolved by further statements.
inline const QString kRegister = QStringLiteral(
    "select KKMNUMSTRING, KKMNUM, KKMdate, KKMdatebool, KKMRNM, KKMSOID, KKMGPID, KKMVERPASPID, KKMEKLZID, "
    "kkmkktid, kkmklientid, kkmdogovorid from kkm where kkmid = ?");
// The inner join means that a register without a model row gives no row at all rather than an
// empty model name.
inline const QString kRegisterWithModel = QStringLiteral(
    "select kktname, kkmnumstring, kkmnum from kkm, kkt where kkmkktid = kktid and kkmid = ?");
// Model, number and text part together tell registers apart. A null never equals a bound value, so
// a register stored with a null text part is not found by this check.
inline const QString kKkmExists =
    QStringLiteral("select kkmid from kkm where kkmkktid = ? and kkmnum = ? and kkmnumstring = ?");
// Returns the new key from the insert itself, which spares a second lookup. The number is bound
// before its text part, and neither client nor contract is set here, though kRegister reads both.
inline const QString kInsertKkm = QStringLiteral(
    "insert into kkm (KKMDATE, KKMNUM, KKMNUMSTRING, KKMKKTID, KKMDATEBOOL, KKMVERPASPID, KKMEKLZID, KKMGPID, "
    "KKMSOID, KKMDESKR, KKMRNM) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) returning kkmid");
// Model, number and text part are absent on purpose of identity: they are what kKkmExists
// compares, so changing a register cannot turn it into a duplicate of another. The key is bound
// last.
inline const QString kUpdateKkm = QStringLiteral(
    "update kkm set KKMDATE = ?, KKMDATEBOOL = ?, KKMVERPASPID = ?, KKMEKLZID = ?, KKMGPID = ?, KKMSOID = ?, "
    "KKMDESKR = ?, KKMRNM = ? where kkmid = ?");
// Writes only the register's side of the link. The EKLZ row has its own eklzkkmid, set by kFitEklz
// or kEklzRegister, and the two disagree if only one of them is run.
inline const QString kLinkRegisterEklz = QStringLiteral("update kkm set kkmeklzid = ? where kkmid = ?");
// The hologram's side, gologrkkmid, is a separate write here too, as it is for the statement
// below.
inline const QString kLinkRegisterSo = QStringLiteral("update kkm set kkmsoid = ? where kkmid = ?");
inline const QString kLinkRegisterGr = QStringLiteral("update kkm set kkmgpid = ? where kkmid = ?");
// A register's link to a sticker is cleared only when it points at that very sticker.
inline const QString kUnlinkRegisterSo =
    QStringLiteral("update kkm set kkmsoid = null where kkmid = ? and kkmsoid = ?");
// For instance, if register 5 has since been linked to sticker 9, a call with 5 and 8 changes no
// row and the link to 9 stays.
inline const QString kUnlinkRegisterGr =
    QStringLiteral("update kkm set kkmgpid = null where kkmid = ? and kkmgpid = ?");
// Number, in force, register of a part.
inline const QString kEklzOwner = QStringLiteral("select eklzzn, eklzstat, eklzkkmid from eklz where eklzid = ?");
// Gives the same three columns in the same order as the statements for the EKLZ and the passport,
// so one routine can read all three by position.
inline const QString kHologramOwner =
    QStringLiteral("select gologrnum, gologrstat, gologrkkmid from gologr where gologrid = ?");
// The key column of paspver bears the table's own name. PASPVERVER is a different column, the
// version, and is easily mistaken for it.
inline const QString kPassportOwner =
    QStringLiteral("select paspvernum, paspverstat, paspverkkmid from paspver where paspver = ?");

// ---------------------------------------------------------------------------------------------
// EKLZ

inline const QString kEklzExists =
    QStringLiteral("select eklzID from eklz where eklzzn = ? and eklzrn = ? and eklzID > 0");
// A new EKLZ starts with status 0 and no register. It comes into force through kFitEklz, which
// needs the key returned here.
inline const QString kInsertEklz =
    QStringLiteral("insert into EKLZ (EKLZRN, EKLZZN, eklzdate, eklzstat) values (?, ?, ?, 0) returning EKLZID");
// The pattern is matched against EKLZZN; the columns are the same as in the two searches below, so
// their results can fill the same list.
inline const QString kEklzByZn =
    QStringLiteral("select EKLZID, EKLZZN, EKLZRN from EKLZ where EKLZZN like cast(? as varchar(250)) escape '\\' order by EKLZZN");
// Searches by EKLZRN but still sorts by EKLZZN, which keeps the list in the same order whichever
// number was typed.
inline const QString kEklzByRn =
    QStringLiteral("select EKLZID, EKLZZN, EKLZRN from EKLZ where EKLZRN like cast(? as varchar(250)) escape '\\' order by EKLZZN");
// Binds three values: the number, its length and its pattern. For 123 these are 123, 3 and a
// pattern around 123: a stored 123 matches by equality, 91234 because it is longer than 3 and
// contains it, while 12 and 456 fail both halves.
inline const QString kEklzHoldingZn = QStringLiteral(
    "select EKLZID, EKLZZN, EKLZRN from EKLZ where " CTOKKM_PASPVER_HOLDS("EKLZZN") " order by EKLZZN");
inline const QString kEklz =
    QStringLiteral("select eklzzn, eklzrn, eklzdate, eklzStat, eklzkkmid from eklz where eklzid = ?");
// Follows the register's own link, kkmeklzid, so it gives at most the one linked EKLZ, and no row
// when that link is null.
inline const QString kRegisterEklz = QStringLiteral(
    "select kkmrnm, eklzID, eklzzn, eklzrn, eklzstat, eklzdate from kkm, kkt, eklz "
    "where kkmkktid = kktid and kkmeklzid = eklzid and kkmid = ?");
// Goes by the EKLZ's side instead and ignores the status, so units that are out of force but still
// carry this register's key are listed too.
inline const QString kRegisterAllEklz =
    QStringLiteral("select EKLZID, EKLZZN, EKLZRN from EKLZ where eklzkkmid = ? order by EKLZZN");
// Register and status change in one update, so a unit cannot be left in force without the register
// it was fitted to. The register key is bound first.
inline const QString kFitEklz = QStringLiteral("update EKLZ set EKLZKKMID = ?, EKLZSTAT = 1 where EKLZID = ?");
// Status 0 does not mean no register: the key bound here says which register the unit belongs to
// after it goes out of force.
inline const QString kEklzOut = QStringLiteral("update eklz set eklzstat = 0, eklzkkmid = ? where eklzid = ?");
// Moves the unit to a register and leaves its status as it was; use kFitEklz where it must also
// come into force.
inline const QString kEklzRegister = QStringLiteral("update eklz set eklzkkmid = ? where eklzid = ?");
// Takes every EKLZ of the register out of force but keeps their eklzkkmid, so kRegisterAllEklz
// still finds them. It has to run before kFitEklz for the same register; run afterwards, it would
// switch off the unit just fitted.
inline const QString kRegisterEklzOut = QStringLiteral("update eklz set eklzstat = 0 where eklzkkmid = ?");
// Sets the status only, so the register link must already be right when this runs.
inline const QString kEklzIn = QStringLiteral("update eklz set eklzstat = 1 where eklzid = ?");

// ---------------------------------------------------------------------------------------------
// Holograms

inline const QString kHologramExists = QStringLiteral(
    "select gologrid from gologr where gologrnum = ? and gologrtype = ? and gologryear between ? and ?");
// Returns no key, unlike kInsertEklz, so the new row has to be looked up, for example by
// kHologramExists. It starts out of force and without a register.
inline const QString kInsertHologram =
    QStringLiteral("insert into gologr (GOLOGRNUM, GOLOGRTYPE, GOLOGRYEAR, GOLOGRSTAT) values (?, ?, ?, 0)");
// Both ends of between belong to the range: years 2014 and 2016 also find stickers of 2014 and
// 2016 themselves.
inline const QString kHologramsContaining = QStringLiteral(
    "select GOLOGRID, GOLOGRNUM, GOLOGRYEAR from gologr where gologrnum like cast(? as varchar(250)) escape '\\' and gologrtype = ? "
    "and gologryear between ? and ?");
// Six values are bound: the number, its length and its pattern for the macro, then the type, then
// the lower and upper year. The macro brings its own brackets, without which its "or" would let
// the type and year conditions apply to one half only.
inline const QString kHologramsHolding = QStringLiteral(
    "select GOLOGRID, GOLOGRNUM, GOLOGRYEAR from gologr where " CTOKKM_PASPVER_HOLDS("gologrnum")
    " and gologrtype = ? and gologryear between ? and ?");
inline const QString& kHologramById = app::lists::kHologramById;
// As with the EKLZ, register and status are set together, the register key being bound first.
inline const QString kFitHologram =
    QStringLiteral("update gologr set GOLOGRKKMID = ?, GOLOGRSTAT = 1 where GOLOGRID = ?");
// Returns holograms of all types and both in and out of force; the type and status columns are
// there so that the reader can tell them apart.
inline const QString kRegisterHolograms = QStringLiteral(
    "select gologrID, gologrnum, gologryear, gologrtype, gologrstat from gologr where gologrkkmid = ? "
    "order by gologrnum");
// No year is bound, unlike in kHologram, so a number used in several years can give more than one
// row.
inline const QString kHologramStatus =
    QStringLiteral("select gologrstat from gologr where gologrnum = ? and gologrtype = ?");
// Gives the key together with the present register, which lets a caller see whether the sticker
// already belongs elsewhere. To ask for exactly one year, bind it as both bounds.
inline const QString kHologram = QStringLiteral(
    "select gologrid, gologrkkmid from gologr where gologrnum = ? and gologrtype = ? "
    "and gologryear between ? and ?");
// Limited to one type, so replacing a sticker of one kind leaves the other kinds on the register
// in force. Run it before the new sticker is fitted, or that one goes out of force as well.
inline const QString kRegisterHologramsOut =
    QStringLiteral("update gologr set gologrstat = 0 where gologrtype = ? and gologrkkmid = ?");
// Enters a hologram that is already on a register: owner and status 1 are written at once, without
// the separate step that kInsertHologram needs.
inline const QString kInsertHologramInForce = QStringLiteral(
    "insert into GOLOGR (gologrnum, gologrtype, gologryear, gologrkkmid, gologrstat) values (?, ?, ?, ?, 1)");
// Changes the status alone; the statement below changes the register alone. A move that also
// alters the status needs both.
inline const QString kHologramSetStatus = QStringLiteral("update gologr set gologrstat = ? where gologrid = ?");
inline const QString kHologramMove = QStringLiteral("update gologr set gologrkkmid = ? where gologrid = ?");
// Should several stickers of the type be in force, the lowest key wins: of 40 and 52 it returns
// 40. Without the order by, "first 1" could return either of them.
inline const QString kActiveHologram = QStringLiteral(
    "select first 1 gologrid from gologr where gologrstat = 1 and gologrtype = ? and gologrkkmid = ? "
    "order by gologrid");

// ---------------------------------------------------------------------------------------------
// Version passports

inline const QString kPassportExists =
    QStringLiteral("select PASPVER from paspver where PASPVERver = ? and PASPVERnum = ?");
// Sets neither status nor register; these come with kFitPassport. The key is not returned and has
// to be read back by version and number, as kPassportExists does.
inline const QString kInsertPassport =
    QStringLiteral("insert into PASPVER (PASPVERver, PASPVERnum, PASPVERdate) values (?, ?, ?)");
inline const QString kPassportsContaining = QStringLiteral(
    "select PASPVER, PASPVERNUM from paspver where PASPVERNUM like cast(? as varchar(250)) escape '\\' and PASPVERVER = ?");
// Binds the number, its length, its pattern and then the version. kPassportsContaining takes only
// the pattern and the version, so the two need different value lists.
inline const QString kPassportsHolding = QStringLiteral(
    "select PASPVER, PASPVERNUM from paspver where " CTOKKM_PASPVER_HOLDS("PASPVERNUM") " and PASPVERVER = ?");
inline const QString kPassport =
    QStringLiteral("select PASPVERNUM, PASPVERDATE, PASPVERVER from PASPVER where PASPVER = ?");
// Only the passport's side of the link is written. The register's side, kkmverpaspid, is set by
// kInsertKkm or kUpdateKkm.
inline const QString kFitPassport =
    QStringLiteral("update PASPVER set PASPVERKKMID = ?, PASPVERSTAT = 1 where PASPVER = ?");
// The register key stays on the rows, and only their status drops. Like its EKLZ counterpart it
// must come before the new passport is fitted.
inline const QString kRegisterPassportsOut = QStringLiteral("update PASPVER set PASPVERSTAT = 0 where PASPVERKKMID = ?");
// The passport's number and register are left alone; version, date and status are all overwritten,
// so the caller has to supply the current value of any it does not mean to change.
inline const QString kChangeCardPassport = QStringLiteral(
    "update PASPVER set PASPVERVER = ?, PASPVERDATE = ?, PASPVERSTAT = ? where PASPVER = ?");
// Many passports can share a version, hence the distinct. The order of the versions is not defined
// here.
inline const QString kPassportVersions =
    QStringLiteral("select distinct paspverver from paspver where paspvertypekkt = ?");
inline const QString kComponents = QStringLiteral(
    "select VEDVERID, VEDVERNAMEIDNUM, VEDVERNAMEIDTEXT, VEDVERNAMEIDPO from vedver where vedververkkt = ? "
    "and vedverkktid = ? and vedvernameid = ? order by vedververkkt");
// Two conditions must hold: the register points at the passport and the passport has status 1. A
// register linked to a passport out of force therefore gives no row.
inline const QString kRegisterPassport = QStringLiteral(
    "select paspvernum, paspver from kkm, paspver where kkmverpaspid = paspver and paspverstat = 1 and kkmid = ?");
// Finds the register through its own pointer and not through paspverkkmid, so the answer can
// differ from that of kPassportOwner when the two sides disagree.
inline const QString kPassportRegister =
    QStringLiteral("select kkmid, kkmnumstring, kkmnum, kkmkktid from kkm where kkmverpaspid = ?");
// The registers that point at a passport, in key order.
inline const QString kPassportRegisters =
    QStringLiteral("select kkmid from kkm where kkmverpaspid = ? order by kkmid");
// The second condition protects a newer link: nothing is cleared if the register has been given
// another passport meanwhile.
inline const QString kUnlinkRegisterPassport =
    QStringLiteral("update kkm set kkmverpaspid = null where kkmid = ? and kkmverpaspid = ?");
// Eleven values, the key last. The client is stored both as a key and as text. Number, version,
// date and register are not touched; version and date belong to kChangeCardPassport.
inline const QString kWritePassport = QStringLiteral(
    "update paspver set paspverstat = ?, PASPVERPRINTID = ?, PASPVERspID = ?, PASPVERfpID = ?, PASPVERdoID = ?, "
    "PASPVERpppID = ?, PASPVERsotrID = ?, PASPVERklientID = ?, PASPVERklienttext = ?, PASPVERtypekkt = ? "
    "where PASPVER = ?");

// ---------------------------------------------------------------------------------------------
// EKLZ replacement acts

inline const QString kEklzAct = QStringLiteral(
    "select eklzchangeid, eklzchangedate, eklzchangedescription, eklzchangernm, EKLZCHANGEDESKR, "
    "eklzchangemastid, eklzchangekkmid, eklzchangeeklz1id, eklzchangeeklz2id, EKLZCHANGEIFNSID, "
    "EKLZCHANGEDOGNUM, EKLZCHANGEDOGNUMSUFF, eklzchangeklientid from eklzchange where eklzchangenum = ?");
inline const QString kEklzActId =
    QStringLiteral("select eklzchangeid from eklzchange where eklzchangenum = ? and eklzchangeid >= 1");
// Takes thirteen values, exactly as many as kUpdateEklzAct but in another order: the number opens
// the list, and the description closes it. A list written for one statement would be accepted in
// length by the other and land in the wrong columns.
inline const QString kInsertEklzAct = QStringLiteral(
    "insert into EKLZCHANGE (EKLZCHANGEnum, EKLZCHANGEklientid, EKLZCHANGEkkmid, EKLZCHANGEeklz1id, "
    "EKLZCHANGEeklz2id, EKLZCHANGEmastid, EKLZCHANGEdate, EKLZCHANGEIFNSID, EKLZCHANGEDOGNUM, "
    "EKLZCHANGEDOGNUMSUFF, EKLZCHANGErnm, EKLZCHANGEDESKR, EKLZCHANGEdescription) "
    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// The act number is not among the columns, so a change keeps it. The description comes seventh
// here, straight after the date, and the act's key is last.
inline const QString kUpdateEklzAct = QStringLiteral(
    "update eklzchange set EKLZCHANGEKLIENTID = ?, EKLZCHANGEKKMID = ?, EKLZCHANGEEKLZ1ID = ?, "
    "EKLZCHANGEEKLZ2ID = ?, EKLZCHANGEMASTID = ?, EKLZCHANGEDATE = ?, EKLZCHANGEDESCRIPTION = ?, "
    "EKLZCHANGEIFNSID = ?, EKLZCHANGEDOGNUM = ?, EKLZCHANGEDOGNUMSUFF = ?, EKLZCHANGEDESKR = ?, "
    "EKLZCHANGErnm = ? where eklzchangeid = ?");
// A short form of kEklzAct for when only the key, client and register of an act are needed.
inline const QString kEklzActRegister = QStringLiteral(
    "select eklzchangeid, EKLZCHANGEKLIENTID, EKLZCHANGEKKMID from eklzchange where eklzchangenum = ? "
    "and eklzchangeid > 0");

// ---------------------------------------------------------------------------------------------
// Zeroing acts

inline const QString kZeroAct = QStringLiteral(
    "select AKTZEROdate, AKTZERONUMZ1, AKTZERONUMZ2, AKTZEROrnm, AKTZEROOZU1, AKTZEROOZU2, AKTZEROfp1, "
    "AKTZEROfp2, AKTZEROeklz1, AKTZEROeklz2, AKTZERODESKR, AKTZEROmasdid, AKTZEROTYPEAKTZEROID, "
    "AKTZEROEKLZCHANGEID, AKTZEROKKMID, AKTZEROKLIENTID from aktzero where AKTZEROnum = ?");
inline const QString kZeroActId =
    QStringLiteral("select aktzeroid from aktzero where aktzeronum = ? and aktzeroid >= 1");
// Both this and kUpdateZeroAct take seventeen values. From the client to the second EKLZ amount
// the order agrees, shifted by one because the number stands first here; after that the two lists
// differ.
inline const QString kInsertZeroAct = QStringLiteral(
    "insert into AKTZERO (AKTZEROnum, AKTZEROklientid, AKTZEROkkmid, AKTZEROdate, AKTZEROTYPEAKTZEROID, "
    "AKTZEROozu1, AKTZEROfp1, AKTZEROeklz1, AKTZEROozu2, AKTZEROfp2, AKTZEROeklz2, AKTZEROmasdid, "
    "AKTZEROEKLZCHANGEID, AKTZEROrnm, AKTZERODESKR, AKTZEROnumz1, AKTZEROnumz2) "
    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// Leaves the act number unchanged. The last seven values are the registration number, both Z
// numbers, the note, the master, the EKLZ act and finally the key of the row.
inline const QString kUpdateZeroAct = QStringLiteral(
    "update aktzero set AKTZEROKLIENTID = ?, AKTZEROKKMID = ?, AKTZERODATE = ?, AKTZEROTYPEAKTZEROID = ?, "
    "AKTZEROOZU1 = ?, AKTZEROFP1 = ?, AKTZEROEKLZ1 = ?, AKTZEROOZU2 = ?, AKTZEROFP2 = ?, AKTZEROEKLZ2 = ?, "
    "AKTZEROrnm = ?, AKTZERONUMZ1 = ?, AKTZERONUMZ2 = ?, AKTZERODESKR = ?, AKTZEROMASDID = ?, "
    "AKTZEROEKLZCHANGEID = ? where aktzeroid = ?");

// ---------------------------------------------------------------------------------------------
// Withdrawal acts

inline const QString kWithdrawal = QStringLiteral(
    "select kkmenddate, kkmendZ, kkmendrnm, kkmendOZU, kkmendfp, kkmendeklz, KKMENDINFO, KKMENDMASTID, "
    "KKMENDKKMID, KKMENDDOGID, kkmendIFNSID, KKMENDCLIENTID from kkmend where kkmendnum = ?");
// Only keys from 1 upwards are returned, so the withdrawal tab can take 0 to mean that no such act
// exists.
inline const QString kWithdrawalId =
    QStringLiteral("select KKMENDID from KKMEND where KKMENDnum = ? and KKMENDID >= 1");
// The withdrawal tab also hands this statement to app::limit_to_marks with a list of fields
// matched to its thirteen values; reordering the columns means reordering that list too.
inline const QString kInsertWithdrawal = QStringLiteral(
    "insert into KKMEND (KKMENDkkmid, KKMENDCLIENTID, KKMENDdogid, KKMENDmastid, KKMENDnum, KKMENDdate, "
    "KKMENDz, KKMENDozu, KKMENDfp, KKMENDeklz, KKMENDinfo, KKMENDIFNSID, KKMENDrnm) "
    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// The same thirteen values in the same order as the insert, with the key added as the fourteenth.
// Unlike the updates of the other two acts it also writes the number.
inline const QString kUpdateWithdrawal = QStringLiteral(
    "update KKMEND set KKMENDKKMID = ?, KKMENDCLIENTID = ?, KKMENDDOGID = ?, KKMENDMASTID = ?, KKMENDNUM = ?, "
    "KKMENDDATE = ?, KKMENDZ = ?, KKMENDOZU = ?, KKMENDFP = ?, KKMENDEKLZ = ?, KKMENDINFO = ?, "
    "KKMENDIFNSID = ?, KKMENDRNM = ? where KKMENDID = ?");

#undef CTOKKM_PASPVER_HOLDS

// ---------------------------------------------------------------------------------------------
// Act lists by sort order (id, number): the acts of one client, model, register, contract number
// or master, or of a period (both bounds inclusive).

struct ActFilters {
  // A reference member, so the string bound to it must outlive the struct; the lists used below
  // are static objects. It also means that an ActFilters cannot be assigned to.
  const QString& all;
  // The structs below are filled by position, so this order fixes which statement answers which
  // filter. A period statement takes two values, the others one.
  QString client, model, kkm, contract, master, period;
};

// Joins literals at compile time, since QStringLiteral accepts nothing but a literal. The argument
// carries the from clause too: "aktzeroid, aktzeronum from aktzero" followed by "aktzerokkmid = ?"
// becomes one select with its where. The comma is inside quotes and so does not split the
// argument.
#define CTOKKM_ACTS(columns) "select " columns " where "
// An act stores its register but not the model, hence the subselect. The contract filter compares
// the number alone, so acts of contracts 15/1 and 15/2 both answer to 15. Apart from the full
// list, none of these statements sorts its rows.
inline const ActFilters kEklzActFilters{
    kEklzActs,
    QStringLiteral(CTOKKM_ACTS("eklzchangeid, eklzchangenum from eklzchange") "eklzchangeklientid = ?"),
    QStringLiteral(CTOKKM_ACTS("eklzchangeid, eklzchangenum from eklzchange")
                       "eklzchangekkmid in (select kkmid from kkm where kkmkktid = ?)"),
    QStringLiteral(CTOKKM_ACTS("eklzchangeid, eklzchangenum from eklzchange") "eklzchangekkmid = ?"),
    QStringLiteral(CTOKKM_ACTS("eklzchangeid, eklzchangenum from eklzchange") "eklzchangedognum = ?"),
    QStringLiteral(CTOKKM_ACTS("eklzchangeid, eklzchangenum from eklzchange") "eklzchangemastid = ?"),
    QStringLiteral(CTOKKM_ACTS("eklzchangeid, eklzchangenum from eklzchange") "eklzchangedate between ? and ?"),
};
// The fifth place is an empty QString because no contract statement exists for these acts. It must
// stay in the list, or the master statement would slide into the contract filter.
inline const ActFilters kZeroActFilters{
    kZeroActs,
    QStringLiteral(CTOKKM_ACTS("aktzeroid, aktzeronum from aktzero") "aktzeroklientid = ?"),
    QStringLiteral(CTOKKM_ACTS("aktzeroid, aktzeronum from aktzero")
                       "aktzerokkmid in (select kkmid from kkm where kkmkktid = ?)"),
    QStringLiteral(CTOKKM_ACTS("aktzeroid, aktzeronum from aktzero") "aktzerokkmid = ?"),
    QString(),
    QStringLiteral(CTOKKM_ACTS("aktzeroid, aktzeronum from aktzero") "aktzeromasdid = ?"),
    QStringLiteral(CTOKKM_ACTS("aktzeroid, aktzeronum from aktzero") "aktzerodate between ? and ?"),
};
// A withdrawal stores the contract's key and not its number, and the contract place is left empty
// here as well, so it has to be checked before a statement is run from it.
inline const ActFilters kWithdrawalFilters{
    kWithdrawals,
    QStringLiteral(CTOKKM_ACTS("kkmendid, kkmendnum from kkmend") "kkmendclientid = ?"),
    QStringLiteral(CTOKKM_ACTS("kkmendid, kkmendnum from kkmend")
                       "kkmendkkmid in (select kkmid from kkm where kkmkktid = ?)"),
    QStringLiteral(CTOKKM_ACTS("kkmendid, kkmendnum from kkmend") "kkmendkkmid = ?"),
    QString(),
    QStringLiteral(CTOKKM_ACTS("kkmendid, kkmendnum from kkmend") "kkmendmastid = ?"),
    QStringLiteral(CTOKKM_ACTS("kkmendid, kkmendnum from kkmend") "kkmenddate between ? and ?"),
};
#undef CTOKKM_ACTS

}  // namespace forms::psapver_sql
