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
  bool numbered;
  qint64 number, id;
  int row;  // as read
  auto operator<=>(const OrderKey&) const = default;
};

void two_digits(QChar*& out, int n) {
  *out++ = QChar(u'0' + n / 10 % 10);
  *out++ = QChar(u'0' + n % 10);
}

// The name of the key in a column of the current row; none for a null key or one the names lack.
const QString* name_of(const app::NamesById& names, const db::Statement& s, int column) {
  if (s.is_null(column)) return nullptr;
  const auto found = names.constFind(s.integer(column));
  return found == names.constEnd() ? nullptr : &*found;
}

}  // namespace

QString date_text(QDate date) {
  if (!date.isValid() || date.year() < 1000 || date.year() > 9999) return date.toString(app::kDateFormat);
  QString text(10, Qt::Uninitialized);
  QChar* out = text.data();
  two_digits(out, date.day());
  *out++ = u'.';
  two_digits(out, date.month());
  *out++ = u'.';
  two_digits(out, date.year() / 100);
  two_digits(out, date.year() % 100);
  return text;
}

QString time_text(QTime time) {
  if (!time.isValid()) return {};
  QString text(8, Qt::Uninitialized);
  QChar* out = text.data();
  two_digits(out, time.hour());
  *out++ = u':';
  two_digits(out, time.minute());
  *out++ = u':';
  two_digits(out, time.second());
  return text;
}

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

RequestNames::RequestNames(db::Statement& s)
    : towns(app::names_by_id(s, zaivka_sql::kRequestNames[0])),
      streets(app::names_by_id(s, zaivka_sql::kRequestNames[1])),
      urgencies(app::names_by_id(s, zaivka_sql::kRequestNames[2])),
      employees(app::names_by_id(s, zaivka_sql::kRequestNames[3])) {}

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

bool RequestLine::find_names(const db::Statement& s) {
  town_ = name_of(names_.towns, s, town_id);
  street_ = name_of(names_.streets, s, street_id);
  urgency_ = name_of(names_.urgencies, s, urgency_id);
  return town_ && street_ && urgency_;
}

QString RequestLine::client_text(const db::Statement& s, int unregistered_client) const {
  return s.integer(client_id) == unregistered_client ? s.text(caller) : s.text(klient1);
}

QString RequestLine::address(const db::Statement& s) const {
  QString a;
  a.reserve(town_->size() + street_->size() + 96);
  a += *town_;
  a += QLatin1Char(' ');
  a += *street_;
  for (int column : {house, place}) {
    a += QLatin1Char(' ');
    s.append_text(column, a);
  }
  return a;
}

QString RequestLine::employee(const db::Statement& s, int column) const {
  const QString* name = name_of(names_.employees, s, column);
  return name ? *name : QString();
}

void fill_request_grid(Context& context, app::ResultGrid& grid, int kind, QDate from, QDate to) {
  if (kind < 0 || kind > 3) return;
  grid.reset();
  const std::vector<db::Param> range = kind == 0 ? std::vector<db::Param>{} : std::vector<db::Param>{from, to};
  db::Statement& s = context.IBSQL1;
  const RequestNames names(s);
  // The progress' total: a long list is about as long as when it was last read; any other is
  // counted first.
  const auto list = std::make_tuple(kind, kind == 0 ? QDate() : from, kind == 0 ? QDate() : to);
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
  try {
    std::optional<RequestLine> c;
    while (s.fetch()) {
      // A cancelled reading leaves the list empty.
      // The bar stays until the reading ends, however many rows come.
      if (!progress.step(std::min(++read, expected - 1))) throw app::Stop::silent();
      if (!c) c.emplace(s, names);
      if (!c->find_names(s)) continue;
      const qint64 id = s.integer(c->id);
      order.push_back({!s.is_null(c->number), s.integer(c->number), id, static_cast<int>(order.size())});
      rows.add({s.text(c->number), date_text(s.date(c->date)), c->client_text(s, unregistered), s.text(c->text),
                c->address(s), c->urgency(), QString(), QString(), c->employee(s, c->taker_id),
                c->employee(s, c->assigned_id), s.text(c->note), c->employee(s, c->closer_id), s.text(c->work),
                date_text(s.date(c->closing_date)),
                time_text(s.time(c->closing_time))},
               id);
    }
    s.close();
  } catch (...) {
    // The grid was emptied before the reading: a failed one leaves no rows of the last result.
    s.close();
    throw;
  }
  context.list_rows[list] = read;
  grid.fill(std::move(rows));
  if (order.size() > 1) {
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
  s.execute(zaivka_sql::kCountOpen);
  const int count = s.fetch() ? static_cast<int>(s.integer(0)) : 0;
  s.close();
  return count;
}

void check_picked_request(const app::ResultGrid& grid, const QString& picked_number, qint64 picked_id) {
  const int row = grid.current_row() > 0 ? grid.current_row() : 1;
  const QString row_number = grid.cell(kNumberColumn, row);
  if (picked_number != row_number || picked_id != grid.row_key(row))
    throw app::Stop(QStringLiteral("Номер закрытия заявки ") + picked_number + QLatin1Char(' ') +
                    QStringLiteral("не совпадает с выбранной заявкой ") + row_number + QStringLiteral("!\r\n") +
                    QStringLiteral("Заявка не присвоена!"));
  if (grid.cell(kNumberColumn, 1).isEmpty())
    throw app::Stop(QStringLiteral("Нет заявки для закрепления за сотрудником."));
}

void require_request(Context& context, qint64 request_id) {
  db::Statement& s = context.IBSQL1;
  s.execute(zaivka_sql::kRequestExists, {request_id});
  const bool exists = s.fetch();
  s.close();
  if (!exists) throw app::Stop(QStringLiteral("Такой заявки нет!"));
}

QString employee_full_name(Context& context, int employee_id) {
  db::Statement& s = context.IBSQL2;
  s.execute(zaivka_sql::kEmployeeFullName, {employee_id});
  const QString name = s.fetch() ? s.text(0) : QString();
  s.close();
  return name;
}

}  // namespace forms::zaivka
