#pragma once
// The reference lists that several windows show, written once: each list's statement (the text
// column first, the id second) and the session default it selects, with the warning shown when
// the row that default names is missing. A window whose list differs (a filter, another order)
// adds it here beside its kin rather than writing the statement again.

#include "app/session_constants.h"

#include <QString>

#include <optional>

namespace db {
class Statement;
}

namespace app {

class LookupCombo;
class TDM;

struct ReferenceList {
  QString sql;
  // The default's row: table and key column (names from this file, never operator input) and the
  // session constant holding its id. No constant: the list has no default.
  const char* table = nullptr;
  const char* key = nullptr;
  int SessionConstants::*constant = nullptr;
  QString warning;
};

namespace lists {

inline const ReferenceList kTowns{QStringLiteral("select cityname, citiid from citi order by cityname"), "citi",
                                  "citiid", &SessionConstants::city_open,
                                  QStringLiteral("Не присвоен город для первоначальной загрузки!")};
inline const ReferenceList kPseudonyms{QStringLiteral("select descrname, descrid from descr order by descrname"),
                                       "descr", "descrid", &SessionConstants::descr_open,
                                       QStringLiteral("Не присвоен псевдоним для первоначальной загрузки!")};
inline const ReferenceList kInspectorates{QStringLiteral("select ifnsname, ifnsid from ifns order by ifnsname"),
                                          "ifns", "ifnsid", &SessionConstants::ifns_open,
                                          QStringLiteral("Не присвоен ИФНС для первоначальной загрузки!")};
// Contract statuses; the default is the status "in force" (the terminated one: kTerminatedStatus).
inline const ReferenceList kContractStatuses{
    QStringLiteral("select statusdognameshort, statusdogid from statusdog order by statusdognameshort"),
    "statusdog", "statusdogid", &SessionConstants::dogtrue,
    QStringLiteral("Не присвоен договор для действующего статуса!")};
inline const ReferenceList kTerminatedStatus{kContractStatuses.sql, "statusdog", "statusdogid",
                                             &SessionConstants::dogfalse, kContractStatuses.warning};
inline const ReferenceList kActivities{
    QStringLiteral("select typedescform, typedescid from typedescr order by typedescdesc"), "typedescr",
    "typedescid", &SessionConstants::typedescr_open,
    QStringLiteral("Не присвоен Вид деятельности для первоначальной загрузки!")};
inline const ReferenceList kContractTypes{
    QStringLiteral("select typedogname, typedogid from typedog order by typedogname"), "typedog", "typedogid",
    &SessionConstants::dogtype_open, QStringLiteral("Не присвоен тип договора для первоначальной загрузки!")};
inline const ReferenceList kTradePoints{
    QStringLiteral("select typettname, typettid from typett order by typettname"), "typett", "typettid",
    &SessionConstants::typett_open, QStringLiteral("Не присвоен тип торговой точки для первоначальной загрузки!")};
inline const ReferenceList kLegalForms{
    QStringLiteral("select typeformshortname, typeformid from \"TypeForm\" order by typeformshortname"), nullptr, nullptr,
    nullptr, {}};
inline const ReferenceList kModels{QStringLiteral("select kktname, kktid from kkt order by kktname"), "kkt", "kktid",
                                   &SessionConstants::kkt_open,
                                   QStringLiteral("Не присвоен ККТ для первоначальной загрузки!")};
inline const ReferenceList kTariffs{
    QStringLiteral("select pricetoshortname, pricetoid from priceto order by pricetoshortname"), "priceto",
    "pricetoid", &SessionConstants::tarif_open, QStringLiteral("Не присвоен тариф для первоначальной загрузки!")};
inline const ReferenceList kZeroingKinds{
    QStringLiteral("select typeaktzeroshortname, typeaktzeroid from typeaktzero order by typeaktzeroshortname"),
    "typeaktzero", "typeaktzeroid", &SessionConstants::typekm2_open,
    QStringLiteral("Не присвоен КМ2 для первоначальной загрузки!")};
// The same kinds as the passport window names its default's warning.
inline const ReferenceList kZeroingActKinds{kZeroingKinds.sql, "typeaktzero", "typeaktzeroid",
                                            &SessionConstants::typekm2_open,
                                            QStringLiteral("Не присвоен тип КМ2 для первоначальной загрузки!")};

// Employees by short name (sotrid keeps employees of one short name in a fixed order); without a default (the start dialog's list), and as the masters of
// each kind of work with that kind's default.
inline const ReferenceList kEmployees{
    QStringLiteral("select sotrnameshort, sotrid from \"sotr\" order by sotrnameshort, sotrid"), nullptr, nullptr, nullptr,
    {}};
inline const ReferenceList kMasters{kEmployees.sql, "\"sotr\"", "sotrid", &SessionConstants::mast_open,
                                    QStringLiteral("Не присвоен мастер для первоначальной загрузки!")};
inline const ReferenceList kPassportMasters{kEmployees.sql, "\"sotr\"", "sotrid", &SessionConstants::mastpv_open,
                                            QStringLiteral("Не присвоен мастер ПВ для первоначальной загрузки!")};
inline const ReferenceList kRequestTakers{kEmployees.sql, "\"sotr\"", "sotrid", &SessionConstants::mastzv_open,
                                          QStringLiteral("Не присвоен мастер ЗВ для первоначальной загрузки!")};
// The requests window warns about a missing request taker with the passport masters' text.
inline const ReferenceList kIntakeRequestTakers{kEmployees.sql, "\"sotr\"", "sotrid", &SessionConstants::mastzv_open,
                                                kPassportMasters.warning};
inline const ReferenceList kZeroingMasters{kEmployees.sql, "\"sotr\"", "sotrid", &SessionConstants::mastkm2_open,
                                           QStringLiteral("Не присвоен мастер КМ2 для первоначальной загрузки!")};
inline const ReferenceList kEklzMasters{
    kEmployees.sql, "\"sotr\"", "sotrid", &SessionConstants::masteklz_open,
    QStringLiteral("Не присвоен мастер замены ЕКЛЗ для первоначальной загрузки!")};
// The EKLZ replacement master as the passport window names its default's warning.
inline const ReferenceList kEklzReplacementMasters{
    kEmployees.sql, "\"sotr\"", "sotrid", &SessionConstants::masteklz_open,
    QStringLiteral("Не присвоен мастер замены ЭКЛЗ для первоначальной загрузки!")};

// Streets whose name starts with a text (an escaped pattern, db::like_starts) and of one kind
// (street_types.h), by name; the caller binds both. The patterns here are wider than their
// columns: a text as long as a whole name, with its signs and escapes, finds nothing and is no
// truncation error.
inline const QString kStreetsStartingWith = QStringLiteral(
    "select streetname, streetid from street where streetname like cast(? as varchar(1000)) escape '\\' "
    "and streetsokr = ? order by streetname");

// Client lists: three-part entries (name, legal form, INN) of klient joined with its legal form;
// all clients, the clients of one status, and those whose name contains an escaped pattern
// (db::like_contains). A sort of the whole table is a third faster than walking the name index
// row by row, hence `klientname || ''`.
#define CTOKKM_CLIENT_LIST                                                                                 \
  "SELECT klientname, klientinn, klientid, klientformid, TYPEFORMSHORTNAME, TYPEFORMid, KLIENTDESCRIPTION " \
  "FROM klient, \"TypeForm\" where  klientformid=TYPEFORMid  "
inline const QString kClientsOfStatus =
    QStringLiteral(CTOKKM_CLIENT_LIST "and klientstatus = ? order by klientname || '' ");
inline const QString kClientsAll = QStringLiteral(CTOKKM_CLIENT_LIST "order by klientname || '' ");
inline const QString kClientById = QStringLiteral(CTOKKM_CLIENT_LIST "and klientid = ?");
// The clients of a pseudonym (klientdescription), by name.
inline const QString kClientsOfPseudonym =
    QStringLiteral(CTOKKM_CLIENT_LIST "and klientdescription = ? order by klientname");
inline const QString kClientsNameContains =
    QStringLiteral(CTOKKM_CLIENT_LIST "and klientname like cast(? as varchar(1000)) escape '\\'");
#undef CTOKKM_CLIENT_LIST
// Two-part entries (name, INN) of the clients whose name contains an escaped pattern
// (db::like_contains), by name.
inline const QString kClientNamesContaining = QStringLiteral(
    "select klientname, klientinn, klientid from klient where klientname like cast(? as varchar(1000)) escape '\\' "
    "order by klientname, klientid");
// klientstatus of a client in use.
inline constexpr int kActiveClient = 1;

// The pseudonym (descrid) of a client.
inline const QString kClientGroup = QStringLiteral("select klientdescription from klient where klientid = ?");

// The town of an inspectorate.
inline const QString kTownOfInspectorate = QStringLiteral("select ifnsidcity from ifns where ifnsid = ?");

// A street by its key: name, key and kind.
inline const QString kStreetById =
    QStringLiteral("select streetname, streetid, streetsokr from street where streetid = ?");

// A hologram by its key: number and year.
inline const QString kHologramById = QStringLiteral("select gologrnum, gologryear from gologr where gologrid = ?");

// The contract numbers of a client and the suffixes of a number, each once, in order.
inline const QString kContractNumbersOfClient =
    QStringLiteral("select distinct dognum from dogovor where dogclientid = ? order by dognum");
inline const QString kSuffixesOfNumber =
    QStringLiteral("select distinct dognumsuff from dogovor where dognum = ? order by dognumsuff");

// Subdivisions of one pseudonym, in the order they were written or by name.
inline const QString kSubdivisionsOfGroup =
    QStringLiteral("select subdescrname, subdescrID from subdescr where subdescrdescrid = ?");
inline const QString kSubdivisionsOfGroupByName =
    QStringLiteral("select subdescrname, subdescrID from subdescr where subdescrdescrid = ? order by subdescrname");

}  // namespace lists

// Fills the combo from the list (first item selected), then selects the list's default.
void fill_list(TDM& tdm, LookupCombo& combo, db::Statement& statement, const ReferenceList& list);
// Selects the list's default in a combo that already holds the list's items; a list without a
// default leaves the selection alone.
void select_list_default(TDM& tdm, LookupCombo& combo, const ReferenceList& list);
// The check of select_list_default for a combo given the list later: the default's id when its row
// exists; none after the same warning when it does not, and none for a list without a default.
std::optional<int> found_list_default(TDM& tdm, const ReferenceList& list);

}  // namespace app
