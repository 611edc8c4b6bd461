/*
 * Carries SQL text and typed parameters to the Firebird client library and decodes the rows that
 * come back. Running a statement closes the previous cursor, prepares the text if it is new or its
 * attachment was replaced, packs the parameters into one message buffer, and then either opens a
 * cursor or executes directly. Fetching fills a single row buffer, and the column readers decode
 * values from it by the offsets noted at prepare time, so they need a successful fetch first.
 * Failures that mean a lost attachment clear a shared life flag, after which handles are only
 * released and the next run prepares again.
 */
#include "db/statement.h"

#include "db/database.h"
#include "db/firebird.h"
#include "db/win1251.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

using namespace Firebird;

namespace db {
namespace {

// The longest text a string value may carry; a longer one can go to a blob only.
constexpr qsizetype kLongestString = 32765;

// Days between 17.11.1858 (day 0 of the server's dates) and the Julian day count QDate uses.
constexpr qint64 kDateBase = 2400001;
constexpr qint64 kTimeUnitsPerMs = 10;  // the server counts 1/10000 s

// The server's day count starts at kDateBase: 18.11.1858 is Julian day 2400002, so it is stored as
// 1. Earlier dates come out negative.
ISC_DATE encode_date(QDate d) { return static_cast<ISC_DATE>(d.toJulianDay() - kDateBase); }
QDate decode_date(ISC_DATE d) { return QDate::fromJulianDay(static_cast<qint64>(d) + kDateBase); }
// 00:00:01.500 is 1500 ms since midnight, stored as 15000 units. Decoding divides back, so a
// stored 15009 also reads as 1500 ms.
ISC_TIME encode_time(QTime t) { return static_cast<ISC_TIME>(t.msecsSinceStartOfDay() * kTimeUnitsPerMs); }
QTime decode_time(ISC_TIME t) { return QTime::fromMSecsSinceStartOfDay(static_cast<int>(t / kTimeUnitsPerMs)); }

// Where one output column lies in the row buffer and how to decode it. Filled by prepare() and
// valid until the next one.
struct Column {
  unsigned type = 0;  // without the nullable bit
  unsigned offset = 0;
  unsigned null_offset = 0;
  unsigned length = 0;
  int scale = 0;
  int sub_type = 0;
  QByteArray name;  // alias, upper case as the server reports it
};

// Copies the value out instead of casting the pointer, because the buffer is plain bytes and
// nothing here promises that p is aligned for T.
template <typename T>
T load(const unsigned char* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Gives 1 for n of zero or less; results fit a qint64 up to n = 18.
qint64 pow10(int n) {
  qint64 r = 1;
  while (n-- > 0) r *= 10;
  return r;
}

// Writes a fixed-point value exactly, without going through a double. With scale -2, 12345 gives
// "123.45" and -5 gives "-0.05": the sign is written separately because the whole part 0 would
// lose it, and the fraction is padded with zeros to the full scale.
QString scaled_text(qint64 v, int scale) {
  if (scale >= 0) return QString::number(v * pow10(scale));
  const qint64 p = pow10(-scale);
  const bool negative = v < 0;
  // Negating as unsigned also works for the smallest qint64, whose magnitude does not fit a signed
  // one.
  const quint64 a = negative ? 0 - static_cast<quint64>(v) : static_cast<quint64>(v);
  return QStringLiteral("%1%2.%3")
      .arg(negative ? QStringLiteral("-") : QString())
      .arg(a / p)
      .arg(a % p, -scale, 10, QLatin1Char('0'));
}

// QString::number(v) appended to out, without a text of its own.
void append_digits(QString& out, qint64 v) {
  // Enough for any magnitude: 2^63 has 19 digits.
  char16_t reversed[20];
  int n = 0;
  quint64 a = v < 0 ? 0 - static_cast<quint64>(v) : static_cast<quint64>(v);
  // The body runs at least once, so 0 yields one digit. Digits come out lowest first and are
  // copied back in reverse below.
  do {
    reversed[n++] = static_cast<char16_t>(u'0' + a % 10);
    a /= 10;
  } while (a != 0);
  const qsizetype at = out.size();
  // Grows out once to its final length, then the sign and digits are written in place.
  out.resize(at + n + (v < 0 ? 1 : 0));
  QChar* dst = out.data() + at;
  if (v < 0) *dst++ = u'-';
  while (n > 0) *dst++ = QChar(reversed[--n]);
}

}  // namespace

// Holds the client library's handles and the buffers. Handles are released by hand, so each path
// that raises must first give back what it has not yet stored in a member.
struct Statement::Impl {
  Database& database;
  std::shared_ptr<AttachmentLife> life;  // of the attachment the handles below belong to
  IStatement* statement = nullptr;
  // Set only while a select is open; fetch() treats a null cursor as the end of the result.
  IResultSet* cursor = nullptr;
  IMessageMetadata* out_meta = nullptr;
  // The text the statement was prepared from; empty while no prepare has finished.
  QString sql;
  unsigned type = 0;
  std::vector<Column> columns;
  // One row in the layout of out_meta. Both fetch() and an execute that returns values write here,
  // and the readers decode from here, so each new row overwrites the last.
  std::vector<unsigned char> row;
  bool pending_row = false;  // the one row of an executed insert ... returning, not yet fetched
  bool has_row = false;

  // The input message is kept from one execute to the next while the values keep their kinds
  // and their texts fit the room the server described: building it anew costs about as much as
  // a small insert on the embedded engine.
  std::vector<unsigned> described_room;  // bytes the server described for each mark
  std::vector<unsigned> described_type;  // the type the server described for each mark
  IMessageMetadata* in_meta = nullptr;
  std::vector<unsigned> in_shape;        // the kind of each value, and the room of each text
  std::vector<unsigned> in_offsets, in_null_offsets;
  std::vector<unsigned char> in_buffer;
  // The WIN1251 bytes of each text parameter, kept between measuring them for the shape and
  // copying them into the message.
  std::vector<QByteArray> texts;
  fb::Status fetch_status;  // one for every fetch: a status costs an allocation

  explicit Impl(Database& db) : database(db) {}

  // Handles of a lost or detached attachment are only given back to the client library.
  bool handles_alive() const { return life && life->alive; }

  // Ends the life of the handles' attachment when e says it is gone (the Database then knows
  // its attachment is lost, when they were of the present one).
  void note(const Error& e) {
    if (e.connection_lost() && life) life->alive = false;
  }

  // A successful close also gives up the interface, so release() is called only when the close
  // failed or could not be tried; doing both would release it twice. A failure to close is not
  // raised, since this also runs during cleanup.
  void close_cursor() {
    if (cursor) {
      fb::Status st;
      if (handles_alive()) cursor->close(&st);
      if (!handles_alive() || st.failed()) cursor->release();
      cursor = nullptr;
    }
    pending_row = false;
    has_row = false;
  }

  // Drops everything tied to the prepared text, the cursor before the statement it came from.
  // Clearing the shape and the text makes the next run describe and build them anew.
  void free_statement() {
    close_cursor();
    if (out_meta) out_meta->release();
    out_meta = nullptr;
    if (in_meta) in_meta->release();
    in_meta = nullptr;
    in_shape.clear();
    described_room.clear();
    described_type.clear();
    if (statement) {
      fb::Status st;
      if (handles_alive()) statement->free(&st);
      if (!handles_alive() || st.failed()) statement->release();
      statement = nullptr;
    }
    columns.clear();
    sql.clear();
  }

  void prepare(const QString& text) {
    free_statement();
    // Taken before any handle is created, so that the handles and the flag that guards them belong
    // to the same attachment.
    life = database.life();
    const QByteArray bytes = to_win1251(text);
    fb::Status st;
    statement = database.attachment()->prepare(&st, database.transaction(), static_cast<unsigned>(bytes.size()),
                                               bytes.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    st.check();
    // run() chooses between a cursor and a direct execute by this type.
    type = statement->getType(&st);
    st.check();
    out_meta = statement->getOutputMetadata(&st);
    st.check();
    const unsigned count = out_meta->getCount(&st);
    st.check();
    columns.resize(count);
    for (unsigned i = 0; i < count; ++i) {
      Column& c = columns[i];
      // The lowest bit only says that the column may be null: a nullable SQL_VARYING arrives as
      // 449 and is kept as 448, so the readers can switch on the plain type.
      c.type = out_meta->getType(&st, i) & ~1u;
      c.offset = out_meta->getOffset(&st, i);
      c.null_offset = out_meta->getNullOffset(&st, i);
      c.length = out_meta->getLength(&st, i);
      c.scale = out_meta->getScale(&st, i);
      c.sub_type = out_meta->getSubType(&st, i);
      c.name = QByteArray(out_meta->getAlias(&st, i)).toUpper();
      st.check();
    }
    // Sized once for every row, as the layout stays fixed until the next prepare.
    row.assign(out_meta->getMessageLength(&st), 0);
    st.check();
    IMessageMetadata* described = statement->getInputMetadata(&st);
    st.check();
    const unsigned marks = described->getCount(&st);
    described_room.resize(marks);
    described_type.resize(marks);
    for (unsigned i = 0; i < marks; ++i) {
      described_room[i] = described->getLength(&st, i);
      described_type[i] = described->getType(&st, i) & ~1u;
    }
    // Released before the check, which may raise. Only the lengths and types copied above are
    // needed later.
    described->release();
    st.check();
    // Set last: if any step above raises, sql stays empty, so ready() does not mistake a
    // half-prepared statement for a usable one.
    sql = text;
  }

  // Builds the input message with the types of the values given; the server converts them to
  // the types it described for the marks. Texts get the room described for their mark, or their
  // own length when longer (the server then refuses them as it would any too long text). A text
  // too long for a string goes to a blob mark as a blob of its own (room 0 in the shape).
  IMessageMetadata* input_message(const Param* params, std::size_t n) {
    if (described_room.size() != n)
      throw Error(QStringLiteral("Оператору нужно %1 параметров, передано %2.").arg(described_room.size()).arg(n));
    texts.resize(n);
    std::vector<unsigned> shape;
    shape.reserve(2 * n);
    // First pass: converts the texts and describes the parameters as a flat list. An integer
    // followed by "abc" for a 40-byte mark gives {1, 2, 40}; a 50-byte text for that mark gives
    // {1, 2, 50}.
    for (unsigned i = 0; i < n; ++i) {
      shape.push_back(static_cast<unsigned>(params[i].kind()));
      if (params[i].kind() == Param::Kind::Text) {
        texts[i] = to_win1251(params[i].text());
        if (texts[i].size() > kLongestString) {
          if (described_type[i] != SQL_BLOB) throw Error(QStringLiteral("Текст длиннее 32765 знаков нельзя записать."));
          shape.push_back(0);
        } else {
          // At least 1, because a room of 0 is reserved for texts sent as blobs; an empty text at
          // a zero-length mark would otherwise be taken for one.
          shape.push_back(std::max({described_room[i], static_cast<unsigned>(texts[i].size()), 1u}));
        }
      }
    }
    if (!in_meta || shape != in_shape) build_input_message(params, n, shape);

    // Second pass: fills the message. Clearing it first leaves no bytes of the previous execute
    // behind a shorter text or under a null.
    std::fill(in_buffer.begin(), in_buffer.end(), 0);
    for (unsigned i = 0; i < n; ++i) {
      unsigned char* value = in_buffer.data() + in_offsets[i];
      auto* null_flag = reinterpret_cast<short*>(in_buffer.data() + in_null_offsets[i]);
      const Param& p = params[i];
      *null_flag = p.kind() == Param::Kind::Null ? -1 : 0;
      switch (p.kind()) {
        case Param::Kind::Null:
          break;
        case Param::Kind::Integer: {
          const ISC_INT64 v = p.integer();
          std::memcpy(value, &v, sizeof v);
          break;
        }
        case Param::Kind::Text: {
          if (texts[i].size() > kLongestString) {
            // The blob is written to the server now, before the statement runs; the message
            // carries only its id.
            const ISC_QUAD id = write_blob(texts[i]);
            std::memcpy(value, &id, sizeof id);
            break;
          }
          // A varying value is a two-byte length followed by the bytes, so "abc" is stored as 3,
          // a, b, c. The length fits, since longer texts took the blob branch.
          const auto len = static_cast<ISC_USHORT>(texts[i].size());
          std::memcpy(value, &len, sizeof len);
          std::memcpy(value + sizeof len, texts[i].constData(), len);
          break;
        }
        case Param::Kind::Date: {
          // An invalid date is bound as null, mirroring date(), which reads a null as an invalid
          // date. Times are treated the same way.
          if (!p.date().isValid()) {
            *null_flag = -1;
            break;
          }
          const ISC_DATE v = encode_date(p.date());
          std::memcpy(value, &v, sizeof v);
          break;
        }
        case Param::Kind::Time: {
          if (!p.time().isValid()) {
            *null_flag = -1;
            break;
          }
          const ISC_TIME v = encode_time(p.time());
          std::memcpy(value, &v, sizeof v);
          break;
        }
      }
    }
    return in_meta;
  }

  // Expects the shape made by the first pass of input_message() for the same parameters, and moves
  // it into in_shape on success. The old message is dropped first, so a failure midway leaves no
  // metadata that a later call could reuse.
  void build_input_message(const Param* params, std::size_t n, std::vector<unsigned>& shape) {
    if (in_meta) in_meta->release();
    in_meta = nullptr;
    in_shape.clear();
    fb::Status st;
    IMessageMetadata* described = statement->getInputMetadata(&st);
    st.check();
    IMetadataBuilder* builder = described->getBuilder(&st);
    described->release();
    st.check();
    // Always one past the kind of parameter i. For {1, 2, 40, 3} it is 1 at the integer, 2 at the
    // text, whose room 40 it reads, and 4 at the date, because a text moves it twice.
    std::size_t room = 1;  // index in shape of the next text's room
    for (unsigned i = 0; i < n; ++i, ++room) {
      switch (params[i].kind()) {
        case Param::Kind::Null:
        case Param::Kind::Integer:
          // The added 1 is the nullable bit, set for every kind because the null flag may be -1. A
          // null has no type of its own and borrows the integer's.
          builder->setType(&st, i, SQL_INT64 + 1);
          builder->setLength(&st, i, sizeof(ISC_INT64));
          builder->setScale(&st, i, 0);
          break;
        case Param::Kind::Text:
          if (shape[room] == 0) {
            builder->setType(&st, i, SQL_BLOB + 1);
            builder->setSubType(&st, i, isc_blob_text);
            builder->setLength(&st, i, sizeof(ISC_QUAD));
          } else {
            builder->setType(&st, i, SQL_VARYING + 1);
            builder->setLength(&st, i, shape[room]);
          }
          ++room;
          // Must match the encoding that to_win1251() gave the bytes, for strings and blobs alike.
          builder->setCharSet(&st, i, fb::kWin1251);
          break;
        case Param::Kind::Date:
          builder->setType(&st, i, SQL_TYPE_DATE + 1);
          builder->setLength(&st, i, sizeof(ISC_DATE));
          break;
        case Param::Kind::Time:
          builder->setType(&st, i, SQL_TYPE_TIME + 1);
          builder->setLength(&st, i, sizeof(ISC_TIME));
          break;
      }
      if (st.failed()) {
        builder->release();
        st.check();
      }
    }
    IMessageMetadata* meta = builder->getMetadata(&st);
    builder->release();
    st.check();
    in_offsets.resize(n);
    in_null_offsets.resize(n);
    for (unsigned i = 0; i < n; ++i) {
      // Offsets can be read only from the finished metadata, since they depend on the types and
      // lengths of the fields before.
      in_offsets[i] = meta->getOffset(&st, i);
      in_null_offsets[i] = meta->getNullOffset(&st, i);
    }
    in_buffer.assign(meta->getMessageLength(&st), 0);
    if (st.failed()) {
      meta->release();
      st.check();
    }
    // Stored together with its shape only once the buffer and offsets are ready, so the comparison
    // in input_message() describes a complete message.
    in_meta = meta;
    in_shape = std::move(shape);
  }

  // Before a statement runs: the attachment is made again when it was lost, and a text prepared
  // on an earlier attachment is prepared again on this one.
  void ready(const QString& text) {
    database.reattach_if_lost();
    if (!statement || text != sql || life != database.life()) prepare(text);
  }

  // The cursor is closed first because a repeated text keeps its prepared statement, which is then
  // opened again. The message comes after ready(), as it depends on what the prepare described.
  void run(const QString& text, const Param* params, std::size_t n) {
    close_cursor();
    ready(text);
    IMessageMetadata* message = input_message(params, n);
    fb::Status st;
    // Asked for after ready(), which may have made the attachment again.
    ITransaction* tra = database.transaction();
    const bool is_select = type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
    if (is_select) {
      // Passing out_meta makes rows arrive in the layout whose offsets are stored in columns.
      cursor = statement->openCursor(&st, tra, message, in_buffer.data(), out_meta, 0);
      st.check();
    } else {
      // A statement with output columns that is not a select writes its row straight into the row
      // buffer; fetch() then hands it over without a cursor.
      const bool returns = !columns.empty();
      statement->execute(&st, tra, message, in_buffer.data(), returns ? out_meta : nullptr,
                         returns ? row.data() : nullptr);
      st.check();
      // Only a statement that ran has a row to give back.
      pending_row = returns;
    }
  }

  // The checkpoint for the readers: raises without a current row or for a position out of range.
  // The pointer leads into the row buffer, so the next fetch changes what it shows.
  const unsigned char* cell(int column) const {
    if (!has_row) throw Error(QStringLiteral("Нет текущей строки результата."));
    if (column < 0 || column >= static_cast<int>(columns.size()))
      throw Error(QStringLiteral("Нет столбца %1 в результате.").arg(column));
    return row.data() + columns[static_cast<std::size_t>(column)].offset;
  }

  bool null_at(int column) const {
    // Called only for its checks; the null flag lies elsewhere in the row.
    cell(column);
    return load<short>(row.data() + columns[static_cast<std::size_t>(column)].null_offset) != 0;
  }

  // A new blob holding the bytes, for a text mark of a blob column.
  ISC_QUAD write_blob(const QByteArray& bytes) {
    ISC_QUAD id{};
    fb::Status st;
    IBlob* blob = database.attachment()->createBlob(&st, database.transaction(), &id, 0, nullptr);
    st.check();
    constexpr qsizetype kSegment = 32768;
    // 70000 bytes go out as segments of 32768, 32768 and 4464.
    for (qsizetype at = 0; at < bytes.size(); at += kSegment) {
      const auto len = static_cast<unsigned>(std::min(kSegment, bytes.size() - at));
      blob->putSegment(&st, len, bytes.constData() + at);
      if (st.failed()) {
        // A separate status, so that cancelling does not overwrite the error in st that is raised
        // next.
        fb::Status cst;
        blob->cancel(&cst);
        if (cst.failed()) blob->release();
        st.check();
      }
    }
    blob->close(&st);
    if (st.failed()) {
      blob->release();
      st.check();
    }
    return id;
  }

  // Fetches the whole content by the id stored in the row. This asks the server, unlike decoding
  // the other column types.
  std::string blob_bytes(const unsigned char* p) const {
    ISC_QUAD id = load<ISC_QUAD>(p);
    fb::Status st;
    IBlob* blob = database.attachment()->openBlob(&st, database.transaction(), &id, 0, nullptr);
    st.check();
    std::string out;
    char chunk[8192];
    for (;;) {
      unsigned got = 0;
      const int r = blob->getSegment(&st, sizeof chunk, chunk, &got);
      if (st.failed()) break;
      // RESULT_SEGMENT means that the segment is longer than the chunk and its rest comes with the
      // next call, so its bytes are appended just like those of a complete one.
      if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) {
        out.append(chunk, got);
        continue;
      }
      break;
    }
    // Remembered so that the blob is closed before the read error is raised.
    const bool read_failed = st.failed();
    fb::Status cst;
    blob->close(&cst);
    // A blob that fails to close is still given back to the client library.
    if (cst.failed()) blob->release();
    if (read_failed) st.check();
    return out;
  }
};

Statement::Statement(Database& database) : d_(std::make_unique<Impl>(database)) {}

// Cleanup relies on the life flag and the handles, not on the Database reference.
Statement::~Statement() { d_->free_statement(); }

void Statement::execute(const QString& sql, std::initializer_list<Param> params) {
  try {
    d_->run(sql, params.begin(), params.size());
  } catch (const Error& e) {
    d_->note(e);
    throw;
  }
}

void Statement::execute(const QString& sql, const std::vector<Param>& params) {
  try {
    d_->run(sql, params.data(), params.size());
  } catch (const Error& e) {
    d_->note(e);
    throw;
  }
}

// A returned row is already in the buffer, so the first call only marks it current; the next one
// finds no cursor and reports the end. For a select, each call overwrites the buffer with the next
// row.
bool Statement::fetch() {
  if (d_->pending_row) {
    d_->pending_row = false;
    d_->has_row = true;
    return true;
  }
  if (!d_->cursor) {
    d_->has_row = false;
    return false;
  }
  fb::Status& st = d_->fetch_status;
  (&st)->init();
  const int r = d_->cursor->fetchNext(&st, d_->row.data());
  if (st.failed()) {
    // After a failed fetch the buffer holds no row that may be read.
    d_->has_row = false;
    try {
      st.check();
    } catch (const Error& e) {
      d_->note(e);
      throw;
    }
  }
  d_->has_row = r == IStatus::RESULT_OK;
  // Closing at the end lets further calls return false without asking the server, and makes the
  // readers raise.
  if (!d_->has_row) d_->close_cursor();
  return d_->has_row;
}

// The prepared statement stays, so executing the same text again skips the prepare.
void Statement::close() { d_->close_cursor(); }

std::vector<int> Statement::text_widths(const QString& sql) {
  try {
    d_->ready(sql);
  } catch (const Error& e) {
    d_->note(e);
    throw;
  }
  // Marks for a VARCHAR(40), an integer and a blob give {40, 0, -1}.
  std::vector<int> widths(d_->described_type.size(), 0);
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const unsigned type = d_->described_type[i];
    // One byte a character in the connection's code page.
    if (type == SQL_VARYING || type == SQL_TEXT) widths[i] = static_cast<int>(d_->described_room[i]);
    if (type == SQL_BLOB) widths[i] = kAnyLength;
  }
  return widths;
}

qint64 Statement::affected_rows() const {
  if (!d_->statement) return 0;
  fb::Status st;
  const ISC_UINT64 n = d_->statement->getAffectedRecords(&st);
  try {
    st.check();
  } catch (const Error& e) {
    d_->note(e);
    throw;
  }
  return static_cast<qint64>(n);
}

int Statement::column_count() const { return static_cast<int>(d_->columns.size()); }

QString Statement::column_name(int column) const {
  return QString::fromLatin1(d_->columns.at(static_cast<std::size_t>(column)).name);
}

// Stored names are already upper case, so only the ASCII letters of the argument are raised: "id"
// finds "ID". With duplicate names the first column wins.
int Statement::column_index(std::string_view name) const {
  for (std::size_t i = 0; i < d_->columns.size(); ++i) {
    const QByteArray& n = d_->columns[i].name;
    if (static_cast<std::size_t>(n.size()) != name.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < name.size() && same; ++k) {
      char a = name[k];
      if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
      same = a == n[static_cast<qsizetype>(k)];
    }
    if (same) return static_cast<int>(i);
  }
  throw Error(QStringLiteral("В результате нет столбца %1.").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
}

bool Statement::is_null(int column) const { return d_->null_at(column); }

qint64 Statement::integer(int column) const {
  if (d_->null_at(column)) return 0;
  const Column& c = d_->columns[static_cast<std::size_t>(column)];
  const unsigned char* p = d_->cell(column);
  // Drops the fraction toward zero: with scale -2, 12345 reads as 123 and -199 as -1.
  auto unscale = [&](qint64 v) {
    if (c.scale >= 0) return v * pow10(c.scale);
    return v / pow10(-c.scale);
  };
  switch (c.type) {
    case SQL_SHORT: return unscale(load<ISC_SHORT>(p));
    case SQL_LONG: return unscale(load<ISC_LONG>(p));
    case SQL_INT64: return unscale(load<ISC_INT64>(p));
    case SQL_BOOLEAN: return load<FB_BOOLEAN>(p) ? 1 : 0;
    case SQL_DOUBLE: return static_cast<qint64>(load<double>(p));
    case SQL_FLOAT: return static_cast<qint64>(load<float>(p));
    default: {
      // Other types go through their text: " 42 " reads as 42, while an empty text or a formatted
      // date raises.
      const QString t = text(column).trimmed();
      bool ok = false;
      const qint64 v = t.toLongLong(&ok);
      if (!ok)
        throw Error(QStringLiteral("Значение «%1» столбца %2 не является целым числом.")
                        .arg(t, QString::fromLatin1(c.name)));
      return v;
    }
  }
}

// The view points into the row buffer, so it must be used or copied before the next fetch or
// execute.
std::string_view Statement::stored_text(int column) const {
  const Column& c = d_->columns[static_cast<std::size_t>(column)];
  if (c.type != SQL_VARYING && c.type != SQL_TEXT)
    throw Error(QStringLiteral("Столбец %1 не символьный.").arg(QString::fromLatin1(c.name)));
  if (d_->null_at(column)) return {};
  const unsigned char* p = d_->cell(column);
  if (c.type == SQL_VARYING) return std::string_view(reinterpret_cast<const char*>(p) + 2, load<ISC_USHORT>(p));
  // A CHAR value has no stored length and fills its full width: "AB" in CHAR(5) arrives with three
  // spaces, which are dropped.
  std::string_view v(reinterpret_cast<const char*>(p), c.length);
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);  // CHAR padding
  return v;
}

// Gives the same characters as text(), but skips the temporary text for character columns and
// unscaled integers. A null adds nothing.
void Statement::append_text(int column, QString& out) const {
  const Column& c = d_->columns[static_cast<std::size_t>(column)];
  if (c.type == SQL_VARYING || c.type == SQL_TEXT) {
    append_win1251(out, stored_text(column));
  } else if ((c.type == SQL_SHORT || c.type == SQL_LONG || c.type == SQL_INT64) && c.scale == 0) {
    if (!d_->null_at(column)) append_digits(out, integer(column));
  } else {
    out += text(column);
  }
}

QString Statement::text(int column) const {
  if (d_->null_at(column)) return QString();
  const Column& c = d_->columns[static_cast<std::size_t>(column)];
  const unsigned char* p = d_->cell(column);
  switch (c.type) {
    case SQL_VARYING:
    case SQL_TEXT: return from_win1251(stored_text(column));
    case SQL_SHORT: return scaled_text(load<ISC_SHORT>(p), c.scale);
    case SQL_LONG: return scaled_text(load<ISC_LONG>(p), c.scale);
    case SQL_INT64: return scaled_text(load<ISC_INT64>(p), c.scale);
    case SQL_BOOLEAN: return load<FB_BOOLEAN>(p) ? QStringLiteral("1") : QStringLiteral("0");
    case SQL_DOUBLE: return QString::number(load<double>(p));
    case SQL_FLOAT: return QString::number(load<float>(p));
    case SQL_TYPE_DATE: return decode_date(load<ISC_DATE>(p)).toString(QStringLiteral("dd.MM.yyyy"));
    case SQL_TYPE_TIME: return decode_time(load<ISC_TIME>(p)).toString(QStringLiteral("HH:mm:ss"));
    case SQL_TIMESTAMP: {
      const auto ts = load<ISC_TIMESTAMP>(p);
      return decode_date(ts.timestamp_date).toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
             decode_time(ts.timestamp_time).toString(QStringLiteral("HH:mm:ss"));
    }
    // Reading a blob calls the server, so a lost connection can surface here and must be noted.
    case SQL_BLOB:
      try {
        return from_win1251(d_->blob_bytes(p));
      } catch (const Error& e) {
        d_->note(e);
        throw;
      }
    default:
      throw Error(QStringLiteral("Столбец %1 нельзя прочитать как текст.").arg(QString::fromLatin1(c.name)));
  }
}

// A timestamp loses its time part. A character column must hold dd.MM.yyyy: an empty text gives an
// invalid date, as a null does, while "31.02.2024" raises.
QDate Statement::date(int column) const {
  if (d_->null_at(column)) return QDate();
  const Column& c = d_->columns[static_cast<std::size_t>(column)];
  const unsigned char* p = d_->cell(column);
  switch (c.type) {
    case SQL_TYPE_DATE: return decode_date(load<ISC_DATE>(p));
    case SQL_TIMESTAMP: return decode_date(load<ISC_TIMESTAMP>(p).timestamp_date);
    case SQL_VARYING:
    case SQL_TEXT: {
      const QString t = text(column).trimmed();
      const QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
      if (!d.isValid() && !t.isEmpty())
        throw Error(QStringLiteral("Значение «%1» не является датой.").arg(t));
      return d;
    }
    default:
      throw Error(QStringLiteral("Столбец %1 нельзя прочитать как дату.").arg(QString::fromLatin1(c.name)));
  }
}

// Unlike date(), this does not parse character columns; they raise.
QTime Statement::time(int column) const {
  if (d_->null_at(column)) return QTime();
  const Column& c = d_->columns[static_cast<std::size_t>(column)];
  const unsigned char* p = d_->cell(column);
  switch (c.type) {
    case SQL_TYPE_TIME: return decode_time(load<ISC_TIME>(p));
    case SQL_TIMESTAMP: return decode_time(load<ISC_TIMESTAMP>(p).timestamp_time);
    default:
      throw Error(QStringLiteral("Столбец %1 нельзя прочитать как время.").arg(QString::fromLatin1(c.name)));
  }
}

}  // namespace db
