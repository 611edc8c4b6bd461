// The contract card's lists: the lookups with their defaults, the clients, the client's group
// and subdivisions, the contract numbers and suffixes, the streets.

#include "app/Udmss.h"
#include "app/client_entry.h"
#include "app/client_lists.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/reference_lists.h"
#include "app/show_ifns_city.h"
#include "db/like.h"
#include "forms/dogovor_/address_panel.h"
#include "forms/dogovor_/contract_header.h"
#include "forms/dogovor_/dogovor_.h"
#include "forms/dogovor_/dogovor_sql.h"
#include "forms/dogovor_/register_panel.h"
#include "forms/dogovor_/whole_number.h"

#include <QComboBox>
#include <QLineEdit>

namespace forms {

namespace {

// A contract number or suffix as the boxes show it.
QString number_text(const db::Statement& s) { return QString::number(s.integer(0)); }

}  // namespace

// The lists are filled one after another over the same statement, and each step that depends on a
// selection follows the list it needs. Filling a box from code does not emit activated, so the
// routines connected to that signal are called here explicitly.
void Tdogovor::load_lookups() {
  namespace lists = app::lists;
  app::fill_list(tdm_, *header->ComboBox15, IBSQL1, lists::kPseudonyms);

  load_tariffs();
  app::select_list_default(tdm_, *header->ComboBox4, lists::kTariffs);
  // load_tariffs has already matched the wording to its own selection, but the default chosen
  // since may be another tariff.
  sync_tariff_wording();

  app::fill_list(tdm_, *header->ComboBox5, IBSQL1, lists::kMasters);
  app::fill_list(tdm_, *header->ComboBox6, IBSQL1, lists::kContractStatuses);
  app::fill_list(tdm_, *header->ComboBox7, IBSQL1, lists::kContractTypes);
  app::fill_list(tdm_, *kkm->ComboBox8, IBSQL1, lists::kModels);
  show_kkm_string();
  app::fill_list(tdm_, *address->ComboBox9, IBSQL1, lists::kActivities);
  app::fill_list(tdm_, *address->ComboBox10, IBSQL1, lists::kTradePoints);
  app::fill_list(tdm_, *address->ComboBox11, IBSQL1, lists::kTowns);
  // The inspectorate's town box offers the same towns, so the items are copied instead of queried
  // again. Its final selection comes from show_ifns_city below, which needs both this list and the
  // inspectorates filled.
  address->ComboBox18->set_items(address->ComboBox11->items());
  address->ComboBox18->setCurrentIndex(address->ComboBox11->currentIndex());
  app::fill_list(tdm_, *address->ComboBox17, IBSQL1, lists::kInspectorates);
  app::show_ifns_city(tdm_, *address->ComboBox17, *address->ComboBox18, app::NoIfns::WhenListEmpty);
}

void Tdogovor::load_streets() {
  // The kind is set first because the street query takes it as its second parameter. Each call
  // puts the kind back to this default, and if the list lacks it, findText gives -1 and the box is
  // left without a selection.
  address->ComboBox14->setCurrentIndex(address->ComboBox14->findText(QStringLiteral("УЛ")));
  address->ComboBox13->fill(IBSQL1, app::lists::kStreetsStartingWith,
                            {db::like_starts(address->ComboBox13->currentText()), address->ComboBox14->currentText()});
}

// The opener's client: by its id when its box selects one, by the name typed there otherwise.
// A client not in use is looked for among every client whose name contains that name.
void Tdogovor::preselect_client() {
  app::LookupCombo& clients = *header->ComboBox3;
  app::fill_client_entries(clients, IBSQL1, app::lists::kActiveClient);
  // The app:: prefix is needed: inside the class the plain name finds this member function, which
  // hides the free one.
  app::preselect_client(tdm_.dialogs(), clients, IBSQL1, app::client_name_part(opener_.client_text()),
                        opener_.client_id());
}

// Fills with the helper's default query, where preselect_client asks for active clients. It does
// not restore a selection; refill_clients selects afterwards.
void Tdogovor::load_client(app::LookupCombo& combo) {
  app::fill_client_entries(combo, IBSQL1);
}

// Without clients this shows a message and returns normally, whereas load_dognum throws app::Stop,
// so a caller carries on after it. A client without a group row gets group 0.
void Tdogovor::load_client_descr() {
  if (header->ComboBox3->count() == 0) {
    tdm_.dialogs().message(QStringLiteral("В базе данных нет клиентов"), QStringLiteral("Ошибка ввода данных"),
                           app::Icon::Question);
    return;
  }
  IBSQL1.execute(app::lists::kClientGroup, {client_id()});
  const int group = IBSQL1.fetch() ? static_cast<int>(IBSQL1.integer(0)) : 0;
  // Closed before load_subdescr, which runs its own query on the same statement.
  IBSQL1.close();
  header->ComboBox15->select_id(group);
  load_subdescr();
}

// Without a chosen group the list is emptied, so no subdivision of the former group remains.
// Otherwise the last one is preselected; show_contract then replaces it with the contract's own.
void Tdogovor::load_subdescr() {
  app::LookupCombo& subdivisions = *header->ComboBox16;
  if (!header->ComboBox15->has_choice()) {
    subdivisions.clear_items();
    return;
  }
  subdivisions.fill(IBSQL1, app::lists::kSubdivisionsOfGroup, {header->ComboBox15->id_or_stop()});
  if (subdivisions.count() > 0) subdivisions.setCurrentIndex(subdivisions.count() - 1);
}

void Tdogovor::load_dognum() {
  app::LookupCombo& number = *header->ComboBox1;
  app::LookupCombo& suffix = *header->ComboBox2;
  if (header->ComboBox3->count() == 0) throw app::Stop(QStringLiteral("Нет клиента и нет договора"));
  // Zeroed before the check of the client's name, so that stop leaves 0 and 0 instead of another
  // contract's numbers. The stop for an empty client list comes earlier and leaves the boxes as
  // they were.
  number.clear_items();
  suffix.clear_items();
  number.setEditText(QStringLiteral("0"));
  suffix.setEditText(QStringLiteral("0"));
  if (header->ComboBox3->currentText().isEmpty()) throw app::Stop(QStringLiteral("Укажите условие отбора."));

  // The selected client's own contracts: two clients may share a name.
  number.fill(IBSQL1, dogovor_sql::kContractNumbersOfClient, {client_id()}, number_text, "dognum");
  if (number.count() == 0) {
    number.setEditText(QStringLiteral("0"));
  } else {
    // The ids in this list are the contract numbers themselves, so they compare directly with
    // remembered_number. The text has to be settled here because load_dognumsuff reads it to
    // choose the suffixes.
    for (const auto& item : number.items())
      if (item.id == remembered_number) number.setEditText(QString::number(remembered_number));
  }
  load_dognumsuff();
}

void Tdogovor::load_dognumsuff() {
  app::LookupCombo& number = *header->ComboBox1;
  app::LookupCombo& suffix = *header->ComboBox2;
  suffix.clear_items();
  if (number.currentText().isEmpty()) number.setEditText(QStringLiteral("0"));
  // The query receives the number alone, not the client, unlike the number list above.
  suffix.fill(IBSQL1, dogovor_sql::kSuffixesOfNumber, {whole_number(number.currentText())}, number_text,
              "dognumsuff");
  if (suffix.count() == 0) suffix.setEditText(QStringLiteral("0"));
  // The remembered pair is written last and wins over both the list and the 0 set above: with 12
  // and 3 remembered the boxes end as 12 and 3 even if the list is empty. The test is >= 0 because
  // 0 is a usable number and -1 means none. Callers wanting another number must change the
  // remembered one first.
  if (remembered_number >= 0) number.setEditText(QString::number(remembered_number));
  if (remembered_suffix >= 0) suffix.setEditText(QString::number(remembered_suffix));
}

// The tariffs and their contract templates, item for item; a selected tariff stays selected.
void Tdogovor::load_tariffs() {
  // Saved as an id before the lists are replaced, since a tariff may come back at another
  // position.
  const int selected = header->ComboBox4->id_or_zero();
  std::vector<app::LookupModel::Item> tariffs, wordings;
  IBSQL1.execute(dogovor_sql::kTariffsWithWording);
  while (IBSQL1.fetch()) {
    const int id = static_cast<int>(IBSQL1.integer(2));
    tariffs.push_back({IBSQL1.text(0), id});
    wordings.push_back({IBSQL1.text(1), id});
  }
  IBSQL1.close();
  // The wordings go in first. Replacing the tariffs can change their index and so trigger
  // sync_tariff_wording, which must then find the new wordings and not the old ones.
  header->ComboBox20->set_items(std::move(wordings));
  header->ComboBox4->set_items(std::move(tariffs));
  if (selected > 0) header->ComboBox4->select_id(selected);
  sync_tariff_wording();
}

// Pairs the boxes by position, which holds because load_tariffs fills both from the same rows in
// the same order. Sorting or filtering just one of them would put a wrong wording beside the
// tariff. No tariff, index -1, clears the wording too.
void Tdogovor::sync_tariff_wording() {
  header->ComboBox20->setCurrentIndex(header->ComboBox4->currentIndex());
}

// Without a model, or without a row for it, the count stays 0 and the letters' field is hidden.
// Hiding does not clear the field: contract_document_values still reads its text.
void Tdogovor::show_kkm_string() {
  int text_part = 0;
  if (kkm->ComboBox8->has_choice()) {
    IBSQL1.execute(dogovor_sql::kModelHasTextPart, {kkm->ComboBox8->id_or_stop()});
    if (IBSQL1.fetch()) text_part = static_cast<int>(IBSQL1.integer(0));
    IBSQL1.close();
  }
  kkm->Edit8->setVisible(text_part > 0);
}

}  // namespace forms
