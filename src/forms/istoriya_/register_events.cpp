/*
 * Reads what the database records of one register and turns it into one sorted list of events.
 * read_register_events runs its statements one after another on a shared db::Statement, makes an
 * event of each row, then works out the contract ends from neighbouring contracts and sorts the
 * whole. The other functions give an event its texts, its place in the filter and the window it
 * opens. Columns are read by position, so the select lists in istoriya_sql.h and the numbers used
 * here must change together.
 */
#include "forms/istoriya_/register_events.h"

#include "app/Udmss.h"
#include "app/contract_number.h"
#include "app/widgets.h"
#include "db/statement.h"
#include "forms/istoriya_/istoriya_sql.h"

#include <QStringList>

#include <algorithm>
#include <tuple>

namespace forms::istoriya {

namespace sql = istoriya_sql;

namespace {

// A text of the database on one line of the list: its line ends become blanks.
QString one_line(QString text) {
  // The pair goes first, so a \r\n gives one blank instead of two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  text.replace(u'\r', u' ');
  text.replace(u'\n', u' ');
  return text.trimmed();
}

// The parts that are not empty, joined by "; ".
QString joined(std::initializer_list<QString> parts) {
  // Empty parts are dropped, so no stray separator is left: "a", "" and "b" give "a; b".
  QStringList kept;
  for (const QString& p : parts)
    if (!p.isEmpty()) kept << p;
  return kept.join(QStringLiteral("; "));
}

// An empty value takes its label with it, so joined leaves the whole part out.
QString labelled(const QString& label, const QString& value) {
  return value.isEmpty() ? QString() : label + value;
}

// Empty only when both values are; with one missing, the arrow stays and shows which side it is.
// "100" and "250" under "ОЗУ " give "ОЗУ 100 → 250".
QString before_after(const QString& label, const QString& before, const QString& after) {
  if (before.isEmpty() && after.isEmpty()) return {};
  return label + before + QStringLiteral(" → ") + after;
}

// Relies on each event statement selecting its row's own key as column 0.
int key_of(const db::Statement& s) { return static_cast<int>(s.integer(0)); }

// What is kept of each contract until all statements are read, to work out the contract ends.
struct Contract {
  int id;
  QDate date;
  QString number;
  QString client;
  bool terminated;
};

}  // namespace

QString kind_text(EventKind kind) {
  switch (kind) {
    case EventKind::Contract: return QStringLiteral("Договор");
    case EventKind::ContractEnd: return QStringLiteral("Окончание договора");
    case EventKind::Eklz: return QStringLiteral("ЭКЛЗ");
    case EventKind::EklzAct: return QStringLiteral("Замена ЭКЛЗ");
    case EventKind::ZeroAct: return QStringLiteral("Акт обнуления");
    case EventKind::Withdrawal: return QStringLiteral("Снятие с ТО");
    case EventKind::HologramGr: return QStringLiteral("Голограмма ГР");
    case EventKind::HologramSo: return QStringLiteral("Голограмма СО");
    case EventKind::Passport: return QStringLiteral("Паспорт версии");
    case EventKind::Visit: return QStringLiteral("ТО");
    case EventKind::Request: return QStringLiteral("Заявка");
  }
  return {};
}

QString date_text(const RegisterEvent& event) {
  // Checked first, because an undated sticker would otherwise show the year 0.
  if (!event.date.isValid()) return {};
  if (event.year_only) return QString::number(event.date.year());
  // dd.MM.yyyy, written directly: a list of hundreds of rows formats a date for each.
  const auto two = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
  return two(event.date.day()) + u'.' + two(event.date.month()) + u'.' +
         QString::number(event.date.year()).rightJustified(4, u'0');
}

std::optional<EventTarget> target_of(const RegisterEvent& event) {
  switch (event.kind) {
    case EventKind::Contract:
    case EventKind::ContractEnd:
      // The end of a contract carries the ended contract's key, so both kinds open a contract
      // card. The act kind is only a filler here: the window does not look at it when contract is
      // true.
      return EventTarget{true, links::ActKind::EklzReplacement, event.key};
    case EventKind::EklzAct:
      return EventTarget{false, links::ActKind::EklzReplacement, event.key};
    case EventKind::ZeroAct:
      return EventTarget{false, links::ActKind::Zeroing, event.key};
    case EventKind::Withdrawal:
      return EventTarget{false, links::ActKind::Withdrawal, event.key};
    default:
      return std::nullopt;
  }
}

RegisterTitle read_register_title(app::TDM& tdm, int register_id) {
  db::Statement s(tdm.database());
  s.execute(sql::kRegister, {register_id});
  RegisterTitle title;
  if (s.fetch()) {
    title.found = true;
    // The text and numeric parts of the factory number are joined without a blank: "AB" and "123"
    // give "зав. № AB123".
    title.name = s.text(2) + QStringLiteral(" зав. № ") + s.text(0) + s.text(1);
    title.registration_number = s.text(3);
    title.owner = s.text(4);
  }
  s.close();
  return title;
}

std::vector<RegisterEvent> read_register_events(app::TDM& tdm, int register_id) {
  std::vector<RegisterEvent> events;
  db::Statement s(tdm.database());
  // Runs one statement on the shared s and calls row for each record. row reads the current record
  // through s, so it must not execute s itself; the close ends this statement before the next one.
  const auto each = [&](const QString& statement, std::initializer_list<db::Param> params, auto&& row) {
    s.execute(statement, params);
    while (s.fetch()) row();
    s.close();
  };

  std::vector<Contract> contracts;
  each(sql::kContracts, {register_id}, [&] {
    const QString number = app::contract_text(s.integer(2), s.integer(3));
    const bool terminated = s.integer(4) == tdm.constants.dogfalse;
    contracts.push_back({key_of(s), s.date(1), number, s.text(5), terminated});
    events.push_back({s.date(1), false, EventKind::Contract, number, s.text(7),
                      joined({s.text(5), labelled(QStringLiteral("статус: "), s.text(6))}), key_of(s)});
  });

  each(sql::kEklz, {register_id}, [&] {
    events.push_back({s.date(1), false, EventKind::Eklz, s.text(2), QString(),
                      joined({labelled(QStringLiteral("РН "), s.text(3)),
                              s.integer(4) == 1 ? QStringLiteral("стоит на ККМ") : QStringLiteral("снята")}),
                      key_of(s)});
  });

  // The second parameter fills eklzchangenum <> ?. In SQL a null number fails this comparison as
  // well, so acts without a number are left out along with "0".
  each(sql::kEklzActs, {register_id, QStringLiteral("0")}, [&] {
    events.push_back({s.date(1), false, EventKind::EklzAct, s.text(2), s.text(3),
                      joined({labelled(QStringLiteral("снята ЗН "), s.text(4)),
                              labelled(QStringLiteral("установлена ЗН "), s.text(5)), one_line(s.text(6))}),
                      key_of(s)});
  });

  each(sql::kZeroActs, {register_id}, [&] {
    events.push_back({s.date(1), false, EventKind::ZeroAct, s.text(2), s.text(3),
                      joined({s.text(4), before_after(QStringLiteral("ОЗУ "), s.text(5), s.text(6)),
                              before_after(QStringLiteral("ФП "), s.text(7), s.text(8)),
                              before_after(QStringLiteral("ЭКЛЗ "), s.text(9), s.text(10))}),
                      key_of(s)});
  });

  std::vector<int> withdrawn;  // contracts ended by a withdrawal act
  each(sql::kWithdrawals, {register_id}, [&] {
    // The contract is left-joined, so a null dognum is taken as none found. Only found ones go
    // into withdrawn, which later keeps them from getting a second end.
    const bool with_contract = !s.is_null(5);
    if (with_contract) withdrawn.push_back(static_cast<int>(s.integer(4)));
    const QString contract = with_contract ? QStringLiteral("договор ") + app::contract_text(s.integer(5), s.integer(6))
                                           : QStringLiteral("договор не найден");
    QStringList totals;
    // The totals form one part of the summary, with commas inside it, and empty ones are skipped:
    // "ОЗУ 100, ЭКЛЗ 250".
    for (const auto& [label, column] : {std::pair{"ОЗУ ", 8}, std::pair{"ФП ", 9}, std::pair{"ЭКЛЗ ", 10}})
      if (!s.text(column).isEmpty()) totals << QString::fromUtf8(label) + s.text(column);
    events.push_back({s.date(1), false, EventKind::Withdrawal, s.text(2), s.text(3),
                      joined({contract, labelled(QStringLiteral("Z-отчет № "), s.text(7)),
                              totals.join(QStringLiteral(", ")), one_line(s.text(11))}),
                      key_of(s)});
  });

  each(sql::kHolograms, {register_id}, [&] {
    // Anything but "SO" counts as ГР. The true beside the date makes date_text show the year
    // alone.
    const EventKind kind = s.text(3) == QStringLiteral("SO") ? EventKind::HologramSo : EventKind::HologramGr;
    events.push_back({s.date(1), true, kind, s.text(2), QString(),
                      s.integer(4) == 1 ? QStringLiteral("действует") : QStringLiteral("выведена из действия"),
                      key_of(s)});
  });

  each(sql::kPassports, {register_id}, [&] {
    events.push_back({s.date(1), false, EventKind::Passport,
                      s.text(2) + labelled(QStringLiteral(" вер. "), s.text(3)), s.text(5),
                      joined({s.integer(4) == 1 ? QStringLiteral("действует") : QStringLiteral("не действует"),
                              s.text(6)}),
                      key_of(s)});
  });

  each(sql::kVisits, {register_id}, [&] {
    const QString work = one_line(s.text(5));
    const QString info = one_line(s.text(6));
    events.push_back({s.date(1), false, EventKind::Visit, app::contract_text(s.integer(2), s.integer(3)), s.text(4),
                      info.isEmpty() ? work : joined({work, info}), key_of(s)});
  });

  each(sql::kRequests, {register_id}, [&] {
    const QTime taken = s.time(3);
    // Status 0 is closed. The closing date and operator are added only then, and each only when
    // present.
    const bool closed = s.integer(4) == 0;
    QString closing = QStringLiteral("не закрыта");
    if (closed) {
      closing = QStringLiteral("закрыта");
      if (const QDate d = s.date(6); d.isValid()) closing += u' ' + d.toString(app::kDateFormat);
      if (!s.text(7).isEmpty()) closing += u' ' + s.text(7);
    }
    events.push_back({s.date(1), false, EventKind::Request, QString::number(s.integer(2)), s.text(5),
                      joined({one_line(s.text(9)),
                              taken.isValid() ? QStringLiteral("принята ") + taken.toString(QStringLiteral("HH:mm"))
                                              : QString(),
                              closing, labelled(QStringLiteral("работа: "), one_line(s.text(8)))}),
                      key_of(s)});
  });

  // A terminated contract followed by another one on the register ended when the next one took
  // it (the question of the contract card), unless a withdrawal act ended it.
  std::sort(contracts.begin(), contracts.end(),
            [](const Contract& a, const Contract& b) { return std::tie(a.date, a.id) < std::tie(b.date, b.id); });
  // Written as i + 1 < size() because size() is unsigned: size() - 1 would wrap round for a
  // register without contracts. The last contract has no successor and gets no end.
  for (std::size_t i = 0; i + 1 < contracts.size(); ++i) {
    const Contract& ended = contracts[i];
    const Contract& next = contracts[i + 1];
    if (!ended.terminated || std::find(withdrawn.begin(), withdrawn.end(), ended.id) != withdrawn.end()) continue;
    // Contract 10, terminated and followed by contract 12 of 1 June, gives an end dated 1 June
    // with the number and key of 10.
    events.push_back({next.date, false, EventKind::ContractEnd, ended.number, QString(),
                      QStringLiteral("расторгнут: ККМ перешла по договору ") + next.number +
                          labelled(QStringLiteral(" к клиенту "), next.client),
                      ended.id});
  }

  // An invalid QDate compares less than a valid one, which puts undated events first. Kinds
  // compare by their place in EventKind, so reordering the enum reorders the list: on the day a
  // register passes on, the new contract stands above the end of the old one.
  std::stable_sort(events.begin(), events.end(), [](const RegisterEvent& a, const RegisterEvent& b) {
    return std::tie(a.date, a.kind, a.key) < std::tie(b.date, b.kind, b.key);
  });
  return events;
}

const std::vector<QString>& filter_items() {
  // Built once, at the first call. The positions are the case numbers of filter_shows, so a new
  // item needs its case there.
  static const std::vector<QString> items{
      QStringLiteral("Все события"),   QStringLiteral("Договоры"),       QStringLiteral("ЭКЛЗ"),
      QStringLiteral("Акты обнуления"), QStringLiteral("Снятие с ТО"),    QStringLiteral("Голограммы"),
      QStringLiteral("Паспорта версии"), QStringLiteral("ТО"),           QStringLiteral("Заявки")};
  return items;
}

bool filter_shows(int item, EventKind kind) {
  switch (item) {
    case 0: return true;
    case 1: return kind == EventKind::Contract || kind == EventKind::ContractEnd;
    case 2: return kind == EventKind::Eklz || kind == EventKind::EklzAct;
    case 3: return kind == EventKind::ZeroAct;
    case 4: return kind == EventKind::Withdrawal;
    case 5: return kind == EventKind::HologramGr || kind == EventKind::HologramSo;
    case 6: return kind == EventKind::Passport;
    case 7: return kind == EventKind::Visit;
    case 8: return kind == EventKind::Request;
    // Covers the -1 of a box with nothing selected: no event is shown.
    default: return false;
  }
}

}  // namespace forms::istoriya
