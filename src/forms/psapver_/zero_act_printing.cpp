// "Печать" on the tab "Акт обнуления": the zeroing act КМ-2.

#include "forms/psapver_/zero_act_tab.h"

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

namespace forms {

// Prints the zeroing act from what stands on the screen, not from the stored record. When the
// number has no stored act, which act_id reports as 0, the operator is asked first, and a refusal
// leaves without printing. The amounts are then put into their shown form, the fields are gathered
// into one value object, and that object is handed to the document code.
void ZeroActTab::print_documents() {
  app::guarded(tdm_.dialogs(), [this] {
    const bool written = psapver::act_id(tdm_, psapver_sql::kZeroActId, ComboBox15->currentText()) != 0;
    if (!written && !tdm_.dialogs().ask(QStringLiteral("Данный акт КМ2 не записана в БД. Продолжить?"),
                                        QStringLiteral("Ошибка")))
      return;
    // Must come before the copying below, which takes the amount texts as they stand in the
    // fields.
    rewrite_amounts();
    documents::ZeroingActValues v;
    v.client_id = ComboBox28->id_or_zero();
    // Tells a list without entries from a list where nothing is chosen; the id alone would be 0
    // for both.
    v.client_list_empty = ComboBox28->count() == 0;
    v.model_text = ComboBox20->currentText();
    v.factory_number = ComboBox14->currentText();
    v.registration_number = Edit8->text();
    v.act_number = ComboBox15->currentText();
    v.act_date = DateTimePicker3->date();
    v.act_kind_id = ComboBox18->id_or_zero();
    v.z_report_before = Edit20->text();
    v.z_report_after = Edit21->text();
    v.fp_before = Edit13->text();
    v.fp_after = Edit14->text();
    v.eklz_before = Edit15->text();
    v.eklz_after = Edit16->text();
    v.amount_before = Edit11->text();
    v.amount_after = Edit12->text();
    v.empty_act = CheckBox15->isChecked();
    v.master_id = ComboBox29->id_or_zero();
    documents::print_zeroing_act(tdm_, v);
  });
}

}  // namespace forms
