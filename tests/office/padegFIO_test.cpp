/*
 * Table-driven checks of Russian declension: each table row pairs an input with the exact text
 * expected back. Full names go through decline_fio and come out title-cased; job titles and
 * documents of authority go through decline_appointment and come out in small letters,
 * abbreviations aside. The tables ask for the genitive, and a later test covers the nominative and
 * the refusal of other case numbers by DeclensionError. The last test covers fio_initials, which
 * shortens a name without declining it or changing its letter case. The tests share no state and
 * can run in any order.
 */
#include "office/padegFIO.h"

#include <gtest/gtest.h>

namespace {

// The Cyrillic literals are UTF-8 bytes, so both input and expectation pass through here to be
// compared as QString.
QString u(const char* s) { return QString::fromUtf8(s); }

// Gender decides some endings: "мельник" keeps its form beside Юлия Игоревна, while "кузнец"
// beside Никита Ильич becomes Кузнеца. A first name in -а does not make its owner a woman, as
// Никита and Илья show.
TEST(Declension, FullNamesInTheGenitive) {
  const std::pair<const char*, const char*> cases[] = {
      // men: -ов, -ин, -ский, -ой, -ь, -й, a name in -а, irregular names
      {"иванов иван иванович", "Иванова Ивана Ивановича"},
      {"ПЕТРОВ ПЕТР ПЕТРОВИЧ", "Петрова Петра Петровича"},
      {"пушкин павел сергеевич", "Пушкина Павла Сергеевича"},
      {"достоевский фёдор михайлович", "Достоевского Фёдора Михайловича"},
      {"толстой лев николаевич", "Толстого Льва Николаевича"},
      {"гоголь николай васильевич", "Гоголя Николая Васильевича"},
      {"горький юрий ильич", "Горького Юрия Ильича"},
      {"рыжий игорь петрович", "Рыжего Игоря Петровича"},
      {"кузнец никита ильич", "Кузнеца Никиты Ильича"},
      {"берия илья лукич", "Берии Ильи Лукича"},
      {"мамедов эльдар гасан оглы", "Мамедова Эльдара Гасан оглы"},
      // women: -ова, -ина, -ая, -ия, -ь in the first name, a consonant surname kept
      {"иванова мария ивановна", "Ивановой Марии Ивановны"},
      {"КУЗНЕЦОВА ОЛЬГА ВИКТОРОВНА", "Кузнецовой Ольги Викторовны"},
      {"ильина наталья сергеевна", "Ильиной Натальи Сергеевны"},
      {"толстая любовь петровна", "Толстой Любови Петровны"},
      {"рыжая анна ильинична", "Рыжей Анны Ильиничны"},
      {"мельник юлия игоревна", "Мельник Юлии Игоревны"},
      // indeclinable surnames
      {"шевченко тарас григорьевич", "Шевченко Тараса Григорьевича"},
      {"черных ирина олеговна", "Черных Ирины Олеговны"},
      {"седых олег иванович", "Седых Олега Ивановича"},
      {"дурново пётр николаевич", "Дурново Петра Николаевича"},
      // hyphenated surnames, each part declined
      {"петров-водкин кузьма сергеевич", "Петрова-Водкина Кузьмы Сергеевича"},
      {"римская-корсакова надежда николаевна", "Римской-Корсаковой Надежды Николаевны"},
      // gender from the first name when there is no patronymic; fewer words
      {"смирнова анна", "Смирновой Анны"},
      {"смирнов антон", "Смирнова Антона"},
      {"сидоров", "Сидорова"},
      {"  ", ""},
  };
  // EXPECT lets the loop go on after a mismatch, and the streamed name tells which row failed. The
  // last row holds just two spaces and must give an empty string.
  for (const auto& [name, genitive] : cases)
    EXPECT_EQ(office::decline_fio(u(name), office::kGenitive), u(genitive)) << name;
}

// With initials there is no first name or patronymic to show gender, so the surname's ending has
// to: СМИРНОВ gives Смирнова, КОЗЛОВА gives Козловой. The initials come back as typed, with the
// space in "Т. Г." and without a dot after "Р".
TEST(Declension, SurnameWithInitialsDeclinesAloneWithItsOwnGender) {
  const std::pair<const char*, const char*> cases[] = {
      {"СМИРНОВ А.П.", "Смирнова А.П."},
      {"КОЗЛОВА Е.Н.", "Козловой Е.Н."},
      {"ВЕРЕСКОВСКАЯ Т. Г.", "Вересковской Т. Г."},
      {"ЖУКОВСКИЙ Д.", "Жуковского Д."},
      {"ЛОЗОВАЯ И.С.", "Лозовой И.С."},
      {"ТКАЧЕНКО В.В.", "Ткаченко В.В."},
      {"АБДУЛЛАЕВ Р", "Абдуллаева Р"},
  };
  for (const auto& [name, genitive] : cases)
    EXPECT_EQ(office::decline_fio(u(name), office::kGenitive), u(genitive)) << name;
}

// Surnames in -иа and -уа change letter case only, unlike "берия" above, which gives Берии. Before
// оглы and кызы the father's name keeps its form and the particle stays in small letters, so АЙДЫН
// ОГЛЫ becomes "Айдын оглы" while Рамиль still becomes Рамиля.
TEST(Declension, IndeclinableEndingsAndPatronymicParticles) {
  const std::pair<const char*, const char*> cases[] = {
      {"ЛОПЕСИА ХУАН КАРЛОСОВИЧ", "Лопесиа Хуана Карлосовича"},
      {"ГАБУНИА МАРИНА ЗУРАБОВНА", "Габуниа Марины Зурабовны"},
      {"ЧИКВАЙДУА ГЕОРГИЙ ОТАРОВИЧ", "Чиквайдуа Георгия Отаровича"},
      {"ГУСЕЙНОВ РАМИЛЬ АЙДЫН ОГЛЫ", "Гусейнова Рамиля Айдын оглы"},
      {"АЛИЕВА СЕВИНДЖ ТОФИК КЫЗЫ", "Алиевой Севиндж Тофик кызы"},
  };
  for (const auto& [name, genitive] : cases)
    EXPECT_EQ(office::decline_fio(u(name), office::kGenitive), u(genitive)) << name;
}

// The head is the leading noun or participle together with the adjectives that agree with it: both
// words of КОММЕРЧЕСКИЙ ДИРЕКТОР change, but after ЗАВЕДУЮЩАЯ the words УЧЕБНОЙ ЧАСТЬЮ are just
// put in small letters. An adverb in front, as in ВРЕМЕННО ИСПОЛНЯЮЩИЙ, is passed over and the
// participle after it declines.
TEST(Declension, OnlyTheHeadOfATitleDeclines) {
  const std::pair<const char*, const char*> cases[] = {
      {"ЗАВЕДУЮЩИЙ АПТЕКОЙ", "заведующего аптекой"},
      {"ЗАВЕДУЮЩАЯ ПРОИЗВОДСТВОМ", "заведующей производством"},
      {"ЗАВЕДУЮЩАЯ УЧЕБНОЙ ЧАСТЬЮ", "заведующей учебной частью"},
      {"УПРАВЛЯЮЩИЙ ДЕЛАМИ", "управляющего делами"},
      {"НАЧАЛЬНИК ОТДЕЛА СНАБЖЕНИЯ", "начальника отдела снабжения"},
      {"ИСПОЛНЯЮЩАЯ ОБЯЗАННОСТИ ЗАВЕДУЮЩЕЙ", "исполняющей обязанности заведующей"},
      {"ВРЕМЕННО ИСПОЛНЯЮЩИЙ ОБЯЗАННОСТИ ГЛАВНОГО ВРАЧА", "временно исполняющего обязанности главного врача"},
      {"КОММЕРЧЕСКИЙ ДИРЕКТОР", "коммерческого директора"},
      {"УПОЛНОМОЧЕННОЕ ЛИЦО", "уполномоченного лица"},
  };
  for (const auto& [text, genitive] : cases)
    EXPECT_EQ(office::decline_appointment(u(text), office::kGenitive), u(genitive)) << text;
}

// A title typed wholly in capitals gives no hint by letter case which word is an abbreviation, yet
// ООО must survive where ДИРЕКТОР is lowered and declined. ИП alone must come back untouched as
// well.
TEST(Declension, AbbreviationsStayAsTyped) {
  const std::pair<const char*, const char*> cases[] = {
      {"ИП", "ИП"},
      {"ДИРЕКТОР ООО", "директора ООО"},
      {"СВИДЕТЕЛЬСТВО ОГРНИП", "свидетельства ОГРНИП"},
      {"Свидетельство ЕГРИП", "свидетельства ЕГРИП"},
      {"Директор ТЦ", "директора ТЦ"},     // capitals among small letters
      {"ДИРЕКТОР ТЦ", "директора ТЦ"},     // no vowel
  };
  for (const auto& [text, genitive] : cases)
    EXPECT_EQ(office::decline_appointment(u(text), office::kGenitive), u(genitive)) << text;
}

// Besides plain nominatives, the table holds texts that must not get a second ending: УСТАВА stays
// "устава". Numbers and dates after the head word pass through, as in "доверенности № 12 от
// 01.02.2024".
TEST(Declension, PositionsAndBasisInTheGenitive) {
  const std::pair<const char*, const char*> cases[] = {
      {"генеральный директор", "генерального директора"},
      {"ГЛАВНЫЙ БУХГАЛТЕР", "главного бухгалтера"},
      {"директор", "директора"},
      {"устав", "устава"},
      {"доверенность", "доверенности"},
      {"доверенность № 12 от 01.02.2024", "доверенности № 12 от 01.02.2024"},
      {"индивидуальный предприниматель", "индивидуального предпринимателя"},
      {"заместитель генерального директора", "заместителя генерального директора"},
      {"исполнительный директор филиала", "исполнительного директора филиала"},
      {"управляющий", "управляющего"},
      {"старшая медицинская сестра", "старшей медицинской сестры"},
      {"свидетельство о регистрации", "свидетельства о регистрации"},
      {"положение", "положения"},
      {"глава", "главы"},
      // stored already in the genitive, or not a word first
      {"УСТАВА", "устава"},
      {"СВИДЕТЕЛЬСТВА", "свидетельства"},
      {"генерального директора", "генерального директора"},
      {"и.о. директора", "и.о. директора"},
      {"", ""},
  };
  for (const auto& [text, genitive] : cases)
    EXPECT_EQ(office::decline_appointment(u(text), office::kGenitive), u(genitive)) << text;
}

TEST(Declension, NominativeIsTitleCasedAndOtherCasesAreRefused) {
  // The nominative changes letter case alone; each part of a hyphenated surname gets its own
  // capital.
  EXPECT_EQ(office::decline_fio(u("ПЕТРОВ-ВОДКИН КУЗЬМА"), office::kNominative), u("Петров-Водкин Кузьма"));
  EXPECT_EQ(office::decline_appointment(u("ГЛАВНЫЙ БУХГАЛТЕР"), office::kNominative), u("главный бухгалтер"));
  // None of these numbers is one of the two cases asked for elsewhere in the tests; zero and a
  // negative number are among them.
  for (const int c : {0, 3, 6, -1}) {
    try {
      office::decline_fio(u("иванов иван"), c);
      // Reached when the call returns instead of throwing. The try block is used here because the
      // text of the exception is checked too, which EXPECT_THROW would not do.
      ADD_FAILURE() << c;
    } catch (const office::DeclensionError& e) {
      EXPECT_EQ(e.text(), u("Недопустимое значение падежа"));
    }
    EXPECT_THROW(office::decline_appointment(u("директор"), c), office::DeclensionError);
  }
}

// Runs of spaces around and between the words shrink to one, and a lone surname is returned
// without a trailing space.
TEST(Declension, Initials) {
  const std::pair<const char*, const char*> cases[] = {
      {"ИВАНОВ ИВАН ИВАНОВИЧ", "ИВАНОВ И.И."},
      {"  ПЕТРОВ  ПЕТР  ПЕТРОВИЧ ", "ПЕТРОВ П.П."},
      {"ИВАНОВ И.И", "ИВАНОВ И.И"},     // four characters after the surname: as it is
      {"ИВАНОВ И.И.", "ИВАНОВ И.И."},   // initials already written
      {"ИВАНОВ И. И.", "ИВАНОВ И. И."},
      {"ИВАНОВ ИВАН", "ИВАНОВ И."},
      {"ИВАНОВ", "ИВАНОВ"},
      {"", ""},
  };
  for (const auto& [name, initials] : cases) EXPECT_EQ(office::fio_initials(u(name)), u(initials)) << name;
}

}  // namespace
