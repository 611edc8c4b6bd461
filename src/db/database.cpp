#include "db/database.h"

#include "db/firebird.h"
#include "db/win1251.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <unistd.h>

using namespace Firebird;

namespace db {

// Plain pointers with no cleanup of their own: detach() must end or release them. A null pointer
// means not attached or no transaction.
struct Database::Handles {
  IAttachment* attachment = nullptr;
  ITransaction* transaction = nullptr;
};

namespace {

// Owns one parameter block for the length of a call. The pointer from buffer() belongs to the
// block, so the Builder must outlive the call that uses it.
struct Builder {
  explicit Builder(unsigned kind) {
    fb::Status st;
    xpb = fb::util()->getXpbBuilder(&st, kind, nullptr, 0);
    st.check();
  }
  ~Builder() { xpb->dispose(); }
  void tag(unsigned char t) {
    fb::Status st;
    xpb->insertTag(&st, t);
    st.check();
  }
  void text(unsigned char t, const QByteArray& v) {
    fb::Status st;
    xpb->insertBytes(&st, t, v.constData(), static_cast<unsigned>(v.size()));
    st.check();
  }
  void number(unsigned char t, int v) {
    fb::Status st;
    xpb->insertInt(&st, t, v);
    st.check();
  }
  unsigned length() {
    fb::Status st;
    unsigned n = xpb->getBufferLength(&st);
    st.check();
    return n;
  }
  const unsigned char* buffer() {
    fb::Status st;
    const unsigned char* b = xpb->getBuffer(&st);
    st.check();
    return b;
  }
  IXpbBuilder* xpb;
};

void fill_dpb(Builder& dpb, const Credentials& c) {
  // Database names are passed as UTF-8 whatever the connection's character set.
  dpb.tag(isc_dpb_utf8_filename);
  // The connection's character set has to match the to_win1251 encoding used for the texts sent.
  dpb.text(isc_dpb_lc_ctype, "WIN1251");
  dpb.text(isc_dpb_user_name, to_win1251(c.user));
  dpb.text(isc_dpb_password, to_win1251(c.password));
  // In dialect 3 double quotes mark identifiers, not strings.
  dpb.number(isc_dpb_sql_dialect, 3);
}

// A folder that only this user controls: made when missing, refused when it is a link or belongs
// to someone else (a folder planted in the shared temporary folder, say).
bool own_folder(const QString& folder) {
  QDir().mkpath(folder);
  const QFileInfo info(folder);
  // isDir() is also true for a link to a folder, so links are tested separately. A failed mkpath
  // shows up here as a missing folder.
  if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid()) return false;
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return true;
}

}  // namespace

void ensure_lock_folder() {
  // The static initialiser runs once even when several threads arrive together; later calls return
  // at once.
  static const bool done = [] {
    // A value already set in the environment is respected. For user id 1000 and a temporary folder
    // of /tmp, the second candidate is /tmp/firebird-lock-1000. If none is accepted, the variable
    // stays unset.
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
      // The user's runtime folder when the session has one, else the temporary folder, else the
      // user's cache folder; the same folder for every run of this user.
      QStringList candidates;
      const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
      if (!runtime.isEmpty() && QFileInfo(runtime).isWritable())
        candidates << runtime + QStringLiteral("/firebird-lock-%1").arg(::getuid());
      candidates << QDir::tempPath() + QStringLiteral("/firebird-lock-%1").arg(::getuid());
      candidates << QDir::homePath() + QStringLiteral("/.cache/ctokkm/firebird-lock");
      for (const QString& folder : candidates) {
        if (!own_folder(folder)) continue;
        qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
        break;
      }
    }
    return true;
  }();
  (void)done;
}

Database::Database() : h_(std::make_unique<Handles>()), life_(std::make_shared<AttachmentLife>(AttachmentLife{false})) {}

Database::~Database() {
  try {
    detach();
  } catch (const Error&) {
    // Nothing sensible remains to be done with a connection that fails to close.
  }
}

void Database::open(const QString& name, const Credentials& credentials, bool create, int page_size) {
  ensure_lock_folder();
  Builder dpb(IXpbBuilder::DPB);
  fill_dpb(dpb, credentials);
  if (create) {
    dpb.text(isc_dpb_set_db_charset, "WIN1251");
    dpb.number(isc_dpb_page_size, page_size);
  }
  fb::Status st;
  IProvider* provider = fb::master()->getDispatcher();
  const QByteArray path = name.toUtf8();
  h_->attachment = create ? provider->createDatabase(&st, path.constData(), dpb.length(), dpb.buffer())
                          : provider->attachDatabase(&st, path.constData(), dpb.length(), dpb.buffer());
  provider->release();
  st.check();
  name_ = name;
  credentials_ = credentials;
  life_ = std::make_shared<AttachmentLife>();
  lost_ = false;
  ++generation_;
}

void Database::attach(const QString& name, const Credentials& credentials) {
  if (h_->attachment || lost_) detach();
  open(name, credentials, false, 0);
}

void Database::create(const QString& name, const Credentials& credentials, int page_size) {
  if (h_->attachment || lost_) detach();
  open(name, credentials, true, page_size);
}

void Database::note(const Error& e) {
  if (e.connection_lost() && h_->attachment) life_->alive = false;
}

void Database::check(fb::Status& status) {
  try {
    status.check();
  } catch (const Error& e) {
    note(e);
    throw;
  }
}

void Database::release_handles() {
  life_->alive = false;
  if (h_->transaction) h_->transaction->release();
  h_->transaction = nullptr;
  if (h_->attachment) h_->attachment->release();
  h_->attachment = nullptr;
}

void Database::reattach() {
  release_handles();
  lost_ = true;
  try {
    open(name_, credentials_, false, 0);
    if (transaction_wanted_) start_transaction();
  } catch (const Error& e) {
    // Still no attachment: whatever the engine said, it is a lost connection to the caller, and
    // the next call tries again.
    release_handles();
    lost_ = true;
    if (e.connection_lost()) throw;
    std::vector<std::intptr_t> codes = e.gdscodes();
    codes.push_back(gds::conn_lost);
    throw Error(e.text(), std::move(codes));
  }
}

void Database::start_transaction() {
  reattach_if_lost();
  if (!h_->attachment) throw Error(QStringLiteral("Нет соединения с базой данных."));
  if (h_->transaction) return;
  Builder tpb(IXpbBuilder::TPB);
  tpb.tag(isc_tpb_write);
  tpb.tag(isc_tpb_read_committed);
  tpb.tag(isc_tpb_rec_version);
  tpb.tag(isc_tpb_nowait);
  fb::Status st;
  h_->transaction = h_->attachment->startTransaction(&st, tpb.length(), tpb.buffer());
  check(st);
  transaction_wanted_ = true;
}

void Database::commit_retaining() {
  // What a lost attachment had not committed is gone: there is nothing to make permanent.
  if (lost()) throw Error(QStringLiteral("Нет соединения с базой данных."), {gds::conn_lost});
  fb::Status st;
  transaction()->commitRetaining(&st);
  check(st);
}

void Database::rollback_retaining() {
  if (lost()) return;  // the server keeps nothing of what a lost attachment had not committed
  fb::Status st;
  transaction()->rollbackRetaining(&st);
  check(st);
}

void Database::detach() {
  transaction_wanted_ = false;
  lost_ = false;
  credentials_ = {};
  if (!life_->alive) {
    release_handles();
    return;
  }
  life_->alive = false;
  fb::Status st;
  if (h_->transaction) {
    h_->transaction->rollback(&st);
    if (st.failed()) h_->transaction->release();
    h_->transaction = nullptr;
  }
  if (h_->attachment) {
    fb::Status dst;
    h_->attachment->detach(&dst);
    if (dst.failed()) h_->attachment->release();
    h_->attachment = nullptr;
  }
}

bool Database::attached() const { return h_->attachment != nullptr; }
bool Database::in_transaction() const { return h_->transaction != nullptr; }

IAttachment* Database::attachment() const {
  if (!h_->attachment) throw Error(QStringLiteral("Нет соединения с базой данных."));
  return h_->attachment;
}

// Throws instead of returning null, so commit and rollback need no check of their own.
ITransaction* Database::transaction() const {
  if (!h_->transaction) throw Error(QStringLiteral("Транзакция не начата."));
  return h_->transaction;
}

}  // namespace db
