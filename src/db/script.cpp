/*
 * Cuts an SQL script into single statements and runs them one after another. split_script makes
 * one pass from left to right, dropping comments, copying quoted texts whole and cutting at the
 * current terminator. run_script executes each piece and commits it before the next, so when one
 * fails the work of the earlier ones stays.
 */
#include "db/script.h"

#include "db/database.h"
#include "db/error.h"
#include "db/statement.h"

#include <QRegularExpression>

namespace db {

QStringList split_script(const QString& script) {
  QStringList out;
  QString terminator = QStringLiteral(";");
  QString current;
  const qsizetype n = script.size();
  qsizetype i = 0;
  // Ends the statement collected so far. Blank text is dropped, and a SET TERM line only changes
  // the terminator: after `SET TERM ^ ;` a ';' inside a trigger body is ordinary text.
  auto flush = [&] {
    const QString s = current.trimmed();
    current.clear();
    if (s.isEmpty()) return;
    static const QRegularExpression set_term(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const auto m = set_term.match(s);
    if (m.hasMatch()) {
      terminator = m.captured(1);
      return;
    }
    out << s;
  };
  while (i < n) {
    const QChar c = script[i];
    if (c == QLatin1Char('-') && i + 1 < n && script[i + 1] == QLatin1Char('-')) {
      while (i < n && script[i] != QLatin1Char('\n')) ++i;
      continue;
    }
    if (c == QLatin1Char('/') && i + 1 < n && script[i + 1] == QLatin1Char('*')) {
      const qsizetype end = script.indexOf(QStringLiteral("*/"), i + 2);
      i = end < 0 ? n : end + 2;
      continue;
    }
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      qsizetype j = i + 1;
      while (j < n) {
        // A doubled quote stands for one quote inside the text: in 'it''s; ok' the pair is stepped
        // over, so the ';' does not end the statement.
        if (script[j] == c) {
          if (j + 1 < n && script[j + 1] == c) {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      current += script.mid(i, j - i + 1);
      i = j + 1;
      continue;
    }
    if (script.mid(i, terminator.size()) == terminator) {
      flush();
      i += terminator.size();
      continue;
    }
    current += c;
    ++i;
  }
  // The last statement may come without a terminator.
  flush();
  return out;
}

void run_script(Database& database, const QString& script) {
  Statement statement(database);
  for (const QString& sql : split_script(script)) {
    try {
      statement.execute(sql);
      statement.close();
      database.commit_retaining();
    } catch (const Error& e) {
      database.rollback_retaining();
      // The error keeps its server codes and gains the first 200 characters of the statement that
      // failed.
      throw Error(e.text() + QStringLiteral(" В операторе: ") + sql.left(200), e.gdscodes());
    }
  }
}

}  // namespace db
