#pragma once
// Statements of the demo acts.

#include <QString>

namespace demo::sql {

// Act numbers are integers written as text.
inline const QString kHighestActNumber = QStringLiteral(
    "select max(n) from (select cast(eklzchangenum as bigint) n from eklzchange "
    "union all select cast(aktzeronum as bigint) from aktzero)");
inline const QString kHighestWithdrawalNumber =
    QStringLiteral("select max(cast(kkmendnum as bigint)) from kkmend");
// The replacement act numbered "0" that a zeroing act without a replacement refers to.
inline const QString kNoReplacementAct =
    QStringLiteral("select first 1 eklzchangeid from eklzchange where eklzchangenum = '0'");

inline const QString kAddReplacementAct = QStringLiteral(
    "insert into eklzchange (eklzchangenum, eklzchangeklientid, eklzchangekkmid, eklzchangeeklz1id, "
    "eklzchangeeklz2id, eklzchangemastid, eklzchangedate, eklzchangeifnsid, eklzchangedognum, "
    "eklzchangedognumsuff, eklzchangernm, eklzchangedeskr, eklzchangedescription) "
    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) returning eklzchangeid");

inline const QString kAddZeroingAct = QStringLiteral(
    "insert into aktzero (aktzeronum, aktzeroklientid, aktzerokkmid, aktzerodate, aktzerotypeaktzeroid, "
    "aktzeroozu1, aktzerofp1, aktzeroeklz1, aktzeroozu2, aktzerofp2, aktzeroeklz2, aktzeromasdid, "
    "aktzeroeklzchangeid, aktzerornm, aktzerodeskr, aktzeronumz1, aktzeronumz2) "
    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

inline const QString kAddWithdrawalAct = QStringLiteral(
    "insert into kkmend (kkmendkkmid, kkmendclientid, kkmenddogid, kkmendmastid, kkmendnum, kkmenddate, "
    "kkmendz, kkmendozu, kkmendfp, kkmendeklz, kkmendinfo, kkmendifnsid, kkmendrnm) "
    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

}  // namespace demo::sql
