#pragma once
// The documents printed from the contract card: the maintenance certificate, the KM-1 act, the
// two applications to the tax inspectorate and the contract itself. The card copies what it
// shows into ContractDocumentValues; the functions below read the rows they need by id and ask
// the documents port for the document.

#include "app/documents.h"
#include "documents/document_rows.h"

#include <QDate>
#include <QString>

#include <optional>

namespace app {
class TDM;
}

namespace documents {

// Everything the contract documents read off the contract card, as the card shows it.
struct ContractDocumentValues {
  // The contract
  QString number_text;           // contract number (ComboBox1)
  QString suffix_text;           // its suffix (ComboBox2); "0" for none
  QDate contract_date;           // contract date (DateTimePicker1)
  int tariff_id = 0;             // selected tariff (ComboBox4); its contract template is read by this id

  // The client
  int client_id = 0;             // selected id of the client box (ComboBox3); 0 when none is selected
  bool client_list_empty = true; // the client box has no items
  QString client_text;           // the client box's text as shown

  // The register
  QString model_text;            // model (ComboBox8)
  QString factory_letters;       // factory number, its text part (Edit8)
  QString factory_digits;        // factory number, its numeric part (Edit7)
  QDate manufacture_date;        // manufacture date (DateTimePicker3)
  bool manufacture_year_only = false;  // "Год": the manufacture date counts by its year only
  bool new_register = false;     // "Новый ККМ"
  QString register_form;         // "Формуляр" (Edit14)
  QString version;               // software version (Edit6)
  QString passport_number;       // version passport number (Edit9)
  QDate passport_date;           // version passport date (DateTimePicker7)
  QString gr_hologram;           // GR hologram number (Edit1)
  QDate gr_hologram_date;        // GR hologram year (DateTimePicker4)
  QString so_hologram;           // SO hologram number (Edit2)
  QDate so_hologram_date;        // SO hologram year (DateTimePicker5)
  QString eklz_registration;     // EKLZ registration number (Edit4)
  QString eklz_factory;          // EKLZ factory number (Edit5)

  // Where the register stands
  QString town;                  // ComboBox11
  QString street_kind;           // ComboBox14 ("УЛ.", "ПР-КТ" ...)
  QString street;                // ComboBox13
  QString house;                 // Edit10; empty or "0" for none
  QString installation_place;    // Edit12

  // The tax inspectorate and the separate subdivision
  QString tax_inspectorate;      // ComboBox17
  QString tax_inspectorate_town; // ComboBox18
  QString activity_code;         // classifier code of the kind of activity (ComboBox9)
  QString trade_point_kind;      // kind of trade point (ComboBox10)
  bool separate_subdivision = false;  // "ОП" (CheckBox6)
  QString subdivision_kpp;       // KPP of the subdivision (Edit3)
  QString subdivision_line1;     // Edit15
  QString subdivision_line2;     // Edit16
};

// Texts shared by the contract documents.
QString contract_number_text(const ContractDocumentValues& v);  // "12/3", "12"
QString factory_number_text(const ContractDocumentValues& v);   // letters followed by digits
QString manufacture_date_text(const ContractDocumentValues& v); // "15.03.2005" or "2005г."
QString period_start_text(const ContractDocumentValues& v, const QDate& today);  // see printed_dates.h
QString address_text(const ContractDocumentValues& v);

// The problems check_sprav_input finds before the certificate. It upper-cases factory_letters and
// writes "0" into the register fields it finds empty (the card shows them again); question is
// the text to ask with the caption "Ошибка ввода данных", or empty when there is no problem.
struct SpravCheck {
  QString question;
};
SpravCheck check_sprav_input(ContractDocumentValues& v, const QDate& today);
inline const QString kSpravCheckCaption = QStringLiteral("Ошибка ввода данных");

// The fills of each document, from the values and the rows read for them (nullopt: not found),
// appended to r in their order. Template names and page margins are set by the print functions.
void fill_certificate(app::DocumentRequest& r, const ContractDocumentValues& v, const std::optional<ClientRow>& client,
                      const QDate& today);
void fill_km1(app::DocumentRequest& r, const ContractDocumentValues& v, const std::optional<ClientRow>& client,
              const QDate& today);
enum class ApplicationForm { Original, Form2008 };  // "Zreg.doc", "Zreg08.doc"
void fill_application(app::DocumentRequest& r, ApplicationForm form, const ContractDocumentValues& v,
                      const std::optional<ClientRow>& client, const QDate& today);
// Throws app::Stop when a head's name or position cannot be declined, after the fills made so far.
void fill_contract(app::DocumentRequest& r, const ContractDocumentValues& v, const std::optional<ClientRow>& centre,
                   const std::optional<ClientRow>& client, const QDate& today);

// Printing from the card: reads the rows by the selected ids and produces the document through
// session.documents(). The card runs its checks (check_required_lookups, check_sprav_input)
// first. The contract stops with a message before anything is produced when the session names no
// centre row or the tariff has no template.
void print_certificate(app::TDM& session, const ContractDocumentValues& v);
void print_km1(app::TDM& session, const ContractDocumentValues& v);
void print_application(app::TDM& session, ApplicationForm form, const ContractDocumentValues& v);
void print_contract(app::TDM& session, const ContractDocumentValues& v);

}  // namespace documents
