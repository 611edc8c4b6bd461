/*
 * Holds the SQL of the reference books as constants with positional ? markers, so the order of the
 * markers is the contract with the code that binds the values. Each tab has a list, a duplicate
 * test and an insert; tabs 5, 12, 13 and 15 have no update here. The insert and the update of one
 * table often name the columns in different orders, so a value list made for one can't be reused
 * for the other without checking. Some constants are references to shared queries, and an edit of
 * the shared text reaches them too.
 */
#pragma once
// Statements of the reference books, tab by tab: the list, the duplicate test (first column an
// id), the insert, the change (the key last) and the row read of the row pick. The joined lists
// show only rows that have their partner row. The lists of the lookup boxes (read by column name)
// are the shared ones of app/reference_lists.h.

#include "app/reference_lists.h"

#include <QString>

namespace forms::spravochnik_sql {

// 0 "Город"
inline const QString kCities = QStringLiteral("select * from citi order by cityname");
// Name and region count together: the same town name in two regions gives two valid rows. A row
// whose region is NULL is never matched, since = is not true for NULL.
inline const QString kCityDuplicate = QStringLiteral("select citiid from citi where cityname = ? and cityregion = ?");
// The region is bound fourth here but second in kCityUpdate. Binding in the update's order would
// store the region in CITYTYPELONG.
inline const QString kCityInsert =
    QStringLiteral("insert into citi (cityname, CITYTYPELONG, CITYTYPESHORT, cityregion) values (?, ?, ?, ?)");
inline const QString kCityUpdate = QStringLiteral(
    "update citi set CITYNAME = ?, CITYREGION = ?, CITYTYPELONG = ?, CITYTYPESHORT = ? where CITIID = ?");

// 1 "Псевдоним"
inline const QString kPseudonyms = QStringLiteral("select * from descr order by descrname");
// Only the name decides: a second row with the same name and another telephone still counts as a
// duplicate.
inline const QString kPseudonymDuplicate = QStringLiteral("select descrid from descr where descrname = ?");
inline const QString kPseudonymInsert =
    QStringLiteral("insert into descr (descrname, descrtel, descrmenedger, descradres) values (?, ?, ?, ?)");
// The telephone is the fourth value here and the second in the insert; the manager and the address
// each move up one place.
inline const QString kPseudonymUpdate =
    QStringLiteral("update descr set DESCRNAME = ?, DESCRMENEDGER = ?, DESCRADRES = ?, DESCRTEL = ? where DESCRID = ?");

// 2 "ИФНС"
inline const QString kInspectorates = QStringLiteral(
    "select ifns.*, citi.cityname, citi.cityregion from ifns "
    "inner join citi on citi.citiid = ifns.ifnsidcity order by ifns.ifnsname");
// Bound by reference, so there is one text to maintain and no copy that could drift from it.
inline const QString& kTownsOfInspectorates = app::lists::kTowns.sql;
// The same inspectorate name may appear again under another town, because the town id is part of
// the test.
inline const QString kInspectorateDuplicate =
    QStringLiteral("select ifnsid from ifns where ifnsname = ? and ifnsidcity = ?");
inline const QString kInspectorateInsert = QStringLiteral(
    "insert into ifns (ifnsname, IFNSINN, IFNSTELEFON, IFNSADRES, IFNSINSPEKTOR, IFNSWORKDATE, IFNSPROPERT, "
    "ifnsidcity) values (?, ?, ?, ?, ?, ?, ?, ?)");
// Nine values: the telephone is seventh here but third in the insert, which shifts address,
// inspector, work date and IFNSPROPERT up by one. The town id is eighth in both, and the row's own
// id follows it.
inline const QString kInspectorateUpdate = QStringLiteral(
    "update ifns set IFNSNAME = ?, IFNSINN = ?, IFNSADRES = ?, IFNSINSPEKTOR = ?, IFNSWORKDATE = ?, "
    "IFNSPROPERT = ?, IFNSTELEFON = ?, IFNSIDCITY = ? where IFNSID = ?");
inline const QString& kInspectoratePick = app::lists::kTownOfInspectorate;

// 3 "ККТ"
inline const QString kModels = QStringLiteral("select * from kkt order by kktname");
// One model name can have several rows, one for each version; kVersionsOfModel relies on this when
// it lists the versions of a name.
inline const QString kModelDuplicate = QStringLiteral("select kktid from kkt where KKTNAME = ? and KKTver = ?");
inline const QString kModelInsert = QStringLiteral(
    "insert into kkt (kktname, kktver, KKTFORMULAR, kktnumcount, kktstringcount, kkteklz, kktstring) "
    "values (?, ?, ?, ?, ?, ?, ?)");
// Apart from the name in first place and KKTEKLZ, the order differs from the insert: the version
// is second there and seventh here, and KKTFORMULAR third there and sixth here.
inline const QString kModelUpdate = QStringLiteral(
    "update kkt set KKTNAME = ?, KKTSTRINGCOUNT = ?, KKTNUMCOUNT = ?, KKTSTRING = ?, KKTEKLZ = ?, "
    "KKTFORMULAR = ?, KKTVER = ? where KKTID = ?");

// 4 "Статус договора"
inline const QString kContractStatuses = QStringLiteral("select * from statusdog order by statusdogname");
// Both names must match for a duplicate, so an existing full name with a new short name passes as
// a new row.
inline const QString kContractStatusDuplicate =
    QStringLiteral("select statusdogid from statusdog where statusdogname = ? and statusdognameshort = ?");
inline const QString kContractStatusInsert =
    QStringLiteral("insert into statusdog (statusdogname, statusdognameshort) values (?, ?)");
inline const QString kContractStatusUpdate =
    QStringLiteral("update statusdog set STATUSDOGNAME = ?, STATUSDOGNAMESHORT = ? where STATUSDOGID = ?");

// 5 "Улицы": the list is filtered by the beginning of the name and the kind of street. The
// pattern is longer than the name it matches (the '%', the escapes): it is bound wider than the column.
inline const QString kStreets = QStringLiteral(
    "select streetid, streetname, streetsokr from street "
    "where streetname like cast(? as varchar(1000)) escape '\\' and streetsokr = ? order by streetname");
// Compares the whole name, unlike the pattern of the list: a beginning such as "Лен" may list many
// streets and still be a new name here.
inline const QString kStreetDuplicate =
    QStringLiteral("select streetid from street where streetname = ? and streetsokr = ?");
inline const QString kStreetInsert = QStringLiteral("insert into street (streetname, streetsokr) values (?, ?)");
// Reads the two columns that also make up the duplicate key and the insert, in the same order.
inline const QString kStreetPick = QStringLiteral("select streetname, streetsokr from street where streetid = ?");

// 6 "Вид деятельности"
inline const QString kActivities = QStringLiteral("select * from typedescr order by TYPEDESCFORM");
// The tested column is the second value of the insert, not the first: the key has to be taken from
// typedescform, and the description is ignored.
inline const QString kActivityDuplicate = QStringLiteral("select typedescid from typedescr where typedescFORM = ?");
inline const QString kActivityInsert =
    QStringLiteral("insert into typedescr (typedescdesc, typedescform) values (?, ?)");
inline const QString kActivityUpdate =
    QStringLiteral("update typedescr set TYPEDESCDESC = ?, TYPEDESCFORM = ? where TYPEDESCID = ?");

// 7 "Тип договора"
inline const QString kContractTypes = QStringLiteral("select * from typedog order by typedogname");
// The price is left out of the test, so a type can't be entered twice with two prices.
inline const QString kContractTypeDuplicate = QStringLiteral("select typedogid from typedog where typedogname = ?");
inline const QString kContractTypeInsert =
    QStringLiteral("insert into typedog (typedogname, typedogprice) values (?, ?)");
inline const QString kContractTypeUpdate =
    QStringLiteral("update typedog set TYPEDOGNAME = ?, TYPEDOGPRICE = ? where TYPEDOGID = ?");

// 8 "Тип торговой точки"
inline const QString kTradePoints = QStringLiteral("select * from typett order by typettname");
inline const QString kTradePointDuplicate = QStringLiteral("select typettid from typett where typettname = ?");
inline const QString kTradePointInsert = QStringLiteral("insert into typett (typettname) values (?)");
inline const QString kTradePointUpdate = QStringLiteral("update typett set TYPETTNAME = ? where TYPETTID = ?");

// 9 "Форма деятельности"
inline const QString kLegalForms = QStringLiteral("select * from \"TypeForm\" order by typeformshortname");
// The quotes are part of the table's name: a quoted SQL identifier keeps its case, while an
// unquoted one is folded and would name another table. The column names are unquoted, so their
// case doesn't matter.
inline const QString kLegalFormDuplicate =
    QStringLiteral("select typeformid from \"TypeForm\" where typeformshortname = ?");
inline const QString kLegalFormInsert =
    QStringLiteral("insert into \"TypeForm\" (typeformshortname, typeformlongname, typeformboolean) values (?, ?, ?)");
inline const QString kLegalFormUpdate = QStringLiteral(
    "update \"TypeForm\" set TYPEFORMSHORTNAME = ?, TYPEFORMLONGNAME = ?, TYPEFORMBOOLEAN = ? "
    "where TYPEFORMID = ?");

// 10 "Сотрудники"
inline const QString kEmployees = QStringLiteral("select * from \"sotr\" order by sotrnameshort");
inline const QString kEmployeeDuplicate = QStringLiteral("select sotrid from \"sotr\" where sotrnameshort = ?");
// The long name comes last here, as the eighth value, but second in the update.
inline const QString kEmployeeInsert = QStringLiteral(
    "insert into \"sotr\" (sotrnameshort, sotrud, sotradres, sotrtel, sotrstatus, sotrplomb, sotruddate, "
    "sotrnamelong) values (?, ?, ?, ?, ?, ?, ?, ?)");
// Only the short name keeps its place from the insert. For example, SOTRSTATUS is third here and
// fifth there, and SOTRUD sixth here and second there. The id is the ninth value.
inline const QString kEmployeeUpdate = QStringLiteral(
    "update \"sotr\" set SOTRNAMESHORT = ?, SOTRNAMELONG = ?, SOTRSTATUS = ?, SOTRADRES = ?, SOTRTEL = ?, "
    "SOTRUD = ?, SOTRPLOMB = ?, SOTRUDDATE = ? where SOTRID = ?");

// 11 "Подразделения"
inline const QString kSubdivisions = QStringLiteral(
    "select subdescr.*, descr.descrname from subdescr "
    "inner join descr on descr.descrid = subdescr.subdescrdescrid order by subdescr.SUBDESCRname");
inline const QString& kPseudonymsOfSubdivisions = app::lists::kPseudonyms.sql;
// A subdivision name is unique within its pseudonym only; two pseudonyms may each have a
// subdivision of the same name.
inline const QString kSubdivisionDuplicate =
    QStringLiteral("select subdescrid from subdescr where subdescrname = ? and subdescrdescrid = ?");
inline const QString kSubdivisionInsert = QStringLiteral(
    "insert into subdescr (subdescrname, SUBDESCRTEL, SUBDESCRINFO, subdescrdescrid) values (?, ?, ?, ?)");
// The first four values follow the insert's order, so the same list serves both once the id is
// added as the fifth.
inline const QString kSubdivisionUpdate = QStringLiteral(
    "update subdescr set SUBDESCRNAME = ?, SUBDESCRTEL = ?, SUBDESCRINFO = ?, SUBDESCRDESCRID = ? "
    "where SUBDESCRID = ?");
// Gives the id of the owning pseudonym; the list shows its name, which comes from the joined
// table.
inline const QString kSubdivisionPick = QStringLiteral("select subdescrdescrid from subdescr where subdescrid = ?");

// 12 "Ведомость версий"
inline const QString kVersionSheet = QStringLiteral(
    "select vedver.*, kkt.kktname from vedver "
    "inner join kkt on kkt.kktid = vedver.vedverkktid order by vedver.vedverkktid");
inline const QString& kModelsOfVersionSheet = app::lists::kModels.sql;
// Each version comes with the kktid of its own row, so choosing a version of a name also settles
// which kkt row is meant.
inline const QString kVersionsOfModel =
    QStringLiteral("select kktver, kktid from kkt where kktname = ? order by kktver");
// All six columns of the insert are compared, in the insert's order, so one set of six values fits
// both statements. A difference in a single column makes a new row, and a stored NULL in one of
// them keeps that row from matching.
inline const QString kVersionSheetDuplicate = QStringLiteral(
    "select vedverid from vedver where VEDVERKKTID = ? and VEDVERVERKKT = ? and VEDVERNAMEID = ? and "
    "VEDVERNAMEIDTEXT = ? and VEDVERNAMEIDNUM = ? and VEDVERNAMEIDPO = ?");
inline const QString kVersionSheetInsert = QStringLiteral(
    "insert into vedver (VEDVERKKTID, VEDVERVERKKT, VEDVERNAMEID, VEDVERNAMEIDTEXT, VEDVERNAMEIDNUM, "
    "VEDVERNAMEIDpo) values (?, ?, ?, ?, ?, ?)");
// Reads three of the six stored columns: the model id, the version and VEDVERNAMEID.
inline const QString kVersionSheetPick =
    QStringLiteral("select vedverkktid, vedververkkt, vedvernameid from vedver where vedverid = ?");

// 13 "Реквизиты"
inline const QString kConstants = QStringLiteral("select * from CONSTPROG order by CONSTPROGname");
// A constant is identified by its name alone, so the same name with other data is a duplicate.
inline const QString kConstantDuplicate = QStringLiteral("select constprogid from CONSTPROG where CONSTPROGname = ?");
inline const QString kConstantInsert =
    QStringLiteral("insert into CONSTPROG (CONSTPROGname, CONSTPROGdata, CONSTPROGdescr) values (?, ?, ?)");

// 14 "Тип обнуления"
inline const QString kZeroingKinds = QStringLiteral("select * from typeaktzero order by TYPEAKTZEROshortname");
inline const QString kZeroingKindDuplicate =
    QStringLiteral("select typeaktzeroid from typeaktzero where TYPEAKTZEROshortname = ?");
inline const QString kZeroingKindInsert = QStringLiteral(
    "insert into typeaktzero (TYPEAKTZEROshortname, TYPEAKTZEROlongname, TYPEAKTZEROdescription) "
    "values (?, ?, ?)");
// Same order as the insert, with the id as the fourth value.
inline const QString kZeroingKindUpdate = QStringLiteral(
    "update typeaktzero set TYPEAKTZEROSHORTNAME = ?, TYPEAKTZEROLONGNAME = ?, TYPEAKTZERODESCRIPTION = ? "
    "where TYPEAKTZEROID = ?");

// 15 "Версия ККМ"
inline const QString kModelVersions = QStringLiteral(
    "select pvpokkm.*, kkt.KKTNAME from pvpokkm "
    "inner join kkt on kkt.kktid = pvpokkm.pvpokkmkktid order by kkt.kktname");
// The same shared query as kModelsOfVersionSheet, so a change to it affects tabs 12 and 15 alike.
inline const QString& kModelsOfVersions = app::lists::kModels.sql;
// The version is bound first and the model id second, the reverse of the insert below. The same
// version text may exist under different models.
inline const QString kModelVersionDuplicate =
    QStringLiteral("select pvpokkmid from pvpokkm where pvpokkmver = ? and pvpokkmkktid = ?");
inline const QString kModelVersionInsert =
    QStringLiteral("insert into pvpokkm (pvpokkmkktid, pvpokkmver) values (?, ?)");

// 16 "Скорость заявки"
inline const QString kUrgencies = QStringLiteral("select * from zvkspeed order by zvkspeedname");
// Full and short name are tested as a pair; a row that shares just one of them is not a duplicate.
inline const QString kUrgencyDuplicate =
    QStringLiteral("select zvkspeedid from zvkspeed where zvkspeedname = ? and zvkspeednamesokr = ?");
inline const QString kUrgencyInsert =
    QStringLiteral("insert into zvkspeed (zvkspeedname, zvkspeednamesokr) values (?, ?)");
inline const QString kUrgencyUpdate =
    QStringLiteral("update zvkspeed set ZVKSPEEDNAME = ?, ZVKSPEEDNAMESOKR = ? where ZVKSPEEDID = ?");

// 17 "Статус заявки"
inline const QString kRequestStatuses = QStringLiteral("select * from zvktype order by zvktypename");
inline const QString kRequestStatusDuplicate =
    QStringLiteral("select zvktypeid from zvktype where zvktypename = ? and zvktypenamesokr = ?");
inline const QString kRequestStatusInsert =
    QStringLiteral("insert into zvktype (zvktypename, zvktypenamesokr) values (?, ?)");
// The two names go in the insert's order, then the id as the third value.
inline const QString kRequestStatusUpdate =
    QStringLiteral("update zvktype set ZVKTYPENAME = ?, ZVKTYPENAMESOKR = ? where ZVKTYPEID = ?");

// 18 "Тариф"
inline const QString kTariffs = QStringLiteral("select * from priceto order by PRICETOSHORTNAME");
// Tests the short name, which is the second value of the insert; two tariffs may share a full
// name.
inline const QString kTariffDuplicate = QStringLiteral("select pricetoid from priceto where PRICETOSHORTNAME = ?");
inline const QString kTariffInsert = QStringLiteral(
    "insert into priceto (PRICETONAME, PRICETOSHORTNAME, PRICETODOGNAME, PRICETOPRICE, PRICETONUMPRICE) "
    "values (?, ?, ?, ?, ?)");
inline const QString kTariffPick = QStringLiteral("select PRICETOPRICE from priceto where PRICETOID = ?");
// Returns the id it was given when the tariff is there and no row when it isn't, so the answer
// lies in whether a row comes back.
inline const QString kTariffExists = QStringLiteral("select pricetoid from priceto where PRICETOID = ?");
// The price is third and PRICETODOGNAME fourth, the other way round from the insert. The other
// three columns keep their places, and the id is sixth.
inline const QString kTariffUpdate = QStringLiteral(
    "update priceto set PRICETONAME = ?, PRICETOSHORTNAME = ?, PRICETOPRICE = ?, PRICETODOGNAME = ?, "
    "PRICETONUMPRICE = ? where PRICETOID = ?");

// Follow-ups: the subdivisions of a pseudonym (in the database's order) and a legal form's flag.
inline const QString& kSubdivisionsOfPseudonym = app::lists::kSubdivisionsOfGroup;
// Looked up by primary id, so it gives one flag, or no row for an id that isn't in the table.
inline const QString kLegalFormCharter =
    QStringLiteral("select typeformboolean from \"TypeForm\" where typeformid = ?");

}  // namespace forms::spravochnik_sql
