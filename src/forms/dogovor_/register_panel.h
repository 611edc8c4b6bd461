#pragma once
// The contract card's register panel: the contract's cash register with its model, factory
// number, holograms, version passport and EKLZ, filled from the database (most fields read-only),
// and the register search.

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace app {
class LookupCombo;
}

namespace forms {

class RegisterPanel : public QWidget {
  Q_OBJECT
 public:
  explicit RegisterPanel(QWidget* parent);

  app::LookupCombo* ComboBox8;   // "ККМ": the register's model
  QLineEdit* Edit8;              // text part of the factory number, shown for models that have one
  QLineEdit* Edit7;              // "Номер ККМ": numeric part of the factory number
  QDateEdit* DateTimePicker3;    // "Дата выпуска"
  QCheckBox* CheckBox1;          // "Год": the date of manufacture shows its year only
  QLineEdit* Edit14;             // "Формуляр": the model's log-book designation
  QLineEdit* Edit1;              // "ГР": hologram number
  QDateEdit* DateTimePicker4;    // year of the ГР hologram
  QLineEdit* Edit2;              // "СО": hologram number
  QDateEdit* DateTimePicker5;    // year of the СО hologram
  QLineEdit* Edit6;              // "Вер": version of the version passport
  QLineEdit* Edit9;              // "№ пасп:": number of the version passport
  QDateEdit* DateTimePicker7;    // "Дата": date of the version passport
  QLineEdit* Edit4;              // "РН": EKLZ registration number, red unless 10 characters
  QLineEdit* Edit5;              // "ЗН": EKLZ factory number, red unless its check digit is right
  QDateEdit* DateTimePicker2;    // "Актив.": activation date of the EKLZ
  app::LookupCombo* ComboBox12;  // register search
  QCheckBox* CheckBox3;          // "Модель": the search filters by the model too
  QCheckBox* CheckBox2;          // "Клиент": loading a found register loads its contract too
  QCheckBox* CheckBox5;          // "По действующим дог"
  QPushButton* Button5;          // "Добавить ККМ"

  // Empties every field of the register (the model box keeps its list and selection).
  void clear();
  // Shows the date of manufacture as its year only, or as the whole date.
  void CheckBox1Click();
  // Red EKLZ numbers when they have the wrong shape, the normal text colour otherwise.
  void color_eklz_numbers();

 private:
  void create_controls();
  void lay_out();
  void connect_controls();
};

}  // namespace forms
