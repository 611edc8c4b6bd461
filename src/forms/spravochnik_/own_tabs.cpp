/*
 * Replaces single steps of the common tab pattern for three tabs: the street list needs a
 * condition, the version list depends on the model shown, and a tariff change needs an existing
 * row. ReferenceTab calls these overrides from its own load, add and change, and they run on the
 * statement it shares through context_.
 */
#include "forms/spravochnik_/own_tabs.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/writing.h"
#include "db/like.h"
#include "db/statement.h"
#include "forms/spravochnik_/spravochnik_sql.h"

#include <algorithm>

namespace forms::sprav {

namespace {
const QString kNoCondition = QStringLiteral("Укажите условие отбора.");
}

void StreetTab::require_name() const {
  if (text(QStringLiteral("Edit21")).isEmpty()) throw app::Stop(kNoCondition);
}

void StreetTab::load() {
  require_name();
  ReferenceTab::load();
}

void StreetTab::check_new_row() { require_name(); }

std::vector<db::Param> StreetTab::select_params() {
  return {db::like_starts(text(QStringLiteral("Edit21"))), text(QStringLiteral("ComboBox2"))};
}

void VersionSheetTab::load() {
  // The base load fills the model lookup ComboBox4, so its text can be read just after it.
  ReferenceTab::load();
  auto* versions = static_cast<app::LookupCombo*>(widget(QStringLiteral("ComboBox5")));
  versions->fill(context_.statement, spravochnik_sql::kVersionsOfModel, {text(QStringLiteral("ComboBox4"))}, "kktver",
                 "kktid");
}

bool TariffTab::may_change() {
  bool numeric = false;
  const int id = text(QStringLiteral("Edit56")).toInt(&numeric);
  // Text that is not an integer runs no query and is refused like a missing tariff.
  bool exists = false;
  if (numeric) {
    db::Statement& st = context_.statement;
    st.execute(spravochnik_sql::kTariffExists, {id});
    exists = st.fetch();
    st.close();
  }
  if (!exists) app::tell_not_written(context_.tdm.dialogs(), QStringLiteral("Такого тарифа нет!"));
  return exists;
}

void TariffTab::pick_template(QWidget* parent, const QString& folder) {
  const QString path = context_.tdm.dialogs().open_file(
      parent, QStringLiteral("Шаблон договора"), folder,
      QStringLiteral("Документы (*.doc *.docx *.dot *.dotx);;Все файлы (*)"), QStringLiteral("doc"));
  if (path.isEmpty()) return;
  // The templates folder is prepended again when the document is made: keep the bare name.
  const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
  set_text(QStringLiteral("Edit54"), path.mid(cut + 1));
}

}  // namespace forms::sprav
