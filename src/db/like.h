#pragma once
// Parameters for LIKE searches: the operator's text is bound, never built into the statement;
// '%', '_' and the escape character itself are escaped. Use with `like ? escape '\'`.

#include <QString>

namespace db {

inline QString like_escaped(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  for (QChar c : text) {
    if (c == u'\\' || c == u'%' || c == u'_') out += QLatin1Char('\\');
    out += c;
  }
  return out;
}

// The column contains the text anywhere.
inline QString like_contains(const QString& text) { return QLatin1Char('%') + like_escaped(text) + QLatin1Char('%'); }

// The column starts with the text.
inline QString like_starts(const QString& text) { return like_escaped(text) + QLatin1Char('%'); }

}  // namespace db
