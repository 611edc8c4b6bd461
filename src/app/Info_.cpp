/*
 * Builds a dialog with a scrolling text box, an exit button and a status bar. Callers append text
 * through add_line, and the button closes the dialog as accepted.
 */
#include "app/Info_.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace app {

TInfo::TInfo(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TInfo"));
  setWindowTitle(QStringLiteral("Инфо"));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Button1 = new QPushButton(QStringLiteral("Выход"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  auto* layout = new QVBoxLayout(this);
  // Stretch 1 gives the text box all the spare height when the window grows.
  layout->addWidget(Memo1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  layout->addLayout(buttons);
  layout->addWidget(StatusBar1);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  resize(600, 420);
}

// Each call starts a new paragraph, so the line needs no newline of its own.
void TInfo::add_line(const QString& line) { Memo1->appendPlainText(line); }

}  // namespace app
