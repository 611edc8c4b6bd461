// The client card's summary for copying ("Импорт"): the texts on the screen, tested or not.

#include "forms/klient_/klient_.h"

#include "app/optional_date.h"
#include "app/Info_.h"
#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/widgets.h"

#include <QDateEdit>
#include <QLineEdit>

namespace forms {

void TKlient::Button4Click() {
  app::guarded(tdm_.dialogs(), [this] { show_klient_info(); });
}

// Reads the widgets, not the database, so edits that were never written appear as they stand. No
// lookup has to be selected: a combo gives its current text, and an empty field leaves its label
// with nothing after it.
void TKlient::show_klient_info() {
  // The array order is the order of the lines. With form "ООО", name "АБВ" and ИНН "123" the first
  // line ends in "ООО АБВ 123"; the ИНН comes again further down, beside the КПП.
  const QString lines[] = {
      QStringLiteral("Информация по клиенту: ") + ComboBox3->currentText() + u' ' + Edit2->text() + u' ' + Edit3->text(),
      QStringLiteral("Сокращенное имя для документов :") + Edit6->text(),
      QStringLiteral("ИНН / КПП : ") + Edit3->text() + QStringLiteral(" / ") + Edit4->text(),
      QStringLiteral("Юридическое имя : ") + Edit7->text(),
      QStringLiteral("Юридический адрес : ") + Edit8->text(),
      QStringLiteral("Фактический адрес : ") + Edit9->text(),
      QStringLiteral("Руководитель : ") + Edit10->text(),
      QStringLiteral("Должность : ") + Edit13->text() + QStringLiteral(" Действующий на основании ") + Edit11->text(),
      QStringLiteral("Главный бухгалтер : ") + Edit18->text(),
      QStringLiteral("ОГРН : ") + Edit15->text() + QStringLiteral(" св-во: серия  ") + Edit12->text() +
          QStringLiteral(" №  ") + Edit21->text() + QStringLiteral(" дата  ") +
          app::shown_date(*DateTimePicker2).toString(app::kDateFormat),
      QStringLiteral("Банк : ") + Edit16->text(),
      QStringLiteral("Р/С : ") + Edit17->text(),
      QStringLiteral("К/С : ") + Edit1->text(),
      QStringLiteral("БИК : ") + Edit19->text(),
      QStringLiteral("ИФНС головное : ") + ComboBox4->currentText() + u' ' + ComboBox5->currentText(),
      QStringLiteral("Дополнительная информация : ") + Edit14->text(),
  };
  // A local with the card as its parent: it is destroyed when the function returns, before the
  // card, so the parent does not delete it.
  app::TInfo info(this);
  for (const QString& line : lines) info.add_line(line);
  tdm_.dialogs().show_modal(info);
}

}  // namespace forms
