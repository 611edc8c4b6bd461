#pragma once
// The tab "ККМ" of the passport window: the register card, where a register is entered together
// with its holograms, version passport and EKLZ, found again and changed.

#include "app/number_colouring.h"
#include "forms/psapver_/passport_tab.h"

#include <QDate>

#include <functional>

#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace app {
class UnitOfWork;
class LookupCombo;
class TDM;
}  // namespace app

namespace forms {

class KkmTab : public PassportTab {
  Q_OBJECT
 public:
  // status_bar: the window's; panels 0 and 1 hold the lengths the model requires.
  KkmTab(app::TDM& tdm, QStatusBar& status_bar, QWidget* parent = nullptr);

  app::LookupCombo* ComboBox55;    // "Поиск ККМ": found registers (F3, F5, F8)
  QCheckBox* CheckBox13;           // "Авто"
  app::LookupCombo* ComboBox48;    // "ККМ": model
  QCheckBox* CheckBox12;           // "Ручной режим"
  QLineEdit* Edit27;               // "Номер ККМ": factory number
  QLineEdit* Edit28;               // text part of the factory number
  QDateEdit* DateTimePicker9;      // "Дата выпуска"
  QCheckBox* CheckBox11;           // "Год"
  QLineEdit* Edit30;               // "Рег. номер"
  app::LookupCombo* ComboBox52;    // "ГР": hologram number
  QDateEdit* DateTimePicker10;     // year of the ГР hologram
  app::LookupCombo* ComboBox53;    // "СО": hologram number
  QDateEdit* DateTimePicker11;     // year of the СО hologram
  app::LookupCombo* ComboBox51;    // "Вер": passport version
  app::LookupCombo* ComboBox54;    // "№ пасп:": passport number
  QDateEdit* DateTimePicker13;     // "Дата": passport date
  QCheckBox* CheckBox21;           // "Статус" of the passport
  QPushButton* Button11;           // "Изменить": the passport
  QPushButton* Button12;           // "Добавить"
  app::LookupCombo* ComboBox49;    // "ЗН": EKLZ factory number
  app::LookupCombo* ComboBox50;    // "РН": EKLZ registration number
  QDateEdit* DateTimePicker12;     // "Актив.": EKLZ activation date
  QLabel* Label51;                 // "ЗН"
  QLabel* Label52;                 // "Актив."
  QLabel* Label54;                 // "РН"
  QLineEdit* Edit3;                // "Дополнительная информация"
  QPushButton* Button9;            // "Дубликат паспорта ККМ"
  QPushButton* Button13;           // "История ККМ" (also F12 on the tab)

  // Opens the history of the register of this key; set by the window.
  std::function<void(int register_id)> on_history;

  void write_record() override;
  void change_record() override;
  void print_documents() override;

  // Key handlers; true when the key was handled.
  bool ComboBox55KeyDown(int key);
  void ComboBox48Change();
  void DateTimePicker9Change();
  void Button11Click();
  void Button9Click();
  // The history of the register on the card: its model and factory number name it.
  void Button13Click();

  void apply_kkt_model();
  void search_kkm_card();
  void load_kkm_card();
  void find_or_add_parts();
  void add_kkm();
  void change_kkm();
  void change_card_passport();
  // The Part checks before a register is written; true when it may be written.
  bool check_kkm_card();

  bool eklz_shown() const;
  int required_number_length() const;
  int required_text_length() const;

 private:
  void create_controls();
  void lay_out();
  void connect_controls();
  void limit_inputs();
  void colour_fields();
  // Edit27 and Edit28: the model's count of characters.
  app::NumberRule number_rule() const;
  app::NumberRule text_rule() const;
  // Numbers trimmed and empty part numbers set to "0", before add or change.
  void prepare_card_texts();
  // Steps shared by add and change: years to today, parts found or added.
  void prepare_parts();
  // Ambiguity lines of the part lists that do not hold exactly one item.
  QString ambiguous_parts(bool with_eklz) const;
  // The chosen parts fitted to the register, inside the operation's unit.
  void link_parts(app::UnitOfWork& unit, int kkm_id);
  // Stops naming the other register when a chosen part is in force there (kkm_id 0: a new one).
  void refuse_parts_fitted_elsewhere(int kkm_id);

  app::TDM& tdm_;
  QStatusBar& status_bar_;
  int number_width_ = 32767;  // the widths of the factory number's columns
  int text_width_ = 32767;
  std::vector<QDate> gr_years_;
  std::vector<QDate> so_years_;
};

}  // namespace forms
