/*
 * Tests a zip-based office document package: opening it, replacing parts, saving it, and what is
 * left on disk when that fails. Archives are built in memory and enter the package from a file or
 * from bytes; results are checked through the package, by opening the saved file again, or by
 * comparing an entry's stored bytes. Most tests start from the one archive sample() returns. Each
 * test that touches the disk has its own temporary folder, so some can also count the files left
 * in it.
 */
#include "office/ooxml/package.h"
#include "office/zip_fixture.h"
#include "support/file_size_limit.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>

namespace {

using office::ooxml::Package;
namespace fs = std::filesystem;

// Holds what a careless XML round trip loses: the declaration, a text run that is a single blank,
// and text outside ASCII.
const std::string kDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:body><w:p><w:r><w:t xml:space=\"preserve\"> </w:t></w:r><w:r><w:t>Акт</w:t></w:r></w:p></w:body>"
    "</w:document>";

// Built once: an archive stores the time its entries were written.
const std::string& sample() {
  // The image bytes start with a zero, which would end a plain C string at once, so their length
  // is given.
  static const std::string bytes = office_test::make_zip({{"[Content_Types].xml", "<Types/>"},
                                {"word/document.xml", kDocument},
                                {"word/styles.xml", std::string(5000, 's') + "<styles/>"},
                                {"word/media/image1.bin", std::string("\x00\x01\x02\xff", 4)}});
  return bytes;
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the caller opens it.
void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replacing a name the archive lacks adds a new part, as docProps/custom.xml shows. A replaced
// part reads back with its new text before any save.
TEST(OoxmlPackage, ReplacedPartIsWrittenAndEveryOtherPartKeepsItsStoredBytes) {
  QTemporaryDir dir;
  const fs::path source = dir.filePath("in.docx").toStdString();
  const fs::path target = dir.filePath("out.docx").toStdString();
  write_file(source, sample());

  Package package = Package::open(source);
  EXPECT_EQ(package.part_names(), (std::vector<std::string>{"[Content_Types].xml", "word/document.xml",
                                                            "word/styles.xml", "word/media/image1.bin"}));
  package.replace("word/document.xml", "<w:document/>");
  package.replace("docProps/custom.xml", "<Properties/>");
  EXPECT_TRUE(package.changed("word/document.xml"));
  EXPECT_FALSE(package.changed("word/styles.xml"));
  EXPECT_EQ(package.read("word/document.xml"), "<w:document/>");
  package.save_as(target);

  const std::string written = read_file(target);
  const Package reread = Package::open(target);
  EXPECT_EQ(reread.read("word/document.xml"), "<w:document/>");
  EXPECT_EQ(reread.read("docProps/custom.xml"), "<Properties/>");
  EXPECT_EQ(reread.read("word/media/image1.bin"), std::string("\x00\x01\x02\xff", 4));
  // Compares the entries as stored, still packed. A part that was unpacked and packed again could
  // differ here though its contents were equal.
  for (const char* part : {"[Content_Types].xml", "word/styles.xml", "word/media/image1.bin"})
    EXPECT_EQ(office_test::raw_entry(written, part), office_test::raw_entry(sample(), part)) << part;
  EXPECT_EQ(read_file(source), sample()) << "the opened file is never written";
}

TEST(OoxmlPackage, IsACopyOfTheFileAsOpened) {
  QTemporaryDir dir;
  const fs::path source = dir.filePath("in.docx").toStdString();
  write_file(source, sample());
  const Package package = Package::open(source);
  // With the file gone before the first read, the reads below work only if open() took in the
  // whole archive.
  fs::remove(source);
  EXPECT_EQ(package.read("word/document.xml"), kDocument);
  EXPECT_EQ(package.to_bytes(), sample()) << "an unchanged package is the file itself";
}

// Covers a missing file, a file that is no zip, an unknown part and a folder that does not exist.
// Reading an unknown part throws, whereas replacing one adds it.
TEST(OoxmlPackage, FailuresNameTheFile) {
  QTemporaryDir dir;
  const fs::path missing = dir.filePath("нет.docx").toStdString();
  try {
    Package::open(missing);
    FAIL();
  } catch (const office::ooxml::Error& e) {
    EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
  }
  const fs::path text = dir.filePath("text.docx").toStdString();
  write_file(text, "not a zip");
  EXPECT_THROW(Package::open(text), office::ooxml::Error);

  // The second argument is the name that errors give for a package that came from memory.
  Package package = Package::from_bytes(sample(), "sample");
  EXPECT_THROW(package.read("word/none.xml"), office::ooxml::Error);
  package.replace("word/document.xml", "x");
  const fs::path nowhere = dir.filePath("no/such/folder/out.docx").toStdString();
  EXPECT_THROW(package.save_as(nowhere), office::ooxml::Error);
  EXPECT_FALSE(fs::exists(nowhere));
}

// The old file is far longer than the new archive, so writing over it without cutting it would
// leave a tail of old bytes.
TEST(OoxmlPackage, SavingOverAnExistingFileReplacesItWhole) {
  QTemporaryDir dir;
  const fs::path target = dir.filePath("out.docx").toStdString();
  write_file(target, std::string(100000, 'x'));
  Package package = Package::from_bytes(sample());
  package.replace("word/styles.xml", "<styles/>");
  package.save_as(target);
  EXPECT_EQ(Package::open(target).read("word/styles.xml"), "<styles/>");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path().toStdString())) ++files;
  EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

// By default pugixml skips both the declaration and text made only of blanks, so read_xml has to
// ask for them. Losing the blank would join words in the document.
TEST(OoxmlPackage, XmlPartsKeepBlanksAndTheDeclaration) {
  Package package = Package::from_bytes(sample());
  pugi::xml_document doc = office::ooxml::read_xml(package, "word/document.xml");
  EXPECT_STREQ(doc.select_node("//w:t").node().text().get(), " ");
  office::ooxml::write_xml(package, "word/document.xml", doc);
  const std::string written = package.read("word/document.xml");
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins with the declaration.
  EXPECT_EQ(written.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", 0), 0u) << written;
  EXPECT_NE(written.find("<w:t xml:space=\"preserve\"> </w:t>"), std::string::npos) << written;
  EXPECT_NE(written.find("Акт"), std::string::npos);

  package.replace("word/bad.xml", "<a><b></a>");
  // replace() takes any bytes, even wrongly nested tags; the error comes when the part is parsed.
  EXPECT_THROW(office::ooxml::read_xml(package, "word/bad.xml"), office::ooxml::Error);
}

// Bytes that do not compress, as a picture's are.
std::string noise(size_t size) {
  // The seed is fixed and the standard defines this generator's output, so every run gets the same
  // bytes.
  std::mt19937 random(17);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// Sets the unpacked size an archive's headers declare for every entry (local and central).
std::string with_declared_size(std::string archive, std::uint32_t size) {
  // Looks for the signature at every byte and overwrites the four bytes at the given offset from
  // it. The loop's bound keeps that write inside the archive. The values are copied in the
  // machine's own byte order, which has to be little-endian as in zip.
  auto patch = [&](std::uint32_t signature, size_t offset) {
    for (size_t at = 0; at + offset + 4 <= archive.size(); ++at) {
      std::uint32_t word = 0;
      std::memcpy(&word, archive.data() + at, 4);
      if (word == signature) std::memcpy(archive.data() + at + offset, &size, 4);
    }
  };
  // The size stands 22 bytes into a local header and 24 into a central one; both are changed so
  // that the two agree.
  patch(0x04034b50, 22);
  patch(0x02014b50, 24);
  return archive;
}

TEST(OoxmlPackage, APartChangedAfterALargeOneIsWrittenAsANewArchive) {
  // As office programs store a template: its thumbnail, stored unpacked, before the document.
  const std::string thumbnail = noise(16 * 1024);
  const std::string archive = office_test::make_zip(
      {{"[Content_Types].xml", "<Types/>"}, {"docProps/thumbnail.jpeg", thumbnail}, {"word/document.xml", kDocument}});
  QTemporaryDir dir;
  const fs::path target = dir.filePath("out.docx").toStdString();
  for (int round = 0; round < 3; ++round) {
    // Round 0 starts from the archive built above, and later rounds from the file the round before
    // saved, so the package also saves over the file its bytes came from.
    Package package = Package::from_bytes(round == 0 ? archive : read_file(target), "template.docx");
    package.replace("word/document.xml", "<w:document>" + std::to_string(round) + "</w:document>");
    package.save_as(target);
  }
  const Package written = Package::open(target);
  // The changed part keeps its place in the order and is not listed twice.
  EXPECT_EQ(written.part_names(),
            (std::vector<std::string>{"[Content_Types].xml", "docProps/thumbnail.jpeg", "word/document.xml"}));
  EXPECT_EQ(written.read("word/document.xml"), "<w:document>2</w:document>");
  EXPECT_EQ(written.read("docProps/thumbnail.jpeg"), thumbnail);
  // After three saves the picture's entry is still byte for byte the one in the first archive.
  EXPECT_EQ(office_test::raw_entry(read_file(target), "docProps/thumbnail.jpeg"),
            office_test::raw_entry(archive, "docProps/thumbnail.jpeg"));
}

TEST(OoxmlPackage, SizesPastTheBoundAreRefusedBeforeAnythingIsUnpacked) {
  // One such part of 40 MB is under the bound of 64 MB; two make 80 MB, so only their sum breaks
  // it.
  const std::string zeros(40u << 20, '\0');  // packs to a few tens of kilobytes
  const std::string too_large = "Файл «t.docx» слишком велик: в нём больше 64 МБ данных";
  struct Case {
    const char* name;
    std::string archive;
    std::string message;  // at opening; empty: opens, and reading the document fails
  };
  // 2u << 30 is 2147483648, which fits the unsigned 32-bit size field. The last archive declares
  // 10 bytes, so it passes the check at opening, and the longer document is caught on reading.
  const std::vector<Case> cases{
      {"a part declaring 2 GB", with_declared_size(office_test::make_zip({{"word/document.xml", kDocument}}), 2u << 30),
       too_large},
      {"parts adding up past the bound", office_test::make_zip({{"a.bin", zeros}, {"word/document.xml", zeros}}),
       too_large},
      {"a part longer than it declares", with_declared_size(office_test::make_zip({{"word/document.xml", kDocument}}), 10),
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case with a message must throw at opening, or the assertion ends the test. A case without
    // one must open: an error there reaches the catch and differs from the empty message.
    // EXPECT_THROW keeps the reading error from getting that far.
    try {
      const Package package = Package::from_bytes(c.archive, "t.docx");
      ASSERT_TRUE(c.message.empty());
      EXPECT_THROW(package.read("word/document.xml"), office::ooxml::Error);
    } catch (const office::ooxml::Error& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

// The old contents must survive, so the new archive has to be written in full before it takes the
// target's place.
TEST(OoxmlPackage, AFailedWriteKeepsTheOldFileAndNamesTheNewOne) {
  QTemporaryDir dir;
  const fs::path target = dir.filePath("out.docx").toStdString();
  write_file(target, "old");
  Package package = Package::from_bytes(sample());
  package.replace("word/document.xml", "x");
  {
    // The inner block ends the limit's lifetime before the checks below; the old file was written
    // before it began.
    const support::FileSizeLimit limit(100);  // the new archive is larger
    try {
      package.save_as(target);
      ADD_FAILURE() << "saved past the file-size limit";
    } catch (const office::ooxml::Error& e) {
      EXPECT_EQ(e.what(), "Не удалось записать файл " + target.string());
    }
  }
  EXPECT_EQ(read_file(target), "old");
  // Counts every entry in the folder; the one expected is the target itself.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path().toStdString())) ++files;
  EXPECT_EQ(files, 1) << "no part-written file is left behind";
}

}  // namespace
