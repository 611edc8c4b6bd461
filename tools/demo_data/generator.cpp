#include "generator.h"

#include "acts.h"
#include "generator_sql.h"
#include "names.h"
#include "russian_numbers.h"

#include "db/database.h"
#include "db/param.h"
#include "db/statement.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

namespace demo {
namespace {

using db::Param;

QString u(const char* text) { return QString::fromUtf8(text); }
QString ascii(const std::string& digits) { return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size())); }

// splitmix64: small, fast and the same on every platform, unlike the standard distributions.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // n must be above zero, as a remainder by 0 is undefined. Results run from 0 to n - 1.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  int between(int low, int high) { return low + below(high - low + 1); }
  // below(100) gives 0 to 99, so p = 0 never holds and p = 100 always does.
  bool percent(int p) { return below(100) < p; }
  // The span must not be empty. The result refers to the element itself, so it lives as long as
  // the table behind the span.
  template <typename T>
  const T& pick(std::span<const T> items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }
  std::string digits(int n) {
    std::string s(static_cast<std::size_t>(n), '0');
    for (char& c : s) c = static_cast<char>('0' + below(10));
    return s;
  }
  // Both ends can come out: from 1 to 3 January daysTo gives 2, so below(3) adds 0, 1 or 2 days.
  // last must not lie before first.
  QDate date(QDate first, QDate last) {
    return first.addDays(below(static_cast<int>(first.daysTo(last)) + 1));
  }
  // The last hour counts with all its minutes: time(8, 17) runs from 8:00 to 17:59.
  QTime time(int first_hour, int last_hour) {
    const int hour = between(first_hour, last_hour);
    return QTime(hour, below(60));
  }

 private:
  std::uint64_t state_;
};

// n digits of value, left-padded with zeros; higher digits are dropped.
std::string fixed_digits(qint64 value, int n) {
  std::string s(static_cast<std::size_t>(n), '0');
  // Works from the right until the places or the value run out: 42 in 5 places gives 00042, 12345
  // in 3 places gives 345.
  for (int i = n - 1; i >= 0 && value > 0; --i, value /= 10) s[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
  return s;
}

// A counter spread over [0, 10^n) without repeats (multiplying by a number prime to 10 is a
// permutation of the residues), so serial numbers look random but never collide.
std::string spread_digits(qint64 counter, int n) {
  qint64 modulus = 1;
  for (int i = 0; i < n; ++i) modulus *= 10;
  // The counter is reduced before multiplying, which keeps the product small: for 11 digits it
  // stays below 7919 * 10^11 and fits 64 bits. With n = 5, counters 12 and 13 give 95028 and
  // 02947. Values repeat after 10^n counters.
  return fixed_digits((counter % modulus) * 7919 % modulus, n);
}

struct Person {
  QString surname, name, patronymic;
  QString full() const { return surname + QLatin1Char(' ') + name + QLatin1Char(' ') + patronymic; }
  QString initials() const {
    return surname + QLatin1Char(' ') + name.left(1) + QLatin1Char('.') + patronymic.left(1) + QLatin1Char('.');
  }
};

// Builds a man's name and in 40 of 100 cases turns it into a woman's by its endings: ИВАНОВ with
// ИВАНОВИЧ becomes ИВАНОВА with ИВАНОВНА. This needs surnames that take a plain А and patronymics
// that end in ИЧ.
Person person(Rng& rng) {
  const FirstName& first = rng.pick(male_names());
  Person p{u(rng.pick(male_surnames())), u(first.name), u(first.patronymic)};
  if (rng.percent(40)) {
    p.surname += QStringLiteral("А");
    p.name = u(rng.pick(female_names()));
    p.patronymic.chop(2);  // ...ВИЧ -> ...ВНА
    p.patronymic += QStringLiteral("НА");
  }
  return p;
}

// "ООО \"РОМАШКА-ПЛЮС\"" -> "ООО \"Ромашка-Плюс\"": the short name on documents keeps capitals
// only at the start of each word.
QString document_case(const QString& upper, int keep_upper) {
  QString out = upper.left(keep_upper);
  bool start = true;
  for (qsizetype i = keep_upper; i < upper.size(); ++i) {
    const QChar c = upper[i];
    // A letter at a word start is kept as it is, not raised, so the input must already be in
    // capitals. Any non-letter starts a new word: ИВАНОВ И.П. with keep_upper 0 gives Иванов И.П.
    out += start ? c : c.toLower();
    start = !c.isLetter();
  }
  return out;
}

// Code and local part make 10 digits together. A 4-digit code leaves 6, shown as 12-34-56; a
// 3-digit code leaves 7, shown as 123-45-67.
QString phone(Rng& rng, const char* code) {
  const QString c = u(code);
  const std::string local = rng.digits(10 - static_cast<int>(c.size()));
  const QString l = ascii(local);
  const qsizetype head = l.size() - 4;
  return QStringLiteral("8(%1)%2-%3-%4").arg(c, l.left(head), l.mid(head, 2), l.right(2));
}

QString house(Rng& rng) {
  QString h = QString::number(rng.between(1, 150));
  // The second draw happens only when the first fails, so /2 falls on 5 of the remaining 90 in
  // 100, about 4.5 in 100 houses.
  if (rng.percent(10)) h += rng.percent(50) ? QStringLiteral("А") : QStringLiteral("Б");
  else if (rng.percent(5)) h += QStringLiteral("/2");
  return h;
}

// Contracts are signed over the years before the day the data is made around.
constexpr int kContractYears = 8;
// Requests of the last weeks; a few are older.
constexpr int kRecentRequestDays = 42;

// A money amount with two decimals, as the acts' counters hold it.
QString amount(qint64 kopecks) {
  return QStringLiteral("%1.%2").arg(kopecks / 100).arg(kopecks % 100, 2, 10, QLatin1Char('0'));
}

struct TownRow {
  const Town* town;
  qint64 id;
  qint64 ifns;
};

// first_number + count is the next factory number of the model, so add_contract must raise count
// in the stored row and not in a copy.
struct ModelRow {
  const Model* model;
  qint64 id;
  std::array<qint64, 5> components;  // vedverid of ПУ, СП, ФП, ДО, ППП
  qint64 first_number;
  qint64 count = 0;
};

struct PseudonymRow {
  qint64 id;
  std::vector<qint64> subdivisions;  // empty: contracts carry -1
};

struct Employee {
  qint64 id;
  bool master;
};

// One block of keys of a working table, taken from its sequence.
class Keys {
 public:
  Keys(db::Database& database, const QString& sql) : statement_(database), sql_(sql) {}
  qint64 take() {
    // The statement's result is taken as the last key of a fresh block. If a block were 100 keys
    // and the result 500, take would hand out 401 to 500. The starting values 1 and 0 make the
    // first call fetch a block, and keys left over at the end stay unused.
    if (next_ > last_) {
      statement_.execute(sql_);
      statement_.fetch();
      last_ = statement_.integer(0);
      statement_.close();
      next_ = last_ - sql::kKeyBlock + 1;
    }
    return next_++;
  }

 private:
  db::Statement statement_;
  QString sql_;
  qint64 next_ = 1;
  qint64 last_ = 0;
};

// town and pseudonym point into Filler's vectors, so a ClientRow must not be used after those
// vectors have grown. A null pseudonym means the client has none.
struct ClientRow {
  qint64 id;
  const TownRow* town;
  const PseudonymRow* pseudonym;
  QString name_word;  // the organisation's word or the entrepreneur's surname, for place names
  QString kpp;
  QString tel;
  QString signer_position;
};

class Filler {
 public:
  Filler(db::Database& database, const Options& options)
      : db_(database),
        options_(options),
        rng_(options.seed),
        lookup_(database),
        klient_(database),
        eklz_(database),
        gologr_(database),
        paspver_(database),
        kkm_(database),
        dogovor_(database),
        tto_(database),
        zaivka_(database),
        acts_(database),
        today_(options.today.isValid() ? options.today : QDate::currentDate()),
        klient_keys_(database, sql::kKlientKeys),
        dogovor_keys_(database, sql::kDogovorKeys),
        kkm_keys_(database, sql::kKkmKeys),
        eklz_keys_(database, sql::kEklzKeys),
        gologr_keys_(database, sql::kGologrKeys),
        paspver_keys_(database, sql::kPaspverKeys) {}

  Summary run() {
    load_catalogues();
    client_serial_ = integer_of(sql::kCount, {});
    register_serial_ = integer_of(sql::kCountKkm, {});
    next_dognum_ = integer_of(sql::kMaxDognum, {}) + 1;
    next_request_ = integer_of(sql::kMaxZaivkanum, {}) + 1;

    for (int i = 0; i < options_.clients; ++i) {
      const ClientRow client = add_client(pick_town(), pick_pseudonym());
      add_contracts(client, contract_count());
      commit_now_and_then();
    }
    if (options_.big_pseudonym > 0) add_big_pseudonym();
    // Calls from people who are not clients: the stand-in client row, no contract.
    const ClientRow caller{unregistered_client_, &towns_.front(), nullptr, {}, {}, {}, {}};
    for (int i = 0; i < options_.clients / 30; ++i) {
      const TownRow& town = pick_town();
      add_request(caller, 0, town, u(rng_.pick(trade_points())));
    }
    const ActCounts acts = acts_.write(repair_kind_, replacement_kind_);
    summary_.replacement_acts = acts.replacements;
    summary_.zeroing_acts = acts.zeroings;
    summary_.withdrawal_acts = acts.withdrawals;
    db_.commit_retaining();
    // The indexes were made on empty tables: without fresh selectivities the engine plans the
    // program's statements as if every table were empty.
    lookup_.execute(sql::kRecomputeIndexStatistics);
    db_.commit_retaining();
    return summary_;
  }

 private:
  // Reads one number and gives 0 when there is no row. lookup_ is closed before returning because
  // the other helpers run their queries on it too.
  qint64 integer_of(const QString& sql, std::initializer_list<Param> params) {
    lookup_.execute(sql, params);
    const qint64 v = lookup_.fetch() ? lookup_.integer(0) : 0;
    lookup_.close();
    return v;
  }

  // Returns the id of the row found by key, or runs the insert and returns the id it reports. An
  // id of 0 or less counts as not found. The values are evaluated before the call even when the
  // row exists, so random draws among them happen either way.
  qint64 ensure(const QString& find, std::initializer_list<Param> key, const QString& add,
                std::initializer_list<Param> values) {
    if (const qint64 id = integer_of(find, key); id > 0) return id;
    return integer_of(add, values);
  }

  // The constant is stored as text. A missing row or text that is not a number gives 0.
  qint64 constant(int row) {
    lookup_.execute(sql::kConstant, {row});
    const qint64 v = lookup_.fetch() ? lookup_.text(0).trimmed().toLongLong() : 0;
    lookup_.close();
    return v;
  }

  void load_catalogues() {
    in_force_ = constant(2);
    terminated_ = constant(3);
    unregistered_client_ = constant(13);
    no_pseudonym_ = constant(12);
    contract_type_ = constant(9);

    for (const Town& t : towns()) {
      const qint64 city = ensure(sql::kFindCity, {u(t.name)}, sql::kAddCity,
                                 {u(t.name), u(t.type_long), u(t.type_short), u(t.region)});
      const QString ifns_name = QStringLiteral("ИФНС ПО %1. %2").arg(u(t.type_short), u(t.name));
      const QString address = QStringLiteral("%1%2, %3, %4 %5, УЛ ЛЕНИНА, %6")
                                  .arg(u(t.postcode), ascii(rng_.digits(2)), u(t.region), u(t.type_short), u(t.name))
                                  .arg(rng_.between(1, 60));
      const qint64 ifns = ensure(sql::kFindIfns, {ifns_name}, sql::kAddIfns,
                                 {ifns_name, ascii(inn10(std::string(t.tax_code) + "00001")), phone(rng_, t.phone_code),
                                  address, person(rng_).initials(), QStringLiteral("ПН, СР 9.00-17.00"),
                                  QStringLiteral("0"), city});
      towns_.push_back({&t, city, ifns});
    }
    for (const Street& s : streets())
      streets_.push_back(ensure(sql::kFindStreet, {u(s.name), u(s.kind)}, sql::kAddStreet, {u(s.name), u(s.kind)}));
    for (const LegalForm& f : legal_forms())
      forms_.push_back(ensure(sql::kFindForm, {u(f.short_name)}, sql::kAddForm,
                              {u(f.short_name), u(f.long_name), f.charter}));
    for (const char* name : trade_points())
      trade_points_.push_back(ensure(sql::kFindTradePoint, {u(name)}, sql::kAddTradePoint, {u(name)}));
    for (const Activity& a : activities())
      activities_.push_back(ensure(sql::kFindActivity, {u(a.name)}, sql::kAddActivity, {u(a.code), u(a.name)}));
    for (const Tariff& t : tariffs())
      tariffs_.push_back(ensure(sql::kFindTariff, {u(t.short_name)}, sql::kAddTariff,
                                {u(t.name), u(t.short_name), QStringLiteral("dogovor.doc"), u(t.price),
                                 QStringLiteral("0")}));
    load_models();
    for (const Pseudonym& p : pseudonyms()) pseudonyms_.push_back(add_pseudonym(p));
    load_employees();

    const qint64 usual = ensure(sql::kFindSpeed, {QStringLiteral("ОБЫЧНАЯ")}, sql::kAddSpeed,
                                {QStringLiteral("ОБЫЧНАЯ"), QStringLiteral("ОБЫЧ")});
    const qint64 urgent = ensure(sql::kFindSpeed, {QStringLiteral("СРОЧНАЯ")}, sql::kAddSpeed,
                                 {QStringLiteral("СРОЧНАЯ"), QStringLiteral("СРОЧ")});
    speeds_ = {usual, usual, usual, urgent};
    ensure(sql::kFindRequestStatus, {QStringLiteral("ЗАКРЫТА")}, sql::kAddRequestStatus,
           {QStringLiteral("ЗАКРЫТА"), QStringLiteral("ЗАКР")});
    repair_kind_ = constant(34);
    replacement_kind_ = ensure(sql::kFindZeroingKind, {QStringLiteral("ЗАМЕНА ЭКЛЗ")}, sql::kAddZeroingKind,
                               {QStringLiteral("ЗАМЕНА ЭКЛЗ"), QStringLiteral("СНЯТИЕ ПОКАЗАНИЙ СЧЕТЧИКОВ ПРИ ЗАМЕНЕ ЭКЛЗ"),
                                QStringLiteral("АКТ О СНЯТИИ ПОКАЗАНИЙ КОНТРОЛЬНЫХ И СУММИРУЮЩИХ ДЕНЕЖНЫХ СЧЕТЧИКОВ")});
    repair_type_ = ensure(sql::kFindContractType, {QStringLiteral("ТЕХНИЧЕСКОЕ ОБСЛУЖИВАНИЕ И РЕМОНТ")},
                          sql::kAddContractType, {QStringLiteral("ТЕХНИЧЕСКОЕ ОБСЛУЖИВАНИЕ И РЕМОНТ"), 0});
  }

  void load_models() {
    // This order fixes the meaning of ModelRow::components, which add_contract writes to the
    // passport by position.
    static constexpr const char* kComponents[] = {"ПУ", "СП", "ФП", "ДО", "ППП"};
    for (const Model& m : models()) {
      const int letters = static_cast<int>(u(m.letters).size());
      const qint64 id = ensure(sql::kFindModel, {u(m.name)}, sql::kAddModel,
                               {u(m.name), QStringLiteral("01"), u(m.formular), m.digits, letters, 1, letters > 0 ? 1 : 0});
      ModelRow row{&m, id, {}, 0};
      for (std::size_t c = 0; c < 5; ++c) {
        const QString code = u(kComponents[c]);
        row.components[c] = ensure(
            sql::kFindComponent, {id, code}, sql::kAddComponent,
            {id, QStringLiteral("01"), code, u(m.formular) + QStringLiteral("-") + code, QStringLiteral("01"),
             c == 3 ? QStringLiteral("00") : QStringLiteral("01")});
      }
      ensure(sql::kFindModelVersion, {id, QStringLiteral("01")}, sql::kAddModelVersion, {id, QStringLiteral("01")});
      // Factory numbers of a model run up from a point in the lower half of its range, or on from
      // the highest one the database already holds.
      qint64 low = 1;
      for (int i = 1; i < m.digits; ++i) low *= 10;
      // For 7 digits low is 1000000 and the start falls between 1000000 and 4999999, leaving over
      // 5000000 numbers before fixed_digits would drop a leading digit. The draw is made even if
      // the next query replaces it, which keeps later draws the same.
      row.first_number = low + static_cast<qint64>(rng_.next() % static_cast<std::uint64_t>(low * 4));
      lookup_.execute(sql::kHighestFactoryNumber, {id});
      if (lookup_.fetch() && !lookup_.is_null(0)) row.first_number = lookup_.text(0).toLongLong() + 1;
      lookup_.close();
      models_.push_back(row);
    }
    summary_.models = static_cast<int>(models_.size());
  }

  // Sections are looked up by pseudonym id and name together, so two pseudonyms with a section of
  // the same name get separate rows. A pseudonym without sections returns an empty list.
  PseudonymRow add_pseudonym(const Pseudonym& p) {
    const QString name = u(p.name);
    PseudonymRow row{ensure(sql::kFindPseudonym, {name}, sql::kAddPseudonym,
                            {name, phone(rng_, towns().front().phone_code), u(p.manager), QStringLiteral("Г ТОЛЬЯТТИ")}),
                     {}};
    for (const char* sub : p.subdivisions)
      row.subdivisions.push_back(ensure(sql::kFindSubdivision, {row.id, u(sub)}, sql::kAddSubdivision,
                                        {u(sub), phone(rng_, towns().front().phone_code), QStringLiteral("0"), row.id}));
    return row;
  }

  void load_employees() {
    employees_.push_back({constant(5), true});  // the seeded master of contracts
    for (int i = 0; i < 8; ++i) {
      const Person p = person(rng_);
      // The first five employees take positions 0, 1, 0, 1, 0 and count as masters; the last three
      // take positions 2, 3 and 4. positions() must hold at least five entries.
      const char* position = positions()[static_cast<std::size_t>(i < 5 ? (i % 2) : i - 3)];
      // Employees are matched by surname and initials, so a drawn name that is already there
      // reuses that row.
      const qint64 id = ensure(sql::kFindEmployee, {p.initials()}, sql::kAddEmployee,
                               {p.initials(), QString::number(rng_.between(100, 999)),
                                QStringLiteral("Г ТОЛЬЯТТИ, УЛ %1, %2-%3")
                                    .arg(u(rng_.pick(streets()).name))
                                    .arg(rng_.between(1, 120))
                                    .arg(rng_.between(1, 200)),
                                phone(rng_, towns().front().phone_code), u(position),
                                ascii(fixed_digits(i + 18, 3)), rng_.date(QDate(2003, 1, 1), QDate(2008, 12, 31)),
                                p.full()});
      employees_.push_back({id, i < 5});
    }
    summary_.employees = static_cast<int>(employees_.size());
    // The seeded master is always among them, so masters_ is never empty when pick draws from it.
    for (const Employee& e : employees_)
      if (e.master) masters_.push_back(e.id);
  }

  // The 40 in 100 that miss the first branch are spread over all towns, the first included. With 5
  // towns the first gets 60 + 8 = 68 in 100.
  const TownRow& pick_town() {
    return rng_.percent(60) ? towns_.front() : towns_[static_cast<std::size_t>(rng_.below(static_cast<int>(towns_.size())))];
  }

  // Null, meaning no pseudonym, in 70 of 100 cases. The pointer holds only until pseudonyms_
  // grows.
  const PseudonymRow* pick_pseudonym() {
    if (rng_.percent(70)) return nullptr;
    return &pseudonyms_[static_cast<std::size_t>(rng_.below(static_cast<int>(pseudonyms_.size())))];
  }

  // The shares are 70, 18, 7 and 5 in 100, about 1.5 contracts a client: 0.70 + 0.36 + 0.21 + 0.25
  // = 1.52.
  int contract_count() {
    const int r = rng_.below(100);
    if (r < 70) return 1;
    if (r < 88) return 2;
    if (r < 95) return 3;
    return rng_.between(4, 6);
  }

  // The list must not be empty.
  qint64 pick(const std::vector<qint64>& ids) { return ids[static_cast<std::size_t>(rng_.below(static_cast<int>(ids.size())))]; }

  std::size_t pick_form() {
    // ООО, ИП, ЗАО, ОАО, МУП in the order of legal_forms().
    const int r = rng_.below(100);
    // The limits are running totals, giving shares of 50, 35, 8, 5 and 2 in 100.
    if (r < 50) return 0;
    if (r < 85) return 1;
    if (r < 93) return 2;
    if (r < 98) return 3;
    return 4;
  }

  // Adds one client whose tax numbers, bank accounts, names and addresses agree with each other,
  // and returns what its contracts need later. A legal form with charter 0 marks an entrepreneur,
  // which switches the number formats, the names and the signer.
  ClientRow add_client(const TownRow& town, const PseudonymRow* pseudonym) {
    // The serial feeds both the INN and the settlement account. Entrepreneurs use 6 spread digits
    // of it and organisations 5, so the latter have 100000 distinct values per tax code.
    const qint64 serial = client_serial_++;
    const std::size_t form_index = pick_form();
    const LegalForm& form = legal_forms()[form_index];
    const bool entrepreneur = form.charter == 0;
    const std::string tax_code = town.town->tax_code;
    // Serials are counted over all clients so that no two clients share an INN.
    const std::string inn = entrepreneur ? inn12(tax_code + spread_digits(serial, 6))
                                         : inn10(tax_code + spread_digits(serial, 5));
    const int year = rng_.between(2, 10);
    // The digits passed add up to 14 for an entrepreneur (1 + 2 + 2 + 9) and 12 for an
    // organisation (1 + 2 + 2 + 2 + 5), one short of the full length, whose last place is the
    // check digit.
    const std::string ogrn = entrepreneur
                                 ? ogrnip15("3" + fixed_digits(year, 2) + "63" + rng_.digits(9))
                                 : ogrn13("1" + fixed_digits(year, 2) + "63" + tax_code.substr(2, 2) + rng_.digits(5));
    const Bank& bank = rng_.pick(banks());
    // The account has 20 digits: 5 of prefix, 8100, 4 random ones and 7 spread from the serial.
    // The bank's BIK is passed along because the key digit depends on it.
    const std::string rs = keyed_settlement_account(
        std::string(entrepreneur ? "40802" : "40702") + "8100" + rng_.digits(4) + spread_digits(serial, 7), bank.bik);
    // 17 fixed digits and the last three of the 9-digit BIK make 20.
    const std::string ks = keyed_correspondent_account("30101810000000000" + std::string(bank.bik).substr(6, 3), bank.bik);

    const Person head = person(rng_);
    // The empty fields are filled in below, as they differ between entrepreneurs and
    // organisations.
    ClientRow row{klient_keys_.take(), &town, pseudonym, {}, {}, phone(rng_, town.town->phone_code), {}};
    QString name, legal_name, short_name, director_position, basis, accountant;
    if (entrepreneur) {
      row.name_word = head.surname;
      name = u(form.short_name) + QLatin1Char(' ') + head.full();
      legal_name = u(form.long_name) + QLatin1Char(' ') + head.full();
      short_name = u(form.short_name) + QLatin1Char(' ') + document_case(head.initials(), 0);
      director_position = QStringLiteral("ИНДИВИДУАЛЬНЫЙ ПРЕДПРИНИМАТЕЛЬ");
      row.signer_position = QStringLiteral("ПРЕДПРИНИМАТЕЛЬ");
      basis = QStringLiteral("СВИДЕТЕЛЬСТВА");
      accountant = rng_.percent(70) ? head.full() : person(rng_).full();
      row.kpp = QStringLiteral("0");
    } else {
      row.name_word = u(rng_.pick(company_words())) + u(rng_.pick(company_endings()));
      const QString quoted = QLatin1Char('"') + row.name_word + QLatin1Char('"');
      name = u(form.short_name) + QLatin1Char(' ') + quoted;
      legal_name = u(form.long_name) + QLatin1Char(' ') + quoted;
      // The length of the form's short name is kept in capitals, so ООО does not become Ооо.
      short_name = document_case(name, static_cast<int>(u(form.short_name).size()));
      director_position = rng_.percent(70) ? QStringLiteral("ДИРЕКТОР") : QStringLiteral("ГЕНЕРАЛЬНЫЙ ДИРЕКТОР");
      row.signer_position = director_position;
      basis = QStringLiteral("УСТАВА");
      accountant = person(rng_).full();
      // Nine digits: a tax code of 6320 and a draw of 1 give 632001001.
      row.kpp = ascii(tax_code + "01" + fixed_digits(rng_.between(1, 3), 3));
    }
    const QString address = QStringLiteral("%1%2, %3, %4 %5, %6 %7, %8")
                                .arg(u(town.town->postcode), ascii(rng_.digits(2)), u(town.town->region),
                                     u(town.town->type_short), u(town.town->name));
    // address still holds the places %6, %7 and %8. A call with several arguments fills the lowest
    // places left, so street kind, name and house land there, and the same template can serve
    // again for the actual address.
    const QString legal_address = street_address(address);
    const QString actual_address = rng_.percent(70) ? legal_address : street_address(address);
    // Uses the same year as the registration number above, so the date and the number agree.
    const QDate registered = rng_.date(QDate(2000 + year, 1, 1), QDate(2000 + year, 12, 28));

    // Values are bound by position and must follow the parameter order of the SQL text. This holds
    // for the other inserts too.
    klient_.execute(sql::kAddKlient,
                    {row.id, forms_[form_index], town.ifns, town.id, pseudonym ? pseudonym->id : no_pseudonym_, name,
                     ascii(inn), row.kpp, row.tel, legal_name, legal_address, actual_address, head.full(), basis,
                     accountant, QStringLiteral("63"), ascii(rng_.digits(9)), QStringLiteral("0"), QStringLiteral("0"),
                     ascii(ogrn), u(bank.name), ascii(rs), ascii(ks), u(bank.bik), short_name, director_position,
                     QStringLiteral("0"), rng_.percent(95) ? 1 : 0, registered});
    ++summary_.clients;
    return row;
  }

  // Fills the street and house into an address of the form "..., %1 %2, %3".
  QString street_address(const QString& address) {
    const Street& street = rng_.pick(streets());
    const QString h = house(rng_);
    return address.arg(u(street.kind), u(street.name), h);
  }

  // Contracts of one client: the first takes a new number; a later one either takes a new number
  // or the client's last number with the next suffix (up to 3), as a second register at one place.
  void add_contracts(const ClientRow& client, int count) {
    qint64 number = 0;
    int suffix = 0;
    // If the next number is 101, three contracts may come out as 101/0, 101/1 and 102/0. The first
    // pass always takes a new number, so the starting 0 is never written.
    for (int j = 0; j < count; ++j) {
      if (j > 0 && suffix < 3 && rng_.percent(40)) {
        ++suffix;
      } else {
        number = next_dognum_++;
        suffix = 0;
      }
      add_contract(client, number, suffix);
    }
  }

  void add_contract(const ClientRow& client, qint64 number, int suffix) {
    ModelRow& model = pick_model();
    const QDate signed_on = rng_.date(today_.addYears(-kContractYears), today_);
    const QDate made = signed_on.addDays(-rng_.between(10, 400));
    const bool year_only = rng_.percent(10);
    const QDate made_shown = year_only ? QDate(made.year(), 1, 1) : made;
    const qint64 dog = dogovor_keys_.take();
    const qint64 kkm = kkm_keys_.take();
    const qint64 master = pick(masters_);
    // A terminated contract ended some time after its signing, with a withdrawal act.
    const bool ended = rng_.percent(5);
    const QDate ended_on = ended ? rng_.date(std::min(signed_on.addDays(30), today_), today_) : QDate();
    const TownRow& town = rng_.percent(85) ? *client.town : pick_town();
    const ActRegister on{client.id, kkm, dog, master, town.ifns, number, suffix,
                         ascii(spread_digits(register_serial_++, 8))};

    const QDate activated = ended ? rng_.date(signed_on, ended_on) : current_tape_activation();
    if (!ended) count_due_tape(activated);
    const qint64 tape = add_tapes(on, signed_on, activated);
    const qint64 so = add_stickers(kkm, signed_on, ended_on);
    // The ГР sticker carries the register's year of manufacture.
    const qint64 gr = add_gologr(kkm, QStringLiteral("GR"), QDate(made.year(), rng_.between(1, 12), 1), 1);

    const qint64 passport = paspver_keys_.take();
    paspver_.execute(sql::kAddPaspver,
                     {passport, QStringLiteral("01"), ascii(spread_digits(kkm, 7)), signed_on, 1, model.components[0],
                      model.components[1], model.components[2], model.components[3], model.components[4], master,
                      client.id, client.signer_position, model.id, kkm});
    ++summary_.passports;

    const std::string factory = fixed_digits(model.first_number + model.count++, model.model->digits);
    kkm_.execute(sql::kAddKkm, {kkm, made_shown, ascii(factory), u(model.model->letters), model.id, year_only ? 1 : 0,
                                passport, tape, gr, so, QStringLiteral("0"), on.rnm, dog, client.id});
    ++summary_.registers;

    const std::size_t trade_point = static_cast<std::size_t>(rng_.below(static_cast<int>(trade_points_.size())));
    const QString place = u(trade_points()[trade_point]) + QStringLiteral(" \"") + client.name_word + QLatin1Char('"');
    const qint64 section = client.pseudonym && !client.pseudonym->subdivisions.empty() ? pick(client.pseudonym->subdivisions) : -1;
    const QString tel = rng_.percent(50) ? client.tel : rng_.percent(60) ? phone(rng_, town.town->phone_code) : QStringLiteral("0");
    dogovor_.execute(sql::kAddDogovor,
                     {dog, kkm, number, suffix, signed_on, pick(streets_), house(rng_), master, pick(tariffs_), town.id,
                      tel, place, trade_points_[trade_point], client.id, ended ? terminated_ : in_force_,
                      rng_.percent(90) ? contract_type_ : repair_type_, QStringLiteral(" "),
                      client.pseudonym ? client.pseudonym->id : no_pseudonym_, pick(activities_), section,
                      client.kpp, QString(), QString(), QString(), 0, town.ifns});
    ++summary_.contracts;
    if (ended) {
      ++summary_.terminated;
      acts_.add({PendingAct::Kind::Withdrawal, ended_on, on, readings(), 0, 0, false});
    } else if (rng_.percent(4)) {
      // A repair with its zeroing act, and no new tape.
      acts_.add({PendingAct::Kind::Zeroing, rng_.date(std::max(signed_on, today_.addYears(-2)), today_), on, readings(),
                 0, 0, false});
    }

    add_visits(dog, master, signed_on, ended_on);
    if (rng_.percent(15)) add_request(client, dog, town, place);
  }

  // The activation of a register's fitted tape under a contract in force: some of the tapes have
  // ended, some end within the next 30 days, the rest later.
  QDate current_tape_activation() {
    const QDate life_ago = today_.addMonths(-kEklzLifeMonths);
    const int r = rng_.below(100);
    if (r < 8) return rng_.date(life_ago.addDays(-120), life_ago.addDays(-1));
    if (r < 18) return rng_.date(life_ago, life_ago.addDays(30));
    return rng_.date(life_ago.addDays(31), today_);
  }

  // The register's tapes: the fitted one activated on `activated`, and the ones it replaced one
  // service life apart back to the contract's signing (two at most), each replacement with its act.
  // Returns the fitted tape.
  qint64 add_tapes(const ActRegister& on, QDate signed_on, QDate activated) {
    std::vector<QDate> dates{activated};
    for (QDate d = activated.addMonths(-kEklzLifeMonths).addDays(-rng_.between(0, 20));
         d >= signed_on && dates.size() < 3; d = d.addMonths(-kEklzLifeMonths).addDays(-rng_.between(0, 20)))
      dates.insert(dates.begin(), d);
    qint64 tape = 0;
    for (std::size_t i = 0; i < dates.size(); ++i) {
      const bool fitted = i + 1 == dates.size();
      const qint64 previous = tape;
      tape = add_eklz(on.kkm, dates[i], fitted ? 1 : 0);
      if (i > 0) acts_.add({PendingAct::Kind::Replacement, dates[i], on, readings(), previous, tape, rng_.percent(40)});
    }
    return tape;
  }

  void count_due_tape(QDate activated) {
    const QDate end = activated.addMonths(kEklzLifeMonths);
    if (end < today_) ++summary_.tapes_past_end;
    else if (end <= today_.addDays(30)) ++summary_.tapes_ending_soon;
  }

  // The register's СО sticker: under a contract in force mostly of this year (half of those
  // renewing one of last year) and otherwise of last year, due for renewal; under a terminated
  // contract of the year it ended. Returns the fitted sticker.
  qint64 add_stickers(qint64 kkm, QDate signed_on, QDate ended_on) {
    if (ended_on.isValid()) return add_gologr(kkm, QStringLiteral("SO"), QDate(ended_on.year(), ended_on.month(), 1), 1);
    const int year = today_.year();
    const QDate last_year(year - 1, rng_.between(1, 12), 1);
    if (signed_on.year() == year || rng_.percent(75)) {
      const int first_month = signed_on.year() == year ? signed_on.month() : 1;
      if (signed_on.year() < year && rng_.percent(50)) add_gologr(kkm, QStringLiteral("SO"), last_year, 0);
      return add_gologr(kkm, QStringLiteral("SO"), QDate(year, rng_.between(first_month, today_.month()), 1), 1);
    }
    ++summary_.stickers_of_old_year;
    return add_gologr(kkm, QStringLiteral("SO"), last_year, 1);
  }

  // Counter readings before an act.
  Readings readings() {
    const qint64 total = static_cast<qint64>(rng_.between(100000, 99999999));
    return {rng_.between(100, 3000), amount(total), amount(total), amount(total)};
  }

  ModelRow& pick_model() {
    // The older models are the common ones.
    const int r = rng_.below(100);
    // The first three models take 30, 20 and 15 in 100, and the rest share 35 evenly. There must
    // be more than three models, or below would be called with 0.
    const std::size_t i = r < 30 ? 0 : r < 50 ? 1 : r < 65 ? 2 : 3 + static_cast<std::size_t>(rng_.below(static_cast<int>(models_.size()) - 3));
    return models_[i];
  }

  // Both numbers are spread from the row's key, so they differ from tape to tape. The barcode gets
  // 12 digits, a 4 and 11 spread ones, to which EAN-13 adds its check digit.
  qint64 add_eklz(qint64 kkm, QDate activated, int status) {
    const qint64 id = eklz_keys_.take();
    eklz_.execute(sql::kAddEklz, {id, ascii(spread_digits(id, 10)), ascii(ean13("4" + spread_digits(id, 11))),
                                  activated, status, kkm});
    ++summary_.eklz;
    return id;
  }

  qint64 add_gologr(qint64 kkm, const QString& type, QDate year, int status) {
    const qint64 id = gologr_keys_.take();
    gologr_.execute(sql::kAddGologr, {id, ascii(spread_digits(id, 7)), type, year, status, kkm});
    ++summary_.holograms;
    return id;
  }

  // Visits of the contract's last months: this month's (up to today) and the three before, each
  // made or missed; a terminated contract's up to the month it ended.
  void add_visits(qint64 dog, qint64 master, QDate signed_on, QDate ended_on) {
    const QDate last = ended_on.isValid() ? ended_on : today_;
    const QDate month(last.year(), last.month(), 1);
    bool this_month = false;
    for (int back = 3; back >= 0; --back) {
      const QDate first = month.addMonths(-back);
      if (!rng_.percent(back == 0 ? 55 : 65)) continue;
      const QDate day = rng_.date(first, back == 0 ? last : first.addMonths(1).addDays(-1));
      if (day < signed_on) continue;
      tto_.execute(sql::kAddTto, {dog, master, u(rng_.pick(visit_works())), day, QString()});
      ++summary_.visits;
      if (back == 0) this_month = true;
    }
    if (!ended_on.isValid() && !this_month) ++summary_.without_visit;
  }

  void add_request(const ClientRow& client, qint64 dog, const TownRow& town, const QString& place) {
    const bool recent = rng_.percent(80);
    const QDate taken = recent ? rng_.date(today_.addDays(-kRecentRequestDays), today_)
                               : rng_.date(today_.addYears(-1), today_.addDays(-kRecentRequestDays - 1));
    const bool closed = rng_.percent(recent ? 70 : 97);
    const bool assigned = closed || rng_.percent(50);
    const Person caller = person(rng_);
    const qint64 taker = employees_[static_cast<std::size_t>(rng_.below(static_cast<int>(employees_.size())))].id;
    const qint64 technician = pick(masters_);
    zaivka_.execute(sql::kAddZaivka,
                    {next_request_++, rng_.time(8, 17), taken, client.id, client.id == unregistered_client_ ? caller.full() : QString(),
                     u(rng_.pick(request_texts())), pick(streets_), house(rng_), town.id, caller.full(),
                     phone(rng_, town.town->phone_code), pick(speeds_), taken.addDays(rng_.between(0, 3)),
                     rng_.time(9, 17), taker, place, dog, closed ? 0 : 1, assigned ? Param(technician) : Param(db::null),
                     QString(), closed ? Param(technician) : Param(db::null),
                     closed ? Param(std::min(taken.addDays(rng_.between(0, 5)), today_)) : Param(db::null),
                     closed ? Param(rng_.time(9, 18)) : Param(db::null),
                     closed ? QStringLiteral("ВЫПОЛНЕНО") : QString()});
    ++summary_.requests;
  }

  // A chain store with many contracts under one pseudonym: a few clients with about 25 each.
  void add_big_pseudonym() {
    static constexpr const char* kSections[] = {"СУПЕРМАРКЕТЫ", "ГИПЕРМАРКЕТЫ", "МАГАЗИНЫ У ДОМА", "ДИСКАУНТЕРЫ"};
    const Pseudonym chain{"ТОРГОВАЯ СЕТЬ ВОЛГА", "КУЗНЕЦОВА О.В.", kSections};
    // The pointer is taken after the append, since the append can move the rows. Nothing may be
    // added to pseudonyms_ while the loop below uses it.
    pseudonyms_.push_back(add_pseudonym(chain));
    const PseudonymRow* row = &pseudonyms_.back();
    summary_.big_pseudonym_id = row->id;
    summary_.big_pseudonym_name = u(chain.name);
    const int clients = std::max(1, options_.big_pseudonym / 25);
    for (int c = 0; c < clients; ++c) {
      // The remainder goes one each to the first clients: 110 contracts make 4 clients with 28,
      // 28, 27 and 27. Below 50 a single client takes them all.
      const int count = options_.big_pseudonym / clients + (c < options_.big_pseudonym % clients ? 1 : 0);
      add_contracts(add_client(towns_.front(), row), count);
      commit_now_and_then();
    }
  }

  // Counts clients, not rows, and so never splits a client's data between two commits. A retaining
  // commit keeps the transaction open, so work goes on without starting a new one.
  void commit_now_and_then() {
    if (++since_commit_ >= options_.commit_every) {
      db_.commit_retaining();
      since_commit_ = 0;
    }
  }

  db::Database& db_;
  Options options_;
  Rng rng_;
  Summary summary_;
  db::Statement lookup_, klient_, eklz_, gologr_, paspver_, kkm_, dogovor_, tto_, zaivka_;
  Acts acts_;
  QDate today_;
  Keys klient_keys_, dogovor_keys_, kkm_keys_, eklz_keys_, gologr_keys_, paspver_keys_;

  qint64 in_force_ = 0, terminated_ = 0, unregistered_client_ = 0, no_pseudonym_ = 0;
  qint64 contract_type_ = 0, repair_type_ = 0, repair_kind_ = 0, replacement_kind_ = 0;
  std::vector<TownRow> towns_;
  std::vector<qint64> streets_, forms_, trade_points_, activities_, tariffs_, speeds_, masters_;
  std::vector<ModelRow> models_;
  std::vector<PseudonymRow> pseudonyms_;
  std::vector<Employee> employees_;
  qint64 client_serial_ = 0, register_serial_ = 0, next_dognum_ = 1, next_request_ = 1;
  int since_commit_ = 0;
};

}  // namespace

// The Filler lives for this one call, so its statements are gone before the caller detaches the
// database.
Summary generate(db::Database& database, const Options& options) { return Filler(database, options).run(); }

}  // namespace demo
