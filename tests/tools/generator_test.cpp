/*
 * Fills fresh databases with generated demo data and checks the rows with SQL. The DemoData tests
 * share one database that is filled once for the suite and only read, together with the summary
 * the generator returned for it. Most rules are queries that count offending rows and must give 0,
 * while separate checks make sure that the interesting kinds of rows exist at all. The
 * DemoDataSeed tests make their own databases to compare seeds and repeated fills, and the last
 * test covers the ini files that start the program on such a database.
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

// Counts of rows whose identifying numbers repeat; each must be 0.
const char* const kUnique[] = {
    "select count(*) from (select kkmkktid, kkmnum, kkmnumstring from kkm group by 1, 2, 3 having count(*) > 1)",
    "select count(*) from (select dognum, dognumsuff from dogovor group by 1, 2 having count(*) > 1)",
    "select count(*) from (select klientinn from klient group by 1 having count(*) > 1)",
    "select count(*) from (select zaivkanum from zaivka group by 1 having count(*) > 1)",
    "select count(*) from (select eklzzn from eklz group by 1 having count(*) > 1)",
};

// Copies the template, attaches, starts the transaction that the generator writes in, and hands
// the open connection to the caller. The summary is copied out only when the caller passes a
// pointer.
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
  // One fill serves the whole suite because its tests only select. A test that changed rows would
  // affect the ones that run after it.
  static void SetUpTestSuite() {
    demo::Options options;
    options.seed = 7;
    options.clients = 120;
    options.big_pseudonym = 60;
    options.commit_every = 50;
    // release() passes ownership to the static pointer, so TearDownTestSuite has to delete it.
    database_ = generated(options, &summary_).release();
  }
  static void TearDownTestSuite() {
    delete database_;
    database_ = nullptr;
  }
  static qint64 count(const QString& sql, const std::vector<db::Param>& params = {}) {
    return support::exec(*database_, sql, params);
  }
  // Counts by fetching, since these queries return the contracts themselves and not a number. The
  // column values are not looked at.
  static qint64 listed(const QString& sql, const std::vector<db::Param>& params) {
    db::Statement st(*database_);
    st.execute(sql, params);
    qint64 n = 0;
    while (st.fetch()) ++n;
    return n;
  }

  static db::Database* database_;
  static demo::Summary summary_;
};

db::Database* DemoData::database_ = nullptr;
demo::Summary DemoData::summary_;

TEST_F(DemoData, EveryContractIsListedByTheMainWindowJoin) {
  const qint64 contracts = count(QStringLiteral("select count(*) from dogovor"));
  // The whole table is counted, so equality also means that the seed scripts bring no contracts of
  // their own.
  EXPECT_EQ(contracts, summary_.contracts);
  EXPECT_GT(summary_.terminated, 0);
  // The parameter is the contract status, 1 for in force and 2 for terminated. A contract that the
  // query drops, or lists twice, makes the sum below differ from the count of the table.
  const qint64 in_force = listed(demo::sql::kContractsOfStatus, {1});
  const qint64 terminated = listed(demo::sql::kContractsOfStatus, {2});
  EXPECT_EQ(terminated, summary_.terminated);
  EXPECT_EQ(in_force + terminated, contracts);

  const qint64 big = summary_.big_pseudonym_id;
  // ASSERT, because the listing below means nothing without a valid pseudonym id.
  ASSERT_GT(big, 0);
  // 60 is the big_pseudonym option of the suite. The query takes one status at a time, so both
  // lists are added.
  EXPECT_EQ(listed(demo::sql::kContractsOfPseudonym, {big, 1}) + listed(demo::sql::kContractsOfPseudonym, {big, 2}), 60);
}

// Each statement counts the rows that break one rule; every count must be 0.
TEST_F(DemoData, EveryRowKeepsTheRulesOfItsTable) {
  // A rule names what is missing: a client whose klientformid has no row in TypeForm is counted
  // once by the first statement. Such a count is also 0 on an empty table, so these rules say
  // nothing about whether rows exist; other tests check that.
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
  // fromUtf8 is needed because some rules hold Cyrillic literals. EXPECT lets the remaining rules
  // run after a failure, and the statement itself is printed to show which one broke.
  for (const char* rule : rules) EXPECT_EQ(count(QString::fromUtf8(rule)), 0) << rule;
  // The inner query keeps only the groups with more than one row and the outer one counts those
  // groups. A number used by three rows is one group and gives 1; numbers used once drop out and
  // leave 0.
  for (const char* rule : kUnique) EXPECT_EQ(count(QString::fromUtf8(rule)), 0) << rule;
}

TEST_F(DemoData, RegistrationNumbersCarryValidControlDigits) {
  db::Statement st(*database_);
  // The clients with ids 1 and 2 are left out. The short name of the legal form is read along
  // because the expected lengths depend on it.
  st.execute(QStringLiteral("select klientinn, klientogrn, klientkpp, klientrs, klientks, klientbik, typeformshortname "
                            "from klient join \"TypeForm\" on klientformid = typeformid where klientid > 2"));
  int entrepreneurs = 0, organisations = 0;
  while (st.fetch()) {
    const std::string inn = st.text(0).toStdString(), ogrn = st.text(1).toStdString();
    const std::string rs = st.text(3).toStdString(), ks = st.text(4).toStdString(), bik = st.text(5).toStdString();
    // An entrepreneur (ИП) has an INN of 12 digits and an OGRN of 15, an organisation 10 and 13.
    // Checking the control digits alone would not notice a number of the wrong kind.
    const bool entrepreneur = st.text(6) == QStringLiteral("ИП");
    (entrepreneur ? entrepreneurs : organisations)++;
    EXPECT_TRUE(demo::inn_valid(inn)) << inn;
    EXPECT_EQ(inn.size(), entrepreneur ? 12u : 10u) << inn;
    EXPECT_TRUE(demo::ogrn_valid(ogrn)) << ogrn;
    EXPECT_EQ(ogrn.size(), entrepreneur ? 15u : 13u) << ogrn;
    // A KPP has nine characters and belongs to organisations; for an entrepreneur the column holds
    // a single character instead.
    EXPECT_EQ(st.text(2).size(), entrepreneur ? 1 : 9) << st.text(2).toStdString();
    // The key digit of an account is computed together with digits of the BIK, so each account is
    // checked against the BIK of its own row.
    EXPECT_TRUE(demo::settlement_account_valid(rs, bik)) << rs << " " << bik;
    EXPECT_TRUE(demo::correspondent_account_valid(ks, bik)) << ks << " " << bik;
  }
  // Guards the loop above: with no rows, or with one kind of client only, its checks would pass
  // without having tested both cases.
  EXPECT_GT(entrepreneurs, 0);
  EXPECT_GT(organisations, 0);

  // The same statement is executed again once its first result has been read to the end.
  st.execute(QStringLiteral("select eklzzn from eklz"));
  int tapes = 0;
  while (st.fetch()) {
    ++tapes;
    EXPECT_TRUE(demo::ean13_valid(st.text(0).toStdString())) << st.text(0).toStdString();
  }
  // The table is read without a filter, so the summary has to include the replaced tapes as well
  // as the current ones.
  EXPECT_EQ(tapes, summary_.eklz);
}

// Checks only that the less common cases occur, so that the windows have them to show. The exact
// numbers depend on the seed and are left open.
TEST_F(DemoData, ContractsVaryAsInRealUse) {
  EXPECT_GT(count(QStringLiteral("select count(*) from dogovor where dognumsuff > 0")), 0);
  // Registers whose number has a second, textual part. distinct counts a register once, however
  // many contracts it has.
  EXPECT_GT(count(QStringLiteral("select count(distinct dogkkmid) from dogovor d join kkm on dogkkmid = kkmid "
                                 "where kkmnumstring <> ''")), 0);
  // Register models must differ in the length of their numbers, with at least three different
  // lengths among them.
  EXPECT_GE(count(QStringLiteral("select count(distinct kktnumcount) from kkt")), 3);
  EXPECT_GT(count(QStringLiteral("select count(*) from eklz where eklzstat = 0")), 0);  // replaced tapes
  EXPECT_GT(count(QStringLiteral("select count(*) from tto")), 0);
  EXPECT_GT(count(QStringLiteral("select count(*) from zaivka where zaivkastatusid = 1")), 0);
  // zaivkadogid 0 stands for a request without a contract, which is why the rule on request
  // contracts lets 0 pass.
  EXPECT_GT(count(QStringLiteral("select count(*) from zaivka where zaivkaklientid = 2 and zaivkadogid = 0")), 0);
}

// Databases a and b are filled from equal options and c differs only in the seed, so a difference
// between a and b would come from something other than the options.
TEST(DemoDataSeed, TheSameSeedGivesTheSameRows) {
  demo::Options options;
  options.clients = 15;
  options.seed = 5;
  auto a = generated(options);
  auto b = generated(options);
  options.seed = 6;
  auto c = generated(options);
  // The order by fixes the row order. Without it, equal tables could be returned in different
  // orders and compare as unequal.
  const QString clients = QStringLiteral("select klientid, klientname, klientinn, klientogrn, klientrs from klient order by klientid");
  // The joins bring in the register number and its current tape, so the comparison covers these
  // parts and not just the contract row.
  const QString contracts = QStringLiteral("select dogid, dognum, dognumsuff, dogdate, kkmnum, eklzzn from dogovor "
                                           "join kkm on dogkkmid = kkmid join eklz on kkmeklzid = eklzid order by dogid");
  EXPECT_EQ(support::rows_of(*a, clients), support::rows_of(*b, clients));
  EXPECT_EQ(support::rows_of(*a, contracts), support::rows_of(*b, contracts));
  // One differing value anywhere in the rows is enough, so comparing the clients will do for the
  // other seed.
  EXPECT_NE(support::rows_of(*a, clients), support::rows_of(*c, clients));
}

// Filling a database that already holds demo data adds to it without repeating a number.
TEST(DemoDataSeed, ASecondFillKeepsNumbersUnique) {
  demo::Options options;
  options.clients = 30;
  auto database = generated(options);
  // The options are unchanged, so this fill repeats the seed of the first one. Numbers stay unique
  // only if the generator takes account of the rows already there.
  demo::generate(*database, options);
  options.seed = 2;
  demo::generate(*database, options);
  for (const char* rule : kUnique) EXPECT_EQ(support::exec(*database, QString::fromUtf8(rule)), 0) << rule;
  // Three fills of 30 clients make 90, and the two clients with ids 1 and 2 bring the lower bound
  // to 92.
  EXPECT_GE(support::exec(*database, QStringLiteral("select count(*) from klient")), 92);
}

TEST(DemoIni, StartsTheProgramWithTheSavedLoginAndNoPlainPassword) {
  const QString folder = support::scratch_folder();
  const QString ini_path = folder + QStringLiteral("/demo.ini");
  const QString base_path = folder + QStringLiteral("/base.ini");
  // The password contains Cyrillic letters, so the round trip below also covers text outside
  // ASCII.
  ASSERT_TRUE(demo::write_database_ini(ini_path, {QStringLiteral("/data/demo.fdb"), QStringLiteral("/opt/templates/"),
                                                  QStringLiteral("SYSDBA"), QStringLiteral("tайна-42")}));
  ASSERT_TRUE(demo::write_start_ini(base_path, ini_path));

  app::IniFile ini;
  ASSERT_TRUE(ini.open(ini_path));
  EXPECT_EQ(ini.text("options", "base"), QStringLiteral("/data/demo.fdb"));
  // The section is asked for as options above and as Options here, so both spellings have to find
  // it.
  EXPECT_EQ(ini.text("Options", "forms"), QStringLiteral("/opt/templates/"));
  EXPECT_TRUE(ini.boolean("config", "avtosave", false));
  EXPECT_EQ(ini.text("config", "login"), QStringLiteral("SYSDBA"));
  // The stored value must be recognisable as protected and must also turn back into the password
  // that was given.
  EXPECT_TRUE(app::is_protected_secret(ini.text("config", "password")));
  EXPECT_EQ(app::unprotect_secret(ini.text("config", "password")), QStringLiteral("tайна-42"));
  // Searches the raw bytes too, since reading single keys would not show the password standing
  // elsewhere in the file.
  QFile raw(ini_path);
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  EXPECT_FALSE(raw.readAll().contains(QStringLiteral("tайна-42").toUtf8()));

  app::IniFile start;
  ASSERT_TRUE(start.open(base_path));
  // The second file leads to the first: its open key holds the path of the ini file with the
  // login.
  EXPECT_EQ(start.text("config", "open"), ini_path);
}

}  // namespace
