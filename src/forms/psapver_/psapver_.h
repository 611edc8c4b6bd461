#pragma once
// The passport window "Оформление документов": a register with its EKLZ, holograms and version
// passport, and the acts drawn up on it. Opened only by the contract card, whose client, model
// and passport number it reads at creation through the card's interface.

#include "app/window.h"

#include <QDate>
#include <QString>

class QPushButton;
class QStatusBar;
class QTabWidget;

namespace forms {

namespace links {
class ContractCard;
}

class EklzTab;
class HologramTab;
class KkmTab;
class PassportTab;
class PassportVersionTab;
class RegistrationTab;
class WithdrawalTab;
class ZeroActTab;

// How the contract card opens the window.
struct PassportOpening {
  enum class Page { Register = 4, Operations = 0, Holograms = 3 };
  Page page = Page::Register;
  QDate passport_date;      // the card's version-passport date
  QString register_text;    // "Замена голограмм": the card's register (text part and number)

  static PassportOpening add_register(QDate passport_date) { return {Page::Register, passport_date, {}}; }
  static PassportOpening operations(QDate passport_date) { return {Page::Operations, passport_date, {}}; }
  static PassportOpening holograms(const QString& register_text) { return {Page::Holograms, {}, register_text}; }
};

class Tpaspver : public app::Window {
  Q_OBJECT
 public:
  Tpaspver(app::TDM& tdm, const links::ContractCard& card, const PassportOpening& opening,
           QWidget* parent = nullptr);

  QTabWidget* PageControl1;        // the tabs by index, see the tab members
  PassportVersionTab* passport;    // 0 "Паспорт версии"
  EklzTab* eklz;                   // 1 "Замена ЭКЛЗ"
  ZeroActTab* zero;                // 2 "Акт обнуления"
  HologramTab* holograms;          // 3 "Замена голограмм"
  KkmTab* kkm;                     // 4 "ККМ"
  WithdrawalTab* withdrawal;       // 5 "Снятие с ТО"
  RegistrationTab* registration;   // 6 "Регистрация"
  QPushButton* Button1;            // "Записать"
  QPushButton* Button4;            // "Изменить"
  QPushButton* Button2;            // "Печать"
  QPushButton* Button3;            // "Выход"
  // Panel 0: length of the factory number of the card's model; panel 1: length of its text
  // part; panel 2: record count of the act lists.
  QStatusBar* StatusBar1;

  void Button1Click();
  void Button4Click();
  void Button2Click();
  void Button3Click();
  void PageControl1Change();

  PassportTab* active_tab() const;

 private:
  void create_controls();
  void lay_out();
  void connect_controls();
  void fill_lists(const links::ContractCard& card);
  void open_at(const PassportOpening& opening);
};

}  // namespace forms
