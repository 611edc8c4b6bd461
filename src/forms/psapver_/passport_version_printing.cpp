// "Печать" on the tab "Паспорт версии": the version passport as the tab shows it.

#include "forms/psapver_/passport_version_tab.h"

#include "app/Udmss.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "documents/passport_documents.h"

#include <QDateEdit>
#include <QLineEdit>

namespace forms {

// Values come straight from the controls, with nothing read back from the database, so edits not
// yet written are printed too. A component still showing "--" goes out as that text.
void PassportVersionTab::print_documents() {
  app::guarded(tdm_.dialogs(), [this] {
    documents::VersionPassportValues v;
    v.printer_number = ComboBox3->currentText();
    v.printer_name = ComboBox8->currentText();
    v.board_number = ComboBox4->currentText();
    v.board_name = ComboBox9->currentText();
    v.board_software = ComboBox57->currentText();
    v.memory_number = ComboBox5->currentText();
    v.memory_name = ComboBox10->currentText();
    v.memory_software = ComboBox58->currentText();
    v.centre = Edit4->text();
    v.centre_position = Edit9->text();
    v.centre_person = ComboBox13->currentText();
    v.centre_date = DateTimePicker1->date();
    // The client goes in as the whole entry shown in the combo, not split into its parts. Its
    // position and person are the texts show_client_signer filled in, or whatever was typed over
    // them.
    v.client_entry = ComboBox47->currentText();
    v.client_position = Edit10->text();
    v.client_person = Edit2->text();
    v.client_date = DateTimePicker2->date();
    documents::print_version_passport(tdm_, v);
  });
}

}  // namespace forms
