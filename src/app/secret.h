#pragma once
// The saved password is kept protected: libsodium secretbox under a key of this user's own,
// in a key file readable only by the user.
//
// The key file is created once, with mode 0600 from the start, and never replaced: a key file
// that is a link, belongs to another user, is open to others or has the wrong size is refused
// (app::Stop naming the file), because every password saved under the old key depends on it.

#include <QString>

#include <optional>

namespace app {

// The protected form written to the database ini file. Creates the key file on first use.
// Stops (app::Stop) when the key file is refused or cannot be written.
QString protect_secret(const QString& plain);

// The password from a stored value: a protected form is opened; any other text is taken as a
// plain-text password of an older file and returned unchanged. No value when a protected form
// cannot be opened (its key file is gone, or another key replaced it, or it is damaged).
// Stops (app::Stop) when the key file is refused. Never creates a key file.
std::optional<QString> unprotect_secret(const QString& stored);

bool is_protected_secret(const QString& stored);

// The user's key file.
QString secret_key_path();

// Shown when a saved password cannot be opened.
inline const QString kUnreadableSecret =
    QStringLiteral("Сохранённый пароль не удалось прочитать: ключ пароля отсутствует или заменён. Введите пароль заново");

}  // namespace app
