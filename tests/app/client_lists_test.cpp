#include "app/client_lists.h"

#include "app/client_entry.h"
#include "app/dialogs.h"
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
                           QStringLiteral("ТОРГОВЫЙ ДОМ СЕВ А"),
                           // and alike in their first twenty-four
                           QStringLiteral("ТОРГОВЫЙ ДОМ СЕВЕРНЫЙ ПУТЬ"), QStringLiteral("ТОРГОВЫЙ ДОМ СЕВЕРНЫЙ ПУТ"),
                           QStringLiteral("ТОРГОВЫЙ ДОМ СЕВЕРНЫЙ ПУ"), QStringLiteral("ТОРГОВЫЙ ДОМ СЕВЕРНЫЙ ПУТЬ 2"),
                           QStringLiteral("ТОРГОВЫЙ ДОМ СЕВЕРНЫЙ ПУ Я")};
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

// Clients whose names share long beginnings, end at and past eight, sixteen and twenty-four
// bytes, and repeat, added in an order unlike the sorted one: clients of one name keep the order
// they were added in.
TEST_F(ClientListsTest, ManyNamesAlikeAreOrderedAsTheDatabaseOrdersThem) {
  const QString starts[] = {QStringLiteral("ООО \""), QStringLiteral("ИП "), QStringLiteral("ТОРГОВЫЙ ДОМ СЕВЕРНЫЙ ПУ"),
                            QStringLiteral("ТОРГОВЫЙ ДОМ "), QString()};
  const QString middles[] = {QStringLiteral("Я"),    QStringLiteral("А"),        QStringLiteral("АБ"),
                             QStringLiteral("ЁЛКА"), QStringLiteral("АБВГДЕЖЗ"), QStringLiteral("1"),
                             QStringLiteral("ZETA"), QStringLiteral("alpha"),    QStringLiteral("АБВГДЕЖЗИ")};
  const QString ends[] = {QString(), QStringLiteral(" 2"), QStringLiteral("Ь"), QStringLiteral("ЬЮ"),
                          QStringLiteral("\"")};
  std::vector<QString> names;
  for (int copy = 0; copy < 2; ++copy)
    for (const QString& end : ends)
      for (const QString& middle : middles)
        for (const QString& start : starts) names.push_back(start + middle + end);
  int id = 1000;
  for (const QString& name : names) client(++id, name, 1, 1);

  db::Statement statement(tdm.database());
  EXPECT_EQ(entries(app::client_entries(statement)),
            sorted_by_database(app::lists::kClientsAll + QStringLiteral(", klientid"), {}));
}

// The opener's client is the first or last entry of its name, or the entry of its id; one not in
// the list is warned of and looked for among every client whose name contains its name.
TEST_F(ClientListsTest, PreselectFindsTheOpenersClientOrAppendsTheClientsNamedLikeIt) {
  client(201, QStringLiteral("ЛЮТИК"), 1, 1);
  client(202, QStringLiteral("ЛЮТИК"), 1, 1);
  client(203, QStringLiteral("ЛЮТИК ЮГ"), 77, 0);  // no legal form, not in use
  client(204, QStringLiteral("БОЛЬШОЙ ЛЮТИК"), 1, 0);
  db::Statement statement(tdm.database());
  const auto entries = app::client_entries(statement, 1);
  const auto at = [&](int id) {
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].id == id) return static_cast<int>(i);
    return -1;
  };
  EXPECT_EQ(app::find_client_entry(entries, QStringLiteral("ЛЮТИК"), app::NameMatch::First), at(201));
  EXPECT_EQ(app::find_client_entry(entries, QStringLiteral("ЛЮТИК"), app::NameMatch::Last), at(202));
  EXPECT_EQ(app::find_client_entry(entries, QStringLiteral("ЛЮТИК"), app::NameMatch::Last, 201), at(201));
  EXPECT_EQ(app::find_client_entry(entries, QStringLiteral("ЛЮТИК ЮГ"), app::NameMatch::First), -1);

  app::LookupCombo clients;
  clients.set_items(entries);
  EXPECT_TRUE(app::preselect_client(dialogs, clients, statement, QStringLiteral("ЛЮТИК")));
  EXPECT_EQ(clients.id_or_stop(), 202);
  EXPECT_EQ(dialogs.shown, std::vector<support::Shown>{});

  // Every client of any status, by name; the appended entry of the opener's id is selected.
  EXPECT_FALSE(app::preselect_client(dialogs, clients, statement, QStringLiteral("ЛЮТИК"), 204));
  EXPECT_EQ(dialogs.texts(), std::vector<QString>{"Выбранный клиент находится в Черном списке"});
  EXPECT_EQ(dialogs.last().caption, QStringLiteral("Предупреждение"));
  const Entries all = ClientListsTest::entries(clients.items());
  ASSERT_GE(all.size(), entries.size());
  const Entries appended(all.begin() + static_cast<std::ptrdiff_t>(entries.size()), all.end());
  EXPECT_EQ(appended, (Entries{{QStringLiteral("БОЛЬШОЙ ЛЮТИК | 63204"), 204},
                               {QStringLiteral("ЛЮТИК | 63201"), 201},
                               {QStringLiteral("ЛЮТИК | 63202"), 202},
                               {QStringLiteral("ЛЮТИК ЮГ | 63203"), 203}}));
  EXPECT_EQ(clients.id_or_stop(), 204);

  // A name as long as the column still makes a pattern; nothing found leaves the last item selected.
  dialogs.clear();
  clients.set_items(entries);
  EXPECT_FALSE(app::preselect_client(dialogs, clients, statement, QString(250, QChar(u'Щ'))));
  EXPECT_EQ(clients.count(), static_cast<int>(entries.size()));
  EXPECT_EQ(clients.currentIndex(), clients.count() - 1);
}

// Client boxes sharing one list: each selects on its own, and a box whose list is changed (the
// black-list search appends to it) leaves the others their list and their choice.
TEST_F(ClientListsTest, BoxesShareOneListUntilOneIsGivenItsOwn) {
  client(201, QStringLiteral("ЛЮТИК"), 1, 1);
  client(202, QStringLiteral("РОМАШКА"), 1, 1);
  client(204, QStringLiteral("БОЛЬШОЙ ЛЮТИК"), 1, 0);
  db::Statement statement(tdm.database());
  QWidget window;
  app::LookupCombo a(&window), b(&window), c(&window);
  app::LookupCombo::share_items({&a, &b, &c}, app::client_entries(statement, 1));
  EXPECT_EQ(a.model(), b.model());
  EXPECT_EQ(b.model(), c.model());
  EXPECT_EQ(a.currentIndex(), 0);
  EXPECT_EQ(c.currentIndex(), 0);
  const Entries shared = entries(a.items());
  b.select_id(202);
  EXPECT_EQ(b.id_or_stop(), 202);
  EXPECT_EQ(a.id_or_stop(), shared.front().second);

  EXPECT_FALSE(app::preselect_client(dialogs, a, statement, QStringLiteral("БОЛЬШОЙ ЛЮТИК"), 204));
  EXPECT_EQ(a.id_or_stop(), 204);
  EXPECT_NE(a.model(), b.model());
  EXPECT_EQ(entries(b.items()), shared);
  EXPECT_EQ(entries(c.items()), shared);
  EXPECT_EQ(b.id_or_stop(), 202);
  c.clear_items();
  EXPECT_EQ(c.count(), 0);
  EXPECT_EQ(entries(b.items()), shared);
}

}  // namespace
