/*
 * Checks which text and format the contract, the certificate, the KM-1 act and the registration
 * application put on each bookmark. The plain tests pass a card, a client row and a fixed date
 * straight to the fill functions and read the request back. The ContractPrinting tests call the
 * print functions instead, which look up client, centre and template through the session and hand
 * the finished request to a recorder. card() and client_row() return new objects, so a test
 * changes just the fields it is about and leaves the others at values that print normally.
 */
#include "documents/contract_documents.h"

#include "app/errors.h"
#include "support/printers.h"
#include "support/recording_documents.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace {

using app::Fill;
using app::TextFormat;
using documents::ContractDocumentValues;

// Taking a plain char pointer lets the loops below run over bare bookmark names and convert them
// on use.
QString u(const char* s) { return QString::fromUtf8(s); }

// The fill functions get today as an argument, so these expectations hold in whatever year the
// tests run. Its year, 2026, decides the end date, the hologram check and whether a contract
// counts as one of an earlier year.
const QDate kToday(2026, 12, 22);

// A card that passes the certificate check without a question: the numbers have their full length
// and both holograms are of kToday's year. Shorten a number or change a year here and the tests
// that expect no problem begin to fail.
ContractDocumentValues card() {
  ContractDocumentValues v;
  v.number_text = u("12");
  // A suffix of "0" would mean none. With 3 the certificate shows the number as 12/3 and the
  // contract as 0012/3.
  v.suffix_text = u("3");
  v.contract_date = QDate(2026, 3, 5);
  v.tariff_id = 1;
  v.client_id = 10;
  v.client_list_empty = false;
  // The name in this label is spelled differently from the client row's short name, so the
  // assertions show that documents print the row and not the label.
  v.client_text = u("ООО РОМАШКА | ООО | 6320000001");
  v.model_text = u("ЭЛВЕС-МИКРО-К");
  v.factory_letters = u("ЭК");
  v.factory_digits = u("00123456");
  v.manufacture_date = QDate(2005, 3, 15);
  v.register_form = u("ФРДС.466453.001");
  v.version = u("01");
  v.passport_number = u("123456");
  v.passport_date = QDate(2026, 2, 1);
  v.gr_hologram = u("1234567");
  v.gr_hologram_date = QDate(2026, 1, 1);
  v.so_hologram = u("7654321");
  v.so_hologram_date = QDate(2026, 1, 1);
  v.eklz_registration = u("1234567890");
  v.eklz_factory = u("0123456789012");
  v.town = u("Г ТОЛЬЯТТИ");
  v.street_kind = u("УЛ.");
  v.street = u("ЛЕНИНА");
  v.house = u("5");
  v.installation_place = u("МАГАЗИН");
  v.tax_inspectorate = u("ИФНС ПО ЦЕНТРАЛЬНОМУ Р-НУ");
  v.tax_inspectorate_town = u("Г ТОЛЬЯТТИ");
  v.activity_code = u("52.11");
  v.trade_point_kind = u("МАГАЗИН");
  v.subdivision_kpp = u("632101001");
  v.subdivision_line1 = u("ОП МАГАЗИН №1");
  v.subdivision_line2 = u("УЛ. ЛЕНИНА, 5");
  return v;
}

// The three names differ from one another, so a document that took the wrong one would be caught.
// The id matches the client_id of card().
documents::ClientRow client_row() {
  documents::ClientRow c;
  c.id = 10;
  c.name = u("ООО РОМАШКА");
  c.short_name = u("ООО \"Ромашка\"");
  c.legal_name = u("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ \"РОМАШКА\"");
  c.inn = u("6320000001");
  c.kpp = u("632001001");
  c.phone = u("55-55-55");
  c.legal_address = u("445000, Г ТОЛЬЯТТИ, УЛ ЛЕНИНА, 1");
  c.director = u("СМИРНОВА АННА ПЕТРОВНА");
  c.director_position = u("ГЕНЕРАЛЬНЫЙ ДИРЕКТОР");
  c.authority = u("УСТАВ");
  c.chief_accountant = u("ПЕТРОВА О.В.");
  c.certificate_number = u("63 001234567");
  c.certificate_date = QDate(2003, 4, 7);
  c.ogrn = u("1026300000001");
  c.bank = u("БАНК");
  c.settlement_account = u("40702810000000000001");
  c.correspondent_account = u("30101810000000000001");
  c.bik = u("043601001");
  return c;
}

// Turns the fills into "bookmark=text" strings in the order they were made, so a single comparison
// covers names, texts and order. Formats are not included and need checks of their own.
std::vector<QString> texts(const app::DocumentRequest& r) {
  std::vector<QString> out;
  for (const Fill& f : r.fills) out.push_back(f.bookmark + QStringLiteral("=") + f.text);
  return out;
}

TEST(ContractDocuments, CertificateFillsEveryBookmarkInOrderBold14) {
  app::DocumentRequest r;
  documents::fill_certificate(r, card(), client_row(), kToday);
  // Factory letters and digits are joined without a space, holograms show only their year, and the
  // installation place follows the house with no comma. The end date is the last day of today's
  // year, not a date from the card.
  EXPECT_EQ(texts(r), (std::vector<QString>{
                          u("DateSprav=22.12.2026"), u("spravklient=ООО \"Ромашка\""), u("spravmodel=ЭЛВЕС-МИКРО-К"),
                          u("spravnumkkt=ЭК00123456"), u("spravkktdate=15.03.2005"), u("sprapvver=01"),
                          u("spravpvnum=123456"), u("spravpvdate=01.02.2026"), u("spravgrnum=1234567"),
                          u("spravgryear=2026"), u("spravsonum=7654321"), u("spravsoyear=2026"),
                          u("spraveklzrn=РН: 1234567890"), u("spraveklzzn=ЗН: 0123456789012"),
                          u("spravmestoustan=Г ТОЛЬЯТТИ, УЛ. ЛЕНИНА, Д. 5 МАГАЗИН"), u("spravdognum=12/3"),
                          u("spravdogdate=05.03.2026"), u("spravdogdateend=31.12.2026")}));
  // In these format values the first member is bold and the fifth the size.
  for (const Fill& f : r.fills) EXPECT_EQ(f.format, (TextFormat{true, false, false, false, 14, false})) << f.bookmark.toStdString();
}

// A field holding "0" counts as not entered. It prints as a run of blanks, or drops out of the
// text it would have joined, but "0" itself must not reach the paper.
TEST(ContractDocuments, SharedTextsAndBlanksForFieldsHoldingZero) {
  ContractDocumentValues v = card();
  v.suffix_text = u("0");
  // A contract from an earlier year is dated 2 January of the current one, so 01.06.2024 prints as
  // 02.01.2026.
  v.contract_date = QDate(2024, 6, 1);  // an earlier year
  v.house = u("0");
  v.manufacture_year_only = true;
  v.gr_hologram = u("0");
  v.so_hologram = u("0");
  v.version = u("0");
  v.eklz_registration = u("0");
  // An empty label empties the client line even though a client row is passed in.
  v.client_text.clear();
  app::DocumentRequest r;
  documents::fill_certificate(r, v, client_row(), kToday);
  // Two widths are in use: 14 blanks for the version and the holograms, 15 for the EKLZ
  // registration number.
  const QString b14(14, u' '), b15(15, u' ');
  EXPECT_EQ(r.find(u("spravklient"))->text, QString());
  EXPECT_EQ(r.find(u("spravkktdate"))->text, u("2005г."));
  EXPECT_EQ(r.find(u("sprapvver"))->text, b14);
  // The hologram years go blank together with their numbers, although the card still has both
  // dates.
  for (const char* b : {"spravgrnum", "spravgryear", "spravsonum", "spravsoyear"}) EXPECT_EQ(r.find(u(b))->text, b14) << b;
  EXPECT_EQ(r.find(u("spraveklzrn"))->text, b15);
  EXPECT_EQ(r.find(u("spravmestoustan"))->text, u("Г ТОЛЬЯТТИ, УЛ. ЛЕНИНА МАГАЗИН"));
  EXPECT_EQ(r.find(u("spravdognum"))->text, u("12"));
  EXPECT_EQ(r.find(u("spravdogdate"))->text, u("02.01.2026"));
  // An empty house must act like "0": the whole ", Д. ..." part disappears, not just the number.
  v.house.clear();
  EXPECT_EQ(documents::address_text(v), u("Г ТОЛЬЯТТИ, УЛ. ЛЕНИНА МАГАЗИН"));
}

TEST(ContractDocuments, CertificateCheckListsEveryProblemAndZeroesTheFields) {
  ContractDocumentValues v = card();
  // An empty question means there is nothing to ask before printing.
  EXPECT_EQ(documents::check_sprav_input(v, kToday).question, QString());
  v.factory_letters = u("эк");
  v.so_hologram_date = QDate(2025, 1, 1);
  // A number that is too short is reported in the same words as an absent one; the 5 given as EKLZ
  // factory number below is treated alike.
  v.gr_hologram = u("1");
  v.so_hologram.clear();
  v.version.clear();
  v.eklz_factory = u("5");
  // The check also changes the card it is given: letters become upper case and failed numbers
  // become "0", the value that the fill functions print as blanks. A caller therefore has to fill
  // from the same object after the check.
  const auto check = documents::check_sprav_input(v, kToday);
  // The problems stand one per line in a fixed order, with the question last. The GR hologram
  // keeps its 2026 date, so only the SO year is reported.
  EXPECT_EQ(check.question, u("Голограмма СО (год) не соответствует текущему году.\r\n"
                              "Не введен номер голограммы ГР\r\nНе введен номер голограммы СО\r\n"
                              "Не введен номер версии\r\nНе введен ЗН номер ЭКЛЗ\r\nПечатать Справку?"));
  EXPECT_EQ(v.factory_letters, u("ЭК"));
  // The passport number was fine and must come through unchanged.
  EXPECT_EQ((std::vector<QString>{v.gr_hologram, v.so_hologram, v.version, v.eklz_factory, v.passport_number}),
            (std::vector<QString>{u("0"), u("0"), u("0"), u("0"), u("123456")}));
}

TEST(ContractDocuments, Km1ActOfANewRegisterCarriesTheTestAmounts) {
  ContractDocumentValues v = card();
  app::DocumentRequest r;
  documents::fill_km1(r, v, client_row(), kToday);
  // The blank after the equals sign is part of the text and is compared too.
  EXPECT_EQ(texts(r), (std::vector<QString>{u("Klient= ООО \"Ромашка\""), u("inn= 6320000001"), u("kkm= ЭЛВЕС-МИКРО-К"),
                                            u("numkkm= ЭК00123456"), u("datedoc=22.12.2026"), u("year=2026")}));
  v.new_register = true;
  // Fills are appended to the request, so it has to be emptied before it is filled again;
  // otherwise the first six would be counted as well.
  r = {};
  documents::fill_km1(r, v, client_row(), kToday);
  // A new register keeps the six fills above and adds eleven with the test report and its amounts,
  // so the additions start at index 6 and the basis is the last, at index 16.
  ASSERT_EQ(r.fills.size(), 17u);
  EXPECT_EQ(texts(r)[6], u("znum=0001"));
  EXPECT_EQ(texts(r)[13], u("summfptextkop=11"));
  EXPECT_EQ(texts(r)[16], u("osnreg= Ввод в эксплуатацию, ПНР."));
  for (const Fill& f : r.fills) EXPECT_EQ(f.format, (TextFormat{false, false, false, false, 10, false}));
  // With no clients to choose from nothing at all is filled, not even the test amounts of the new
  // register, and the absent client row causes no error.
  v.client_list_empty = true;
  r = {};
  documents::fill_km1(r, v, std::nullopt, kToday);
  EXPECT_TRUE(r.fills.empty());
}

TEST(ContractDocuments, ApplicationsDifferInTheKppPartOnly) {
  ContractDocumentValues v = card();
  v.separate_subdivision = true;
  app::DocumentRequest original, form2008;
  documents::fill_application(original, documents::ApplicationForm::Original, v, client_row(), kToday);
  documents::fill_application(form2008, documents::ApplicationForm::Form2008, v, client_row(), kToday);
  ASSERT_EQ(original.fills.size(), 34u);
  ASSERT_EQ(form2008.fills.size(), 34u);
  EXPECT_EQ(original.find(u("zvlninn"))->text, u("6320000001\r\nКПП 632001001"));
  EXPECT_EQ(form2008.find(u("zvlninn"))->text, u("6320000001 / КПП 632001001"));
  // Both forms must make the same fills in the same order, so they are compared by position,
  // format included.
  for (size_t i = 0; i < original.fills.size(); ++i) {
    if (original.fills[i].bookmark != u("zvlninn")) {
      EXPECT_EQ(original.fills[i], form2008.fills[i]);
    }
  }
  // The application mixes sizes: the first fill has 10 and the third 12.
  EXPECT_EQ(original.fills[0].format, (TextFormat{true, true, false, false, 10, false}));
  EXPECT_EQ(original.fills[2].format, (TextFormat{true, true, false, false, 12, false}));
  EXPECT_EQ(original.find(u("zvlnsvid"))->text, u("№ 63 001234567 от 07.04.2003"));
  EXPECT_EQ(original.find(u("zvlnrs"))->text, u("Р/С 40702810000000000001         К/С 30101810000000000001"));
  // This KPP is the subdivision's own from the card, 632101001, and not the client's 632001001.
  EXPECT_EQ(original.find(u("zvlnop1"))->text, u("КПП 632101001, ОП МАГАЗИН №1"));
  EXPECT_EQ(original.find(u("zvlngr"))->text, u("1234567 / 2026г."));
  // For a register that is not new, the report number and the amount are still filled, with empty
  // text.
  EXPECT_EQ(original.find(u("zvlnnumotchet"))->text, QString());
  EXPECT_EQ(original.find(u("zvlnsummnum"))->text, QString());
  EXPECT_EQ(original.fills.back().bookmark, u("zvlndogdateend"));

  // KPP "0", no subdivision, a new register
  documents::ClientRow no_kpp = client_row();
  no_kpp.kpp = u("0");
  v.separate_subdivision = false;
  v.new_register = true;
  app::DocumentRequest r;
  documents::fill_application(r, documents::ApplicationForm::Original, v, no_kpp, kToday);
  // Without a subdivision two fills disappear, 34 - 2 = 32. That differs from an empty text: find
  // returns null for a bookmark that was not filled.
  EXPECT_EQ(r.fills.size(), 32u);
  // A KPP of "0" counts as none, so its label goes too and only the INN remains.
  EXPECT_EQ(r.find(u("zvlninn"))->text, u("6320000001"));
  EXPECT_EQ(r.find(u("zvlnop1")), nullptr);
  EXPECT_EQ(r.find(u("zvlnnumotchet"))->text, u("0001"));
  EXPECT_EQ(r.find(u("zvlnsummnum"))->text, u("1.11 руб (один руб. 11 коп.)"));
}

// Printing from the card through the session, against the database.
class ContractPrinting : public support::SessionTest {
 protected:
  // The members are already built when this body runs, so the recorder can be handed over at once.
  // From then on the print functions deliver to it, and no real document is made.
  ContractPrinting() {
    tdm.set_documents(recorder);
    // Two clients of one name: the documents must use the selected one.
    for (const int id : {10, 11})
      exec(u("insert into klient (klientid, klientname, klient1, klienturname, klientinn, klientkpp, klienttel, "
             "klienturadres, klientfaktadres, klientdirektor, klientdirektorstat, klientosn, klientrs, klientks, "
             "klientbank, klientbik) values (?, 'ООО РОМАШКА', ?, 'ОБЩЕСТВО \"РОМАШКА\"', ?, '632001001', '55-55-55', "
             "'Г ТОЛЬЯТТИ, УЛ ЛЕНИНА, 1', 'А/Я 5', 'СМИРНОВА АННА ПЕТРОВНА', 'ГЕНЕРАЛЬНЫЙ ДИРЕКТОР', 'УСТАВ', "
             "'40702810000000000001', '30101810000000000001', 'БАНК', '043601001')"),
           {id, id == 10 ? u("ООО \"Ромашка\"") : u("ООО \"Ромашка-2\""), id == 10 ? u("6320000001") : u("6320000002")});
    // A second tariff with a template of its own, to show that the template follows the tariff of
    // the card.
    exec(u("insert into priceto (pricetoid, pricetoname, pricetodogname) values (2, 'ТО ПЛЮС', 'dogovor_plus.doc')"));
  }
  support::RecordingDocuments recorder;
};

TEST_F(ContractPrinting, ContractHasItsFortyThreeValuesFromTheCentreAndTheSelectedClient) {
  ContractDocumentValues v = card();
  // The print function takes no date and uses the real clock, so the contract needs a year that is
  // past whenever the test runs. The same reason makes the expected dates below use the current
  // year.
  v.contract_date = QDate(2020, 5, 5);
  documents::print_contract(tdm, v);
  ASSERT_EQ(recorder.requests.size(), 1u);
  const app::DocumentRequest r = recorder.last();
  EXPECT_EQ(r.template_name, u("dogovor.doc"));
  EXPECT_FALSE(r.page_margins);
  EXPECT_TRUE(r.go_to_start);
  const int year = QDate::currentDate().year();
  const QString y = QString::number(year);
  // Here a contract of an earlier year starts on 1 January, while the two closing dates say 2
  // January. Posts and names of directors are put into the genitive in the opening lines but stay
  // in the nominative, with initials, at the signatures. The number is padded to four digits, so
  // 12 with suffix 3 gives 0012/3.
  EXPECT_EQ(texts(r),
            (std::vector<QString>{
                u("dognum=0012/3"), u("dogkkm=ЭЛВЕС-МИКРО-К"), u("dognumkkm=ЭК00123456"), u("kkmdate=15.03.2005"),
                u("dogdate=01.01.") + y, u("cto_long_name=  ООО \"Острел-Сервис\""), u("cto_stat_dir= директора"),
                u("cto_direktor= Петрова Петра Петровича"), u("cto_dir_osn= устава"),
                u("ClientName= ООО \"Ромашка\""), u("ClientDirectorStat= генерального директора"),
                u("ClientDirector= Смирновой Анны Петровны"), u("ClientDirectorOsn= устава"),
                u("dogadr=Г ТОЛЬЯТТИ, УЛ. ЛЕНИНА, Д. 5 МАГАЗИН"), u("datedogend=31.12.") + y,
                u("ClientName_1= ОБЩЕСТВО \"РОМАШКА\""), u("AdressUr= Г ТОЛЬЯТТИ, УЛ ЛЕНИНА, 1"),
                u("AdressPost= А/Я 5"), u("INN= 6320000001"), u("KPP= 632001001"), u("telefon= 55-55-55"),
                u("rs= 40702810000000000001"), u("ks= 30101810000000000001"), u("bank= БАНК"), u("bik= 043601001"),
                u("cto_name= ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ \"ОСТРЕЛ-СЕРВИС\""),
                u("cto_ur_adres= 445037, САМАРСКАЯ ОБЛ, Г ТОЛЬЯТТИ, УЛ ЮБИЛЕЙНАЯ, 31"),
                u("cto_f_addr= 445037, САМАРСКАЯ ОБЛ, Г ТОЛЬЯТТИ, УЛ ЮБИЛЕЙНАЯ, 31"), u("cto_tel= 8(8482)70-10-20"),
                u("cto_inn= 6320123450"), u("cto_kpp= 632001001"), u("CTO_rs= 40702810154400012345"),
                u("CTO_BANK= ПОВОЛЖСКИЙ БАНК СБЕРБАНКА РФ Г. САМАРА"), u("CTO_ks= 30101810200000000607"),
                u("cto_bik= 043601607"), u("cto_dir= ДИРЕКТОР"), u("dirstatend= ГЕНЕРАЛЬНЫЙ ДИРЕКТОР"),
                u("cto_sname= ООО \"Острел-Сервис\""), u("klientnameend= ООО \"Ромашка\""),
                u("klientdirend=СМИРНОВА А.П."), u("cto_dir_=ПЕТРОВ П.П."), u("data1end=2 января ") + y + u(" г."),
                u("date2end=2 января ") + y + u(" г.")}));
  // The address is the one bold fill; all have size 10.
  for (const Fill& f : r.fills)
    EXPECT_EQ(f.format, (TextFormat{f.bookmark == u("dogadr"), false, false, false, 10, false})) << f.bookmark.toStdString();

  // The other client of the same name, another tariff: another row, another template.
  v.client_id = 11;
  // The label on the card still names the same client as before, so only a lookup by id can give
  // the second INN.
  v.tariff_id = 2;
  documents::print_contract(tdm, v);
  EXPECT_EQ(recorder.last().template_name, u("dogovor_plus.doc"));
  EXPECT_EQ(recorder.text_at(u("ClientName")), u(" ООО \"Ромашка-2\""));
  EXPECT_EQ(recorder.text_at(u("INN")), u(" 6320000002"));
}

TEST_F(ContractPrinting, ContractWithoutCentreOrTemplateStopsBeforeAnythingIsProduced) {
  ContractDocumentValues v = card();
  // No tariff has this id, so there is no template name to find.
  v.tariff_id = 99;
  try {
    documents::print_contract(tdm, v);
    // Unlike FAIL, this does not leave the test, so the second stop is still checked.
    ADD_FAILURE();
  } catch (const app::Stop& s) {
    EXPECT_EQ(s.text(), u("У выбранного тарифа не указан шаблон договора"));
  }
  tdm.constants.cto_open = 0;
  try {
    // A new card with a valid tariff, so that the absent centre is the only possible cause of this
    // stop.
    documents::print_contract(tdm, card());
    ADD_FAILURE();
  } catch (const app::Stop& s) {
    EXPECT_EQ(s.text(), u("Не найдены реквизиты сервисного центра (константа cto_open = 0): договор не может быть заполнен"));
  }
  // Both stops came before a request was handed over, so no half-filled contract exists.
  EXPECT_TRUE(recorder.requests.empty());
}

TEST_F(ContractPrinting, CardDocumentsReadTheSelectedClientById) {
  ContractDocumentValues v = card();
  v.client_id = 11;
  documents::print_certificate(tdm, v);
  EXPECT_EQ(recorder.last().template_name, u("spravTO.doc"));
  // The certificate asks for its page margins to be set; the KM-1 act below does not.
  EXPECT_TRUE(recorder.last().page_margins);
  EXPECT_EQ(recorder.text_at(u("spravklient")), u("ООО \"Ромашка-2\""));
  documents::print_km1(tdm, v);
  EXPECT_EQ(recorder.last().template_name, u("KM_1.doc"));
  EXPECT_FALSE(recorder.last().page_margins);
  EXPECT_EQ(recorder.text_at(u("inn")), u(" 6320000002"));
  // The form picks the template as well as the layout of the KPP: Zreg08.doc for Form2008 and
  // Zreg.doc for the original.
  documents::print_application(tdm, documents::ApplicationForm::Form2008, v);
  EXPECT_EQ(recorder.last().template_name, u("Zreg08.doc"));
  EXPECT_EQ(recorder.text_at(u("zvlnurname")), u("ООО \"Ромашка-2\""));
  documents::print_application(tdm, documents::ApplicationForm::Original, v);
  EXPECT_EQ(recorder.last().template_name, u("Zreg.doc"));
}

}  // namespace
