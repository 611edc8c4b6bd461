/*
 * Runs the login dialog: its constructor builds the fields and pre-fills them from the ini files,
 * Button2 attaches to the database and loads the session constants, the employee list and the main
 * window's first data, and closing stores the chosen path. Two ini files take part: base_ini_
 * remembers which database ini was used last, and that second file names the database, the
 * templates folder and the saved login. not_connected stays true until the whole load has
 * succeeded, so a failed or cancelled start leaves it set.
 */
#include "app/start_.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/program_files.h"
#include "app/reference_lists.h"
#include "app/secret.h"
#include "app/widgets.h"
#include "db/statement.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {
const QString kVersionSql =
    QStringLiteral("select constprog.constprogdata from constprog where constprog.constprogname like 'VERBASE'");
const QString kConstantSql = QStringLiteral("select constprogdata from constprog where constprogid = ?");

// Why the connection was refused, in the operator's words first; the engine's own text follows for
// whoever keeps the server.
QString connection_refused_text(const db::Error& e, const QString& base) {
  QString text = QStringLiteral("Не удалось подключиться к базе данных ") + base + QStringLiteral(".\n");
  // Codes other than these three add no explanation, leaving just the first line and the engine's
  // text.
  if (e.has_code(db::gds::login_failed))
    text += QStringLiteral("Неверное имя пользователя или пароль.\n");
  else if (e.has_code(db::gds::network_error))
    text += QStringLiteral("Сервер базы данных недоступен.\n");
  else if (e.has_code(db::gds::io_error))
    text += QStringLiteral("Файл базы данных не найден или не открывается.\n");
  return text + QStringLiteral("\n") + e.text();
}

// CONSTPROGdata as an integer; a missing row or a text that is not one reads as 0.
int constprog_integer(db::Statement& statement) {
  int value = 0;
  if (statement.fetch()) {
    bool ok = false;
    // The whole trimmed text has to be a number: " 2 " gives 2, while "2a" or an empty text gives
    // 0.
    value = statement.text(0).trimmed().toInt(&ok);
    if (!ok) value = 0;
  }
  statement.close();
  return value;
}
}  // namespace

int structure_version(TDM& tdm) {
  db::Statement statement(tdm.database());
  statement.execute(kVersionSql);
  // A version that is not a number is not the expected one: warned about, never a stop.
  return constprog_integer(statement);
}

Tstart::Tstart(TDM& tdm, StartTarget& main, QWidget* parent)
    : Window(tdm, parent, QStringLiteral("Tstart"), kTitle), main_(main) {
  set_close_question(false);
  Edit1 = make_edit(this, QStringLiteral("Edit1"), false);
  Button1 = make_button(this, QStringLiteral("Button1"), QStringLiteral("..."));
  Edit2 = make_edit(this, QStringLiteral("Edit2"), false);
  Edit3 = make_edit(this, QStringLiteral("Edit3"), false);
  Edit3->setEchoMode(QLineEdit::Password);
  Edit3->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
  Button2 = new QPushButton(QStringLiteral("Открыть"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setDefault(true);
  Button3 = make_button(this, QStringLiteral("Button3"), QStringLiteral("Выход"));

  auto* form = new QFormLayout;
  auto* path = new QHBoxLayout;
  path->addWidget(Edit1, 1);
  path->addWidget(Button1);
  form->addRow(QStringLiteral("База данных"), path);
  form->addRow(QStringLiteral("Пользователь"), Edit2);
  form->addRow(QStringLiteral("Пароль"), Edit3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button2);
  buttons->addWidget(Button3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addStretch();
  layout->addLayout(buttons);
  app::chain_tab_order({Edit1, Button1, Edit2, Edit3, Button2, Button3});
  resize(520, 170);

  connect(Button1, &QPushButton::clicked, this, &Tstart::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Tstart::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &Tstart::Button3Click);
  // Enter in the user name or the password moves on in tab order.
  // (The keys are consumed, so Enter there does not press "Открыть".)
  on_key(Edit2, Qt::Key_Return, [this] { Edit3->setFocus(); });
  on_key(Edit3, Qt::Key_Return, [this] { Button2->setFocus(); });

  // Comes last because it writes into Edit1, Edit2 and Edit3, which have to exist by then.
  FormCreate();
}

bool ini_names_no_database(const IniFile& ini) { return ini.text("Options", "base").isEmpty(); }

void show_broken_ini(Dialogs& dialogs) {
  dialogs.message(QStringLiteral("Нарушена структура ini файла!"), QStringLiteral("Ошибка "), Icon::Warning);
}

void Tstart::FormCreate() {
  tdm_.not_connected = true;
  if (!base_ini_.open(tdm_.base_ini_path)) return;
  Edit1->setText(base_ini_.text("config", "open"));
  guarded(tdm_.dialogs(), [this] { exec_ini(); });
}

void Tstart::FormShow() { Button2->setFocus(); }

void Tstart::exec_ini() {
  if (Edit1->text().isEmpty()) throw Stop(QStringLiteral("Укажите путь до ini файла!"));
  IniFile ini;
  if (!ini.open(Edit1->text())) return;
  // The login is filled in just when the file has avtosave set; otherwise both fields keep what
  // they held, even after another file is picked.
  if (ini.boolean("config", "avtosave", false)) {
    Edit2->setText(ini.text("config", "login"));
    // Cleared before decoding, so a password that cannot be read leaves the field empty instead of
    // keeping the one from a previous file.
    Edit3->clear();
    const std::optional<QString> password = unprotect_secret(ini.text("config", "password"));
    if (!password) throw Stop(kUnreadableSecret);
    Edit3->setText(*password);
  }
}

void Tstart::Button1Click() {
  guarded(tdm_.dialogs(), [this] {
    const QString file = tdm_.dialogs().open_file(this, QStringLiteral("База данных"), QString(),
                                                  QStringLiteral("база данных (*.ini)"), QStringLiteral("ini"));
    // An empty name means nothing was chosen and keeps the current path; the focus moves to the
    // user name either way.
    if (!file.isEmpty()) {
      Edit1->setText(file);
      exec_ini();
    }
  });
  Edit2->setFocus();
}

void Tstart::Button2Click() {
  Button2->setEnabled(false);
  guarded(tdm_.dialogs(), [this] { connect_and_load(); });
}

void Tstart::connect_and_load() {
  IniFile ini;
  ini.open(Edit1->text());
  // Checked before the session fields below are set, so an ini without a base leaves the templates
  // folder and the stored ini path as they were.
  if (ini_names_no_database(ini)) {
    show_broken_ini(tdm_.dialogs());
    return;
  }
  const QString base = ini.text("Options", "base");
  // No folder named: the templates installed with the program.
  tdm_.templates_folder = ini.text("Options", "forms");
  if (tdm_.templates_folder.isEmpty())
    tdm_.templates_folder = installed_templates_folder(QCoreApplication::applicationDirPath());
  tdm_.database_ini_path = Edit1->text();

  try {
    // Attaching and starting the transaction share one handler: a failure of either is shown as a
    // refused connection and closes the dialog.
    tdm_.database().attach(base, {Edit2->text(), Edit3->text()});
    tdm_.database().start_transaction();
  } catch (const db::Error& e) {
    // Tell the operator why before the process ends.
    tdm_.database().detach();
    show_error(tdm_.dialogs(), connection_refused_text(e, base));
    close_without_question();
    return;
  }

  try {
    load_session_constants(tdm_);
    db::Statement statement(tdm_.database());
    main_.employee_list().fill(statement, lists::kEmployees.sql);
    // A mismatch sets a label in the main window and does not stop the start. A missing version
    // row reads as 0, which differs from 2, so it warns too.
    if (structure_version(tdm_) != kStructureVersion)
      main_.version_warning().setText(QStringLiteral("Версия базы не соответствует версии ПО!"));
    main_.first_load();
    // Reached once the loads above have returned; an exception on the way leaves the flag true.
    tdm_.not_connected = false;
  } catch (...) {
    // The error is shown by the guard; without the first lists the run cannot go on.
    close_without_question();
    throw;
  }
  close_without_question();
}

void load_session_constants(TDM& tdm) {
  db::Statement statement(tdm.database());
  for (const auto& row : kSessionConstantRows) {
    // A missing or non-numeric row leaves 0: the lookups then warn that no default is set, and
    // the settings window can put it right.
    statement.execute(kConstantSql, {row.row});
    // row.value is a pointer to member: for row 4 with the text "12" this sets constants.city_open
    // to 12.
    tdm.constants.*row.value = constprog_integer(statement);
  }
  for (const auto& row : kDueSettingRows) {
    statement.execute(kConstantSql, {row.row});
    int value = row.fallback;
    if (statement.fetch()) {
      bool ok = false;
      const int read = statement.text(0).trimmed().toInt(&ok);
      // Out-of-range numbers are refused, not clamped: for row 35 (1 to 120, default 13) "24"
      // gives 24, while "0", "121" and "abc" give 13.
      if (ok && read >= row.lowest && read <= row.highest) value = read;
    }
    statement.close();
    tdm.constants.*row.value = value;
  }
}

void Tstart::Button3Click() { request_close(); }

void Tstart::done(int result) {
  // The path is stored for the next start whatever the result, so even a failed connection keeps
  // the chosen file; a write error is shown, but the dialog still closes.
  if (base_ini_.is_open()) {
    base_ini_.set_text("config", "open", Edit1->text());
    if (!base_ini_.save()) show_error(tdm_.dialogs(), QStringLiteral("Не удалось записать файл настроек ") + tdm_.base_ini_path);
  }
  Window::done(result);
}

}  // namespace app
