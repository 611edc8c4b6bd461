/*
 * Shows and saves two sets of settings on two tabs: the first tab edits the ini file, the second
 * the constants kept in CONSTPROG. The constructor builds the widgets and the map from constant
 * row to combo, loads both tabs, and only then reacts to a change of inspectorate. The save button
 * writes just the tab in view. Both saves go through one ini object held open by the window, since
 * the constants are copied into that file after the table and the session have taken them. Errors
 * are thrown as app::Stop from the load and save steps, which the handlers run inside
 * app::guarded.
 */
#include "forms/tuning_/tuning_.h"

#include "app/widgets.h"
#include "app/Udmss.h"
#include "app/client_entry.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/lookup_combo.h"
#include "app/reference_lists.h"
#include "app/secret.h"
#include "app/session_constants.h"
#include "app/start_.h"
#include "app/show_ifns_city.h"
#include "app/status_bar.h"
#include "app/writing.h"
#include "forms/tuning_/tuning_sql.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace forms {

namespace {

const QString kSaveCaption = QStringLiteral("Сохранение настроек");

// CONSTPROG rows in the order they are written.
constexpr std::array<int, 18> kUpdateOrder = {34, 2, 3, 4, 5, 6, 32, 33, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
// Rows copied into section const of the database ini file, in the order of the keys there.
constexpr std::array<int, 15> kIniOrder = {2, 3, 4, 5, 6, 7, 9, 12, 13, 16, 11, 15, 8, 14, 10};

// Finds the ini key by a linear search of app::kSessionConstantRows, the table that ties a
// CONSTPROG row to its name. A row absent from that table gives an empty key, so each row listed
// in kIniOrder needs an entry there.
std::string ini_key_of_row(int row) {
  for (const auto& r : app::kSessionConstantRows)
    if (r.row == row) return std::string(r.name);
  return {};
}

// Row formatter handed to ComboBox15->fill: it joins the first three columns of the client query
// into one entry, so the column order of tuning_sql::kClients matters here.
QString client_text(const db::Statement& s) {
  return app::client_entry_three(s.text(0), s.text(1), s.text(2));
}


}  // namespace

// The order of the steps matters: widgets first, then row_combos_, which saving looks up, then
// FormCreate, which fills the widgets, and last the ComboBox11 connection. Connected earlier, the
// handler would run on each index change made while the lists are being filled.
Ttuning::Ttuning(app::TDM& tdm, QWidget* parent)
    : app::Window(tdm, parent, QStringLiteral("Ttuning"), QStringLiteral("Настройки")), IBSQL1(tdm.database()) {
  PageControl1 = app::make_pages(this, QStringLiteral("PageControl1"));

  // "Основные"
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  Edit1 = app::make_edit(TabSheet1, QStringLiteral("Edit1"), false);
  Button1 = app::make_button(TabSheet1, QStringLiteral("Button1"), QStringLiteral("..."));
  Edit4 = app::make_edit(TabSheet1, QStringLiteral("Edit4"), false);
  Button2 = app::make_button(TabSheet1, QStringLiteral("Button2"), QStringLiteral("..."));
  Edit2 = app::make_edit(TabSheet1, QStringLiteral("Edit2"), false);
  Edit3 = app::make_edit(TabSheet1, QStringLiteral("Edit3"), false);
  Edit3->setEchoMode(QLineEdit::Password);
  // The style property takes a character code; 42 is the asterisk, shown in place of each typed
  // character.
  Edit3->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
  CheckBox1 = new QCheckBox(QStringLiteral("Автосохранение"), TabSheet1);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox2 = new QCheckBox(QStringLiteral("Показывать только действующие "), TabSheet1);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  {
    auto* form = new QFormLayout;
    auto* base = new QHBoxLayout;
    base->addWidget(Edit1, 1);
    base->addWidget(Button1);
    form->addRow(QStringLiteral("База данных"), base);
    auto* forms = new QHBoxLayout;
    forms->addWidget(Edit4, 1);
    forms->addWidget(Button2);
    form->addRow(QStringLiteral("Печатные формы"), forms);
    form->addRow(QStringLiteral("Пользователь"), Edit2);
    form->addRow(QStringLiteral("Пароль"), Edit3);
    form->addRow(QString(), CheckBox1);
    form->addRow(QString(), CheckBox2);
    auto* layout = new QVBoxLayout(TabSheet1);
    layout->addLayout(form);
    layout->addStretch();
  }
  PageControl1->addTab(TabSheet1, QStringLiteral("Основные"));

  // "Константы", in the order of the rows on the tab.
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  ComboBox1 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox1"), QString(), true, true);
  ComboBox2 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox2"), QString(), true, true);
  ComboBox3 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox3"), QString(), true, true);
  ComboBox4 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox4"), QString(), true, true);
  ComboBox13 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox13"), QString(), true, false);
  ComboBox14 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox14"), QString(), true, false);
  ComboBox17 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox17"), QString(), true, false);
  ComboBox18 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox18"), QString(), true, false);
  ComboBox5 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox5"), QString(), true, true);
  ComboBox8 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox8"), QString(), true, true);
  ComboBox9 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox9"), QString(), true, true);
  ComboBox7 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox7"), QString(), true, true);
  ComboBox10 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox10"), QString(), true, true);
  ComboBox15 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox15"), QString(), true, true);
  ComboBox6 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox6"), QString(), true, true);
  ComboBox11 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox11"), QString(), true, true);
  ComboBox12 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox12"), QString(), true, true);
  // Disabled because the town follows the inspectorate chosen in ComboBox11, through
  // show_ifns_city. It is neither checked nor written by save_constants.
  ComboBox12->setEnabled(false);
  ComboBox16 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox16"), QString(), true, true);
  ComboBox19 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox19"), QString(), true, false);
  // Takes the limits from the setting's own row. QSpinBox clamps to its range, so a loaded value
  // outside lowest..highest is shown, and later saved, as the nearest limit.
  const auto spin = [this](const QString& name, const app::DueSettingRow& row) {
    auto* box = new QSpinBox(TabSheet2);
    box->setObjectName(name);
    box->setRange(row.lowest, row.highest);
    return box;
  };
  // SpinEdit1 belongs to entry 0 and SpinEdit2 to entry 1 of kDueSettingRows; save_constants
  // relies on the same pairing by index.
  SpinEdit1 = spin(QStringLiteral("SpinEdit1"), app::kDueSettingRows[0]);
  SpinEdit2 = spin(QStringLiteral("SpinEdit2"), app::kDueSettingRows[1]);
  {
    auto* grid = new QGridLayout(TabSheet2);
    int line = 0;
    // Places a label in column 0 and a combo across columns 1 to 5, then moves to the next grid
    // line. The counter is captured by reference, so rows added by hand between the calls must
    // advance it themselves.
    auto add = [&](const QString& label, app::LookupCombo* combo) {
      grid->addWidget(new QLabel(label, TabSheet2), line, 0);
      grid->addWidget(combo, line, 1, 1, 5);
      ++line;
    };
    add(QStringLiteral("Договор рабочий статус"), ComboBox1);
    add(QStringLiteral("Договор рассторженный статус"), ComboBox2);
    add(QStringLiteral("Город"), ComboBox3);
    const std::array<std::pair<const char*, app::LookupCombo*>, 5> masters = {{{"Договора", ComboBox4},
                                                                                {"ПВ", ComboBox13},
                                                                                {"Заявки", ComboBox14},
                                                                                {"Замена", ComboBox17},
                                                                                {"Акт", ComboBox18}}};
    for (std::size_t c = 0; c < masters.size(); ++c) {
      const int column = static_cast<int>(c) + 1;
      grid->addWidget(new QLabel(QString::fromUtf8(masters[c].first), TabSheet2), line, column, Qt::AlignHCenter);
      grid->addWidget(masters[c].second, line + 1, column);
    }
    grid->addWidget(new QLabel(QStringLiteral("Мастер"), TabSheet2), line + 1, 0);
    line += 2;
    add(QStringLiteral("ККТ"), ComboBox5);
    add(QStringLiteral("Тип договора"), ComboBox8);
    add(QStringLiteral("Тип торговой точки"), ComboBox9);
    add(QStringLiteral("Тариф"), ComboBox7);
    add(QStringLiteral("Псевдоним"), ComboBox10);
    add(QStringLiteral("Клиент не имеющий договора по ККМ"), ComboBox15);
    add(QStringLiteral("Вид деятельности"), ComboBox6);
    // The inspectorate and its town share one line: three columns and two columns, together the
    // same five that a single combo spans elsewhere.
    grid->addWidget(new QLabel(QStringLiteral("ИФНС"), TabSheet2), line, 0);
    grid->addWidget(ComboBox11, line, 1, 1, 3);
    grid->addWidget(ComboBox12, line, 4, 1, 2);
    ++line;
    add(QStringLiteral("Предприятие ЦТО"), ComboBox16);
    add(QStringLiteral("Тип КМ2"), ComboBox19);
    grid->addWidget(new QLabel(QStringLiteral("Срок службы ЭКЛЗ, мес."), TabSheet2), line, 0);
    grid->addWidget(SpinEdit1, line, 1);
    grid->addWidget(new QLabel(QStringLiteral("Срок близок за, дн."), TabSheet2), line, 2, 1, 2, Qt::AlignRight);
    grid->addWidget(SpinEdit2, line, 4);
    ++line;
    // The line after the last row is empty and takes the spare height, which keeps the rows
    // together at the top.
    grid->setRowStretch(line, 1);
    grid->setColumnStretch(1, 1);
  }
  PageControl1->addTab(TabSheet2, QStringLiteral("Константы"));

  Button4 = app::make_button(this, QStringLiteral("Button4"), QStringLiteral("Сохранить"));
  Button3 = app::make_button(this, QStringLiteral("Button3"), QStringLiteral("Выход"));
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button4);
  buttons->addWidget(Button3);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1, 1);
  layout->addLayout(buttons);
  layout->addWidget(StatusBar1);
  resize(720, 560);

  // Maps each CONSTPROG row to the combo that edits it; row and combo numbers do not run in step,
  // for example row 6 is ComboBox13 and row 8 is ComboBox5. Every row in kUpdateOrder and
  // kIniOrder must be present here, because saving dereferences the combo found without a test.
  row_combos_ = {{{2, ComboBox1},   {3, ComboBox2},   {4, ComboBox3},   {5, ComboBox4},   {6, ComboBox13},
                  {7, ComboBox14},  {8, ComboBox5},   {9, ComboBox8},   {10, ComboBox9},  {11, ComboBox7},
                  {12, ComboBox10}, {13, ComboBox15}, {14, ComboBox6},  {15, ComboBox11}, {16, ComboBox16},
                  {32, ComboBox18}, {33, ComboBox17}, {34, ComboBox19}}};

  connect(Button1, &QPushButton::clicked, this, &Ttuning::Button1Click);
  connect(Button4, &QPushButton::clicked, this, &Ttuning::Button4Click);
  connect(Button3, &QPushButton::clicked, this, &Ttuning::Button3Click);
  // Button2 has no operation.

  FormCreate();
  // Connected after loading: the load runs show_ifns_city itself, in its own order.
  connect(ComboBox11, &QComboBox::currentIndexChanged, this, [this] { ComboBox11Change(); });
}

// Loads the two tabs in separate guarded steps. The early return when the ini file does not open
// leaves only the first lambda, so the constants are still loaded.
void Ttuning::FormCreate() {
  // The page in view also decides what Button4Click saves, so the window starts out on the ini
  // settings.
  PageControl1->setCurrentWidget(TabSheet1);
  app::guarded(tdm_.dialogs(), [this] {
    app::set_status_panel(*StatusBar1, 0, tdm_.database_ini_path);
    if (!ini_.open(tdm_.database_ini_path)) return;
    // A file that cannot be parsed is said, and kept as it is unless the operator saves.
    if (app::ini_names_no_database(ini_)) app::show_broken_ini(tdm_.dialogs());
    load_main_settings();
  });
  app::guarded(tdm_.dialogs(), [this] { load_constants(); });
}

// Fills the fields from ini_, which must already be open. The password comes last because it is
// the one step here that throws on its own: by then the paths, the login and the autosave box are
// already shown.
void Ttuning::load_main_settings() {
  Edit1->setText(ini_.text("Options", "base"));
  Edit4->setText(ini_.text("Options", "forms"));
  Edit2->setText(ini_.text("config", "login"));
  CheckBox1->setChecked(ini_.boolean("config", "avtosave", false));
  // Until it is read, the saved password is kept as stored (see save_main_settings).
  password_unreadable_ = true;
  Edit3->clear();
  // No value means the stored form could not be turned back into text. The throw then leaves Edit3
  // empty and password_unreadable_ true, the pair save_main_settings tests for. A password that
  // reads as an empty string is a value and clears the flag.
  const std::optional<QString> password = app::unprotect_secret(ini_.text("config", "password"));
  if (!password) throw app::Stop(app::kUnreadableSecret);
  Edit3->setText(*password);
  password_unreadable_ = false;
}

// Fills each list before choosing its default, since a choice needs the items in place. All
// queries run one after another on the shared IBSQL1, so a list must be read to its end before the
// next fill starts.
void Ttuning::load_constants() {
  app::TDM& tdm = tdm_;
  namespace lists = app::lists;

  SpinEdit1->setValue(tdm.constants.eklz_life_months);
  SpinEdit2->setValue(tdm.constants.amber_days);
  app::fill_list(tdm, *ComboBox19, IBSQL1, lists::kZeroingKinds);

  // Each list is read once; the combos that show the same list get a copy of its items.
  ComboBox1->fill(IBSQL1, lists::kContractStatuses.sql);
  ComboBox2->set_items(ComboBox1->items());
  // Starts the terminated status on the second entry, so that it differs from the first. It has to
  // come before select_list_default, or it would replace the choice made from the saved constant.
  // With fewer than two entries the selection is left alone.
  if (ComboBox2->count() >= 2) ComboBox2->setCurrentIndex(1);
  app::select_list_default(tdm, *ComboBox1, lists::kContractStatuses);
  app::select_list_default(tdm, *ComboBox2, lists::kTerminatedStatus);

  ComboBox3->fill(IBSQL1, lists::kTowns.sql);
  // The town list is copied here, ahead of the inspectorates, because show_ifns_city works on
  // ComboBox12 further down.
  ComboBox12->set_items(ComboBox3->items());
  app::select_list_default(tdm, *ComboBox3, lists::kTowns);

  ComboBox4->fill(IBSQL1, lists::kMasters.sql);
  // One query serves five combos. Each then takes its own default below, so the same list can
  // stand on a different master for contracts, passports, requests, EKLZ replacement and zeroing.
  for (app::LookupCombo* combo : {ComboBox14, ComboBox13, ComboBox17, ComboBox18}) combo->set_items(ComboBox4->items());
  app::select_list_default(tdm, *ComboBox4, lists::kMasters);
  app::select_list_default(tdm, *ComboBox13, lists::kPassportMasters);
  app::select_list_default(tdm, *ComboBox14, lists::kRequestTakers);
  app::select_list_default(tdm, *ComboBox18, lists::kZeroingMasters);
  app::select_list_default(tdm, *ComboBox17, lists::kEklzMasters);

  app::fill_list(tdm, *ComboBox5, IBSQL1, lists::kModels);
  app::fill_list(tdm, *ComboBox6, IBSQL1, lists::kActivities);
  app::fill_list(tdm, *ComboBox7, IBSQL1, lists::kTariffs);
  app::fill_list(tdm, *ComboBox8, IBSQL1, lists::kContractTypes);
  app::fill_list(tdm, *ComboBox9, IBSQL1, lists::kTradePoints);
  app::fill_list(tdm, *ComboBox10, IBSQL1, lists::kPseudonyms);

  // Both client lists are the same; the second is copied rather than read again.
  const app::SessionConstants& c = tdm.constants;
  ComboBox15->fill(IBSQL1, tuning_sql::kClients, {}, client_text, "klientid");
  ComboBox16->set_items(ComboBox15->items());
  // The two combos share their items but not their constant: this one starts from
  // klientnotiddog_open, the next from cto_open, each with its own message.
  ComboBox15->select_default(tdm, "klient", "klientid", c.klientnotiddog_open,
                             QStringLiteral("Не присвоен клиент не имеющий договора!"));
  ComboBox16->select_default(tdm, "klient", "klientid", c.cto_open, QStringLiteral("Не присвоен ЦТО!"));

  ComboBox11->fill(IBSQL1, lists::kInspectorates.sql);
  // The change signal is not connected yet, so the town is updated by hand: here for the entry
  // selected after filling, if there is one, and again below once the default inspectorate has
  // been chosen.
  if (ComboBox11->count() > 0) app::show_ifns_city(tdm, *ComboBox11, *ComboBox12);
  app::select_list_default(tdm, *ComboBox11, lists::kInspectorates);
  app::show_ifns_city(tdm, *ComboBox11, *ComboBox12);
}

// Puts the chosen path into the field only; the ini file changes when the tab is saved. A
// cancelled dialog returns an empty name and leaves the field as it was.
void Ttuning::Button1Click() {
  app::guarded(tdm_.dialogs(), [this] {
    // The path as chosen: a local database, opened by the embedded engine. A server database is
    // typed as host/port:path.
    const QString file = tdm_.dialogs().open_file(this, QStringLiteral("База данных"), QString(),
                                                  QStringLiteral("база данных (*.gdb)"), QString());
    if (!file.isEmpty()) Edit1->setText(file);
  });
}

// Runs for changes made after loading and brings the town in ComboBox12 into line with the
// inspectorate.
void Ttuning::ComboBox11Change() {
  app::guarded(tdm_.dialogs(), [this] { app::show_ifns_city(tdm_, *ComboBox11, *ComboBox12); });
}

// Asks first, then saves the tab in view; edits on the other tab stay unsaved until it is opened
// and saved in turn. A Stop thrown by either save skips its closing message about saved data.
void Ttuning::Button4Click() {
  app::guarded(tdm_.dialogs(), [this] {
    if (!tdm_.dialogs().ask(QStringLiteral("Вы хотите сохранить настройки?"), kSaveCaption)) return;
    if (PageControl1->currentWidget() == TabSheet2)
      save_constants();
    else
      save_main_settings();
  });
}

void Ttuning::Button3Click() { request_close(); }

// The base class goes first, because closed() tells whether the window really closed. Only then is
// ini_ replaced by an empty object: a window that stays open still needs it for the next save.
void Ttuning::done(int result) {
  app::Window::done(result);
  if (closed()) ini_ = app::IniFile();
}

// Writes the first tab to the ini file. Suppose the stored password was unreadable: with Edit3
// empty the stored form is kept, with "abc" typed it is replaced. If it was readable and the
// operator clears the field, keep_password is false and the empty text is protected and stored as
// the new password.
void Ttuning::save_main_settings() {
  // A saved password that could not be read stays as stored unless a new one is typed; the
  // protected form is made first, so a refused key file changes nothing.
  const bool keep_password = password_unreadable_ && Edit3->text().isEmpty();
  const QString password = keep_password ? QString() : app::protect_secret(Edit3->text());
  ini_.set_text("Options", "base", Edit1->text());
  ini_.set_text("Options", "forms", Edit4->text());
  ini_.set_text("config", "login", Edit2->text());
  if (!keep_password) ini_.set_text("config", "password", password);
  ini_.set_boolean("config", "avtosave", CheckBox1->isChecked());
  save_ini();
  // Cleared only after save_ini returned, so a failed write leaves the flag set and an empty field
  // still means "keep what is stored".
  if (!keep_password) password_unreadable_ = false;
  tdm_.dialogs().message(QStringLiteral("Данные сохранены!"), kSaveCaption, app::Icon::Information);
}

// Turns a failed write into a Stop, so neither caller goes on to report success. It writes the
// whole ini_, whichever tab is being saved.
void Ttuning::save_ini() {
  if (!ini_.save()) throw app::Stop(QStringLiteral("Не удалось записать файл настроек ") + tdm_.database_ini_path);
}

// Returns nullptr for a row missing from row_combos_. The callers use the result directly, so they
// may pass only rows that are listed there.
app::LookupCombo* Ttuning::combo_of_row(int row) const {
  for (const auto& [r, combo] : row_combos_)
    if (r == row) return combo;
  return nullptr;
}

// Checks first, then writes in the order table, session, ini file. Both checks stand before the
// unit of work, so an incomplete or contradictory form stops before any statement runs.
void Ttuning::save_constants() {
  app::require_choices({
      {ComboBox17, "Укажите мастера для замены ЭКЛЗ"},
      {ComboBox18, "Укажите мастера для КМ2"},
      {ComboBox19, "Укажите мтип  КМ2"},
      {ComboBox1, "Укажите рабочий статус договора"},
      {ComboBox2, "Укажите рассторженный статус договора"},
      {ComboBox3, "Укажите город"},
      {ComboBox5, "Укажите тип ККТ"},
      {ComboBox10, "Укажите псевдоним"},
      {ComboBox8, "Укажите тип договора"},
      {ComboBox7, "Укажите тариф"},
      {ComboBox9, "Укажите тип торговой точки"},
      {ComboBox6, "Укажите вид деятельности"},
      {ComboBox11, "Укажите ИФНС"},
      {ComboBox4, "Укажите мастера для договора"},
      {ComboBox13, "Укажите мастера для ПВ"},
      {ComboBox14, "Укажите мастера для заявок"},
      {ComboBox15, "Укажите клиента не имеющего договора"},
      {ComboBox16, "Укажите ЦТО"},
  });
  // Both combos show the same status list, so the same entry can be picked in each. With id 1 in
  // both, the save stops here; the ids are compared, not the texts.
  if (ComboBox1->id_or_stop() == ComboBox2->id_or_stop())
    throw app::Stop(QStringLiteral("Статус договора раccторжение и действующий не может совпадать!"));

  // The table first, as one unit: every row is written or none. The session and the ini copy take
  // the new values only after the commit, so a refused row leaves all three as they were.
  app::UnitOfWork unit(tdm_, app::kInsertFailed);
  // Each constant is stored as the id in text form, addressed by its row number: with id 7 chosen
  // in ComboBox3 the parameters are "7" and 4.
  for (const int row : kUpdateOrder)
    unit.execute(IBSQL1, tuning_sql::kUpdateConstant, {QString::number(combo_of_row(row)->id_or_stop()), row});
  const std::array<int, 2> settings = {SpinEdit1->value(), SpinEdit2->value()};
  // The values are matched to kDueSettingRows by index, so their order must be that of the spin
  // boxes in the constructor. Swapped, the EKLZ life in months would be written to the row of the
  // warning days.
  for (std::size_t i = 0; i < settings.size(); ++i) {
    const app::DueSettingRow& r = app::kDueSettingRows[i];
    // Unlike the constants above, these rows are written with their name and description as well
    // as the value. The texts are built from pointer and length, so they need no terminating null.
    unit.execute(IBSQL1, tuning_sql::kWriteSetting,
                 {r.row, QString::fromUtf8(r.name.data(), static_cast<qsizetype>(r.name.size())),
                  QString::number(settings[i]),
                  QString::fromUtf8(r.description.data(), static_cast<qsizetype>(r.description.size()))});
  }
  unit.commit();
  // Copies the same ids into the session, where session_constant gives the field for a row; each
  // row in row_combos_ must have such a field, as the pointer is dereferenced at once.
  for (const auto& [row, combo] : row_combos_) *app::session_constant(tdm_.constants, row) = combo->id_or_stop();
  tdm_.constants.eklz_life_months = SpinEdit1->value();
  tdm_.constants.amber_days = SpinEdit2->value();
  // Copies rows 2 to 16 only; rows 32, 33 and 34 and the two spin box settings live in the table
  // and the session but not in section const.
  for (const int row : kIniOrder)
    ini_.set_integer("const", ini_key_of_row(row).c_str(), combo_of_row(row)->id_or_stop());
  // The commit is already done at this point: if the file cannot be written, the Stop reports it
  // while the table and the session keep the new values.
  save_ini();
  tdm_.dialogs().message(QStringLiteral("Данные сохранены!"), kSaveCaption, app::Icon::Information);
}

}  // namespace forms
