/*
 * Checks how office::WordDocument edits document XML. Most cases pass a body and a callback to
 * filled(), which builds a document, lets the callback go to bookmarks and type, and returns the
 * resulting body. That is compared whole with an expected one, so an unwanted change anywhere
 * fails the test. Each goto_bookmark sets the place for the type_text after it, so the two are
 * called in pairs.
 */
#include "office/ConnectWord.h"
#include "office/docx_fixture.h"
#include "office/word_document.h"

#include <gtest/gtest.h>

namespace {

using office::TextAttributes;
using office_test::canonical_body;

// The run the filler types: copied properties first, then every own attribute written out.
std::string run(const std::string& inner, const TextAttributes& a, const std::string& copied = {}) {
  // A switched-off attribute is written as w:val="0" instead of being left out, so bold or italic
  // from a style cannot show through.
  const auto flag = [](const char* name, bool on) {
    return std::string("<w:") + name + (on ? "/>" : " w:val=\"0\"/>");
  };
  // Sizes are in points while w:sz counts half-points: 14 gives "28", 10 gives "20" and 6 gives
  // "12".
  const std::string sz = std::to_string(static_cast<int>(a.size * 2));
  // The elements follow the schema's order. Copied properties go in front, which suits only those
  // that precede w:b, such as w:rFonts; a colour belongs between w:strike and w:sz, so the first
  // test spells out its run by hand.
  return "<w:r><w:rPr>" + copied + flag("b", a.bold) + flag("bCs", a.bold) + flag("i", a.italic) +
         flag("iCs", a.italic) + flag("strike", a.strike) + "<w:sz w:val=\"" + sz + "\"/><w:szCs w:val=\"" + sz +
         "\"/><w:u w:val=\"" + (a.underline ? "single" : "none") + "\"/></w:rPr>" + inner + "</w:r>";
}
// The text goes in unescaped, so a caller must write "&amp;" itself. The preserve attribute keeps
// spaces at either end.
std::string t(const std::string& text) { return "<w:t xml:space=\"preserve\">" + text + "</w:t>"; }

// Fills a document made of body and returns the filled body.
template <typename F>
std::string filled(const std::string& body, F&& fill) {
  office::WordDocument doc(office::ooxml::Package::from_bytes(office_test::docx(body), "test.docx"));
  // A failed ASSERT inside a callback leaves only the callback; the package is still taken and
  // compared afterwards.
  fill(doc);
  const office::ooxml::Package package = doc.take_package();
  return canonical_body(package.read("word/document.xml"));
}

// The first flag is bold, the fifth value is the size in points and the last flag centres the
// paragraph.
const TextAttributes kBold14{true, false, false, false, 14, false};
const TextAttributes kPlain10{false, false, false, false, 10, false};

// The two runs "Име" and "нование" give way to one run standing where the first stood. It keeps
// that run's font and colour, but the run's italic yields to the typed value's own setting and
// becomes w:val="0". The proofErr mark is not a run, so it survives and ends up after the new
// text.
TEST(WordDocument, BookmarkSplitAcrossRunsIsReplacedByOneRunKeepingFontAndEverythingAround) {
  const std::string before = "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>Клиент:</w:t></w:r>";
  const std::string after = "<w:r><w:t xml:space=\"preserve\"> (подпись)</w:t></w:r></w:p><w:p><w:r><w:t>Прочее</w:t></w:r></w:p>";
  const std::string body = before +
                           "<w:bookmarkStart w:id=\"0\" w:name=\"Klient\"/>"
                           "<w:r><w:rPr><w:rFonts w:ascii=\"Arial\"/><w:color w:val=\"FF0000\"/><w:i/></w:rPr><w:t>Име</w:t></w:r>"
                           "<w:proofErr w:type=\"spellStart\"/><w:r><w:t>нование</w:t></w:r>"
                           "<w:bookmarkEnd w:id=\"0\"/>" +
                           after;
  const std::string got = filled(body, [](office::WordDocument& d) {
    ASSERT_TRUE(d.goto_bookmark(QStringLiteral("Klient")));
    // The ampersand has to come out escaped, while the quotes stay as they are in element text.
    d.type_text(QString::fromUtf8(" ООО \"Ромашка\" & Ко"), kBold14);
  });
  EXPECT_EQ(got, canonical_body(office_test::document_xml(
                     before + "<w:bookmarkStart w:id=\"0\" w:name=\"Klient\"/>" +
                     // the font and colour of the first replaced run, in the schema's order among the own ones
                     "<w:r><w:rPr><w:rFonts w:ascii=\"Arial\"/><w:b/><w:bCs/><w:i w:val=\"0\"/><w:iCs "
                     "w:val=\"0\"/><w:strike w:val=\"0\"/><w:color w:val=\"FF0000\"/><w:sz w:val=\"28\"/><w:szCs "
                     "w:val=\"28\"/><w:u w:val=\"none\"/></w:rPr>" +
                     t(" ООО \"Ромашка\" &amp; Ко") + "</w:r>" +
                     "<w:proofErr w:type=\"spellStart\"/><w:bookmarkEnd w:id=\"0\"/>" + after)));
}

// Three bookmarks filled in one pass show that neither attributes nor centring leak from one value
// to the next.
TEST(WordDocument, EachValueHasItsOwnAttributesLineBreaksAndCentring) {
  const std::string body =
      "<w:p><w:bookmarkStart w:id=\"1\" w:name=\"a\"/><w:bookmarkEnd w:id=\"1\"/></w:p>"
      "<w:p><w:pPr><w:spacing w:after=\"0\"/></w:pPr><w:bookmarkStart w:id=\"2\" w:name=\"b\"/><w:bookmarkEnd w:id=\"2\"/></w:p>"
      "<w:p><w:r><w:t>x</w:t></w:r><w:bookmarkStart w:id=\"3\" w:name=\"c\"/><w:bookmarkEnd w:id=\"3\"/></w:p>";
  // Centring is a property of the paragraph, not of the run: w:jc joins the existing w:pPr after
  // w:spacing, which must be kept.
  const TextAttributes centred{false, true, true, true, 6, true};
  const std::string got = filled(body, [&](office::WordDocument& d) {
    ASSERT_TRUE(d.goto_bookmark(QStringLiteral("a")));
    // "\r\n" counts as one break, not two, a lone "\n" is also one, the tab becomes w:tab, and the
    // control character \x01, which XML 1.0 does not allow, is dropped.
    d.type_text(QStringLiteral("Один\r\nДва\nТри\tЧетыре\x01"), kBold14);
    ASSERT_TRUE(d.goto_bookmark(QStringLiteral("b")));
    // Spaces alone still count as a value and get a run, unlike the empty string below, which
    // leaves its paragraph exactly as it was.
    d.type_text(QStringLiteral("  "), centred);
    ASSERT_TRUE(d.goto_bookmark(QStringLiteral("c")));
    d.type_text(QString(), kBold14);  // types nothing
  });
  EXPECT_EQ(got,
            canonical_body(office_test::document_xml(
                "<w:p><w:bookmarkStart w:id=\"1\" w:name=\"a\"/>" +
                run(t("Один") + "<w:br/>" + t("Два") + "<w:br/>" + t("Три") + "<w:tab/>" + t("Четыре"), kBold14) +
                "<w:bookmarkEnd w:id=\"1\"/></w:p>"
                "<w:p><w:pPr><w:spacing w:after=\"0\"/><w:jc w:val=\"center\"/></w:pPr><w:bookmarkStart w:id=\"2\" "
                "w:name=\"b\"/>" +
                run(t("  "), centred) +
                "<w:bookmarkEnd w:id=\"2\"/></w:p>"
                "<w:p><w:r><w:t>x</w:t></w:r><w:bookmarkStart w:id=\"3\" w:name=\"c\"/><w:bookmarkEnd w:id=\"3\"/></w:p>")));
}

// Id 5 has two starts and one end, so the second start goes and the value lands between the
// remaining pair. Of the three later bookmarks, id 6 comes first and takes the value. Id 8 repeats
// its exact name and loses both start and end, leaving an empty paragraph. Id 7 differs in case,
// so it stays with its old text: dropping duplicates heeds case, although finding a bookmark does
// not.
TEST(WordDocument, DuplicateStartsAreDroppedAndTheFirstOneTakesTheValue) {
  // A converted template: the same start twice in an empty cell, and a second bookmark of one name.
  const std::string body =
      "<w:tbl><w:tr><w:tc><w:p><w:bookmarkStart w:id=\"5\" w:name=\"znum\"/><w:bookmarkStart w:id=\"5\" "
      "w:name=\"znum\"/><w:bookmarkEnd w:id=\"5\"/></w:p></w:tc></w:tr></w:tbl>"
      "<w:p><w:bookmarkStart w:id=\"6\" w:name=\"ztext\"/><w:bookmarkEnd w:id=\"6\"/></w:p>"
      "<w:p><w:bookmarkStart w:id=\"7\" w:name=\"ZTEXT\"/><w:r><w:t>old</w:t></w:r><w:bookmarkEnd w:id=\"7\"/></w:p>"
      "<w:p><w:bookmarkStart w:id=\"8\" w:name=\"ztext\"/><w:bookmarkEnd w:id=\"8\"/></w:p>";
  const std::string got = filled(body, [](office::WordDocument& d) {
    ASSERT_TRUE(d.goto_bookmark(QStringLiteral("znum")));
    d.type_text(QStringLiteral("0001"), kPlain10);
    ASSERT_TRUE(d.goto_bookmark(QStringLiteral("ztext")));
    d.type_text(QStringLiteral("Один"), kPlain10);
  });
  EXPECT_EQ(got, canonical_body(office_test::document_xml(
                     "<w:tbl><w:tr><w:tc><w:p><w:bookmarkStart w:id=\"5\" w:name=\"znum\"/>" + run(t("0001"), kPlain10) +
                     "<w:bookmarkEnd w:id=\"5\"/></w:p></w:tc></w:tr></w:tbl>"
                     "<w:p><w:bookmarkStart w:id=\"6\" w:name=\"ztext\"/>" +
                     run(t("Один"), kPlain10) +
                     "<w:bookmarkEnd w:id=\"6\"/></w:p>"
                     "<w:p><w:bookmarkStart w:id=\"7\" w:name=\"ZTEXT\"/><w:r><w:t>old</w:t></w:r><w:bookmarkEnd "
                     "w:id=\"7\"/></w:p><w:p/>")));
}

// The second bookmark starts and ends outside any paragraph, where a run may not stand. Its value
// therefore goes into the paragraph it encloses, replacing "a", while both marks stay between
// paragraphs.
TEST(WordDocument, BookmarkFoundWithoutRegardToCaseAndMissingOneReported) {
  const std::string body =
      "<w:p><w:bookmarkStart w:id=\"1\" w:name=\"KLIENT\"/><w:bookmarkEnd w:id=\"1\"/></w:p>"
      "<w:bookmarkStart w:id=\"2\" w:name=\"between\"/><w:p><w:r><w:t>a</w:t></w:r></w:p><w:bookmarkEnd w:id=\"2\"/>";
  const std::string got = filled(body, [](office::WordDocument& d) {
    // A failed search only returns false; the comparison below shows it leaves no trace in the
    // document.
    EXPECT_FALSE(d.goto_bookmark(QStringLiteral("nosuch")));
    ASSERT_TRUE(d.goto_bookmark(QStringLiteral("Klient")));
    d.type_text(QStringLiteral("1"), kPlain10);
    ASSERT_TRUE(d.goto_bookmark(QStringLiteral("between")));  // standing between paragraphs
    d.type_text(QStringLiteral("2"), kPlain10);
  });
  EXPECT_EQ(got, canonical_body(office_test::document_xml(
                     "<w:p><w:bookmarkStart w:id=\"1\" w:name=\"KLIENT\"/>" + run(t("1"), kPlain10) +
                     "<w:bookmarkEnd w:id=\"1\"/></w:p><w:bookmarkStart w:id=\"2\" w:name=\"between\"/><w:p>" +
                     run(t("2"), kPlain10) + "</w:p><w:bookmarkEnd w:id=\"2\"/>")));
}

TEST(WordDocument, PageMarginsInTwips) {
  office::WordDocument doc(office::ooxml::Package::from_bytes(office_test::docx("<w:p/>"), "m.docx"));
  // Values are in centimetres, at 1440 twips to an inch of 2.54 cm: 1 gives 566.9, rounded to 567,
  // and 1.27 gives exactly 720. The zero is the gutter, and the last two are the header and footer
  // distances.
  doc.set_page_margins(1, 1, 1, 1, 0, 1.27, 1.27);
  const office::ooxml::Package package = doc.take_package();
  const std::string xml = package.read("word/document.xml");
  // A plain text search, so the order of the attributes counts too. It stops before the end of the
  // tag, leaving room for further attributes.
  EXPECT_NE(xml.find("<w:pgMar w:top=\"567\" w:right=\"567\" w:bottom=\"567\" w:left=\"567\" w:header=\"720\" "
                     "w:footer=\"720\" w:gutter=\"0\""),
            std::string::npos)
      << xml;
}

}  // namespace
