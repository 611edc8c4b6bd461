#pragma once
// Word lists of the demo data: people, organisations, places, the centre's catalogues. Texts are
// UTF-8 literals in upper case, as the program stores them.

#include <span>

namespace demo {

struct FirstName {
  const char* name;
  const char* patronymic;  // the male form; the female one ends in ВНА instead of ВИЧ
};

struct LegalForm {
  const char* short_name;
  const char* long_name;
  int charter;  // acts on a charter: has a KPP, "УСТАВА" as its basis
};

struct Town {
  const char* name;
  const char* type_long;
  const char* type_short;
  const char* region;
  const char* phone_code;
  const char* postcode;   // first four digits; two more are added per address
  const char* tax_code;   // four-digit code of the town's tax office (first digits of INN and KPP)
};

struct Street {
  const char* name;
  const char* kind;  // one of the fixed street-type abbreviations
};

struct Pseudonym {
  const char* name;
  const char* manager;
  std::span<const char* const> subdivisions;
};

struct Model {
  const char* name;
  const char* formular;
  int digits;           // numeric part of the factory number
  const char* letters;  // text part of the factory number, empty when the model has none
};

struct Tariff {
  const char* name;
  const char* short_name;
  const char* price;
};

struct Activity {
  const char* code;
  const char* name;
};

struct Bank {
  const char* name;
  const char* bik;
};

std::span<const char* const> male_surnames();  // female forms add "А"
std::span<const FirstName> male_names();
std::span<const char* const> female_names();
std::span<const char* const> company_words();
std::span<const char* const> company_endings();  // "" or a tail such as "-ПЛЮС"
std::span<const LegalForm> legal_forms();        // the entrepreneur's is "ИП"
std::span<const Town> towns();
std::span<const Street> streets();
std::span<const Pseudonym> pseudonyms();
std::span<const Model> models();
std::span<const char* const> trade_points();
std::span<const Activity> activities();
std::span<const Tariff> tariffs();
std::span<const Bank> banks();
std::span<const char* const> positions();        // employees' positions, the first is "МАСТЕР"
std::span<const char* const> request_texts();    // what a client reports
std::span<const char* const> visit_works();      // additional work done on a visit

}  // namespace demo
