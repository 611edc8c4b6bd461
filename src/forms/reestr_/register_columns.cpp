/*
 * Holds the table that ties the check list to the grid columns, and the parser that reads a column
 * code back from a title. The table writes the code into the title text and register_column_code
 * recovers it, so a title must keep its leading number and point when its wording changes.
 */
#include "forms/reestr_/register_columns.h"

namespace forms {

const std::vector<RegisterColumnItem>& register_column_items() {
  // The first three keys do not match their items' meanings; existing ini files carry them so.
  static const std::vector<RegisterColumnItem> items = {
      {QStringLiteral("1 .Договор"), "client", true, {{1, QStringLiteral("1 .Договор")}}},
      {QStringLiteral("2 .Клиент"), "inn", false, {{2, QStringLiteral("2 .Клиент")}}},
      {QStringLiteral("3 .ИНН"), "dog", false, {{3, QStringLiteral("3 .ИНН")}}},
      {QStringLiteral("4 .Тип ККМ"), "type_kkm", true, {{4, QStringLiteral("4 .Тип ")}}},
      {QStringLiteral("5 .Заводской №"), "num_kkm", true, {{5, QStringLiteral("5 .Зав. номер")}}},
      {QStringLiteral("6 .Дата ККМ"), "date_kkm", true, {{6, QStringLiteral("6 .Дата ККМ ")}}},
      {QStringLiteral("7 .Улица"), "street", true, {{7, QStringLiteral("7 .Улица")}}},
      {QStringLiteral("8 .Дом"), "house", true, {{8, QStringLiteral("8 .Дом")}}},
      {QStringLiteral("9 .Дескриптор"), "deskr", true, {{9, QStringLiteral("9 .Описание")}}},
      {QStringLiteral("10 .Город"), "city", true, {{10, QStringLiteral("10.Город")}}},
      {QStringLiteral("11.Механик"), "mex", false, {{11, QStringLiteral("11.Мех.")}}},
      {QStringLiteral("12.Секция"), "dep", false, {{12, QStringLiteral("12.Секция")}}},
      {QStringLiteral("13.Голограммы"),
       "gol",
       true,
       {{13, QStringLiteral("13.ГР")},
        {14, QStringLiteral("14.Год ГР")},
        {15, QStringLiteral("15.СО")},
        {16, QStringLiteral("16.Год СО")}}},
      {QStringLiteral("14.Паспорт Версии"),
       "pv",
       false,
       {{17, QStringLiteral("17.Вер.ПВ")}, {18, QStringLiteral("18.№ ПВ")}, {19, QStringLiteral("19.Дата ПВ")}}},
      {QStringLiteral("15.ЭКЛЗ"),
       "eklz",
       true,
       {{20, QStringLiteral("20.ЗН ЭКЛЗ")}, {21, QStringLiteral("21.РН ЭКЛЗ")}, {22, QStringLiteral("22.Дата ЭКЛЗ")}}},
      {QStringLiteral("16.Псевдоним"), nullptr, false, {{23, QStringLiteral("23.Псевдоним")}}},
      {QStringLiteral("17.Тариф"), nullptr, false, {{24, QStringLiteral("24.Тариф")}}},
      {QStringLiteral("18.Статус"), nullptr, false, {{25, QStringLiteral("25.Статус")}}},
      {QStringLiteral("19.Сумма"), nullptr, false, {{26, QStringLiteral("26.Сумма")}}},
  };
  return items;
}

// "1 .Договор" gives "1 " before the point, trimmed to 1; "10.Город" gives 10; "№" has no point
// and gives 0.
int register_column_code(const QString& title) {
  const qsizetype point = title.indexOf(QLatin1Char('.'));
  if (point <= 0) return 0;
  bool ok = false;
  const int code = title.left(point).trimmed().toInt(&ok);
  // The range check keeps the result usable as an index into RegisterValues: a title starting
  // "27." gives 0.
  return ok && code >= 1 && code <= kLastColumnCode ? code : 0;
}

}  // namespace forms
