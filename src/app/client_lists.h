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

class Dialogs;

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

// Which of several entries of one name an opener's client is.
enum class NameMatch { First, Last };

// The index of the opener's client among client entries: the entry of `id` when id > 0,
// otherwise the first or the last entry whose name part is `name`; -1 when there is none.
int find_client_entry(const std::vector<LookupModel::Item>& entries, const QString& name, NameMatch which,
                      int id = 0);

// Selects the opener's client (the last of its name) among the combo's entries and returns true.
// When it is not there: warns that it is in the black list, appends every client of any status
// whose name contains `name` as two-part entries, selects the appended entry of `id` or else the
// last item, and returns false.
bool preselect_client(Dialogs& dialogs, LookupCombo& clients, db::Statement& statement, const QString& name,
                      int id = 0);

}  // namespace app
