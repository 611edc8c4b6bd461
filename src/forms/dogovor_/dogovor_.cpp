/*
 * Builds the contract card, connects its buttons, keys and boxes to the routines behind them, and
 * fills it on opening. The handlers here pass their database work to app::guarded with the card's
 * dialogs, while the routines break off an operation by throwing app::Stop. remembered_number and
 * remembered_suffix carry the chosen contract across reloads of the number lists, so a handler
 * sets or resets them before it reloads. The lists and loading routines share the one statement
 * IBSQL1, so a result has to be copied and closed before the next routine runs.
 */
#include "forms/dogovor_/dogovor_.h"

#include "app/Udmss.h"
#include "app/clock.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/show_ifns_city.h"
#include "app/widgets.h"
#include "forms/dogovor_/address_panel.h"
#include "forms/dogovor_/contract_header.h"
#include "forms/dogovor_/document_values.h"
#include "forms/dogovor_/register_panel.h"
#include "forms/dogovor_/whole_number.h"
#include "forms/klient_/klient_.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace forms {

// opener is kept as a reference and must outlive the card; opener_clients may be null and is
// tested before use. The filling comes last because it writes into controls that the three steps
// before it create and connect.
Tdogovor::Tdogovor(app::TDM& tdm, const links::ClientChoice& opener, QWidget* parent,
                   links::ClientList* opener_clients, ContractOpening opening)
    : app::Window(tdm, parent, QStringLiteral("Tdogovor"), QStringLiteral("Ввод договора")),
      opener_(opener),
      opener_clients_(opener_clients),
      opening_(opening),
      IBSQL1(tdm.database()) {
  create_controls();
  lay_out();
  connect_controls();
  app::guarded(tdm_.dialogs(), [this] {
    limit_inputs();
    FormCreate();
  });
}

// Must run before lay_out and connect_controls, which dereference these pointers. The panels are
// children of the card, so Qt deletes them with it, and the callback's captured this stays valid
// as long as the buttons exist.
void Tdogovor::create_controls() {
  header = new ContractHeader(this);
  kkm = new RegisterPanel(this);
  address = new AddressPanel(this);
  documents = new DocumentButtons(this, [this](ContractDocument d) { print_document(d); });
  Button1 = app::make_button(this, QStringLiteral("Button1"), QStringLiteral("Добавить договор"));
  Button6 = app::make_button(this, QStringLiteral("Button6"), QStringLiteral("Изменить договор"));
  Button12 = app::make_button(this, QStringLiteral("Button12"), QStringLiteral("Операции"));
  Button14 = app::make_button(this, QStringLiteral("Button14"), QStringLiteral("История ККМ"));
  Button11 = app::make_button(this, QStringLiteral("Button11"), QStringLiteral("Реестр"));
  Button10 = app::make_button(this, QStringLiteral("Button10"), QStringLiteral("Выход "));
}

void Tdogovor::lay_out() {
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Button1);
  bottom->addWidget(Button6);
  bottom->addWidget(documents);
  bottom->addStretch();
  bottom->addWidget(Button12);
  bottom->addWidget(Button14);
  bottom->addWidget(Button11);
  bottom->addWidget(Button10);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(header);
  layout->addWidget(kkm);
  layout->addWidget(address);
  layout->addLayout(bottom);
  app::chain_tab_order({Button1, Button6, documents->Button7, documents->Button3, documents->Button4,
                        documents->Button9, documents->Button13, documents->CheckBox4, Button12, Button14, Button11,
                        Button10});
  resize(900, 640);
}

void Tdogovor::connect_controls() {
  auto on_click = [this](QPushButton* button, void (Tdogovor::*handler)()) {
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
  };
  on_click(Button1, &Tdogovor::Button1Click);
  on_click(Button6, &Tdogovor::Button6Click);
  on_click(header->Button2, &Tdogovor::Button2Click);
  on_click(kkm->Button5, &Tdogovor::Button5Click);
  on_click(Button12, &Tdogovor::Button12Click);
  on_click(Button14, &Tdogovor::Button14Click);
  on_click(Button11, &Tdogovor::Button11Click);
  // F12 on any control of the card that leaves the key to it.
  app::on_key(this, Qt::Key_F12, [this] { Button14Click(); });
  on_click(Button10, &Tdogovor::Button10Click);
  app::on_key_down(header->ComboBox3, [this](int key) { return ComboBox3KeyDown(key); });
  app::on_key_down(header->ComboBox1, [this](int key) { return NumberKeyDown(key); });
  app::on_key_down(header->ComboBox2, [this](int key) { return NumberKeyDown(key); });
  // The operator's edits and choices; the card's own selections run their routines explicitly.
  connect(header->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox1Change(); });
  connect(header->ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  // Unlike activated, this signal also fires when code changes the selection, so the wording
  // follows the tariff that show_contract selects, not just the operator's choice.
  connect(header->ComboBox4, &QComboBox::currentIndexChanged, this, [this] { sync_tariff_wording(); });
  connect(header->ComboBox15, &QComboBox::activated, this, [this] { ComboBox15Change(); });
  connect(address->ComboBox17, &QComboBox::activated, this, [this] { ComboBox17Change(); });
  connect(kkm->ComboBox8, &QComboBox::activated, this, [this] { ComboBox8Change(); });
  connect(kkm->CheckBox5, &QCheckBox::clicked, this, [this] { CheckBox5Click(); });
  connect_searches();
  connect_jumps();
}

// The order matters. The lookups must be filled before a contract can select its ids in them, and
// the client must be selected before its group and numbers are read. load_dognum throws app::Stop
// when there is no client, and then open_contract is not reached. A contract given at opening
// comes last and replaces the preselected client.
void Tdogovor::FormCreate() {
  load_lookups();
  load_streets();
  preselect_client();
  load_client_descr();
  load_dognum();
  if (opening_.contract_id > 0) open_contract(opening_.contract_id);
}

// ---------------------------------------------------------------------------------------------
// Handlers

void Tdogovor::Button1Click() {
  app::guarded(tdm_.dialogs(), [this] { add_contract(); });
}

void Tdogovor::Button6Click() {
  app::guarded(tdm_.dialogs(), [this] { change_contract(); });
}

// The client card on the card's client; a client added there refills the card's client box and
// the opener's.
void Tdogovor::Button2Click() {
  app::guarded(tdm_.dialogs(), [this] {
    std::vector<links::ClientList*> lists{this};
    if (opener_clients_) lists.push_back(opener_clients_);
    TKlient client(tdm_, *this, lists, this);
    tdm_.dialogs().show_modal(client);
  });
}
void Tdogovor::Button10Click() { request_close(); }

// Every document button comes here: the required selections, then the document from what the
// card shows. The certificate first lists what it misses and may be declined.
void Tdogovor::print_document(ContractDocument document) {
  app::guarded(tdm_.dialogs(), [this, document] {
    check_required_lookups();
    // Read after the check of the required selections, then passed on by reference, so one print
    // works on one set of values throughout.
    documents::ContractDocumentValues values = contract_document_values(*this);
    switch (document) {
      case ContractDocument::Certificate: {
        const documents::SpravCheck check = documents::check_sprav_input(values, app::today());
        // Done before the question, so the operator answers with the corrected numbers on screen.
        // They stay there even when the certificate is declined.
        show_register_numbers(*this, values);
        // An empty question means nothing to ask, and printing goes straight on. A refusal leaves
        // the whole operation, not just the switch.
        if (!check.question.isEmpty() && !tdm_.dialogs().ask(check.question, documents::kSpravCheckCaption)) return;
        documents::print_certificate(tdm_, values);
        break;
      }
      case ContractDocument::RegistrationCard:
        documents::print_km1(tdm_, values);
        break;
      case ContractDocument::Application:
        documents::print_application(tdm_, documents::ApplicationForm::Original, values);
        break;
      case ContractDocument::Application2008:
        documents::print_application(tdm_, documents::ApplicationForm::Form2008, values);
        break;
      case ContractDocument::Contract:
        documents::print_contract(tdm_, values);
        break;
    }
  });
}

// An emptied number counts as 0. Setting the text from code does not emit textEdited, so this does
// not call itself again.
void Tdogovor::ComboBox1Change() {
  app::guarded(tdm_.dialogs(), [this] {
    app::LookupCombo& number = *header->ComboBox1;
    if (number.currentText().isEmpty()) number.setEditText(QStringLiteral("0"));
    // Must come before load_dognumsuff, which writes remembered_number back into the number box.
    // With 12 remembered and 125 just typed, the reload would otherwise turn the box back to 12.
    remembered_number = whole_number(number.currentText());
    load_dognumsuff();
    app::LookupCombo& suffix = *header->ComboBox2;
    // Replaces the text that load_dognumsuff left with the last suffix in the query's order.
    // remembered_suffix itself is not changed here.
    if (suffix.count() > 0) suffix.setCurrentIndex(suffix.count() - 1);
  });
}

// Chooses the operation by key and runs it guarded. True tells the caller that the key was taken,
// even if the operation stopped halfway; false leaves the key to the box.
bool Tdogovor::ComboBox3KeyDown(int key) {
  std::function<void()> operation;
  if (app::is_enter(key)) {
    operation = [this] {
      header->ComboBox1->clear_items();
      header->ComboBox2->clear_items();
      // A new client starts without a remembered contract. If these kept their values,
      // load_dognumsuff would write the previous client's number and suffix into the boxes just
      // cleared.
      remembered_number = -1;
      remembered_suffix = -1;
      load_dognum();
      load_client_descr();
    };
  } else if (key == Qt::Key_F3) {
    operation = [this] { load_dogovor(client_id()); };
  } else if (key == Qt::Key_F5) {
    operation = [this] { find_client(); };
  } else if (key == Qt::Key_F8) {
    operation = [this] { load_client(*header->ComboBox3); };
  } else {
    return false;
  }
  app::guarded(tdm_.dialogs(), operation);
  return true;
}

bool Tdogovor::NumberKeyDown(int key) {
  std::function<void()> operation;
  if (key == Qt::Key_F2) {
    operation = [this] { show_last_dognum(); };
  } else if (key == Qt::Key_F3) {
    operation = [this] {
      // Takes over what is on screen before load_dogovor, whose load_dognum clears both boxes and
      // refills them from the remembered values. With 12 remembered and 57 typed, contract 12
      // would be read without these two lines. Both texts are converted before anything is
      // cleared.
      remembered_suffix = whole_number(header->ComboBox2->currentText());
      remembered_number = whole_number(header->ComboBox1->currentText());
      load_dogovor(client_id());
    };
  } else if (key == Qt::Key_F5) {
    operation = [this] { find_dogovor(); };  // both texts read as whole numbers first
  } else if (key == Qt::Key_F7) {
    operation = [this] { find_client_by_dognum(); };  // the number text read as a whole number first
  } else {
    return false;
  }
  app::guarded(tdm_.dialogs(), operation);
  return true;
}

void Tdogovor::ComboBox15Change() {
  app::guarded(tdm_.dialogs(), [this] { load_subdescr(); });
}

void Tdogovor::ComboBox17Change() {
  app::guarded(tdm_.dialogs(), [this] {
    app::show_ifns_city(tdm_, *address->ComboBox17, *address->ComboBox18, app::NoIfns::WhenListEmpty);
  });
}

void Tdogovor::ComboBox8Change() {
  app::guarded(tdm_.dialogs(), [this] { show_kkm_string(); });
}

// The check box sits on the register panel and ComboBox19 on the header, so the card has to link
// them. It is connected to clicked, which setChecked does not emit: code that sets the box must
// call this itself.
void Tdogovor::CheckBox5Click() { header->ComboBox19->setVisible(!kkm->CheckBox5->isChecked()); }

// ---------------------------------------------------------------------------------------------
// What other windows read and refill

QString Tdogovor::client_text() const { return header->ComboBox3->currentText(); }

int Tdogovor::client_id() const { return header->ComboBox3->id_or_zero(); }

QString Tdogovor::model_text() const { return kkm->ComboBox8->currentText(); }

int Tdogovor::model_id() const { return kkm->ComboBox8->id_or_zero(); }

QString Tdogovor::passport_number_text() const { return kkm->Edit9->text(); }

// Reloads through load_client, which passes no active-client query, then selects by id because
// positions may have shifted. It does not itself reload the numbers or the group of the newly
// selected client.
void Tdogovor::refill_clients(int select_client_id) {
  load_client(*header->ComboBox3);
  header->ComboBox3->select_id(select_client_id);
}

}  // namespace forms
