// bench_fetch: reading the main window's contract list (100 000 rows of an eight-table join)
// through db::Statement against a bare Firebird OO-API loop doing the same work, then filling
// app::ResultGrid with the rows in a fresh process to see its time and peak memory.
//
//   bench_fetch [--database FILE] [--rows N] [--repeat N]
//
// Without --database the data is generated in a temporary folder; a --database file that does
// not exist is generated there and kept, so later runs skip the generation.

#include "contract_list_sql.h"
#include "fill.h"

#include "app/result_grid.h"
#include "db/database.h"
#include "db/error.h"
#include "db/statement.h"
#include "db/win1251.h"
#include "office/numtext.h"

#include <firebird/Interface.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const db::Credentials kLogin{QStringLiteral("SYSDBA"), QString()};
constexpr int kInForce = 1;  // the seeded in-force contract status

// One buffered stream for normal output. "\n" does not flush it, so text may wait for Qt::endl,
// flush() or the destruction of the static at exit.
QTextStream& out() {
  static QTextStream s(stdout);
  return s;
}

// ru_maxrss is in kilobytes on Linux and is a high-water mark: it does not fall when memory is
// freed, so growth is a later reading minus an earlier one.
long peak_rss_kb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Both times run from the same start, so total_ms includes open_ms and their difference is the
// reading after the first row. With no rows open_ms stays 0.
struct Pass {
  double open_ms = 0;   // execute and the first row
  double total_ms = 0;  // every row read
  qint64 rows = 0;
  qint64 check = 0;     // sum of what was read, so that both passes provably did the same work
};

// The timer starts before the statement is made, so preparing it counts. The columns come in two
// runs, integers first and texts after; a text adds its length in UTF-16 units. run() compares
// check with that of the bare pass, which skips nulls, so a null has to read here as 0 or an empty
// text for the sums to agree.
Pass db_pass(db::Database& database, int rows) {
  Pass p;
  QElapsedTimer timer;
  timer.start();
  db::Statement st(database);
  st.execute(demo::sql::kFirstContractsOfStatus, {rows, kInForce});
  while (st.fetch()) {
    if (p.rows == 0) p.open_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    for (int c = 0; c < demo::sql::kContractIntegerColumns; ++c) p.check += st.integer(c);
    for (int c = demo::sql::kContractIntegerColumns; c < demo::sql::kContractColumnCount; ++c) p.check += st.text(c).size();
    ++p.rows;
  }
  p.total_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  return p;
}

// The same statement through the OO API directly: the server's own message layout, integers
// read in place, texts decoded with db::from_win1251 like the db layer does.
class Bare {
 public:
  Bare() : master_(Firebird::fb_get_master_interface()), status_(master_->getStatus()), st_(status_) {}
  ~Bare() { status_->dispose(); }

  // The API reports errors through st_ instead of throwing; check() turns them into db::Error. The
  // connection and transaction are the caller's, while the statement and cursor are made and
  // closed here, inside total_ms.
  Pass run(db::Database& database, int rows) {
    using namespace Firebird;
    Pass p;
    QElapsedTimer timer;
    timer.start();
    const QByteArray sql = db::to_win1251(demo::sql::kFirstContractsOfStatus);
    // 3 is the SQL dialect. Prefetching the metadata brings the parameter and column descriptions
    // along with the prepare, which saves separate requests for them below.
    IStatement* statement = database.attachment()->prepare(&st_, database.transaction(), static_cast<unsigned>(sql.size()),
                                                           sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    check();
    IMessageMetadata* in = statement->getInputMetadata(&st_);
    check();
    std::vector<unsigned char> in_buffer(in->getMessageLength(&st_));
    const qint64 values[2] = {rows, kInForce};
    // Each parameter has a value and a null indicator at their own offsets in one buffer; a zero
    // indicator means not null. The lowest bit of an SQL type only says that it may be null, so it
    // is masked off: 497 becomes 496, SQL_LONG.
    for (unsigned i = 0; i < 2; ++i) {
      unsigned char* v = in_buffer.data() + in->getOffset(&st_, i);
      std::memset(in_buffer.data() + in->getNullOffset(&st_, i), 0, sizeof(short));
      store_integer(v, in->getType(&st_, i) & ~1u, values[i]);
    }
    IMessageMetadata* out_meta = statement->getOutputMetadata(&st_);
    check();
    struct Column {
      unsigned type, offset, null_offset, length;
    };
    // The layout is copied out once, so that the row loop makes no metadata calls for its cells.
    std::vector<Column> columns;
    for (unsigned i = 0, n = out_meta->getCount(&st_); i < n; ++i)
      columns.push_back({out_meta->getType(&st_, i) & ~1u, out_meta->getOffset(&st_, i),
                         out_meta->getNullOffset(&st_, i), out_meta->getLength(&st_, i)});
    // Each fetch overwrites this one buffer, so nothing may point into it past its own row.
    std::vector<unsigned char> row(out_meta->getMessageLength(&st_));
    IResultSet* cursor = statement->openCursor(&st_, database.transaction(), in, in_buffer.data(), out_meta, 0);
    check();
    // The end of the data and an error both end this loop; the check() after it tells them apart.
    while (cursor->fetchNext(&st_, row.data()) == IStatus::RESULT_OK) {
      if (p.rows == 0) p.open_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
      for (const Column& c : columns) {
        // A nonzero indicator means null, and such a cell adds nothing to the sum.
        short null_flag;
        std::memcpy(&null_flag, row.data() + c.null_offset, sizeof null_flag);
        if (null_flag) continue;
        const unsigned char* v = row.data() + c.offset;
        switch (c.type) {
          case SQL_LONG: {
            ISC_LONG x;
            std::memcpy(&x, v, sizeof x);
            p.check += x;
            break;
          }
          // A VARCHAR starts with its two-byte length and the characters follow, hence the + 2.
          case SQL_VARYING: {
            ISC_USHORT len;
            std::memcpy(&len, v, sizeof len);
            p.check += db::from_win1251(std::string_view(reinterpret_cast<const char*>(v) + 2, len)).size();
            break;
          }
          // A CHAR is padded with spaces to its declared length: "12" in a CHAR(5) arrives as five
          // bytes and counts 2 after trimming.
          case SQL_TEXT: {
            std::string_view t(reinterpret_cast<const char*>(v), c.length);
            while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
            p.check += db::from_win1251(t).size();
            break;
          }
          // A column of another type stops the pass, because leaving it out would make the two
          // sums incomparable.
          default:
            throw db::Error(QStringLiteral("Неожиданный тип столбца %1").arg(c.type));
        }
      }
      ++p.rows;
    }
    check();
    // A successful close() also releases the cursor, as free() does the statement, so neither gets
    // a release() like the metadata. The cursor goes first because it runs on the statement.
    cursor->close(&st_);
    check();
    out_meta->release();
    in->release();
    statement->free(&st_);
    check();
    p.total_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return p;
  }

 private:
  // Writes the value in the width the server chose for the parameter: eight bytes for SQL_INT64,
  // four for SQL_LONG. A wrong width would spoil the neighbouring fields or leave part of the
  // value unset.
  static void store_integer(unsigned char* v, unsigned type, qint64 value) {
    if (type == SQL_INT64) {
      const ISC_INT64 x = value;
      std::memcpy(v, &x, sizeof x);
    } else if (type == SQL_LONG) {
      const ISC_LONG x = static_cast<ISC_LONG>(value);
      std::memcpy(v, &x, sizeof x);
    } else {
      throw db::Error(QStringLiteral("Неожиданный тип параметра %1").arg(type));
    }
  }
  // The next call through the wrapper clears the old status, so check() speaks for the last call
  // before it and has to come straight after the call it guards.
  void check() {
    if (st_.getState() & Firebird::IStatus::STATE_ERRORS) {
      char text[1024];
      master_->getUtilInterface()->formatStatus(text, sizeof text, &st_);
      throw db::Error(QString::fromUtf8(text));
    }
  }

  // Keep this order: members are initialized as declared, and status_ is made from master_, then
  // st_ wraps status_.
  Firebird::IMaster* master_;
  Firebird::IStatus* status_;
  Firebird::CheckStatusWrapper st_;
};

// The group layout of the main window's grid, filled as the window fills it.
const std::vector<app::GridColumn> kGridColumns = {
    {QStringLiteral(" Договор"), 55},       {QStringLiteral("               Клиент"), 150},
    {QStringLiteral("             ИНН"), 100}, {QStringLiteral("Статус"), 40},
    {QStringLiteral("              Улица"), 150}, {QStringLiteral("Дом"), 30},
    {QStringLiteral("      Тип ККТ"), 100},  {QStringLiteral("     Номер ККТ"), 100},
    {QStringLiteral("Маст"), 30},            {QStringLiteral("      Город"), 90},
    {QStringLiteral("              Место"), 450}, {QStringLiteral("     Телефон"), 100},
};

// Appends twelve cells in the order of kGridColumns. Number 12 with suffix 3 gives "0012/3", with
// suffix 0 just "0012". Two cells join two columns each (6 with 7, 10 with 11), and column 4 is
// not shown.
void grid_row(const db::Statement& s, QStringList& row) {
  QString number = office::pad_left(QString::number(s.integer(0)), QLatin1Char('0'), 4);
  if (const qint64 suffix = s.integer(1); suffix != 0) number += QLatin1Char('/') + QString::number(suffix);
  row << number << s.text(2) << s.text(3) << s.text(5) << s.text(6) + QLatin1Char(' ') + s.text(7) << s.text(8)
      << s.text(9) << s.text(10) + s.text(11) << s.text(12) << s.text(13) << s.text(14) << s.text(15);
}

// Runs in its own process so that the peak memory is the grid's and not the passes' before it.
int grid_child(const QString& database_name, int rows) {
  db::Database database;
  database.attach(database_name, kLogin);
  database.start_transaction();
  app::ResultGrid grid;
  grid.set_columns(kGridColumns);
  // Read after the connection and the empty grid exist, so that their memory is not taken for
  // growth.
  const long before = peak_rss_kb();
  QElapsedTimer timer;
  timer.start();
  db::Statement st(database);
  st.execute(demo::sql::kFirstContractsOfStatus, {rows, kInForce});
  const double execute_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  grid.fill(st, grid_row);
  const double fill_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6 - execute_ms;
  // Has to be read before the cells are copied into ready, or that second copy would raise the
  // peak.
  const long peak = peak_rss_kb();

  // The grid's own share: the same rows filled again from cells already made.
  std::vector<QStringList> ready;
  ready.reserve(static_cast<std::size_t>(grid.record_count()));
  // Records are counted from 1 in cell(), columns from 0.
  for (int r = 1; r <= grid.record_count(); ++r) {
    QStringList cells;
    for (int c = 0; c < grid.column_count(); ++c) cells << grid.cell(c, r);
    ready.push_back(std::move(cells));
  }
  timer.restart();
  grid.fill(std::move(ready));
  const double model_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  // The parent parses this line with value_of(), so it stays one line of key=value words with no
  // spaces inside a value.
  out() << "rows=" << grid.record_count() << " execute_ms=" << execute_ms << " fill_ms=" << fill_ms
        << " model_ms=" << model_ms << " before_kb=" << before << " peak_kb=" << peak << "\n";
  return 0;
}

QString value_of(const QString& line, const QString& key) {
  for (const QString& part : line.split(QLatin1Char(' ')))
    if (part.startsWith(key + QLatin1Char('='))) return part.mid(key.size() + 1);
  return QString();
}

// Returns the exit code: 1 when the two passes read different data or the child fails. Database
// errors go up to main().
int run(const QString& given, int rows, int repeat) {
  // The folder is deleted when run() returns, so a database generated in it lasts until the child
  // has finished with it.
  QTemporaryDir scratch;
  QString name = given;
  if (name.isEmpty()) name = scratch.path() + QStringLiteral("/bench.fdb");
  if (!QFileInfo::exists(name)) {
    demo::Options options;
    // For 100000 rows this makes 75000 clients, about 112500 contracts and some 106900 in force,
    // enough to fill the selection.
    options.clients = rows * 3 / 4;  // about 1.5 contracts a client, 95 % in force
    out() << "Генерация базы " << name << " (" << options.clients << " клиентов)..." << Qt::endl;
    QElapsedTimer timer;
    timer.start();
    const demo::Summary s = demo::fill_database(name, kLogin, options);
    out() << "  договоров " << s.contracts << ", " << timer.elapsed() / 1000.0 << " с" << Qt::endl;
  }

  std::vector<Pass> layer, bare;
  {
    // The block destroys this connection before the child process opens the same file.
    db::Database database;
    database.attach(name, kLogin);
    database.start_transaction();
    Bare bare_loop;
    db_pass(database, rows);  // warms the page cache for both
    // Each goes first every other time, so that neither always finds the caches the other warmed.
    for (int i = 0; i < repeat; ++i) {
      if (i % 2 == 0) layer.push_back(db_pass(database, rows));
      bare.push_back(bare_loop.run(database, rows));
      if (i % 2 == 1) layer.push_back(db_pass(database, rows));
    }
  }
  // The shortest total is the one least disturbed by other work. The list must not be empty;
  // main() sees to that by raising repeat to at least 1.
  auto best = [](const std::vector<Pass>& v) {
    return *std::min_element(v.begin(), v.end(), [](const Pass& a, const Pass& b) { return a.total_ms < b.total_ms; });
  };
  const Pass l = best(layer), b = best(bare);
  // Times are worth comparing only for equal work, so a different row count or sum ends the run
  // before they are printed.
  if (l.rows != b.rows || l.check != b.check) {
    out() << "Проходы прочитали разное: " << l.rows << "/" << l.check << " и " << b.rows << "/" << b.check << "\n";
    return 1;
  }
  // What is left is the reading alone, without preparing, executing and waiting for the first row.
  const double fetch_l = l.total_ms - l.open_ms, fetch_b = b.total_ms - b.open_ms;
  out() << "Строк: " << l.rows << " (лучший из " << repeat << ")\n"
        << QStringLiteral("  db::Statement   всего %1 мс, до первой строки %2 мс, чтение %3 мс\n")
               .arg(l.total_ms, 0, 'f', 1).arg(l.open_ms, 0, 'f', 1).arg(fetch_l, 0, 'f', 1)
        << QStringLiteral("  OO API напрямую всего %1 мс, до первой строки %2 мс, чтение %3 мс\n")
               .arg(b.total_ms, 0, 'f', 1).arg(b.open_ms, 0, 'f', 1).arg(fetch_b, 0, 'f', 1)
        << QStringLiteral("  отношение: всего %1, чтение %2 (цель ≤ 1.2)\n")
               .arg(l.total_ms / b.total_ms, 0, 'f', 3).arg(fetch_l / fetch_b, 0, 'f', 3);
  // Shows the results so far before the wait for the child, which may be long.
  out().flush();

  QProcess child;
  // The child's errors go straight to this process's stderr, while its stdout is kept for parsing.
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--grid"), name, QString::number(rows)});
  // Waits five minutes at most; a timeout and a nonzero exit code count alike as failure.
  if (!child.waitForFinished(300000) || child.exitCode() != 0) {
    out() << "Процесс заполнения таблицы не завершился\n";
    return 1;
  }
  const QString line = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
  auto number = [&line](const char* key) { return value_of(line, QString::fromLatin1(key)).toDouble(); };
  out() << QStringLiteral("ResultGrid: %1 строк; выполнение запроса %2 мс, заполнение (чтение строк и ячейки) %3 мс "
                          "(цель < 500), из готовых строк %4 мс\n")
               .arg(value_of(line, QStringLiteral("rows")))
               .arg(number("execute_ms"), 0, 'f', 1)
               .arg(number("fill_ms"), 0, 'f', 1)
               .arg(number("model_ms"), 0, 'f', 1)
        << QStringLiteral("  пик памяти процесса %1 МБ, прирост при заполнении %2 МБ (цель < 150)\n")
               .arg(number("peak_kb") / 1024.0, 0, 'f', 1)
               .arg((number("peak_kb") - number("before_kb")) / 1024.0, 0, 'f', 1);
  return 0;
}

}  // namespace

// The child mode is tested first because a process has one application object, and the grid needs
// a QApplication where the passes need just a QCoreApplication.
int main(int argc, char** argv) {
  // The grid needs a widget application; without a display it draws nowhere.
  if (argc == 4 && std::strcmp(argv[1], "--grid") == 0) {
    // The platform is chosen while QApplication is being constructed, so the variable must be set
    // before that.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    try {
      return grid_child(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    } catch (const db::Error& e) {
      QTextStream(stderr) << e.text() << "\n";
      return 1;
    }
  }
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOptions({
      {QStringLiteral("database"), QStringLiteral("Файл базы данных (создаётся, если его нет)."), QStringLiteral("FILE")},
      {QStringLiteral("rows"), QStringLiteral("Строк в выборке (100000)."), QStringLiteral("N"), QStringLiteral("100000")},
      {QStringLiteral("repeat"), QStringLiteral("Повторов каждого прохода (6)."), QStringLiteral("N"), QStringLiteral("6")},
  });
  parser.process(application);
  try {
    // Text that is not a number converts to 0, so "--rows abc" runs with one row.
    return run(parser.value(QStringLiteral("database")), std::max(1, parser.value(QStringLiteral("rows")).toInt()),
               std::max(1, parser.value(QStringLiteral("repeat")).toInt()));
  } catch (const db::Error& e) {
    QTextStream(stderr) << "Ошибка базы данных: " << e.text() << "\n";
    return 1;
  }
}
