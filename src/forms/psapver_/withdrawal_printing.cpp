// "Печать" on the tab "Снятие с ТО": the withdrawal act КМ-1, as the tab's print choice says.
// A withdrawal has no application of its own, so "Заявление" alone prints nothing and says so.

#include "forms/psapver_/withdrawal_tab.h"

#include "app/errors.h"
#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/lookup_combo.h"
#include "documents/passport_documents.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

namespace forms {

void WithdrawalTab::print_documents() {
  app::guarded(tdm_.dialogs(), [this] {
    if (RadioGroup2[1]->isChecked()) {
      tdm_.dialogs().message(QStringLiteral("Для снятия с ТО печатается только акт КМ-1. Выберите «КМ1»."),
                             QStringLiteral("Печать"), app::Icon::Information);
      return;
    }
    rewrite_amounts();
    documents::WithdrawalActValues v;
    v.client_id = ComboBox42->id_or_zero();
    v.model_text = ComboBox44->currentText();
    v.factory_number = ComboBox43->currentText();
    v.registration_number = Edit18->text();
    v.act_number = ComboBox62->currentText();
    v.act_date = DateTimePicker14->date();
    v.master_id = ComboBox45->id_or_zero();
    v.z_report = Edit26->text();
    v.gross_amount = Edit7->text();
    v.fp_amount = Edit22->text();
    v.eklz_amount = Edit24->text();
    v.basis = Edit31->text();
    v.empty_act = CheckBox17->isChecked();
    documents::print_withdrawal_act(tdm_, v);
  });
}

}  // namespace forms
