/*
 * Turns the values of a contract card into bookmark texts for four printed documents. Each print
 * function takes today's date once, reads the database rows it needs and hands
 * app::produce_document a request with a callback; the callback runs the matching fill function,
 * which appends texts to that request. The fill functions receive rows and date as arguments and
 * do no reading themselves. A missing client row leaves its texts empty, while the contract stops
 * without a service centre row or a template name. check_sprav_input has to run before the
 * certificate, because it writes the "0" that or_blanks looks for.
 */
#include "documents/contract_documents.h"

#include "app/Udmss.h"
#include "app/clock.h"
#include "app/errors.h"
#include "documents/printed_dates.h"
#include "office/numtext.h"
#include "office/padegFIO.h"

namespace documents {

namespace {

// A register field the certificate prints as blanks when it holds "0".
QString or_blanks(const QString& value, const QString& shown, int blanks) {
  // The value tested and the text shown may differ, so a number can blank its year: with
  // gr_hologram "0" the year bookmark gets 14 spaces instead of "2005".
  return value == QStringLiteral("0") ? QString(blanks, u' ') : shown;
}

// Stands in for a client or centre that was not found: empty strings and null dates. value_or
// returns a copy of it by value, and the const references below keep that copy alive to the end of
// their function.
const ClientRow kNoClient;

}  // namespace

// The number stays unpadded here; fill_contract pads its own "dognum" to four digits.
QString contract_number_text(const ContractDocumentValues& v) { return v.number_text + suffix_part(v.suffix_text); }

QString factory_number_text(const ContractDocumentValues& v) { return v.factory_letters + v.factory_digits; }

QString manufacture_date_text(const ContractDocumentValues& v) {
  // The year form carries the "г." suffix, which "kkmdate" in fill_contract leaves out, so that
  // bookmark cannot take this text.
  return v.manufacture_year_only ? year_of(v.manufacture_date) + QStringLiteral("г.") : date_text(v.manufacture_date);
}

QString period_start_text(const ContractDocumentValues& v, const QDate& today) {
  // Forwards to the overload on a plain date, which the EKLZ application calls directly with a
  // date read from the database.
  return period_start_text(v.contract_date, today);
}

// With town "МОСКВА", kind "УЛ.", street "САДОВАЯ", house "5" and place "МАГАЗИН" the result is
// "МОСКВА, УЛ. САДОВАЯ, Д. 5 МАГАЗИН". An empty house or "0" drops the ", Д. " part; the other
// separators stay even around empty fields.
QString address_text(const ContractDocumentValues& v) {
  QString text = v.town + QStringLiteral(", ") + v.street_kind + u' ' + v.street;
  if (!v.house.isEmpty() && v.house != QStringLiteral("0")) text += QStringLiteral(", Д. ") + v.house;
  return text + u' ' + v.installation_place;
}

// Collects the problems in one text instead of stopping at the first, so the user is asked once.
// The values are changed in place, and the certificate must be filled from the changed copy.
SpravCheck check_sprav_input(ContractDocumentValues& v, const QDate& today) {
  v.factory_letters = v.factory_letters.toUpper();
  QString problems;
  const auto problem = [&](const char* text) { problems += QString::fromUtf8(text) + QStringLiteral("\r\n"); };
  // Only the years are compared. A null date has year 0 and is therefore reported too.
  if (v.so_hologram_date.year() != today.year()) problem("Голограмма СО (год) не соответствует текущему году.");
  // A text shorter than the limit is replaced, not just an empty one: passport number "7" has one
  // character, the limit is 2, so it becomes "0" and is reported. A field already holding "0" is
  // reported again on the next check, except the version, whose limit of 1 it meets.
  const auto required = [&](QString& field, int shortest, const char* text) {
    if (field.size() < shortest) {
      field = QStringLiteral("0");
      problem(text);
    }
  };
  required(v.gr_hologram, 2, "Не введен номер голограммы ГР");
  required(v.so_hologram, 2, "Не введен номер голограммы СО");
  required(v.passport_number, 2, "Не введен номер паспорта версии");
  required(v.version, 1, "Не введен номер версии");
  required(v.eklz_registration, 2, "Не введен РН номер ЭКЛЗ");
  required(v.eklz_factory, 2, "Не введен ЗН номер ЭКЛЗ");
  if (problems.isEmpty()) return {};
  // Each problem already ends with a line break, so the question stands on a line of its own.
  return {problems + QStringLiteral("Печатать Справку?")};
}

// Expects values that went through check_sprav_input: an empty register field, unlike "0", would
// print as an empty text and not as blanks.
void fill_certificate(app::DocumentRequest& r, const ContractDocumentValues& v, const std::optional<ClientRow>& client,
                      const QDate& today) {
  const app::TextFormat f{true, false, false, false, 14, false};
  const auto fill = [&](const char* bookmark, const QString& text) { r.fill(QString::fromLatin1(bookmark), text, f); };
  fill("DateSprav", date_text(today));
  // The box text only tells whether a client was entered; the printed name comes from the row, so
  // an entered text without a row prints nothing.
  fill("spravklient", v.client_text.isEmpty() ? QString() : client.value_or(kNoClient).short_name);
  fill("spravmodel", v.model_text);
  fill("spravnumkkt", factory_number_text(v));
  fill("spravkktdate", manufacture_date_text(v));
  fill("sprapvver", or_blanks(v.version, v.version, 14));
  fill("spravpvnum", or_blanks(v.passport_number, v.passport_number, 14));
  fill("spravpvdate", date_text(v.passport_date));
  fill("spravgrnum", or_blanks(v.gr_hologram, v.gr_hologram, 14));
  fill("spravgryear", or_blanks(v.gr_hologram, year_of(v.gr_hologram_date), 14));
  fill("spravsonum", or_blanks(v.so_hologram, v.so_hologram, 14));
  fill("spravsoyear", or_blanks(v.so_hologram, year_of(v.so_hologram_date), 14));
  // The prefix is part of the shown text, so a "0" blanks "РН: " together with the number.
  fill("spraveklzrn", or_blanks(v.eklz_registration, QStringLiteral("РН: ") + v.eklz_registration, 15));
  fill("spraveklzzn", or_blanks(v.eklz_factory, QStringLiteral("ЗН: ") + v.eklz_factory, 15));
  fill("spravmestoustan", address_text(v));
  fill("spravdognum", contract_number_text(v));
  fill("spravdogdate", period_start_text(v, today));
  fill("spravdogdateend", period_end_text(today));
}

// Uses the same template name as print_withdrawal_act, so the bookmark names here and in
// fill_withdrawal_act have to stay in step with one template.
void fill_km1(app::DocumentRequest& r, const ContractDocumentValues& v, const std::optional<ClientRow>& client,
              const QDate& today) {
  // An empty client box leaves the request without fills. A filled box with no client selected
  // goes on, and the client bookmarks then get a single space.
  if (v.client_list_empty) return;
  const ClientRow& c = client.value_or(kNoClient);
  const app::TextFormat f{false, false, false, false, 10, false};
  const auto fill = [&](const char* bookmark, const QString& text) { r.fill(QString::fromLatin1(bookmark), text, f); };
  fill("Klient", u' ' + c.short_name);
  fill("inn", u' ' + c.inn);
  fill("kkm", u' ' + v.model_text);
  fill("numkkm", u' ' + factory_number_text(v));
  fill("datedoc", date_text(today));
  fill("year", year_of(today));
  // For a register that is not new, the report and amount bookmarks receive no fill at all, not an
  // empty text.
  if (!v.new_register) return;
  // A new register: the first report number and the test amount of one rouble eleven kopecks.
  const QString one = QStringLiteral("Один"), eleven = QStringLiteral("11");
  fill("znum", QStringLiteral("0001"));
  fill("ztext", one);
  fill("summgrossnumrub", QStringLiteral("1"));
  fill("summgrossnumkop", eleven);
  fill("summgrosstextrub", one);
  fill("summgrosstextkop", eleven);
  fill("summgfptextrub", one);
  fill("summfptextkop", eleven);
  fill("summeklztextrub", one);
  fill("summeklztextkop", eleven);
  fill("osnreg", QStringLiteral(" Ввод в эксплуатацию, ПНР."));
}

void fill_application(app::DocumentRequest& r, ApplicationForm form, const ContractDocumentValues& v,
                      const std::optional<ClientRow>& client, const QDate& today) {
  // A client that was not found is no error here: its bookmarks get empty texts or just the fixed
  // words around them, such as "Р/С ".
  const ClientRow& c = client.value_or(kNoClient);
  const auto fill = [&](const char* bookmark, const QString& text, double size = 12) {
    r.fill(QString::fromLatin1(bookmark), text, {true, true, false, false, size, false});
  };
  fill("zvln_ifns", v.tax_inspectorate, 10);
  fill("zvlncityifns", v.tax_inspectorate_town, 10);
  fill("zvlnklient", c.legal_name);
  fill("zvlnurname", c.short_name);
  QString inn = c.inn;
  // inn is a copy, so the row keeps its value. INN "111" with KPP "222" gives "111 / КПП 222" on
  // the 2008 form and puts "КПП 222" on a second line of the original one. This separator is the
  // only difference between the forms in this function.
  if (!c.kpp.isEmpty() && c.kpp != QStringLiteral("0"))
    inn += (form == ApplicationForm::Original ? QStringLiteral("\r\nКПП ") : QStringLiteral(" / КПП ")) + c.kpp;
  fill("zvlninn", inn);
  fill("zvlnsvid", QStringLiteral("№ ") + c.certificate_number + QStringLiteral(" от ") + date_text(c.certificate_date));
  fill("zvlnogrn", c.ogrn);
  fill("zvlnuradres", c.legal_address);
  fill("zvlntel", c.phone);
  fill("zvlndirektor", c.director);
  fill("zvlnglbug", c.chief_accountant);
  fill("zvlnbank", c.bank);
  fill("zvlnrs", QStringLiteral("Р/С ") + c.settlement_account + QStringLiteral("         К/С ") + c.correspondent_account);
  // Without a subdivision these two bookmarks are left out of the request, while the report number
  // and amount below are filled with an empty text when the register is not new.
  if (v.separate_subdivision) {
    fill("zvlnop1", QStringLiteral("КПП ") + v.subdivision_kpp + QStringLiteral(", ") + v.subdivision_line1);
    fill("zvlnop2", v.subdivision_line2);
  }
  fill("zvlnkkm", v.model_text);
  fill("zvlnnumkkm", factory_number_text(v));
  fill("zvlndatekkm", manufacture_date_text(v));
  fill("zvlnnumotchet", v.new_register ? QStringLiteral("0001") : QString());
  fill("zvlnsummnum", v.new_register ? QStringLiteral("1.11 руб (один руб. 11 коп.)") : QString());
  fill("zvlnmestokkm", address_text(v));
  fill("zvlngr", v.gr_hologram + QStringLiteral(" / ") + year_of(v.gr_hologram_date) + QStringLiteral("г."));
  fill("zvlnso", v.so_hologram + QStringLiteral(" / ") + year_of(v.so_hologram_date) + QStringLiteral("г."));
  fill("zvlnnumpv", v.passport_number);
  fill("zvlnverpv", v.version);
  fill("zvlndatepv", date_text(v.passport_date));
  fill("zvlneklzzn", v.eklz_factory);
  fill("zvlneklzrn", v.eklz_registration);
  fill("zvlnkkmform", v.register_form);
  fill("zvlntypeform", v.activity_code);
  fill("zvlntypett", v.trade_point_kind);
  fill("zvlndognum", contract_number_text(v));
  fill("zvlndogdate", period_start_text(v, today));
  fill("zvlndogdateend", period_end_text(today));
}

// print_contract calls this only with a centre row present, but the client may be missing. Names
// and positions are declined while filling, so a failure leaves the request partly filled and must
// end the printing.
void fill_contract(app::DocumentRequest& r, const ContractDocumentValues& v, const std::optional<ClientRow>& centre,
                   const std::optional<ClientRow>& client, const QDate& today) {
  const ClientRow& cto = centre.value_or(kNoClient);
  const ClientRow& c = client.value_or(kNoClient);
  const auto fill = [&](const char* bookmark, const QString& text, bool bold = false) {
    r.fill(QString::fromLatin1(bookmark), text, {bold, false, false, false, 10, false});
  };
  // Given as typed: the declension writes the words in lower case itself and keeps what is typed
  // as an abbreviation ("ИП", "ООО").
  const auto position = [](const QString& text) { return office::decline_appointment(text, office::kGenitive); };
  const auto person = [](const QString& text) { return office::decline_fio(text, office::kGenitive); };
  const QString blank = QStringLiteral(" ");

  // Number "12" with suffix "3" prints as "0012/3".
  fill("dognum", office::pad_left(v.number_text, u'0', 4) + suffix_part(v.suffix_text));
  fill("dogkkm", v.model_text);
  fill("dognumkkm", factory_number_text(v));
  fill("kkmdate", v.manufacture_year_only ? year_of(v.manufacture_date) : date_text(v.manufacture_date));
  // A contract from an earlier year is dated from the start of the current one: 15.03.2005 printed
  // in 2008 gives "01.01.2008". A date in this year or a later one is printed unchanged.
  fill("dogdate", v.contract_date.year() >= today.year() ? date_text(v.contract_date)
                                                          : QStringLiteral("01.01.") + year_of(today));
  fill("cto_long_name", QStringLiteral("  ") + cto.short_name);
  // Position, head and authority go into the genitive here, for the running text of the contract.
  // The closing part below uses the same positions undeclined and the names as initials, so the
  // two groups are not interchangeable.
  fill("cto_stat_dir", blank + position(cto.director_position));
  fill("cto_direktor", blank + person(cto.director));
  fill("cto_dir_osn", blank + position(cto.authority));
  fill("ClientName", blank + c.short_name);
  fill("ClientDirectorStat", blank + position(c.director_position));
  fill("ClientDirector", blank + person(c.director));
  fill("ClientDirectorOsn", blank + position(c.authority));
  fill("dogadr", address_text(v), true);
  fill("datedogend", period_end_text(today));
  fill("ClientName_1", blank + c.legal_name);
  fill("AdressUr", blank + c.legal_address);
  fill("AdressPost", blank + c.postal_address);
  fill("INN", blank + c.inn);
  fill("KPP", blank + c.kpp);
  fill("telefon", blank + c.phone);
  fill("rs", blank + c.settlement_account);
  fill("ks", blank + c.correspondent_account);
  fill("bank", blank + c.bank);
  fill("bik", blank + c.bik);
  fill("cto_name", blank + cto.legal_name);
  fill("cto_ur_adres", blank + cto.legal_address);
  fill("cto_f_addr", blank + cto.postal_address);
  fill("cto_tel", blank + cto.phone);
  fill("cto_inn", blank + cto.inn);
  fill("cto_kpp", blank + cto.kpp);
  fill("CTO_rs", blank + cto.settlement_account);
  fill("CTO_BANK", blank + cto.bank);
  fill("CTO_ks", blank + cto.correspondent_account);
  fill("cto_bik", blank + cto.bik);
  fill("cto_dir", blank + cto.director_position);
  fill("dirstatend", blank + c.director_position);
  fill("cto_sname", blank + cto.short_name);
  fill("klientnameend", blank + c.short_name);
  fill("klientdirend", office::fio_initials(c.director));
  fill("cto_dir_", office::fio_initials(cto.director));
  // The start is taken as text first, because date_in_words works on a date already written out.
  const QString start = office::date_in_words(period_start_text(v, today));
  fill("data1end", start);
  fill("date2end", start);
}

namespace {

// The empty-box flag wins over the id, so an id left over from an earlier selection is not looked
// up. The result is also nullopt when the id has no row, and the fill functions treat both cases
// alike.
std::optional<ClientRow> selected_client(app::TDM& session, const ContractDocumentValues& v) {
  if (v.client_list_empty || v.client_id <= 0) return std::nullopt;
  return read_client(session.database(), v.client_id);
}

app::DocumentRequest request_for(const char* template_name, bool margins, bool to_start = false) {
  app::DocumentRequest r;
  r.template_name = QString::fromUtf8(template_name);
  r.page_margins = margins;
  r.go_to_start = to_start;
  return r;
}

}  // namespace

// The date is taken once, so the print date and the contract period cannot fall on different days
// if midnight passes during printing.
void print_certificate(app::TDM& session, const ContractDocumentValues& v) {
  const QDate today = app::today();
  const auto client = selected_client(session, v);
  // The callback refers to local variables of this function, so it has to run before
  // produce_document returns. The same holds for the other print functions.
  app::produce_document(session.documents(), request_for("spravTO.doc", true),
                        [&](app::DocumentRequest& r) { fill_certificate(r, v, client, today); });
}

void print_km1(app::TDM& session, const ContractDocumentValues& v) {
  const QDate today = app::today();
  const auto client = selected_client(session, v);
  // Margins are off for this act, while print_withdrawal_act requests them for the same template.
  app::produce_document(session.documents(), request_for("KM_1.doc", false),
                        [&](app::DocumentRequest& r) { fill_km1(r, v, client, today); });
}

// The form chooses the template here and the KPP separator in fill_application; a new form needs
// both places extended.
void print_application(app::TDM& session, ApplicationForm form, const ContractDocumentValues& v) {
  const QDate today = app::today();
  const auto client = selected_client(session, v);
  app::produce_document(session.documents(),
                        request_for(form == ApplicationForm::Original ? "Zreg.doc" : "Zreg08.doc", true),
                        [&](app::DocumentRequest& r) { fill_application(r, form, v, client, today); });
}

void print_contract(app::TDM& session, const ContractDocumentValues& v) {
  const QDate today = app::today();
  const int centre_id = session.constants.cto_open;
  // An id below 1 means no centre is set, so no query is made and the check below reports it
  // together with the constant's value.
  const auto centre = centre_id >= 1 ? read_client(session.database(), centre_id) : std::nullopt;
  if (!centre)
    throw app::Stop(QStringLiteral("Не найдены реквизиты сервисного центра (константа cto_open = %1): договор не "
                                   "может быть заполнен")
                        .arg(centre_id));
  // nullopt means the tariff was not found, an empty or blank name that it has no template; both
  // end in the same message.
  const auto template_name = read_contract_template(session.database(), v.tariff_id);
  if (!template_name || template_name->trimmed().isEmpty())
    throw app::Stop(QStringLiteral("У выбранного тарифа не указан шаблон договора"));
  // Read after the two checks, so a contract that cannot be printed costs no client query. A
  // missing client does not stop the printing here.
  const auto client = selected_client(session, v);
  app::DocumentRequest r;
  r.template_name = template_name->trimmed();
  r.go_to_start = true;
  // r is moved into the call, so the callback must work on its own parameter req and not on r.
  app::produce_document(session.documents(), std::move(r),
                        [&](app::DocumentRequest& req) { fill_contract(req, v, centre, client, today); });
}

}  // namespace documents
