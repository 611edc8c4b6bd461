#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <cstddef>
#include <variant>

namespace db {

// One statement parameter: integer, text, date, time or null. Ids go in as integers, dates as
// dates, texts as texts; a statement never has a value built into its text.
class Param {
 public:
  enum class Kind { Null, Integer, Text, Date, Time };

  Param(std::nullptr_t) : value_(std::monostate{}) {}
  Param(int v) : value_(static_cast<qint64>(v)) {}
  Param(long v) : value_(static_cast<qint64>(v)) {}
  Param(long long v) : value_(static_cast<qint64>(v)) {}
  Param(const QString& v) : value_(v) {}
  Param(const char* v) : value_(QString::fromUtf8(v)) {}
  Param(QDate v) : value_(v) {}
  Param(QTime v) : value_(v) {}

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  qint64 integer() const { return std::get<qint64>(value_); }
  const QString& text() const { return std::get<QString>(value_); }
  QDate date() const { return std::get<QDate>(value_); }
  QTime time() const { return std::get<QTime>(value_); }

 private:
  std::variant<std::monostate, qint64, QString, QDate, QTime> value_;
};

inline constexpr std::nullptr_t null = nullptr;

}  // namespace db
