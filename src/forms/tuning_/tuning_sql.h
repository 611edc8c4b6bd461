#pragma once
// Statements of the settings window.

#include <QString>

namespace forms::tuning_sql {

// The left join keeps clients without a form. client_text relies on the column order.
inline const QString kClients = QStringLiteral(
    "select k.klientname, t.typeformshortname, k.klientinn, k.klientid from klient k "
    "left join \"TypeForm\" t on t.typeformid = k.klientformid order by k.klientname");

// Binds the value first, then the row id.
inline const QString kUpdateConstant = QStringLiteral("update constprog set constprogdata = ? where constprogid = ?");

// A due-date setting: a database made before the settings existed gets its row.
inline const QString kWriteSetting = QStringLiteral(
    "update or insert into constprog (constprogid, constprogname, constprogdata, constprogdescr) "
    "values (?, ?, ?, ?) matching (constprogid)");

}  // namespace forms::tuning_sql
