// The client card's checks and writes: add, change and clear.

#include "forms/klient_/klient_.h"

#include "app/clock.h"
#include "app/optional_date.h"
#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/number_checks.h"
#include "app/writing.h"
#include "forms/klient_/klient_sql.h"
#include "forms/links/client_list.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>

namespace forms {

namespace {

const QString kNotAdded = QStringLiteral("Новый клиент не добавлен");
const QString kNotChanged = QStringLiteral("Клиент не изменен");
const QString kWriteChanges = QStringLiteral("Записать измениения в базу данных?");
// Also stands for the КПП of a legal form without one and for the two columns the card has no
// field for.
const QString kPlaceholder = QStringLiteral("0");

// An empty field is written as the placeholder "0"; a typed value stays as typed, checked or not.
void fill_if_empty(QLineEdit* edit) {
  if (edit->text().isEmpty()) edit->setText(kPlaceholder);
}

}  // namespace

void TKlient::check_klient_lookups() {
  app::require_choices(
      {{ComboBox3, "Укажите форму собственности"}, {ComboBox2, "Укажите псевдоним"}, {ComboBox4, "Укажите ИФНС"}});
}

// Tidies the fields, gathers every finding into one report and asks the operator once at the end.
// The changes made to the fields, such as upper case, trimming and "0" placeholders, stay on the
// screen even when the answer is not to write.
bool TKlient::check_klient_input() {
  // Only these eight fields are put in upper case; Edit6, Edit13 and Edit14 are written just as
  // typed.
  for (QLineEdit* e : {Edit2, Edit7, Edit8, Edit9, Edit10, Edit11, Edit16, Edit18}) e->setText(e->text().toUpper());
  // Trimming comes before the checks so that a field holding only spaces counts as empty and the
  // length tests see the real digits.
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit15, Edit16,
                       Edit17, Edit18, Edit19, Edit21})
    e->setText(e->text().trimmed());

  QString report;
  // Returns the fault it was given, so a caller can report and then act on the same condition.
  const auto finding = [&report](bool fault, const QString& message) {
    if (fault) report += message + u'\n';
    return fault;
  };
  // Only reports; unlike too_short it puts no placeholder in the field, so an empty text is
  // written if the operator goes on.
  const auto missing = [&finding](QLineEdit* e, const char* message) {
    finding(e->text().isEmpty(), QString::fromUtf8(message));
  };
  // Fields that must hold more than one character.
  const auto too_short = [&finding](QLineEdit* e, const char* message) {
    // A single character such as "7" is reported but kept, while an empty field becomes "0". That
    // "0" is one character long too, so the next attempt reports the field again.
    if (finding(e->text().size() <= 1, QString::fromUtf8(message))) fill_if_empty(e);
  };

  missing(Edit2, "Не введен Название");
  if (finding(!app::inn_is_valid(Edit3->text()), QStringLiteral("Не правильно введен ИНН"))) fill_if_empty(Edit3);
  // isEnabledTo(this) looks at the field's state relative to the card, so a temporarily disabled
  // window is not mistaken for a form without КПП. In the disabled case any number left in the
  // field is replaced.
  if (!Edit4->isEnabledTo(this))
    Edit4->setText(kPlaceholder);  // a legal form without KPP
  else if (finding(Edit4->text().size() != 9, QStringLiteral("Не правильно введен КПП")))
    fill_if_empty(Edit4);
  const QString ogrn = Edit15->text();
  // The checksum is tested only for lengths of 13 or 15: twelve digits give the digit count
  // message alone, thirteen go on to ogrn_is_valid.
  if (ogrn.size() != 13 && ogrn.size() != 15) {
    finding(true, QStringLiteral("Не правильно введено количество цифр ОГРН"));
    fill_if_empty(Edit15);
  } else {
    finding(!app::ogrn_is_valid(ogrn), QStringLiteral("Не верна контрольная сумма ОГРН ") + ogrn);
  }
  missing(Edit7, "Не введен ЮрИмя");
  missing(Edit8, "Не введен ЮрАдрес");
  missing(Edit9, "Не введен ФактАдрес");
  missing(Edit10, "Не введен Руководитель");
  missing(Edit12, "Не введен Св-воСер");
  too_short(Edit21, "Не правильно введен Св-во№");
  missing(Edit16, "Не введен банк");
  too_short(Edit17, "Не введен Р/С");
  too_short(Edit19, "Не введен бик");
  // Filled before its length is taken, so an empty К/с becomes "0", has one character and is
  // reported for its digit count.
  fill_if_empty(Edit1);
  const QString ks = Edit1->text();
  // The checksum needs the БИК as well, so Edit19 is checked above and may already hold its
  // placeholder here.
  if (ks.size() == 20)
    finding(!app::ks_is_valid(ks, Edit19->text()), QStringLiteral("Не верна контрольная сумма КС ") + ks);
  else
    finding(true, QStringLiteral("Не правильно введено количество цифр КС"));

  return app::write_anyway(tdm_.dialogs(), report, kWriteChanges);
}

std::vector<db::Param> TKlient::written_values() const {
  // The order must match the column list in klient_sql.h, as values are bound to marks by
  // position: the fifth value, Edit2, goes to klientname. Any lookup without a choice stops the
  // write here.
  return {ComboBox3->id_or_stop(),
          ComboBox4->id_or_stop(),
          ComboBox5->id_or_stop(),
          ComboBox2->id_or_stop(),
          Edit2->text(),
          Edit3->text(),
          Edit4->text(),
          Edit5->text(),
          Edit7->text(),
          Edit8->text(),
          Edit9->text(),
          Edit10->text(),
          Edit11->text(),
          Edit18->text(),
          Edit12->text(),
          Edit21->text(),
          kPlaceholder,  // klientokved
          kPlaceholder,  // klientokpo
          Edit15->text(),
          Edit16->text(),
          Edit17->text(),
          Edit1->text(),
          Edit19->text(),
          Edit6->text(),
          Edit13->text(),
          Edit14->text(),
          CheckBox1->isChecked() ? 1 : 0,
          app::shown_date(*DateTimePicker2)};
}

void TKlient::refill_client_lists(int select_client_id) {
  // Filling replaces the combo's items, so the client is selected again only at the end, after the
  // other windows have been refilled with the same id.
  ComboBox1->fill(IBSQL1, klient_sql::kClients);
  for (links::ClientList* list : client_lists_) list->refill_clients(select_client_id);
  ComboBox1->select_id(select_client_id);
}

// ---------------------------------------------------------------------------------------------
// Add

void TKlient::Button3Click() {
  app::guarded(tdm_.dialogs(), [this] { add_klient(); });
}

void TKlient::add_klient() {
  app::Dialogs& dialogs = tdm_.dialogs();
  // Missing lookups and a duplicate INN are settled before the operator is asked anything.
  check_klient_lookups();
  bool exists = false;
  app::read_for_write(tdm_, app::kInsertFailed, [&] {
    // Trimmed here because check_klient_input, which trims the field itself, has not run yet;
    // stray spaces would hide an existing client.
    IBSQL1.execute(klient_sql::kClientByInn, {Edit3->text().trimmed()});
    // The key is read only if a row was fetched; no row means the INN is free.
    exists = IBSQL1.fetch() && IBSQL1.integer(0) >= 1;
    IBSQL1.close();
  });
  if (exists) {
    app::tell_not_written(dialogs, QStringLiteral("Такой клиент уже есть!"));
    return;
  }
  if (!app::confirm_write(dialogs, QStringLiteral("Вы хотите добавить нового клиента?"),
                          QStringLiteral("Добавление нового клиента"), kNotAdded))
    return;
  if (!check_klient_input()) {
    app::tell_not_written(dialogs, kNotAdded);
    return;
  }
  // The new row's own key: an INN shared with another client (or "0") names no one row.
  const int id = static_cast<int>(app::insert_and_commit(tdm_, IBSQL1, klient_sql::kInsert, written_values(), app::kInsertFailed));
  // Runs after the commit, so the lists read back from the database can contain the new client.
  refill_client_lists(id);
  dialogs.message(QStringLiteral("Новый клиент добавлен"), QStringLiteral("Добавление записи"), app::Icon::Warning);
}

// ---------------------------------------------------------------------------------------------
// Change

void TKlient::Button1Click() {
  app::guarded(tdm_.dialogs(), [this] { change_klient(); });
}

void TKlient::change_klient() {
  app::Dialogs& dialogs = tdm_.dialogs();
  if (!app::confirm_write(dialogs, QStringLiteral("Вы хотите изменить клиента?"), QStringLiteral("Изменение клиента"),
                          kNotChanged))
    return;
  // Here the confirmation comes first and the lookups after it, the reverse of add_klient.
  check_klient_lookups();
  // Must precede the INN comparison below, because it trims Edit3 and may put "0" there, and the
  // comparison uses that final text.
  if (!check_klient_input()) {
    app::tell_not_written(dialogs, kNotChanged);
    return;
  }
  // The INN identifies the client: the loaded client must hold the INN on the screen.
  const int id = ComboBox1->id_or_stop();
  bool holds = false;
  app::read_for_write(tdm_, app::kUpdateFailed, [&] {
    IBSQL1.execute(klient_sql::kClientHoldsInn, {id, Edit3->text()});
    holds = IBSQL1.fetch();
    IBSQL1.close();
  });
  // Example: client A is loaded, then B is picked in ComboBox1 without F3. The id is B's but the
  // INN is A's, no row matches, and A's data is not written over B. Editing the INN of a loaded
  // client stops here in the same way.
  if (!holds) throw app::Stop(QStringLiteral("Вы хотите изменить клиента который не загружен!"));
  std::vector<db::Param> values = written_values();
  // The update has 28 column marks followed by the one in its where clause, so the id has to be
  // the last value.
  values.emplace_back(id);
  app::write_and_commit(tdm_, IBSQL1, klient_sql::kUpdate, values, app::kUpdateFailed);
  dialogs.message(QStringLiteral("Данные клиента изменены"), QStringLiteral("Изменение записи"), app::Icon::Warning);
}

// ---------------------------------------------------------------------------------------------
// Clear

void TKlient::Button2Click() {
  // Works on the screen only and leaves the database alone. The combos keep their selections and
  // Edit14 its text.
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13,
                       Edit15, Edit16, Edit17, Edit18, Edit19, Edit21})
    e->clear();
  DateTimePicker2->setDate(app::today());
  CheckBox1->setChecked(true);
}

}  // namespace forms
