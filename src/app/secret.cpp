#include "app/secret.h"

#include "app/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {
namespace {

// This prefix alone decides whether a stored value is opened or taken as plain text, so changing
// it would turn values already saved into literal passwords.
const QString kPrefix = QStringLiteral("sodium1:");
constexpr qsizetype kKeySize = crypto_secretbox_KEYBYTES;

[[noreturn]] void refuse(const QString& path, const QString& reason) {
  throw Stop(QStringLiteral("Ключ сохранённого пароля %1 не используется: %2").arg(path, reason));
}

[[noreturn]] void write_failed(const QString& path) {
  throw Stop(QStringLiteral("Не удалось записать ключ сохранённого пароля %1").arg(path));
}

// Owns one descriptor and closes it on every way out, including the throws from refuse and
// write_failed. Copying is deleted because two owners would close the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; false when the close reports a failed write.
  bool close() {
    // The member is cleared first so that the destructor does not close the number again.
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// The key's folder, when it exists, must be the user's own and writable by no one else: whoever
// can write there could put a key of their own in place of the user's.
void check_folder(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  struct stat st {};
  if (::lstat(QFile::encodeName(folder).constData(), &st) != 0) return;
  const QString named = QStringLiteral("папка %1 ").arg(folder);
  if (!S_ISDIR(st.st_mode)) return;  // no key can be there: reading finds none, writing fails
  if (st.st_uid != ::geteuid()) refuse(path, named + QStringLiteral("принадлежит другому пользователю"));
  if (st.st_mode & (S_IWGRP | S_IWOTH)) refuse(path, named + QStringLiteral("открыта для записи другим пользователям"));
}

// The key in the file, or no value when there is no file. The file is opened without following a
// link and checked on the open descriptor, so what is checked is what is read.
std::optional<QByteArray> read_key(const QString& path) {
  check_folder(path);
  const QByteArray name = QFile::encodeName(path);
  Descriptor fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    if (errno == ELOOP) refuse(path, QStringLiteral("это ссылка"));
    refuse(path, QStringLiteral("файл не удалось открыть"));
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) refuse(path, QStringLiteral("файл не удалось открыть"));
  if (!S_ISREG(st.st_mode)) refuse(path, QStringLiteral("это не обычный файл"));
  if (st.st_uid != ::geteuid()) refuse(path, QStringLiteral("файл принадлежит другому пользователю"));
  if (st.st_mode & (S_IRWXG | S_IRWXO)) refuse(path, QStringLiteral("файл доступен другим пользователям"));
  if (st.st_size != kKeySize) refuse(path, QStringLiteral("размер файла неверен"));
  QByteArray key(kKeySize, Qt::Uninitialized);
  qsizetype done = 0;
  while (done < key.size()) {
    const ssize_t n = ::read(fd.get(), key.data() + done, static_cast<size_t>(key.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) refuse(path, QStringLiteral("файл не удалось прочитать"));
    done += n;
  }
  return key;
}

// Repeats after short writes and interrupts. The final fsync makes the key reach the disk before
// create_key gives it its name.
bool write_all(int fd, const QByteArray& data) {
  qsizetype done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return ::fsync(fd) == 0;
}

// A new key, written whole into a private temporary file (mode 0600 from its creation) that is
// then linked under the key's name; the link never replaces a key file that appeared meanwhile
// (another instance made it first, and that one is used).
QByteArray create_key(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QFileInfo::exists(folder)) {
    // Made closed to others from the start, whatever the umask.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST) write_failed(path);
  }
  if (!QFileInfo(folder).isDir()) write_failed(path);
  check_folder(path);
  QByteArray key(kKeySize, Qt::Uninitialized);
  randombytes_buf(key.data(), static_cast<size_t>(key.size()));

  QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
  Descriptor fd(::mkstemp(temporary.data()));
  if (fd.get() < 0) write_failed(path);
  const bool written = ::fchmod(fd.get(), S_IRUSR | S_IWUSR) == 0 && write_all(fd.get(), key);
  if (!fd.close() || !written) {
    ::unlink(temporary.constData());
    write_failed(path);
  }
  const int linked = ::link(temporary.constData(), QFile::encodeName(path).constData());
  const int link_error = errno;
  ::unlink(temporary.constData());
  if (linked != 0) {
    if (link_error != EEXIST) write_failed(path);
    if (std::optional<QByteArray> existing = read_key(path)) return *existing;
    write_failed(path);
  }
  return key;
}

std::optional<QByteArray> user_key(bool create) {
  // Must come before any random bytes or encryption. A repeated call returns 1, so only a negative
  // result is a failure.
  if (sodium_init() < 0) throw Stop(QStringLiteral("Библиотека шифрования не инициализирована"));
  const QString path = secret_key_path();
  if (std::optional<QByteArray> key = read_key(path)) return key;
  if (!create) return std::nullopt;
  return create_key(path);
}

}  // namespace

QString secret_key_path() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ctokkm/secret.key");
}

bool is_protected_secret(const QString& stored) { return stored.startsWith(kPrefix); }

QString protect_secret(const QString& plain) {
  // With create true, user_key returns a key or throws, so the value needs no test.
  const QByteArray key = *user_key(true);
  const QByteArray message = plain.toUtf8();
  // Nonce (24 bytes), tag (16), then ciphertext as long as the message: a 10-byte password makes
  // 50 bytes, or 68 base64 characters.
  QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), Qt::Uninitialized);
  auto* nonce = reinterpret_cast<unsigned char*>(box.data());
  // A nonce must not repeat under the same key; drawing a new one each time also makes equal
  // passwords give different stored texts.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(message.constData()),
                        static_cast<unsigned long long>(message.size()), nonce,
                        reinterpret_cast<const unsigned char*>(key.constData()));
  return kPrefix + QString::fromLatin1(box.toBase64());
}

std::optional<QString> unprotect_secret(const QString& stored) {
  if (!is_protected_secret(stored)) return stored;
  const QByteArray box = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
  // Keeps the subtractions below from going negative. Exactly 40 bytes passes and stands for an
  // empty password.
  if (box.size() < static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) return std::nullopt;
  const std::optional<QByteArray> key = user_key(false);
  if (!key) return std::nullopt;
  const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
  const qsizetype cipher_len = box.size() - crypto_secretbox_NONCEBYTES;
  QByteArray plain(cipher_len - crypto_secretbox_MACBYTES, Qt::Uninitialized);
  // The tag is verified before anything is decrypted, so a wrong key or one changed byte gives no
  // value instead of garbage.
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                 static_cast<unsigned long long>(cipher_len), nonce,
                                 reinterpret_cast<const unsigned char*>(key->constData())) != 0)
    return std::nullopt;
  return QString::fromUtf8(plain);
}

}  // namespace app
