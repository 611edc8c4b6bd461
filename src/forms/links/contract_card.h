#pragma once
// What other windows read of the open contract card. The card implements it; the client card, the
// passport window and the register window take it (or its ClientChoice) in their constructors, so
// none of them depends on the card's library or its widgets.

#include "forms/links/client_choice.h"

#include <QString>

namespace forms::links {

class ContractCard : public ClientChoice {
 public:
  // ClientChoice: the card's client box (ComboBox3).
  // The card's register model (ComboBox8): its text and the id of the selected model (0: none).
  virtual QString model_text() const = 0;
  virtual int model_id() const = 0;
  // The card's version-passport number (Edit9).
  virtual QString passport_number_text() const = 0;
};

}  // namespace forms::links
