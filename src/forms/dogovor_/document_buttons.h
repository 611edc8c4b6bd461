#pragma once
// The contract card's document buttons and the "Новый ККМ" flag the documents read. Each button
// asks the card to print its document.

#include <QWidget>

#include <functional>

class QCheckBox;
class QPushButton;

namespace forms {

enum class ContractDocument { Certificate, RegistrationCard, Application, Application2008, Contract };

class DocumentButtons : public QWidget {
  Q_OBJECT
 public:
  DocumentButtons(QWidget* parent, std::function<void(ContractDocument)> print);

  QPushButton* Button7;   // "Справка  "
  QPushButton* Button3;   // "КМ1"
  QPushButton* Button4;   // "Заявление"
  QPushButton* Button9;   // "Заявление 2008"
  QPushButton* Button13;  // "Договор"
  QCheckBox* CheckBox4;   // "Новый ККМ", checked at start

 private:
  void create_controls();
  void lay_out();
  void connect_controls();

  std::function<void(ContractDocument)> print_;
};

}  // namespace forms
