#pragma once
// Dates as the printed documents write them.

#include <QDate>
#include <QString>

namespace documents {

inline QString date_text(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
inline QString year_of(const QDate& d) { return d.toString(QStringLiteral("yyyy")); }

}  // namespace documents
