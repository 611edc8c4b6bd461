// "Печать" on the tab "Замена ЭКЛЗ": the application and the conclusion of the replacement, as the
// act-type choice says.

#include "forms/psapver_/eklz_tab.h"

#include "app/errors.h"
#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/lookup_combo.h"
#include "documents/passport_documents.h"
#include "forms/psapver_/act_steps.h"
#include "forms/psapver_/psapver_sql.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

namespace forms {

namespace {

// A replacement not written yet may still be printed, when the operator says so.
bool replacement_written_or_accepted(app::TDM& tdm, const QString& number) {
  return psapver::act_id(tdm, psapver_sql::kEklzActId, number) != 0 || tdm.dialogs().ask(QStringLiteral("Данная замена ЭКЛЗ не записана в БД. Продолжить?"),
                                      QStringLiteral("Ошибка"));
}

}  // namespace

void EklzTab::print_documents() {
  app::guarded(tdm_.dialogs(), [this] {
    if (!replacement_written_or_accepted(tdm_, ComboBox25->currentText())) return;
    const bool application = !RadioGroup1[1]->isChecked();
    const bool conclusion = !RadioGroup1[0]->isChecked();
    // The application prints the contract fields as "0" when empty, and shows them so.
    if (application) {
      for (app::LookupCombo* field : {ComboBox33, ComboBox32})
        if (field->currentText().isEmpty()) field->setEditText(QStringLiteral("0"));
    }
    documents::EklzReplacementValues v;
    v.tax_inspectorate = ComboBox30->currentText();
    v.tax_inspectorate_town = ComboBox31->currentText();
    v.client_id = ComboBox17->id_or_zero();
    v.contract_number = ComboBox32->currentText();
    v.contract_suffix = ComboBox33->currentText();
    v.reason = Edit19->text();
    v.model_text = ComboBox23->currentText();
    v.register_text = ComboBox19->currentText();
    v.register_id = ComboBox19->id_or_zero();
    v.registration_number = Edit1->text();
    v.old_eklz_factory = ComboBox27->currentText();
    v.old_eklz_registration = ComboBox21->currentText();
    v.new_eklz_factory = ComboBox24->currentText();
    v.new_eklz_registration = ComboBox22->currentText();
    v.act_number = ComboBox25->currentText();
    v.act_date = DateTimePicker4->date();
    v.eklz_ended = CheckBox5->isChecked();
    v.master_id = ComboBox26->id_or_zero();
    if (application) documents::print_eklz_application(tdm_, v);
    if (conclusion) documents::print_eklz_conclusion(tdm_, v);
  });
}

}  // namespace forms
