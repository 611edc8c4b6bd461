#include "db/win1251.h"

#include "db/error.h"

#include <QList>

#include <array>

namespace db {
namespace {

// Unicode code points of the bytes 0x80..0xFF. 0x98 has no character in the code page; it maps
// to U+0098 so that any stored byte round-trips.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Unicode code point of every byte, looked up with no branch on the byte.
constexpr std::array<char16_t, 256> kCodePoints = [] {
  std::array<char16_t, 256> points{};
  for (int i = 0; i < 0x80; ++i) points[i] = static_cast<char16_t>(i);
  for (int i = 0; i < 128; ++i) points[0x80 + i] = kHighHalf[i];
  return points;
}();

// Byte for each BMP code point, 0 meaning "not in the code page" (NUL itself is handled apart).
struct ReverseTable {
  // Indexed directly by the UTF-16 unit, which costs 64 KB but needs no search or range check.
  std::array<unsigned char, 0x10000> byte{};
  ReverseTable() {
    for (int i = 1; i < 0x80; ++i) byte[i] = static_cast<unsigned char>(i);
    // The position in the upper half gives the byte: U+0410 stands at index 64, so its byte is
    // 0x80 + 64 = 0xC0.
    for (int i = 0; i < 128; ++i) byte[kHighHalf[i]] = static_cast<unsigned char>(0x80 + i);
  }
};

const ReverseTable& reverse() {
  // Built once, on the first call; the language makes this initialization thread-safe.
  static const ReverseTable table;
  return table;
}

template <typename OnMissing>
QByteArray encode(const QString& text, OnMissing on_missing) {
  // on_missing either returns the byte to store or throws. It is called for each UTF-16 unit, so a
  // character outside the BMP reaches it as two surrogates.
  const auto& table = reverse().byte;
  QByteArray out(text.size(), Qt::Uninitialized);
  char* dst = out.data();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    unsigned char b = table[c];
    // A zero byte means a missing character, except for NUL itself, which is really encoded as 0.
    if (b == 0 && c != 0) b = on_missing(text, i);
    dst[i] = static_cast<char>(b);
  }
  return out;
}

}  // namespace

QChar* decode_win1251(std::string_view bytes, QChar* to) {
  for (const char byte : bytes) *to++ = QChar(kCodePoints[static_cast<unsigned char>(byte)]);
  return to;
}

QString from_win1251(std::string_view bytes) {
  QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  decode_win1251(bytes, out.data());
  return out;
}

void append_win1251(QString& out, std::string_view bytes) {
  const qsizetype at = out.size();
  out.resize(at + static_cast<qsizetype>(bytes.size()));
  decode_win1251(bytes, out.data() + at);
}

QByteArray to_win1251(const QString& text) {
  return encode(text, [](const QString& t, qsizetype i) -> unsigned char {
    // Show the whole character even when it is a surrogate pair.
    QString ch = t.mid(i, t[i].isHighSurrogate() ? 2 : 1);
    // The code is padded to four digits, so a missing é is shown as U+00E9.
    throw EncodingError(QStringLiteral("Символ «%1» (U+%2) нельзя записать в базу данных: "
                                       "кодировка WIN1251 его не содержит. Замените его.")
                            .arg(ch)
                            .arg(QString::number(ch.toUcs4().value(0), 16).toUpper(), 4, QLatin1Char('0')));
  });
}

QByteArray to_win1251_lossy(const QString& text) {
  return encode(text, [](const QString&, qsizetype) -> unsigned char { return '?'; });
}

}  // namespace db
