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
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
const QString kTemplates = QStringLiteral(CTOKKM_TEMPLATES);
const QDate kToday(2026, 12, 22);

struct Typed {
  QString text;
  bool bold = false, italic = false;
  double size = 0;
};

bool on(const pugi::xml_node& props, const char* name) {
  const pugi::xml_node e = props.child(name);
  return e && std::strcmp(e.attribute("w:val").as_string("1"), "0") != 0;
}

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
  std::map<std::string, QString> open;  // id -> name
  std::vector<pugi::xml_node> removed;
  for (pugi::xml_node n = doc.document_element(); n; n = next_in_order(n)) {
    const std::string name = n.name();
    if (name == "w:bookmarkStart") {
      open[n.attribute("w:id").value()] = QString::fromUtf8(n.attribute("w:name").value());
      found[QString::fromUtf8(n.attribute("w:name").value())];
    } else if (name == "w:bookmarkEnd") {
      open.erase(n.attribute("w:id").value());
    } else if (name == "w:pgMar") {
      removed.push_back(n);
    } else if (name == "w:r" && !open.empty()) {
      Typed& t = found[open.begin()->second];
      const pugi::xml_node props = n.child("w:rPr");
      t.bold = on(props, "w:b");
      t.italic = on(props, "w:i");
      t.size = props.child("w:sz").attribute("w:val").as_double() / 2;
      for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        const std::string kind = c.name();
        if (kind == "w:t") t.text += QString::fromUtf8(c.text().get());
        if (kind == "w:br") t.text += u'\n';
      }
      removed.push_back(n);
    }
  }
  if (strip)
    for (pugi::xml_node n : removed) n.parent().remove_child(n);
  return found;
}

std::string serialised(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw);
  return out.str();
}

struct Document {
  const char* name;
  app::DocumentRequest request;
};

std::vector<Document> every_document() {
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
  documents::ClientRow centre = client;
  centre.short_name = u("ООО \"Острел-Сервис\"");
  const documents::MasterRow master{1, u("ИВАНОВ И.И."), u("ИВАНОВ ИВАН ИВАНОВИЧ"), u("125"), QDate(2006, 1, 10), u("017")};

  std::vector<Document> all;
  const auto add = [&](const char* template_name, auto&& fill) {
    Document d{template_name, {}};
    d.request.template_name = QString::fromUtf8(template_name);
    d.request.page_margins = true;
    fill(d.request);
    all.push_back(std::move(d));
  };
  add("spravTO.doc", [&](app::DocumentRequest& r) { documents::fill_certificate(r, card, client, kToday); });
  add("KM_1.doc", [&](app::DocumentRequest& r) { documents::fill_km1(r, card, client, kToday); });
  add("Zreg.doc", [&](app::DocumentRequest& r) {
    documents::fill_application(r, documents::ApplicationForm::Original, card, client, kToday);
  });
  add("Zreg08.doc", [&](app::DocumentRequest& r) {
    documents::fill_application(r, documents::ApplicationForm::Form2008, card, client, kToday);
  });
  add("dogovor.doc", [&](app::DocumentRequest& r) { documents::fill_contract(r, card, centre, client, kToday); });

  documents::EklzRows rows{client, centre, QDate(2026, 1, 9), documents::RegisterDate{QDate(2005, 3, 15), false},
                           documents::Hologram{u("1"), QDate(2026, 1, 1)}, std::nullopt, master};
  documents::EklzReplacementValues eklz;
  eklz.contract_number = u("12");
  eklz.contract_suffix = u("0");
  eklz.eklz_ended = true;
  eklz.reason = u("Заполнение ЭКЛЗ");
  add("zeklz.doc", [&](app::DocumentRequest& r) { documents::fill_eklz_application(r, eklz, rows, kToday); });
  add("zakl_eklz.doc", [&](app::DocumentRequest& r) { documents::fill_eklz_conclusion(r, eklz, rows); });
  documents::ZeroingActValues zeroing;
  zeroing.client_list_empty = false;
  zeroing.act_number = u("3");
  zeroing.amount_before = u("1121,50");
  add("КМ-2.DOC", [&](app::DocumentRequest& r) {
    documents::fill_zeroing_act(r, zeroing, client, u("СНЯТИЕ ПОКАЗАНИЙ"), master);
  });
  documents::WithdrawalActValues withdrawal;
  withdrawal.z_report = u("12");
  withdrawal.gross_amount = u("1121,50");
  add("KM_1.doc", [&](app::DocumentRequest& r) { documents::fill_withdrawal_act(r, withdrawal, client, master); });
  documents::VersionPassportValues passport;
  passport.printer_number = u("12");
  passport.client_entry = u("СИДОРОВ ИВАН | ИП | 632000000012");
  add("paspver.doc", [&](app::DocumentRequest& r) { documents::fill_version_passport(r, passport); });
  documents::DuplicatePassportValues duplicate;
  duplicate.model_text = u("ЭЛВЕС-МИКРО-К");
  duplicate.issue_date = QDate(2005, 3, 15);
  add("dublikat.doc", [&](app::DocumentRequest& r) { documents::fill_duplicate_passport(r, duplicate, std::nullopt); });
  documents::RegisterHistoryValues history;
  history.register_name = u("ЭЛВЕС-МИКРО-К зав. № ЭК00123456");
  history.registration_number = u("1234");
  history.owner = u("ООО РОМАШКА");
  history.kind = u("Все события");
  history.made = kToday;
  history.lines = {{u("05.03.2026"), u("Договор"), u("0012/3"), u("ИВАНОВ И.И."), u("ООО РОМАШКА; статус: ДЕЙСТВУЕТ")},
                   {u("2026"), u("Голограмма ГР"), u("1234567"), QString(), u("действует")}};
  add("istoriya.docx", [&](app::DocumentRequest& r) { documents::fill_register_history(r, history); });
  return all;
}

TEST(Templates, EveryDocumentFillsEachOfItsBookmarksAndChangesNothingElse) {
  QTemporaryDir out;
  support::ScriptedDialogs dialogs;
  std::vector<QString> opened;
  app::OfficeDocuments port(dialogs, [] { return kTemplates; }, [&] { return out.path(); }, [&](const QString& f) {
    opened.push_back(f);
    return true;
  });
  for (const Document& d : every_document()) {
    SCOPED_TRACE(d.name);
    port.produce(d.request);
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front().toStdString();
    ASSERT_FALSE(port.last_file().isEmpty());

    pugi::xml_document filled =
        office::ooxml::read_xml(office::ooxml::Package::open(port.last_file().toStdString()), "word/document.xml");
    const std::map<QString, Typed> typed = bookmark_contents(filled, true);
    for (const app::Fill& f : d.request.fills) {
      SCOPED_TRACE(f.bookmark.toStdString());
      ASSERT_EQ(typed.count(f.bookmark), 1u);
      const Typed& t = typed.at(f.bookmark);
      QString expected = f.text;
      expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      EXPECT_EQ(t.text, expected);
      if (f.text.isEmpty()) continue;
      EXPECT_EQ(t.bold, f.format.bold);
      EXPECT_EQ(t.italic, f.format.italic);
      EXPECT_EQ(t.size, f.format.size);
    }
    pugi::xml_document original = office::ooxml::read_xml(
        office::ooxml::Package::open(office::locate_template(kTemplates, d.request.template_name).toStdString()),
        "word/document.xml");
    bookmark_contents(original, true);
    EXPECT_EQ(serialised(filled), serialised(original));
  }
}

TEST(Templates, LibreOfficeRendersEveryTemplateAndFilledDocument) {
  const QString soffice = office::office_program();
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed (scripts/deps.sh installs it)";
  QTemporaryDir work;
  support::ScriptedDialogs dialogs;
  app::OfficeDocuments port(
      dialogs, [] { return kTemplates; }, [&] { return work.filePath(QStringLiteral("filled")); },
      [](const QString&) { return true; });
  QStringList files;
  for (const QString& t : QDir(kTemplates).entryList({QStringLiteral("*.docx")}, QDir::Files))
    files << QDir(kTemplates).filePath(t);
  EXPECT_EQ(files.size(), 11);
  for (const Document& d : every_document()) {
    port.produce(d.request);
    files << port.last_file();
  }
  QProcess p;
  p.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=") +
                                   QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
                               QStringLiteral("--headless"), QStringLiteral("--norestore"),
                               QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                               work.filePath(QStringLiteral("pdf"))} +
                       files);
  ASSERT_TRUE(p.waitForFinished(300000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  for (const QString& f : files) {
    const QFileInfo pdf(work.filePath(QStringLiteral("pdf/") + QFileInfo(f).completeBaseName() + QStringLiteral(".pdf")));
    EXPECT_TRUE(pdf.exists() && pdf.size() > 1000) << f.toStdString();
  }
}

}  // namespace
