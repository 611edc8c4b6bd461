#include "office/padegFIO.h"

#include <QStringList>

namespace office {

namespace {

enum class Gender { Male, Female };

const QString kVelarsAndHushing = QStringLiteral("гкхжшчщ");
const QString kHushing = QStringLiteral("жшчщ");
const QString kVelars = QStringLiteral("гкх");

bool ends(const QString& w, const char* suffix) { return w.endsWith(QString::fromUtf8(suffix)); }
bool ends_any(const QString& w, std::initializer_list<const char*> suffixes) {
  for (const char* s : suffixes)
    if (ends(w, s)) return true;
  return false;
}
QString cut(const QString& w, int n, const char* add) { return w.left(w.size() - n) + QString::fromUtf8(add); }
QChar before_last(const QString& w) { return w.size() >= 2 ? w[w.size() - 2] : QChar(); }
bool is_vowel(QChar c) { return QStringLiteral("аеёиоуыэюя").contains(c); }

// -а → -ы, or -и after г к х ж ш ч щ; -я → -и.
QString genitive_of_a(const QString& w) {
  if (ends(w, "я")) return cut(w, 1, "и");
  return kVelarsAndHushing.contains(before_last(w)) ? cut(w, 1, "и") : cut(w, 1, "ы");
}

QString title_case(const QString& text) {
  QString out = text.toLower();
  bool start = true;
  for (QChar& c : out) {
    if (start && c.isLetter()) c = c.toUpper();
    start = !c.isLetter();
  }
  return out;
}

Gender gender_of(const QStringList& words) {
  if (words.size() >= 4) {  // "тофик кызы": the particle tells
    if (ends_any(words.back(), {"оглы", "улы", "уулу"})) return Gender::Male;
    if (ends_any(words.back(), {"кызы", "гызы"})) return Gender::Female;
  }
  if (words.size() >= 3) {
    const QString& patronymic = words[2];
    if (ends_any(patronymic, {"ич", "оглы", "улы"})) return Gender::Male;
    if (ends_any(patronymic, {"на", "кызы", "гызы"})) return Gender::Female;
  }
  if (words.size() >= 2) {
    const QString& name = words[1];
    static const QStringList male_in_a = {"никита", "илья", "кузьма", "фома", "лука", "савва", "фока", "данила",
                                          "гаврила", "лёва", "миша", "саша", "женя", "ваня", "петя", "коля"};
    static const QStringList female_in_soft_sign = {"любовь", "нинель", "адель", "эсфирь", "рахиль", "юдифь"};
    if (male_in_a.contains(name)) return Gender::Male;
    if (female_in_soft_sign.contains(name)) return Gender::Female;
    if (ends_any(name, {"а", "я"})) return Gender::Female;
    return Gender::Male;
  }
  const QString& surname = words.value(0);
  return ends_any(surname, {"ова", "ева", "ёва", "ина", "ына", "ая", "яя"}) ? Gender::Female : Gender::Male;
}

bool indeclinable_surname(const QString& w) {
  if (ends_any(w, {"ых", "их", "ко", "аго", "яго", "ово"})) return true;
  if (ends(w, "а") && is_vowel(before_last(w))) return true;  // Гарсиа, Гулуа, Моруа
  return !w.isEmpty() && QStringLiteral("оеиуюэы").contains(w.back());
}

QString surname_genitive(const QString& w, Gender g) {
  if (indeclinable_surname(w)) return w;
  if (g == Gender::Female) {
    if (ends_any(w, {"ова", "ева", "ёва", "ина", "ына"})) return cut(w, 1, "ой");
    if (ends(w, "ая")) return kHushing.contains(before_last(w.chopped(1))) ? cut(w, 2, "ей") : cut(w, 2, "ой");
    if (ends(w, "яя")) return cut(w, 2, "ей");
    if (ends(w, "ия")) return cut(w, 1, "и");
    if (ends_any(w, {"а", "я"})) return genitive_of_a(w);
    return w;  // a woman's surname ending in a consonant or a soft sign
  }
  if (ends_any(w, {"ый", "ой"})) return cut(w, 2, "ого");
  if (ends(w, "ий")) {
    const QChar c = before_last(w.chopped(1));
    return kVelars.contains(c) || c == QChar() ? cut(w, 2, "ого") : cut(w, 2, "его");
  }
  if (ends(w, "ия")) return cut(w, 1, "и");
  if (ends_any(w, {"а", "я"})) return genitive_of_a(w);
  if (ends_any(w, {"ь", "й"})) return cut(w, 1, "я");
  return w + QStringLiteral("а");
}

QString name_genitive(const QString& w, Gender g) {
  static const QStringList irregular_from = {"павел", "лев", "пётр", "петр"};
  static const QStringList irregular_to = {"павла", "льва", "петра", "петра"};
  if (const qsizetype i = irregular_from.indexOf(w); i >= 0) return irregular_to[i];
  if (w.isEmpty() || QStringLiteral("оеиуюэы").contains(w.back())) return w;
  if (ends(w, "ия")) return cut(w, 1, "и");
  if (ends_any(w, {"а", "я"})) return genitive_of_a(w);
  if (g == Gender::Female) return ends(w, "ь") ? cut(w, 1, "и") : w;
  if (ends_any(w, {"ь", "й"})) return cut(w, 1, "я");
  return w + QStringLiteral("а");
}

QString patronymic_genitive(const QString& w, Gender g) {
  if (ends_any(w, {"оглы", "улы", "кызы", "гызы"})) return w;
  if (g == Gender::Male) return ends(w, "ич") ? w + QStringLiteral("а") : w;
  return ends(w, "на") ? cut(w, 1, "ы") : w;
}

// Each part of a hyphenated word declined alike.
template <typename F>
QString each_part(const QString& word, F&& decline) {
  QStringList parts = word.split(u'-');
  for (QString& p : parts) p = decline(p);
  return parts.join(u'-');
}

void check_case(int case_number) {
  if (case_number != kNominative && case_number != kGenitive)
    throw DeclensionError(QStringLiteral("Недопустимое значение падежа"));
}

bool is_word(const QString& w) {
  if (w.isEmpty()) return false;
  for (const QChar c : w)
    if (!c.isLetter() && c != u'-') return false;
  return true;
}

// An adjective before the head noun: its genitive, or empty when the word is not one.
QString adjective_genitive(const QString& w) {
  if (w.size() < 3) return {};
  if (ends_any(w, {"ый", "ой", "ое"})) return cut(w, 2, "ого");
  if (ends(w, "ий")) {
    const QChar c = before_last(w.chopped(1));
    return kVelars.contains(c) ? cut(w, 2, "ого") : cut(w, 2, "его");
  }
  if (ends(w, "ее")) return cut(w, 2, "его");
  if (ends(w, "ая")) return kHushing.contains(before_last(w.chopped(1))) ? cut(w, 2, "ей") : cut(w, 2, "ой");
  if (ends(w, "яя")) return cut(w, 2, "ей");
  return {};
}

// Words of the basis of authority and of positions stored already in the genitive.
bool already_genitive(const QString& w) {
  static const QStringList forms = {"устава", "свидетельства", "доверенности", "положения", "решения", "приказа",
                                    "договора", "протокола", "директора", "бухгалтера", "предпринимателя",
                                    "руководителя", "председателя", "заместителя", "управляющего"};
  return forms.contains(w);
}

QString noun_genitive(const QString& w) {
  if (already_genitive(w)) return w;
  if (ends(w, "ие")) return cut(w, 1, "я");
  if (ends(w, "ия")) return cut(w, 1, "и");
  if (ends_any(w, {"а", "я"})) return genitive_of_a(w);
  if (ends(w, "о")) return cut(w, 1, "а");
  if (ends(w, "е")) return cut(w, 1, "я");
  if (ends(w, "й")) return cut(w, 1, "я");
  if (ends(w, "ь")) {
    // masculine: руководитель, предприниматель, секретарь; feminine otherwise: доверенность
    if (ends_any(w, {"тель", "арь", "ырь", "вель"})) return cut(w, 1, "я");
    return cut(w, 1, "и");
  }
  if (w.isEmpty() || is_vowel(w.back())) return w;
  return w + QStringLiteral("а");
}


// An initial: one letter, or letters each followed by a full stop ("и.", "и.и.").
bool is_initial(const QString& w) {
  if (w.size() == 1) return w[0].isLetter();
  if (!w.contains(u'.')) return false;
  for (const QChar c : w)
    if (!c.isLetter() && c != u'.') return false;
  return true;
}

// A name in title case; the particles of Turkic patronymics stay in lower case ("Гасан оглы").
QString name_case(const QStringList& words) {
  static const QStringList particles = {"оглы", "улы", "уулу", "кызы", "гызы"};
  QStringList out;
  for (const QString& w : words) out << (particles.contains(w) ? w : title_case(w));
  return out.join(u' ');
}

// An abbreviation as typed: "ИП", "ООО", "ОГРНИП". In a text typed in capitals throughout only
// the known ones and words without a vowel count; in a text with small letters every word of
// capitals does.
bool is_abbreviation(const QString& typed, bool all_capitals) {
  if (typed.size() < 2) return false;
  for (const QChar c : typed)
    if (!c.isLetter() || !c.isUpper()) return false;
  if (!all_capitals) return true;
  static const QStringList known = {"ип", "пбоюл", "огрн", "огрнип", "инн", "кпп", "ооо", "зао", "оао", "пао",
                                    "ао", "нко", "тсж", "муп", "гуп", "фгуп", "цто", "ккт", "ккм", "рф", "егрюл",
                                    "егрип", "оквэд", "окпо", "ифнс", "уфнс", "чоп", "ано", "гбу", "мбу", "ту"};
  const QString w = typed.toLower();
  if (known.contains(w)) return true;
  for (const QChar c : w)
    if (is_vowel(c)) return false;
  return true;
}

bool adjective_like(const QString& w) {
  return w.size() >= 3 && ends_any(w, {"ый", "ий", "ой", "ая", "яя", "ое", "ее"});
}

// A word in a case other than the nominative, standing after the head as its complement:
// "складом", "магазином", "учебной частью", "обязанности", "отдела кадров".
bool oblique(const QString& w) {
  if (w.size() < 3) return false;
  return ends_any(w, {"ом", "ем", "ём", "ой", "ей", "ами", "ями", "ью", "ов", "ев", "ым", "им", "ую", "юю", "ого",
                      "его", "ы", "и"});
}

// An adverb before a participle: "временно исполняющий".
bool adverb_before(const QString& w, const QString& next) {
  return w.size() >= 4 && ends(w, "о") && adjective_like(next);
}
}  // namespace

QString decline_fio(const QString& text, int case_number) {
  check_case(case_number);
  const QStringList words = text.toLower().split(u' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return {};
  if (case_number == kNominative) return name_case(words);
  // "Иванов И.И.", "Петрова О. В.": the surname alone declines, its gender read off itself.
  if (words.size() >= 2 && is_initial(words[1])) {
    QStringList out = words;
    const Gender g = gender_of(words.mid(0, 1));
    out[0] = each_part(words[0], [g](const QString& p) { return surname_genitive(p, g); });
    return name_case(out);
  }
  const Gender g = gender_of(words);
  QStringList out;
  for (qsizetype i = 0; i < words.size(); ++i) {
    const QString& w = words[i];
    if (i == 0)
      out << each_part(w, [g](const QString& p) { return surname_genitive(p, g); });
    else if (i == 1)
      out << each_part(w, [g](const QString& p) { return name_genitive(p, g); });
    else if (i == 2)
      out << patronymic_genitive(w, g);
    else
      out << w;
  }
  return name_case(out);
}

QString decline_appointment(const QString& text, int case_number) {
  check_case(case_number);
  const QStringList typed = text.split(u' ', Qt::SkipEmptyParts);
  const bool all_capitals = text == text.toUpper();
  QStringList words;
  for (const QString& t : typed) words << t.toLower();
  // The head (the adjectives and participles agreeing with it, and its noun) declines; its
  // complement, already in its own case, and what follows stay.
  if (case_number == kGenitive)
    for (qsizetype i = 0; i < words.size(); ++i) {
      QString& w = words[i];
      if (!is_word(w) || is_abbreviation(typed[i], all_capitals)) break;
      const QString next = i + 1 < words.size() ? words[i + 1] : QString();
      if (adverb_before(w, next)) continue;
      if (ends_any(w, {"ого", "его"})) continue;  // an adjective already in the genitive
      if (const QString adjective = adjective_genitive(w); !adjective.isEmpty()) {
        w = adjective;
        if (next.isEmpty() || oblique(next)) break;  // the participle is the head: "заведующий складом"
        continue;
      }
      w = noun_genitive(w);
      break;
    }
  for (qsizetype i = 0; i < words.size(); ++i)
    if (is_abbreviation(typed[i], all_capitals)) words[i] = typed[i];
  return words.join(u' ');
}

QString fio_initials(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  const qsizetype blank = t.indexOf(u' ');
  if (blank < 0) return t;
  const QString surname = t.left(blank);
  if (t.size() == surname.size() + 4) return t;
  const QStringList rest = t.mid(blank + 1).split(u' ', Qt::SkipEmptyParts);
  if (!rest.isEmpty() && rest.front().contains(u'.')) return t;
  QString out = surname + u' ';
  for (qsizetype i = 0; i < rest.size() && i < 2; ++i) out += rest[i].front() + QStringLiteral(".");
  return out;
}

}  // namespace office
