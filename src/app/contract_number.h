#pragma once
// Contract numbers as every window shows them: dognum padded with "0" to four digits, then "/"
// and the suffix when it is not 0 (0012, 0012/3, 12345/2); and the way back from such a text.

#include <QString>

namespace app {

QString contract_text(qint64 dognum, qint64 dognumsuff);

struct ContractNumber {
  QString number;      // the number part without leading zeros ("" for 0000)
  QString suffix;      // the part after "/", "0" when there is none
  bool valid = false;  // both parts are whole numbers, so the pair can name a contract
  int dognum = 0;
  int dognumsuff = 0;
};

// Splits the text at its "/" (number before, suffix after), so numbers of any length round-trip.
// A text of fewer than four characters stops the operation with "Не выбран договор!".
// A text that is not a number (typed by hand, or 0000) is returned with valid == false: it names
// no contract.
ContractNumber parse_contract_number(const QString& text);

}  // namespace app
