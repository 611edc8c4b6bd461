// Saving the contract on the card: the required selections, the soft input check, the question
// that ends the contract holding the register, the insert or update, and the register's link.
//
// Every question comes first; then the new or changed contract, the end of the holding contract
// and the link are one unit of work, committed together or not at all. Inside it the number is
// checked to be still free and the link is written only while the register is still held by the
// contract the question named.

#include "app/optional_date.h"
#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/input_limits.h"
#include "app/lookup_combo.h"
#include "app/number_checks.h"
#include "app/writing.h"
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

namespace forms {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kAddCaption = QStringLiteral("Добавление нового договора");
const QString kNotAdded = QStringLiteral("Новый договор не добавлен");
const QString kNotChanged = QStringLiteral("Договор не изменен");
const QString kNumberTaken = QStringLiteral("Такой договор уже есть!");

// The contract that holds a register, read once for both the "is it this one" test and the
// question that ends it. dogid 0: no contract row holds the register.
struct Holder {
  int held_by = 0;  // kkmdogovorid of the register as read
  int dogid = 0;
  qint64 number = 0;
  qint64 suffix = 0;
  QString question;
};

// The model and factory number on screen, as the question names the register.
QString register_name(const RegisterPanel& kkm) {
  return kkm.ComboBox8->currentText() + QStringLiteral(" зав. № ") + kkm.Edit8->text() + kkm.Edit7->text();
}

Holder read_holder(db::Statement& sql, int kkm_id, const QString& register_name) {
  Holder holder;
  sql.execute(dogovor_sql::kHolderOfRegister, {kkm_id});
  const int dogid = sql.fetch() ? static_cast<int>(sql.integer(0)) : 0;
  sql.close();
  holder.held_by = dogid;
  if (dogid < 1) return holder;
  sql.execute(dogovor_sql::kHoldingContract, {dogid});
  if (!sql.fetch()) {
    sql.close();
    return holder;
  }
  holder.dogid = dogid;
  holder.number = sql.integer("dognum");
  holder.suffix = sql.integer("dognumsuff");
  holder.question =
      QStringLiteral("С ККМ ") + register_name + kCrLf + QStringLiteral("есть действующий договор № ") +
      sql.text("dognum") + QLatin1Char('/') + sql.text("dognumsuff") + QStringLiteral("с клиентом ") +
      sql.text("typeformshortname") + QLatin1Char(' ') + sql.text("klientname") + QStringLiteral(" ИНН ") +
      sql.text("klientinn") + kCrLf + QStringLiteral("адрес ") + sql.text("streetsokr") + QStringLiteral(". ") +
      sql.text("streetname") + QStringLiteral(" д. ") + sql.text("doghous") + kCrLf + sql.text("dogdescription") +
      QLatin1Char('.') + kCrLf + QStringLiteral("Статус договора будет \"рассторжение\". Продолжить?");
  sql.close();
  return holder;
}

// Asks whether to end the holding contract; stops the operation on any answer but Yes. Returns
// the contract to end, 0 when none holds the register.
int agreed_to_end(app::Dialogs& dialogs, const Holder& holder, const QString& not_written) {
  if (holder.dogid < 1) return 0;
  if (!app::confirm_write(dialogs, holder.question, kAddCaption, not_written)) throw app::Stop::silent();
  return holder.dogid;
}

// "Укажите секцию" only when the group has subdivisions and none is chosen; a group without any
// writes DOGSEKTION -1.
void require_section(app::LookupCombo& sections) {
  if (sections.count() > 0) app::require_choice(sections, QStringLiteral("Укажите секцию"));
}

}  // namespace

void Tdogovor::check_required_lookups() {
  app::require_choices({{address->ComboBox13, "Укажите улицу"},
                           {header->ComboBox3, "Укажите клиента"},
                           {header->ComboBox4, "Укажите тариф"},
                           {header->ComboBox6, "Укажите статус договора"},
                           {header->ComboBox5, "Укажите мастера"},
                           {header->ComboBox7, "Укажите тип договора"},
                           {header->ComboBox15, "Укажите псевдоним"},
                           {address->ComboBox9, "Укажите вид деятельности"},
                           {address->ComboBox10, "Укажите тип торговой точки"},
                           {address->ComboBox11, "Укажите город"},
                           {address->ComboBox17, "Укажите ИФНС"}});
}

// Lists what is missing or malformed and lets the operator decide. What the operator typed stays
// as typed; only an empty field becomes its "0" placeholder. A refused read shows failure.
bool Tdogovor::check_contract_input(const QString& failure) {
  for (QLineEdit* edit : {kkm->Edit1, kkm->Edit2, address->Edit3, kkm->Edit4, kkm->Edit5, kkm->Edit6, kkm->Edit7,
                          kkm->Edit8, kkm->Edit9})
    edit->setText(edit->text().trimmed());
  missing_data = false;
  QString problems;
  auto problem = [&problems](const char* line) { problems += QString::fromUtf8(line) + kCrLf; };
  auto placeholder = [](QLineEdit* edit) {
    const bool empty = edit->text().isEmpty() || edit->text() == QLatin1String("0");
    if (empty) edit->setText(QStringLiteral("0"));
    return empty;
  };
  // Whether the statement finds a row; a missing one is a problem and missing data.
  auto exists = [this, &problem](const QString& sql, const std::vector<db::Param>& params, const char* line) {
    IBSQL1.execute(sql, params);
    const bool found = IBSQL1.fetch();
    const int id = found ? static_cast<int>(IBSQL1.integer(0)) : 0;
    IBSQL1.close();
    if (!found) {
      problem(line);
      missing_data = true;
    }
    return id;
  };

  if (header->ComboBox3->count() == 0) problem("Не введен клиент");
  if (placeholder(address->Edit10)) problem("Не введен дом");
  if (placeholder(address->Edit11)) problem("Не введен телефон");
  if (address->Edit12->text().isEmpty() ||
      address->Edit12->text().compare(QStringLiteral("не задано"), Qt::CaseInsensitive) == 0) {
    address->Edit12->clear();
    problem("Не введено место установки");
  }
  if (placeholder(address->Edit3)) problem("Не введен КПП");
  if (address->Edit3->text().size() != 9) problem("Не правильно введен КПП");

  app::read_for_write(tdm_, failure, [&] {
    found_register = exists(dogovor_sql::kRegisterByNumber, {kkm->Edit7->text(), kkm->Edit8->text(), model_id()},
                            "Нет такого ККМ в базе данных");
    exists(dogovor_sql::kHologramByNumber, {kkm->Edit1->text(), QStringLiteral("GR")},
           "Нет такой  голограммы ГР в базе данных");
    exists(dogovor_sql::kHologramByNumber, {kkm->Edit2->text(), QStringLiteral("SO")},
           "Нет такой  голограммы СО в базе данных");
    exists(dogovor_sql::kPassportByNumber, {kkm->Edit9->text(), kkm->Edit6->text()}, "Нет такого № ПВ в базе данных");
    IBSQL1.execute(dogovor_sql::kModelHasEklz, {model_id()});
    const bool with_eklz = IBSQL1.fetch() && IBSQL1.integer(0) == 1;
    IBSQL1.close();
    if (with_eklz)
      exists(dogovor_sql::kEklzByNumbers, {kkm->Edit4->text(), kkm->Edit5->text()}, "Нет такой ЭКЛЗ в базе данных");
  });

  return !app::write_anyway(tdm_.dialogs(), problems, app::kWriteQuestion);
}

std::vector<db::Param> Tdogovor::contract_values(int kkm_id, bool inserting) const {
  app::LookupCombo& sections = *header->ComboBox16;
  return {kkm_id,
          whole_number(header->ComboBox1->currentText()),
          whole_number(header->ComboBox2->currentText()),
          app::shown_date(*header->DateTimePicker1),
          address->ComboBox13->id_or_stop(),
          address->Edit10->text(),
          header->ComboBox5->id_or_stop(),
          header->ComboBox4->id_or_stop(),
          address->ComboBox11->id_or_stop(),
          address->Edit11->text(),
          address->Edit12->text(),
          address->ComboBox10->id_or_stop(),
          header->ComboBox3->id_or_stop(),
          header->ComboBox6->id_or_stop(),
          header->ComboBox7->id_or_stop(),
          inserting ? QStringLiteral(" ") : QStringLiteral("0"),
          header->ComboBox15->id_or_stop(),
          address->ComboBox9->id_or_stop(),
          sections.count() == 0 ? -1 : sections.id_or_stop(),
          address->Edit3->text(),
          header->Edit13->text(),
          address->Edit15->text(),
          address->Edit16->text(),
          address->CheckBox6->isChecked() ? 1 : 0,
          address->ComboBox17->id_or_stop()};
}

// The inputs in the order of contract_values, nullptr where the value is not typed.
void Tdogovor::limit_inputs() {
  const std::vector<QLineEdit*> inputs{
      nullptr, header->ComboBox1->lineEdit(), header->ComboBox2->lineEdit(), nullptr, nullptr,  // register..street
      address->Edit10, nullptr, nullptr, nullptr, address->Edit11, address->Edit12,              // house..place
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,                    // trade point..section
      address->Edit3, header->Edit13, address->Edit15, address->Edit16};                         // KPP..second line
  app::limit_to_marks(tdm_.database(), dogovor_sql::kInsertContract, inputs);
  app::limit_to_marks(tdm_.database(), dogovor_sql::kUpdateContract, inputs);
}

void Tdogovor::add_contract() {
  app::Dialogs& dialogs = tdm_.dialogs();
  check_required_lookups();
  require_section(*header->ComboBox16);
  if (!app::confirm_write(dialogs, QStringLiteral("Вы хотите добавить новый договор?"), kAddCaption, kNotAdded)) return;
  if (check_contract_input(app::kInsertFailed)) return app::tell_not_written(dialogs, kNotAdded);

  app::LookupCombo& number = *header->ComboBox1;
  app::LookupCombo& suffix = *header->ComboBox2;
  number.setEditText(office::int_text(number.currentText()));
  suffix.setEditText(office::int_text(suffix.currentText()));
  const std::vector<db::Param> number_and_suffix{whole_number(number.currentText()),
                                                 whole_number(suffix.currentText())};
  const auto number_taken = [&] {
    IBSQL1.execute(dogovor_sql::kContractByNumber, number_and_suffix);
    const bool taken = IBSQL1.fetch() && IBSQL1.integer(0) >= 1;
    IBSQL1.close();
    return taken;
  };
  bool taken = false;
  app::read_for_write(tdm_, app::kInsertFailed, [&] { taken = number_taken(); });
  if (taken) return app::tell_not_written(dialogs, kNumberTaken);
  if (missing_data) {
    dialogs.message(QStringLiteral("Не хватает данных для записи договора"), QStringLiteral("Ошибка \\ записи"),
                    app::Icon::Warning);
    return;
  }

  const int kkm_id = found_register;
  Holder holder;
  app::read_for_write(tdm_, app::kInsertFailed, [&] { holder = read_holder(IBSQL1, kkm_id, register_name(*kkm)); });
  const int to_end = agreed_to_end(dialogs, holder, kNotAdded);
  const int client = header->ComboBox3->id_or_stop();
  const std::vector<db::Param> values = contract_values(kkm_id, true);

  app::UnitOfWork unit(tdm_, app::kInsertFailed);
  // Another workstation may have written the number while the questions were open.
  unit.read([&] { taken = number_taken(); });
  if (taken) unit.fail(kNumberTaken, app::kWriteCancelledCaption, app::Icon::Warning);
  const int dogid = static_cast<int>(unit.insert_returning_key(IBSQL1, dogovor_sql::kInsertContract, values));
  if (to_end > 0) unit.execute_changing(IBSQL1, dogovor_sql::kEndContract, {tdm_.constants.dogfalse, to_end});
  link_kkm(dogid, kkm_id, client, holder.held_by, kNotAdded);
  unit.commit();
  dialogs.message(QStringLiteral("Новый договор добавлен"), QStringLiteral("Добавление записи"), app::Icon::Warning);
}

void Tdogovor::change_contract() {
  app::Dialogs& dialogs = tdm_.dialogs();
  check_required_lookups();
  require_section(*header->ComboBox16);
  if (!app::confirm_write(dialogs, QStringLiteral("Вы хотите изменить договор?"), QStringLiteral("Изменение договора"),
                          kNotChanged))
    return;
  if (check_contract_input(app::kUpdateFailed)) return app::tell_not_written(dialogs, kNotChanged);

  // The contract loaded on the card, never another one found by its number.
  const int dogid = loaded_contract;
  bool exists = false;
  int stored_register = 0;
  if (dogid > 0) {
    app::read_for_write(tdm_, app::kUpdateFailed, [&] {
      IBSQL1.execute(dogovor_sql::kRegisterOfContract, {dogid});
      exists = IBSQL1.fetch();
      if (exists) stored_register = static_cast<int>(IBSQL1.integer(0));
      IBSQL1.close();
    });
  }
  if (!exists) return app::tell_not_written(dialogs, QStringLiteral("Такого договора нет!"));

  // A register that is not found keeps the contract on the register it has.
  const int kkm_id = found_register > 0 ? found_register : stored_register;
  int to_end = 0;
  Holder holder;
  if (found_register > 0) {
    app::read_for_write(tdm_, app::kUpdateFailed,
                        [&] { holder = read_holder(IBSQL1, found_register, register_name(*kkm)); });
    // The contract being changed may hold the register itself: nothing to end then.
    if (holder.dogid != dogid) to_end = agreed_to_end(dialogs, holder, kNotChanged);
  }
  const int client = header->ComboBox3->id_or_stop();
  std::vector<db::Param> values = contract_values(kkm_id, false);
  values.push_back(dogid);

  app::UnitOfWork unit(tdm_, app::kUpdateFailed);
  // A contract deleted meanwhile is not changed: the update must touch its row.
  unit.execute_changing(IBSQL1, dogovor_sql::kUpdateContract, values);
  if (to_end > 0) unit.execute_changing(IBSQL1, dogovor_sql::kEndContract, {tdm_.constants.dogfalse, to_end});
  if (found_register > 0) link_kkm(dogid, found_register, client, holder.held_by, kNotChanged);
  unit.commit();
  dialogs.message(QStringLiteral("Договор изменен"), QStringLiteral("Изменение записи"), app::Icon::Warning);
}

// Part of the operation's unit. A register whose holder is no longer held_by was taken by
// another workstation meanwhile: the whole operation is undone and the operator told who holds
// it now.
void Tdogovor::link_kkm(int dogid, int kkm_id, int client, int held_by, const QString& not_written) {
  app::UnitOfWork unit(tdm_, app::kUpdateFailed);
  if (unit.execute(IBSQL1, dogovor_sql::kLinkRegister, {dogid, client, kkm_id, held_by}) > 0) return unit.commit();
  Holder now;
  unit.read([&] { now = read_holder(IBSQL1, kkm_id, register_name(*kkm)); });
  const QString held = now.dogid > 0 ? QStringLiteral("договору № %1/%2").arg(now.number).arg(now.suffix)
                                     : QStringLiteral("другому договору");
  unit.fail(QStringLiteral("ККМ ") + register_name(*kkm) + QStringLiteral(" тем временем привязан к ") + held +
                QStringLiteral(" на другом рабочем месте.") + kCrLf + not_written,
            app::kWriteCancelledCaption, app::Icon::Warning);
}

}  // namespace forms
