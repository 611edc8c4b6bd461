/*
 * Checks a live Firebird test database against what the program expects of it: column types read
 * from the system tables, keys filled in on insert, the case of quoted table names, and seeded
 * constants that point at existing rows. The tests send SQL through the session set up by
 * support::SessionTest, so the schema and its seed rows have to be in place before a test body
 * starts.
 */
#include "db/statement.h"
#include "expected_columns.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using schema_test::Kind;

// Firebird's field type codes for each kind the program relies on.
std::set<int> type_codes(Kind kind) {
  // Where two codes are listed, either storage width is accepted: 8 satisfies both Integer and
  // Code, 16 only Integer and 7 only Code.
  switch (kind) {
    case Kind::Integer: return {8, 16};     // INTEGER, BIGINT
    case Kind::Code: return {7, 8};         // SMALLINT, INTEGER
    case Kind::Text: return {37};           // VARCHAR
    case Kind::LongText: return {261};      // BLOB SUB_TYPE TEXT
    case Kind::Date: return {12};
    case Kind::Time: return {13};
  }
  // Reached for a value outside the enumerators; the empty set matches no type, so the column
  // check fails.
  return {};
}

class SchemaTest : public support::SessionTest {};

TEST_F(SchemaTest, EveryTableAndColumnExistsWithItsKind) {
  db::Statement st(tdm.database());
  // A column row names only its domain, so the type comes from rdb$fields. System names are
  // blank-padded, and without trim the map lookup below would miss them.
  st.execute(QStringLiteral(
      "select trim(rf.rdb$relation_name), trim(rf.rdb$field_name), f.rdb$field_type "
      "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
      "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
      "where coalesce(r.rdb$system_flag, 0) = 0"));
  std::map<std::pair<QString, QString>, int> actual;
  while (st.fetch()) actual[{st.text(0), st.text(1)}] = static_cast<int>(st.integer(2));
  for (const auto& e : schema_test::kExpectedColumns) {
    const auto it = actual.find({QString::fromUtf8(e.table), QString::fromUtf8(e.column)});
    // Ends the test because it->second below would dereference end(); a wrong type is merely
    // reported and the loop goes on.
    ASSERT_NE(it, actual.end()) << e.table << "." << e.column << " is missing";
    EXPECT_TRUE(type_codes(e.kind).count(it->second)) << e.table << "." << e.column << " has type " << it->second;
  }
}

TEST_F(SchemaTest, InsertWithoutKeyGetsAFreshKeyAndSameValuesMakeTwoRows) {
  const qint64 first = exec(QStringLiteral("insert into citi (cityname) values ('САМАРА') returning citiid"));
  const qint64 second = exec(QStringLiteral("insert into citi (cityname) values ('САМАРА') returning citiid"));
  EXPECT_GT(first, 0);
  EXPECT_GT(second, first);
  // The seeded rows are not overwritten.
  EXPECT_EQ(exec(QStringLiteral("select count(*) from citi where citiid = 1 and cityname <> 'САМАРА'")), 1);
  EXPECT_GT(exec(QStringLiteral("insert into paspver (paspvernum) values ('1234567') returning PASPVER")), 0);
}

// Firebird folds an unquoted name to upper case, so sotr looks for SOTR and finds no table, while
// the quoted form keeps its case.
TEST_F(SchemaTest, QuotedTablesWorkOnlyQuoted) {
  EXPECT_NO_THROW(text_of(QStringLiteral("select count(*) from \"sotr\"")));
  EXPECT_NO_THROW(text_of(QStringLiteral("select count(*) from \"TypeForm\"")));
  EXPECT_THROW(text_of(QStringLiteral("select count(*) from sotr")), db::Error);
  EXPECT_THROW(text_of(QStringLiteral("select count(*) from typeform")), db::Error);
}

TEST_F(SchemaTest, SeedHoldsTheConstantsAndTheRowsTheyName) {
  EXPECT_EQ(text_of(QStringLiteral("select constprogdata from constprog where constprogname like 'VERBASE'")), "2");
  struct Target {
    int row;
    const char* sql;
  };
  // Here row is a constprogid, and the value stored there becomes the ? of sql. For row 5,
  // constprogdata is read first and must be the sotrid of exactly one row in "sotr".
  const Target targets[] = {
      {2, "select count(*) from statusdog where statusdogid = ?"},
      {3, "select count(*) from statusdog where statusdogid = ?"},
      {4, "select count(*) from citi where citiid = ?"},
      {5, "select count(*) from \"sotr\" where sotrid = ?"},
      {8, "select count(*) from kkt where kktid = ?"},
      {9, "select count(*) from typedog where typedogid = ?"},
      {10, "select count(*) from typett where typettid = ?"},
      {11, "select count(*) from priceto where pricetoid = ?"},
      {12, "select count(*) from descr where descrid = ?"},
      {13, "select count(*) from klient where klientid = ?"},
      {14, "select count(*) from typedescr where typedescid = ?"},
      {15, "select count(*) from ifns where ifnsid = ?"},
      {16, "select count(*) from klient where klientid = ?"},
      {34, "select count(*) from typeaktzero where typeaktzeroid = ?"},
  };
  for (const auto& t : targets) {
    const qint64 id = exec(QStringLiteral("select constprogdata from constprog where constprogid = ?"), {t.row});
    EXPECT_EQ(exec(QString::fromUtf8(t.sql), {id}), 1) << "row " << t.row;
  }
  // Equal values would make the two indistinguishable wherever code compares against them.
  EXPECT_NE(tdm.constants.dogtrue, tdm.constants.dogfalse);
  EXPECT_NE(tdm.constants.cto_open, tdm.constants.klientnotiddog_open);
}

}  // namespace
