// The contract card's jumps into the reference books (F10 on its lookups: the operator adds an
// entry, the lookup is read again with its default) and the summary of the inspectorate (F11).

#include "app/Info_.h"
#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "forms/dogovor_/address_panel.h"
#include "forms/dogovor_/contract_header.h"
#include "forms/dogovor_/dogovor_.h"
#include "forms/dogovor_/dogovor_sql.h"
#include "forms/dogovor_/register_panel.h"
#include "forms/spravochnik_/add_reference_entry.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>

namespace forms {

// Connects F10 on each lookup to the tab of the reference book that holds its entries. The boxes
// belong to the panels, so the panels must exist before this runs.
void Tdogovor::connect_jumps() {
  // box is where F10 is pressed, combo and companion are the lookups handed on to
  // add_reference_entry, and after is an optional step for lists that depend on the new choice.
  auto jump = [this](QWidget* box, app::LookupCombo* combo, QWidget* companion, int tab,
                     std::function<void()> after = {}) {
    // The handler runs long after this function has returned, so it captures the arguments by
    // value; references to them would dangle.
    app::on_key(box, Qt::Key_F10, [this, combo, companion, tab, after] {
      app::guarded(tdm_.dialogs(), [&] {
        add_reference_entry(tdm_, *combo, companion, tab, this);
        // Reached only when add_reference_entry returns normally; an exception skips the
        // follow-up. An empty std::function must not be called, hence the test.
        if (after) after();
      });
    });
  };
  jump(address->ComboBox13, address->ComboBox13, address->ComboBox14, kStreetTab);
  // Pseudonym and subdivision are handled as a pair: F10 in either box passes ComboBox15 as the
  // lookup and ComboBox16 as its companion, and only the tab differs.
  jump(header->ComboBox16, header->ComboBox15, header->ComboBox16, kSubdivisionTab);
  jump(header->ComboBox15, header->ComboBox15, header->ComboBox16, kPseudonymTab);
  jump(address->ComboBox11, address->ComboBox11, nullptr, kTownTab);
  jump(header->ComboBox6, header->ComboBox6, nullptr, kStatusTab);
  jump(address->ComboBox9, address->ComboBox9, nullptr, kActivityTab);
  jump(header->ComboBox7, header->ComboBox7, nullptr, kContractTypeTab);
  jump(address->ComboBox10, address->ComboBox10, nullptr, kTradePointTab);
  jump(header->ComboBox5, header->ComboBox5, nullptr, kMasterTab);
  // Another tariff may have been chosen by the jump, so what depends on it is loaded again.
  jump(header->ComboBox4, header->ComboBox4, nullptr, kTariffTab, [this] { load_tariffs(); });
  address->ComboBox17->setToolTip(QStringLiteral("F10-добавление новой записи; F11-информация по налоговой;"));
  app::on_key_down(address->ComboBox17, [this](int key) { return ComboBox17KeyDown(key); });
  // F10 in the СО hologram opens the passport window's hologram page (linked_windows.cpp).
  app::on_key_down(kkm->Edit2, [this](int key) { return Edit2KeyDown(key); });
}

// Picks the operation first and runs it in one guarded call. The result tells whether the key was
// taken: true for F10 and F11 even if the operation was broken off, false for other keys, which do
// nothing here.
bool Tdogovor::ComboBox17KeyDown(int key) {
  std::function<void()> operation;
  if (key == Qt::Key_F10)
    operation = [this] {
      add_reference_entry(tdm_, *address->ComboBox17, address->ComboBox18, kInspectorateTab, this);
    };
  else if (key == Qt::Key_F11)
    operation = [this] { show_ifns_info(); };
  else
    return false;
  app::guarded(tdm_.dialogs(), operation);
  return true;
}

// Shows the first row found for the chosen inspectorate, one line per field. With no row the list
// stays empty and the window opens without lines.
void Tdogovor::show_ifns_info() {
  IBSQL1.execute(dogovor_sql::kInspectorateInfo, {address->ComboBox17->id_or_stop()});
  QStringList lines;
  if (IBSQL1.fetch()) {
    lines = {
        QStringLiteral(" ИФНС ") + IBSQL1.text("ifnsname") + QStringLiteral(" г. ") + IBSQL1.text("cityname"),
        QStringLiteral(" Адрес: ") + IBSQL1.text("ifnsadres"),
        QStringLiteral(" Телефон: ") + IBSQL1.text("ifnstelefon"),
        QStringLiteral(" Приемные дни: ") + IBSQL1.text("ifnsworkdate"),
        QStringLiteral(" Инспектор: ") + IBSQL1.text("ifnsinspektor"),
        QStringLiteral(" ИНН: ") + IBSQL1.text("ifnsinn"),
        QStringLiteral(" Доп. Информация: ") + IBSQL1.text("ifnspropert"),
    };
  }
  // The texts are already copied into lines, so the statement is released before the modal window
  // opens; the card's searches use the same IBSQL1.
  IBSQL1.close();
  app::TInfo info(this);
  for (const QString& line : lines) info.add_line(line);
  tdm_.dialogs().show_modal(info);
}

}  // namespace forms
