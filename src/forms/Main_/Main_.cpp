#include "forms/Main_/Main_.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/lookup_combo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace forms {

TMain::TMain(app::TDM& tdm, QWidget* parent) : app::Window(tdm, parent, QStringLiteral("TMain"), app::kTitle) {
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  ComboBox5 = new app::LookupCombo(this, false, false);
  ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
  Label5 = new QLabel(this);
  Label5->setObjectName(QStringLiteral("Label5"));
  Label5->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 16pt;"));
  Button1 = new QPushButton(QStringLiteral("Выход "), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setAutoDefault(false);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label5);
  auto* row = new QHBoxLayout;
  row->addWidget(ComboBox5);
  row->addStretch();
  row->addWidget(Button1);
  layout->addLayout(row);
  layout->addStretch();
  layout->addWidget(StatusBar1);
  resize(1100, 700);

  connect(Button1, &QPushButton::clicked, this, &TMain::Button1Click);
}

void TMain::FormShow() {
  app::Tstart start(tdm_, *this, this);
  tdm_.dialogs().show_modal(start);
  if (tdm_.not_connected) end_process();
}

void TMain::Button1Click() {
  if (app::ask_close(tdm_)) end_process();
}

void TMain::first_load() {}

void TMain::end_process() {
  process_ended_ = true;
  close_without_question();
}

}  // namespace forms
