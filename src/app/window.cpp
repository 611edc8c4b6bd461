/*
 * Routes closing through done(), which asks FormCloseQuery() first unless close_without_question()
 * has set closing_confirmed_. A refused question leaves the dialog open. showEvent() clears
 * closed_, so a window shown again can be closed again, while FormShow() runs for the first
 * showing only.
 */
#include "app/window.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/guide.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>

namespace app {

bool ask_close(TDM& tdm) {
  return tdm.dialogs().ask_default_no(QStringLiteral("Вы хотите выйти?"), QStringLiteral("Закрытие формы"));
}

Window::Window(TDM& tdm, QWidget* parent, const QString& object_name, const QString& caption)
    : QDialog(parent), tdm_(tdm) {
  setObjectName(object_name);
  setWindowTitle(caption);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setSizeGripEnabled(true);
}

bool Window::FormCloseQuery() { return !ask_on_close_ || ask_close(tdm_); }

void Window::request_close() { done(QDialog::Rejected); }

void Window::close_without_question() {
  closing_confirmed_ = true;
  done(QDialog::Accepted);
}

void Window::done(int result) {
  if (closed_) return;
  if (!closing_confirmed_) {
    bool may = false;
    // If FormCloseQuery throws, may stays false and the window stays open.
    guarded(tdm_.dialogs(), [&] { may = FormCloseQuery(); });
    if (!may) return;
  }
  closing_confirmed_ = false;
  // Set before the base call, so a nested done() returns at once instead of asking again.
  closed_ = true;
  QDialog::done(result);
}

void Window::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_F1 || event->modifiers() != Qt::NoModifier) {
    QDialog::keyPressEvent(event);
    return;
  }
  event->accept();
  guarded(tdm_.dialogs(), [this] { open_guide(tdm_.dialogs(), guide_chapter(objectName())); });
}

void Window::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  closed_ = false;
  if (shown_once_) return;
  shown_once_ = true;
  // Waits for the event loop, so FormShow runs after this show event; destroying the window first
  // cancels it.
  QTimer::singleShot(0, this, [this] { guarded(tdm_.dialogs(), [this] { FormShow(); }); });
}

}  // namespace app
