/*
 * Describes the nineteen tabs of the reference books as data and makes a tab object for each. A
 * description holds the form's fields, the grid columns with the field each one feeds, and the SQL
 * texts with the fields that supply their parameters. ReferenceTab runs load, add, change and pick
 * from that data, so a class of its own is used just for the three tabs that behave differently.
 * The order of a field list is the order in which values are bound, with the id added last for an
 * update, so a list and its SQL text have to change together.
 */
#include "forms/spravochnik_/reference_tabs.h"

#include "app/street_types.h"
#include "forms/spravochnik_/own_tabs.h"
#include "forms/spravochnik_/spravochnik_sql.h"

namespace forms::sprav {

using namespace Qt::StringLiterals;
namespace sql = spravochnik_sql;

namespace {

// The id is read-only, so it comes from a picked row and not from typing; change() binds it as the
// key of the row to update.
Field id(const QString& name) { return text(name, u"ID"_s).read_only_field(); }

// The column with the row's key. pick() copies its cell into the given field; an empty field name
// leaves the column for display alone, as in model_version().
Column key(const QString& column, const QString& field) { return {u"ID"_s, 40, column, field}; }

// The plain pattern: each grid column names a field, so a row pick finds all it needs in the grid
// and pick_sql stays empty.
TabDescription city() {
  TabDescription t;
  t.index = 0;
  t.caption = u"Город"_s;
  t.id_field = u"Edit59"_s;
  t.fields = {id(u"Edit59"_s),
              text(u"Edit1"_s, u"Город"_s).trimmed(),
              text(u"Edit2"_s, u"Область"_s).trimmed(),
              text(u"Edit68"_s, u"Сокращение"_s).trimmed(),
              text(u"Edit69"_s, u"Полное наименование"_s).trimmed()};
  t.grid = {key(u"citiid"_s, u"Edit59"_s),
            {u"Город"_s, 180, u"cityname"_s, u"Edit1"_s},
            {u"Область"_s, 180, u"cityregion"_s, u"Edit2"_s},
            {u"Сокр."_s, 60, u"CITYTYPESHORT"_s, u"Edit68"_s},
            {u"Полное наименование"_s, 180, u"CITYTYPELONG"_s, u"Edit69"_s}};
  t.select_sql = sql::kCities;
  t.duplicate_sql = sql::kCityDuplicate;
  // Name and region are compared together, so a town of the same name in another region can still
  // be added.
  t.duplicate_key = {u"Edit1"_s, u"Edit2"_s};
  t.duplicate_warning = u"Такой город уже есть!"_s;
  t.insert_sql = sql::kCityInsert;
  t.insert_fields = {u"Edit1"_s, u"Edit69"_s, u"Edit68"_s, u"Edit2"_s};
  t.update_sql = sql::kCityUpdate;
  // The same four fields as in the insert, but the region Edit2 is bound second here and last
  // there. Copying one list over the other would put the region into the column of another text.
  t.update_fields = {u"Edit1"_s, u"Edit2"_s, u"Edit69"_s, u"Edit68"_s};
  return t;
}

// upper_trimmed() strips and upper-cases the texts on add, before the duplicate check: " альфа "
// is compared and written as "АЛЬФА".
TabDescription pseudonym() {
  TabDescription t;
  t.index = 1;
  t.caption = u"Псевдоним"_s;
  t.id_field = u"Edit60"_s;
  t.fields = {id(u"Edit60"_s),
              text(u"Edit3"_s, u"Имя"_s).upper_trimmed(),
              text(u"Edit4"_s, u"Телефон"_s).upper_trimmed(),
              text(u"Edit5"_s, u"Менеджер"_s).upper_trimmed(),
              text(u"Edit6"_s, u"Адрес"_s).upper_trimmed()};
  t.grid = {key(u"descrid"_s, u"Edit60"_s),
            {u"Псевдоним"_s, 200, u"descrname"_s, u"Edit3"_s},
            {u"Менеджер"_s, 160, u"descrmenedger"_s, u"Edit5"_s},
            {u"Телефон"_s, 120, u"descrtel"_s, u"Edit4"_s},
            {u"Адрес"_s, 220, u"descradres"_s, u"Edit6"_s}};
  t.select_sql = sql::kPseudonyms;
  t.duplicate_sql = sql::kPseudonymDuplicate;
  t.duplicate_key = {u"Edit3"_s};
  t.duplicate_warning = u"Такой псевдоним уже есть!"_s;
  t.insert_sql = sql::kPseudonymInsert;
  t.insert_fields = {u"Edit3"_s, u"Edit4"_s, u"Edit5"_s, u"Edit6"_s};
  t.update_sql = sql::kPseudonymUpdate;
  // The phone Edit4 is bound last here but second in the insert; the manager and the address move
  // up by one.
  t.update_fields = {u"Edit3"_s, u"Edit5"_s, u"Edit6"_s, u"Edit4"_s};
  return t;
}

// The grid shows the town by name, while the lookup is set by id. The town and region columns
// therefore feed no field, and the pick query supplies ifnsidcity; the other fields come straight
// from the grid cells.
TabDescription inspectorate() {
  TabDescription t;
  t.index = 2;
  t.caption = u"ИФНС"_s;
  t.id_field = u"Edit58"_s;
  // The town stays selected after a write, so the next office can be added for the same town
  // without choosing it again. limited(12) caps Edit72 at twelve digits.
  t.fields = {id(u"Edit58"_s),
              text(u"Edit7"_s, u"ИФНС"_s),
              lookup(u"ComboBox1"_s, u"Город"_s, sql::kTownsOfInspectorates, u"cityname"_s, u"citiid"_s)
                  .kept_after_write()
                  .picked_from(u"ifnsidcity"_s),
              digits(u"Edit72"_s, u"ИНН"_s).limited(12).trimmed(),
              text(u"Edit76"_s, u"Телефон"_s).trimmed(),
              text(u"Edit73"_s, u"Адрес"_s).trimmed(),
              text(u"Edit74"_s, u"Прием. дни"_s),
              text(u"Edit75"_s, u"Инспектор"_s).trimmed(),
              text(u"Edit77"_s, u"Доп. инф."_s).trimmed()};
  t.grid = {key(u"ifnsID"_s, u"Edit58"_s),
            {u"Наименование"_s, 200, u"ifnsname"_s, u"Edit7"_s},
            {u"Город"_s, 120, u"cityname"_s, {}},
            {u"Область"_s, 120, u"cityregion"_s, {}},
            {u"Адрес"_s, 220, u"IFNSADRES"_s, u"Edit73"_s},
            {u"Телефон"_s, 120, u"IFNSTELEFON"_s, u"Edit76"_s},
            {u"Приемные дни"_s, 140, u"IFNSWORKDATE"_s, u"Edit74"_s},
            {u"Инспектор"_s, 140, u"IFNSINSPEKTOR"_s, u"Edit75"_s},
            // An И and two Latin H, as the title always read.
            {u"ИHH"_s, 100, u"IFNSINN"_s, u"Edit72"_s},
            {u"Доп. Информация"_s, 200, u"IFNSPROPERT"_s, u"Edit77"_s}};
  t.select_sql = sql::kInspectorates;
  t.duplicate_sql = sql::kInspectorateDuplicate;
  // ComboBox1 gives the town's id here, so the same office name is accepted in another town. With
  // no town selected, add() stops while it reads this key, before a statement runs.
  t.duplicate_key = {u"Edit7"_s, u"ComboBox1"_s};
  t.duplicate_warning = u"Такая ИФНС уже есть!"_s;
  t.insert_sql = sql::kInspectorateInsert;
  t.insert_fields = {
      u"Edit7"_s, u"Edit72"_s, u"Edit76"_s, u"Edit73"_s, u"Edit75"_s, u"Edit74"_s, u"Edit77"_s, u"ComboBox1"_s};
  t.update_sql = sql::kInspectorateUpdate;
  // The phone Edit76 is bound next to last here but third in the insert; the town id closes both
  // lists, and in a change the row id follows it.
  t.update_fields = {
      u"Edit7"_s, u"Edit72"_s, u"Edit73"_s, u"Edit75"_s, u"Edit74"_s, u"Edit77"_s, u"Edit76"_s, u"ComboBox1"_s};
  t.pick_sql = sql::kInspectoratePick;
  return t;
}

TabDescription model() {
  TabDescription t;
  t.index = 3;
  t.caption = u"ККТ"_s;
  t.id_field = u"Edit61"_s;
  // On add the version is padded to two digits, so "1" is stored as "01", and the two counts
  // become "0" when left empty. A change does not repeat these steps.
  t.fields = {
      id(u"Edit61"_s),
      text(u"Edit8"_s, u"Наименование ККТ"_s).trimmed(),
      digits(u"Edit9"_s, u"Версия"_s).trimmed().padded(),
      digits(u"Edit26"_s, u"Количество знаков в числовой части номера"_s).limited(2).trimmed().zero_when_empty(),
      digits(u"Edit27"_s, u"Количество знаков в строковой части номера"_s).limited(2).trimmed().zero_when_empty(),
      check(u"CheckBox1"_s, u"В номере ККТ есть строковое значение"_s),
      check(u"CheckBox3"_s, u"ККМ с ЭКЛЗ"_s),
      text(u"Edit50"_s, u"Заводское обозначение "_s)};
  // The check boxes are set from their cells as well: "0" clears the box and "1" ticks it, so no
  // pick query is needed.
  t.grid = {key(u"kktID"_s, u"Edit61"_s),
            {u"Наименование ККТ"_s, 180, u"kktname"_s, u"Edit8"_s},
            {u"Сроковое значение"_s, 80, u"kktstring"_s, u"CheckBox1"_s},
            {u"Версия"_s, 60, u"kktver"_s, u"Edit9"_s},
            {u"Кол.цифр"_s, 60, u"kktnumcount"_s, u"Edit26"_s},
            {u"Кол.букв"_s, 60, u"kktstringcount"_s, u"Edit27"_s},
            {u"ЭКЛЗ"_s, 50, u"kkteklz"_s, u"CheckBox3"_s},
            {u"Формуляр"_s, 150, u"KKTFORMULAR"_s, u"Edit50"_s}};
  t.select_sql = sql::kModels;
  t.duplicate_sql = sql::kModelDuplicate;
  // Padding has happened by the time the key is read, so a typed "1" is compared as "01", the form
  // in which an earlier add stored it.
  t.duplicate_key = {u"Edit8"_s, u"Edit9"_s};
  t.duplicate_warning = u"Такой KKT уже есть!"_s;  // Latin KKT, as it always read
  t.insert_sql = sql::kModelInsert;
  t.insert_fields = {u"Edit8"_s, u"Edit9"_s, u"Edit50"_s, u"Edit26"_s, u"Edit27"_s, u"CheckBox3"_s, u"CheckBox1"_s};
  t.update_sql = sql::kModelUpdate;
  // Two pairs are reversed against the insert: Edit27 comes before Edit26, and CheckBox1 before
  // CheckBox3. Each pair holds values of one kind, so a mix-up would be easy to miss.
  t.update_fields = {u"Edit8"_s, u"Edit27"_s, u"Edit26"_s, u"CheckBox1"_s, u"CheckBox3"_s, u"Edit50"_s, u"Edit9"_s};
  return t;
}

TabDescription contract_status() {
  TabDescription t;
  t.index = 4;
  t.caption = u"Статус договора"_s;
  t.id_field = u"Edit62"_s;
  // The limits of 25 and 5 characters are set on the fields themselves, besides those that build()
  // takes from the written columns.
  t.fields = {id(u"Edit62"_s),
              text(u"Edit10"_s, u"Полное наименование"_s).limited(25).upper_trimmed(),
              text(u"Edit11"_s, u"Сокращение"_s).limited(5).upper_trimmed()};
  t.grid = {key(u"statusdogid"_s, u"Edit62"_s),
            {u"Полное наименование"_s, 200, u"statusdogname"_s, u"Edit10"_s},
            {u"Сокращение"_s, 100, u"statusdognameshort"_s, u"Edit11"_s}};
  t.select_sql = sql::kContractStatuses;
  t.duplicate_sql = sql::kContractStatusDuplicate;
  // Both texts form the key, so a status with the same full name and another abbreviation is a new
  // row.
  t.duplicate_key = {u"Edit10"_s, u"Edit11"_s};
  t.duplicate_warning = u"Такой статус договора уже есть!"_s;
  t.insert_sql = sql::kContractStatusInsert;
  t.insert_fields = {u"Edit10"_s, u"Edit11"_s};
  t.update_sql = sql::kContractStatusUpdate;
  t.update_fields = {u"Edit10"_s, u"Edit11"_s};
  return t;
}

// Edit21 and ComboBox2 serve twice: they hold the row to add, and StreetTab passes them to the
// select as the condition of the list. After an add the reload therefore lists the streets that
// begin with the name just written. There is no update text, so streets can be listed and added
// here but not changed.
TabDescription street() {
  TabDescription t;
  t.index = kStreetTab;
  t.caption = u"Улицы"_s;
  t.id_field = u"Edit35"_s;
  // The initial "АБ" gives the first load its condition; with an empty name StreetTab::load()
  // would stop before the grid is filled.
  t.fields = {
      id(u"Edit35"_s),
      text(u"Edit21"_s, u"Название"_s).initially(u"АБ"_s).upper_trimmed().picked_from(u"streetname"_s),
      choice(u"ComboBox2"_s, u"Сокращение"_s, app::kStreetTypes, app::kDefaultStreetType).picked_from(u"streetsokr"_s)};
  // Name and kind feed no field from the grid. The pick query sets both from streetname and
  // streetsokr, by the id that the first column has just put into Edit35.
  t.grid = {key(u"streetid"_s, u"Edit35"_s),
            {u"Наименование"_s, 220, u"streetname"_s, {}},
            {u"Сокращение"_s, 100, u"streetsokr"_s, {}}};
  t.select_sql = sql::kStreets;
  // The same name and kind: a name that only begins another street's (ЛЕНИНА beside
  // ЛЕНИНАБАД) is a street of its own.
  t.duplicate_sql = sql::kStreetDuplicate;
  t.duplicate_key = {u"Edit21"_s, u"ComboBox2"_s};
  t.duplicate_warning = u"Такая улица уже есть!"_s;
  t.insert_sql = sql::kStreetInsert;
  t.insert_fields = {u"Edit21"_s, u"ComboBox2"_s};
  t.pick_sql = sql::kStreetPick;
  return t;
}

TabDescription activity() {
  TabDescription t;
  t.index = 6;
  t.caption = u"Вид деятельности"_s;
  t.id_field = u"Edit36"_s;
  // The classifier accepts digits but is not marked number(), so it is bound as text and "01"
  // reaches the statement with its leading zero.
  t.fields = {id(u"Edit36"_s),
              text(u"Edit12"_s, u"Вид деятельности"_s).upper_trimmed(),
              digits(u"Edit13"_s, u"Классификатор"_s).upper_trimmed()};
  t.grid = {key(u"typedescID"_s, u"Edit36"_s),
            {u"Наименование"_s, 260, u"typedescform"_s, u"Edit12"_s},
            {u"Область применения"_s, 140, u"typedescdesc"_s, u"Edit13"_s}};
  t.select_sql = sql::kActivities;
  t.duplicate_sql = sql::kActivityDuplicate;
  // The name alone decides: an activity with a known name is refused even when its classifier is a
  // new one.
  t.duplicate_key = {u"Edit12"_s};
  t.duplicate_warning = u"Такой вид деятельности уже есть!"_s;
  t.insert_sql = sql::kActivityInsert;
  // The classifier is bound before the name, the reverse of the form; the update keeps the same
  // order.
  t.insert_fields = {u"Edit13"_s, u"Edit12"_s};
  t.update_sql = sql::kActivityUpdate;
  t.update_fields = {u"Edit13"_s, u"Edit12"_s};
  return t;
}

TabDescription contract_type() {
  TabDescription t;
  t.index = 7;
  t.caption = u"Тип договора"_s;
  t.id_field = u"Edit37"_s;
  // Edit20 is filled with "0" when empty, on add as well as before a change, and number() binds it
  // as an integer: "" ends as 0 and "15" as 15.
  t.fields = {id(u"Edit37"_s),
              text(u"Edit19"_s, u"Наименование"_s).upper_trimmed(),
              digits(u"Edit20"_s, u"Прайс"_s).zero_when_empty().zero_before_change().number()};
  t.grid = {key(u"typedogid"_s, u"Edit37"_s),
            {u"Наименование"_s, 260, u"typedogname"_s, u"Edit19"_s},
            {u"Прайс"_s, 80, u"typedogprice"_s, u"Edit20"_s}};
  t.select_sql = sql::kContractTypes;
  t.duplicate_sql = sql::kContractTypeDuplicate;
  // Edit20 takes no part in the comparison, so a known name with another number is still a
  // duplicate.
  t.duplicate_key = {u"Edit19"_s};
  t.duplicate_warning = u"Такой тип договора уже есть!"_s;
  t.insert_sql = sql::kContractTypeInsert;
  t.insert_fields = {u"Edit19"_s, u"Edit20"_s};
  t.update_sql = sql::kContractTypeUpdate;
  t.update_fields = {u"Edit19"_s, u"Edit20"_s};
  return t;
}

// A row holds one name beside its id, so Edit14 serves as duplicate key, insert list and update
// list. A change binds the name first and the id from Edit38 second.
TabDescription trade_point() {
  TabDescription t;
  t.index = 8;
  t.caption = u"Тип торговой точки"_s;
  t.id_field = u"Edit38"_s;
  t.fields = {id(u"Edit38"_s), text(u"Edit14"_s, u"Тип торговой точки"_s).upper_trimmed()};
  t.grid = {key(u"typettid"_s, u"Edit38"_s), {u"Наименование"_s, 260, u"typettname"_s, u"Edit14"_s}};
  t.select_sql = sql::kTradePoints;
  t.duplicate_sql = sql::kTradePointDuplicate;
  t.duplicate_key = {u"Edit14"_s};
  t.duplicate_warning = u"Такая торговая точка уже есть!"_s;
  t.insert_sql = sql::kTradePointInsert;
  t.insert_fields = {u"Edit14"_s};
  t.update_sql = sql::kTradePointUpdate;
  t.update_fields = {u"Edit14"_s};
  return t;
}

// The check box is bound as 1 or 0 in both writes and is set again from its grid cell on a row
// pick, so the grid is enough to fill the form.
TabDescription legal_form() {
  TabDescription t;
  t.index = 9;
  t.caption = u"Форма деятельности"_s;
  t.id_field = u"Edit39"_s;
  t.fields = {id(u"Edit39"_s),
              text(u"Edit15"_s, u"Сокращение"_s).upper_trimmed(),
              text(u"Edit16"_s, u"Полное наименование"_s).upper_trimmed(),
              check(u"CheckBox2"_s, u"Устав"_s)};
  t.grid = {key(u"typeformID"_s, u"Edit39"_s),
            {u"Сокращение"_s, 100, u"typeformshortname"_s, u"Edit15"_s},
            {u"Полное наименование"_s, 260, u"typeformlongname"_s, u"Edit16"_s},
            {u"Устав"_s, 50, u"typeformboolean"_s, u"CheckBox2"_s}};
  t.select_sql = sql::kLegalForms;
  t.duplicate_sql = sql::kLegalFormDuplicate;
  // The abbreviation alone is compared; two forms may share a full name as long as their
  // abbreviations differ.
  t.duplicate_key = {u"Edit15"_s};
  t.duplicate_warning = u"Такая форма деятельности уже есть!"_s;
  t.insert_sql = sql::kLegalFormInsert;
  t.insert_fields = {u"Edit15"_s, u"Edit16"_s, u"CheckBox2"_s};
  t.update_sql = sql::kLegalFormUpdate;
  t.update_fields = {u"Edit15"_s, u"Edit16"_s, u"CheckBox2"_s};
  return t;
}

// The date field is filled from the text of its grid cell, so that cell has to be in
// app::kDateFormat; text in another form shows as no date.
TabDescription employee() {
  TabDescription t;
  t.index = 10;
  t.caption = u"Сотрудники"_s;
  t.id_field = u"Edit57"_s;
  t.fields = {id(u"Edit57"_s),
              text(u"Edit17"_s, u"Полное имя"_s).trimmed(),
              text(u"Edit18"_s, u"Сокращение"_s).trimmed(),
              text(u"Edit28"_s, u"Телефон"_s),
              text(u"Edit29"_s, u"Адрес"_s).trimmed(),
              text(u"Edit30"_s, u"Должность"_s),
              digits(u"Edit43"_s, u"Уд. №"_s).trimmed(),
              digits(u"Edit44"_s, u"Пломбир"_s).trimmed(),
              date(u"DateTimePicker2"_s, u"Дата"_s)};
  t.grid = {key(u"sotrID"_s, u"Edit57"_s),
            {u"Сокращение"_s, 140, u"sotrnameshort"_s, u"Edit18"_s},
            {u"Полное наименование"_s, 220, u"sotrnamelong"_s, u"Edit17"_s},
            {u"№ уд."_s, 60, u"sotrud"_s, u"Edit43"_s},
            {u"Дата уд."_s, 80, u"sotruddate"_s, u"DateTimePicker2"_s},
            {u"Пломбир"_s, 60, u"sotrplomb"_s, u"Edit44"_s},
            {u"Должность"_s, 120, u"sotrstatus"_s, u"Edit30"_s},
            {u"Телефон"_s, 120, u"sotrtel"_s, u"Edit28"_s},
            {u"Адрес"_s, 220, u"sotradres"_s, u"Edit29"_s}};
  t.select_sql = sql::kEmployees;
  t.duplicate_sql = sql::kEmployeeDuplicate;
  // The short name identifies an employee here, so two people with the same short name need
  // different spellings even if their full names differ.
  t.duplicate_key = {u"Edit18"_s};
  t.duplicate_warning = u"Такой сотрудник уже есть!"_s;
  t.insert_sql = sql::kEmployeeInsert;
  // The full name Edit17 is bound last here and second in the update, while the date is next to
  // last here and last there. Check both lists when a column is added.
  t.insert_fields = {
      u"Edit18"_s, u"Edit43"_s, u"Edit29"_s, u"Edit28"_s, u"Edit30"_s, u"Edit44"_s, u"DateTimePicker2"_s, u"Edit17"_s};
  t.update_sql = sql::kEmployeeUpdate;
  t.update_fields = {
      u"Edit18"_s, u"Edit17"_s, u"Edit30"_s, u"Edit29"_s, u"Edit28"_s, u"Edit43"_s, u"Edit44"_s, u"DateTimePicker2"_s};
  return t;
}

// The grid shows the pseudonym by name, but the row refers to it by id. Its column feeds no field,
// and the pick query supplies subdescrdescrid for the lookup.
TabDescription subdivision() {
  TabDescription t;
  t.index = 11;
  t.caption = u"Подразделения"_s;
  t.id_field = u"Edit63"_s;
  // Each load selects the default pseudonym, and after a write the one that was in use is put back
  // on top of it. So with_default() decides the first display and kept_after_write() the following
  // ones.
  t.fields = {id(u"Edit63"_s),
              text(u"Edit22"_s, u"Наименование"_s).upper_trimmed(),
              lookup(u"ComboBox3"_s, u"Псевдоним"_s, sql::kPseudonymsOfSubdivisions, u"descrname"_s, u"descrid"_s)
                  .typed()
                  .with_default(app::lists::kPseudonyms)
                  .kept_after_write()
                  .picked_from(u"subdescrdescrid"_s),
              text(u"Edit70"_s, u"Телефон"_s).trimmed(),
              text(u"Edit71"_s, u"Дополнительная  информация"_s).trimmed()};
  t.grid = {key(u"SUBDESCRID"_s, u"Edit63"_s),
            {u"Наименование"_s, 200, u"SUBDESCRNAME"_s, u"Edit22"_s},
            {u"Псевдоним"_s, 160, u"DESCRNAME"_s, {}},
            {u"Телефон"_s, 120, u"SUBDESCRTEL"_s, u"Edit70"_s},
            {u"Дополнительная информация"_s, 240, u"SUBDESCRINFO"_s, u"Edit71"_s}};
  t.select_sql = sql::kSubdivisions;
  t.duplicate_sql = sql::kSubdivisionDuplicate;
  // The pseudonym's id is part of the key, so the same name is accepted under another pseudonym.
  t.duplicate_key = {u"Edit22"_s, u"ComboBox3"_s};
  t.duplicate_warning = u"Такаое подразделение уже есть!"_s;  // the text as it always read
  t.insert_sql = sql::kSubdivisionInsert;
  t.insert_fields = {u"Edit22"_s, u"Edit70"_s, u"Edit71"_s, u"ComboBox3"_s};
  t.update_sql = sql::kSubdivisionUpdate;
  t.update_fields = {u"Edit22"_s, u"Edit70"_s, u"Edit71"_s, u"ComboBox3"_s};
  t.pick_sql = sql::kSubdivisionPick;
  return t;
}

TabDescription version_sheet() {
  // typed() makes build() create an app::LookupCombo, the type VersionSheetTab::load() casts to
  // when it fills the versions of the model. Without typed() the widget would be a plain QComboBox
  // and that cast would be invalid. The item list is empty because the versions arrive with that
  // load.
  Field versions = choice(u"ComboBox5"_s, u"Версия"_s, {}).typed().picked_from(u"vedververkkt"_s);
  TabDescription t;
  t.index = 12;
  t.caption = u"Ведомость версий"_s;
  t.id_field = u"Edit64"_s;
  // The two combos treat an unlisted value differently on a row pick: ComboBox5 is editable and
  // shows it as text, while ComboBox6 has fixed items and keeps its former selection.
  t.fields = {id(u"Edit64"_s),
              lookup(u"ComboBox4"_s, u"ККТ"_s, sql::kModelsOfVersionSheet, u"kktname"_s, u"kktid"_s)
                  .typed()
                  .picked_from(u"vedverkktid"_s),
              versions,
              choice(u"ComboBox6"_s, u"Наименование"_s, {u"ПУ"_s, u"СП"_s, u"ФП"_s, u"ДО"_s, u"ППП"_s})
                  .picked_from(u"vedvernameid"_s),
              digits(u"Edit23"_s, u"Номер"_s).trimmed().padded(),
              text(u"Edit25"_s, u"Обозначение"_s).upper_trimmed(),
              digits(u"Edit24"_s, u"ПО"_s).trimmed().padded()};
  // The three combo columns feed no field. The model needs an id that the grid does not show, and
  // the pick query sets all three combos together from the row's key.
  t.grid = {key(u"vedverID"_s, u"Edit64"_s),
            {u"Тип ККТ"_s, 160, u"KKTname"_s, {}},
            {u"Версия"_s, 60, u"VEDVERverKKT"_s, {}},
            {u"Наим."_s, 60, u"VEDVERNAMEID"_s, {}},
            {u"Номер"_s, 60, u"VEDVERNAMEIDNUM"_s, u"Edit23"_s},
            {u"Обозначение"_s, 200, u"VEDVERNAMEIDTEXT"_s, u"Edit25"_s},
            {u"ПО"_s, 50, u"VEDVERNAMEIDPO"_s, u"Edit24"_s}};
  t.select_sql = sql::kVersionSheet;
  t.duplicate_sql = sql::kVersionSheetDuplicate;
  // The same six fields as the insert, in the same order, so a row is refused when it repeats an
  // existing one in full. Edit23 and Edit24 are padded beforehand: "3" is compared and written as
  // "03".
  t.duplicate_key = {u"ComboBox4"_s, u"ComboBox5"_s, u"ComboBox6"_s, u"Edit25"_s, u"Edit23"_s, u"Edit24"_s};
  t.duplicate_warning = u"Такое наименование уже есть!"_s;
  t.insert_sql = sql::kVersionSheetInsert;
  t.insert_fields = {u"ComboBox4"_s, u"ComboBox5"_s, u"ComboBox6"_s, u"Edit25"_s, u"Edit23"_s, u"Edit24"_s};
  t.pick_sql = sql::kVersionSheetPick;
  return t;
}

TabDescription constant() {
  TabDescription t;
  t.index = 13;
  t.caption = u"Реквизиты"_s;
  t.id_field = u"Edit31"_s;
  // An empty value is written as "0" on add; the name and the description have no such default.
  t.fields = {id(u"Edit31"_s),
              text(u"Edit32"_s, u"Имя"_s).trimmed(),
              digits(u"Edit33"_s, u"Значение"_s).trimmed().zero_when_empty(),
              text(u"Edit34"_s, u"Описание"_s).trimmed()};
  t.grid = {key(u"CONSTPROGid"_s, u"Edit31"_s),
            {u"Имя"_s, 180, u"CONSTPROGname"_s, u"Edit32"_s},
            {u"Значение"_s, 80, u"CONSTPROGdata"_s, u"Edit33"_s},
            {u"Описание"_s, 260, u"CONSTPROGdescr"_s, u"Edit34"_s}};
  t.select_sql = sql::kConstants;
  t.duplicate_sql = sql::kConstantDuplicate;
  t.duplicate_key = {u"Edit32"_s};
  t.duplicate_warning = u"Такая константа уже есть!"_s;
  // This is the one tab with a focus field: a duplicate name puts the cursor into Edit32 and
  // leaves add() by an exception, while the other tabs show their warning and return.
  t.duplicate_focus = u"Edit32"_s;
  t.insert_sql = sql::kConstantInsert;
  t.insert_fields = {u"Edit32"_s, u"Edit33"_s, u"Edit34"_s};
  // The constants are changed in the settings window.
  return t;
}

// The short name is the key and is trimmed before it is compared, so outer spaces do not make a
// new kind. The long name and the description are not trimmed.
TabDescription zeroing_kind() {
  TabDescription t;
  t.index = 14;
  t.caption = u"Тип обнуления"_s;
  t.id_field = u"Edit65"_s;
  t.fields = {id(u"Edit65"_s),
              text(u"Edit40"_s, u"Краткое  имя"_s).trimmed(),
              text(u"Edit41"_s, u"Полное имя"_s),
              text(u"Edit42"_s, u"Описание"_s)};
  t.grid = {key(u"TYPEAKTZEROid"_s, u"Edit65"_s),
            {u"Сокр. имя"_s, 120, u"TYPEAKTZEROshortname"_s, u"Edit40"_s},
            {u"Полное имя"_s, 220, u"TYPEAKTZEROlongname"_s, u"Edit41"_s},
            {u"Описание"_s, 260, u"TYPEAKTZEROdescription"_s, u"Edit42"_s}};
  t.select_sql = sql::kZeroingKinds;
  t.duplicate_sql = sql::kZeroingKindDuplicate;
  t.duplicate_key = {u"Edit40"_s};
  t.duplicate_warning = u"Такой тип акта обнуения уже есть!"_s;  // the text as it always read
  t.insert_sql = sql::kZeroingKindInsert;
  t.insert_fields = {u"Edit40"_s, u"Edit41"_s, u"Edit42"_s};
  t.update_sql = sql::kZeroingKindUpdate;
  t.update_fields = {u"Edit40"_s, u"Edit41"_s, u"Edit42"_s};
  return t;
}

// No ID field, no change and no row pick.
TabDescription model_version() {
  // id_field stays empty, which works because update_sql and pick_sql are empty too: change() and
  // pick() return before they read the id. With either text set and no id field, text() would
  // throw.
  TabDescription t;
  t.index = 15;
  t.caption = u"Версия ККМ"_s;
  // The version keeps its letter case, so what is compared and stored is the typed text without
  // its outer spaces. The lookup supplies the model's id and not its name.
  t.fields = {lookup(u"ComboBox9"_s, {}, sql::kModelsOfVersions, u"KKTNAME"_s, u"kktid"_s).typed().mixed_case(),
              text(u"Edit45"_s, {}).mixed_case().trimmed()};
  t.grid = {key(u"pvpokkmID"_s, {}),
            {u"KKM"_s, 180, u"KKTNAME"_s, {}},  // Latin KKM
            {u"Версия"_s, 120, u"pvpokkmver"_s, {}}};
  t.select_sql = sql::kModelVersions;
  t.duplicate_sql = sql::kModelVersionDuplicate;
  t.duplicate_key = {u"Edit45"_s, u"ComboBox9"_s};
  t.duplicate_warning = u"Такая версия ККМ уже есть!"_s;
  t.insert_sql = sql::kModelVersionInsert;
  // The model's id is bound first here, whereas the duplicate key starts with the version text.
  t.insert_fields = {u"ComboBox9"_s, u"Edit45"_s};
  return t;
}

// The two texts are the whole row beside the id, and each has its own grid column, so a row pick
// needs no query.
TabDescription urgency() {
  TabDescription t;
  t.index = 16;
  t.caption = u"Скорость заявки"_s;
  t.id_field = u"Edit66"_s;
  t.fields = {id(u"Edit66"_s),
              text(u"Edit46"_s, u"Полное наименование"_s).trimmed(),
              text(u"Edit47"_s, u"Сокращение"_s).trimmed()};
  t.grid = {key(u"zvkspeedid"_s, u"Edit66"_s),
            {u"Полное наименование"_s, 220, u"zvkspeedname"_s, u"Edit46"_s},
            {u"Сокращение"_s, 100, u"zvkspeednamesokr"_s, u"Edit47"_s}};
  t.select_sql = sql::kUrgencies;
  t.duplicate_sql = sql::kUrgencyDuplicate;
  // Full name and abbreviation count together: reusing one of them with a different other makes a
  // new row.
  t.duplicate_key = {u"Edit46"_s, u"Edit47"_s};
  t.duplicate_warning = u"Такая срочность заявки уже есть!"_s;
  t.insert_sql = sql::kUrgencyInsert;
  t.insert_fields = {u"Edit46"_s, u"Edit47"_s};
  t.update_sql = sql::kUrgencyUpdate;
  t.update_fields = {u"Edit46"_s, u"Edit47"_s};
  return t;
}

// Built like urgency(): two trimmed texts form the key and feed both writes. A change binds
// Edit48, Edit49 and then the id from Edit67.
TabDescription request_status() {
  TabDescription t;
  t.index = 17;
  t.caption = u"Статус заявки"_s;
  t.id_field = u"Edit67"_s;
  t.fields = {id(u"Edit67"_s),
              text(u"Edit48"_s, u"Полное наименование"_s).trimmed(),
              text(u"Edit49"_s, u"Сокращение"_s).trimmed()};
  t.grid = {key(u"zvktypeid"_s, u"Edit67"_s),
            {u"Полное наименование"_s, 220, u"zvktypename"_s, u"Edit48"_s},
            {u"Сокращение"_s, 100, u"zvktypenamesokr"_s, u"Edit49"_s}};
  t.select_sql = sql::kRequestStatuses;
  t.duplicate_sql = sql::kRequestStatusDuplicate;
  t.duplicate_key = {u"Edit48"_s, u"Edit49"_s};
  t.duplicate_warning = u"Такой статус заявки уже есть!"_s;
  t.insert_sql = sql::kRequestStatusInsert;
  t.insert_fields = {u"Edit48"_s, u"Edit49"_s};
  t.update_sql = sql::kRequestStatusUpdate;
  t.update_fields = {u"Edit48"_s, u"Edit49"_s};
  return t;
}

// With no row picked Edit56 is empty, and TariffTab::may_change() refuses the change before a
// value is read for it.
TabDescription tariff() {
  TabDescription t;
  t.index = kTariffTab;
  t.caption = u"Тариф"_s;
  t.id_field = u"Edit56"_s;
  t.fields = {id(u"Edit56"_s),
              text(u"Edit51"_s, u"Сокращение"_s).trimmed(),
              text(u"Edit52"_s, u"Полное имя"_s).trimmed(),
              // The amount as stored, not as the grid shows it with two decimals.
              decimal(u"Edit53"_s, u"Тариф"_s).trimmed().picked_from(u"PRICETOPRICE"_s),
              // A template file name keeps its case: Linux file names do.
              text(u"Edit54"_s, u"Договор"_s).trimmed().mixed_case().with_button(u"Button4"_s, u"..."_s),
              // The price-list number is written on insert as on change, "0" when not given.
              digits(u"Edit55"_s, u"Прайс"_s).mixed_case().zero_when_empty().zero_before_change()};
  // The amount is the one column here without a field, because its cell holds the formatted text;
  // the pick query sets Edit53, and the other fields take their grid cells.
  t.grid = {key(u"PRICETOID"_s, u"Edit56"_s),
            {u"Сокращение"_s, 100, u"PRICETOSHORTNAME"_s, u"Edit51"_s},
            {u"Полное наименование"_s, 220, u"PRICETONAME"_s, u"Edit52"_s},
            {u"Тариф"_s, 80, u"PRICETOPRICE"_s, {}, CellFormat::Money},
            {u"Наименование договора"_s, 180, u"PRICETODOGNAME"_s, u"Edit54"_s},
            {u"ID_P"_s, 50, u"PRICETONUMPRICE"_s, u"Edit55"_s}};
  t.select_sql = sql::kTariffs;
  t.duplicate_sql = sql::kTariffDuplicate;
  t.duplicate_key = {u"Edit51"_s};
  t.duplicate_warning = u"Такой тариф уже есть!"_s;
  t.insert_sql = sql::kTariffInsert;
  t.insert_fields = {u"Edit52"_s, u"Edit51"_s, u"Edit54"_s, u"Edit53"_s, u"Edit55"_s};
  t.update_sql = sql::kTariffUpdate;
  // Price and template trade places against the insert: Edit53 comes before Edit54 here and after
  // it there.
  t.update_fields = {u"Edit52"_s, u"Edit51"_s, u"Edit53"_s, u"Edit54"_s, u"Edit55"_s};
  t.pick_sql = sql::kTariffPick;
  return t;
}

// T has to take a context and a description as ReferenceTab does; the derived tabs inherit that
// constructor. The result is held by a base pointer, so load() and the hooks reach a tab's own
// version through virtual calls.
template <typename T>
std::unique_ptr<ReferenceTab> tab(TabContext context, TabDescription description) {
  return std::make_unique<T>(context, std::move(description));
}

}  // namespace

// The position in the vector follows the index in the description: city() is 0, contract_status()
// 4, activity() 6 and request_status() 17. A tab put in between shifts those after it, so their
// indexes have to move too. The class given here matters as much as the description:
// version_sheet() under plain ReferenceTab would never get its versions filled. The tabs hold
// references to the same statement and grid, so these must outlive them, and loading one tab
// replaces the rows another has shown.
std::vector<std::unique_ptr<ReferenceTab>> make_tabs(TabContext context) {
  std::vector<std::unique_ptr<ReferenceTab>> tabs;
  tabs.push_back(tab<ReferenceTab>(context, city()));
  tabs.push_back(tab<ReferenceTab>(context, pseudonym()));
  tabs.push_back(tab<ReferenceTab>(context, inspectorate()));
  tabs.push_back(tab<ReferenceTab>(context, model()));
  tabs.push_back(tab<ReferenceTab>(context, contract_status()));
  tabs.push_back(tab<StreetTab>(context, street()));
  tabs.push_back(tab<ReferenceTab>(context, activity()));
  tabs.push_back(tab<ReferenceTab>(context, contract_type()));
  tabs.push_back(tab<ReferenceTab>(context, trade_point()));
  tabs.push_back(tab<ReferenceTab>(context, legal_form()));
  tabs.push_back(tab<ReferenceTab>(context, employee()));
  tabs.push_back(tab<ReferenceTab>(context, subdivision()));
  tabs.push_back(tab<VersionSheetTab>(context, version_sheet()));
  tabs.push_back(tab<ReferenceTab>(context, constant()));
  tabs.push_back(tab<ReferenceTab>(context, zeroing_kind()));
  tabs.push_back(tab<ReferenceTab>(context, model_version()));
  tabs.push_back(tab<ReferenceTab>(context, urgency()));
  tabs.push_back(tab<ReferenceTab>(context, request_status()));
  tabs.push_back(tab<TariffTab>(context, tariff()));
  return tabs;
}

}  // namespace forms::sprav
