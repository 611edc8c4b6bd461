#pragma once
// The tab "Дополнительно" of the register window: a client's default pseudonym, the controls of
// the maintenance analysis, and the chart of the analysed period's visits by month.

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app {
class LookupCombo;
class MonthChart;
class TDM;
}  // namespace app

namespace forms::reestr {

class ExtraPage : public QWidget {
  Q_OBJECT
 public:
  ExtraPage(app::TDM& tdm, QWidget* parent = nullptr);

  app::LookupCombo* ComboBox1;    // "Клиент": all clients with a legal form
  app::LookupCombo* ComboBox13;   // "Псевдоним": to give the client
  QPushButton* Button4;           // "Присвоить"
  app::LookupCombo* ComboBox18;   // "Мастер"
  QCheckBox* CheckBox19;          // "По всем мастерам"
  QCheckBox* CheckBox20;          // "По присвоенным в договоре мастеру"
  QCheckBox* CheckBox18;          // "NOT TO": contracts without a visit
  QDateEdit* DateTimePicker6;     // "Дата начала": F10 shows the sum
  QDateEdit* DateTimePicker7;     // "Дата окончания"
  QPushButton* Button9;           // "Выборка": the analysis
  QLabel* Label28;                // "Сумма", hidden until F10
  QLineEdit* Edit1;               // the sum of the tariffs of the last analysis
  app::MonthChart* Chart1;        // visits by month and technician, with the sum of their tariffs

  // Selects in ComboBox13 the default pseudonym of the client selected in ComboBox1.
  void show_client_pseudonym();
  // Writes the pseudonym of ComboBox13 as the default of the client of ComboBox1.
  void assign_client_pseudonym();
  // Shows the sum field.
  void show_sum();
  // The technician the analysis is limited to: only with "По присвоенным в договоре мастеру"
  // and without "По всем мастерам"; 0 for all technicians.
  int analysis_master() const;

 private:
  app::TDM& tdm_;
};

}  // namespace forms::reestr
