#pragma once
// The tabs with behaviour beyond the common pattern.

#include "forms/spravochnik_/reference_tab.h"

class QWidget;

namespace forms::sprav {

// "Улицы": lists only the streets whose name starts with Edit21, of the kind in ComboBox2.
class StreetTab : public ReferenceTab {
 public:
  using ReferenceTab::ReferenceTab;
  // Stops with "Укажите условие отбора." (the grid untouched) when Edit21 is empty.
  void load() override;

 protected:
  std::vector<db::Param> select_params() override;
  // A street without a name is refused with the same text.
  void check_new_row() override;

 private:
  void require_name() const;
};

// "Ведомость версий": the versions offered are those of the model shown when the tab loads.
class VersionSheetTab : public ReferenceTab {
 public:
  using ReferenceTab::ReferenceTab;
  void load() override;
};

// "Тариф": a change needs an existing tariff; "..." picks the contract template.
class TariffTab : public ReferenceTab {
 public:
  using ReferenceTab::ReferenceTab;
  // Puts the bare file name of the template chosen in folder into Edit54.
  void pick_template(QWidget* parent, const QString& folder);

 protected:
  bool may_change() override;
};

}  // namespace forms::sprav
