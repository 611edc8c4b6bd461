#include "app/secret.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sodium.h>

#include <stdexcept>

namespace app {
namespace {

const QString kPrefix = QStringLiteral("sodium1:");

QByteArray user_key() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium не инициализирован");
  const QString path = secret_key_path();
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray key = file.readAll();
    if (key.size() == crypto_secretbox_KEYBYTES) return key;
    file.close();
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
  randombytes_buf(key.data(), static_cast<size_t>(key.size()));
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error(("Не удалось записать ключ " + path).toStdString());
  out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  out.write(key);
  return key;
}

}  // namespace

QString secret_key_path() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ctokkm/secret.key");
}

bool is_protected_secret(const QString& stored) { return stored.startsWith(kPrefix); }

QString protect_secret(const QString& plain) {
  const QByteArray key = user_key();
  const QByteArray message = plain.toUtf8();
  QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), Qt::Uninitialized);
  auto* nonce = reinterpret_cast<unsigned char*>(box.data());
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(message.constData()),
                        static_cast<unsigned long long>(message.size()), nonce,
                        reinterpret_cast<const unsigned char*>(key.constData()));
  return kPrefix + QString::fromLatin1(box.toBase64());
}

QString unprotect_secret(const QString& stored) {
  if (!is_protected_secret(stored)) return stored;
  const QByteArray box = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
  if (box.size() < static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) return QString();
  const QByteArray key = user_key();
  const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
  const qsizetype cipher_len = box.size() - crypto_secretbox_NONCEBYTES;
  QByteArray plain(cipher_len - crypto_secretbox_MACBYTES, Qt::Uninitialized);
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                 static_cast<unsigned long long>(cipher_len), nonce,
                                 reinterpret_cast<const unsigned char*>(key.constData())) != 0)
    return QString();
  return QString::fromUtf8(plain);
}

}  // namespace app
