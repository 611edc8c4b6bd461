/*
 * Checks the bookmark texts of the papers for a register: the application and conclusion on
 * replacing its EKLZ, the zeroing and withdrawal acts, the version passport and the duplicate
 * passport. The fill tests hand over the typed values and the database rows ready made; the
 * PassportPrinting test has the print functions read the rows by id. The order of fills matters
 * here: when a needed row is absent the filling throws app::Stop, and what was filled before it
 * stays in the request. Tests therefore look at the last bookmark after a stop as well as at
 * complete lists.
 */
#include "documents/passport_documents.h"

#include "app/errors.h"
#include "office/numtext.h"
#include "support/printers.h"
#include "support/recording_documents.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace {

using app::Fill;
using app::TextFormat;

QString u(const char* s) { return QString::fromUtf8(s); }

// Gives name, text and order of the fills in one comparable list; formats have to be checked
// apart.
std::vector<QString> texts(const app::DocumentRequest& r) {
  std::vector<QString> out;
  for (const Fill& f : r.fills) out.push_back(f.bookmark + QStringLiteral("=") + f.text);
  return out;
}

// Decides which contracts count as this year's, and stands in as the contract date when no
// contract is found.
const QDate kToday(2026, 12, 22);

// The values are given by position, and several neighbours are strings, so swapping two would
// still compile. The last three, 125, the date and 017, return in the line "уд № 125 от
// 10.01.2006 пломбир № 017".
documents::MasterRow master() { return {1, u("ИВАНОВ И.И."), u("ИВАНОВ ИВАН ИВАНОВИЧ"), u("125"), QDate(2006, 1, 10), u("017")}; }

// Also serves as the service centre in the EKLZ tests, with another short name, so the two can be
// told apart by that name only.
documents::ClientRow client() {
  documents::ClientRow c;
  c.id = 10;
  c.short_name = u("ИП Сидоров");
  c.inn = u("632000000012");
  c.ogrn = u("304632000000012");
  c.legal_address = u("Г ТОЛЬЯТТИ");
  return c;
}

documents::EklzReplacementValues eklz() {
  documents::EklzReplacementValues v;
  v.tax_inspectorate = u("ИФНС");
  v.tax_inspectorate_town = u("Г ТОЛЬЯТТИ");
  v.client_id = 10;
  v.contract_number = u("7");
  // "0" means the contract has no suffix.
  v.contract_suffix = u("0");
  v.reason = u("Заполнение ЭКЛЗ");
  v.model_text = u("ЭЛВЕС-МИКРО-К");
  v.register_text = u("00123456");
  v.registration_number = u("RN1");
  // Old and new numbers all differ, so printing one pair in place of the other would be noticed.
  v.old_eklz_factory = u("Z1");
  v.old_eklz_registration = u("R1");
  v.new_eklz_factory = u("Z2");
  v.new_eklz_registration = u("R2");
  v.act_number = u("15");
  // Two days before kToday, which shows that the application is dated by the act and not by the
  // current day.
  v.act_date = QDate(2026, 12, 20);
  return v;
}

TEST(PassportDocuments, EklzApplicationContractDateNumberAndRegisterRows) {
  documents::EklzRows rows;
  rows.client = client();
  rows.centre = client();
  rows.centre->short_name = u("ООО \"Острел-Сервис\"");
  // An earlier year than kToday's, so the application prints 02.01.2026 in its place.
  rows.contract_date = QDate(2023, 4, 1);
  // The flag says that only the year is known, so the register date prints as 2005.
  rows.register_date = documents::RegisterDate{QDate(2005, 3, 15), true};
  // Only the GR hologram is set. The SO number and date are still filled, with empty texts, so the
  // list keeps its length.
  rows.gr = documents::Hologram{u("1111111"), QDate(2026, 1, 1)};
  app::DocumentRequest r;
  documents::fill_eklz_application(r, eklz(), rows, kToday);
  EXPECT_EQ(texts(r), (std::vector<QString>{
                          u("zeklzifns=ИФНС"), u("zeklzifnscity=Г ТОЛЬЯТТИ"), u("zeklzclient=ИП Сидоров"),
                          u("zeklzogrn=304632000000012"), u("zeklzinn=632000000012"), u("zeklzadres=Г ТОЛЬЯТТИ"),
                          u("cto_name=ООО \"Острел-Сервис\""), u("zeklzdognum=0007"), u("zeklzdatedog=02.01.2026"),
                          u("zeklzdateend=31.12.2026"), u("zeklzdescription=Заполнение ЭКЛЗ"),
                          u("zeklzkkm=ЭЛВЕС-МИКРО-К"), u("zeklzkkmnum=00123456"), u("zeklzlkkmdate=2005"),
                          u("zeklzkkmrnm=RN1"), u("zeklzeklzzn1=Z1"), u("zeklzeklzrn1=R1"), u("zeklzzn2=Z2"),
                          u("zeklzrn2=R2"), u("zeklzgr=1111111"), u("zeklzgrdate=2026"), u("zeklzso="),
                          u("zeklzsodate="), u("zeklzdate=20.12.2026")}));
  for (const Fill& f : r.fills) EXPECT_EQ(f.format, (TextFormat{true, false, false, false, 12, false}));

  documents::EklzReplacementValues v = eklz();
  v.contract_suffix = u("2");
  rows.contract_date = QDate(2026, 5, 6);  // this year: as it is
  r = {};
  documents::fill_eklz_application(r, v, rows, kToday);
  EXPECT_EQ(r.find(u("zeklzdognum"))->text, u("0007/2"));
  EXPECT_EQ(r.find(u("zeklzdatedog"))->text, u("06.05.2026"));
  rows.contract_date.reset();  // no such contract: today
  v.contract_number.clear();
  r = {};
  documents::fill_eklz_application(r, v, rows, kToday);
  EXPECT_EQ(r.find(u("zeklzdatedog"))->text, u("22.12.2026"));
  // An empty number is padded like any other and gives 0000, with the suffix still added.
  EXPECT_EQ(r.find(u("zeklzdognum"))->text, u("0000/2"));
}

TEST(PassportDocuments, EklzConclusionClientLineAndMaster) {
  documents::EklzRows rows;
  rows.client = client();
  rows.centre = client();
  rows.centre->short_name = u("ООО \"Острел-Сервис\"");
  rows.master = master();
  documents::EklzReplacementValues v = eklz();
  app::DocumentRequest r;
  documents::fill_eklz_conclusion(r, v, rows);
  // The conclusion writes the contract number as typed, 7, where the application pads it to 0007.
  EXPECT_EQ(r.find(u("zveklz_client"))->text, u("ИП Сидоров  Договор ЦТО № 7 с ООО \"Острел-Сервис\""));
  // The note on the FP block is filled only when the EKLZ has ended; otherwise the bookmark is not
  // touched at all.
  EXPECT_EQ(r.find(u("zveklz_fp")), nullptr);
  EXPECT_EQ(texts(r).back(), u("zveklz_date=20.12.2026"));
  EXPECT_EQ(r.find(u("zveklz_mast"))->text, u("ИВАНОВ И.И."));
  EXPECT_EQ(r.find(u("zveklz_mastnumdate"))->text, u("10.01.2006"));
  v.contract_suffix = u("2");
  v.eklz_ended = true;
  r = {};
  documents::fill_eklz_conclusion(r, v, rows);
  EXPECT_EQ(r.find(u("zveklz_client"))->text, u("ИП Сидоров  Договор ЦТО № 7/2 с ООО \"Острел-Сервис\""));
  EXPECT_EQ(r.find(u("zveklz_fp"))->text, u("БЛОК ФП ИСПРАВЕН"));
  EXPECT_EQ(r.fills.size(), 16u);

  // No master: the filling stops there, what was typed stays.
  rows.master.reset();
  r = {};
  // The request is passed in by the caller, so it keeps its fills when the exception leaves the
  // function. The last one is the FP note, which shows that it comes before the lines about the
  // master.
  EXPECT_THROW(documents::fill_eklz_conclusion(r, v, rows), app::Stop);
  EXPECT_EQ(r.fills.back().bookmark, u("zveklz_fp"));
}

documents::ZeroingActValues zeroing() {
  documents::ZeroingActValues v;
  v.client_id = 10;
  v.client_list_empty = false;
  v.model_text = u("ЭЛВЕС-МИКРО-К");
  v.factory_number = u("00123456");
  v.registration_number = u("RN1");
  v.act_number = u("3");
  v.act_date = QDate(2026, 12, 1);
  v.z_report_before = u("12");
  v.z_report_after = u("13");
  v.fp_before = u("100");
  v.fp_after = u("0");
  v.eklz_before = u("100");
  v.eklz_after = u("0");
  // Typed with a decimal comma and one digit after it: the act has to read this as 21000 roubles
  // and 50 kopecks, not 5.
  v.amount_before = u("21000,5");
  v.amount_after = u("0");
  return v;
}

TEST(PassportDocuments, ZeroingActAmountsInFiguresAndWordsAndTheEmptyAct) {
  app::DocumentRequest r;
  documents::fill_zeroing_act(r, zeroing(), client(), u("СНЯТИЕ ПОКАЗАНИЙ"), master());
  // Act and report numbers are padded to four digits, while the FP and EKLZ amounts stay as typed.
  // A zero amount gives 0 and 00 in figures and "Ноль" in words. The double blanks in the expected
  // texts count in the comparison.
  EXPECT_EQ(texts(r), (std::vector<QString>{
                          u("km2_klient= ИП Сидоров"), u("km2_inn=632000000012"), u("km2_kkm=ЭЛВЕС-МИКРО-К"),
                          u("km2_kkmzn=00123456"), u("km2_kkmrn=RN1"), u("km2_num=0003"), u("km2_date=01.12.2026"),
                          u("km2_description=СНЯТИЕ ПОКАЗАНИЙ"), u("km2_z1=0012"), u("km2_z2=0013"), u("km2_fp1=100"),
                          u("km2_fp2=0"), u("km2_eklz1=100"), u("km2_eklz2=0"), u("km2_summ_num_rub1=21000"),
                          u("km2_summ_num_cop1=50"), u("km2_summ_num_rub2=0"), u("km2_summ_num_cop2=00"),
                          u("km2_summ_str_rub1=Двадцать одна тысяча  руб. 50 коп. "),
                          u("km2_summ_str_rub2=Ноль  руб. 00 коп. "),
                          u("km2_mast1=ИВАНОВ ИВАН ИВАНОВИЧ уд № 125 от  10.01.2006 пломбир № 017"),
                          u("km2_mast2=ИВАНОВ ИВАН ИВАНОВИЧ уд № 125 от  10.01.2006 пломбир № 017")}));
  EXPECT_EQ(r.fills.front().format, (TextFormat{false, false, false, false, 10, false}));
  EXPECT_EQ(r.fills.back().format, (TextFormat{false, false, false, false, 6, false}));

  documents::ZeroingActValues v = zeroing();
  // The two flags act separately. The empty act keeps its bookmarks but clears reports and
  // amounts; the empty client list takes km2_klient and one more fill away, so 22 become 20.
  v.empty_act = true;
  v.client_list_empty = true;
  r = {};
  documents::fill_zeroing_act(r, v, std::nullopt, u("СНЯТИЕ ПОКАЗАНИЙ"), master());
  EXPECT_EQ(r.fills.size(), 20u);
  EXPECT_EQ(r.find(u("km2_klient")), nullptr);
  EXPECT_EQ(r.find(u("km2_num"))->text, u("0003"));
  for (const char* b : {"km2_z1", "km2_fp2", "km2_eklz1", "km2_summ_num_rub1", "km2_summ_num_cop2", "km2_summ_str_rub2"})
    EXPECT_EQ(r.find(u(b))->text, QString()) << b;
  // The master still signs an empty act, so these lines keep their text.
  EXPECT_FALSE(r.find(u("km2_mast2"))->text.isEmpty());

  r = {};
  // Without a description of the act kind the filling stops at that line, right after the date.
  EXPECT_THROW(documents::fill_zeroing_act(r, zeroing(), client(), std::nullopt, master()), app::Stop);
  EXPECT_EQ(r.fills.back().bookmark, u("km2_date"));
}

TEST(PassportDocuments, WithdrawalActNumbersWordsAndSizes) {
  documents::WithdrawalActValues v;
  v.client_id = 10;
  v.model_text = u("М");
  v.factory_number = u("1");
  v.registration_number = u("2");
  v.act_number = u("5");
  v.act_date = QDate(2026, 12, 2);
  v.z_report = u("12");
  v.gross_amount = u("1121,5");
  v.fp_amount = u("7");
  v.eklz_amount = u("0,99");
  v.basis = u("Снятие с учёта");
  app::DocumentRequest r;
  documents::fill_withdrawal_act(r, v, client(), master());
  // Amounts are split at the comma: 1121,5 gives 1121 and 50, 7 gives 7 and 00, and 0,99 gives 0
  // and 99. The year 2006 comes from the date of the master's certificate, not from the act, which
  // is of 2026. The spellings summgfptextrub and summfptextkop differ by a letter and are both
  // expected exactly so.
  EXPECT_EQ(texts(r), (std::vector<QString>{
                          u("Klient=ИП Сидоров"), u("inn=632000000012"), u("kkm=М"), u("numkkm=1"), u("rnmkkm=2"),
                          u("numkm1=0005"), u("datedoc=02.12.2026"),
                          u("udnum=ИВАНОВ ИВАН ИВАНОВИЧ уд № 125 от  10.01.2006 пломбир № 017"), u("year=2006"),
                          u("znum=0012"), u("ztext=Двенадцать "), u("summgrossnumrub=1121"), u("summgrossnumkop=50"),
                          u("summgrosstextrub=Тысяча сто двадцать один "), u("summgrosstextkop=50"),
                          u("summgfptextrub=7"), u("summfptextkop=00"), u("summeklztextrub=0"),
                          u("summeklztextkop=99"), u("osnreg=Снятие с учёта"),
                          u("mast_ud=ИВАНОВ ИВАН ИВАНОВИЧ уд № 125 от  10.01.2006 пломбир № 017")}));
  // Holds r by reference, so it reports on whatever the request contains when it is called; the
  // sizes are read before r is emptied below.
  const auto size = [&](const char* b) { return r.find(u(b))->format.size; };
  EXPECT_EQ((std::vector<double>{size("Klient"), size("udnum"), size("znum"), size("ztext"), size("summgrosstextrub"),
                                 size("mast_ud")}),
            (std::vector<double>{12, 8, 14, 10, 10, 6}));
  // The same line about the master appears twice, bold at size 8 and plain at size 6.
  EXPECT_TRUE(r.find(u("udnum"))->format.bold);
  EXPECT_FALSE(r.find(u("mast_ud"))->format.bold);
  v.empty_act = true;
  r = {};
  documents::fill_withdrawal_act(r, v, client(), master());
  for (const char* b : {"znum", "ztext", "summgrossnumrub", "summgrosstextkop", "summeklztextkop"})
    EXPECT_EQ(r.find(u(b))->text, QString()) << b;
  // The basis is not a figure, so an empty act still prints it.
  EXPECT_EQ(r.find(u("osnreg"))->text, u("Снятие с учёта"));
}

TEST(PassportDocuments, VersionPassportSpreadsComponentNumbers) {
  documents::VersionPassportValues v;
  v.printer_number = u("12");
  v.board_number = u("7");
  v.memory_software = u("0345");
  v.centre_person = u("ПЕТРОВ ПЕТР ПЕТРОВИЧ");
  v.client_person = u("СИДОРОВ ИВАН");
  v.client_entry = u("СИДОРОВ ИВАН | ИП | 632000000012");
  app::DocumentRequest r;
  documents::fill_version_passport(r, v);
  EXPECT_EQ(r.fills.size(), 16u);
  // Two characters are set apart by four blanks to land in separate boxes, and a single one stays
  // alone. From 0345 this bookmark's neighbour pvfpverfp takes just the first two, giving 0 and 3.
  EXPECT_EQ(r.find(u("pvpynum"))->text, u("1    2"));
  EXPECT_EQ(r.find(u("pvspnum"))->text, u("7"));
  EXPECT_EQ(r.find(u("pvfpverfp"))->text, u("0    3"));
  // The legal form moves in front of the name and the INN is left out. The form stands only in
  // client_entry, so the line has to be built from that entry.
  EXPECT_EQ(r.find(u("pvklient"))->text, u("ИП СИДОРОВ ИВАН"));
  EXPECT_EQ(r.find(u("pvctoname"))->text, u("ПЕТРОВ П.П."));
  // With no patronymic there is a single initial, and no stray dot is added.
  EXPECT_EQ(r.find(u("pvklientname"))->text, u("СИДОРОВ И."));
  EXPECT_EQ(r.find(u("pvctoname"))->format, (TextFormat{true, false, false, false, 12, false}));
  EXPECT_EQ(r.find(u("pvpytext"))->format, (TextFormat{true, false, false, false, 14, false}));
}

TEST(PassportDocuments, DuplicatePassportFormNameAndIssueDate) {
  documents::DuplicatePassportValues v;
  v.model_text = u("ЭЛВЕС-МИКРО-К");
  v.factory_letters = u("ЭК");
  v.factory_digits = u("001");
  v.issue_date = QDate(2005, 3, 15);
  v.issue_year_only = true;
  app::DocumentRequest r;
  // With no form name on record the general word "Формуляр" is printed.
  documents::fill_duplicate_passport(r, v, u(""));
  EXPECT_EQ(r.fills.size(), 31u);
  EXPECT_EQ(r.find(u("dkktformular"))->text, u("Формуляр"));
  // The year alone has a blank before "г." here, unlike the manufacture date in the certificate.
  EXPECT_EQ(r.find(u("dkkmdate"))->text, u("2005 г."));
  EXPECT_EQ(r.find(u("dkkmdate2"))->text, u("2005 г."));
  EXPECT_EQ(r.find(u("dkkmnum2"))->text, u("ЭК001"));
  // The model name repeats on several numbered bookmarks in different sizes, 18 on the first and
  // 14 on the seventh. The numbers have gaps: 12 is not filled, as checked below.
  EXPECT_EQ(r.find(u("dkkmname1"))->format.size, 18);
  EXPECT_EQ(r.find(u("dkkmname7"))->format.size, 14);
  EXPECT_EQ(r.find(u("dkkmname22"))->text, u("ЭЛВЕС-МИКРО-К"));
  EXPECT_EQ(r.find(u("dkkmname12")), nullptr);
  v.issue_year_only = false;
  r = {};
  documents::fill_duplicate_passport(r, v, u("ФРДС.466453.001"));
  // A full date has the month in words, in the genitive.
  EXPECT_EQ(r.find(u("dkkmdate"))->text, u("15 марта 2005 г."));
  EXPECT_EQ(r.find(u("dkkmformular1"))->text, u("ФРДС.466453.001"));
}

// Through the session: rows read by id, the document produced even when it stops part-way.
class PassportPrinting : public support::SessionTest {
 protected:
  // Set here so that the print functions deliver to the recorder from the first call of the test.
  PassportPrinting() { tdm.set_documents(recorder); }
  support::RecordingDocuments recorder;
};

TEST_F(PassportPrinting, RowsAreReadByIdAndAMissingClientStopsAfterWhatWasTyped) {
  exec(u("insert into klient (klientid, klientname, klient1, klientinn) values (10, 'СИДОРОВ', 'ИП Сидоров', '1')"));
  // Same name as client 10, with another short name and INN, so the assertions tell whether the
  // row was found by id.
  exec(u("insert into klient (klientid, klientname, klient1, klientinn) values (11, 'СИДОРОВ', 'ИП Сидоров-2', '2')"));
  // With the flag at 0 the whole date is printed, 15.03.2005; the fill test above covers the year
  // alone.
  exec(u("insert into kkm (kkmid, kkmdate, kkmdatebool) values (5, '2005-03-15', 0)"));
  exec(u("insert into gologr (gologrid, gologrnum, gologrtype, gologryear, gologrstat, gologrkkmid) values "
         "(1, '0000001', 'SO', '2024-01-01', 0, 5)"));
  // The register has two SO holograms. This one, with status 1 and the later year, is expected in
  // the application, and the older one with status 0 must be passed over.
  exec(u("insert into gologr (gologrid, gologrnum, gologrtype, gologryear, gologrstat, gologrkkmid) values "
         "(2, '0000002', 'SO', '2026-01-01', 1, 5)"));
  // Number 7 and suffix 0 match what eklz() returns, which is how the contract is found. Dated
  // today, it belongs to the current year and is printed unchanged.
  exec(u("insert into dogovor (dogid, dognum, dognumsuff, dogdate) values (1, 7, 0, ?)"), {QDate::currentDate()});
  documents::EklzReplacementValues v = eklz();
  v.client_id = 11;
  v.register_id = 5;
  documents::print_eklz_application(tdm, v);
  EXPECT_EQ(recorder.last().template_name, u("zeklz.doc"));
  EXPECT_TRUE(recorder.last().page_margins);
  EXPECT_EQ(recorder.text_at(u("zeklzclient")), u("ИП Сидоров-2"));
  EXPECT_EQ(recorder.text_at(u("zeklzinn")), u("2"));
  EXPECT_EQ(recorder.text_at(u("cto_name")), u("ООО \"Острел-Сервис\""));
  EXPECT_EQ(recorder.text_at(u("zeklzdatedog")), QDate::currentDate().toString(u("dd.MM.yyyy")));
  EXPECT_EQ(recorder.text_at(u("zeklzlkkmdate")), u("15.03.2005"));
  EXPECT_EQ(recorder.text_at(u("zeklzso")), u("0000002"));
  EXPECT_EQ(recorder.text_at(u("zeklzsodate")), u("2026"));

  v.client_id = 0;
  EXPECT_THROW(documents::print_eklz_application(tdm, v), app::Stop);
  // Even the stopped application is handed over, making two requests. A contract that stops hands
  // over nothing.
  EXPECT_EQ(recorder.requests.size(), 2u);
  // The tax office and its town are filled before the client is needed, so they are all that the
  // second document has.
  EXPECT_EQ(recorder.bookmarks(), (std::vector<QString>{u("zeklzifns"), u("zeklzifnscity")}));

  documents::ZeroingActValues z = zeroing();
  z.client_id = 10;
  z.act_kind_id = 1;
  z.master_id = 1;
  documents::print_zeroing_act(tdm, z);
  EXPECT_EQ(recorder.last().template_name, u("КМ-2.DOC"));
  // The description is found through act_kind_id, as the master below is through master_id; both
  // rows come with the test database.
  EXPECT_EQ(recorder.text_at(u("km2_description")), u("СНЯТИЕ ПОКАЗАНИЙ СЧЕТЧИКОВ ПРИ СДАЧЕ ККМ В РЕМОНТ"));
  EXPECT_EQ(recorder.text_at(u("km2_mast1")), u("ИВАНОВ ИВАН ИВАНОВИЧ уд № 125 от  10.01.2006 пломбир № 017"));

  documents::DuplicatePassportValues d;
  d.model_id = 1;
  d.issue_date = QDate(2005, 1, 2);
  documents::print_duplicate_passport(tdm, d);
  EXPECT_EQ(recorder.last().template_name, u("dublikat.doc"));
  // The form name belongs to the model row, so it appears although only model_id was set.
  EXPECT_EQ(recorder.text_at(u("dkktformular")), u("ФРДС.466453.001"));
}

}  // namespace
