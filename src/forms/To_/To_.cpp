#include "forms/To_/To_.h"

#include "app/Udmss.h"
#include "app/lookup_combo.h"
#include "app/result_grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

namespace forms {

TFTO::TFTO(app::TDM& tdm, QWidget* parent)
    : app::Window(tdm, parent, QStringLiteral("TFTO"), QStringLiteral("ТО")), contract_id_(tdm.visit.contract_id) {
  PageControl1 = new QTabWidget(this);
  TabSheet1 = new QWidget(PageControl1);
  TabSheet2 = new QWidget(PageControl1);
  PageControl1->addTab(TabSheet1, QStringLiteral("Добавить"));
  PageControl1->addTab(TabSheet2, QStringLiteral("Просмотр"));
  Edit1 = new QLineEdit(TabSheet1);
  Edit2 = new QLineEdit(TabSheet1);
  DateTimePicker1 = new QDateEdit(TabSheet1);
  ComboBox1 = new app::LookupCombo(TabSheet1);
  ComboBox2 = new QComboBox(TabSheet1);
  ComboBox3 = new QComboBox(TabSheet1);
  Button1 = new QPushButton(QStringLiteral("Добавить"), TabSheet1);
  Button2 = new QPushButton(QStringLiteral("Отмена"), TabSheet1);
  StringGrid1 = new app::ResultGrid(TabSheet2);
  Edit3 = new QLineEdit(TabSheet2);
  ComboBox4 = new app::LookupCombo(TabSheet2);
  DateTimePicker2 = new QDateEdit(TabSheet2);
  Label10 = new QLabel(TabSheet2);
  Button3 = new QPushButton(QStringLiteral("Изменить"), TabSheet2);
  Memo1 = new QPlainTextEdit(this);
  StatusBar1 = new QStatusBar(this);
}

void TFTO::ComboBox2KeyDown(int) {}
void TFTO::ComboBox3KeyDown(int) {}
void TFTO::Button1Click() {}
void TFTO::Button2Click() {}
void TFTO::StringGrid1Click(int, int) {}
void TFTO::Button3Click() {}
void TFTO::load_tto_grid() {}
bool TFTO::FormCloseQuery() { return true; }

}  // namespace forms
