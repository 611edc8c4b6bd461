#pragma once
// Russian personal names and job titles in an inflected case, as contract wording requires
// ("в лице генерального директора Иванова Ивана Ивановича, действующего на основании устава"),
// and names shortened to surname and initials. No outside library: the rules below cover the
// names and titles written on contracts.

#include <QString>

#include <stdexcept>

namespace office {

// A case the routines cannot give. text() is the message for the standard error display.
class DeclensionError : public std::runtime_error {
 public:
  explicit DeclensionError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& text() const { return text_; }

 private:
  QString text_;
};

// Case numbers, counted from 1 = nominative.
inline constexpr int kNominative = 1;
inline constexpr int kGenitive = 2;

// The full name (surname, first name, patronymic; fewer words are allowed) in the case, each
// part in title case. The gender comes from the patronymic, else from the first name; surnames
// that Russian does not decline (-ко, -их, -ых, -о, -е, -и, -у, -ю; a woman's surname ending in a
// consonant) stay as they are; each part of a hyphenated surname is declined. The nominative and
// the genitive are given; any other case throws DeclensionError("Недопустимое значение падежа").
QString decline_fio(const QString& text, int case_number);

// A position or the basis of authority in the case, in lower case: the adjectives before the head
// noun agree with it, the head noun is declined and what follows it (already in its own case:
// "директор филиала") stays ("генеральный директор" → "генерального директора", "устав" →
// "устава", "доверенность" → "доверенности"). A text whose first word is not a word ("и.о.",
// "№") is returned as it is. Cases as for decline_fio.
QString decline_appointment(const QString& text, int case_number);

// Surname and initials: "ИВАНОВ ИВАН ИВАНОВИЧ" → "ИВАНОВ И.И.". A name already abbreviated
// (four characters after the surname, "ИВАНОВ И.И", or initials written with full stops) is
// returned as it is; one word is returned alone, two as the surname and one initial.
QString fio_initials(const QString& text);

}  // namespace office
