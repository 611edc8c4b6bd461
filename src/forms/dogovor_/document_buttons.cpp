/*
 * Shows a row of document buttons and turns each click into one call of the function given by the
 * owner, with the kind of document as its argument. The panel prints nothing itself and knows
 * nothing of the card. The constructor stores the function, then creates, lays out and connects
 * the controls in that order, because each later step uses the button pointers.
 */
#include "forms/dogovor_/document_buttons.h"

#include "app/widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace forms {

DocumentButtons::DocumentButtons(QWidget* parent, std::function<void(ContractDocument)> print)
    : QWidget(parent), print_(std::move(print)) {
  setObjectName(QStringLiteral("DocumentButtons"));
  create_controls();
  lay_out();
  connect_controls();
}

void DocumentButtons::create_controls() {
  Button7 = app::make_button(this, QStringLiteral("Button7"), QStringLiteral("Справка  "));
  Button3 = app::make_button(this, QStringLiteral("Button3"), QStringLiteral("КМ1"));
  Button4 = app::make_button(this, QStringLiteral("Button4"), QStringLiteral("Заявление"));
  Button9 = app::make_button(this, QStringLiteral("Button9"), QStringLiteral("Заявление 2008"));
  Button13 = app::make_button(this, QStringLiteral("Button13"), QStringLiteral("Договор"));
  CheckBox4 = new QCheckBox(QStringLiteral("Новый ККМ"), this);
  CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
  CheckBox4->setChecked(true);
}

void DocumentButtons::lay_out() {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  // The element type is spelled out because buttons and a check box have no common pointer type to
  // deduce.
  for (QWidget* w : std::initializer_list<QWidget*>{Button7, Button3, Button4, Button9, Button13, CheckBox4})
    row->addWidget(w);
}

void DocumentButtons::connect_controls() {
  // Pairs each button with its document; a new button needs a row here, or its click does nothing.
  const std::pair<QPushButton*, ContractDocument> buttons[] = {{Button7, ContractDocument::Certificate},
                                                               {Button3, ContractDocument::RegistrationCard},
                                                               {Button4, ContractDocument::Application},
                                                               {Button9, ContractDocument::Application2008},
                                                               {Button13, ContractDocument::Contract}};
  // The document is copied into the lambda under its own name, so each button keeps its value
  // after the loop and the array are gone.
  for (const auto& [button, document] : buttons)
    connect(button, &QPushButton::clicked, this, [this, document = document] { print_(document); });
}

}  // namespace forms
