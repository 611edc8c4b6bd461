/*
 * Holds the kinds of street as one list of 56 upper-case abbreviations, together with the position
 * of the entry a list starts on. The two are tied by index alone, so reordering the list silently
 * changes the default. Both are inline, so all sources that include the header share the same list
 * object.
 */
#pragma once
// The fixed list of kinds of street, offered by every window that takes an address street.

#include <QString>
#include <QStringList>

namespace app {

// Positions count from 0 and a full row holds three entries, so the row "ТРАКТ", "ТУП", "УЛ" takes
// 51, 52 and 53, and 53 is kDefaultStreetType. An entry added or removed before "УЛ" shifts it,
// and the constant must then change too.
inline const QStringList kStreetTypes = {
    QStringLiteral("ААЛ"),        QStringLiteral("АЛЛЕЯ"),      QStringLiteral("АУЛ"),
    QStringLiteral("Б-Р"),        QStringLiteral("ВЪЕЗД"),      QStringLiteral("ВЫСЕЛ"),
    QStringLiteral("ГОРОДОК"),    QStringLiteral("Д"),          QStringLiteral("ДОР"),
    QStringLiteral("Ж/Д_БУДКА"),  QStringLiteral("Ж/Д_КАЗАРМА"), QStringLiteral("Ж/Д_ОП"),
    QStringLiteral("Ж/Д_ПОСТ"),   QStringLiteral("Ж/Д_РЗД"),    QStringLiteral("Ж/Д_СТ"),
    QStringLiteral("ЖТ"),         QStringLiteral("ЗАЕЗД"),      QStringLiteral("КАЗАРМА"),
    QStringLiteral("КВ-Л"),       QStringLiteral("КМ"),         QStringLiteral("КОЛЬЦО"),
    QStringLiteral("ЛИНИЯ"),      QStringLiteral("М"),          QStringLiteral("МКР"),
    QStringLiteral("НАБ"),        QStringLiteral("НП"),         QStringLiteral("ОСТРОВ"),
    QStringLiteral("П"),          QStringLiteral("П/О"),        QStringLiteral("П/Р"),
    QStringLiteral("П/СТ"),       QStringLiteral("ПАРК"),       QStringLiteral("ПЕР"),
    QStringLiteral("ПЕРЕЕЗД"),    QStringLiteral("ПЛ"),         QStringLiteral("ПЛ-КА"),
    QStringLiteral("ПЛАТФ"),      QStringLiteral("ПОЛУСТАНОК"), QStringLiteral("ПОЧИНОК"),
    QStringLiteral("ПР-КТ"),      QStringLiteral("ПРОЕЗД"),     QStringLiteral("ПРОСЕК"),
    QStringLiteral("ПРОУЛОК"),    QStringLiteral("РЗД"),        QStringLiteral("С"),
    QStringLiteral("САД"),        QStringLiteral("СКВЕР"),      QStringLiteral("СЛ"),
    QStringLiteral("СТ"),         QStringLiteral("СТР"),        QStringLiteral("ТЕР"),
    QStringLiteral("ТРАКТ"),      QStringLiteral("ТУП"),        QStringLiteral("УЛ"),
    QStringLiteral("УЛ-К"),       QStringLiteral("Ш"),
};

// "УЛ", the kind every street list starts on.
inline constexpr int kDefaultStreetType = 53;

}  // namespace app
