#pragma once
// Dates and contract numbers as the printed documents write them.

#include <QDate>
#include <QString>

namespace documents {

inline QString date_text(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
inline QString year_of(const QDate& d) { return d.toString(QStringLiteral("yyyy")); }

// The service period of this year: from the contract's date, or 2 January for a contract of an
// earlier year, to 31 December.
inline QString period_start_text(const QDate& contract_date, const QDate& today) {
  if (contract_date.year() < today.year()) return QStringLiteral("02.01.") + year_of(today);
  return date_text(contract_date);
}
inline QString period_end_text(const QDate& today) { return QStringLiteral("31.12.") + year_of(today); }

// "/" and the contract's suffix; nothing for the suffix "0".
inline QString suffix_part(const QString& suffix) {
  return suffix == QStringLiteral("0") ? QString() : u'/' + suffix;
}

}  // namespace documents
