/*
 * Loads the two kinds of sticker, СО and ГР, of one cash register and writes a change to either of
 * them. Key and text handlers drive the loading: a chosen register fills both sticker lists, the
 * status boxes, the information line, the client and the contract, and an edited sticker number
 * refreshes the status boxes. A write button collects the fields, asks the operator, reads the
 * sticker again inside a unit of work, writes it, points the register at its sticker in force and
 * reloads the tab. The year vectors run parallel to the sticker lists, so a list and its vector
 * must be replaced together.
 */
#include "forms/psapver_/hologram_tab.h"

#include "app/Udmss.h"
#include "app/client_entry.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/input_limits.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/writing.h"
#include "app/widgets.h"
#include "db/statement.h"
#include "app/number_checks.h"
#include "app/number_colouring.h"
#include "forms/psapver_/passport_routines.h"
#include "forms/psapver_/passport_widgets.h"
#include "forms/psapver_/psapver_sql.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace forms {

namespace sql = psapver_sql;
using namespace psapver;

namespace {

// The two type codes are database values: they go into the queries as parameters and are compared
// with the type column of the rows read, so they must not be translated like the captions below.
const QString kSo = QStringLiteral("SO");
const QString kGr = QStringLiteral("GR");
const QString kCaption = QStringLiteral("Добавление новой голограммы");
const QString kNotWritten = QStringLiteral("Новые данные голограммы не добавлены");

// The sticker number of a list text: up to the first "/".
QString number_part(const QString& text) {
  // "12345/2011" gives "12345". A text without a slash comes back whole, and one that begins with
  // a slash gives an empty number.
  const qsizetype slash = text.indexOf(QLatin1Char('/'));
  return slash < 0 ? text : text.left(slash);
}

}  // namespace

HologramTab::HologramTab(app::TDM& tdm, QWidget* parent) : PassportTab(parent), tdm_(tdm) {
  // The controls must exist before the other two steps, which use the member pointers. Connecting
  // comes last, so initial values set during creation run no handler of this tab.
  create_controls();
  lay_out();
  connect_controls();
  // A sticker number holds no more than its column (the "/year" of a list item is cut off anyway).
  app::guarded(tdm_.dialogs(), [this] {
    for (app::LookupCombo* box : {ComboBox37, ComboBox40})
      app::limit_to_marks(tdm_.database(), sql::kInsertHologramInForce, {box->lineEdit()});
  });
}

void HologramTab::create_controls() {
  ComboBox36 = app::make_lookup(this, QStringLiteral("ComboBox36"), QStringLiteral("Клиент"));
  ComboBox41 = app::make_lookup(this, QStringLiteral("ComboBox41"), QStringLiteral("Псевдоним"), false);
  ComboBox35 = app::make_lookup(this, QStringLiteral("ComboBox35"), QStringLiteral("ККТ тип"));
  ComboBox34 = app::make_lookup(this, QStringLiteral("ComboBox34"), QStringLiteral("ККМ номер"), true, true,
                                app::Placeholder::IsEmpty);
  CheckBox14 = make_check(this, QStringLiteral("CheckBox14"), QStringLiteral("С загрузкой"), true);
  ComboBox38 = make_number_combo(this, QStringLiteral("ComboBox38"), QStringLiteral("Договор"), 10);
  ComboBox39 = make_number_combo(this, QStringLiteral("ComboBox39"), QStringLiteral("Договор"), 10);
  ComboBox37 = make_number_combo(this, QStringLiteral("ComboBox37"), QStringLiteral("Голограмма СО"), 15);
  DateTimePicker7 = app::make_year_picker(this, QStringLiteral("DateTimePicker7"));
  CheckBox7 = make_check(this, QStringLiteral("CheckBox7"), QStringLiteral("Статус"), false);
  Button7 = app::make_button(this, QStringLiteral("Button7"), QStringLiteral("Записать СО"));
  ComboBox40 = make_number_combo(this, QStringLiteral("ComboBox40"), QStringLiteral("Голограмма ГР"), 15);
  DateTimePicker8 = app::make_year_picker(this, QStringLiteral("DateTimePicker8"));
  CheckBox8 = make_check(this, QStringLiteral("CheckBox8"), QStringLiteral("Статус"), false);
  Button8 = app::make_button(this, QStringLiteral("Button8"), QStringLiteral("Записать ГР"));
  Edit17 = app::make_edit(this, QStringLiteral("Edit17"));
  // The field is output: load_kkm_holograms composes its text, and nothing here reads it back.
  Edit17->setReadOnly(true);
}

void HologramTab::lay_out() {
  auto* grid = new QGridLayout(this);
  int row = 0;
  // Adds one form row: the label in column 0, then the given widgets from column 1 on. The column
  // advances just for a non-null pointer, so a row with fewer widgets has no gaps.
  auto add = [&](const char* label, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr, QWidget* d = nullptr) {
    grid->addWidget(make_label(this, {}, QString::fromUtf8(label)), row, 0);
    int col = 1;
    for (QWidget* w : {a, b, c, d})
      if (w) grid->addWidget(w, row, col++);
    ++row;
  };
  add("Клиент", ComboBox36);
  add("Псевдоним", ComboBox41);
  add("ККТ тип", ComboBox35);
  add("ККМ номер", ComboBox34, CheckBox14);
  add("Договор", ComboBox38, ComboBox39);
  add("Голограмма СО", ComboBox37, DateTimePicker7, CheckBox7, Button7);
  add("Голограмма ГР", ComboBox40, DateTimePicker8, CheckBox8, Button8);
  grid->addWidget(make_label(this, {}, QStringLiteral("Информация по голограмам активных на ККМ")), row++, 0, 1, 5);
  grid->addWidget(Edit17, row++, 0, 1, 5);
  // By now the counter stands one past the last used row, so the spare height goes to an empty row
  // and the controls stay together at the top.
  grid->setRowStretch(row, 1);
}

void HologramTab::connect_controls() {
  app::on_key_down(ComboBox34, [this](int key) { return ComboBox34KeyDown(key); });
  app::on_key_down(ComboBox36, [this](int key) { return ComboBox36KeyDown(key); });
  app::on_key_down(ComboBox41, [this](int key) { return ComboBox41KeyDown(key); });
  // QComboBox emits editTextChanged for text set by code as well as for typing, so these handlers
  // also run while a load fills the boxes.
  connect(ComboBox38, &QComboBox::editTextChanged, this, [this] { ComboBox38Change(); });
  connect(ComboBox37, &QComboBox::editTextChanged, this, [this] { number_changed(*ComboBox37); });
  connect(ComboBox40, &QComboBox::editTextChanged, this, [this] { number_changed(*ComboBox40); });
  // A key press shows the status of the number as it stands before the key is taken.
  for (app::LookupCombo* box : {ComboBox37, ComboBox40})
    app::on_key_down(box, [this](int) {
      app::guarded(tdm_.dialogs(), [this] { show_hologram_status(); });
      // Returning false leaves the key to the box. If the key then changes the text,
      // number_changed queries the status once more for the new number.
      return false;
    });
  // The year pickers follow the sticker selected in their list.
  follow_years(*ComboBox37, *DateTimePicker7, so_years_);
  follow_years(*ComboBox40, *DateTimePicker8, gr_years_);
  connect(Button7, &QPushButton::clicked, this, &HologramTab::Button7Click);
  connect(Button8, &QPushButton::clicked, this, &HologramTab::Button8Click);
}

// ---------------------------------------------------------------------------------------------
// Handlers

bool HologramTab::ComboBox34KeyDown(int key) {
  // The shared key handler works on the number box, the type box and the loading check box; this
  // tab supplies the load to run as a callback.
  return register_combo_key(tdm_, key, *ComboBox34, *ComboBox35, *CheckBox14, [this] { load_kkm_holograms(); });
}

// After every key the pseudonym follows the client chosen (before a typed character is taken).
bool HologramTab::ComboBox36KeyDown(int key) {
  // The result is kept aside because the pseudonym step must run whether or not the key was
  // consumed. The call comes first, since it may change which client is chosen.
  const bool handled = client_combo_key(tdm_, key, *ComboBox36, ComboBox38, ComboBox39);
  // Loading the pseudonym needs the key of a chosen client, so without a choice the focus goes to
  // the client box instead.
  if (!ComboBox36->has_choice())
    ComboBox36->setFocus();
  else
    app::guarded(tdm_.dialogs(), [this] { load_client_pseudonym(); });
  return handled;
}

bool HologramTab::ComboBox41KeyDown(int key) {
  if (key != Qt::Key_F3) return false;
  app::guarded(tdm_.dialogs(), [this] { load_pseudonym_clients(); });
  return true;
}

void HologramTab::ComboBox38Change() {
  app::guarded(tdm_.dialogs(), [this] {
    // An empty contract number is replaced by "0". The nested run caused by that change loads the
    // suffixes for "0", and the outer run has nothing left to do.
    if (ComboBox38->currentText().isEmpty()) {
      ComboBox38->setEditText(QStringLiteral("0"));
      return;  // the change of the text runs this again
    }
    std::vector<app::LookupModel::Item> items = integer_items(tdm_, sql::kContractSuffixes, {ComboBox38->currentText()});
    // The size is taken before the vector is moved away. Three suffixes select index 2, the last
    // one; an empty result gives -1, which QComboBox takes as no current item.
    const int last = static_cast<int>(items.size()) - 1;
    ComboBox39->set_items(std::move(items));
    ComboBox39->setCurrentIndex(last);
  });
}

// Choosing a list item puts text such as "12345/2011" into the box, which should keep the number
// alone. Cutting it re-enters this method with "12345", and that nested run does the colouring and
// the status query. The outer run then restores the caret and returns, so the work is not done
// twice.
void HologramTab::number_changed(app::LookupCombo& box) {
  const QString text = box.currentText();
  const qsizetype slash = text.indexOf(QLatin1Char('/'));
  if (slash >= 0) {
    QLineEdit* edit = box.lineEdit();
    const int caret = edit->cursorPosition();
    box.setEditText(text.left(slash));  // runs this again with the number alone
    // Replacing the text moves the caret, so its old place is restored within the shortened text:
    // in "12345/2011" a caret at 10 becomes 5, while one at 2 stays there and "3" is selected, to
    // be overwritten by the next character typed.
    const int at = std::min(caret, static_cast<int>(edit->text().size()));
    edit->setSelection(at, 1);
    return;
  }
  app::colour_number(box, app::hologram_number_valid);
  app::guarded(tdm_.dialogs(), [this] { show_hologram_status(); });
}

void HologramTab::Button7Click() {
  app::guarded(tdm_.dialogs(), [this] { write_hologram(kSo); });
}

void HologramTab::Button8Click() {
  app::guarded(tdm_.dialogs(), [this] { write_hologram(kGr); });
}

// ---------------------------------------------------------------------------------------------
// Loading

void HologramTab::load_kkm_holograms() {
  // The conditions are tested before anything on the tab is touched, so a stop here leaves the
  // lists of the previous register as they were.
  if (ComboBox34->currentText().isEmpty()) throw app::Stop(QStringLiteral("Укажите условие отбора."));
  if (ComboBox35->count() == 0) throw app::Stop(QStringLiteral("Не выбран ККМ."));
  const int kkm = ComboBox34->id_or_stop();
  db::Statement s(tdm_.database());
  s.execute(sql::kRegisterHolograms, {kkm});
  // Rows are gathered in local vectors and handed over after the last fetch. If reading fails
  // halfway, the tab keeps its old lists together with the years that match them.
  std::vector<app::LookupModel::Item> so;
  std::vector<app::LookupModel::Item> gr;
  std::vector<QDate> so_years;
  std::vector<QDate> gr_years;
  // The stickers in force, for the information line, from the same rows.
  QString so_active;
  QString gr_active;
  while (s.fetch()) {
    const QDate year = s.date(2);
    const QString type = s.text(3);
    // The sticker's key travels with the item while its text shows number and year: number 12345
    // dated in 2011 reads "12345/2011".
    const app::LookupModel::Item item{s.text(1) + QLatin1Char('/') + QString::number(year.year()),
                                      static_cast<int>(s.integer(0))};
    if (type == kSo) {
      so.push_back(item);
      // Item and date are pushed in the same branch, which keeps index n of the list and index n
      // of the vector on the same sticker.
      so_years.push_back(year);
    } else {
      gr.push_back(item);
      gr_years.push_back(year);
    }
    // Rows not in force still belong in the lists, where they can be chosen again; they are merely
    // left out of the information line.
    if (s.integer(4) != 1) continue;
    const QString sticker = s.text(1) + QLatin1Char('(') + QString::number(year.year()) + QLatin1Char(')');
    if (type == kSo)
      so_active += QStringLiteral(" CO ") + sticker;
    else if (type == kGr)
      gr_active += QStringLiteral(" ГР ") + sticker;
  }
  s.close();
  // The years are replaced before the lists, because filling a list may change its current item
  // and the year pickers follow that item through these vectors.
  so_years_ = std::move(so_years);
  gr_years_ = std::move(gr_years);
  ComboBox37->set_items(std::move(so));
  ComboBox40->set_items(std::move(gr));
  // The picker starts at the first sticker's date. With no stickers it keeps the date it had, as
  // there is no front element to read.
  if (!so_years_.empty()) DateTimePicker7->setDate(so_years_.front());
  if (!gr_years_.empty()) DateTimePicker8->setDate(gr_years_.front());
  // Reads the numbers from the boxes, so it has to come after both lists are filled.
  show_hologram_status();
  Edit17->setText(ComboBox35->currentText() + QLatin1Char(' ') + ComboBox34->currentText() + so_active + gr_active);

  const RegisterHolder holder = register_holder(s, kkm);
  ComboBox36->select_id(holder.client);
  s.execute(sql::kContract, {holder.contract});
  const bool found = s.fetch();
  // The values are copied out before the statement is closed; after that there is no current row
  // to read them from.
  const QString number = found ? s.text(0) : QString();
  const QString suffix = found ? s.text(1) : QString();
  s.close();
  // A contract list that already has items is left alone. The number is set before the suffix,
  // because changing the number runs ComboBox38Change, which refills the suffix list and would
  // overwrite a suffix set earlier.
  if (found && ComboBox38->count() == 0) {
    ComboBox38->setEditText(number);
    ComboBox39->setEditText(suffix);
  }
}

void HologramTab::show_hologram_status() {
  db::Statement s(tdm_.database());
  // Looks the sticker up by number and type, without the year. A number with no row counts as not
  // in force, and the column is read after a successful fetch. The statement is closed so that the
  // second lookup can use it again.
  auto in_force = [&](const app::LookupCombo& box, const QString& type) {
    s.execute(sql::kHologramStatus, {number_part(box.currentText()), type});
    const bool on = s.fetch() && s.integer(0) != 0;
    s.close();
    return on;
  };
  CheckBox7->setChecked(in_force(*ComboBox37, kSo));
  CheckBox8->setChecked(in_force(*ComboBox40, kGr));
}

// ---------------------------------------------------------------------------------------------
// Writing a sticker

void HologramTab::write_hologram(const QString& type) {
  // The outcome depends on whether the sticker exists and on the status box. Unknown and ticked:
  // it is added in force. Unknown and clear: refused. Known and clear: set out of force. Known and
  // ticked: put in force here, moved first if it belongs to another register.
  const bool is_so = type == kSo;
  app::LookupCombo& box = is_so ? *ComboBox37 : *ComboBox40;
  QDateEdit& picker = is_so ? *DateTimePicker7 : *DateTimePicker8;
  QCheckBox& status = is_so ? *CheckBox7 : *CheckBox8;
  const QString label = is_so ? QStringLiteral("Голограмма СО : ") : QStringLiteral("Голограмма ГР : ");
  const QString number = number_part(box.currentText());
  const QDate date = picker.date();
  const QString year = QString::number(date.year());
  auto& dialogs = tdm_.dialogs();

  const QString question = QStringLiteral("Вы хотите изменить данные голограммы СО \n\n") +
                           QStringLiteral("Клиент : ") + ComboBox36->currentText() + QStringLiteral("\n") +
                           QStringLiteral("ККМ : ") + ComboBox35->currentText() + QStringLiteral("\n") +
                           QStringLiteral("Номер ККМ : ") + ComboBox34->currentText() + QStringLiteral("\n") +
                           label + number + QStringLiteral("\n") + QStringLiteral("Год : ") + year +
                           QStringLiteral("\n") +
                           (status.isChecked() ? QStringLiteral("Статус голограммы : активна")
                                               : QStringLiteral("Статус голограммы : просрочена")) +
                           QStringLiteral("\n");
  if (!app::confirm_write(dialogs, question, kCaption, kNotWritten)) return;
  const int kkm = ComboBox34->id_or_stop();
  // The sticker of this number and year (its key and register), read before the questions that
  // depend on it and again inside the unit.
  struct Sticker {
    int id = 0;  // 0: none
    int owner = 0;
    // Compares key and owner together, so the second reading notices a sticker that moved to
    // another register as well as one that was added, removed or re-keyed.
    bool operator==(const Sticker&) const = default;
  };
  const auto read_sticker = [&] {
    Sticker found;
    app::read_for_write(tdm_, app::kInsertFailed, [&] {
      db::Statement s(tdm_.database());
      // The search covers the whole year of the picker, not its exact day: a picker standing on 15
      // June 2011 also finds a sticker dated in March 2011.
      s.execute(sql::kHologram, {number, type, year_start(date), year_end(date)});
      if (s.fetch()) found = {static_cast<int>(s.integer(0)), static_cast<int>(s.integer(1))};
      s.close();
    });
    return found;
  };
  const Sticker sticker = read_sticker();
  const bool found = sticker.id > 0;
  const int id = sticker.id;
  const int owner = sticker.owner;
  // The insert used below writes a sticker in force, so an unknown number with a clear status box
  // has no statement to go to and is refused before the unit opens.
  if (!found && !status.isChecked()) {
    dialogs.message(QStringLiteral("Ошибка! Статус новой голограммы не действителен!"), app::kInputErrorCaption,
                    app::Icon::Error);
    return;
  }
  // A sticker of another register is moved here, or set out of force, only after the operator
  // agrees; that register's link is then cleared when it pointed at this very sticker.
  const bool elsewhere = found && owner > 0 && owner != kkm;
  // With this register's key 12, a sticker owned by 7 raises the question, while an owner of 12 or
  // 0 does not: 0 means that no register holds it.
  if (elsewhere) {
    const QString warning = QStringLiteral("Внимание ! Голограмма ") + number + QLatin1Char(' ') + year +
                            QStringLiteral(" г. ") + QStringLiteral("присвоена на ккм ") +
                            register_description(tdm_, owner) + QStringLiteral("\nПродолжить?");
    if (!app::confirm_write(dialogs, warning, kCaption, kNotWritten)) return;
  }

  db::Statement s(tdm_.database());
  const QString& unlink_other = is_so ? sql::kUnlinkRegisterSo : sql::kUnlinkRegisterGr;
  app::UnitOfWork unit(tdm_, found && !status.isChecked() ? app::kUpdateFailed : app::kInsertFailed);
  // Another workstation may have written, moved or re-keyed the sticker while the questions were
  // open: what was asked about no longer holds, and nothing is written.
  if (read_sticker() != sticker)
    unit.fail(QStringLiteral("Голограмма ") + number + QLatin1Char(' ') + year +
                  QStringLiteral(" г. тем временем изменена на другом рабочем месте.\n") + kNotWritten,
              app::kWriteCancelledCaption, app::Icon::Warning);
  if (!found) {
    // The register's present stickers of this type go out of force before the new one is entered,
    // which leaves one in force.
    unit.execute(s, sql::kRegisterHologramsOut, {type, kkm});
    box.setEditText(number);
    unit.execute(s, sql::kInsertHologramInForce, {number, type, date, kkm});
  } else if (!status.isChecked()) {
    // The register's other stickers keep their status here, because nothing takes the place of
    // this one.
    unit.execute_changing(s, sql::kHologramSetStatus, {0, id});
    if (elsewhere) unit.execute(s, unlink_other, {owner, id});
  } else {
    // This has to precede the final status update: a sticker already on this register is put out
    // of force along with the rest, and the last statement of this branch brings it back.
    unit.execute(s, sql::kRegisterHologramsOut, {type, kkm});
    if (elsewhere) {
      // After the move the sticker belongs to this register, so link_active_hologram can find it
      // under the register's key.
      unit.execute_changing(s, sql::kHologramMove, {kkm, id});
      unit.execute(s, unlink_other, {owner, id});
    }
    unit.execute_changing(s, sql::kHologramSetStatus, {1, id});
  }
  // Runs after the status writes, since it looks for the sticker now in force, and before the
  // commit, so link and status are saved together.
  link_active_hologram(type);
  unit.commit();
  // Reloading after the commit makes the lists, status boxes and information line show what was
  // stored.
  load_kkm_holograms();
}

// Points the register at its sticker of this type in force (none: no link); part of the
// operation's unit when one is open.
void HologramTab::link_active_hologram(const QString& type) {
  const int kkm = ComboBox34->id_or_stop();
  int active = 0;
  app::read_for_write(tdm_, app::kInsertFailed, [&] { active = first_id(tdm_, sql::kActiveHologram, {type, kkm}); });
  db::Statement s(tdm_.database());
  std::vector<db::Param> values;
  // A register without a sticker in force gets a null link, not the key 0. The link value comes
  // first in the parameters and the register's key second.
  if (active > 0)
    values.emplace_back(active);
  else
    values.emplace_back(db::null);
  values.emplace_back(kkm);
  app::write_and_commit(tdm_, s, type == kSo ? sql::kLinkRegisterSo : sql::kLinkRegisterGr, values, app::kInsertFailed);
}

void HologramTab::load_pseudonym_clients() {
  // The key is read before the client list is cleared, so without a chosen pseudonym the list
  // stays as it was.
  const int pseudonym = ComboBox41->id_or_stop();
  ComboBox36->clear_items();
  db::Statement s(tdm_.database());
  s.execute(sql::kPseudonymClients, {pseudonym});
  std::vector<app::LookupModel::Item> items;
  while (s.fetch())
    items.push_back({app::client_entry_three(s.text(0), s.text(4), s.text(1)),
                     static_cast<int>(s.integer(2))});
  s.close();
  ComboBox36->set_items(std::move(items));
}

void HologramTab::load_client_pseudonym() {
  // The reverse of load_pseudonym_clients: from the chosen client to its pseudonym. It selects in
  // the pseudonym list and does not refill it.
  ComboBox41->select_id(first_id(tdm_, sql::kClientPseudonym, {ComboBox36->id_or_stop()}));
}

}  // namespace forms
