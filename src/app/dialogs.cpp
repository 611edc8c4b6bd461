/*
 * Shows messages, questions and file choices as modal Qt windows and turns the operator's action
 * into a plain result. Both kinds of question build their box in question_box and read it through
 * answered_yes, differing only in the default button. The boxes take the active window as parent,
 * the file dialogs the one passed in.
 */
#include "app/dialogs.h"

#include "app/documents.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace app {

namespace {
QMessageBox::Icon qt_icon(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}
}  // namespace

void QtDialogs::message(const QString& text, const QString& caption, Icon icon) {
  QMessageBox box(qt_icon(icon), caption, text, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

std::unique_ptr<QMessageBox> question_box(const QString& text, const QString& caption, bool default_no) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Question, caption, text, QMessageBox::NoButton,
                                           QApplication::activeWindow());
  // With added buttons the result of exec() is no standard button code, so the answer is read from
  // the role given here.
  QPushButton* yes = box->addButton(QStringLiteral("Да"), QMessageBox::YesRole);
  QPushButton* no = box->addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
  // As the only button with the reject role, this is the one Escape presses, so Escape counts as
  // not yes.
  box->addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
  box->setDefaultButton(default_no ? no : yes);
  return box;
}

namespace {
bool answered_yes(QMessageBox& box) {
  box.exec();
  // The clicked button is tested for null before its role is asked.
  return box.clickedButton() && box.buttonRole(box.clickedButton()) == QMessageBox::YesRole;
}
}  // namespace

bool QtDialogs::ask(const QString& text, const QString& caption) {
  return answered_yes(*question_box(text, caption, false));
}

bool QtDialogs::ask_default_no(const QString& text, const QString& caption) {
  return answered_yes(*question_box(text, caption, true));
}

QString QtDialogs::open_file(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                             const QString& default_suffix) {
  QFileDialog dialog(parent, caption, folder, filter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(default_suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return QFileInfo(dialog.selectedFiles().front()).absoluteFilePath();
}

QString QtDialogs::save_file(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                             const QString& default_suffix) {
  QFileDialog dialog(parent, caption, folder, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile admits a name that does not exist yet. The suffix completes a name typed without one:
  // "report" with the suffix "xlsx" becomes "report.xlsx".
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(default_suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return QFileInfo(dialog.selectedFiles().front()).absoluteFilePath();
}

int QtDialogs::show_modal(QDialog& window) { return window.exec(); }

bool QtDialogs::open_document(const QString& file) { return open_with_desktop(file); }

}  // namespace app
