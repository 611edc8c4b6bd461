#include "app/client_lists.h"

#include "app/client_entry.h"
#include "app/reference_lists.h"
#include "db/statement.h"
#include "support/printers.h"
#include "support/test_database.h"

namespace {

class ClientListsTest : public support::SessionTest {
 protected:
  void client(int id, const QString& name, int form, int status) {
    exec(QStringLiteral("insert into klient (klientid, klientformid, klientname, klientinn, klientstatus) "
                        "values (?, ?, ?, ?, ?)"),
         {id, form, name.isNull() ? db::Param(db::null) : db::Param(name), QStringLiteral("63%1").arg(id), status});
  }
  // The entries of the joined list sorted by the database, the order the fast list must keep.
  using Entries = std::vector<std::pair<QString, int>>;
  Entries sorted_by_database(const QString& sql, const std::vector<db::Param>& params) {
    db::Statement s(tdm.database());
    s.execute(sql, params);
    Entries items;
    while (s.fetch())
      items.push_back({app::client_entry_three(s.text(0), s.text(4), s.text(1)), static_cast<int>(s.integer(2))});
    return items;
  }
  static Entries entries(const std::vector<app::LookupModel::Item>& items) {
    Entries out;
    for (const auto& i : items) out.push_back({i.text, i.id});
    return out;
  }
};

TEST_F(ClientListsTest, OrderAndMembersAreThoseOfTheSortedJoin) {
  exec(QStringLiteral("insert into \"TypeForm\" (typeformid, typeformshortname) values (2, 'ИП')"));
  const QString names[] = {QStringLiteral("ЯБЛОКО"), QStringLiteral("ЁЛКА"),   QStringLiteral("АБВ"),
                           QStringLiteral("АБ"),     QStringLiteral("ZETA"),   QStringLiteral("alpha"),
                           QStringLiteral("123"),    QStringLiteral("\"ТОРГ\""), QStringLiteral("АБВГ"),
                           QStringLiteral("яблоко"), QStringLiteral("Б В"),    QStringLiteral("№ 5"), QString(),
                           // long names alike in their first sixteen characters, and shorter ones
                           QStringLiteral("ТОРГОВЫЙ ДОМ СЕВЕР"), QStringLiteral("ТОРГОВЫЙ ДОМ СЕВАСТОПОЛЬ"),
                           QStringLiteral("ТОРГОВЫЙ ДОМ СЕВ"), QStringLiteral("ТОРГОВЫЙ ДОМ СЕ"),
                           QStringLiteral("ТОРГОВЫЙ ДОМ СЕВ А")};
  int id = 100;
  for (const QString& name : names) {
    ++id;
    client(id, name, id % 2 ? 1 : 2, id % 3 ? 1 : 0);
  }
  client(++id, QStringLiteral("БЕЗ ФОРМЫ"), 77, 1);  // its legal form is missing: not listed

  db::Statement statement(tdm.database());
  EXPECT_EQ(entries(app::client_entries(statement)), sorted_by_database(app::lists::kClientsAll, {}));
  EXPECT_EQ(entries(app::client_entries(statement, 1)), sorted_by_database(app::lists::kClientsOfStatus, {1}));
  EXPECT_EQ(app::client_entries(statement).size(), std::size(names) + 2);  // and the two seeded clients
}

}  // namespace
