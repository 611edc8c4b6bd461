/*
 * Moves values between the card's controls and the plain struct that the contract documents are
 * built from. contract_document_values takes a snapshot of the screen, unsaved edits included,
 * without running a query or changing the card. Tdogovor::print_document takes a new snapshot for
 * each print. For the certificate it lets a check correct the values, and show_register_numbers
 * then puts the corrected texts back.
 */
#include "forms/dogovor_/document_values.h"

#include "app/optional_date.h"
#include "app/lookup_combo.h"
#include "forms/dogovor_/address_panel.h"
#include "forms/dogovor_/contract_header.h"
#include "forms/dogovor_/dogovor_.h"
#include "forms/dogovor_/register_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace forms {

// Needs a fully built card, as the panel pointers are dereferenced unchecked. Texts go over as
// typed, so the number and suffix stay strings here.
documents::ContractDocumentValues contract_document_values(const Tdogovor& card) {
  const ContractHeader& h = *card.header;
  const RegisterPanel& k = *card.kkm;
  const AddressPanel& a = *card.address;
  documents::ContractDocumentValues v;
  v.number_text = h.ComboBox1->currentText();
  v.suffix_text = h.ComboBox2->currentText();
  // Goes through the optional-date helper, as show_contract sets this box with app::show_date. The
  // register's dates below are read straight from their editors, and a QDateEdit holds a date even
  // when nobody entered one.
  v.contract_date = app::shown_date(*h.DateTimePicker1);
  v.tariff_id = h.ComboBox4->id_or_zero();

  v.client_id = card.client_id();
  // Kept beside the id and the text, so that a reader can tell an empty client list from a list
  // with no client selected.
  v.client_list_empty = h.ComboBox3->count() == 0;
  v.client_text = h.ComboBox3->currentText();

  v.model_text = k.ComboBox8->currentText();
  v.factory_letters = k.Edit8->text();
  v.factory_digits = k.Edit7->text();
  v.manufacture_date = k.DateTimePicker3->date();
  v.manufacture_year_only = k.CheckBox1->isChecked();
  v.new_register = card.documents->CheckBox4->isChecked();
  v.register_form = k.Edit14->text();
  v.version = k.Edit6->text();
  v.passport_number = k.Edit9->text();
  v.passport_date = k.DateTimePicker7->date();
  v.gr_hologram = k.Edit1->text();
  v.gr_hologram_date = k.DateTimePicker4->date();
  v.so_hologram = k.Edit2->text();
  v.so_hologram_date = k.DateTimePicker5->date();
  v.eklz_registration = k.Edit4->text();
  v.eklz_factory = k.Edit5->text();

  v.town = a.ComboBox11->currentText();
  v.street_kind = a.ComboBox14->currentText();
  v.street = a.ComboBox13->currentText();
  v.house = a.Edit10->text();
  v.installation_place = a.Edit12->text();

  v.tax_inspectorate = a.ComboBox17->currentText();
  v.tax_inspectorate_town = a.ComboBox18->currentText();
  v.activity_code = a.ComboBox9->currentText();
  v.trade_point_kind = a.ComboBox10->currentText();
  v.separate_subdivision = a.CheckBox6->isChecked();
  v.subdivision_kpp = a.Edit3->text();
  v.subdivision_line1 = a.Edit15->text();
  v.subdivision_line2 = a.Edit16->text();
  return v;
}

// Writes back seven texts whether or not the check changed them. Factory digits, dates and flags
// are not written back, so a correction made to one of those would reach the document but not the
// screen.
void show_register_numbers(Tdogovor& card, const documents::ContractDocumentValues& v) {
  RegisterPanel& k = *card.kkm;
  k.Edit8->setText(v.factory_letters);
  k.Edit1->setText(v.gr_hologram);
  k.Edit2->setText(v.so_hologram);
  k.Edit9->setText(v.passport_number);
  k.Edit6->setText(v.version);
  k.Edit4->setText(v.eklz_registration);
  k.Edit5->setText(v.eklz_factory);
}

}  // namespace forms
