/*
 * Fills and prints six documents about cash registers: the EKLZ application and conclusion, the
 * zeroing and withdrawal acts, the version passport and the duplicate passport. The print
 * functions gather rows as optionals and pass them on without judging them; the fill functions
 * decide what a missing row means. Where a row is indispensable, required() throws app::Stop from
 * inside the callback, after some bookmarks have been filled. Elsewhere a default is used, such as
 * today's date for an unknown contract date. The two acts share the convention that an empty act
 * keeps its names and dates but prints its counters and amounts as empty texts.
 */
#include "documents/passport_documents.h"

#include "app/Udmss.h"
#include "app/client_entry.h"
#include "app/clock.h"
#include "app/errors.h"
#include "documents/printed_dates.h"
#include "office/numtext.h"
#include "office/padegFIO.h"

namespace documents {

namespace {

// "12" becomes "0012". Combined with or_zero, an empty number prints as "0000".
QString pad4(const QString& text) { return office::pad_left(text, u'0', 4); }
// Lets an empty field count as "0", the value that stands for "no suffix" and that also converts
// to a number in eklz_rows.
QString or_zero(const QString& text) { return text.isEmpty() ? QStringLiteral("0") : text; }

// The rouble and kopeck parts of an amount as a money text writes it (two kopeck places).
using MoneyParts = office::AmountParts;
// The typed text goes through money_text first, so split_amount gets an amount in one fixed form
// and not whatever the user typed.
MoneyParts money_parts(const QString& typed) { return office::split_amount(office::money_text(typed)); }

// Returns a reference into the optional, so the optional must outlive its use; the callers pass
// parameters of their own function, which do. A missing row ends the fill with the given message.
template <typename Row>
const Row& required(const std::optional<Row>& row, const char* missing) {
  if (!row) throw app::Stop(QString::fromUtf8(missing));
  return *row;
}

// A message text here, unlike the empty row of the same name used by the contract documents; both
// are local to their source file.
constexpr const char* kNoClient = "Не выбран клиент или его нет в базе данных";
constexpr const char* kNoCentre = "Нет в базе данных сервисного центра (константа cto_open)";
constexpr const char* kNoMaster = "Не выбран мастер или его нет в базе данных";
constexpr const char* kNoKind = "Не выбран вид акта или его нет в базе данных";

// Puts four spaces between the first two characters: "12" becomes "1    2". A single character or
// an empty text is returned unchanged, and characters after the second are not printed.
QString spread(const QString& text) {
  if (text.size() < 2) return text;
  return text.left(1) + QStringLiteral("    ") + text.mid(1, 1);
}

// Page margins are set for each document printed from here, while the contract documents choose
// them one by one.
app::DocumentRequest request_for(const char* template_name) {
  app::DocumentRequest r;
  r.template_name = QString::fromUtf8(template_name);
  r.page_margins = true;
  return r;
}

}  // namespace

// Gives, for example, "Name уд № 12 от  15.03.2005 пломбир № 7". The fixed words are printed even
// when the certificate or seal is empty.
QString master_text(const MasterRow& m) {
  return m.long_name + QStringLiteral(" уд № ") + m.certificate + QStringLiteral(" от  ") + date_text(m.certificate_date) +
         QStringLiteral(" пломбир № ") + m.seal;
}

// Needs the client and the centre and stops without them. The contract date, register date and
// holograms are optional, and rows.master is not used.
void fill_eklz_application(app::DocumentRequest& r, const EklzReplacementValues& v, const EklzRows& rows,
                           const QDate& today) {
  const auto fill = [&](const char* bookmark, const QString& text) {
    r.fill(QString::fromLatin1(bookmark), text, {true, false, false, false, 12, false});
  };
  fill("zeklzifns", v.tax_inspectorate);
  fill("zeklzifnscity", v.tax_inspectorate_town);
  const ClientRow& client = required(rows.client, kNoClient);
  fill("zeklzclient", client.short_name);
  fill("zeklzogrn", client.ogrn);
  fill("zeklzinn", client.inn);
  fill("zeklzadres", client.legal_address);
  fill("cto_name", required(rows.centre, kNoCentre).short_name);
  // The number is padded and the suffix is not: "12" and "3" give "0012/3".
  fill("zeklzdognum", pad4(or_zero(v.contract_number)) + suffix_part(or_zero(v.contract_suffix)));
  // Without a contract row, including a number that could not be converted in eklz_rows, the
  // period is computed as if the contract were made today.
  const QDate contract_date = rows.contract_date.value_or(today);
  fill("zeklzdatedog", period_start_text(contract_date, today));
  fill("zeklzdateend", period_end_text(today));
  fill("zeklzdescription", v.reason);
  fill("zeklzkkm", v.model_text);
  fill("zeklzkkmnum", v.register_text);
  // The default has a null date and year_only false, so an unknown register takes the full-date
  // branch below.
  const RegisterDate made = rows.register_date.value_or(RegisterDate{});
  fill("zeklzlkkmdate", made.year_only ? year_of(made.date) : date_text(made.date));
  fill("zeklzkkmrnm", v.registration_number);
  fill("zeklzeklzzn1", v.old_eklz_factory);
  fill("zeklzeklzrn1", v.old_eklz_registration);
  fill("zeklzzn2", v.new_eklz_factory);
  fill("zeklzrn2", v.new_eklz_registration);
  // A register without a current hologram of a type gets an empty number and the year text of a
  // null date; it does not stop the application.
  const Hologram gr = rows.gr.value_or(Hologram{}), so = rows.so.value_or(Hologram{});
  fill("zeklzgr", gr.number);
  fill("zeklzgrdate", year_of(gr.year));
  fill("zeklzso", so.number);
  fill("zeklzsodate", year_of(so.year));
  fill("zeklzdate", date_text(v.act_date));
}

// Takes its date from the act, so no current date is passed in. Client, centre and master are
// indispensable here.
void fill_eklz_conclusion(app::DocumentRequest& r, const EklzReplacementValues& v, const EklzRows& rows) {
  const auto fill = [&](const char* bookmark, const QString& text) {
    r.fill(QString::fromLatin1(bookmark), text, {true, false, false, false, 12, false});
  };
  fill("zveklz_ifns", v.tax_inspectorate);
  fill("zveklz_city", v.tax_inspectorate_town);
  fill("zveklz_num", v.act_number);
  fill("zveklz_kkm", v.model_text);
  fill("zveklz_kkmnum", v.register_text);
  fill("zveklz_zn", v.old_eklz_factory);
  fill("zveklz_rn", v.old_eklz_registration);
  const ClientRow& client = required(rows.client, kNoClient);
  const ClientRow& centre = required(rows.centre, kNoCentre);
  // Client, contract and centre go into one bookmark. The number is used as typed, without the
  // padding of the application: "12" and "3" give "Договор ЦТО № 12/3 с" and the centre's name.
  fill("zveklz_client", client.short_name + QStringLiteral("  Договор ЦТО № ") + v.contract_number +
                            suffix_part(or_zero(v.contract_suffix)) + QStringLiteral(" с ") + centre.short_name);
  fill("zveklz_descrkkm", v.reason);
  fill("zveklz_descr_pc", v.reason);
  fill("zveklz_descr", v.reason);
  // When the flag is off, this bookmark is left out of the request rather than filled with an
  // empty text.
  if (v.eklz_ended) fill("zveklz_fp", QStringLiteral("БЛОК ФП ИСПРАВЕН"));
  // Checked only here, so a missing master stops the document after the fills above have been
  // made.
  const MasterRow& master = required(rows.master, kNoMaster);
  fill("zveklz_mast", office::fio_initials(master.long_name));
  fill("zveklz_mastnum", master.certificate);
  fill("zveklz_mastnumdate", date_text(master.certificate_date));
  fill("zveklz_date", date_text(v.act_date));
}

// A missing client stops the act only when the client box has items; a missing kind or master
// stops it in any case.
void fill_zeroing_act(app::DocumentRequest& r, const ZeroingActValues& v, const std::optional<ClientRow>& client,
                      const std::optional<QString>& kind_name, const std::optional<MasterRow>& master) {
  const auto fill = [&](const char* bookmark, const QString& text, double size = 10) {
    r.fill(QString::fromLatin1(bookmark), text, {false, false, false, false, size, false});
  };
  // Counters and amounts print as empty texts on an empty act.
  const auto counter = [&](const char* bookmark, const QString& text) { fill(bookmark, v.empty_act ? QString() : text); };
  // An empty client box leaves both client bookmarks unfilled. A box with items but no valid
  // selection is treated as a mistake and stops the act.
  if (!v.client_list_empty) {
    const ClientRow& c = required(client, kNoClient);
    fill("km2_klient", u' ' + c.short_name);
    fill("km2_inn", c.inn);
  }
  fill("km2_kkm", v.model_text);
  fill("km2_kkmzn", v.factory_number);
  fill("km2_kkmrn", v.registration_number);
  fill("km2_num", pad4(v.act_number));
  fill("km2_date", date_text(v.act_date));
  fill("km2_description", required(kind_name, kNoKind));
  counter("km2_z1", pad4(v.z_report_before));
  counter("km2_z2", pad4(v.z_report_after));
  counter("km2_fp1", v.fp_before);
  counter("km2_fp2", v.fp_after);
  counter("km2_eklz1", v.eklz_before);
  counter("km2_eklz2", v.eklz_after);
  // Split once per amount, so the rouble and kopeck bookmarks come from the same conversion.
  const MoneyParts before = money_parts(v.amount_before), after = money_parts(v.amount_after);
  counter("km2_summ_num_rub1", before.roubles);
  counter("km2_summ_num_cop1", before.kopecks);
  counter("km2_summ_num_rub2", after.roubles);
  counter("km2_summ_num_cop2", after.kopecks);
  // The words are made from the whole amount in the form of money_text_local, not from the parts
  // above.
  counter("km2_summ_str_rub1", office::amount_in_words(office::money_text_local(v.amount_before)));
  counter("km2_summ_str_rub2", office::amount_in_words(office::money_text_local(v.amount_after)));
  // Both master bookmarks carry the same long text, set in size 6 against 10 elsewhere in the act.
  const QString masters = master_text(required(master, kNoMaster));
  fill("km2_mast1", masters, 6);
  fill("km2_mast2", masters, 6);
}

// Has no exception for an empty client box: without a client or a master it stops. The bookmark
// names largely match those of fill_km1, since both use the same template name.
void fill_withdrawal_act(app::DocumentRequest& r, const WithdrawalActValues& v,
                         const std::optional<ClientRow>& client, const std::optional<MasterRow>& master) {
  const auto fill = [&](const char* bookmark, const QString& text, double size = 12, bool bold = true) {
    r.fill(QString::fromLatin1(bookmark), text, {bold, false, false, false, size, false});
  };
  // Takes no bold argument, so counters are bold by the default of fill; only the size can vary.
  const auto counter = [&](const char* bookmark, const QString& text, double size = 12) {
    fill(bookmark, v.empty_act ? QString() : text, size);
  };
  const ClientRow& c = required(client, kNoClient);
  fill("Klient", c.short_name);
  fill("inn", c.inn);
  fill("kkm", v.model_text);
  fill("numkkm", v.factory_number);
  fill("rnmkkm", v.registration_number);
  fill("numkm1", pad4(v.act_number));
  fill("datedoc", date_text(v.act_date));
  const MasterRow& m = required(master, kNoMaster);
  fill("udnum", master_text(m), 8);
  fill("year", year_of(m.certificate_date));
  counter("znum", pad4(v.z_report), 14);
  // rouble_words serves here to write the report number in words, taken from the unpadded text.
  counter("ztext", office::rouble_words(v.z_report), 10);
  const MoneyParts gross = money_parts(v.gross_amount), fp = money_parts(v.fp_amount),
                   eklz = money_parts(v.eklz_amount);
  counter("summgrossnumrub", gross.roubles);
  counter("summgrossnumkop", gross.kopecks);
  counter("summgrosstextrub", office::rouble_words(office::money_text_local(v.gross_amount)), 10);
  // Kopecks are repeated in digits next to the roubles in words; fill_km1 does the same with "11".
  counter("summgrosstextkop", gross.kopecks);
  counter("summgfptextrub", fp.roubles);
  counter("summfptextkop", fp.kopecks);
  counter("summeklztextrub", eklz.roubles);
  counter("summeklztextkop", eklz.kopecks);
  fill("osnreg", v.basis);
  fill("mast_ud", master_text(m), 6, false);
}

// Works from the card values alone: no rows are read, so no missing row can stop it.
void fill_version_passport(app::DocumentRequest& r, const VersionPassportValues& v) {
  const auto fill = [&](const char* bookmark, const QString& text, double size = 14) {
    r.fill(QString::fromLatin1(bookmark), text, {true, false, false, false, size, false});
  };
  // The number and software fields are spread over two places, while the names beside them are
  // printed as they are.
  fill("pvpynum", spread(v.printer_number));
  fill("pvpytext", v.printer_name);
  fill("pvspnum", spread(v.board_number));
  fill("pvsptext", v.board_name);
  fill("pvfpversp", spread(v.board_software));
  fill("pvfpnum", spread(v.memory_number));
  fill("pvfptext", v.memory_name);
  fill("pvfpverfp", spread(v.memory_software));
  fill("pvcto", v.centre);
  fill("pvctostatus", v.centre_position, 12);
  // The client entry is one text holding legal form and name; the two parts are taken out and
  // joined again with exactly one space.
  fill("pvklient", app::client_form_part(v.client_entry) + u' ' + app::client_name_part(v.client_entry));
  fill("pvctoname", office::fio_initials(v.centre_person), 12);
  fill("pvdatecto", date_text(v.centre_date));
  fill("pvklientstatus", v.client_position, 12);
  fill("pvklientname", office::fio_initials(v.client_person), 12);
  fill("pvklientdate", date_text(v.client_date));
}

// The model's form name is the only row value used, and it has a fallback, so an unknown model
// still gives a printable passport.
void fill_duplicate_passport(app::DocumentRequest& r, const DuplicatePassportValues& v,
                             const std::optional<QString>& model_form) {
  // Takes the bookmark as QString, unlike the other fill helpers, because many names are built
  // from a number.
  const auto fill = [&](const QString& bookmark, const QString& text, double size = 12) {
    r.fill(bookmark, text, {true, false, false, false, size, false});
  };
  const QString model = v.model_text;
  // value_or turns a missing row into an empty text, so one test covers both cases and model_form
  // is dereferenced only when it holds a text.
  const QString form = model_form.value_or(QString()).isEmpty() ? QStringLiteral("Формуляр") : *model_form;
  const QString number = v.factory_letters + v.factory_digits;
  // A year-only date gives "2005 г." with a space; a full date is first written in digits and then
  // put into words.
  const QString issued = v.issue_year_only ? year_of(v.issue_date) + QStringLiteral(" г.")
                                           : office::date_in_words(date_text(v.issue_date));
  const auto name = [](int n) { return QStringLiteral("dkkmname%1").arg(n); };
  fill(name(1), model, 18);
  fill(QStringLiteral("dkktformular"), form, 14);
  fill(name(2), model);
  fill(name(3), model);
  fill(QStringLiteral("dkkmformular1"), form);
  fill(name(5), model);
  fill(name(6), model);
  fill(name(7), model, 14);
  fill(name(8), model);
  fill(name(9), model);
  fill(QStringLiteral("dkkmnum"), number);
  fill(QStringLiteral("dkkmnum2"), number);
  fill(QStringLiteral("dkkmver"), v.version);
  fill(QStringLiteral("dkkmver2"), v.version);
  fill(QStringLiteral("dkkmpvnum"), v.passport_number);
  fill(QStringLiteral("dkkmpvnum2"), v.passport_number);
  fill(QStringLiteral("dkkmdate"), issued);
  fill(QStringLiteral("dkkmdate2"), issued);
  // The model name is repeated through the template under numbered bookmarks. The numbering has
  // gaps: 4, 12 and 20 are not filled here.
  for (const int n : {10, 11, 13, 14, 15, 16, 17, 18, 19, 21, 22}) fill(name(n), model);
  fill(QStringLiteral("dkkmeklzzn"), v.eklz_factory);
  fill(QStringLiteral("deklzrn"), v.eklz_registration);
}

namespace {

// The flag selects the set of rows: true reads contract date, register date and holograms for the
// application, false reads the master for the conclusion. Client and centre are read for both. A
// row left out stays nullopt, and the fill function decides whether that matters.
EklzRows eklz_rows(app::TDM& session, const EklzReplacementValues& v, bool contract_date) {
  db::Database& database = session.database();
  EklzRows rows;
  if (v.client_id > 0) rows.client = read_client(database, v.client_id);
  if (session.constants.cto_open >= 1) rows.centre = read_client(database, session.constants.cto_open);
  if (contract_date) {
    // toInt returns 0 on failure, which is also a valid suffix, so the flags are needed to tell
    // them apart. Suffix "" becomes "0" and is looked up; number "12a" fails, and no contract date
    // is read.
    bool number_ok = false, suffix_ok = false;
    const int number = or_zero(v.contract_number).toInt(&number_ok);
    const int suffix = or_zero(v.contract_suffix).toInt(&suffix_ok);
    if (number_ok && suffix_ok) rows.contract_date = read_contract_date(database, number, suffix);
    if (v.register_id > 0) {
      rows.register_date = read_register_date(database, v.register_id);
      rows.gr = read_current_hologram(database, v.register_id, QStringLiteral("GR"));
      rows.so = read_current_hologram(database, v.register_id, QStringLiteral("SO"));
    }
  } else if (v.master_id > 0) {
    rows.master = read_master(database, v.master_id);
  }
  return rows;
}

// An id of 0 or less means nothing is selected and saves a query that could only be answered with
// the same nullopt by the callers' rules.
std::optional<MasterRow> master_of(app::TDM& session, int id) {
  return id > 0 ? read_master(session.database(), id) : std::nullopt;
}

}  // namespace

// Rows and date are fetched before the document is requested, so a failed read happens before
// produce_document is called.
void print_eklz_application(app::TDM& session, const EklzReplacementValues& v) {
  const QDate today = app::today();
  const EklzRows rows = eklz_rows(session, v, true);
  app::produce_document(session.documents(), request_for("zeklz.doc"),
                        [&](app::DocumentRequest& r) { fill_eklz_application(r, v, rows, today); });
}

// Passing false leaves the register rows unread; fill_eklz_conclusion does not use them.
void print_eklz_conclusion(app::TDM& session, const EklzReplacementValues& v) {
  const EklzRows rows = eklz_rows(session, v, false);
  app::produce_document(session.documents(), request_for("zakl_eklz.doc"),
                        [&](app::DocumentRequest& r) { fill_eklz_conclusion(r, v, rows); });
}

// Unselected ids become nullopt here without a message; the message comes from required() in
// fill_zeroing_act, which knows which rows the act needs.
void print_zeroing_act(app::TDM& session, const ZeroingActValues& v) {
  const auto client =
      !v.client_list_empty && v.client_id > 0 ? read_client(session.database(), v.client_id) : std::nullopt;
  const auto kind = v.act_kind_id > 0 ? read_zeroing_kind_name(session.database(), v.act_kind_id) : std::nullopt;
  const auto master = master_of(session, v.master_id);
  app::produce_document(session.documents(), request_for("КМ-2.DOC"),
                        [&](app::DocumentRequest& r) { fill_zeroing_act(r, v, client, kind, master); });
}

// The client is looked up by its id alone, as this act has no flag for an empty client box.
void print_withdrawal_act(app::TDM& session, const WithdrawalActValues& v) {
  const auto client = v.client_id > 0 ? read_client(session.database(), v.client_id) : std::nullopt;
  const auto master = master_of(session, v.master_id);
  app::produce_document(session.documents(), request_for("KM_1.doc"),
                        [&](app::DocumentRequest& r) { fill_withdrawal_act(r, v, client, master); });
}

void print_version_passport(app::TDM& session, const VersionPassportValues& v) {
  app::produce_document(session.documents(), request_for("paspver.doc"),
                        [&](app::DocumentRequest& r) { fill_version_passport(r, v); });
}

// With no model selected the query is skipped, and the fill falls back to the word "Формуляр".
void print_duplicate_passport(app::TDM& session, const DuplicatePassportValues& v) {
  const auto form = v.model_id > 0 ? read_model_form(session.database(), v.model_id) : std::nullopt;
  app::produce_document(session.documents(), request_for("dublikat.doc"),
                        [&](app::DocumentRequest& r) { fill_duplicate_passport(r, v, form); });
}

}  // namespace documents
