/*
 * Runs the database layer against a real Firebird file, and its text helpers on their own. The
 * fixture attaches to a fresh database, starts a transaction and creates the table probe with one
 * row. Statements of a test share that connection, so they see each other's changes before a
 * commit; commit_retaining() and rollback_retaining() settle the changes and keep the transaction
 * open. Failures arrive as db::Error, and several tests go on with the same Statement to show that
 * it still works.
 */
#include "db/database.h"
#include "db/like.h"
#include "db/script.h"
#include "db/statement.h"
#include "db/win1251.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace {

// Used by the fixture and by the second workstation, so both connect as the same user.
const db::Credentials kLogin{QStringLiteral("SYSDBA"), QStringLiteral("x")};

class DbTest : public ::testing::Test {
 protected:
  // The order is fixed: the script needs an open transaction, which needs an attached database.
  // The insert also relies on the table made one statement earlier.
  void SetUp() override {
    path = support::fresh_database();
    database.attach(path, kLogin);
    database.start_transaction();
    db::run_script(database, QStringLiteral(
        "create table probe (id integer, name varchar(40), born date, at_time time, code varchar(10), "
        "amount numeric(15,2));"
        "insert into probe (id, name) values (1, 'ONE');"));
  }
  QString path;
  db::Database database;
};

TEST_F(DbTest, ParametersOfEveryKindRoundTrip) {
  db::Statement st(database);
  // One value of each kind goes through a single call: integer, text with Ё and №, date, time,
  // null, and an integer bound to a numeric column.
  st.execute(QStringLiteral("insert into probe (id, name, born, at_time, code, amount) values (?, ?, ?, ?, ?, ?)"),
             {7, QStringLiteral("ЁЛКА ёлка №5"), QDate(2008, 5, 23), QTime(13, 45, 10), db::null, 12});
  database.commit_retaining();
  st.execute(QStringLiteral("select id, name, born, at_time, code, amount from probe where id = ?"), {7});
  ASSERT_TRUE(st.fetch());
  // Column names are found in either case: the table was created with unquoted names, and both
  // "ID" and "name" have to work.
  EXPECT_EQ(st.integer("ID"), 7);
  EXPECT_EQ(st.text("name"), QStringLiteral("ЁЛКА ёлка №5"));
  EXPECT_EQ(st.date(2), QDate(2008, 5, 23));
  EXPECT_EQ(st.text(2), QStringLiteral("23.05.2008"));
  EXPECT_EQ(st.time(3), QTime(13, 45, 10));
  EXPECT_TRUE(st.is_null(4));
  // A null reads as empty text and as 0, so only is_null() tells it from a stored empty text or
  // zero.
  EXPECT_EQ(st.text(4), QString());
  EXPECT_EQ(st.integer(4), 0);
  // The text keeps the two decimals of numeric(15,2), giving "12.00", while integer() gives 12.
  EXPECT_EQ(st.text(5), QStringLiteral("12.00"));
  EXPECT_EQ(st.integer(5), 12);
  EXPECT_FALSE(st.fetch());
}

TEST_F(DbTest, TextOfDigitsReadsAsIntegerAndOtherTextIsRefused) {
  db::Statement st(database);
  st.execute(QStringLiteral("select cast(' 0042' as varchar(10)), cast('4A' as varchar(10)) from rdb$database"));
  ASSERT_TRUE(st.fetch());
  // The leading space and zeros are accepted, so ' 0042' gives 42. '4A' must throw rather than
  // stop at the 4.
  EXPECT_EQ(st.integer(0), 42);
  EXPECT_THROW(st.integer(1), db::Error);
}

TEST_F(DbTest, NullDateAndNullIntegerParameters) {
  db::Statement st(database);
  // An invalid QDate has to be stored as null, just like db::null; otherwise the count below would
  // be 0.
  st.execute(QStringLiteral("insert into probe (id, born) values (?, ?)"), {db::null, QDate()});
  st.execute(QStringLiteral("select count(*) from probe where id is null and born is null"));
  ASSERT_TRUE(st.fetch());
  EXPECT_EQ(st.integer(0), 1);
}

TEST_F(DbTest, RollbackRetainingUndoesAndCommitRetainingKeeps) {
  db::Statement st(database);
  st.execute(QStringLiteral("insert into probe (id) values (2)"));
  database.commit_retaining();
  st.execute(QStringLiteral("insert into probe (id) values (3)"));
  // Undoes only what came after the last commit: row 3 goes, while row 2 and the fixture's row 1
  // stay.
  database.rollback_retaining();
  EXPECT_EQ(support::rows_of(database, QStringLiteral("select id from probe order by id")),
            (std::vector<QString>{"1", "2"}));
  // Both kept the transaction open.
  EXPECT_TRUE(database.in_transaction());
}

TEST_F(DbTest, UnrepresentableCharacterIsRefusedBeforeAnythingIsWritten) {
  db::Statement st(database);
  try {
    // Windows-1251 has a code for € but none for ✓, so the error has to name the second of the two
    // signs.
    st.execute(QStringLiteral("insert into probe (id, name) values (?, ?)"), {5, QStringLiteral("ЦЕНА 5€ ✓")});
    FAIL() << "no error";
  } catch (const db::EncodingError& e) {
    EXPECT_TRUE(e.text().contains(QStringLiteral("«✓»"))) << e.text().toStdString();
  }
  // The commit would make any partly written row permanent, so a count of 0 shows that nothing was
  // inserted.
  database.commit_retaining();
  EXPECT_EQ(support::text_of(database, QStringLiteral("select count(*) from probe where id = 5")), "0");
}

TEST_F(DbTest, ServerErrorsCarryTextAndCodes) {
  db::Statement st(database);
  try {
    st.execute(QStringLiteral("select nothing from nowhere"));
    FAIL() << "no error";
  } catch (const db::Error& e) {
    // Firebird turns unquoted names into capitals, so the table appears as NOWHERE in the server's
    // text.
    EXPECT_TRUE(e.text().contains(QStringLiteral("NOWHERE"))) << e.text().toStdString();
    EXPECT_FALSE(e.gdscodes().empty());
  }
  // The statement object is usable again after a failure.
  st.execute(QStringLiteral("select name from probe"));
  ASSERT_TRUE(st.fetch());
  EXPECT_EQ(st.text(0), QStringLiteral("ONE"));
}

// A statement that failed gives no row to read: neither the row of a refused insert ... returning
// nor the last row before a fetch that failed; and it runs the next statement as usual.
TEST_F(DbTest, AFailureLeavesNoRowToRead) {
  db::Statement st(database);
  // The text has 14 characters and the column holds 10, so the server refuses the insert and there
  // is no id to return.
  EXPECT_THROW(st.execute(QStringLiteral("insert into probe (id, code) values (?, ?) returning id"),
                          {30, QStringLiteral("ДЛИННЕЕ ДЕСЯТИ")}),
               db::Error);
  EXPECT_FALSE(st.fetch());

  support::exec(database, QStringLiteral("insert into probe (id, code) values (31, 'X')"));
  // Row 1 has a null code, which casts to null, but the 'X' of row 31 cannot become an integer, so
  // the error comes while rows are being fetched.
  st.execute(QStringLiteral("select id, cast(code as integer) from probe order by id"));
  bool failed = false;
  try {
    while (st.fetch()) {
    }
  } catch (const db::Error&) {
    failed = true;
  }
  ASSERT_TRUE(failed);
  // Reading has to throw here; returning a value would pass off an earlier row as the current one.
  EXPECT_THROW(st.integer(0), db::Error);

  st.execute(QStringLiteral("select name from probe where id = 1"));
  ASSERT_TRUE(st.fetch());
  EXPECT_EQ(st.text(0), QStringLiteral("ONE"));
}

TEST_F(DbTest, InsertReturningGivesTheNewRow) {
  db::Statement st(database);
  // The returned row is read through fetch() like that of a select, and there is exactly one.
  st.execute(QStringLiteral("insert into probe (id, name) values (?, ?) returning id, name"), {9, QStringLiteral("Я")});
  ASSERT_TRUE(st.fetch());
  EXPECT_EQ(st.integer(0), 9);
  EXPECT_EQ(st.text(1), QStringLiteral("Я"));
  EXPECT_FALSE(st.fetch());
}

// One statement object keeps its input message between executes: values that change kind or
// outgrow the room of the last message must still arrive whole.
TEST_F(DbTest, RepeatedExecuteTakesValuesOfNewKindsAndLengths) {
  db::Statement st(database);
  const QString insert = QStringLiteral("insert into probe (id, name, code) values (?, ?, ?)");
  const QString forty(40, QChar(0x0416));  // Ж, the column's full width
  st.execute(insert, {20, QStringLiteral("A"), QStringLiteral("X")});
  // A null takes the place of a text, and code grows from one character to the ten its column
  // allows.
  st.execute(insert, {21, db::null, QStringLiteral("XXXXXXXXXX")});
  // The id now comes as text instead of an integer, the name grows from one character to forty,
  // and code becomes null.
  st.execute(insert, {QStringLiteral("22"), forty, db::null});
  st.execute(insert, {23, QStringLiteral("B"), QStringLiteral("Y")});
  // Two refusals: 41 characters for a column of 40, then two values for three marks. The insert
  // after them shows that neither spoils the statement.
  EXPECT_THROW(st.execute(insert, {24, forty + QStringLiteral("Ж"), QStringLiteral("Z")}), db::Error);
  EXPECT_THROW(st.execute(insert, {25, QStringLiteral("C")}), db::Error);
  st.execute(insert, {26, QStringLiteral("D"), QStringLiteral("W")});
  database.commit_retaining();
  // rows_of() joins the columns with a bar and shows null as nothing, hence "21||XXXXXXXXXX". Rows
  // 24 and 25 must be absent.
  EXPECT_EQ(support::rows_of(database, QStringLiteral("select id, name, code from probe where id >= 20 order by id")),
            (std::vector<QString>{"20|A|X", "21||XXXXXXXXXX", "22|" + forty + "|", "23|B|Y", "26|D|W"}));
}

// A text of any length goes into a text blob, also past what a string value can carry; into a
// string column such a text is refused with the layer's own message.
TEST_F(DbTest, LongTextsGoWholeIntoTextBlobs) {
  db::run_script(database, QStringLiteral("create table notes (id integer, body blob sub_type text);"));
  db::Statement st(database);
  const QString insert = QStringLiteral("insert into notes (id, body) values (?, ?)");
  const QString longest(32765, QChar(0x0416));
  // This makes 32765 + 2 + 40000 = 72767 characters, well past the limit. The different letters at
  // the join would show a piece lost or repeated there.
  const QString longer = longest + QStringLiteral("ЁЯ") + QString(40000, QLatin1Char('x'));
  st.execute(insert, {1, QStringLiteral("КОРОТКО")});
  st.execute(insert, {2, longer});
  // Exactly at the limit of 32765, where the handling of string values and of longer texts meets.
  st.execute(insert, {3, longest});
  st.execute(QStringLiteral("update notes set body = ? where id = 1"), {longer + QStringLiteral("!")});
  database.commit_retaining();
  st.execute(QStringLiteral("select id, body from notes order by id"));
  std::vector<QString> bodies;
  while (st.fetch()) bodies.push_back(st.text(1));
  EXPECT_EQ(bodies, (std::vector<QString>{longer + QStringLiteral("!"), longer, longest}));

  try {
    st.execute(QStringLiteral("insert into probe (id, name) values (?, ?)"), {5, longer});
    FAIL();
  } catch (const db::Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Текст длиннее 32765 знаков нельзя записать."));
  }
}

TEST_F(DbTest, TextWidthsOfTheMarksFollowTheColumns) {
  db::run_script(database, QStringLiteral("create table notes (id integer, body blob sub_type text);"));
  db::Statement st(database);
  // One number for each mark: the declared length for a character column, 0 for the integer and
  // the date.
  EXPECT_EQ(st.text_widths(QStringLiteral("insert into probe (id, name, born, code) values (?, ?, ?, ?)")),
            (std::vector<int>{0, 40, 0, 10}));
  EXPECT_EQ(st.text_widths(QStringLiteral("update notes set body = ? where id = ?")),
            (std::vector<int>{db::Statement::kAnyLength, 0}));
  // In a condition the width comes from the column compared with. The list follows the marks, not
  // the table, so code with 10 comes before name with 40.
  EXPECT_EQ(st.text_widths(QStringLiteral("select id from probe where code = ? and name = ?")),
            (std::vector<int>{10, 40}));
}

// The stored bytes of a character column, as the database orders by them, and a text appended
// in one piece: a VARCHAR, a padded CHAR, a null, and a column that holds no characters.
TEST_F(DbTest, StoredTextsAreTheColumnsBytesAndAppendAsTheirText) {
  db::Statement st(database);
  st.execute(QStringLiteral("select name, cast('ЯЖ' as char(4) character set win1251), code, amount from probe "
                            "where id = ?"),
             {1});
  ASSERT_TRUE(st.fetch());
  EXPECT_EQ(st.stored_text(0), "ONE");
  // These are the windows-1251 codes of Я and Ж. The cast to char(4) pads the value with two
  // spaces, which must not be returned.
  EXPECT_EQ(st.stored_text(1), "\xDF\xC6");
  EXPECT_EQ(st.stored_text(2), "");
  // The amount is null in this row too, so it is the type of the column that is refused, not its
  // value.
  EXPECT_THROW(st.stored_text(3), db::Error);
  QString out = QStringLiteral("> ");
  // Appending keeps what is already in the text. The null code and the null amount add nothing, so
  // only ONE and ЯЖ follow the "> ".
  for (int c = 0; c < 4; ++c) st.append_text(c, out);
  EXPECT_EQ(out, QStringLiteral("> ONEЯЖ"));
  st.close();
  support::exec(database, QStringLiteral("update probe set amount = 2.5 where id = 1"));
  st.execute(QStringLiteral("select amount from probe where id = 1"));
  ASSERT_TRUE(st.fetch());
  out.clear();
  st.append_text(0, out);
  EXPECT_EQ(out, st.text(0));
  // The value was written as 2.5; the second decimal comes from the scale of the column.
  EXPECT_EQ(out, QStringLiteral("2.50"));
  st.close();
  // Whole numbers of each width, their ends and a null append the text they read as.
  st.execute(QStringLiteral("select cast(0 as smallint), cast(-32768 as smallint), cast(7 as integer), "
                            "cast(-2147483648 as integer), cast(-9223372036854775808 as bigint), "
                            "cast(9223372036854775807 as bigint), cast(null as integer) from rdb$database"));
  ASSERT_TRUE(st.fetch());
  // append_text() and text() have to agree on every column, including the smallest value of each
  // type and the null.
  for (int c = 0; c < st.column_count(); ++c) {
    out = QStringLiteral("> ");
    st.append_text(c, out);
    EXPECT_EQ(out, QStringLiteral("> ") + st.text(c)) << c;
  }
  // Pins one value outright, since the loop compares two results of the same layer. This number
  // has no positive counterpart in 64 bits, so it cannot be formatted by negating it first.
  EXPECT_EQ(st.text(4), QStringLiteral("-9223372036854775808"));
}

TEST_F(DbTest, LikeParametersMatchWildcardsLiterally) {
  support::exec(database, QStringLiteral("insert into probe (id, name) values (10, '50%_OFF')"));
  support::exec(database, QStringLiteral("insert into probe (id, name) values (11, '50XXOFF')"));
  // The escape clause names the backslash because the patterns have to mark literal wildcards with
  // the same character.
  const auto ids = [&](const QString& pattern) {
    return support::rows_of(database, QStringLiteral("select id from probe where name like ? escape '\\' order by id"),
                            {pattern});
  };
  // Unescaped, the pattern would become '%%_%', which matches every name that is not empty, so
  // rows 1 and 11 would appear as well.
  EXPECT_EQ(ids(db::like_contains(QStringLiteral("%_"))), (std::vector<QString>{"10"}));
  EXPECT_EQ(ids(db::like_starts(QStringLiteral("50"))), (std::vector<QString>{"10", "11"}));
}

TEST_F(DbTest, SecondWorkstationFailsAtOnceOnAnUncommittedRowAndSeesOnlyCommittedData) {
  db::Database other;
  other.attach(path, kLogin);
  other.start_transaction();
  db::Statement mine(database);
  mine.execute(QStringLiteral("update probe set name = 'MINE' where id = 1"));  // not committed
  db::Statement theirs(other);
  try {
    // The error has to come at once. A transaction that waited would hang here, because the first
    // update is committed only further down in the same thread.
    theirs.execute(QStringLiteral("update probe set name = 'THEIRS' where id = 1"));
    FAIL() << "no conflict";
  } catch (const db::Error& e) {
    // One failure carries several codes, and has_code() has to find each of them, not just the
    // first.
    EXPECT_TRUE(e.has_code(db::gds::deadlock));
    EXPECT_TRUE(e.has_code(db::gds::update_conflict));
  }
  other.rollback_retaining();
  // Readers are not blocked and see the committed value.
  EXPECT_EQ(support::text_of(other, QStringLiteral("select name from probe where id = 1")), "ONE");
  database.commit_retaining();
  // Between its two reads the second connection neither commits nor rolls back here, yet it sees
  // the new name: it reads what is committed at the moment of the select.
  EXPECT_EQ(support::text_of(other, QStringLiteral("select name from probe where id = 1")), "MINE");
}

TEST(Win1251, EveryByteRoundTripsAndCyrillicMapsToItsCodes) {
  std::string all;
  // Zero is left out. The range includes 0x98, to which windows-1251 assigns no character, and
  // that byte has to survive the round trip too.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(db::to_win1251(db::from_win1251(all)).toStdString(), all);
  // А to я run without a gap from C0 to FF, while Ё, ё and № lie outside that range at A8, B8 and
  // B9.
  EXPECT_EQ(db::to_win1251(QStringLiteral("АЯаяЁё№")), QByteArray("\xC0\xDF\xE0\xFF\xA8\xB8\xB9"));
}

TEST(Script, SplitsOnTerminatorsKeepingQuotesAndTriggerBodies) {
  // The SET TERM lines only switch the terminator and are not statements, so four parts remain:
  // the table, the insert, the trigger and the select.
  const QStringList parts = db::split_script(QStringLiteral(
      "create table a (x varchar(5)); -- a comment; with a semicolon\n"
      "insert into a values ('x;y');\n"
      "SET TERM ^ ;\n"
      "create trigger t for a before insert as begin new.x = 'z'; end^\n"
      "SET TERM ; ^\n"
      "select 1 from rdb$database;"));
  ASSERT_EQ(parts.size(), 4);
  EXPECT_EQ(parts[1], QStringLiteral("insert into a values ('x;y')"));
  // While ^ is the terminator, the semicolon inside the trigger body does not split it, and the ^
  // itself is removed from the part.
  EXPECT_TRUE(parts[2].endsWith(QStringLiteral("end")));
}

}  // namespace
