// The operator's guide against the program: every key it names for a window is bound in that
// window, every picture it shows exists, its HTML has every anchor its links and F1 go to, and F1
// and the help menu hand it over at the right chapter.

#include "app/guide.h"
#include "app/lookup_combo.h"
#include "app/window.h"
#include "forms/Main_/Main_.h"
#include "support/test_database.h"
#include "support/typing.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <map>
#include <set>

namespace {

const QString kSource = QStringLiteral(CTOKKM_SOURCE_DIR);
const QString kGuide = kSource + QStringLiteral("/docs/guide");

QString read(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

// The chapters in their order, as the build joins them.
QStringList chapter_files() {
  QStringList files = QDir(kGuide).entryList({QStringLiteral("[0-9][0-9]-*.md")}, QDir::Files, QDir::Name);
  for (QString& f : files) f = kGuide + QLatin1Char('/') + f;
  return files;
}

// The windows each part of the guide tells of: the folders (or files) of their sources and of
// their tests, whose key handlers and binding tables name the keys they bind.
const std::map<QString, QStringList> kWindowsOfPart = {
    {"vvedenie", {}},
    {"start", {"src/app/start_.cpp", "tests/app/start_test.cpp"}},
    {"poisk", {"src/forms/Main_", "tests/forms/Main_"}},
    {"dogovor", {"src/forms/dogovor_", "tests/forms/dogovor_"}},
    {"to", {"src/forms/To_", "tests/forms/To_"}},
    {"novyi", {"src/forms/dogovor_", "tests/forms/dogovor_"}},
    {"klient", {"src/forms/klient_", "tests/forms/klient_"}},
    {"dogovornovyi", {"src/forms/dogovor_", "tests/forms/dogovor_"}},
    {"kkm", {"src/forms/psapver_", "tests/forms/psapver_"}},
    {"istoriya", {"src/forms/istoriya_", "tests/forms/istoriya_", "src/forms/dogovor_", "src/forms/psapver_"}},
    {"akty", {"src/forms/psapver_", "tests/forms/psapver_"}},
    {"nakleyki", {"src/forms/psapver_", "tests/forms/psapver_", "src/forms/dogovor_"}},
    {"zayavki", {"src/forms/zaivka_", "tests/forms/zaivka_"}},
    {"marshrut", {"src/forms/zaivka_", "tests/forms/zaivka_"}},
    {"reestr", {"src/forms/reestr_", "tests/forms/reestr_"}},
    {"sroki", {"src/forms/sroki_", "tests/forms/sroki_", "src/forms/Main_"}},
    {"pechat", {}},
    {"spravochniki", {"src/forms/spravochnik_", "tests/forms/spravochnik_", "src/forms/dogovor_", "src/forms/klient_"}},
    {"nastroyki", {"src/forms/tuning_", "tests/forms/tuning_"}},
    {"server", {"src/forms/dogovor_"}},
    {"oshibki", {"src/forms/Main_"}},
};

// The keys the sources bind (Qt::Key_F5, Enter through app::is_enter or Qt::Key_Return) and the
// keys the binding tables' rows press ({"F5 in the client box", ...}).
std::set<QString> bound_keys(const QStringList& paths) {
  static const QRegularExpression handler(QStringLiteral(R"re(Qt::Key_(F\d+|Return|Enter)\b|is_enter\()re"));
  static const QRegularExpression row(QStringLiteral(R"re(\{"(F\d+|Enter)\b)re"));
  std::set<QString> keys;
  for (const QString& path : paths) {
    QStringList files;
    const QFileInfo info(kSource + QLatin1Char('/') + path);
    if (info.isFile()) files << info.filePath();
    for (QDirIterator it(info.filePath(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
      files << it.next();
    for (const QString& file : files) {
      const QString text = read(file);
      for (auto m = handler.globalMatch(text); m.hasNext();) {
        const QString key = m.next().captured(1);
        keys.insert(key.isEmpty() || key == QLatin1String("Return") ? QStringLiteral("Enter") : key);
      }
      for (auto m = row.globalMatch(text); m.hasNext();) keys.insert(m.next().captured(1));
    }
  }
  return keys;
}

TEST(GuideText, EveryKeyItNamesForAWindowIsBoundThere) {
  static const QRegularExpression heading(QStringLiteral(R"re(^#+ .*\{#([a-z]+)\}\s*$)re"));
  static const QRegularExpression kbd(QStringLiteral("<kbd>([^<]+)</kbd>"));
  int named = 0;
  for (const QString& file : chapter_files()) {
    QString part;
    for (const QString& line : read(file).split(QLatin1Char('\n'))) {
      if (const auto h = heading.match(line); h.hasMatch()) {
        part = h.captured(1);
        ASSERT_TRUE(kWindowsOfPart.count(part)) << "the part " << part.toStdString() << " names no windows";
      }
      for (auto m = kbd.globalMatch(line); m.hasNext();) {
        const QString key = m.next().captured(1);
        ++named;
        SCOPED_TRACE(QFileInfo(file).fileName().toStdString() + ": " + line.trimmed().toStdString());
        ASSERT_FALSE(part.isEmpty()) << "a key before the first part";
        // F1 is every window's (app::Window).
        if (key == QLatin1String("F1")) continue;
        EXPECT_TRUE(bound_keys(kWindowsOfPart.at(part)).count(key))
            << key.toStdString() << " is bound in no window of the part " << part.toStdString();
      }
    }
  }
  EXPECT_GT(named, 50);
}

TEST(GuideText, EveryPictureItShowsExistsAndEveryPictureIsShown) {
  static const QRegularExpression picture(QStringLiteral(R"re(!\[[^\]]*\]\((images/[^)]+\.png)\))re"));
  std::set<QString> shown;
  for (const QString& file : chapter_files())
    for (auto m = picture.globalMatch(read(file)); m.hasNext();) {
      const QString path = m.next().captured(1);
      shown.insert(path);
      EXPECT_TRUE(QFileInfo::exists(kGuide + QLatin1Char('/') + path)) << path.toStdString();
    }
  EXPECT_GT(shown.size(), 15u);
  for (const QString& png : QDir(kGuide + QStringLiteral("/images")).entryList({QStringLiteral("*.png")}))
    EXPECT_TRUE(shown.count(QStringLiteral("images/") + png)) << png.toStdString() << " is shown nowhere";
}

// The HTML the build renders, beside this program's bin folder as beside the program's.
TEST(GuideHtml, IsBuiltWithEveryAnchorItsLinksAndTheWindowsGoTo) {
  const QString html_file = app::guide_file(QCoreApplication::applicationDirPath());
  ASSERT_FALSE(html_file.isEmpty());
  const QString html = read(html_file);
  std::set<QString> ids;
  static const QRegularExpression id(QStringLiteral(R"re(\bid="([^"]+)")re"));
  for (auto m = id.globalMatch(html); m.hasNext();) ids.insert(m.next().captured(1));
  static const QRegularExpression link(QStringLiteral(R"re(\bhref="#([^"]+)")re"));
  int links = 0;
  for (auto m = link.globalMatch(html); m.hasNext(); ++links) {
    const QString anchor = m.next().captured(1);
    EXPECT_TRUE(ids.count(anchor)) << "#" << anchor.toStdString();
  }
  EXPECT_GT(links, 20);  // the contents and the cross references
  static const QRegularExpression source(QStringLiteral(R"re(\b(?:src|href)="([^"#:]+)")re"));
  for (auto m = source.globalMatch(html); m.hasNext();) {
    const QString file = m.next().captured(1);
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(html_file).absolutePath() + QLatin1Char('/') + file)) << file.toStdString();
  }
  for (const char* window : {"Tstart", "TMain", "Tdogovor", "TKlient", "Tpaspver", "Tzaivka", "TFTO", "TReestr",
                             "Tsroki", "Tistoriya", "TSprav", "Ttuning", "Tsklad", "Tunknown"})
    EXPECT_TRUE(ids.count(app::guide_chapter(QString::fromLatin1(window)))) << window;
  EXPECT_TRUE(html.contains(QStringLiteral("<kbd>F5</kbd>")));
}

class GuideOpening : public support::SessionTest {};

TEST_F(GuideOpening, F1InAWindowAndTheHelpMenuHandItOverAtTheChapter) {
  const QString guide = app::guide_file(QCoreApplication::applicationDirPath());
  ASSERT_FALSE(guide.isEmpty());
  // F1 on a control of the window, which leaves the key to it.
  app::Window card(tdm, nullptr, QStringLiteral("Tdogovor"), QStringLiteral("Ввод договора"));
  auto* edit = new QLineEdit(&card);
  (new QVBoxLayout(&card))->addWidget(edit);
  support::press_key(edit, Qt::Key_F1);
  EXPECT_EQ(dialogs.documents, std::vector<QString>{guide + QStringLiteral("#dogovor")});
  EXPECT_TRUE(dialogs.texts().empty());

  dialogs.documents.clear();
  forms::TMain main(tdm);
  support::press_key(main.ComboBox1->lineEdit(), Qt::Key_F1);
  main.MenuGuide->trigger();
  EXPECT_EQ(dialogs.documents, (std::vector<QString>{guide + QStringLiteral("#poisk"), guide + QStringLiteral("#start")}));

  // No program for the page: the operator is told where the guide is.
  dialogs.documents_open = false;
  dialogs.clear();
  support::press_key(edit, Qt::Key_F1);
  ASSERT_EQ(dialogs.texts().size(), 1u);
  EXPECT_TRUE(dialogs.texts()[0].contains(QDir::toNativeSeparators(guide))) << dialogs.texts()[0].toStdString();
}

}  // namespace
