// "Дубликат паспорта ККМ" on the register card: the duplicate of the register's passport.

#include "forms/psapver_/kkm_tab.h"

#include "app/Udmss.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "documents/passport_documents.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

namespace forms {

// Prints the card as it stands on the screen, whether saved or not; nothing is written first. The
// model goes along as text and as key, and a model typed but not chosen passes key 0 instead of
// stopping here.
void KkmTab::print_documents() {
  app::guarded(tdm_.dialogs(), [this] {
    documents::DuplicatePassportValues v;
    v.model_text = ComboBox48->currentText();
    v.model_id = ComboBox48->id_or_zero();
    v.factory_letters = Edit28->text();
    v.factory_digits = Edit27->text();
    v.issue_date = DateTimePicker9->date();
    v.issue_year_only = CheckBox11->isChecked();
    v.version = ComboBox51->currentText();
    v.passport_number = ComboBox54->currentText();
    v.eklz_factory = ComboBox49->currentText();
    v.eklz_registration = ComboBox50->currentText();
    documents::print_duplicate_passport(tdm_, v);
  });
}

}  // namespace forms
