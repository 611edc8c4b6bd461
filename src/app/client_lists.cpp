#include "app/client_lists.h"

#include "app/client_entry.h"
#include "db/statement.h"
#include "db/win1251.h"

#include <QByteArray>
#include <QHash>

#include <algorithm>
#include <cstdint>

namespace app {

std::vector<LookupModel::Item> client_entries(db::Statement& statement, std::optional<int> status) {
  QHash<qint64, QString> forms;
  statement.execute(kLegalFormNames);
  while (statement.fetch()) forms.insert(statement.integer(0), statement.text(1));
  statement.close();

  std::vector<LookupModel::Item> read;
  std::vector<QByteArray> names;  // each name in the database's bytes, the sort key
  if (status)
    statement.execute(kClientRowsOfStatus, {*status});
  else
    statement.execute(kClientRows);
  while (statement.fetch()) {
    // A client whose legal form is missing is not listed, as in the joined lists.
    const auto form = forms.constFind(statement.integer(3));
    if (form == forms.constEnd()) continue;
    const QString name = statement.text(0);
    names.push_back(db::to_win1251_lossy(name));
    read.push_back({client_entry_three(name, *form, statement.text(1)), static_cast<int>(statement.integer(2))});
  }
  statement.close();

  // Sorted by the first eight bytes of the name, then by the whole name, then in the order read;
  // the prefixes keep most comparisons within one array.
  struct Key {
    quint64 prefix;
    std::uint32_t row;
  };
  std::vector<Key> keys(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    quint64 prefix = 0;
    const QByteArray& n = names[i];
    for (int b = 0; b < 8; ++b)
      prefix = (prefix << 8) | (b < n.size() ? static_cast<unsigned char>(n[b]) : 0u);
    keys[i] = {prefix, static_cast<std::uint32_t>(i)};
  }
  std::sort(keys.begin(), keys.end(), [&names](const Key& a, const Key& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    const int order = names[a.row].compare(names[b.row]);
    return order != 0 ? order < 0 : a.row < b.row;
  });
  std::vector<LookupModel::Item> items;
  items.reserve(keys.size());
  for (const Key& k : keys) items.push_back(std::move(read[k.row]));
  return items;
}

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

}  // namespace app
