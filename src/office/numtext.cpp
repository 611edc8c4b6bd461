/*
 * Turns typed integers, amounts and dates into normalised text or Russian words, working on
 * characters and whole numbers so that no rounding enters. Amounts in words run in a chain: blanks
 * between digits are dropped, split_amount cuts the text at its separator, number_in_words names
 * the roubles by groups of three digits, and amount_in_words adds the kopecks as figures.
 * money_text is a separate path that truncates to two decimals. Bad integers and dates throw,
 * while an amount that cannot be put in words gives an empty text. No state is kept between calls.
 */
#include "office/numtext.h"

#include <QDate>
#include <QLocale>

#include <array>
#include <stdexcept>

namespace office {

namespace {

const std::array<const char*, 10> kUnitsMasculine = {"", "один", "два", "три", "четыре", "пять", "шесть", "семь",
                                                     "восемь", "девять"};
const std::array<const char*, 10> kUnitsFeminine = {"", "одна", "две", "три", "четыре", "пять", "шесть", "семь",
                                                    "восемь", "девять"};
const std::array<const char*, 10> kTeens = {"десять", "одиннадцать", "двенадцать", "тринадцать", "четырнадцать",
                                            "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать",
                                            "девятнадцать"};
// The entries for 0 and 1 are empty: no tens word is needed below ten, and 10 to 19 come whole
// from kTeens.
const std::array<const char*, 10> kTens = {"", "", "двадцать", "тридцать", "сорок", "пятьдесят", "шестьдесят",
                                           "семьдесят", "восемьдесят", "девяносто"};
const std::array<const char*, 10> kHundreds = {"", "сто", "двести", "триста", "четыреста", "пятьсот", "шестьсот",
                                               "семьсот", "восемьсот", "девятьсот"};

// One group of three digits in words, each followed by a blank.
QString group_words(int n, bool feminine) {
  QString words;
  const auto add = [&](const char* w) {
    if (*w) words += QString::fromUtf8(w) + u' ';
  };
  add(kHundreds[n / 100]);
  const int tens = n / 10 % 10, units = n % 10;
  if (tens == 1) {
    add(kTeens[units]);
  } else {
    add(kTens[tens]);
    add(feminine ? kUnitsFeminine[units] : kUnitsMasculine[units]);
  }
  return words;
}

// The form of a counted noun: one (1, 21...), few (2-4, 22-24...) or many (0, 5-20, 25-30...).
const char* counted(int n, const char* one, const char* few, const char* many) {
  const int last2 = n % 100, last = n % 10;
  // Tested before the last digit, which would mislead here: 112 ends in 2 but takes the "many"
  // form, while 122 takes "few".
  if (last2 >= 11 && last2 <= 14) return many;
  if (last == 1) return one;
  if (last >= 2 && last <= 4) return few;
  return many;
}

// Accepts ASCII digits only; QChar::isDigit would also take digits of other scripts.
bool is_digit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

QString without_group_blanks(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool blank = c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009);
    // A run of blanks is dropped only when a digit stands on both sides, so "12 руб" keeps its
    // blank.
    if (blank && !out.isEmpty() && is_digit(out.back())) {
      qsizetype j = i;
      while (j < text.size() && (text[j] == u' ' || text[j] == QChar(0x00A0) || text[j] == QChar(0x202F) ||
                                 text[j] == QChar(0x2009)))
        ++j;
      if (j < text.size() && is_digit(text[j])) {
        // Stops one short of the digit because the loop's own increment follows.
        i = j - 1;
        continue;
      }
    }
    out += c;
  }
  return out;
}

bool all_digits(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

QString pad_left(const QString& text, QChar pad, int width) {
  if (text.size() >= width) return text;
  return QString(width - text.size(), pad) + text;
}

QString int_text(const QString& text) {
  bool ok = false;
  // Base 10 is given, so "007" is 7. A value outside 64 bits also clears ok and throws.
  const qlonglong v = text.trimmed().toLongLong(&ok, 10);
  if (!ok) throw std::invalid_argument(("«" + text + "» не является целым числом").toStdString());
  return QString::number(v);
}

QString money_text(const QString& typed) {
  QString s = without_group_blanks(typed.trimmed());
  if (s.isEmpty()) s = QStringLiteral("0.00");
  if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char(','))) s += QStringLiteral(".00");
  // Two spare zeros make sure that two decimals can be cut below: "12,5" becomes "12,500" and ends
  // as "12.50".
  s += QStringLiteral("00");
  const qsizetype comma = s.indexOf(QLatin1Char(','));
  if (comma >= 0) {
    // The point goes in after the first comma before all commas are removed, so its place is not
    // lost: "12,500", "12,.500", "12.500".
    s.insert(comma + 1, QLatin1Char('.'));
    s.remove(QLatin1Char(','));
  }
  if (s.startsWith(QLatin1Char('.'))) s.prepend(QLatin1Char('0'));
  const qsizetype dot = s.indexOf(QLatin1Char('.'));
  QString fraction = s.mid(dot + 1);
  fraction.remove(QLatin1Char('.'));
  return s.left(dot) + QLatin1Char('.') + fraction.left(2);
}

QString money_text_local(const QString& text, QChar separator) {
  QString s = money_text(text);
  // money_text leaves exactly one point, so this replaces the separator and nothing else.
  s.replace(QLatin1Char('.'), separator);
  return s;
}

QString money_text_local(const QString& text) { return money_text_local(text, system_decimal_separator()); }

QChar system_decimal_separator() {
  const QString d = QLocale::system().decimalPoint();
  return d.isEmpty() ? QLatin1Char('.') : d.front();
}

QString number_in_words(const QString& digits) {
  // Nine digits at most keep toInt within range and the millions group within the three digits
  // group_words can take.
  if (!all_digits(digits) || digits.size() > 9 || (digits.size() > 1 && digits.front() == u'0')) return {};
  const int n = digits.toInt();
  if (n == 0) return QStringLiteral("Ноль ");
  // 21005 splits into 0, 21 and 5 and gives "двадцать одна тысяча пять ".
  const int millions = n / 1000000, thousands = n / 1000 % 1000, units = n % 1000;
  QString words;
  if (millions)
    words += group_words(millions, false) +
             QString::fromUtf8(counted(millions, "миллион", "миллиона", "миллионов")) + u' ';
  if (thousands == 1 && millions == 0)
    words += QStringLiteral("тысяча ");  // a thousand alone is not counted: "тысяча один"
  else if (thousands)
    words += group_words(thousands, true) + QString::fromUtf8(counted(thousands, "тысяча", "тысячи", "тысяч")) + u' ';
  words += group_words(units, false);
  return words;
}

AmountParts split_amount(const QString& text) {
  // The comma is looked for first, so in "1.234,56" the point stays in the roubles part.
  qsizetype p = text.indexOf(u',');
  if (p < 0) p = text.indexOf(u'.');
  if (p < 0) return {text, QStringLiteral("00")};
  const QString kopecks = text.mid(p + 1);
  if (p == 0) return {QStringLiteral("0"), kopecks};
  return {text.left(p), kopecks.isEmpty() ? QStringLiteral("00") : kopecks};
}

QString amount_in_words(const QString& text) {
  const AmountParts parts = split_amount(without_group_blanks(text.trimmed()));
  if (parts.roubles.isEmpty() || parts.kopecks.isEmpty()) return {};
  bool ok = false;
  const qlonglong roubles = parts.roubles.toLongLong(&ok, 10);
  if (!ok || roubles < 0) return {};
  // Going through the number drops leading zeros, which number_in_words refuses: "007" is read as
  // 7. Above 999 999 999 it returns an empty text, passed on below.
  QString words = number_in_words(QString::number(roubles));
  if (words.isEmpty()) return {};
  if (!all_digits(parts.kopecks)) return {};
  // Kopecks are hundredths: one place is tens of kopecks, places beyond two are dropped.
  QString kopecks = (parts.kopecks + QStringLiteral("0")).left(2);
  // "05" is printed as 5, and "5" was already padded to 50.
  if (kopecks != QStringLiteral("00")) kopecks = QString::number(kopecks.toInt());
  words[0] = words[0].toUpper();
  return words + QStringLiteral(" руб. ") + kopecks + QStringLiteral(" коп. ");
}

QString date_in_words(const QString& date_text) {
  static const char* const months[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                       "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
  // The calendar is checked as well as the pattern: "31.02.2024" is invalid and throws.
  const QDate date = QDate::fromString(date_text.trimmed(), QStringLiteral("dd.MM.yyyy"));
  if (!date.isValid())
    throw std::invalid_argument((u'"' + date_text + QStringLiteral("\" - такой даты нет!")).toStdString());
  return QStringLiteral("%1 %2 %3 г.").arg(date.day()).arg(QString::fromUtf8(months[date.month() - 1])).arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString rouble_words(const QString& text) {
  const QString words = amount_in_words(text);
  // None of the number words contains "руб", so the first match is the unit and everything before
  // it is the rouble words.
  const qsizetype at = words.indexOf(QStringLiteral("руб"));
  if (at < 0) return {};
  QString roubles = words.left(at);
  while (roubles.endsWith(u' ')) roubles.chop(1);
  return roubles + u' ';
}

}  // namespace office
