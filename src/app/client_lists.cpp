#include "app/client_lists.h"

#include "app/client_entry.h"
#include "app/dialogs.h"
#include "app/names_by_id.h"
#include "app/reference_lists.h"
#include "db/like.h"
#include "db/statement.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace app {

namespace {

// A client's place in the order: the first twenty-four bytes of its name as stored (padded with
// zero bytes), where its whole name starts in the pool of names, and the row as read.
struct SortKey {
  quint64 high, low, third;
  std::uint32_t at, size, row;
};

// The rest of a row's entry: its INN follows its name in the pool.
struct RowRest {
  const QString* form;
  std::uint32_t inn_size;
  int id;
};

// How many entries ahead of the one being made its row is fetched into the cache.
constexpr std::size_t kAhead = 16;

// The first byte lands in the highest position, so "AB" gives 0x4142000000000000 and sorts before
// "B". The cast to unsigned keeps Cyrillic bytes above 0x7F from turning negative.
quint64 bytes_as_number(const char* bytes, qsizetype size) {
  quint64 n = 0;
  for (qsizetype b = 0; b < 8; ++b) n = (n << 8) | (b < size ? static_cast<unsigned char>(bytes[b]) : 0u);
  return n;
}

}  // namespace

// The rows are read as stored bytes and sorted by their keys; the texts are made only then, in the
// order shown, so the list's 100 000 texts lie one after another in memory as they are read and
// as they are freed.
std::vector<LookupModel::Item> client_entries(db::Statement& statement, std::optional<int> status) {
  const NamesById forms = names_by_id(statement, kLegalFormNames);

  std::vector<SortKey> keys;
  std::vector<RowRest> rests;
  QByteArray pool;  // every name and INN in the database's bytes, one after another
  if (status)
    statement.execute(kClientRowsOfStatus, {*status});
  else
    statement.execute(kClientRows);
  while (statement.fetch()) {
    // A client whose legal form is missing is not listed, as in the joined lists.
    const auto form = forms.constFind(statement.integer(3));
    if (form == forms.constEnd()) continue;
    const std::string_view name = statement.stored_text(0);
    const std::string_view inn = statement.stored_text(1);
    const auto size = static_cast<qsizetype>(name.size());
    keys.push_back({bytes_as_number(name.data(), size), size > 8 ? bytes_as_number(name.data() + 8, size - 8) : 0u,
                    size > 16 ? bytes_as_number(name.data() + 16, size - 16) : 0u,
                    static_cast<std::uint32_t>(pool.size()), static_cast<std::uint32_t>(size),
                    static_cast<std::uint32_t>(rests.size())});
    rests.push_back({&*form, static_cast<std::uint32_t>(inn.size()), static_cast<int>(statement.integer(2))});
    pool.append(name.data(), size).append(inn.data(), static_cast<qsizetype>(inn.size()));
  }
  statement.close();

  // Sorted by the first twenty-four bytes of the name, then by the whole name, then in the order read.
  const char* bytes = pool.constData();
  std::sort(keys.begin(), keys.end(), [bytes](const SortKey& a, const SortKey& b) {
    if (a.high != b.high) return a.high < b.high;
    if (a.low != b.low) return a.low < b.low;
    if (a.third != b.third) return a.third < b.third;
    if (a.size > 24 || b.size > 24) {
      const int order = std::string_view(bytes + a.at, a.size).compare(std::string_view(bytes + b.at, b.size));
      if (order != 0) return order < 0;
    } else if (a.size != b.size) {
      return a.size < b.size;
    }
    return a.row < b.row;
  });
  std::vector<LookupModel::Item> items;
  items.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The rows are taken out of the read order: ask for the ones a few entries ahead early.
    if (i + kAhead < keys.size()) {
      __builtin_prefetch(&rests[keys[i + kAhead].row]);
      __builtin_prefetch(bytes + keys[i + kAhead].at);
    }
    const SortKey& k = keys[i];
    const RowRest& rest = rests[k.row];
    items.push_back({client_entry_three(std::string_view(bytes + k.at, k.size), *rest.form,
                                        std::string_view(bytes + k.at + k.size, rest.inn_size)),
                     rest.id});
  }
  return items;
}

// The list is completed before the combo is touched. On failure the statement is closed, the combo
// emptied and the exception passed on to the caller.
void fill_client_entries(LookupCombo& combo, db::Statement& statement, std::optional<int> status) {
  std::vector<LookupModel::Item> items;
  try {
    items = client_entries(statement, status);
  } catch (...) {
    statement.close();
    combo.clear_items();
    throw;
  }
  combo.set_items(std::move(items));
}

int find_client_entry(const std::vector<LookupModel::Item>& entries, const QString& name, NameMatch which, int id) {
  int found = -1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const bool match = id > 0 ? entries[i].id == id : client_name_part(entries[i].text) == name;
    if (!match) continue;
    found = static_cast<int>(i);
    // An id match or First ends the search; Last runs on, so for names A, B, A it returns 2 where
    // First returns 0.
    if (id > 0 || which == NameMatch::First) break;
  }
  return found;
}

bool preselect_client(Dialogs& dialogs, LookupCombo& clients, db::Statement& statement, const QString& name,
                      int id) {
  if (const int found = find_client_entry(clients.items(), name, NameMatch::Last, id); found >= 0) {
    clients.setCurrentIndex(found);
    return true;
  }
  dialogs.message(QStringLiteral("Выбранный клиент находится в Черном списке"), QStringLiteral("Предупреждение"),
                  Icon::Warning);
  std::vector<LookupModel::Item> all = clients.items();
  // Marks where the appended clients begin, so the search by id below looks only at them.
  const std::size_t first_appended = all.size();
  statement.execute(lists::kClientNamesContaining, {db::like_contains(name)});
  while (statement.fetch())
    all.push_back({client_entry_two(statement.text(0), statement.text(1)), static_cast<int>(statement.integer(2))});
  statement.close();
  // If the query adds nothing, this is the last of the old entries, or -1 for an empty list.
  int select = static_cast<int>(all.size()) - 1;
  for (std::size_t i = first_appended; id > 0 && i < all.size(); ++i)
    if (all[i].id == id) select = static_cast<int>(i);
  clients.set_items(std::move(all));
  clients.setCurrentIndex(select);
  return false;
}

}  // namespace app
