#include "app/ini_file.h"
#include "app/secret.h"
#include "support/test_database.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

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
  EXPECT_TRUE(ini.boolean("config", "avtosave", false));
  EXPECT_TRUE(ini.boolean("config", "bad", true));   // not an integer: the default
  EXPECT_FALSE(ini.boolean("config", "missing", false));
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

TEST(Secret, ProtectedFormHidesThePasswordAndOpensAgain) {
  const QString plain = QStringLiteral("Пароль-masterkey");
  const QString stored = app::protect_secret(plain);
  EXPECT_FALSE(stored.contains(QStringLiteral("masterkey")));
  EXPECT_NE(stored, app::protect_secret(plain));  // a fresh nonce each time
  EXPECT_EQ(app::unprotect_secret(stored), plain);
  EXPECT_EQ(app::unprotect_secret(QStringLiteral("plain-old")), QStringLiteral("plain-old"));
  EXPECT_EQ(QFileInfo(app::secret_key_path()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  // A value damaged or made under another key does not open to garbage.
  QString damaged = stored;
  damaged[damaged.size() - 3] = damaged[damaged.size() - 3] == u'A' ? u'B' : u'A';
  EXPECT_EQ(app::unprotect_secret(damaged), QString());
}

}  // namespace
