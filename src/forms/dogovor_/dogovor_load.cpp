// Loading a contract onto the card: the contract row, its register with the register's parts,
// and its street.

#include "app/optional_date.h"
#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/show_ifns_city.h"
#include "forms/dogovor_/address_panel.h"
#include "forms/dogovor_/contract_header.h"
#include "forms/dogovor_/dogovor_.h"
#include "forms/dogovor_/dogovor_sql.h"
#include "forms/dogovor_/register_panel.h"
#include "forms/dogovor_/whole_number.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include <optional>

namespace forms {

// The columns of a contract that the card shows, read before the next statement runs.
struct Tdogovor::ContractRow {
  // Held by value, so the row survives closing the statement that show_contract's routines go on
  // to reuse. The integers other than dogid are keys to select or load by, not list positions.
  int dogid, kkm, street, master, tariff, town, trade_point, status, type, group, activity, section, inspectorate;
  QDate date;
  QString house, place, tel, kpp, info, op1, op2;
  bool op_checked;

  // The statement must stand on a fetched row. Columns are read by name, so both contract queries,
  // by client and by key, have to return all of these. Note that place comes from dogdescription
  // and info from dogdescr2.
  explicit ContractRow(const db::Statement& s)
      : dogid(static_cast<int>(s.integer("dogid"))),
        kkm(static_cast<int>(s.integer("dogkkmid"))),
        street(static_cast<int>(s.integer("dogstreetid"))),
        master(static_cast<int>(s.integer("dogmastid"))),
        tariff(static_cast<int>(s.integer("dogtaxid"))),
        town(static_cast<int>(s.integer("dogcityid"))),
        trade_point(static_cast<int>(s.integer("dogtypettid"))),
        status(static_cast<int>(s.integer("dogstatusid"))),
        type(static_cast<int>(s.integer("dogtypeid"))),
        group(static_cast<int>(s.integer("dogdescrid"))),
        activity(static_cast<int>(s.integer("dogtypedescrid"))),
        section(static_cast<int>(s.integer("dogsektion"))),
        inspectorate(static_cast<int>(s.integer("dogifnsid"))),
        date(s.date("dogdate")),
        house(s.text("doghous")),
        place(s.text("dogdescription")),
        tel(s.text("dogtel")),
        kpp(s.text("dogkpp")),
        info(s.text("dogdescr2")),
        op1(s.text("dogop1")),
        op2(s.text("dogop2")),
        op_checked(s.integer("dogopchecked") != 0) {}
};

// Finds the contract by the texts in the boxes as load_dognum leaves them, not as they were on
// entry. A caller that wants the typed numbers must remember them first, as NumberKeyDown does for
// F3.
void Tdogovor::load_dogovor(int client) {
  app::LookupCombo& number = *header->ComboBox1;
  app::LookupCombo& suffix = *header->ComboBox2;
  if (header->ComboBox3->currentText().isEmpty()) throw app::Stop(QStringLiteral("Укажите условие отбора."));
  if (number.currentText().isEmpty()) throw app::Stop(QStringLiteral("Укажите номер договора."));
  load_dognum();

  // The order is suffix, number, client. All three are integers, so a swap would compile and
  // quietly look for another contract.
  IBSQL1.execute(dogovor_sql::kContractOfClient,
                 {whole_number(suffix.currentText()), whole_number(number.currentText()), client});
  std::optional<ContractRow> row;
  if (IBSQL1.fetch()) row.emplace(IBSQL1);
  IBSQL1.close();
  if (!row || row->dogid <= 0) {
    // No contract is shown any more, so the key of the previous one must not remain. The number
    // and suffix go to 0, and the client's group and subdivisions are read again.
    loaded_contract = 0;
    number.setEditText(QStringLiteral("0"));
    suffix.setEditText(QStringLiteral("0"));
    tdm_.dialogs().message(QStringLiteral("Нет действующего договора с клиентом"),
                           QStringLiteral("Ошибка вывода данных"), app::Icon::None);
    load_client_descr();
    return;
  }
  show_contract(*row);
}

// A key that finds nothing gives a message and leaves the card and loaded_contract as they were.
// Client, number and suffix are read beside the row because ContractRow does not hold them.
void Tdogovor::open_contract(int contract_id) {
  IBSQL1.execute(dogovor_sql::kContractOfKey, {contract_id});
  std::optional<ContractRow> row;
  int client = 0, number = 0, suffix = 0;
  if (IBSQL1.fetch()) {
    row.emplace(IBSQL1);
    client = static_cast<int>(IBSQL1.integer("dogclientid"));
    number = static_cast<int>(IBSQL1.integer("dognum"));
    suffix = static_cast<int>(IBSQL1.integer("dognumsuff"));
  }
  IBSQL1.close();
  if (!row) {
    tdm_.dialogs().message(QStringLiteral("Нет такого договора"), QStringLiteral("Ошибка вывода данных"),
                           app::Icon::None);
    return;
  }
  // The client comes first, since load_dognum lists the numbers of the selected client, and the
  // remembered pair must be set before it. For contract 40 with suffix 2 the boxes then show 40
  // and 2, which show_contract reads back from them.
  header->ComboBox3->select_id(client);
  remembered_number = number;
  remembered_suffix = suffix;
  load_dognum();
  show_contract(*row);
}

// Expects the number and suffix boxes to show this contract already and IBSQL1 to be closed; both
// callers see to that. The plain fields come first, then the parts that need further queries.
void Tdogovor::show_contract(const ContractRow& c) {
  loaded_contract = c.dogid;

  header->ComboBox5->select_id(c.master);
  header->ComboBox6->select_id(c.status);
  header->ComboBox7->select_id(c.type);
  header->ComboBox4->select_id(c.tariff);
  address->ComboBox10->select_id(c.trade_point);
  address->ComboBox11->select_id(c.town);
  address->ComboBox17->select_id(c.inspectorate);
  address->ComboBox9->select_id(c.activity);
  address->Edit10->setText(c.house);
  address->Edit12->setText(c.place);
  address->Edit11->setText(c.tel);
  address->Edit3->setText(c.kpp);
  header->Edit13->setText(c.info);
  address->Edit15->setText(c.op1);
  address->Edit16->setText(c.op2);
  address->CheckBox6->setChecked(c.op_checked);
  app::show_date(*header->DateTimePicker1, c.date);

  load_kkm(c.kkm);
  load_street(c.street);
  // Kept before load_dognum empties both boxes, so that it can put the same contract back after
  // refilling the lists.
  remembered_number = whole_number(header->ComboBox1->currentText());
  remembered_suffix = whole_number(header->ComboBox2->currentText());

  load_dognum();
  app::show_ifns_city(tdm_, *address->ComboBox17, *address->ComboBox18, app::NoIfns::WhenListEmpty);
  // Selects the client's present group and the last of its subdivisions, so the contract's own
  // values have to follow. They go in the order group, list, section, because a section can be
  // selected only once its group's list is loaded.
  load_client_descr();
  header->ComboBox15->select_id(c.group);
  load_subdescr();
  header->ComboBox16->select_id(c.section);
  // A pseudonym without subdivisions leaves its contracts no section to select.
  const bool none_to_select = c.section <= 0 && header->ComboBox16->count() == 0;
  // Section 0 with an empty list passes silently. Section 7 with an empty list brings the message,
  // and if the list has entries but none became selected, the message is followed by selecting the
  // first, which may differ from what the contract stores.
  if (!header->ComboBox16->has_choice() && !none_to_select) {
    tdm_.dialogs().message(QStringLiteral("Ошибка при выборе секции! Данные не введены."),
                           QStringLiteral("Ошибка загрузки"), app::Icon::Error);
    if (header->ComboBox16->count() > 0) header->ComboBox16->setCurrentIndex(0);
  }
  sync_tariff_wording();
}

// The panel is emptied first: a register that is not found, or a part of it that is missing,
// leaves no value of the register shown before.
void Tdogovor::load_kkm(int kkm_id) {
  kkm->clear();
  IBSQL1.execute(dogovor_sql::kRegister, {kkm_id});
  if (!IBSQL1.fetch()) {
    IBSQL1.close();
    return;
  }
  kkm->Edit7->setText(IBSQL1.text("kkmnum"));
  kkm->Edit8->setText(IBSQL1.text("kkmnumstring"));
  // An invalid date is not passed on, so the editor keeps what clear() gave it. The other dates of
  // the register are treated alike.
  if (const QDate made = IBSQL1.date("kkmdate"); made.isValid()) kkm->DateTimePicker3->setDate(made);
  kkm->CheckBox1->setChecked(IBSQL1.integer("kkmdatebool") != 0);
  const int model = static_cast<int>(IBSQL1.integer("kktid"));
  kkm->Edit14->setText(IBSQL1.text("kktformular"));
  kkm->Edit4->setText(IBSQL1.text("eklzrn"));
  kkm->Edit5->setText(IBSQL1.text("eklzzn"));
  if (const QDate active = IBSQL1.date("eklzdate"); active.isValid()) kkm->DateTimePicker2->setDate(active);
  // The keys of the parts are copied out now because the queries below reuse the statement and
  // this row is gone once it is closed.
  const int so = static_cast<int>(IBSQL1.integer("kkmsoid"));
  const int gr = static_cast<int>(IBSQL1.integer("kkmgpid"));
  const int passport = static_cast<int>(IBSQL1.integer("kkmverpaspid"));
  IBSQL1.close();
  kkm->ComboBox8->select_id(model);
  // Selecting the model from code does not emit activated, so the letters' field has to be shown
  // or hidden explicitly.
  show_kkm_string();

  auto hologram = [this](int id, QLineEdit* number, QDateEdit* year) {
    IBSQL1.execute(dogovor_sql::kHologram, {id});
    if (IBSQL1.fetch()) {
      number->setText(IBSQL1.text(0));
      if (const QDate d = IBSQL1.date(1); d.isValid()) year->setDate(d);
    }
    IBSQL1.close();
  };
  // The pairing of fields must agree with contract_document_values, which reads the SO hologram
  // from Edit2 and the GR one from Edit1. An id without a row leaves its pair of fields as
  // cleared.
  hologram(so, kkm->Edit2, kkm->DateTimePicker5);
  hologram(gr, kkm->Edit1, kkm->DateTimePicker4);

  IBSQL1.execute(dogovor_sql::kPassport, {passport});
  if (IBSQL1.fetch()) {
    kkm->Edit9->setText(IBSQL1.text(0));
    kkm->Edit6->setText(IBSQL1.text(1));
    if (const QDate d = IBSQL1.date(2); d.isValid()) kkm->DateTimePicker7->setDate(d);
  }
  IBSQL1.close();
  // Runs last, when both EKLZ numbers and the other fields are in place. A register that was not
  // found returns earlier and does not get here.
  kkm->color_eklz_numbers();
}

// Leaves the street box with just the contract's street, under the id passed in, in place of any
// longer list. If the street is not found the box is emptied and the kind stays; a kind missing
// from its list also leaves the former one selected.
void Tdogovor::load_street(int street_id) {
  IBSQL1.execute(dogovor_sql::kStreet, {street_id});
  const bool found = IBSQL1.fetch();
  const QString name = found ? IBSQL1.text(0) : QString();
  const QString kind = found ? IBSQL1.text(2) : QString();
  IBSQL1.close();
  if (!found) {
    address->ComboBox13->clear_items();
    return;
  }
  address->ComboBox13->set_items({{name, street_id}});
  if (const int at = address->ComboBox14->findText(kind); at >= 0) address->ComboBox14->setCurrentIndex(at);
}

}  // namespace forms
