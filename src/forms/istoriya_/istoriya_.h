#pragma once
// "История ККМ": everything recorded about one register, one list in date order: the contracts
// that held it and their ends, EKLZ fitted and replaced, zeroing and withdrawal acts, stickers,
// version passports, maintenance visits and service requests. A filter by kind; a double-click
// (or Enter) on a contract or an act opens it through the opener; "Печать" makes the document.
// Every read is by the register's key; nothing is written.

#include "app/window.h"
#include "forms/istoriya_/register_events.h"

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;

namespace app {
class ResultGrid;
}

namespace forms {

namespace links {
class EventOpener;
}

class Tistoriya : public app::Window {
  Q_OBJECT
 public:
  // register_id: kkmid of the register; opener: the window that opens the events' windows.
  Tistoriya(app::TDM& tdm, links::EventOpener& opener, int register_id, QWidget* parent = nullptr);

  QLabel* Label1;                 // the register: model, factory and registration numbers, holder
  QComboBox* ComboBox1;           // "Вид": which events the list shows
  app::ResultGrid* StringGrid1;   // the events: "Дата", "Вид", "Номер", "Кто", "Содержание"
  QPushButton* Button1;           // "Печать"
  QPushButton* Button2;           // "Выход"
  QStatusBar* StatusBar1;         // panel 0: the count of events shown

  void ComboBox1Change();
  void StringGrid1DblClick(int row);
  void Button1Click();
  void Button2Click();

  // The events read at opening, and those the list shows, in its order.
  const std::vector<istoriya::RegisterEvent>& events() const { return events_; }
  const std::vector<int>& shown() const { return shown_; }

 private:
  void create_form();
  void load_history();
  void show_events();

  links::EventOpener& opener_;
  const int register_id_;
  istoriya::RegisterTitle title_;
  std::vector<istoriya::RegisterEvent> events_;
  std::vector<int> shown_;  // index in events_ of each grid data row
};

}  // namespace forms
