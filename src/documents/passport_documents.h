#pragma once
// The documents printed from the passport window: the EKLZ replacement application and
// conclusion, the zeroing act КМ-2, the withdrawal act КМ-1, the version passport and the
// duplicate of the register's passport. The window copies what its tabs show into the value
// structs below; the functions read the rows they need by id and ask the documents port for the
// document.

#include "app/documents.h"
#include "documents/document_rows.h"

#include <QDate>
#include <QString>

#include <optional>

namespace app {
class TDM;
}

namespace documents {

// Tab "Замена ЭКЛЗ".
struct EklzReplacementValues {
  QString tax_inspectorate;        // ComboBox30
  QString tax_inspectorate_town;   // ComboBox31
  int client_id = 0;               // selected id of the client box (ComboBox17)
  QString contract_number;         // ComboBox32; the window writes "0" into it when empty
  QString contract_suffix;         // ComboBox33; the window writes "0" into it when empty
  QString reason;                  // Edit19
  QString model_text;              // ComboBox23
  QString register_text;           // ComboBox19: the register's factory number
  int register_id = 0;             // the register selected in ComboBox19
  QString registration_number;     // Edit1
  QString old_eklz_factory;        // ComboBox27
  QString old_eklz_registration;   // ComboBox21
  QString new_eklz_factory;        // ComboBox24
  QString new_eklz_registration;   // ComboBox22
  QString act_number;              // ComboBox25
  QDate act_date;                  // DateTimePicker4
  bool eklz_ended = false;         // "Закончилась ЭКЛЗ" (CheckBox5)
  int master_id = 0;               // the master selected in ComboBox26
};

// Tab "Акт обнуления" (КМ-2). Amounts as typed; the document writes them with money_text_local.
struct ZeroingActValues {
  int client_id = 0;               // selected id of ComboBox28
  bool client_list_empty = true;   // ComboBox28 has no items
  QString model_text;              // ComboBox20
  QString factory_number;          // ComboBox14
  QString registration_number;     // Edit8
  QString act_number;              // ComboBox15
  QDate act_date;                  // DateTimePicker3
  int act_kind_id = 0;             // the kind selected in ComboBox18
  QString z_report_before;         // Edit20
  QString z_report_after;          // Edit21
  QString fp_before;               // Edit13
  QString fp_after;                // Edit14
  QString eklz_before;             // Edit15
  QString eklz_after;              // Edit16
  QString amount_before;           // Edit11
  QString amount_after;            // Edit12
  bool empty_act = false;          // "Пустой акт" (CheckBox15)
  int master_id = 0;               // the master selected in ComboBox29
};

// Tab "Снятие с ТО" (КМ-1). Amounts as typed.
struct WithdrawalActValues {
  int client_id = 0;               // selected id of ComboBox42
  QString model_text;              // ComboBox44
  QString factory_number;          // ComboBox43
  QString registration_number;     // Edit18
  QString act_number;              // ComboBox62
  QDate act_date;                  // DateTimePicker14
  int master_id = 0;               // the master selected in ComboBox45
  QString z_report;                // Edit26
  QString gross_amount;            // Edit7
  QString fp_amount;               // Edit22
  QString eklz_amount;             // Edit24
  QString basis;                   // Edit31
  bool empty_act = false;          // "Пустой акт" (CheckBox17)
};

// Tab "Паспорт версии".
struct VersionPassportValues {
  QString printer_number;          // ComboBox3
  QString printer_name;            // ComboBox8
  QString board_number;            // ComboBox4 (system board)
  QString board_name;              // ComboBox9
  QString board_software;          // ComboBox57
  QString memory_number;           // ComboBox5 (fiscal memory)
  QString memory_name;             // ComboBox10
  QString memory_software;         // ComboBox58
  QString centre;                  // Edit4
  QString centre_position;         // Edit9
  QString centre_person;           // ComboBox13: full name of the centre's signatory
  QDate centre_date;               // DateTimePicker1
  QString client_entry;            // ComboBox47: the client entry as shown ("name | form | ...")
  QString client_position;         // Edit10
  QString client_person;           // Edit2: full name of the client's signatory
  QDate client_date;               // DateTimePicker2
};

// "Дубликат паспорта ККМ" on the register card.
struct DuplicatePassportValues {
  QString model_text;              // ComboBox48
  int model_id = 0;                // the model selected in ComboBox48 (its form name is read)
  QString factory_letters;         // Edit28
  QString factory_digits;          // Edit27
  QDate issue_date;                // DateTimePicker9
  bool issue_year_only = false;    // "Год" (CheckBox11)
  QString version;                 // ComboBox51
  QString passport_number;         // ComboBox54
  QString eklz_factory;            // ComboBox49
  QString eklz_registration;       // ComboBox50
};

// The master text of the acts: long name, certificate and its date, seal.
QString master_text(const MasterRow& master);

// The documents as requests, from the values and the rows read for them (nullopt: not found).
// A missing row that a value needs throws app::Stop after the fills made so far (use
// app::produce_document to produce what was typed).
struct EklzRows {
  std::optional<ClientRow> client;
  std::optional<ClientRow> centre;
  std::optional<QDate> contract_date;
  std::optional<RegisterDate> register_date;
  std::optional<Hologram> gr;
  std::optional<Hologram> so;
  std::optional<MasterRow> master;
};
void fill_eklz_application(app::DocumentRequest& r, const EklzReplacementValues& v, const EklzRows& rows,
                           const QDate& today);
void fill_eklz_conclusion(app::DocumentRequest& r, const EklzReplacementValues& v, const EklzRows& rows);
void fill_zeroing_act(app::DocumentRequest& r, const ZeroingActValues& v, const std::optional<ClientRow>& client,
                      const std::optional<QString>& kind_name, const std::optional<MasterRow>& master);
void fill_withdrawal_act(app::DocumentRequest& r, const WithdrawalActValues& v,
                         const std::optional<ClientRow>& client, const std::optional<MasterRow>& master);
void fill_version_passport(app::DocumentRequest& r, const VersionPassportValues& v);
void fill_duplicate_passport(app::DocumentRequest& r, const DuplicatePassportValues& v,
                             const std::optional<QString>& model_form);

// Printing from the window: reads the rows by id and produces the document through
// session.documents(). The window asks its own questions (a replacement or act not written to
// the database) and rewrites its amount fields before.
void print_eklz_application(app::TDM& session, const EklzReplacementValues& v);
void print_eklz_conclusion(app::TDM& session, const EklzReplacementValues& v);
void print_zeroing_act(app::TDM& session, const ZeroingActValues& v);
void print_withdrawal_act(app::TDM& session, const WithdrawalActValues& v);
void print_version_passport(app::TDM& session, const VersionPassportValues& v);
void print_duplicate_passport(app::TDM& session, const DuplicatePassportValues& v);

}  // namespace documents
