#pragma once
// The guide's pictures: the windows on a generated demo database, each in the state its step of
// the guide describes, opened through the program's own buttons and keys and saved as PNG files.

#include "forms/Main_/Main_.h"
#include "forms/dogovor_/dogovor_.h"
#include "support/test_database.h"

#include <QDate>
#include <QString>

class QWidget;

namespace pictures {

// The day the demo data is made around and every window's today.
inline const QDate kToday(2026, 11, 16);

class Pictures : public support::SessionTest {
 public:
  explicit Pictures(const QString& folder);
  void TestBody() override {}

  // Every picture of the guide; false when one could not be taken.
  bool take_all();

 private:
  // Shows the window as the operator sees it and saves it as <name>.png.
  void shot(QWidget& window, const QString& name);
  void start_and_search();
  void contract_card();
  // The passport window's pages on the card's register ("Операции").
  void passport_window_from(forms::Tdogovor& card);
  void requests();
  void register_and_books();

  QString folder_;
  forms::TMain main{tdm};
  QString register_number_;  // the factory number of the card's register
  int failures_ = 0;
};

}  // namespace pictures
