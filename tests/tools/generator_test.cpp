/*
 * Checks the demo data by running SQL on real databases that demo::generate has filled.
 * generated() attaches a fresh copy, fills it and hands back the open database; the DemoData
 * fixture does so once and shares that database, with the generator's own tallies, among tests
 * that only read. These count rows that break a rule and expect 0, or set a count from the tables
 * against a tally. The DemoDataSeed tests fill databases of their own to compare seeds and
 * repeated fills, and the last test writes two ini files and reads them back.
 */
#include "contract_list_sql.h"
#include "demo_ini.h"
#include "generator.h"
#include "russian_numbers.h"

#include "app/ini_file.h"
#include "app/secret.h"
#include "db/statement.h"
#include "support/test_database.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

const db::Credentials kLogin{QStringLiteral("SYSDBA"), QStringLiteral("x")};
// The day the suite's data is made around.
const QDate kToday(2026, 6, 15);

// Counts of rows whose identifying numbers repeat; each must be 0.
const char* const kUnique[] = {
    "select count(*) from (select kkmkktid, kkmnum, kkmnumstring from kkm group by 1, 2, 3 having count(*) > 1)",
    "select count(*) from (select dognum, dognumsuff from dogovor group by 1, 2 having count(*) > 1)",
    "select count(*) from (select klientinn from klient group by 1 having count(*) > 1)",
    "select count(*) from (select zaivkanum from zaivka group by 1 having count(*) > 1)",
    "select count(*) from (select eklzzn from eklz group by 1 having count(*) > 1)",
    "select count(*) from (select kkmendnum from kkmend group by 1 having count(*) > 1)",
    "select count(*) from (select aktzeronum from aktzero group by 1 having count(*) > 1)",
    "select count(*) from (select eklzchangenum from eklzchange group by 1 having count(*) > 1)",
};

// Makes one filled database on a file of its own, so two calls never share rows. The transaction
// is started before generate, which gets a database ready for statements. The caller owns the
// result; the tallies are copied out only when a summary is passed.
std::unique_ptr<db::Database> generated(const demo::Options& options, demo::Summary* summary = nullptr) {
  auto database = std::make_unique<db::Database>();
  database->attach(support::fresh_database(), kLogin);
  database->start_transaction();
  const demo::Summary s = demo::generate(*database, options);
  if (summary) *summary = s;
  return database;
}

// One generated database for the suite: 120 clients and a pseudonym with 60 contracts.
class DemoData : public ::testing::Test {
 protected:
  // GoogleTest runs this once, before the first test of the suite, so the costly fill is paid for
  // once. A test that changed rows here would change what the later ones count. The seed and the
  // day are fixed, so the counts below do not depend on when the suite runs.
  static void SetUpTestSuite() {
    demo::Options options;
    options.seed = 7;
    options.clients = 120;
    options.big_pseudonym = 60;
    options.commit_every = 50;
    options.today = kToday;
    // release() gives the ownership to the static pointer; TearDownTestSuite takes it back with
    // delete.
    database_ = generated(options, &summary_).release();
  }
  // Runs after the last test of the suite. The pointer is cleared so that nothing can reach the
  // destroyed database through it.
  static void TearDownTestSuite() {
    delete database_;
    database_ = nullptr;
  }
  // For statements that are themselves a count. An ungrouped count(*) gives one row even on an
  // empty table, so a 0 from here is a real zero and not the 0 that exec returns when there is no
  // row.
  static qint64 count(const QString& sql, const std::vector<db::Param>& params = {}) {
    return support::exec(*database_, sql, params);
  }
  // For list statements, which are run as they stand and fetched to the end. The rows are counted
  // here, so a contract the statement drops lowers the number and one it repeats raises it.
  static qint64 listed(const QString& sql, const std::vector<db::Param>& params) {
    db::Statement st(*database_);
    st.execute(sql, params);
    qint64 n = 0;
    while (st.fetch()) ++n;
    return n;
  }

  // Both are static because the suite-wide set-up fills them before any test object exists.
  static db::Database* database_;
  static demo::Summary summary_;
};

db::Database* DemoData::database_ = nullptr;
demo::Summary DemoData::summary_;

// Sets three sources against each other: the rows of dogovor, the generator's tally and the rows
// the list statement returns. A contract whose related row was missing from a join would still be
// in the table but not in the list, and the sum of the two statuses would fall short.
TEST_F(DemoData, EveryContractIsListedByTheMainWindowJoin) {
  const qint64 contracts = count(QStringLiteral("select count(*) from dogovor"));
  EXPECT_EQ(contracts, summary_.contracts);
  // Without a terminated contract the comparison for status 2 below could pass as 0 against 0.
  EXPECT_GT(summary_.terminated, 0);
  // The parameter is the contract's status: 1 is in force, 2 is terminated. The statement takes
  // one status at a time, hence two calls and a sum.
  const qint64 in_force = listed(demo::sql::kContractsOfStatus, {1});
  const qint64 terminated = listed(demo::sql::kContractsOfStatus, {2});
  EXPECT_EQ(terminated, summary_.terminated);
  EXPECT_EQ(in_force + terminated, contracts);

  const qint64 big = summary_.big_pseudonym_id;
  // Stops the test here, as the id is bound as a parameter below and the counts would mean nothing
  // without it.
  ASSERT_GT(big, 0);
  // The 60 is big_pseudonym from SetUpTestSuite, and the two must change together. The split
  // between the statuses is left open; only their sum is fixed.
  EXPECT_EQ(listed(demo::sql::kContractsOfPseudonym, {big, 1}) + listed(demo::sql::kContractsOfPseudonym, {big, 2}), 60);
}

// Each statement counts the rows that break one rule; every count must be 0.
TEST_F(DemoData, EveryRowKeepsTheRulesOfItsTable) {
  // A "not exists" rule also catches a null reference, since null equals no key. A comparison does
  // not: with a null it is unknown and the row is not counted, which is why kkmnumstring goes
  // through coalesce, so that null has length 0 and fits a kktstringcount of 0. Several rules
  // check a link from both ends, as when a contract names a register and that register must name
  // the same contract and client. "TypeForm" and "sotr" are quoted because Firebird folds unquoted
  // names to upper case.
  const char* const rules[] = {
      // References of clients and contracts.
      "select count(*) from klient where not exists (select 1 from \"TypeForm\" where typeformid = klientformid)",
      "select count(*) from klient where not exists (select 1 from ifns where ifnsid = klientifnsid)",
      "select count(*) from klient where not exists (select 1 from citi where citiid = klientcityid)",
      "select count(*) from klient where not exists (select 1 from descr where descrid = klientdescription)",
      "select count(*) from dogovor where not exists (select 1 from kkm where kkmid = dogkkmid and kkmdogovorid = dogid "
      "and kkmklientid = dogclientid)",
      "select count(*) from dogovor where not exists (select 1 from priceto where pricetoid = dogtaxid)",
      "select count(*) from dogovor where not exists (select 1 from typett where typettid = dogtypettid)",
      "select count(*) from dogovor where not exists (select 1 from typedog where typedogid = dogtypeid)",
      "select count(*) from dogovor where not exists (select 1 from descr where descrid = dogdescrid)",
      "select count(*) from dogovor where not exists (select 1 from typedescr where typedescid = dogtypedescrid)",
      "select count(*) from dogovor where not exists (select 1 from ifns where ifnsid = dogifnsid)",
      "select count(*) from dogovor where not exists (select 1 from klient where klientid = dogclientid "
      "and klientdescription = dogdescrid)",
      // A section belongs to the contract's pseudonym; -1 only where the pseudonym has none.
      "select count(*) from dogovor where dogsektion <> -1 and not exists "
      "(select 1 from subdescr where subdescrid = dogsektion and subdescrdescrid = dogdescrid)",
      "select count(*) from dogovor where dogsektion = -1 and exists (select 1 from subdescr where subdescrdescrid = dogdescrid)",
      // A register, its current parts and its passport.
      "select count(*) from kkm where not exists (select 1 from eklz where eklzid = kkmeklzid and eklzkkmid = kkmid "
      "and eklzstat = 1)",
      "select count(*) from kkm where (select count(*) from eklz where eklzkkmid = kkmid and eklzstat = 1) <> 1",
      "select count(*) from kkm where not exists (select 1 from gologr where gologrid = kkmgpid and gologrtype = 'GR' "
      "and gologrkkmid = kkmid and extract(year from gologryear) = extract(year from kkmdate))",
      "select count(*) from kkm where not exists (select 1 from gologr where gologrid = kkmsoid and gologrtype = 'SO' "
      "and gologrkkmid = kkmid)",
      "select count(*) from kkm where not exists (select 1 from paspver where PASPVER = kkmverpaspid "
      "and paspverkkmid = kkmid and paspvertypekkt = kkmkktid and paspverklientid = kkmklientid)",
      "select count(*) from paspver p where not exists (select 1 from vedver where vedverid = p.paspverprintid "
      "and vedvernameid = 'ПУ' and vedverkktid = p.paspvertypekkt) or not exists (select 1 from vedver where "
      "vedverid = p.paspverfpid and vedvernameid = 'ФП') or not exists (select 1 from vedver where vedverid = "
      "p.paspverspid) or not exists (select 1 from vedver where vedverid = p.paspverdoid) or not exists "
      "(select 1 from vedver where vedverid = p.paspverpppid)",
      "select count(*) from paspver where not exists (select 1 from \"sotr\" where sotrid = paspversotrid)",
      "select count(*) from eklz where not exists (select 1 from kkm where kkmid = eklzkkmid)",
      // Number shapes.
      "select count(*) from kkm join kkt on kkmkktid = kktid where char_length(kkmnum) <> kktnumcount "
      "or char_length(coalesce(kkmnumstring, '')) <> kktstringcount",
      "select count(*) from gologr where char_length(gologrnum) <> 7",
      "select count(*) from paspver where char_length(paspvernum) <> 7 or paspverver <> '01'",
      "select count(*) from eklz where char_length(eklzrn) <> 10 or char_length(eklzzn) <> 13",
      "select count(*) from kkm where kkmrnm is null or kkmrnm = ''",
      "select count(*) from dogovor where dognumsuff not between 0 and 3",
      // Visits and requests.
      "select count(*) from tto where not exists (select 1 from dogovor where dogid = ttodogid) or not exists "
      "(select 1 from \"sotr\" where sotrid = ttomastid)",
      "select count(*) from zaivka where not exists (select 1 from klient where klientid = zaivkaklientid) or not exists "
      "(select 1 from citi where citiid = zaivkacityid) or not exists (select 1 from street where streetid = "
      "zaivkastreetid) or not exists (select 1 from zvkspeed where zvkspeedid = zaivkaspeedid) or not exists "
      "(select 1 from \"sotr\" where sotrid = zaivkamastid)",
      "select count(*) from zaivka where zaivkadogid <> 0 and not exists (select 1 from dogovor where dogid = zaivkadogid)",
      "select count(*) from zaivka where zaivkastatusid = 0 and (zaivkafinishmastid is null or zaivkafinishdate is null)",
  };
  // The statements hold Cyrillic literals, so they are decoded as UTF-8. EXPECT lets the loop go
  // on after a failure, so one run reports all the broken rules, each with its statement.
  for (const char* rule : rules) EXPECT_EQ(count(QString::fromUtf8(rule)), 0) << rule;
  for (const char* rule : kUnique) EXPECT_EQ(count(QString::fromUtf8(rule)), 0) << rule;
}

// Recomputes the control digits of each number read back from the database, so it also covers what
// storing could do to them, such as cutting a number short. Clients with ids up to 2 are left out
// by the query.
TEST_F(DemoData, RegistrationNumbersCarryValidControlDigits) {
  db::Statement st(*database_);
  st.execute(QStringLiteral("select klientinn, klientogrn, klientkpp, klientrs, klientks, klientbik, typeformshortname "
                            "from klient join \"TypeForm\" on klientformid = typeformid where klientid > 2"));
  // Counted to prove at the end that both forms of client were met; otherwise one side of the
  // length checks might never have run.
  int entrepreneurs = 0, organisations = 0;
  while (st.fetch()) {
    const std::string inn = st.text(0).toStdString(), ogrn = st.text(1).toStdString();
    const std::string rs = st.text(3).toStdString(), ks = st.text(4).toStdString(), bik = st.text(5).toStdString();
    // The short name of the legal form decides the expected lengths: for an entrepreneur 12 digits
    // of INN and 15 of OGRN, for an organisation 10 and 13.
    const bool entrepreneur = st.text(6) == QStringLiteral("ИП");
    (entrepreneur ? entrepreneurs : organisations)++;
    EXPECT_TRUE(demo::inn_valid(inn)) << inn;
    EXPECT_EQ(inn.size(), entrepreneur ? 12u : 10u) << inn;
    EXPECT_TRUE(demo::ogrn_valid(ogrn)) << ogrn;
    EXPECT_EQ(ogrn.size(), entrepreneur ? 15u : 13u) << ogrn;
    // An organisation has a KPP of 9 digits. An entrepreneur has none, and the column then holds a
    // single character instead of being empty.
    EXPECT_EQ(st.text(2).size(), entrepreneur ? 1 : 9) << st.text(2).toStdString();
    // The control digit of a bank account is computed together with digits of the bank's BIK, so
    // an account can be judged only with the BIK of its own row.
    EXPECT_TRUE(demo::settlement_account_valid(rs, bik)) << rs << " " << bik;
    EXPECT_TRUE(demo::correspondent_account_valid(ks, bik)) << ks << " " << bik;
  }
  EXPECT_GT(entrepreneurs, 0);
  EXPECT_GT(organisations, 0);

  st.execute(QStringLiteral("select eklzzn from eklz"));
  int tapes = 0;
  while (st.fetch()) {
    ++tapes;
    EXPECT_TRUE(demo::ean13_valid(st.text(0).toStdString())) << st.text(0).toStdString();
  }
  // Shows that the loop met as many tapes as the generator counted, so the check did not pass on
  // an empty or partly filled table.
  EXPECT_EQ(tapes, summary_.eklz);
}

// Lower bounds that keep the rule tests from passing for want of cases: a rule on suffixes,
// replaced tapes or requests proves little if no such row exists. A change to the seed or the
// number of clients may need these looked at again.
TEST_F(DemoData, ContractsVaryAsInRealUse) {
  EXPECT_GT(count(QStringLiteral("select count(*) from dogovor where dognumsuff > 0")), 0);
  // The comparison with '' leaves out registers whose text part is null as well as those where it
  // is empty.
  EXPECT_GT(count(QStringLiteral("select count(distinct dogkkmid) from dogovor d join kkm on dogkkmid = kkmid "
                                 "where kkmnumstring <> ''")), 0);
  EXPECT_GE(count(QStringLiteral("select count(distinct kktnumcount) from kkt")), 3);
  EXPECT_GT(count(QStringLiteral("select count(*) from eklz where eklzstat = 0")), 0);  // replaced tapes
  EXPECT_GT(count(QStringLiteral("select count(*) from tto")), 0);
  EXPECT_GT(count(QStringLiteral("select count(*) from zaivka where zaivkastatusid = 1")), 0);
  // A zaivkadogid of 0 means a request without a contract, which is why the reference rule above
  // skips that value.
  EXPECT_GT(count(QStringLiteral("select count(*) from zaivka where zaivkaklientid = 2 and zaivkadogid = 0")), 0);
}

// What a centre meets on the day: the due items of the registers under contracts in force, and
// the acts, as the generator counted them while it made them.
TEST_F(DemoData, DueItemsAndActsAreAsGenerated) {
  // A common beginning without a where clause: each row that uses it adds its own join first and
  // then its conditions.
  const QString in_force = QStringLiteral("select count(*) from dogovor join kkm on dogkkmid = kkmid ");
  // First day of the month, 2026-06-01 here. Adding a month and taking off a day gives 2026-06-30,
  // so "between", which includes both ends, covers the whole month whatever its length.
  const QDate month(kToday.year(), kToday.month(), 1);
  const struct {
    const char* name;
    QString sql;
    std::vector<db::Param> params;
    int expected;
  } rows[] = {
      {"tape past its end", in_force + "join eklz on kkmeklzid = eklzid where dogstatusid = 1 "
                                       "and dateadd(13 month to eklzdate) < ?",
       {kToday}, summary_.tapes_past_end},
      {"tape ending within 30 days", in_force + "join eklz on kkmeklzid = eklzid where dogstatusid = 1 "
                                                "and dateadd(13 month to eklzdate) between ? and ?",
       {kToday, kToday.addDays(30)}, summary_.tapes_ending_soon},
      {"СО sticker of an earlier year", in_force + "join gologr on kkmsoid = gologrid where dogstatusid = 1 "
                                                   "and gologryear < ?",
       {QDate(kToday.year(), 1, 1)}, summary_.stickers_of_old_year},
      {"no visit this month", QStringLiteral("select count(*) from dogovor where dogstatusid = 1 and not exists "
                                             "(select 1 from tto where ttodogid = dogid and ttodate between ? and ?)"),
       {month, month.addMonths(1).addDays(-1)}, summary_.without_visit},
      {"replacement acts", QStringLiteral("select count(*) from eklzchange where eklzchangenum <> '0'"), {},
       summary_.replacement_acts},
      {"zeroing acts", QStringLiteral("select count(*) from aktzero"), {}, summary_.zeroing_acts},
      {"withdrawal acts", QStringLiteral("select count(*) from kkmend"), {}, summary_.terminated},
  };
  // A tape runs 13 months from its date. One dated 2025-05-14 ends on 2026-06-14 and is past its
  // end on 2026-06-15; one dated 2025-05-15 ends on the day itself and falls in the 30-day row,
  // which reaches to 2026-07-15. The two rows therefore never count the same tape.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A case the generator never made would agree as 0 with 0, so each one must occur.
    EXPECT_GT(row.expected, 0);
    EXPECT_EQ(count(row.sql, row.params), row.expected);
  }
  // One withdrawal act for each terminated contract: the table above compares the rows of kkmend
  // with terminated, and this ties the second tally to it.
  EXPECT_EQ(summary_.withdrawal_acts, summary_.terminated);
  // Most registers are in order.
  EXPECT_LT(summary_.tapes_past_end + summary_.tapes_ending_soon, (summary_.contracts - summary_.terminated) / 3);
}

// The engine plans by the indexes' selectivity, measured when an index is made: on a filled table
// it must not still read as the empty table's.
TEST_F(DemoData, IndexesAreMeasuredOnTheFilledTables) {
  // Firebird keeps an index's selectivity in rdb$statistics and does not refresh it as rows come
  // in, so an index made on an empty table goes on reading 0 until it is measured again. The query
  // counts such indexes on six filled tables, leaving out system ones and taking null as 0. The
  // table names are in upper case, as the engine stores them.
  EXPECT_EQ(count(QStringLiteral("select count(*) from rdb$indices i where coalesce(i.rdb$system_flag, 0) = 0 "
                                 "and coalesce(i.rdb$statistics, 0) = 0 and exists "
                                 "(select 1 from rdb$relations r where r.rdb$relation_name = i.rdb$relation_name "
                                 "and r.rdb$relation_name in ('KLIENT', 'DOGOVOR', 'KKM', 'EKLZ', 'ZAIVKA', 'TTO'))")),
            0);
}

// Each statement counts the rows that break one rule of the dates or the acts; every count must be 0.
TEST_F(DemoData, DatesLieAroundTheDayAndActsAreNumberedInTheirOrder) {
  // Each question mark stands for the day; the casts give a type to a parameter inside dateadd,
  // where no column supplies one. Act numbers are texts and are cast to integers before they are
  // compared, since as texts '10' comes before '9'. A change numbered '0' is not taken as an act.
  // Replacement and zeroing acts are put together by union because they share one run of numbers.
  const char* const rules[] = {
      // Nothing after the day; contracts of the last years, visits and requests of the last months.
      "select count(*) from dogovor where dogdate > ? or dogdate < dateadd(-8 year to cast(? as date))",
      "select count(*) from tto join dogovor on ttodogid = dogid where ttodate > ? "
      "or (dogstatusid = 1 and ttodate < dateadd(-4 month to cast(? as date)))",
      "select count(*) from zaivka where zaivkadate > ? or zaivkafinishdate > ? "
      "or zaivkadate < dateadd(-1 year to cast(? as date))",
      "select count(*) from eklzchange where eklzchangenum <> '0' and eklzchangedate > ?",
      "select count(*) from aktzero where aktzerodate > ?",
      "select count(*) from kkmend where kkmenddate > ?",
      "select count(*) from gologr where gologryear > ?",
      // The acts refer to their register, its tapes and contract.
      "select count(*) from eklzchange c where eklzchangenum <> '0' and not exists (select 1 from eklz o join eklz n "
      "on n.eklzkkmid = o.eklzkkmid where o.eklzid = c.eklzchangeeklz1id and n.eklzid = c.eklzchangeeklz2id "
      "and o.eklzkkmid = c.eklzchangekkmid and n.eklzdate = c.eklzchangedate and o.eklzstat = 0)",
      "select count(*) from aktzero z where not exists (select 1 from eklzchange c where c.eklzchangeid = "
      "z.aktzeroeklzchangeid and (c.eklzchangenum = '0' or (c.eklzchangenum = z.aktzeronum "
      "and c.eklzchangekkmid = z.aktzerokkmid)))",
      "select count(*) from kkmend where not exists (select 1 from dogovor join kkm on dogkkmid = kkmid where "
      "dogid = kkmenddogid and kkmid = kkmendkkmid and dogstatusid = 2 and kkmrnm = kkmendrnm)",
      // Numbers run with the dates: no later act has a smaller number.
      "select count(*) from (select eklzchangenum n, eklzchangedate d from eklzchange where eklzchangenum <> '0' "
      "union select aktzeronum, aktzerodate from aktzero) a join (select eklzchangenum n, eklzchangedate d from "
      "eklzchange where eklzchangenum <> '0' union select aktzeronum, aktzerodate from aktzero) b "
      "on cast(a.n as integer) < cast(b.n as integer) and a.d > b.d",
  };
  for (const char* rule : rules) {
    const QString sql = QString::fromUtf8(rule);
    // Binds the day as many times as the rule has question marks: two for the first rule, three
    // for the one on requests, none for those that only check references. A question mark inside a
    // literal would be counted too, so the rules must not contain one.
    EXPECT_EQ(count(sql, std::vector<db::Param>(static_cast<std::size_t>(sql.count(QLatin1Char('?'))), kToday)), 0)
        << rule;
  }
  // Numbers start at 1 and leave no gap.
  EXPECT_EQ(count(QStringLiteral("select max(cast(kkmendnum as integer)) from kkmend")), summary_.withdrawal_acts);
  // If the distinct numbers are as many as the highest one, none is missing: 1, 2, 3, 3 gives 3
  // and 3, while 1, 2, 4 gives 3 and 4. Distinct is needed because a zeroing act may carry the
  // number of its replacement act. The '0' rows let into the second query cannot raise the
  // maximum.
  EXPECT_EQ(count(QStringLiteral("select count(distinct n) from (select eklzchangenum n from eklzchange where "
                                 "eklzchangenum <> '0' union select aktzeronum from aktzero)")),
            count(QStringLiteral("select max(cast(n as integer)) from (select eklzchangenum n from eklzchange "
                                 "union all select aktzeronum from aktzero)")));
}

// a and b come from equal options on separate copies of the template, c differs in the seed alone.
// The ids are among the compared columns, so the rows must also be made in the same order.
TEST(DemoDataSeed, TheSameSeedGivesTheSameRows) {
  demo::Options options;
  options.clients = 15;
  options.seed = 5;
  options.today = kToday;
  auto a = generated(options);
  auto b = generated(options);
  options.seed = 6;
  auto c = generated(options);
  // Ordered by id because the lists are compared position by position, and SQL promises no order
  // without it.
  const QString clients = QStringLiteral("select klientid, klientname, klientinn, klientogrn, klientrs from klient order by klientid");
  const QString contracts = QStringLiteral("select dogid, dognum, dognumsuff, dogdate, kkmnum, eklzzn from dogovor "
                                           "join kkm on dogkkmid = kkmid join eklz on kkmeklzid = eklzid order by dogid");
  EXPECT_EQ(support::rows_of(*a, clients), support::rows_of(*b, clients));
  EXPECT_EQ(support::rows_of(*a, contracts), support::rows_of(*b, contracts));
  EXPECT_NE(support::rows_of(*a, clients), support::rows_of(*c, clients));
  const QString acts = QStringLiteral("select eklzchangenum, eklzchangedate, eklzchangekkmid from eklzchange order by 1");
  EXPECT_EQ(support::rows_of(*a, acts), support::rows_of(*b, acts));
}

// Filling a database that already holds demo data adds to it without repeating a number.
TEST(DemoDataSeed, ASecondFillKeepsNumbersUnique) {
  // The second fill repeats the options of the first, seed included, which is where repeated
  // numbers are most to be expected; the third changes the seed. All three go into one database.
  demo::Options options;
  options.clients = 30;
  options.today = kToday;
  auto database = generated(options);
  demo::generate(*database, options);
  options.seed = 2;
  demo::generate(*database, options);
  for (const char* rule : kUnique) EXPECT_EQ(support::exec(*database, QString::fromUtf8(rule)), 0) << rule;
  // Three fills of 30 clients make 90, so the bound asks for at least 2 more than the fills add.
  EXPECT_GE(support::exec(*database, QStringLiteral("select count(*) from klient")), 92);
}

// Follows the way the settings are found: the start file names the database file, and that one
// holds the paths and the login. Both are written by the demo tool's functions and read with the
// program's own IniFile, so the two sides must agree on sections and keys.
TEST(DemoIni, StartsTheProgramWithTheSavedLoginAndNoPlainPassword) {
  const QString folder = support::scratch_folder();
  const QString ini_path = folder + QStringLiteral("/demo.ini");
  const QString base_path = folder + QStringLiteral("/base.ini");
  // The values are the database, the templates folder, the login and the password, in that order,
  // as the checks below read them back. ASSERT, because nothing further can be read without the
  // file.
  ASSERT_TRUE(demo::write_database_ini(ini_path, {QStringLiteral("/data/demo.fdb"), QStringLiteral("/opt/templates/"),
                                                  QStringLiteral("SYSDBA"), QStringLiteral("tайна-42")}));
  ASSERT_TRUE(demo::write_start_ini(base_path, ini_path));

  app::IniFile ini;
  ASSERT_TRUE(ini.open(ini_path));
  EXPECT_EQ(ini.text("options", "base"), QStringLiteral("/data/demo.fdb"));
  // The section is spelt here with a capital and above without one; both spellings must find it.
  EXPECT_EQ(ini.text("Options", "forms"), QStringLiteral("/opt/templates/"));
  // The fallback is false, so true can come only from the file.
  EXPECT_TRUE(ini.boolean("config", "avtosave", false));
  EXPECT_EQ(ini.text("config", "login"), QStringLiteral("SYSDBA"));
  // The stored value must be in the protected form and must also turn back into the password,
  // Cyrillic letters included; either check alone would miss half of that.
  EXPECT_TRUE(app::is_protected_secret(ini.text("config", "password")));
  EXPECT_EQ(app::unprotect_secret(ini.text("config", "password")), QStringLiteral("tайна-42"));
  QFile raw(ini_path);
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  // Searches the bytes of the whole file, so a plain copy of the password under some other key
  // would be found too.
  EXPECT_FALSE(raw.readAll().contains(QStringLiteral("tайна-42").toUtf8()));

  app::IniFile start;
  ASSERT_TRUE(start.open(base_path));
  EXPECT_EQ(start.text("config", "open"), ini_path);
}

}  // namespace
