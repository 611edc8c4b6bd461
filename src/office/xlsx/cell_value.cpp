#include "office/xlsx/cell_value.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace office::xlsx {

namespace {

bool plain_number(const QString& text, double& value) {
  qsizetype i = 0;
  if (text.startsWith(QLatin1Char('-'))) i = 1;
  int digits = 0;
  int int_digits = 0;
  int separators = 0;
  for (qsizetype k = i; k < text.size(); ++k) {
    const QChar c = text[k];
    if (c >= u'0' && c <= u'9') {
      ++digits;
      if (separators == 0) ++int_digits;
    } else if ((c == u'.' || c == u',') && separators == 0 && int_digits > 0) {
      ++separators;
    } else {
      return false;
    }
  }
  if (int_digits == 0 || digits > 15) return false;
  if (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(','))) return false;
  // Leading zeros belong to codes and numbers typed as text ("0012"), not to amounts ("0.5").
  if (int_digits > 1 && text[i] == u'0') return false;
  // At most 15 digits and a separator: read as the C locale reads it, the same double as
  // QString::toDouble gives (both round correctly), without its locale machinery.
  char ascii[20];
  std::size_t n = 0;
  for (const QChar c : text) ascii[n++] = c == u',' ? '.' : static_cast<char>(c.unicode());
  const auto [end, error] = std::from_chars(ascii, ascii + n, value);
  return error == std::errc() && end == ascii + n;
}

// dd.mm.yyyy read digit by digit (as QDate::fromString with that format, many times faster: an
// export classifies every cell); an invalid date when the text is not one.
QDate short_date(const QString& text) {
  static constexpr int kDigits[] = {0, 1, 3, 4, 6, 7, 8, 9};
  if (text.size() != 10 || text[2] != u'.' || text[5] != u'.') return {};
  for (int i : kDigits)
    if (text[i] < u'0' || text[i] > u'9') return {};
  const auto digit = [&text](int i) { return text[i].unicode() - u'0'; };
  return QDate(digit(6) * 1000 + digit(7) * 100 + digit(8) * 10 + digit(9), digit(3) * 10 + digit(4),
               digit(0) * 10 + digit(1));
}

}  // namespace

CellValue classify(const QString& text, bool text_only) {
  CellValue v;
  if (text.isEmpty()) return v;
  v.kind = CellValue::Kind::Text;
  v.text = text;
  if (text.startsWith(QLatin1Char('\''))) {
    v.text = text.mid(1);
    return v;
  }
  if (text_only) return v;
  if (plain_number(text, v.number)) {
    v.kind = CellValue::Kind::Number;
    return v;
  }
  if (text.size() == 10) {
    const QDate date = short_date(text);
    if (date.isValid() && date.year() >= 1900) {
      v.kind = CellValue::Kind::Date;
      v.number = date_serial(date);
    }
  }
  return v;
}

double date_serial(const QDate& date) {
  // 01.01.1900 gives 2 and 01.03.1900 gives 61.
  return static_cast<double>(QDate(1899, 12, 30).daysTo(date));
}

bool is_date_format(const QString& format) {
  // Letters inside double quotes are literal text and do not count.
  bool quoted = false;
  for (QChar c : format) {
    if (c == u'"') quoted = !quoted;
    if (quoted) continue;
    const QChar l = c.toLower();
    if (l == u'd' || l == u'y' || l == u'm') return true;
  }
  return false;
}

}  // namespace office::xlsx
