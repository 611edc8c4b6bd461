#pragma once
// What the contract documents read off the card, copied from its controls as they show them.

#include "documents/contract_documents.h"

namespace forms {

class Tdogovor;

documents::ContractDocumentValues contract_document_values(const Tdogovor& card);

// Shows again the register's numbers that a document check corrected in the values.
void show_register_numbers(Tdogovor& card, const documents::ContractDocumentValues& values);

}  // namespace forms
