// The shipped templates: every document fills every one of its bookmarks there, with its
// attributes, leaves the rest of the template as it was, and LibreOffice renders each template and
// each filled document.

#include "documents/contract_documents.h"
#include "documents/passport_documents.h"
#include "documents/register_history.h"

#include "app/documents.h"
#include "office/ooxml/package.h"
#include "office/template_files.h"
#include "support/printers.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <sstream>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
// QStringLiteral works on a literal only, so the build has to define CTOKKM_TEMPLATES as a quoted
// path.
const QString kTemplates = QStringLiteral(CTOKKM_TEMPLATES);
// A fixed day, so that the filled documents do not change with the day the tests run. It lies
// after the dates of 2026 used in the values below.
const QDate kToday(2026, 12, 22);

// What the runs of one bookmark add up to: the text of all of them joined, but the format of the
// last one, because each run overwrites bold, italic and size. The size is in points. A bookmark
// without runs keeps these defaults.
struct Typed {
  QString text;
  bool bold = false, italic = false;
  double size = 0;
};

// A switch such as w:b is on when its element is present, even without a w:val, hence the default
// "1"; the value "0" turns it off. A missing element, or missing run properties altogether, gives
// false.
bool on(const pugi::xml_node& props, const char* name) {
  const pugi::xml_node e = props.child(name);
  return e && std::strcmp(e.attribute("w:val").as_string("1"), "0") != 0;
}

// Walks the tree in document order without recursion: first child, else next sibling, else the
// next sibling of the nearest ancestor that has one. After the last node the climb passes the root
// and the empty node returned ends the caller's loop.
pugi::xml_node next_in_order(pugi::xml_node n) {
  if (n.first_child()) return n.first_child();
  while (n) {
    if (n.next_sibling()) return n.next_sibling();
    n = n.parent();
  }
  return {};
}

// What stands in each bookmark of a document part; with strip, the runs in bookmarks and the page
// margins are removed from the document, so that what is left compares with the template.
std::map<QString, Typed> bookmark_contents(pugi::xml_document& doc, bool strip) {
  std::map<QString, Typed> found;
  // An end mark is matched by its id alone, so the name has to be remembered from the start mark
  // until then.
  std::map<std::string, QString> open;  // id -> name
  // Nodes are only noted during the walk: next_in_order needs the current node's siblings and
  // parent, so removing it at once would cut the walk short.
  std::vector<pugi::xml_node> removed;
  for (pugi::xml_node n = doc.document_element(); n; n = next_in_order(n)) {
    const std::string name = n.name();
    if (name == "w:bookmarkStart") {
      open[n.attribute("w:id").value()] = QString::fromUtf8(n.attribute("w:name").value());
      // Indexing alone creates the entry, so a bookmark with no run in it is still found, with an
      // empty text. The caller's count of 1 for each filled bookmark rests on this.
      found[QString::fromUtf8(n.attribute("w:name").value())];
    } else if (name == "w:bookmarkEnd") {
      open.erase(n.attribute("w:id").value());
    } else if (name == "w:pgMar") {
      // Every request below asks for page margins, so the margins of a filled document may differ
      // from the template's and are left out of the comparison.
      removed.push_back(n);
    } else if (name == "w:r" && !open.empty()) {
      // Where bookmarks overlap, the run is credited to one of them only: the open one whose id
      // comes first as text, so "10" goes before "2".
      Typed& t = found[open.begin()->second];
      const pugi::xml_node props = n.child("w:rPr");
      t.bold = on(props, "w:b");
      t.italic = on(props, "w:i");
      // w:sz counts half points: 24 gives 12, and 21 gives 10.5, which a double holds exactly.
      t.size = props.child("w:sz").attribute("w:val").as_double() / 2;
      // Other children of the run, its properties among them, add nothing to the text. A line
      // break becomes one \n, the form in which the caller compares it.
      for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        const std::string kind = c.name();
        if (kind == "w:t") t.text += QString::fromUtf8(c.text().get());
        if (kind == "w:br") t.text += u'\n';
      }
      removed.push_back(n);
    }
  }
  // The start and end marks themselves stay, so a bookmark that is lost or moved still shows as a
  // difference from the template.
  if (strip)
    for (pugi::xml_node n : removed) n.parent().remove_child(n);
  return found;
}

// Raw output adds no indentation or line ends of its own, so two equal trees give equal strings.
std::string serialised(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw);
  return out.str();
}

// A template's name for the test trace, with the request already filled. The name is not owned: it
// has to be a string literal or something else that outlives the list.
struct Document {
  const char* name;
  app::DocumentRequest request;
};

// Every document of the program; with long_values, filled as for a client with long names,
// positions and addresses, to see that each still fits its pages.
std::vector<Document> every_document(bool long_values = false) {
  // The short values come first and a good part of the fields stays at its defaults, so the first
  // test also meets bookmarks that are filled with an empty text.
  documents::ContractDocumentValues card;
  card.number_text = u("12");
  card.suffix_text = u("3");
  card.contract_date = QDate(2026, 3, 5);
  card.client_list_empty = false;
  card.client_text = u("ООО РОМАШКА | ООО | 6320000001");
  card.model_text = u("ЭЛВЕС-МИКРО-К");
  card.factory_letters = u("ЭК");
  card.factory_digits = u("00123456");
  card.manufacture_date = QDate(2005, 3, 15);
  card.new_register = true;
  card.separate_subdivision = true;
  card.version = u("01");
  card.passport_number = u("123456");
  card.gr_hologram = u("1234567");
  card.so_hologram = u("0");
  card.eklz_registration = u("1234567890");
  card.eklz_factory = u("0123456789012");
  card.town = u("Г ТОЛЬЯТТИ");
  card.street_kind = u("УЛ.");
  card.street = u("ЛЕНИНА");
  card.house = u("5");
  documents::ClientRow client;
  client.short_name = u("ООО \"Ромашка\"");
  client.legal_name = u("ОБЩЕСТВО \"РОМАШКА\"");
  client.inn = u("6320000001");
  client.kpp = u("632001001");
  client.director = u("СМИРНОВА АННА ПЕТРОВНА");
  client.director_position = u("ГЕНЕРАЛЬНЫЙ ДИРЕКТОР");
  client.authority = u("УСТАВ");
  // The centre starts as a copy of the client, so that its remaining fields are filled too; in the
  // short set only the short name tells the two apart.
  documents::ClientRow centre = client;
  centre.short_name = u("ООО \"Острел-Сервис\"");
  // The values go by position, so the order of the fields in MasterRow matters here.
  documents::MasterRow master{1, u("ИВАНОВ И.И."), u("ИВАНОВ ИВАН ИВАНОВИЧ"), u("125"), QDate(2006, 1, 10), u("017")};
  // Replaces the short values in place. It has to stay above the calls of add and the building of
  // rows, which read card, client, centre and master as they are at that moment.
  if (long_values) {
    card.model_text = u("ЭЛВЕС-МИКРО-К ВЕРСИЯ 02 (ФЕЛИКС-Р Ф)");
    card.factory_letters = u("ЭК");
    card.factory_digits = u("00123456789012");
    card.town = u("Г ТОЛЬЯТТИ");
    card.street_kind = u("Б-Р");
    card.street = u("ИМЕНИ ГЕРОЯ СОВЕТСКОГО СОЮЗА ВАСИЛИЯ ИВАНОВИЧА ЧАПАЕВА");
    card.house = u("112А СТР. 3");
    card.installation_place = u("МАГАЗИН «ПРОДУКТЫ 24 ЧАСА» НА ПЕРВОМ ЭТАЖЕ ТОРГОВОГО ЦЕНТРА «ВЕРТИКАЛЬ», "
                                "ОТДЕЛ БАКАЛЕИ, КАССА № 3");
    card.tax_inspectorate = u("МЕЖРАЙОННАЯ ИНСПЕКЦИЯ ФЕДЕРАЛЬНОЙ НАЛОГОВОЙ СЛУЖБЫ № 19 ПО САМАРСКОЙ ОБЛАСТИ");
    card.tax_inspectorate_town = u("ТОЛЬЯТТИ");
    card.activity_code = u("47.11 ТОРГОВЛЯ РОЗНИЧНАЯ ПРЕИМУЩЕСТВЕННО ПИЩЕВЫМИ ПРОДУКТАМИ");
    card.trade_point_kind = u("МАГАЗИН В ТОРГОВОМ ЦЕНТРЕ");
    card.subdivision_kpp = u("632145001");
    card.subdivision_line1 = u("ОБОСОБЛЕННОЕ ПОДРАЗДЕЛЕНИЕ «ВЕРТИКАЛЬ» ООО «ТОРГОВЫЙ ДОМ СЕВЕРНАЯ ЗВЕЗДА»");
    card.subdivision_line2 = u("445057, САМАРСКАЯ ОБЛ., Г. ТОЛЬЯТТИ, Б-Р ЧАПАЕВА, Д. 112А, СТР. 3");
    card.register_form = u("ФОРМУЛЯР ЖСТК.466453.045 ФО");
    client.short_name = u("ООО \"Торговый дом «Северная звезда» Поволжского региона\"");
    client.legal_name = u("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ \"ТОРГОВЫЙ ДОМ «СЕВЕРНАЯ ЗВЕЗДА» "
                          "ПОВОЛЖСКОГО РЕГИОНА\"");
    client.legal_address = u("445057, САМАРСКАЯ ОБЛАСТЬ, Г. ТОЛЬЯТТИ, АВТОЗАВОДСКИЙ РАЙОН, "
                             "УЛ. 40 ЛЕТ ПОБЕДЫ, Д. 112, КОРП. 3, ОФИС 415");
    client.postal_address = u("445037, САМАРСКАЯ ОБЛАСТЬ, Г. ТОЛЬЯТТИ, А/Я 1187, ДЛЯ ООО «ТД СЕВЕРНАЯ ЗВЕЗДА»");
    client.phone = u("8 (8482) 55-12-34, 8 (8482) 55-12-35, 8 (927) 123-45-67");
    // The page test looks for this person on the contract's last page as "КОНСТАНТИНОПОЛЬСКИЙ
    // В.В.", and for the first two words of the position below. Change them together.
    client.director = u("КОНСТАНТИНОПОЛЬСКИЙ ВЛАДИСЛАВ ВЯЧЕСЛАВОВИЧ");
    client.director_position = u("ВРЕМЕННО ИСПОЛНЯЮЩИЙ ОБЯЗАННОСТИ ГЕНЕРАЛЬНОГО ДИРЕКТОРА");
    client.authority = u("ДОВЕРЕННОСТЬ № 118/2026-Д ОТ 12.01.2026");
    client.chief_accountant = u("ВЕРЕСКОВСКАЯ-ЗАЛЕССКАЯ ТАТЬЯНА ГЕННАДЬЕВНА");
    client.certificate_number = u("63 № 005123456");
    client.certificate_date = QDate(2004, 11, 2);
    client.ogrn = u("1046320123456");
    client.bank = u("ПОВОЛЖСКИЙ БАНК ПАО СБЕРБАНК Г. САМАРА, ДОПОЛНИТЕЛЬНЫЙ ОФИС № 6991/0415");
    client.settlement_account = u("40702810954400012345");
    client.correspondent_account = u("30101810200000000607");
    client.bik = u("043601607");
    // Copied again, now that the client holds its long values: the centre gets the long addresses
    // and bank details as well, and then its own names, director and authority.
    centre = client;
    centre.short_name = u("ООО \"Центр технического обслуживания контрольно-кассовой техники «Острел-Сервис»\"");
    centre.legal_name = u("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ \"ЦЕНТР ТЕХНИЧЕСКОГО ОБСЛУЖИВАНИЯ "
                          "КОНТРОЛЬНО-КАССОВОЙ ТЕХНИКИ «ОСТРЕЛ-СЕРВИС»\"");
    centre.director = u("ПЕТРОВА-ВОДКИНА ЕЛИЗАВЕТА АЛЕКСАНДРОВНА");
    centre.director_position = u("ЗАМЕСТИТЕЛЬ ГЕНЕРАЛЬНОГО ДИРЕКТОРА ПО ТЕХНИЧЕСКИМ ВОПРОСАМ");
    centre.authority = u("ДОВЕРЕННОСТЬ № 7 ОТ 09.01.2026");
    master.long_name = u("АЛЕКСАНДРОВСКИЙ КОНСТАНТИН ВЛАДИМИРОВИЧ");
  }

  std::vector<Document> all;
  // Runs fill at once, on the request inside the new entry, so the lambdas below may capture
  // everything by reference. Each entry sees the values as they stand at its own call.
  const auto add = [&](const char* template_name, auto&& fill) {
    Document d{template_name, {}};
    d.request.template_name = QString::fromUtf8(template_name);
    // Set before fill is called, the same for every document.
    d.request.page_margins = true;
    fill(d.request);
    all.push_back(std::move(d));
  };
  // Except for istoriya.docx, the requests name their templates with .doc or .DOC, though the
  // folder is read as *.docx further down. locate_template finds the file that belongs to such a
  // name.
  add("spravTO.doc", [&](app::DocumentRequest& r) { documents::fill_certificate(r, card, client, kToday); });
  add("KM_1.doc", [&](app::DocumentRequest& r) { documents::fill_km1(r, card, client, kToday); });
  add("Zreg.doc", [&](app::DocumentRequest& r) {
    documents::fill_application(r, documents::ApplicationForm::Original, card, client, kToday);
  });
  add("Zreg08.doc", [&](app::DocumentRequest& r) {
    documents::fill_application(r, documents::ApplicationForm::Form2008, card, client, kToday);
  });
  add("dogovor.doc", [&](app::DocumentRequest& r) { documents::fill_contract(r, card, centre, client, kToday); });

  // Filled by position, like the master above. Both application and conclusion for the EKLZ read
  // this one set of rows.
  documents::EklzRows rows{client, centre, QDate(2026, 1, 9), documents::RegisterDate{QDate(2005, 3, 15), false},
                           documents::Hologram{u("1"), QDate(2026, 1, 1)}, std::nullopt, master};
  documents::EklzReplacementValues eklz;
  eklz.contract_number = u("12");
  eklz.contract_suffix = u("0");
  eklz.eklz_ended = true;
  eklz.reason = u("Заполнение ЭКЛЗ");
  if (long_values) {
    eklz.tax_inspectorate = card.tax_inspectorate;
    eklz.tax_inspectorate_town = card.tax_inspectorate_town;
    eklz.reason = u("ЗАПОЛНЕНИЕ ЭКЛЗ: ОТКАЗ ПРИ ЗАКРЫТИИ СМЕНЫ, СООБЩЕНИЕ «АВАРИЯ ЭКЛЗ» ПРИ ВКЛЮЧЕНИИ");
    // The model, like the inspectorate above, is taken from the contract card, so one long text is
    // tried in several layouts.
    eklz.model_text = card.model_text;
    eklz.register_text = u("ЭК00123456789012");
    eklz.registration_number = u("000123456789");
    eklz.old_eklz_factory = u("4781234567890");
    eklz.old_eklz_registration = u("1234567890");
    eklz.new_eklz_factory = u("4789876543210");
    eklz.new_eklz_registration = u("9876543210");
    eklz.act_number = u("1234");
  }
  add("zeklz.doc", [&](app::DocumentRequest& r) { documents::fill_eklz_application(r, eklz, rows, kToday); });
  add("zakl_eklz.doc", [&](app::DocumentRequest& r) { documents::fill_eklz_conclusion(r, eklz, rows); });
  documents::ZeroingActValues zeroing;
  zeroing.client_list_empty = false;
  zeroing.act_number = u("3");
  // Amounts are typed texts with a decimal comma. The long set gives one with blanks between the
  // thousands and others without, so both spellings pass through the documents.
  zeroing.amount_before = u("1121,50");
  if (long_values) {
    zeroing.model_text = card.model_text;
    zeroing.factory_number = u("ЭК00123456789012");
    zeroing.registration_number = u("000123456789");
    zeroing.z_report_before = u("1234");
    zeroing.z_report_after = u("1235");
    zeroing.fp_before = u("987654321,12");
    zeroing.fp_after = u("987654321,12");
    zeroing.amount_before = u("987 654 321,12");
    zeroing.amount_after = u("987654321,12");
  }
  add("КМ-2.DOC", [&](app::DocumentRequest& r) {
    documents::fill_zeroing_act(r, zeroing, client,
                                long_values ? u("СНЯТИЕ ПОКАЗАНИЙ ПРИ СДАЧЕ В РЕМОНТ И ПРИ ВОЗВРАЩЕНИИ ИЗ РЕМОНТА "
                                                "ПОСЛЕ ЗАМЕНЫ БЛОКА ФИСКАЛЬНОЙ ПАМЯТИ")
                                            : u("СНЯТИЕ ПОКАЗАНИЙ"),
                                master);
  });
  documents::WithdrawalActValues withdrawal;
  withdrawal.z_report = u("12");
  withdrawal.gross_amount = u("1121,50");
  if (long_values) {
    withdrawal.model_text = card.model_text;
    withdrawal.factory_number = u("ЭК00123456789012");
    withdrawal.registration_number = u("000123456789");
    withdrawal.gross_amount = u("987 654 321,12");
    withdrawal.fp_amount = u("987654321,12");
    withdrawal.eklz_amount = u("987654321,12");
    withdrawal.z_report = u("1234");
    withdrawal.basis = u("РАСТОРЖЕНИЕ ДОГОВОРА НА ТЕХНИЧЕСКОЕ ОБСЛУЖИВАНИЕ И СНЯТИЕ ККТ С РЕГИСТРАЦИИ В НАЛОГОВОМ ОРГАНЕ");
  }
  // The second use of KM_1.doc, this time with the values of the withdrawal act. So the twelve
  // documents added here come from eleven templates.
  add("KM_1.doc", [&](app::DocumentRequest& r) { documents::fill_withdrawal_act(r, withdrawal, client, master); });
  documents::VersionPassportValues passport;
  passport.printer_number = u("12");
  passport.client_entry = u("СИДОРОВ ИВАН | ИП | 632000000012");
  if (long_values) {
    passport.printer_number = u("12");
    passport.printer_name = u("ТЕРМОПЕЧАТАЮЩЕЕ УСТРОЙСТВО SEIKO LTPZ245 С АВТООТРЕЗЧИКОМ");
    passport.board_number = u("07");
    passport.board_name = u("ПЛАТА УПРАВЛЕНИЯ ЖСТК.687253.019 РЕВИЗИЯ 4");
    passport.board_software = u("A5");
    passport.memory_number = u("31");
    passport.memory_name = u("БЛОК ФИСКАЛЬНОЙ ПАМЯТИ ФП-4 ЖСТК.467444.012");
    passport.memory_software = u("B2");
    // The long names of the centre and the client are used again here. In the short set these
    // fields stay empty.
    passport.centre = centre.short_name;
    passport.centre_position = centre.director_position;
    passport.centre_person = centre.director;
    passport.client_entry = u("ТОРГОВЫЙ ДОМ СЕВЕРНАЯ ЗВЕЗДА ПОВОЛЖСКОГО РЕГИОНА | ООО | 6320000001");
    passport.client_position = client.director_position;
    passport.client_person = client.director;
  }
  add("paspver.doc", [&](app::DocumentRequest& r) { documents::fill_version_passport(r, passport); });
  documents::DuplicatePassportValues duplicate;
  duplicate.model_text = u("ЭЛВЕС-МИКРО-К");
  duplicate.issue_date = QDate(2005, 3, 15);
  if (long_values) {
    duplicate.model_text = card.model_text;
    duplicate.factory_letters = u("ЭК");
    duplicate.factory_digits = u("00123456789012");
    duplicate.version = u("02.05.17");
    duplicate.passport_number = u("123456789");
    duplicate.eklz_factory = u("4781234567890");
    duplicate.eklz_registration = u("1234567890");
  }
  add("dublikat.doc", [&](app::DocumentRequest& r) { documents::fill_duplicate_passport(r, duplicate, std::nullopt); });
  documents::RegisterHistoryValues history;
  history.register_name = u("ЭЛВЕС-МИКРО-К зав. № ЭК00123456");
  history.registration_number = u("1234");
  history.owner = u("ООО РОМАШКА");
  history.kind = u("Все события");
  history.made = kToday;
  // Each line has five texts. The second one has a year in place of a full date and an empty
  // fourth text, so gaps in the table are tried too.
  history.lines = {{u("05.03.2026"), u("Договор"), u("0012/3"), u("ИВАНОВ И.И."), u("ООО РОМАШКА; статус: ДЕЙСТВУЕТ")},
                   {u("2026"), u("Голограмма ГР"), u("1234567"), QString(), u("действует")}};
  add("istoriya.docx", [&](app::DocumentRequest& r) { documents::fill_register_history(r, history); });
  return all;
}

// Produces each document as the program does, then compares it twice. The text and format found in
// each bookmark must equal the fill that was asked for, and what is left after stripping must
// equal the template stripped in the same way. The order matters: bookmark_contents changes the
// tree, so it has to run before serialised.
TEST(Templates, EveryDocumentFillsEachOfItsBookmarksAndChangesNothingElse) {
  QTemporaryDir out;
  support::ScriptedDialogs dialogs;
  std::vector<QString> opened;
  // The callbacks give the template folder, the output folder and the opening of a finished file.
  // The last one only notes the name and answers true, so no office program starts here.
  app::OfficeDocuments port(dialogs, [] { return kTemplates; }, [&] { return out.path(); }, [&](const QString& f) {
    opened.push_back(f);
    return true;
  });
  for (const Document& d : every_document()) {
    SCOPED_TRACE(d.name);
    port.produce(d.request);
    // A message shown to the operator means that the document was not produced as expected. The
    // text after << is evaluated only when the check fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front().toStdString();
    ASSERT_FALSE(port.last_file().isEmpty());

    pugi::xml_document filled =
        office::ooxml::read_xml(office::ooxml::Package::open(port.last_file().toStdString()), "word/document.xml");
    const std::map<QString, Typed> typed = bookmark_contents(filled, true);
    for (const app::Fill& f : d.request.fills) {
      SCOPED_TRACE(f.bookmark.toStdString());
      // Asserted before at() below, which would throw for a bookmark that the document does not
      // have.
      ASSERT_EQ(typed.count(f.bookmark), 1u);
      const Typed& t = typed.at(f.bookmark);
      QString expected = f.text;
      // A line end in a fill is read back from the document as one break, hence \n, whichever of
      // the two forms was asked for.
      expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      EXPECT_EQ(t.text, expected);
      // An empty text need not leave a run behind, and without one there is no format to compare:
      // size would read 0.
      if (f.text.isEmpty()) continue;
      EXPECT_EQ(t.bold, f.format.bold);
      EXPECT_EQ(t.italic, f.format.italic);
      EXPECT_EQ(t.size, f.format.size);
    }
    pugi::xml_document original = office::ooxml::read_xml(
        office::ooxml::Package::open(office::locate_template(kTemplates, d.request.template_name).toStdString()),
        "word/document.xml");
    // Called for its stripping only; the contents of the blank bookmarks are of no interest.
    bookmark_contents(original, true);
    EXPECT_EQ(serialised(filled), serialised(original));
  }
}

// The text of one page of a PDF, its blanks and line ends made single blanks.
QString pdf_page_text(const QString& pdftotext, const QString& pdf, int page) {
  QProcess p;
  // The same number as first and last page limits the output to that page, and "-" sends it to
  // standard output instead of a file.
  p.start(pdftotext, {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                      pdf, QStringLiteral("-")});
  p.waitForFinished(60000);
  // Line breaks of the layout would otherwise split the phrases that the caller searches for.
  return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Reads the count from the "Pages:" line of pdfinfo: mid(6) drops the word with its colon, and
// "Pages:   2" gives 2. Without such a line, as when the tool does not start, the result is -1,
// which fails both checks of the caller.
int pdf_pages(const QString& pdfinfo, const QString& pdf) {
  QProcess p;
  p.start(pdfinfo, {pdf});
  p.waitForFinished(60000);
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
    if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
  return -1;
}

// Every template, blank and filled for a client with long names and addresses, rendered by
// LibreOffice as it is printed: each act, application, certificate and passport on one page, the
// contract on its pages with the signature block whole on the last.
TEST(Templates, EachDocumentFilledWithLongValuesFitsItsPages) {
  const QString soffice = office::office_program();
  // Without LibreOffice there is nothing to render and the test is skipped, but missing poppler
  // tools fail it.
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed (scripts/deps.sh installs it)";
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  ASSERT_FALSE(pdfinfo.isEmpty() || pdftotext.isEmpty()) << "poppler-utils are not installed (scripts/deps.sh)";
  QTemporaryDir work;
  support::ScriptedDialogs dialogs;
  app::OfficeDocuments port(
      dialogs, [] { return kTemplates; }, [&] { return work.filePath(QStringLiteral("filled")); },
      [](const QString&) { return true; });
  QStringList files;
  // The blank templates come first, then the filled documents are added to the same list, so one
  // run of LibreOffice converts them all.
  for (const QString& t : QDir(kTemplates).entryList({QStringLiteral("*.docx")}, QDir::Files))
    files << QDir(kTemplates).filePath(t);
  // The eleven templates that every_document uses. A new template in the folder changes this
  // number and needs an entry there as well.
  EXPECT_EQ(files.size(), 11);
  // Tells the filled files from the blank templates later, when the signature block is looked for.
  std::set<QString> filled;
  for (const Document& d : every_document(true)) {
    port.produce(d.request);
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front().toStdString();
    // last_file names the latest document only, so it is read after each produce.
    files << port.last_file();
    filled.insert(port.last_file());
  }
  QProcess p;
  // A profile of its own inside the temporary folder keeps the run apart from the user's settings
  // and from a LibreOffice that is already open. The option takes a URL, not a path.
  p.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=") +
                                   QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
                               QStringLiteral("--headless"), QStringLiteral("--norestore"),
                               QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                               work.filePath(QStringLiteral("pdf"))} +
                       files);
  // Five minutes for the whole batch: 11 templates and 12 filled documents.
  ASSERT_TRUE(p.waitForFinished(300000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  for (const QString& f : files) {
    SCOPED_TRACE(f.toStdString());
    // The PDFs share one folder and take the base names of their sources, so the names of the
    // files in the list must differ in more than their suffix.
    const QString pdf = work.filePath(QStringLiteral("pdf/") + QFileInfo(f).completeBaseName() + QStringLiteral(".pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const int pages = pdf_pages(pdfinfo, pdf);
    // Holds for the blank contract and the filled one, as the name of the filled file also starts
    // with the template's.
    const bool contract = QFileInfo(f).fileName().startsWith(QStringLiteral("dogovor"));
    if (!contract) {
      EXPECT_EQ(pages, 1);
      continue;
    }
    ASSERT_GE(pages, 1);
    ASSERT_LE(pages, 2);
    // The blank contract has no names in it to look for; its page count is enough.
    if (!filled.count(f)) continue;
    // The signature block (positions as typed, the lines, the seals) stands whole on the last page.
    const QString last = pdf_page_text(pdftotext, pdf, pages);
    // The position and the name belong to the client, the last party of the contract; the two
    // seals stand for both parties. Were the block split between pages, one of these would be
    // missing from the last page.
    EXPECT_TRUE(last.contains(u("ВРЕМЕННО ИСПОЛНЯЮЩИЙ"))) << last.toStdString();
    EXPECT_TRUE(last.contains(u("______________ КОНСТАНТИНОПОЛЬСКИЙ В.В."))) << last.toStdString();
    EXPECT_EQ(last.count(u("М.П.")), 2) << last.toStdString();
  }
}

}  // namespace
