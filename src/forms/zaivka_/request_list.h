#pragma once
// The request list shown on "Текущие", "Закрытие" and "Путевой лист": fifteen columns, one row a
// request, each row carrying its request's zaivkaid as the grid's hidden key.

#include "app/names_by_id.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace app {
class GridRows;
class ResultGrid;
}
namespace db {
class Statement;
}

namespace forms::zaivka {

struct Context;

// The list kinds, the items of the kind combos in this order.
inline const QStringList kRequestKinds = {
    QStringLiteral("ОТКРЫТЫЕ ЗАЯВКИ"), QStringLiteral("ОТКРЫТЫЕ ЗАЯВКИ ЗА ТЕКУЩИЙ ПЕРИОД"),
    QStringLiteral("ЗАКРЫТЫЕ ЗАЯВКИ ЗА ТЕКУЩИЙ ПРЕИОД"), QStringLiteral("ЗАЯВКИ ЗА ТЕКУЩИЙ ПЕРИОД")};

// Columns of the list.
enum RequestColumn {
  kNumberColumn = 0,
  kClientColumn = 2,
  kTextColumn = 3,
  kAddressColumn = 4,
  kAssignedColumn = 9,
  kNoteColumn = 10,
  kCloserColumn = 11,
  kWorkColumn = 12,
  kClosingDateColumn = 13,
  kClosingTimeColumn = 14,
};

inline const QString kTimeFormat = QStringLiteral("hh:mm:ss");

// What the pages tell when the operator answers No before a write.
inline const QString kNotAdded = QStringLiteral("Новые данные не добавлены");

// dd.MM.yyyy and hh:mm:ss appended to out, nothing for a null value; written directly, as the
// lists show many.
void append_date_text(QString& out, QDate date);
void append_time_text(QString& out, QTime time);

void setup_request_grid(app::ResultGrid& grid);
// Fills the grid with the requests of the kind (0 to 3); from and to bound the request date of
// kinds 1 to 3, both included. Shows the record count in status panel 1. The progress' total is
// the list's size when last read or counted (count_open_requests counts the open list) if it was
// long; else the list is counted first.
void fill_request_grid(Context& context, app::ResultGrid& grid, int kind, QDate from, QDate to);

// The names a request line shows by key (zaivka_sql::kRequestNames), read once for a reading.
struct RequestNames {
  explicit RequestNames(db::Statement& s);
  app::NamesById towns, streets, urgencies, employees;
};

// The columns of a request line (zaivka_sql::kRequestSummary, kRequestLists) in a result, looked
// up once per reading, and the names of the current row's keys.
class RequestLine {
 public:
  RequestLine(const db::Statement& s, const RequestNames& names);
  int id, number, date, client_id, caller, klient1, text, town_id, street_id, house, place, urgency_id, taker_id,
      assigned_id, note, closer_id, work, closing_date, closing_time;

  // Finds the names of the current row's town, street and urgency; false when one of them is
  // missing, and such a request is not shown (as when the lists joined those catalogues).
  bool find_names(const db::Statement& s);
  // The stored caller name for the unregistered client, else the client's klient1.
  QString client_text(const db::Statement& s, int unregistered_client) const;
  void append_client_text(const db::Statement& s, int unregistered_client, QString& out) const;
  // Town, street kind, street, house and place, joined with one blank each.
  QString address(const db::Statement& s) const;
  void append_address(const db::Statement& s, QString& out) const;
  const QString& urgency() const { return *urgency_; }
  // The short name of the employee a key column names; empty for none or an unknown one.
  QString employee(const db::Statement& s, int column) const;
  // The fifteen cells of the list's row (RequestColumn), written straight into the rows.
  void add_row(const db::Statement& s, int unregistered_client, app::GridRows& rows) const;

 private:
  const RequestNames& names_;
  const QString *town_ = nullptr, *street_ = nullptr, *urgency_ = nullptr;  // of the current row
};

// The cells of a data row, each preceded by one blank.
QString joined_row(const app::ResultGrid& grid, int row);

// The open requests, counted; the count is also the open list's size for its next reading.
int count_open_requests(Context& context);

// The checks before the picked request (its number as shown, its key) is assigned or closed: it
// must be the grid's current row, and the list must hold a request.
void check_picked_request(const app::ResultGrid& grid, const QString& picked_number, qint64 picked_id);

// Stops with "Такой заявки нет!" when no request has the key.
void require_request(Context& context, qint64 request_id);

// The full name of an employee, for the questions.
QString employee_full_name(Context& context, int employee_id);

}  // namespace forms::zaivka
