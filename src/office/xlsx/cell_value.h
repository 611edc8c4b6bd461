#pragma once
// What a text written into a cell becomes. A spreadsheet program guesses a type for a typed text
// and so turns "08:30" into a fraction of a day, "0012" into 12 and a long factory number into a
// rounded float; the workbooks written here keep such texts exactly as they were given.

#include <QDate>
#include <QString>

namespace office::xlsx {

struct CellValue {
  enum class Kind { Empty, Text, Number, Date };
  Kind kind = Kind::Empty;
  QString text;        // the text of a Text value
  double number = 0;   // a Number, or the serial day number of a Date
};

// An empty text is Empty. A whole or decimal number ("-12", "3.5", "3,5") without leading zeros
// and with at most 15 digits is a Number. A valid date dd.MM.yyyy is a Date. A leading
// apostrophe marks a text ("'123" is the text "123"). Everything else is Text as given.
// With text_only (a cell of the text format "@") every non-empty value is Text, and a leading
// apostrophe is still the mark, not part of the text.
CellValue classify(const QString& text, bool text_only = false);

// The spreadsheet's serial number of a date: days since 30.12.1899.
double date_serial(const QDate& date);

// The number format a date gets in a cell whose own format shows none.
inline const QString kDateNumberFormat = QStringLiteral("dd.mm.yyyy");

// True when a number format shows a date ("dd.mm.yyyy", "d/m/yy"; not "0" or "General").
bool is_date_format(const QString& format);

}  // namespace office::xlsx
