/*
 * Lists the acts of a passport window tab in the order or by the filter the operator picks. Each
 * tab describes itself as an ActList: its fields, its statements and its "nothing found" texts, so
 * one set of functions serves the replacement, zeroing and withdrawal tabs. set_up_act_list fills
 * the selector and ties Enter to list_acts, which turns the choice into a statement with
 * parameters, fills the acts combo and shows the count in the status bar.
 */
#include "forms/psapver_/act_lists.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/status_bar.h"
#include "forms/psapver_/eklz_tab.h"
#include "forms/psapver_/passport_routines.h"
#include "forms/psapver_/psapver_sql.h"
#include "forms/psapver_/withdrawal_tab.h"
#include "forms/psapver_/zero_act_tab.h"

#include <QDateEdit>

#include <stdexcept>

namespace forms::psapver {

namespace {

namespace sql = psapver_sql;

// The texts are given by position: client, model, register, contract, master, day, month, year.
// filter_of picks one by the chosen sort.
const ActMessages kEklzMessages{
    QStringLiteral("Нет актов замены ЭКЛЗ на текущего клиента!"),
    QStringLiteral("Нет актов замены ЭКЛЗ на текущую ККТ!"),
    QStringLiteral("Нет актов замены ЭКЛЗ на текущую ККМ!"),
    QStringLiteral("Нет актов замены ЭКЛЗ на текущий договор!"),
    QStringLiteral("Нет актов замены ЭКЛЗ на текущего мастера!"),
    QStringLiteral("Нет актов замены ЭКЛЗ на текущую дату!"),
    QStringLiteral("Нет актов замены ЭКЛЗ на текущую дату!"),
    QStringLiteral("Нет актов замены ЭКЛЗ на текущую дату!"),
};
// The fourth slot only keeps the later texts in place: this tab has no contract field, so its
// selector never offers that sort.
const ActMessages kZeroMessages{
    QStringLiteral("Нет актов обнуления на текущего клиента!"),
    QStringLiteral("Нет актов обнуления на текущую ККТ!"),
    QStringLiteral("Нет актов обнуления на текущую ККМ!"),
    QString(),
    QStringLiteral("Нет актов обнуления на текущего мастера!"),
    QStringLiteral("Нет актов обнуления на текущую дату!"),
    QStringLiteral("Нет актов обнуления на текущую дату!"),
    QStringLiteral("Нет актов обнуления на текущую дату!"),
};
const ActMessages kWithdrawalMessages{
    QStringLiteral("Нет актов на текущего клиента!"),
    QStringLiteral("Нет актов на текущую ККТ!"),
    QStringLiteral("Нет актов на текущую ККМ!"),
    QString(),
    QStringLiteral("Нет актов на текущего мастера!"),
    QStringLiteral("Нет актов на текущую дату!"),
    QStringLiteral("Нет актов на текущий месяц!"),
    QStringLiteral("Нет актов на текущую дату!"),
};

// The statement and the text are pointers into the tables the ActList refers to, which outlast a
// single listing; only the parameters are owned here.
struct Filter {
  const QString* sql;
  std::vector<db::Param> params;
  const QString* empty;
};

// A lookup filter: the field's selected id, or the stop with the focus on the field.
db::Param selected(app::LookupCombo* field, const char* missing) {
  app::require_choice(*field, QString::fromUtf8(missing));
  return field->id_or_stop();
}

// Turns a sort into the statement, its parameters and the text for an empty result. Stops with the
// focus on the field when the value it needs is missing.
Filter filter_of(const ActList& list, ActSort sort) {
  const sql::ActFilters& s = *list.sql;
  const ActMessages& m = *list.messages;
  const QDate date = list.date->date();
  switch (sort) {
    case ActSort::Client:
      return {&s.client, {selected(list.client, "Укажите клиента!")}, &m.client};
    case ActSort::Model:
      return {&s.model, {selected(list.model, "Укажите тип ККТ!")}, &m.model};
    case ActSort::Register:
      return {&s.kkm, {selected(list.kkm, "Укажите номер ККМ!")}, &m.kkm};
    case ActSort::Contract: {
      // Contracts are matched by the number as text, so a typed number works without being an
      // entry of the list.
      const QString number = list.contract->currentText();
      if (number.isEmpty()) {
        list.contract->setFocus();
        throw app::Stop(QStringLiteral("Укажите номер договора!"));
      }
      return {&s.contract, {number}, &m.contract};
    }
    case ActSort::Master:
      return {&s.master, {selected(list.master, "Укажите мастера !")}, &m.master};
    case ActSort::Day:
      // Day, month and year share one period statement with a first and a last date; a single day
      // passes the same date twice.
      return {&s.period, {date, date}, &m.day};
    case ActSort::Month: {
      const QDate first(date.year(), date.month(), 1);
      // The last day is one day before the next month's first, which handles month lengths and
      // leap years: 15.02.2024 gives 01.02.2024 to 29.02.2024.
      return {&s.period, {first, first.addMonths(1).addDays(-1)}, &m.month};
    }
    case ActSort::Year:
      return {&s.period, {year_start(date), year_end(date)}, &m.year};
    case ActSort::None:
      break;
  }
  // list_acts handles ActSort::None before calling, so getting here is a programming error, not
  // something to tell the operator as an app::Stop.
  throw std::logic_error("filter_of: no filter for all acts");
}

}  // namespace

QString count_text(int count) { return QStringLiteral("Всего записей ") + QString::number(count); }

ActList eklz_act_list(EklzTab& t) {
  // Filled by position, so the order must follow the ActList members; the seventh entry is the
  // contract field, which the other two tabs pass as nullptr.
  return {t.ComboBox63, t.ComboBox25, t.DateTimePicker4, t.ComboBox17, t.ComboBox23,
          t.ComboBox19, t.ComboBox32, t.ComboBox26,      &sql::kEklzActFilters, &kEklzMessages};
}

ActList zero_act_list(ZeroActTab& t) {
  return {t.ComboBox64, t.ComboBox15, t.DateTimePicker3, t.ComboBox28, t.ComboBox20,
          t.ComboBox14, nullptr,      t.ComboBox29,      &sql::kZeroActFilters, &kZeroMessages};
}

ActList withdrawal_act_list(WithdrawalTab& t) {
  return {t.ComboBox67, t.ComboBox62, t.DateTimePicker14, t.ComboBox42, t.ComboBox44,
          t.ComboBox43, nullptr,      t.ComboBox45,       &sql::kWithdrawalFilters, &kWithdrawalMessages};
}

void set_up_act_list(app::TDM& tdm, const ActList& list, QStatusBar& status_bar) {
  auto item = [](const char* text, ActSort sort) {
    // The enum value is stored as the entry's id, and list_acts casts it back.
    return app::LookupModel::Item{QString::fromUtf8(text), static_cast<int>(sort)};
  };
  std::vector<app::LookupModel::Item> items{item("НЕТ СОРТИРОВКИ", ActSort::None),
                                            item("ПО КЛИЕНТУ", ActSort::Client),
                                            item("ПО ККТ", ActSort::Model),
                                            item("ПО НОМЕРУ ККМ", ActSort::Register)};
  // Left out when the tab has no contract field, since filter_of would otherwise use a null
  // pointer.
  if (list.contract) items.push_back(item("ПО ДОГОВОРУ", ActSort::Contract));
  for (auto extra : {item("ПО МАСТЕРУ", ActSort::Master), item("ПО ДДММГГГГ", ActSort::Day),
                     item("ПО ММГГ", ActSort::Month), item("ПО ГГГГ ", ActSort::Year)})
    items.push_back(extra);
  list.selector->set_items(std::move(items));
  // The list is captured by value because the caller's ActList may be a temporary. The data module
  // and the status bar are captured by reference and must outlive the selector.
  app::on_key(list.selector, Qt::Key_Return, [&tdm, list, &status_bar] {
    app::guarded(tdm.dialogs(), [&] { list_acts(tdm, list, status_bar); });
  });
}

void list_acts(app::TDM& tdm, const ActList& list, QStatusBar& status_bar) {
  // The count is reset first, so a missing choice or a stop in filter_of leaves 0 there and not
  // the previous listing's number.
  app::set_status_panel(status_bar, 2, count_text(0));
  if (!list.selector->has_choice()) return;
  const auto sort = static_cast<ActSort>(list.selector->id_or_stop());
  app::LookupCombo& acts = *list.acts;
  if (sort == ActSort::None) {
    fill_act_list(tdm, acts, list.sql->all);
  } else {
    // Built before the combo is cleared: if a field is missing, the stop leaves the earlier acts
    // in the list.
    const Filter filter = filter_of(list, sort);
    // Cleared before the query, so old acts do not remain under a new filter if the reading fails.
    acts.clear_items();
    std::vector<app::LookupModel::Item> found = read_act_list(tdm, *filter.sql, filter.params);
    if (found.empty())
      tdm.dialogs().message(*filter.empty, QStringLiteral("Ошибка выполнения запроса"), app::Icon::Question);
    acts.set_items(std::move(found));
  }
  app::set_status_panel(status_bar, 2, count_text(acts.count()));
}

}  // namespace forms::psapver
