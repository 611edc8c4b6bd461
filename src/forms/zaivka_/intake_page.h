#pragma once
// The tab "Прием" of the requests window: taking a request, loading one by its number and
// changing it, the street search, and the client's contracts whose address a request can take.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace app {
class LookupCombo;
class ResultGrid;
}  // namespace app

namespace forms::zaivka {

struct Context;

class IntakePage : public QWidget {
  Q_OBJECT
 public:
  IntakePage(Context& context, QWidget* parent);

  app::LookupCombo* ComboBox1;   // "Номер": request numbers with their zaivkaid; F3 loads
  QDateEdit* DateTimePicker1;    // "Дата"
  QTimeEdit* DateTimePicker2;    // "Время"
  QCheckBox* CheckBox9;          // "Текущее": date and time follow the clock
  app::LookupCombo* ComboBox3;   // "Заявку принял"
  app::LookupCombo* ComboBox21;  // "Тип заявки"
  QDateEdit* DateTimePicker3;    // "Дата ": wished date of the visit
  QTimeEdit* DateTimePicker4;    // "Время": wished time
  app::LookupCombo* ComboBox2;   // "Клиент": Enter moves on, F7 lists the contracts
  app::LookupCombo* ComboBox19;  // "Клиент не введенный в базу": caller name
  QLabel* Label52;               // its label
  QComboBox* ComboBox22;         // kind of street
  app::LookupCombo* ComboBox20;  // "Улица": Enter moves on, F5 searches
  QLineEdit* Edit12;             // "Дом"
  app::LookupCombo* ComboBox18;  // "Город"
  QLineEdit* Edit2;              // "Адрес": place description
  QLineEdit* Edit8;              // "Договор": 0012 or 0012/1
  QLineEdit* Edit13;             // "Поиск": text to find in the contract grid
  QPushButton* Button10;         // ">>"
  app::ResultGrid* StringGrid5;  // the client's contracts, each row keyed by its dogid
  QLineEdit* Edit1;              // "Текст заявки"
  QLineEdit* Edit3;              // "Контактное лицо"
  QLineEdit* Edit4;              // "Контактное телефон"
  QPushButton* Button4;          // "Записать"
  QPushButton* Button5;          // "Изменить"
  QLineEdit* Edit14;             // the request summary line, read-only

  bool ComboBox1KeyDown(int key);
  bool ComboBox2KeyDown(int key);
  bool ComboBox20KeyDown(int key);
  bool Edit13KeyDown(int key);
  bool StringGrid5KeyDown(int key);
  void Button4Click();
  void Button5Click();
  void Button10Click();
  void ComboBox2Change();
  void StringGrid5DblClick(int col, int row);

  void setup_contract_grid();
  // Set-up: the street list of the design-time text, the caller names, the client list (with
  // the client of the opener preselected; analysis_clients gets the same three-part entries).
  void load_first_streets();
  void load_caller_names();
  void preselect_client(const QString& opener_client_text, app::LookupCombo& analysis_clients);

  void load_request_numbers();
  // The summary of the request with that key; an unknown key shows the empty line.
  void show_request_summary(qint64 request_id);
  // The summary of the request with the highest number.
  void show_latest_request();
  void load_request();
  void save_new_request();
  void change_request();
  void show_street(qint64 street_id);
  void search_streets();
  void load_client_contracts();
  void take_contract_address(int row);
  // Follows the clock when "Текущее" is checked.
  void refresh_time();

 private:
  void create_controls();
  void lay_out();
  void connect_controls();
  // The request ComboBox1 names: the selected item's when the text is its text, else the latest
  // of the typed number; 0 when there is none.
  qint64 named_request();
  // The contract id of the text in Edit8 (0 for none); stops when the text names no contract.
  qint64 contract_of_text();
  // Shows the caller name exactly for the unregistered client (and empties it otherwise); true
  // for that client.
  bool apply_client_rule();

  Context& context_;
  // The contract taken from the grid, while Edit8 still shows its text.
  QString taken_contract_text_;
  qint64 taken_contract_id_ = 0;
};

// The window's text search in a grid: from the cell after the current one, row by row, wrapping
// to the top; the first cell containing the text (upper case both) becomes current. The title
// row does not take part. False when no cell contains it.
bool search_grid_text(app::ResultGrid& grid, const QString& text);

}  // namespace forms::zaivka
