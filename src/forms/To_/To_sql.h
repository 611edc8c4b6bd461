#pragma once
// Statements of the maintenance-visit window.

#include <QString>

namespace forms::To_sql {

// Every visit of one contract, also one whose master is gone (its name then empty): each counts
// for the month and may take a second visit's texts. ttoid breaks ties so the row numbers stay
// put between reloads.
inline const QString kVisits = QStringLiteral(
    "select t.ttoid, t.ttodate, s.sotrnameshort, t.ttodescr, t.ttodopwork, t.ttomastid from tto t "
    "left join \"sotr\" s on s.sotrid = t.ttomastid where t.ttodogid = ? order by t.ttodate, t.ttoid");

// The contract's visits between two dates, both included; the earliest comes first.
inline const QString kVisitsBetween = QStringLiteral(
    "select ttoid, ttodescr, ttodopwork from tto where ttodogid = ? and ttodate between ? and ? "
    "order by ttodate, ttoid");

inline const QString kInsertVisit = QStringLiteral(
    "insert into tto (ttodogid, ttomastid, ttodopwork, ttodate, ttodescr) values (?, ?, ?, ?, ?)");

inline const QString kAppendToVisit = QStringLiteral("update tto set ttodescr = ?, ttodopwork = ? where ttoid = ?");

inline const QString kChangeVisit =
    QStringLiteral("update tto set ttodopwork = ?, ttodate = ?, ttomastid = ? where ttoid = ?");

}  // namespace forms::To_sql
