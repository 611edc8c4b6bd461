/*
 * Lays out the register grid and fills it from a statement. The checked items become titled
 * columns; the filling reads the codes back from those titles, finds the statement's columns by
 * name and turns each record into one text per grid column. The titles are thus the link between
 * layout and filling, and must be in row 0 before fill_register_grid runs. Besides the cells, the
 * filling collects the contracts and tariff amounts of the rows read.
 */
#include "forms/reestr_/register_grid.h"

#include "app/contract_number.h"
#include "app/result_grid.h"
#include "app/widgets.h"
#include "db/statement.h"

namespace forms::reestr {

namespace {

constexpr int kNumberWidth = 40;
constexpr int kColumnWidth = 90;

// Positions of the statement's columns by name; -1 for a column it does not read.
struct SelectedColumns {
  // Matching by name, whatever the case, lets statements with different select lists share this
  // code. kAnalysisHead, for one, selects no gr_num or eklzzn, so those positions become -1 and
  // their cells stay empty.
  explicit SelectedColumns(const db::Statement& s) {
    const auto find = [&s](const char* name) {
      const QString wanted = QString::fromLatin1(name);
      for (int c = 0; c < s.column_count(); ++c)
        if (s.column_name(c).compare(wanted, Qt::CaseInsensitive) == 0) return c;
      return -1;
    };
    dogid = find("dogid");
    dognum = find("dognum");
    dognumsuff = find("dognumsuff");
    house = find("doghous");
    place = find("dogdescription");
    town = find("cityname");
    master = find("sotrnameshort");
    client = find("klientname");
    inn = find("klientinn");
    kkm_date = find("kkmdate");
    kkm_num = find("kkmnum");
    kkm_num_text = find("kkmnumstring");
    kkm_year_only = find("kkmdatebool");
    model = find("kktname");
    street = find("streetname");
    street_kind = find("streetsokr");
    section = find("sektion");
    gr_num = find("gr_num");
    gr_year = find("gr_year");
    so_num = find("so_num");
    so_year = find("so_year");
    pv_version = find("paspverver");
    pv_number = find("paspvernum");
    pv_date = find("paspverdate");
    eklz_zn = find("eklzzn");
    eklz_rn = find("eklzrn");
    eklz_date = find("eklzdate");
    pseudonym = find("descrname");
    tariff = find("pricetoshortname");
    amount = find("pricetoprice");
    status = find("statusdognameshort");
  }
  int dogid, dognum, dognumsuff, house, place, town, master, client, inn, kkm_date, kkm_num, kkm_num_text,
      kkm_year_only, model, street, street_kind, section, gr_num, gr_year, so_num, so_year, pv_version, pv_number,
      pv_date, eklz_zn, eklz_rn, eklz_date, pseudonym, tariff, amount, status;
};

// Position -1 is caught here and in the two date helpers, so value_of can pass most positions on
// unchecked.
QString text_at(const db::Statement& s, int column) { return column < 0 ? QString() : s.text(column); }

QString date_at(const db::Statement& s, int column) {
  if (column < 0) return QString();
  const QDate d = s.date(column);
  return d.isValid() ? d.toString(app::kDateFormat) : QString();
}

// The year of a date as the short date shows it (characters 7 to 10 of dd.mm.yyyy).
QString year_at(const db::Statement& s, int column) {
  if (column < 0) return QString();
  const QDate d = s.date(column);
  return d.isValid() ? d.toString(QStringLiteral("yyyy")) : QString();
}

// Gives the grid text for one column code of the current record. The cases must agree with the
// codes in register_column_items, since a code without a case yields an empty cell.
QString value_of(const db::Statement& s, const SelectedColumns& c, int code) {
  switch (code) {
    case 1:
      // These positions are used without a check for -1, so every statement read here must select
      // dognum and dognumsuff.
      return app::contract_text(s.integer(c.dognum), s.integer(c.dognumsuff));
    case 2: return text_at(s, c.client);
    case 3: return text_at(s, c.inn);
    case 4: return text_at(s, c.model);
    // The number may be held as text, as a number or both; the two are joined with the text first,
    // and an empty one adds nothing.
    case 5: return text_at(s, c.kkm_num_text) + text_at(s, c.kkm_num);
    case 6:
      // A non-zero flag means that just the year of the date is to be shown: a date in 2009 gives
      // "2009г.". Without the flag, or without its column, the full date is shown.
      if (c.kkm_year_only >= 0 && s.integer(c.kkm_year_only) != 0) {
        const QString year = year_at(s, c.kkm_date);
        return year.isEmpty() ? year : year + QStringLiteral("г.");
      }
      return date_at(s, c.kkm_date);
    case 7: {
      const QString kind = text_at(s, c.street_kind);
      const QString name = text_at(s, c.street);
      // Avoids a cell holding a lone space when the contract has no street.
      if (kind.isEmpty() && name.isEmpty()) return QString();
      return kind + QLatin1Char(' ') + name;
    }
    case 8: return text_at(s, c.house);
    case 9: return text_at(s, c.place);
    case 10: return text_at(s, c.town);
    case 11: return text_at(s, c.master);
    case 12: return text_at(s, c.section);
    case 13: return text_at(s, c.gr_num);
    // Despite its name gr_year is read as a date, and so is so_year below; the cell shows the year
    // alone.
    case 14: return year_at(s, c.gr_year);
    case 15: return text_at(s, c.so_num);
    case 16: return year_at(s, c.so_year);
    case 17: return text_at(s, c.pv_version);
    case 18: return text_at(s, c.pv_number);
    case 19: return date_at(s, c.pv_date);
    case 20: return text_at(s, c.eklz_zn);
    case 21: return text_at(s, c.eklz_rn);
    case 22: return date_at(s, c.eklz_date);
    case 23: return text_at(s, c.pseudonym);
    case 24: return text_at(s, c.tariff);
    case 25: return text_at(s, c.status);
    case 26: return text_at(s, c.amount);
    default: return QString();
  }
}

}  // namespace

// The ordinal column comes first and has no code. Items beyond the end of checked count as
// unchecked, and an item with several columns adds them side by side in its own order.
std::vector<app::GridColumn> register_grid_columns(const std::vector<bool>& checked) {
  std::vector<app::GridColumn> columns{{QStringLiteral("№"), kNumberWidth}};
  const auto& items = register_column_items();
  for (std::size_t i = 0; i < items.size() && i < checked.size(); ++i) {
    if (!checked[i]) continue;
    for (const RegisterColumn& column : items[i].columns) columns.push_back({column.title, kColumnWidth});
  }
  return columns;
}

// One entry per grid column, in grid order, with 0 for the ordinal column. The codes come from the
// title texts, so a title must keep its leading number and point.
std::vector<int> grid_column_codes(const app::ResultGrid& grid) {
  std::vector<int> codes;
  for (int c = 0; c < grid.column_count(); ++c) codes.push_back(c == 0 ? 0 : register_column_code(grid.cell(c, 0)));
  return codes;
}

int grid_column_of(const app::ResultGrid& grid, int code) {
  // Starts at 1 to pass over the ordinal column; the first match wins, and -1 tells the caller
  // that the column is not shown.
  for (int c = 1; c < grid.column_count(); ++c)
    if (register_column_code(grid.cell(c, 0)) == code) return c;
  return -1;
}

std::optional<FilledRows> fill_register_grid(app::ResultGrid& grid, db::Statement& statement, const QString& sql,
                                             const std::vector<db::Param>& params, const app::ReadingGoOn& go_on) {
  // Read once, ahead of the records, so the set of columns must not change while the grid is being
  // filled.
  const std::vector<int> codes = grid_column_codes(grid);
  std::optional<SelectedColumns> columns;  // known once the statement has run
  FilledRows filled;
  int rows = 0;
  const auto row_of = [&](const db::Statement& s, QStringList& cells) {
    if (!columns) columns.emplace(s);
    ++rows;
    cells << QString::number(rows);
    // The ordinal cell is already in place, so this starts at 1 and yields exactly one cell per
    // grid column.
    for (std::size_t c = 1; c < codes.size(); ++c) cells << value_of(s, *columns, codes[c]);
    const int id = columns->dogid < 0 ? 0 : static_cast<int>(s.integer(columns->dogid));
    // Contract and amount are taken from the record itself, so they are collected even when their
    // columns are unchecked. Contracts are keyed by dogid, while amounts gets an entry for each
    // row: a contract listed twice through kVisitJoin adds its amount twice.
    filled.contracts.insert(id, value_of(s, *columns, column_code::kContract));
    filled.amounts.push_back(value_of(s, *columns, column_code::kTariffAmount));
  };
  // Relies on the positions that row_of stores at its first call, so it may not be called before
  // row_of. Without a dogid column every row gets the key 0.
  const auto key_of = [&columns](const db::Statement& s) {
    return columns->dogid < 0 ? qint64{0} : s.integer(columns->dogid);
  };
  // When the reading does not succeed, what was collected so far is dropped and the caller gets no
  // value, which differs from a successful reading with no rows.
  if (!app::read_into_grid(grid, statement, sql, params, row_of, key_of, go_on)) return std::nullopt;
  return filled;
}

}  // namespace forms::reestr
