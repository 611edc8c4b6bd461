#pragma once
// The saved password is kept protected: libsodium secretbox under a key of this user's own,
// in a key file readable only by the user.

#include <QString>

namespace app {

// The protected form written to the database ini file.
QString protect_secret(const QString& plain);

// The password from a stored value: a protected form is opened; any other text is taken as a
// plain-text password of an older file and returned unchanged. A protected value that cannot
// be opened (another user's key) yields empty text.
QString unprotect_secret(const QString& stored);

bool is_protected_secret(const QString& stored);

// The user's key file (created on first use, mode 0600).
QString secret_key_path();

}  // namespace app
