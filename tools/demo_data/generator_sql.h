/*
 * Holds the generator's Firebird SQL as constant texts with positional parameters, so a caller
 * binds values in exactly the order the column list or where clause gives. The first group reads
 * the starting state: program constants, row counts and the highest numbers in use. The second
 * pairs a lookup with an insert for catalogue rows, and either one yields a single key. Those
 * keys, together with keys reserved from the sequences, go into the inserts of the working tables
 * at the end. Catalogue rows therefore come before the working rows that refer to them.
 */
#pragma once
// Statements of the demo-data generator. Keys of the working tables are taken in blocks from
// their sequences and written explicitly (the key triggers keep a given key), so that a register
// and its parts can refer to each other without updates.

#include <QString>

namespace demo::sql {

// An unknown id gives no row at all, which is a different result from a row holding null.
inline const QString kConstant = QStringLiteral("select constprogdata from constprog where constprogid = ?");
// Every index of the working tables measured again; the names come from the system table and are
// quoted as identifiers.
inline const QString kRecomputeIndexStatistics = QStringLiteral(
    "execute block as declare variable n varchar(63); begin "
    "for select trim(rdb$index_name) from rdb$indices where coalesce(rdb$system_flag, 0) = 0 into :n do "
    "execute statement 'set statistics index \"' || replace(:n, '\"', '\"\"') || '\"'; end");
// Counts klient, although the name does not say so. A count without grouping returns one row even
// on an empty table, with 0 in it.
inline const QString kCount = QStringLiteral("select count(*) from klient");
inline const QString kCountKkm = QStringLiteral("select count(*) from kkm");
// max over an empty table is null, and coalesce turns that into 0, so numbering that continues at
// result + 1 starts at 1. Unlike the key sequences this reserves nothing: a second reader gets the
// same number until a higher one is visible to it.
inline const QString kMaxDognum = QStringLiteral("select coalesce(max(dognum), 0) from dogovor");
inline const QString kMaxZaivkanum = QStringLiteral("select coalesce(max(zaivkanum), 0) from zaivka");
// Factory numbers of a model all have its number of digits, so the highest text is the highest number.
inline const QString kHighestFactoryNumber = QStringLiteral("select max(kkmnum) from kkm where kkmkktid = ?");

// Catalogue rows: found by name, inserted when missing.
inline const QString kFindCity = QStringLiteral("select citiid from citi where cityname = ?");
// The key column is left out, so the database has to supply it; returning hands it back from the
// same statement, in the same one-column shape as the lookup.
inline const QString kAddCity = QStringLiteral(
    "insert into citi (cityname, citytypelong, citytypeshort, cityregion) values (?, ?, ?, ?) returning citiid");
// Both columns identify a street: two rows may share streetname and differ in streetsokr. A null
// in either parameter matches nothing, because = is not true for null, so the lookup would miss
// such a row each time.
inline const QString kFindStreet = QStringLiteral("select streetid from street where streetname = ? and streetsokr = ?");
inline const QString kAddStreet =
    QStringLiteral("insert into street (streetname, streetsokr) values (?, ?) returning streetid");
inline const QString kFindIfns = QStringLiteral("select ifnsid from ifns where ifnsname = ?");
// ifnsidcity is bound last and needs the city's key, so the city is found or added first. The
// lookup above compares the name alone, whatever city the row has.
inline const QString kAddIfns = QStringLiteral(
    "insert into ifns (ifnsname, ifnsinn, ifnstelefon, ifnsadres, ifnsinspektor, ifnsworkdate, ifnspropert, "
    "ifnsidcity) values (?, ?, ?, ?, ?, ?, ?, ?) returning ifnsid");
// The quotes are needed: Firebird folds unquoted names to upper case, and TYPEFORM would be a
// different table from "TypeForm". The unquoted column names do fold.
inline const QString kFindForm = QStringLiteral("select typeformid from \"TypeForm\" where typeformshortname = ?");
inline const QString kAddForm = QStringLiteral(
    "insert into \"TypeForm\" (typeformshortname, typeformlongname, typeformboolean) values (?, ?, ?) "
    "returning typeformid");
inline const QString kFindTradePoint = QStringLiteral("select typettid from typett where typettname = ?");
inline const QString kAddTradePoint = QStringLiteral("insert into typett (typettname) values (?) returning typettid");
// Searches typedescform, which is the second value of the insert below, not the first.
inline const QString kFindActivity = QStringLiteral("select typedescid from typedescr where typedescform = ?");
inline const QString kAddActivity = QStringLiteral(
    "insert into typedescr (typedescdesc, typedescform) values (?, ?) returning typedescid");
// Searches pricetoshortname, again the second value of its insert; the longer pricetoname is bound
// first.
inline const QString kFindTariff = QStringLiteral("select pricetoid from priceto where pricetoshortname = ?");
inline const QString kAddTariff = QStringLiteral(
    "insert into priceto (pricetoname, pricetoshortname, pricetodogname, pricetoprice, pricetonumprice) "
    "values (?, ?, ?, ?, ?) returning pricetoid");
inline const QString kFindModel = QStringLiteral("select kktid from kkt where kktname = ?");
inline const QString kAddModel = QStringLiteral(
    "insert into kkt (kktname, kktver, kktformular, kktnumcount, kktstringcount, kkteklz, kktstring) "
    "values (?, ?, ?, ?, ?, ?, ?) returning kktid");
// A component is identified within its model, so the model's key must be known first. The same
// vedvernameid under two models makes two rows.
inline const QString kFindComponent =
    QStringLiteral("select vedverid from vedver where vedverkktid = ? and vedvernameid = ?");
inline const QString kAddComponent = QStringLiteral(
    "insert into vedver (vedverkktid, vedververkkt, vedvernameid, vedvernameidtext, vedvernameidnum, "
    "vedvernameidpo) values (?, ?, ?, ?, ?, ?) returning vedverid");
inline const QString kFindModelVersion =
    QStringLiteral("select pvpokkmid from pvpokkm where pvpokkmkktid = ? and pvpokkmver = ?");
inline const QString kAddModelVersion =
    QStringLiteral("insert into pvpokkm (pvpokkmkktid, pvpokkmver) values (?, ?) returning pvpokkmid");
inline const QString kFindPseudonym = QStringLiteral("select descrid from descr where descrname = ?");
inline const QString kAddPseudonym = QStringLiteral(
    "insert into descr (descrname, descrtel, descrmenedger, descradres) values (?, ?, ?, ?) returning descrid");
// The parent's key is bound first here but last in the insert below, where the name comes first.
// The same name may occur under different parents.
inline const QString kFindSubdivision =
    QStringLiteral("select subdescrid from subdescr where subdescrdescrid = ? and subdescrname = ?");
inline const QString kAddSubdivision = QStringLiteral(
    "insert into subdescr (subdescrname, subdescrtel, subdescrinfo, subdescrdescrid) values (?, ?, ?, ?) "
    "returning subdescrid");
// Quoted for the same reason as "TypeForm": this table's name is stored in lower case.
inline const QString kFindEmployee = QStringLiteral("select sotrid from \"sotr\" where sotrnameshort = ?");
inline const QString kAddEmployee = QStringLiteral(
    "insert into \"sotr\" (sotrnameshort, sotrud, sotradres, sotrtel, sotrstatus, sotrplomb, sotruddate, "
    "sotrnamelong) values (?, ?, ?, ?, ?, ?, ?, ?) returning sotrid");
inline const QString kFindSpeed = QStringLiteral("select zvkspeedid from zvkspeed where zvkspeedname = ?");
inline const QString kAddSpeed = QStringLiteral(
    "insert into zvkspeed (zvkspeedname, zvkspeednamesokr) values (?, ?) returning zvkspeedid");
inline const QString kFindRequestStatus = QStringLiteral("select zvktypeid from zvktype where zvktypename = ?");
inline const QString kAddRequestStatus = QStringLiteral(
    "insert into zvktype (zvktypename, zvktypenamesokr) values (?, ?) returning zvktypeid");
inline const QString kFindZeroingKind =
    QStringLiteral("select typeaktzeroid from typeaktzero where typeaktzeroshortname = ?");
inline const QString kAddZeroingKind = QStringLiteral(
    "insert into typeaktzero (typeaktzeroshortname, typeaktzerolongname, typeaktzerodescription) "
    "values (?, ?, ?) returning typeaktzeroid");
inline const QString kFindContractType = QStringLiteral("select typedogid from typedog where typedogname = ?");
inline const QString kAddContractType =
    QStringLiteral("insert into typedog (typedogname, typedogprice) values (?, ?) returning typedogid");

// Key blocks of the working tables: gen_id moves the sequence by the block and returns its end.
constexpr int kKeyBlock = 1000;
// The result is the last key of the block, so the first is result - kKeyBlock + 1: a sequence at
// 5000 returns 6000 and reserves 5001 to 6000. The 1000 is written out in each of these texts and
// must equal kKeyBlock; a larger constant would hand out keys outside the block. rdb$database has
// one row, so the sequence moves once. Sequences stand outside transactions, so a rollback leaves
// a gap but never reuses keys.
inline const QString kKlientKeys = QStringLiteral("select gen_id(gen_klient_id, 1000) from rdb$database");
inline const QString kDogovorKeys = QStringLiteral("select gen_id(gen_dogovor_id, 1000) from rdb$database");
inline const QString kKkmKeys = QStringLiteral("select gen_id(gen_kkm_id, 1000) from rdb$database");
inline const QString kEklzKeys = QStringLiteral("select gen_id(gen_eklz_id, 1000) from rdb$database");
inline const QString kGologrKeys = QStringLiteral("select gen_id(gen_gologr_id, 1000) from rdb$database");
inline const QString kPaspverKeys = QStringLiteral("select gen_id(gen_paspver_id, 1000) from rdb$database");

// The key comes first, taken from a klient block. klientsvdate is bound last, well away from
// klientsvser and klientsvnum.
inline const QString kAddKlient = QStringLiteral(
    "insert into klient (klientid, klientformid, klientifnsid, klientcityid, klientdescription, klientname, "
    "klientinn, klientkpp, klienttel, klienturname, klienturadres, klientfaktadres, klientdirektor, klientosn, "
    "klientglbug, klientsvser, klientsvnum, klientokved, klientokpo, klientogrn, klientbank, klientrs, "
    "klientks, klientbik, klient1, klientdirektorstat, klientdeskr2, klientstatus, klientsvdate) "
    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// eklzkkmid names the register, and kkmeklzid in kkm names the tape. With both keys reserved
// beforehand, tape 9001 can be written with register 6001 and register 6001 with tape 9001,
// neither row being touched again.
inline const QString kAddEklz = QStringLiteral(
    "insert into eklz (eklzid, eklzrn, eklzzn, eklzdate, eklzstat, eklzkkmid) values (?, ?, ?, ?, ?, ?)");

inline const QString kAddGologr = QStringLiteral(
    "insert into gologr (gologrid, gologrnum, gologrtype, gologryear, gologrstat, gologrkkmid) "
    "values (?, ?, ?, ?, ?, ?)");

// The key column has the table's own name, PASPVER, and takes a key from kPaspverKeys. The link to
// the register, paspverkkmid, comes last.
inline const QString kAddPaspver = QStringLiteral(
    "insert into paspver (PASPVER, paspverver, paspvernum, paspverdate, paspverstat, paspverprintid, "
    "paspverspid, paspverfpid, paspverdoid, paspverpppid, paspversotrid, paspverklientid, paspverklienttext, "
    "paspvertypekkt, paspverkkmid) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// Register and contract also point at each other, through kkmdogovorid here and dogkkmid in
// dogovor. The client is stored in both rows as well, as kkmklientid and dogclientid, so the two
// values have to agree.
inline const QString kAddKkm = QStringLiteral(
    "insert into kkm (kkmid, kkmdate, kkmnum, kkmnumstring, kkmkktid, kkmdatebool, kkmverpaspid, kkmeklzid, "
    "kkmgpid, kkmsoid, kkmdeskr, kkmrnm, kkmdogovorid, kkmklientid) "
    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// dogid is the reserved key, while dognum is the contract's number, whose highest value kMaxDognum
// reads. The similar dogtypettid, dogtypeid and dogtypedescrid are the 13th, 16th and 19th values,
// and a swapped pair of ids could go in unnoticed.
inline const QString kAddDogovor = QStringLiteral(
    "insert into dogovor (dogid, dogkkmid, dognum, dognumsuff, dogdate, dogstreetid, doghous, dogmastid, "
    "dogtaxid, dogcityid, dogtel, dogdescription, dogtypettid, dogclientid, dogstatusid, dogtypeid, dogstreet, "
    "dogdescrid, dogtypedescrid, dogsektion, dogkpp, dogdescr2, dogop1, dogop2, dogopchecked, dogifnsid) "
    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// No key is given here, nor in zaivka below, so the database supplies it; no insert in this header
// refers to either table. A visit reaches its register only through the contract in ttodogid.
inline const QString kAddTto = QStringLiteral(
    "insert into tto (ttodogid, ttomastid, ttodopwork, ttodate, ttodescr) values (?, ?, ?, ?, ?)");

// The order of date and time changes within the list: zaivkatime precedes zaivkadate at the start,
// but the period and finish pairs put the date first. Three columns take a mastid: zaivkamastid is
// the 15th value, zaivkastartmastid the 19th and zaivkafinishmastid the 21st.
inline const QString kAddZaivka = QStringLiteral(
    "insert into zaivka (zaivkanum, zaivkatime, zaivkadate, zaivkaklientid, zaivkaklientdescr, zaivkadescr, "
    "zaivkastreetid, zaivkahouse, zaivkacityid, zaivkaagentname, zaivkaagenttel, zaivkaspeedid, "
    "zaivkaperioddate, zaivkaperiodtime, zaivkamastid, zaivkadescraddr, zaivkadogid, zaivkastatusid, "
    "zaivkastartmastid, zaivkainfoformast, zaivkafinishmastid, zaivkafinishdate, zaivkafinishtime, zaivkawork) "
    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

}  // namespace demo::sql
