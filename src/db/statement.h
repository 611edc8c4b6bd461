#pragma once

#include "db/error.h"
#include "db/param.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace db {

class Database;

// A statement object bound to the shared attachment and transaction. It runs one statement at a
// time: execute, read the rows one by one, close. Executing again closes what was open first;
// the same text is prepared only once.
class Statement {
 public:
  explicit Statement(Database& database);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Runs sql with the parameters bound to its '?' marks in order. A select opens its cursor
  // (read with fetch); an insert ... returning makes its one row available to fetch.
  void execute(const QString& sql, std::initializer_list<Param> params = {});
  void execute(const QString& sql, const std::vector<Param>& params);

  // Moves to the next row; false at the end of the result.
  bool fetch();
  void close();

  // The characters a text may have at each '?' mark of sql: the width the server described for
  // the column or value it meets; kAnyLength for a text of any length (a blob); 0 for a mark that
  // takes no text. Prepares sql on this statement, closing what was open.
  static constexpr int kAnyLength = -1;
  std::vector<int> text_widths(const QString& sql);

  // Rows changed by the last insert, update or delete.
  qint64 affected_rows() const;

  // Column readers of the current row, by position or by name (case-insensitive). A null reads
  // as 0, as empty text, as an invalid date or time; a text of digits reads as an integer.
  int column_count() const;
  QString column_name(int column) const;
  int column_index(std::string_view name) const;
  bool is_null(int column) const;
  qint64 integer(int column) const;
  QString text(int column) const;
  // text() appended to out, in one piece with what out holds (a long list builds its entries so);
  // a character or whole-number column's text is written straight into out.
  void append_text(int column, QString& out) const;
  // The stored bytes of a character column (its CHAR padding dropped), to order by them as the
  // database orders; empty for a null. Any other column raises db::Error.
  std::string_view stored_text(int column) const;
  QDate date(int column) const;
  QTime time(int column) const;

  bool is_null(std::string_view name) const { return is_null(column_index(name)); }
  qint64 integer(std::string_view name) const { return integer(column_index(name)); }
  QString text(std::string_view name) const { return text(column_index(name)); }
  QDate date(std::string_view name) const { return date(column_index(name)); }
  QTime time(std::string_view name) const { return time(column_index(name)); }

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace db
