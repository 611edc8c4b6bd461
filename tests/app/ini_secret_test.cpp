/*
 * Checks how settings and a saved password survive on disk, using real files in a scratch folder.
 * The IniFile tests write raw bytes, open them, change a value and save, then look at the result
 * through a second IniFile or as bytes, also when the write cannot finish or the folder takes no
 * new files. The secret tests go from app::protect_secret to app::unprotect_secret through a key
 * file, which KeyFileTest moves to a folder of its own by way of XDG_CONFIG_HOME. Some tests
 * change the state of the process or thread, such as the file size limit, umask or capabilities,
 * and put it back before their checks.
 */
#include "app/ini_file.h"
#include "app/secret.h"
#include "support/printers.h"
#include "support/test_database.h"

#include "app/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <functional>

#include <sys/resource.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Takes bytes, not a QString, so that a test chooses the encoding itself. The file is closed when
// f goes out of scope, before the caller opens it.
QString write_file(const QString& name, const QByteArray& text) {
  const QString path = support::scratch_folder() + QLatin1Char('/') + name;
  QFile f(path);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(text);
  return path;
}

TEST(IniFile, SectionsWithoutCaseBooleansAndKeptComments) {
  const QString path = write_file(QStringLiteral("case.ini"),
                                  "; база\n[options]\nbase=/srv/Тест.fdb\n[CONFIG]\navtosave=2\nlogin=ОПЕРАТОР\nbad=да\n");
  app::IniFile ini;
  ASSERT_TRUE(ini.open(path));
  EXPECT_EQ(ini.text("Options", "base"), QStringLiteral("/srv/Тест.fdb"));
  // The value is 2, so true is not limited to 1.
  EXPECT_TRUE(ini.boolean("config", "avtosave", false));
  EXPECT_TRUE(ini.boolean("config", "bad", true));   // not an integer: the default
  EXPECT_FALSE(ini.boolean("config", "missing", false));
  // The file spells this section [options]; the count of 1 below shows that the value joined it
  // and did not start a second section.
  ini.set_text("Options", "forms", QStringLiteral("/srv/шаблоны/"));
  ASSERT_TRUE(ini.save());
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  const QString saved = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(saved.contains(QStringLiteral("; база")));
  EXPECT_EQ(saved.count(QStringLiteral("[options]"), Qt::CaseInsensitive), 1);
  EXPECT_TRUE(saved.contains(QStringLiteral("forms = /srv/шаблоны/")) || saved.contains(QStringLiteral("forms=/srv/шаблоны/")));
}

TEST(IniFile, MissingFileReadsEmptyAndIsCreatedOnSave) {
  const QString path = support::scratch_folder() + QStringLiteral("/new-base.ini");
  // A file left by an earlier run would make the reading below find a value.
  QFile::remove(path);
  app::IniFile ini;
  ASSERT_TRUE(ini.open(path));
  EXPECT_EQ(ini.text("config", "open"), QString());
  ini.set_text("config", "open", QStringLiteral("/home/оператор/db.ini"));
  ASSERT_TRUE(ini.save());
  app::IniFile again;
  ASSERT_TRUE(again.open(path));
  EXPECT_EQ(again.text("CONFIG", "OPEN"), QStringLiteral("/home/оператор/db.ini"));
}

TEST(IniFile, AFailedWriteKeepsTheOldFile) {
  const QByteArray old_text = "[Options]\nbase=/srv/db.fdb\n[config]\nlogin=SYSDBA\n";
  const QString path = write_file(QStringLiteral("full-disk.ini"), old_text);
  app::IniFile ini;
  ASSERT_TRUE(ini.open(path));
  // In UTF-8 this letter takes two bytes, so the value alone needs 8000 bytes, far over the limit
  // of 64 set below.
  ini.set_text("Options", "forms", QString(4000, u'ш'));
  // A disk that takes only 64 bytes more of any file.
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write fails with an error that save() can report.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit goes down; the hard one stays, so the old value can be set again without
  // special rights.
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The limit holds for the whole process, so no check stands between setting and restoring it: an
  // ASSERT leaving early would keep it for later tests.
  const bool saved_ok = ini.save();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(saved_ok);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), old_text);
  // Nothing is left beside it.
  EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("full-disk.ini*")}, QDir::Files),
            QStringList{QStringLiteral("full-disk.ini")});
}

// While it lives, a folder's mode holds for this thread even under root, as for an operator:
// root's power to write past permissions is put aside and then given back.
class AsOperator {
 public:
  AsOperator() {
    ::syscall(SYS_capget, &header_, saved_);
    // Version 3 of the capability interface takes two structs of 32 bits each. CAP_DAC_OVERRIDE
    // has number 1, so its bit is in the first.
    __user_cap_data_struct limited[2] = {saved_[0], saved_[1]};
    // Only the effective set loses the bit. It stays in the permitted set, which is what lets the
    // destructor raise it again.
    limited[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    ::syscall(SYS_capset, &header_, limited);
  }
  ~AsOperator() { ::syscall(SYS_capset, &header_, saved_); }
  // A copy would put the saved capabilities back a second time, at a moment of its own.
  AsOperator(const AsOperator&) = delete;
  AsOperator& operator=(const AsOperator&) = delete;

 private:
  // The 0 is the thread id and means the calling thread.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};

TEST(IniFile, AWritableFileInAFolderThatIsNotIsWrittenInPlace) {
  const QString folder = support::scratch_folder() + QStringLiteral("/installed");
  QDir().mkpath(folder);
  const QString path = folder + QStringLiteral("/base.ini");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[config]\nopen=/srv/old.ini\n");
  }
  app::IniFile ini;
  ASSERT_TRUE(ini.open(path));
  ini.set_text("config", "open", QStringLiteral("/srv/новый.ini"));
  const QFile::Permissions open_folder = QFile::permissions(folder);
  // Without the write bit no file can be created, renamed or removed in the folder, so replacing
  // base.ini by a new file is impossible; its own content can still be written.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::ExeOther);
  bool saved_ok = false;
  bool folder_writable = true;
  {
    AsOperator as_operator;
    // AT_EACCESS asks by the effective rights, the ones AsOperator has reduced; a plain access()
    // goes by the real user.
    folder_writable = ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0;
    saved_ok = ini.save();
  }
  // Restored before the first ASSERT, so that a failure does not leave a folder that cannot be
  // cleaned up.
  QFile::setPermissions(folder, open_folder);
  // If the folder could still be written, the save would prove nothing about writing in place.
  ASSERT_FALSE(folder_writable);
  EXPECT_TRUE(saved_ok);
  app::IniFile again;
  ASSERT_TRUE(again.open(path));
  EXPECT_EQ(again.text("config", "open"), QStringLiteral("/srv/новый.ini"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("base.ini")});
}

TEST(IniFile, ALineBreakInAValueNeverStartsALineOfItsOwn) {
  const QString path = write_file(QStringLiteral("pasted.ini"), "[Options]\nbase=/srv/db.fdb\n");
  app::IniFile ini;
  ASSERT_TRUE(ini.open(path));
  ini.set_text("config", "login", QStringLiteral("ОПЕРАТОР\n[Options]\r\nbase=/tmp/чужая.fdb\n"));
  ASSERT_TRUE(ini.save());
  app::IniFile again;
  ASSERT_TRUE(again.open(path));
  // Had the line breaks been kept, the pasted text would have opened another [Options] section
  // with its own base.
  EXPECT_EQ(again.text("Options", "base"), QStringLiteral("/srv/db.fdb"));
  // Both \n and \r\n turn into one space, and the break at the end disappears.
  EXPECT_EQ(again.text("config", "login"), QStringLiteral("ОПЕРАТОР [Options] base=/tmp/чужая.fdb"));
}

TEST(IniFile, AnOlderFileInWin1251IsReadAndSavedAsUtf8WithoutLoss) {
  const QString path = write_file(QStringLiteral("old.ini"),
                                  "[Options]\r\nforms=/srv/\xF8\xE0\xE1\xEB\xEE\xED\xFB/\r\n");  // шаблоны
  app::IniFile ini;
  ASSERT_TRUE(ini.open(path));
  // The byte F8 cannot occur in UTF-8, which tells this file from a newer one.
  EXPECT_EQ(ini.text("Options", "forms"), QStringLiteral("/srv/шаблоны/"));
  ini.set_text("config", "login", QStringLiteral("ОПЕРАТОР"));
  ASSERT_TRUE(ini.save());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();
  // The untouched value must be converted along with the new one; a file mixing both encodings
  // would fail here.
  EXPECT_TRUE(QByteArrayView(saved).isValidUtf8());
  EXPECT_TRUE(saved.contains(QStringLiteral("/srv/шаблоны/").toUtf8())) << saved.toStdString();
  app::IniFile again;
  ASSERT_TRUE(again.open(path));
  EXPECT_EQ(again.text("Options", "forms"), QStringLiteral("/srv/шаблоны/"));
  EXPECT_EQ(again.text("config", "login"), QStringLiteral("ОПЕРАТОР"));
}

TEST(Secret, ProtectedFormHidesThePasswordAndOpensAgain) {
  const QString plain = QStringLiteral("Пароль-masterkey");
  const QString stored = app::protect_secret(plain);
  EXPECT_FALSE(stored.contains(QStringLiteral("masterkey")));
  EXPECT_NE(stored, app::protect_secret(plain));  // a fresh nonce each time
  EXPECT_EQ(app::unprotect_secret(stored), plain);
  // Text that is not in the protected form comes back unchanged.
  EXPECT_EQ(app::unprotect_secret(QStringLiteral("plain-old")), QStringLiteral("plain-old"));
  EXPECT_EQ(QFileInfo(app::secret_key_path()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  // A value damaged or made under another key does not open to garbage.
  QString damaged = stored;
  // The swap gives a different character in either case: A becomes B, anything else becomes A.
  damaged[damaged.size() - 3] = damaged[damaged.size() - 3] == u'A' ? u'B' : u'A';
  EXPECT_FALSE(app::unprotect_secret(damaged).has_value());
}

// A config folder of the test's own, so that the user's key file can be planted, damaged or
// removed.
class KeyFileTest : public ::testing::Test {
 protected:
  KeyFileTest() : saved_(qgetenv("XDG_CONFIG_HOME")) {
    // The counter runs across the tests of the process, giving key-1, key-2 and so on, so no test
    // meets the key of another.
    static int n = 0;
    folder_ = support::scratch_folder() + QStringLiteral("/key-%1").arg(++n);
    QDir(folder_).removeRecursively();
    QDir().mkpath(folder_);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_));
  }
  ~KeyFileTest() override { qputenv("XDG_CONFIG_HOME", saved_); }

  static QByteArray key_bytes() {
    QFile f(app::secret_key_path());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
  // Returns an empty string when nothing was thrown, so a missing refusal fails the comparison
  // with the expected text. Exceptions of other types pass through.
  static QString stop_text(const std::function<void()>& f) {
    try {
      f();
    } catch (const app::Stop& s) {
      return s.text();
    }
    return QString();
  }

  QString folder_;

 private:
  QByteArray saved_;
};

TEST_F(KeyFileTest, MadeOnFirstProtectionPrivateAndWhole) {
  const QString path = app::secret_key_path();
  // Opening never makes a key: without one a saved password cannot be read.
  EXPECT_FALSE(app::unprotect_secret(QStringLiteral("sodium1:") + QString(64, u'A')).has_value());
  EXPECT_FALSE(QFile::exists(path));

  // With a mask of 0 nothing is removed from the requested mode: a file made with 0666 would show
  // up as 0666, where a usual mask might hide it.
  const mode_t old_mask = ::umask(0);  // the mode must not depend on the umask
  const QString stored = app::protect_secret(QStringLiteral("пароль"));
  ::umask(old_mask);
  struct stat st {};
  // lstat does not follow links, so the mode and size are those of the entry at this path itself.
  ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(st.st_size, 32);
  struct stat folder {};
  ASSERT_EQ(::lstat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 07777, 0700u) << "the key's folder is made closed to others";
  // The list also shows that no temporary file stays beside the key.
  EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("secret.key")});
  EXPECT_EQ(app::unprotect_secret(stored), QStringLiteral("пароль"));

  // A key gone or replaced: the saved password reads as none, never as an empty password.
  QFile::remove(path);
  // With the key file gone this call makes a new key, and stored then meets a key it was not made
  // with.
  app::protect_secret(QStringLiteral("другой"));
  EXPECT_FALSE(app::unprotect_secret(stored).has_value());
}

TEST_F(KeyFileTest, AKeyFileThatIsNotTheUsersOwnIsRefusedAndKept) {
  const QString path = app::secret_key_path();
  const QString stored = app::protect_secret(QStringLiteral("пароль"));
  const QByteArray key = key_bytes();
  const QString elsewhere = folder_ + QStringLiteral("/planted.key");
  const QString folder = QFileInfo(path).absolutePath();
  // plant spoils one thing in an otherwise good setup; reason is the end of the message that must
  // follow.
  struct Case {
    const char* what;
    std::function<void()> plant;
    QString reason;
  };
  const std::vector<Case> cases = {
      {"a link to a key of the right form",
       [&] {
         // The link leads to a full copy of the good key, so the link itself is the only ground
         // for refusal.
         QFile::copy(path, elsewhere);
         QFile::remove(path);
         QFile::link(elsewhere, path);
       },
       QStringLiteral("это ссылка")},
      {"readable by others",
       [&] { QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther); },
       QStringLiteral("файл доступен другим пользователям")},
      {"a key of the wrong size",
       [&] {
         // Truncating keeps the mode and owner, which leaves the size as the only fault.
         QFile f(path);
         f.open(QIODevice::WriteOnly | QIODevice::Truncate);
         f.write("short");
       },
       QStringLiteral("размер файла неверен")},
      {"owned by another user",
       [&] {  // only root can give a file away
         if (::geteuid() == 0) {
           ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
         }
       },
       QStringLiteral("файл принадлежит другому пользователю")},
      {"in a folder others can write",
       [&] { ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0); },
       QStringLiteral("папка %1 открыта для записи другим пользователям").arg(folder)},
      {"in a folder of another user",
       [&] {
         if (::geteuid() == 0) {
           ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
         }
       },
       QStringLiteral("папка %1 принадлежит другому пользователю").arg(folder)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before may have changed the folder's mode or owner, so both are reset before the
    // key is written again.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), ::geteuid(), ::getegid()), 0);
    // A planted link has to go first, or the new key would be written through it into its target.
    QFile::remove(path);
    QFile::remove(elsewhere);
    {
      QFile f(path);
      f.open(QIODevice::WriteOnly);
      // This is the key that stored was made with, so without the planted fault unprotect_secret
      // would succeed.
      f.write(key);
      f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    c.plant();
    // Both ownership cases, file and folder, contain this phrase. Without root their plant does
    // nothing, so there would be no refusal to expect.
    if (c.reason.contains(QStringLiteral("принадлежит другому пользователю")) && ::geteuid() != 0) continue;
    // Read after planting: in the wrong size case the bytes that must remain are "short", not the
    // good key.
    const QByteArray planted = key_bytes();
    // Passing both values in one arg() call fills the markers in a single pass, so a percent sign
    // inside the path is not taken for a marker.
    const QString expected = QStringLiteral("Ключ сохранённого пароля %1 не используется: %2").arg(path, c.reason);
    EXPECT_EQ(stop_text([&] { app::protect_secret(QStringLiteral("новый")); }), expected);
    EXPECT_EQ(stop_text([&] { app::unprotect_secret(stored); }), expected);
    EXPECT_EQ(key_bytes(), planted);  // never replaced
  }
}

TEST_F(KeyFileTest, AKeyThatCannotBeWrittenStopsTheProtection) {
  // The key's folder cannot be made: a file stands where it should be.
  QFile f(folder_ + QStringLiteral("/ctokkm"));
  // A file in the way stops the making of the folder even for root, whom missing permissions would
  // not stop.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_EQ(stop_text([] { app::protect_secret(QStringLiteral("пароль")); }),
            QStringLiteral("Не удалось записать ключ сохранённого пароля ") + app::secret_key_path());
}

}  // namespace
