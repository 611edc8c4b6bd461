#pragma once
// The client lists of the client boxes, read fast: a whole list of 100 000 clients is read from
// the client table alone and sorted here, in the database's byte order of the names, instead of
// by a sort of the wide joined rows in the database (which takes as long again as the reading).

#include "app/lookup_combo.h"

#include <optional>
#include <vector>

namespace db {
class Statement;
}

namespace app {

// What the lists read: the legal forms, and the clients unsorted.
inline const QString kLegalFormNames = QStringLiteral("select typeformid, typeformshortname from \"TypeForm\"");
inline const QString kClientRows = QStringLiteral("select klientname, klientinn, klientid, klientformid from klient");
inline const QString kClientRowsOfStatus =
    QStringLiteral("select klientname, klientinn, klientid, klientformid from klient where klientstatus = ?");

// Every client with a legal form, or only those of one klientstatus, as three-part entries
// (name | form | INN) ordered by name as `order by klientname` orders them; clients of one name
// stay in the order read.
std::vector<LookupModel::Item> client_entries(db::Statement& statement, std::optional<int> status = std::nullopt);

// Fills the combo with those entries, the first selected; a failed reading leaves it empty.
void fill_client_entries(LookupCombo& combo, db::Statement& statement, std::optional<int> status = std::nullopt);

}  // namespace app
