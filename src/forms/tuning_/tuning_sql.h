#pragma once
// Statements of the settings window.

#include <QString>

namespace forms::tuning_sql {

inline const QString kTypeKm2 =
    QStringLiteral("select typeaktzeroshortname, typeaktzeroid from typeaktzero order by typeaktzeroshortname");
inline const QString kStatuses =
    QStringLiteral("select statusdognameshort, statusdogid from statusdog order by statusdognameshort");
inline const QString kTowns = QStringLiteral("select cityname, citiid from citi order by cityname");
inline const QString kEmployees = QStringLiteral("select sotrnameshort, sotrid from \"sotr\" order by sotrnameshort");
inline const QString kModels = QStringLiteral("select kktname, kktid from kkt order by kktname");
inline const QString kActivities =
    QStringLiteral("select typedescform, typedescid from typedescr order by typedescdesc");
inline const QString kTariffs =
    QStringLiteral("select pricetoshortname, pricetoid from priceto order by pricetoshortname");
inline const QString kContractTypes = QStringLiteral("select typedogname, typedogid from typedog order by typedogname");
inline const QString kTradePoints = QStringLiteral("select typettname, typettid from typett order by typettname");
inline const QString kPseudonyms = QStringLiteral("select descrname, descrid from descr order by descrname");
inline const QString kClients = QStringLiteral(
    "select k.klientname, t.typeformshortname, k.klientinn, k.klientid from klient k "
    "left join \"TypeForm\" t on t.typeformid = k.klientformid order by k.klientname");
inline const QString kInspectorates = QStringLiteral("select ifnsname, ifnsid from ifns order by ifnsname");

inline const QString kUpdateConstant = QStringLiteral("update constprog set constprogdata = ? where constprogid = ?");

}  // namespace forms::tuning_sql
