#pragma once
// The board's registers on a fixed day, 15.03.2027, with the default settings (13 months, 30
// days): each due item at its boundaries, and the rows that must give none.

#include "../reestr_/register_data.h"
#include "app/result_grid.h"
#include "forms/sroki_/sroki_.h"

#include <memory>

namespace sroki_test {

using reestr_test::Contract;
using reestr_test::Register;

inline const QDate kToday(2027, 3, 15);

class BoardTest : public reestr_test::RegisterData {
 protected:
  BoardTest() {
    lenina = street(QStringLiteral("ЛЕНИНА"), QStringLiteral("УЛ"));
    petrov = master(QStringLiteral("ПЕТРОВ П.П."));
    chain = pseudonym(QStringLiteral("СЕТЬ"));
    samara = town(QStringLiteral("САМАРА"));
    no_eklz_model = model(QStringLiteral("МЕРКУРИЙ-180"), 0);

    // The EKLZ ends 13 months after activation: yesterday, today, in 30 and in 31 days.
    yesterday = with_register("АЛЬФА", 1, {.number = "00000101", .eklz = tape(QDate(2026, 2, 14))},
                              {.street = lenina, .house = "5", .place = "МАГАЗИН №1", .master = petrov});
    today = with_register("БЕТА", 2, {.number = "00000102", .eklz = tape(QDate(2026, 2, 15))},
                          {.pseudonym = chain});
    in_30 = with_register("ГАММА", 3, {.number = "00000103", .eklz = tape(QDate(2026, 3, 14))},
                          {.master = petrov, .town = samara});
    in_31 = with_register("ДЕЛЬТА", 4,
                          {.number = "00000104", .eklz = tape(QDate(2026, 3, 15)),
                           .so = hologram(QStringLiteral("S2027"), "SO", 2027)},
                          {});
    // Last year's СО sticker, due on 1 January; no EKLZ fitted.
    sticker = with_register("ЕВРО", 5, {.number = "00000105", .so = hologram(QStringLiteral("S2026"), "SO", 2026)},
                            {.town = samara});
    // A model without an EKLZ has no EKLZ item, whatever tape the register names.
    no_eklz = with_register("ЖАСМИН", 6, {.number = "00000106", .model = no_eklz_model, .eklz = tape(QDate(2020, 1, 1))},
                            {});
    // Visits of the day before the month and the day after it do not count.
    no_visit = with_register("ЗЕНИТ", 7, {.number = "00000107"}, {}, false);
    visit(no_visit, QDate(2027, 2, 28));
    visit(no_visit, QDate(2027, 4, 1));
    // Not in force: nothing, though everything is due.
    ended = with_register("ИРИС", 8,
                          {.number = "00000108", .eklz = tape(QDate(2020, 1, 1)),
                           .so = hologram(QStringLiteral("S2020"), "SO", 2020)},
                          {.status = 2}, false);
    // Visits on the month's first and last days count.
    visit(yesterday, QDate(2027, 3, 1));
    visit(today, QDate(2027, 3, 31));
    exec(QStringLiteral("update dogovor set dogtel = '55-12-34' where dogid = ?"), {yesterday});
    exec(QStringLiteral("update dogovor set dogtel = '0' where dogid = ?"), {today});
    exec(QStringLiteral("update klient set klienttel = '8(8482)11-22-33' where klientname = 'БЕТА'"));
  }

  int tape(QDate activated) { return eklz(activated, QStringLiteral("0123456789012"), QStringLiteral("0000012345")); }

  // A contract of a new client holding a new register; visited in mid-month unless told.
  int with_register(const char* client_name, int number, Register r, Contract c, bool visited = true) {
    c.client = client(QString::fromUtf8(client_name), QStringLiteral("63200000%1").arg(number, 2, 10, QLatin1Char('0')));
    exec(QStringLiteral("update klient set klientstatus = 1 where klientid = ?"), {c.client});
    c.number = number;
    c.kkm = kkm(r);
    const int id = contract(c);
    if (visited) visit(id, QDate(2027, 3, 10));
    return id;
  }

  std::unique_ptr<forms::Tsroki> open() {
    auto w = std::make_unique<forms::Tsroki>(tdm, nullptr, kToday);
    w->set_progress([](const QString&, int) { return [](int, int) { return true; }; });
    return w;
  }

  static QStringList row(const forms::Tsroki& w, int r) {
    QStringList cells;
    for (int c = 0; c < w.StringGrid1->column_count(); ++c) cells << w.StringGrid1->cell(c, r);
    return cells;
  }
  // "date kind contract" of every shown row.
  static QStringList shown(const forms::Tsroki& w) {
    QStringList out;
    for (int r = 1; r < w.StringGrid1->row_count(); ++r) {
      if (w.StringGrid1->row_key(r) == 0) continue;
      out << w.StringGrid1->cell(0, r) + QLatin1Char(' ') + w.StringGrid1->cell(1, r) + QLatin1Char(' ') +
                 w.StringGrid1->cell(3, r);
    }
    return out;
  }

  int lenina = 0, petrov = 0, chain = 0, samara = 0, no_eklz_model = 0;
  int yesterday = 0, today = 0, in_30 = 0, in_31 = 0, sticker = 0, no_eklz = 0, no_visit = 0, ended = 0;
};

}  // namespace sroki_test
