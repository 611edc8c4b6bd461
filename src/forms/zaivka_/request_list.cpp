/*
 * Reads the requests of a chosen kind into a result grid and holds the lookups and checks that go
 * with such a list. A reading first loads the name catalogues into memory, then walks the result
 * row by row, turns the keys of each row into names and writes the cells straight into the text of
 * the new rows. An order key is kept beside each row, and the filled grid is rearranged only when
 * the rows did not come sorted. Sizes learnt by reading or counting stay in Context::list_rows, so
 * that a long list need not be counted again. The statements of the context are shared, so a
 * function closes the one it used once it has its result.
 */
#include "forms/zaivka_/request_list.h"

#include "app/Udmss.h"
#include "app/errors.h"
#include "app/progress.h"
#include "app/result_grid.h"
#include "app/status_bar.h"
#include "app/widgets.h"
#include "db/statement.h"
#include "forms/zaivka_/context.h"
#include "forms/zaivka_/zaivka_sql.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace forms::zaivka {

namespace {

// A row's place in a request list, as `order by z.zaivkanum, z.zaivkaid` puts it.
struct OrderKey {
  // The defaulted comparison goes through the fields in the order they are declared, so moving a
  // field changes the sorting. False sorts before true: a request without a number precedes number
  // 1, whatever its key.
  bool numbered;
  qint64 number, id;
  // Compared last, so requests equal in number and key keep the order of reading.
  int row;  // as read
  auto operator<=>(const OrderKey&) const = default;
};

// Writes exactly two digits, 7 as "07", and moves the caller's pointer past them, so calls can
// follow one another. Expects 0 to 99: higher digits are dropped.
void two_digits(QChar*& out, int n) {
  *out++ = QChar(u'0' + n / 10 % 10);
  *out++ = QChar(u'0' + n % 10);
}

// The name of the key in a column of the current row; none for a null key or one the names lack.
const QString* name_of(const app::NamesById& names, const db::Statement& s, int column) {
  // Tested before the key is read, so that a null is never looked up as if it were a number.
  if (s.is_null(column)) return nullptr;
  const auto found = names.constFind(s.integer(column));
  // The pointer leads into the names themselves, which saves a copy per cell; it holds only while
  // they live unchanged.
  return found == names.constEnd() ? nullptr : &*found;
}

// Room for n more characters at the end of out, to be written through the pointer.
QChar* grown(QString& out, qsizetype n) {
  // The old length is taken before the resize and the pointer after it, since growing may move the
  // text. The pointer is good only until out changes again.
  const qsizetype at = out.size();
  out.resize(at + n);
  return out.data() + at;
}

// The key of a list in Context::list_rows.
std::tuple<int, QDate, QDate> list_key(int kind, QDate from, QDate to) {
  // The open list has no period, so its dates are dropped and its readings and counts share one
  // entry whatever dates are passed.
  return kind == 0 ? std::make_tuple(0, QDate(), QDate()) : std::make_tuple(kind, from, to);
}

}  // namespace

void append_date_text(QString& out, QDate date) {
  if (!date.isValid()) return;
  int year = 0, month = 0, day = 0;
  date.getDate(&year, &month, &day);
  // The direct writing below has room for four year digits only; other years take Qt's slower
  // formatting.
  if (year < 1000 || year > 9999) {
    out += date.toString(app::kDateFormat);
    return;
  }
  // Two digits, a point, two digits, a point and four digits make 10 characters. Each must be
  // written, as resize leaves the new ones without a set value.
  QChar* p = grown(out, 10);
  two_digits(p, day);
  *p++ = u'.';
  two_digits(p, month);
  *p++ = u'.';
  // The year goes out in two halves: 2024 gives 20, then 24.
  two_digits(p, year / 100);
  two_digits(p, year % 100);
}

void append_time_text(QString& out, QTime time) {
  if (!time.isValid()) return;
  // Three pairs of digits and two colons make 8 characters: five past nine gives "09:05:00".
  QChar* p = grown(out, 8);
  two_digits(p, time.hour());
  *p++ = u':';
  two_digits(p, time.minute());
  *p++ = u':';
  two_digits(p, time.second());
}

// The order of the titles is that of RequestColumn and of the cells add_row writes; a column added
// or moved must change in all three places.
void setup_request_grid(app::ResultGrid& grid) {
  grid.set_columns({{QStringLiteral(" № "), 40},
                    {QStringLiteral("Дата"), 70},
                    {QStringLiteral("Клиент"), 150},
                    {QStringLiteral("Заявка "), 200},
                    {QStringLiteral("Адрес "), 200},
                    {QStringLiteral("Статус"), 80},
                    {QStringLiteral("Конт. лицо"), 90},
                    {QStringLiteral("Конт. телефон"), 90},
                    {QStringLiteral("Принял"), 80},
                    {QStringLiteral("Присвоен"), 80},
                    {QStringLiteral("Информ. для механика"), 150},
                    {QStringLiteral("Закрыл"), 80},
                    {QStringLiteral("Проделанная работа"), 150},
                    {QStringLiteral("Дата Закрытия"), 80},
                    {QStringLiteral("Время Закрытия"), 80}});
}

// The four readings run one after another on the same statement, so it must be free when the names
// are loaded. The positions in kRequestNames have to keep the order towns, streets, urgencies,
// employees.
RequestNames::RequestNames(db::Statement& s)
    : towns(app::names_by_id(s, zaivka_sql::kRequestNames[0])),
      streets(app::names_by_id(s, zaivka_sql::kRequestNames[1])),
      urgencies(app::names_by_id(s, zaivka_sql::kRequestNames[2])),
      employees(app::names_by_id(s, zaivka_sql::kRequestNames[3])) {}

// Takes the column positions from the result s holds, so one line serves one result. The names are
// kept by reference and must outlive the line.
RequestLine::RequestLine(const db::Statement& s, const RequestNames& names)
    : id(s.column_index("zaivkaid")),
      number(s.column_index("zaivkanum")),
      date(s.column_index("zaivkadate")),
      client_id(s.column_index("zaivkaklientid")),
      caller(s.column_index("zaivkaklientdescr")),
      klient1(s.column_index("klient1")),
      text(s.column_index("zaivkadescr")),
      town_id(s.column_index("zaivkacityid")),
      street_id(s.column_index("zaivkastreetid")),
      house(s.column_index("zaivkahouse")),
      place(s.column_index("zaivkadescraddr")),
      urgency_id(s.column_index("zaivkaspeedid")),
      taker_id(s.column_index("zaivkamastid")),
      assigned_id(s.column_index("zaivkastartmastid")),
      note(s.column_index("zaivkainfoformast")),
      closer_id(s.column_index("zaivkafinishmastid")),
      work(s.column_index("zaivkawork")),
      closing_date(s.column_index("zaivkafinishdate")),
      closing_time(s.column_index("zaivkafinishtime")),
      names_(names) {}

// Has to be called after each fetch and return true before address, urgency or add_row is used:
// these follow the three pointers without testing them, and the pointers stay on the former row
// until the next call.
bool RequestLine::find_names(const db::Statement& s) {
  town_ = name_of(names_.towns, s, town_id);
  street_ = name_of(names_.streets, s, street_id);
  urgency_ = name_of(names_.urgencies, s, urgency_id);
  return town_ && street_ && urgency_;
}

QString RequestLine::client_text(const db::Statement& s, int unregistered_client) const {
  QString text;
  append_client_text(s, unregistered_client, text);
  return text;
}

void RequestLine::append_client_text(const db::Statement& s, int unregistered_client, QString& out) const {
  s.append_text(s.integer(client_id) == unregistered_client ? caller : klient1, out);
}

QString RequestLine::address(const db::Statement& s) const {
  QString a;
  // The 96 characters are room for the blanks, house and place; a longer address just makes the
  // text grow.
  a.reserve(town_->size() + street_->size() + 96);
  append_address(s, a);
  return a;
}

void RequestLine::append_address(const db::Statement& s, QString& out) const {
  out += *town_;
  out += QLatin1Char(' ');
  out += *street_;
  // The blank is added whatever the column holds, so an empty house leaves two blanks between the
  // street and the place.
  for (int column : {house, place}) {
    out += QLatin1Char(' ');
    s.append_text(column, out);
  }
}

QString RequestLine::employee(const db::Statement& s, int column) const {
  // A missing employee gives an empty text and does not hide the request, unlike a missing town,
  // street or urgency.
  const QString* name = name_of(names_.employees, s, column);
  return name ? *name : QString();
}

// All cells go into the one text that rows keeps, and end_cell marks where each ends. Fourteen
// end_cell calls and the closing end_row, which also stores the request's key, make the fifteen
// columns; a cell without a value must still be ended, or all after it would shift to the left.
void RequestLine::add_row(const db::Statement& s, int unregistered_client, app::GridRows& rows) const {
  QString& t = rows.text();
  const auto employee_cell = [&](int column) {
    if (const QString* name = name_of(names_.employees, s, column)) t += *name;
    rows.end_cell();
  };
  s.append_text(number, t);
  rows.end_cell();
  append_date_text(t, s.date(date));
  rows.end_cell();
  append_client_text(s, unregistered_client, t);
  rows.end_cell();
  s.append_text(text, t);
  rows.end_cell();
  append_address(s, t);
  rows.end_cell();
  t += urgency();
  rows.end_cell();
  rows.end_cell();  // the contact person and phone are not listed
  rows.end_cell();
  employee_cell(taker_id);
  employee_cell(assigned_id);
  s.append_text(note, t);
  rows.end_cell();
  employee_cell(closer_id);
  s.append_text(work, t);
  rows.end_cell();
  append_date_text(t, s.date(closing_date));
  rows.end_cell();
  append_time_text(t, s.time(closing_time));
  rows.end_row(s.integer(id));
}

void fill_request_grid(Context& context, app::ResultGrid& grid, int kind, QDate from, QDate to) {
  // The kind is an index into the count and list statements below, so it is checked before
  // anything else; a wrong one leaves the grid as it was.
  if (kind < 0 || kind > 3) return;
  grid.reset();
  // The statements of the open list take no parameters, the others both dates. The count and the
  // list get the same range, so the count fits the list.
  const std::vector<db::Param> range = kind == 0 ? std::vector<db::Param>{} : std::vector<db::Param>{from, to};
  db::Statement& s = context.IBSQL1;
  // Loaded before the count and the list, as all of them run on this one statement.
  const RequestNames names(s);
  // The progress' total: a long list is about as long as when it was last read or counted; any
  // other is counted first.
  const auto list = list_key(kind, from, to);
  const auto last = context.list_rows.find(list);
  std::int64_t expected = 0;
  if (last != context.list_rows.end() && last->second >= app::kProgressThreshold) {
    expected = last->second;
  } else {
    s.execute(zaivka_sql::kRequestCounts[kind], range);
    expected = s.fetch() ? s.integer(0) : 0;
    s.close();
  }
  app::Progress progress(grid.window(), QStringLiteral("Чтение списка заявок"), expected);
  std::int64_t read = 0;
  s.execute(zaivka_sql::kRequestLists[kind], range);
  const int unregistered = context.tdm.constants.klientnotiddog_open;
  // The rows as read, and their order by number and key; a request without a number comes first.
  app::GridRows rows(grid.column_count());
  std::vector<OrderKey> order;
  // The expected number only saves regrowing; more or fewer rows do no harm.
  rows.reserve(static_cast<std::size_t>(expected));
  order.reserve(static_cast<std::size_t>(expected));
  try {
    std::optional<RequestLine> c;
    while (s.fetch()) {
      // A cancelled reading leaves the list empty.
      // The bar stays until the reading ends, however many rows come.
      if (!progress.step(std::min(++read, expected - 1))) throw app::Stop::silent();
      // Made at the first row, so the columns are looked up once and an empty result needs no
      // lookup.
      if (!c) c.emplace(s, names);
      if (!c->find_names(s)) continue;
      // The size before the push is the row's index in rows, since skipped requests enter neither:
      // the third request kept gets 2.
      order.push_back({!s.is_null(c->number), s.integer(c->number), s.integer(c->id), static_cast<int>(order.size())});
      c->add_row(s, unregistered, rows);
    }
    s.close();
  } catch (...) {
    // The grid was emptied before the reading: a failed one leaves no rows of the last result.
    s.close();
    throw;
  }
  // Reached only after a complete reading, so a cancelled one does not leave a partial size
  // behind. It counts the skipped requests too and can exceed the record count shown in the status
  // panel.
  context.list_rows[list] = read;
  grid.fill(std::move(rows));
  // Rows mostly come in their order already (numbers grow with the keys).
  if (!std::is_sorted(order.begin(), order.end())) {
    // After sorting, each place holds the index at which its row was read. Numbers read as 12,
    // none, 7 give the order 1, 2, 0.
    std::sort(order.begin(), order.end());
    std::vector<int> sorted(order.size());
    std::transform(order.begin(), order.end(), sorted.begin(), [](const OrderKey& k) { return k.row; });
    grid.grid_model().permute(sorted);
  }
  app::set_status_panel(context.status, 1, QStringLiteral("Всего записей: ") + QString::number(grid.record_count()));
}

QString joined_row(const app::ResultGrid& grid, int row) {
  QString line;
  for (int c = 0; c < grid.column_count(); ++c) line += QLatin1Char(' ') + grid.cell(c, row);
  return line;
}

int count_open_requests(Context& context) {
  db::Statement& s = context.IBSQL2;
  s.execute(zaivka_sql::kRequestCounts[0]);
  const int count = s.fetch() ? static_cast<int>(s.integer(0)) : 0;
  s.close();
  // Stored under the key that fill_request_grid looks up for kind 0.
  context.list_rows[list_key(0, QDate(), QDate())] = count;
  return count;
}

void check_picked_request(const app::ResultGrid& grid, const QString& picked_number, qint64 picked_id) {
  // Row 0 holds the titles, so without a current data row the first request is meant. Number and
  // hidden key must both agree with that row, as the grid may have been sorted or refilled since
  // the pick.
  const int row = grid.current_row() > 0 ? grid.current_row() : 1;
  const QString row_number = grid.cell(kNumberColumn, row);
  if (picked_number != row_number || picked_id != grid.row_key(row))
    throw app::Stop(QStringLiteral("Номер закрытия заявки ") + picked_number + QLatin1Char(' ') +
                    QStringLiteral("не совпадает с выбранной заявкой ") + row_number + QStringLiteral("!\r\n") +
                    QStringLiteral("Заявка не присвоена!"));
  // With empty picked values an empty list can pass the comparison above; an empty number in the
  // first data row is what tells it here.
  if (grid.cell(kNumberColumn, 1).isEmpty())
    throw app::Stop(QStringLiteral("Нет заявки для закрепления за сотрудником."));
}

void require_request(Context& context, qint64 request_id) {
  db::Statement& s = context.IBSQL1;
  s.execute(zaivka_sql::kRequestExists, {request_id});
  const bool exists = s.fetch();
  // Closed before the stop is thrown, so the shared statement is free for the next use.
  s.close();
  if (!exists) throw app::Stop(QStringLiteral("Такой заявки нет!"));
}

QString employee_full_name(Context& context, int employee_id) {
  db::Statement& s = context.IBSQL2;
  s.execute(zaivka_sql::kEmployeeFullName, {employee_id});
  // An unknown employee gives an empty name and no stop, unlike require_request.
  const QString name = s.fetch() ? s.text(0) : QString();
  s.close();
  return name;
}

}  // namespace forms::zaivka
