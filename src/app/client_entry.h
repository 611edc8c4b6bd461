#pragma once
// Client entries of client lists: "name | form | INN" (three parts) or "name | INN" (two parts),
// with the klientid as hidden id.

#include <QString>

#include <string_view>

namespace app {

QString client_entry_three(const QString& name, const QString& form, const QString& inn);
// The same from the name and INN as the database stores them (db::Statement::stored_text), made in
// one piece of the length it needs.
QString client_entry_three(std::string_view stored_name, const QString& form, std::string_view stored_inn);
QString client_entry_two(const QString& name, const QString& inn);

// The text up to, not including, the first " |"; without "|" the whole text trimmed.
QString client_name_part(const QString& entry);

// The legal-form part of a three-part entry: what follows the name and " | ", up to the next " |"
// (or the end); empty when the entry has no " | ".
QString client_form_part(const QString& entry);

// The INN of an entry: twice delete up to and including the first character of the first " | ",
// then delete two characters and trim. A typed text without " | " loses its first two characters.
QString client_inn_part(const QString& entry);

}  // namespace app
