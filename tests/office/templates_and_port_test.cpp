#include "app/documents.h"
#include "app/errors.h"
#include "office/ConnectWord.h"
#include "office/docx_fixture.h"
#include "office/template_files.h"
#include "support/file_size_limit.h"
#include "support/printers.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using office_test::read_bytes;
using office_test::write_bytes;

const std::string kOneBookmark =
    "<w:p><w:r><w:t xml:space=\"preserve\">Номер: </w:t></w:r><w:bookmarkStart w:id=\"1\" w:name=\"znum\"/>"
    "<w:bookmarkEnd w:id=\"1\"/></w:p>";
// Holds both bookmarks that request() fills. A template made from kOneBookmark alone lacks ztext,
// which gives the missing-bookmark case.
const std::string kTwoBookmarks = kOneBookmark +
                                  "<w:p><w:bookmarkStart w:id=\"2\" w:name=\"ztext\"/><w:bookmarkEnd w:id=\"2\"/></w:p>";

std::string path_of(const QString& p) { return p.toStdString(); }

// Each test gets its own folder, which QTemporaryDir removes together with the fixture.
class TemplateFiles : public ::testing::Test {
 protected:
  // A fatal failure here keeps gtest from running the test body without a folder.
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  // Creates missing parent folders first, so a name such as "src/zeklz.docx" works. The returned
  // path is what tests compare lookup results with.
  QString put(const QString& name, const std::string& bytes) {
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    write_bytes(path_of(path), bytes);
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(TemplateFiles, FoundByNameWithoutRegardToCaseAndBesideAsDocx) {
  const QString km2 = put(QStringLiteral("км-2.docx"), office_test::docx(kOneBookmark));
  const QString km1 = put(QStringLiteral("KM_1.doc"), office_test::docx(kOneBookmark));  // OOXML under .doc
  const QString folder = dir.path();  // no trailing separator: joined as a path all the same
  // Both the letter case and the extension differ from the file on disk, and Cyrillic letters must
  // fold too. The result carries the spelling on disk, not the one asked for.
  EXPECT_EQ(office::locate_template(folder, QStringLiteral("КМ-2.DOC")), km2);
  EXPECT_EQ(office::locate_template(folder, QStringLiteral("км-2.docx")), km2);
  EXPECT_EQ(office::locate_template(folder + u'/', QStringLiteral("km_1.DOC")), km1);
  // No such file was put here: template_path gives the expected path without requiring that it
  // exists.
  EXPECT_EQ(office::template_path(folder, QStringLiteral("spravTO.doc")), folder + QStringLiteral("/spravTO.doc"));
}

// Four ways to fail: a file that is absent, one whose content is not a document, a real document
// that lies outside the folder, and an empty name.
TEST_F(TemplateFiles, MissingOrUnusableTemplatesNameThePathLookedFor) {
  put(QStringLiteral("text.doc"), "not a document");
  put(QStringLiteral("../outside.docx"), office_test::docx(kOneBookmark));
  const QString folder = dir.path();
  for (const QString& name : {QStringLiteral("spravTO.doc"), QStringLiteral("text.doc"), QStringLiteral("../outside.docx"),
                              QString()}) {
    try {
      office::locate_template(folder, name);
      // Non-fatal, so the remaining names are still tried after one is wrongly accepted.
      ADD_FAILURE() << name.toStdString();
    } catch (const office::TemplateMissing& e) {
      EXPECT_EQ(e.path(), office::template_path(folder, name));
    }
  }
}

TEST_F(TemplateFiles, LegacyDocumentIsRefusedWithoutLibreOfficeAndConvertedOnceWithIt) {
  if (office::office_program().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  // A legacy binary document made from a .docx by LibreOffice itself.
  const QString source = put(QStringLiteral("src/zeklz.docx"), office_test::docx(kTwoBookmarks));
  QProcess soffice;
  // A profile of its own keeps this run apart from any LibreOffice already open for the user. The
  // source sits in src/ and the result goes to the top folder, so no zeklz.docx lies beside
  // zeklz.doc to be found in its place.
  soffice.start(office::office_program(),
                {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                 QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("doc:MS Word 97"),
                 QStringLiteral("--outdir"), dir.path(), source});
  ASSERT_TRUE(soffice.waitForFinished(120000));
  const QString legacy = dir.filePath(QStringLiteral("zeklz.doc"));
  // Makes sure the steps below really start from a binary document; an OOXML file under .doc would
  // need no conversion.
  ASSERT_EQ(office::file_kind(legacy), office::FileKind::LegacyBinary);

  // The environment belongs to the whole process, so both values are kept and put back for later
  // tests.
  const QByteArray saved_path = qgetenv("PATH"), saved_cache = qgetenv("XDG_CACHE_HOME");
  // An empty cache inside the test folder means no earlier conversion can satisfy the lookup while
  // LibreOffice is out of reach.
  qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
  qputenv("PATH", "/nonexistent");
  EXPECT_THROW(office::locate_template(dir.path(), QStringLiteral("ZEKLZ.DOC")), office::TemplateMissing);
  qputenv("PATH", saved_path);

  const QString converted = office::locate_template(dir.path(), QStringLiteral("ZEKLZ.DOC"));
  EXPECT_TRUE(converted.startsWith(dir.filePath(QStringLiteral("cache"))));
  EXPECT_EQ(office::file_kind(converted), office::FileKind::Ooxml);
  // The second time the cached file is used as it is.
  const QDateTime made = QFileInfo(converted).lastModified();
  // Other letter case, same cached file; the unchanged modification time below shows that it was
  // not written again.
  EXPECT_EQ(office::locate_template(dir.path(), QStringLiteral("zeklz.doc")), converted);
  EXPECT_EQ(QFileInfo(converted).lastModified(), made);
  // LibreOffice keeps the bookmarks.
  office::ConnectWord word;
  word.word_connect();
  word.word_new_document(dir.path(), QStringLiteral("zeklz.doc"));
  EXPECT_NO_THROW(word.word_goto_bookmark(QStringLiteral("znum")));
  // qgetenv gives an empty value for an unset variable too, so empty is restored as unset. This
  // comes last because word_new_document above looks up the same template.
  if (saved_cache.isEmpty())
    qunsetenv("XDG_CACHE_HOME");
  else
    qputenv("XDG_CACHE_HOME", saved_cache);
}

// The office port on real files.
class OfficePort : public TemplateFiles {
 protected:
  // The callbacks hold the fixture's this pointer, so the port must not outlive the test. The
  // opener reads opens when called and records the path even when it reports failure.
  app::OfficeDocuments port() {
    return app::OfficeDocuments(
        dialogs, [this] { return dir.path(); }, [this] { return dir.filePath(QStringLiteral("out")); },
        [this](const QString& file) {
          opened.push_back(file);
          return opens;
        });
  }
  // The order of the fills matters: with kOneBookmark, znum is written before ztext fails.
  static app::DocumentRequest request(const QString& name) {
    app::DocumentRequest r;
    r.template_name = name;
    r.fill(QStringLiteral("znum"), QStringLiteral("0012"), {true, false, false, false, 14, false});
    r.fill(QStringLiteral("ztext"), QStringLiteral("Двенадцать "), {false, false, false, false, 10, false});
    return r;
  }
  // A folder that does not exist lists as empty, so this also serves tests where nothing was
  // written.
  std::vector<QString> out_files() const {
    std::vector<QString> files;
    for (const QString& f : QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files))
      files.push_back(dir.filePath(QStringLiteral("out/") + f));
    return files;
  }
  support::ScriptedDialogs dialogs;
  std::vector<QString> opened;
  bool opens = true;
};

TEST_F(OfficePort, FillsANewFileInTheOutputFolderAndOpensIt) {
  const std::string template_bytes = office_test::docx(kTwoBookmarks);
  const QString tpl = put(QStringLiteral("KM_1.docx"), template_bytes);
  auto documents = port();
  app::DocumentRequest margins = request(QStringLiteral("km_1.doc"));
  margins.page_margins = true;
  documents.produce(margins);
  // Fatal, because front() below needs at least one file.
  ASSERT_EQ(out_files().size(), 1u);
  EXPECT_EQ(opened, out_files());
  EXPECT_EQ(documents.last_file(), out_files().front());
  // named after the template as the document asked for it, with the time
  EXPECT_TRUE(QFileInfo(documents.last_file()).fileName().startsWith(QStringLiteral("km_1 ")));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(read_bytes(path_of(tpl)), template_bytes);  // never written over
  const std::string xml = office::ooxml::Package::open(path_of(documents.last_file())).read("word/document.xml");
  EXPECT_NE(xml.find(">0012<"), std::string::npos);
  EXPECT_NE(xml.find(">Двенадцать <"), std::string::npos);
  EXPECT_NE(xml.find("w:top=\"567\""), std::string::npos);

  // A second document is a second file beside the first.
  documents.produce(request(QStringLiteral("KM_1.doc")));
  EXPECT_EQ(out_files().size(), 2u);
}

TEST_F(OfficePort, MissingTemplateIsReportedWithItsPathAndNothingIsWritten) {
  auto documents = port();
  documents.produce(request(QStringLiteral("spravTO.doc")));
  EXPECT_EQ(dialogs.shown, (std::vector<support::Shown>{{support::Shown::Kind::Message,
                                                         QStringLiteral("файл не найден: ") + dir.path() +
                                                             QStringLiteral("/spravTO.doc"),
                                                         app::kTitle, app::Icon::None}}));
  EXPECT_TRUE(out_files().empty());
  EXPECT_TRUE(opened.empty());
}

// The first fill must survive in the saved file, which is still opened, while the error names the
// bookmark that was not found.
TEST_F(OfficePort, MissingBookmarkStopsTheFillingButThePartDocumentIsShown) {
  put(QStringLiteral("KM_1.docx"), office_test::docx(kOneBookmark));
  auto documents = port();
  documents.produce(request(QStringLiteral("KM_1.doc")));
  ASSERT_EQ(out_files().size(), 1u);
  EXPECT_EQ(opened, out_files());
  EXPECT_EQ(dialogs.texts(), (std::vector<QString>{app::error_display_text(QStringLiteral("В шаблоне нет закладки \"ztext\""))}));
  const std::string xml = office::ooxml::Package::open(path_of(out_files().front())).read("word/document.xml");
  EXPECT_NE(xml.find(">0012<"), std::string::npos);
}

TEST_F(OfficePort, DocumentNoProgramOpensIsReportedWithWhereItWasSaved) {
  put(QStringLiteral("KM_1.docx"), office_test::docx(kTwoBookmarks));
  opens = false;
  auto documents = port();
  documents.produce(request(QStringLiteral("KM_1.doc")));
  ASSERT_EQ(out_files().size(), 1u);
  EXPECT_EQ(dialogs.shown, (std::vector<support::Shown>{{support::Shown::Kind::Message,
                                                         app::not_opened_text(out_files().front()), app::kTitle,
                                                         app::Icon::Warning}}));
}

TEST_F(OfficePort, ADocumentThatCannotBeWrittenIsReportedWithItsPathAndNotOpened) {
  put(QStringLiteral("KM_1.docx"), office_test::docx(kTwoBookmarks));
  auto documents = port();
  {
    // The template is written before the limit starts, and the limit ends with this block, so it
    // affects only produce().
    const support::FileSizeLimit limit(200);  // as a full disk: the document does not fit
    documents.produce(request(QStringLiteral("KM_1.doc")));
  }
  EXPECT_TRUE(out_files().empty());
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].caption, app::kTitle);
  // The time in the file name varies, so only the text before and after it is compared.
  EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Не удалось записать файл ") +
                                               dir.filePath(QStringLiteral("out/KM_1 "))))
      << dialogs.shown[0].text.toStdString();
  EXPECT_TRUE(dialogs.shown[0].text.endsWith(QStringLiteral(".docx."))) << dialogs.shown[0].text.toStdString();
}

// The callback adds one fill and then throws. The request must reach produce() with that one fill,
// and Stop must still reach the caller.
TEST(DocumentsPort, PartlyBuiltDocumentIsStillProducedAndTheErrorGoesOn) {
  struct Recording : app::Documents {
    // Stores a copy, so the check below sees the request as it was when produced.
    void produce(const app::DocumentRequest& r) override { got.push_back(r); }
    std::vector<app::DocumentRequest> got;
  } documents;
  app::DocumentRequest r;
  r.template_name = QStringLiteral("dublikat.doc");
  EXPECT_THROW(app::produce_document(documents, r,
                                     [](app::DocumentRequest& req) {
                                       req.fill(QStringLiteral("a"), QStringLiteral("1"), {});
                                       throw app::Stop(QStringLiteral("нет"));
                                     }),
               app::Stop);
  ASSERT_EQ(documents.got.size(), 1u);
  EXPECT_EQ(documents.got[0].fills, (std::vector<app::Fill>{{QStringLiteral("a"), QStringLiteral("1"), {}}}));
}

}  // namespace
