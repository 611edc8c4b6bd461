#pragma once
// The one place where text crosses between the program (QString, UTF-16) and the database (WIN1251).

#include <QByteArray>
#include <QString>
#include <string_view>

namespace db {

// Decodes WIN1251 bytes. Every byte has a character, so decoding never fails.
QString from_win1251(std::string_view bytes);
// The same, appended to out.
void append_win1251(QString& out, std::string_view bytes);
// The same, written from `to` on (room for bytes.size() characters); returns the end of what it wrote.
QChar* decode_win1251(std::string_view bytes, QChar* to);

// Encodes to WIN1251. A character the code page cannot hold raises db::EncodingError naming it;
// nothing is ever stored as a substitute character.
QByteArray to_win1251(const QString& text);

// Encodes for ordering only: characters outside the code page become '?'.
QByteArray to_win1251_lossy(const QString& text);

}  // namespace db
