/*
 * Finds, loads, adds and changes a cash register together with its parts: two stickers, a tape and
 * a passport. The chosen model sets the lengths of the number fields, which are kept as text in
 * two status bar panels and read back for colouring and checking, and decides whether the tape
 * fields are shown. Adding and changing follow one path: tidy the texts, ask, check the card, open
 * a unit of work, find or insert the parts, refuse unclear or already fitted ones, write the
 * register, link the parts, commit. The part lists carry the keys that are written, so they must
 * be refreshed before those keys are read.
 */
#include "forms/psapver_/kkm_tab.h"

#include "app/Udmss.h"
#include "app/clock.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/input_limits.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/status_bar.h"
#include "app/text_filters.h"
#include "app/widgets.h"
#include "app/writing.h"
#include "db/like.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>

namespace forms {

namespace sql = psapver_sql;
using namespace psapver;

KkmTab::KkmTab(app::TDM& tdm, QStatusBar& status_bar, QWidget* parent)
    : PassportTab(parent), tdm_(tdm), status_bar_(status_bar) {
  create_controls();
  lay_out();
  connect_controls();
  // Needs the finished controls, and has to run before a model is chosen, because it records the
  // column widths that apply_kkt_model uses as upper bounds.
  app::guarded(tdm_.dialogs(), [this] { limit_inputs(); });
}

void KkmTab::create_controls() {
  ComboBox55 = app::make_lookup(this, QStringLiteral("ComboBox55"), QStringLiteral("Поиск ККМ"), true, false,
                                app::Placeholder::IsEmpty);
  CheckBox13 = make_check(this, QStringLiteral("CheckBox13"), QStringLiteral("Авто"), true);
  ComboBox48 = app::make_lookup(this, QStringLiteral("ComboBox48"), QStringLiteral("ККМ"), false, true,
                                app::Placeholder::IsEmpty);
  CheckBox12 = make_check(this, QStringLiteral("CheckBox12"), QStringLiteral("Ручной режим"), false);
  Edit27 = app::make_edit(this, QStringLiteral("Edit27"));
  app::digit_filter(Edit27);
  Edit28 = app::make_edit(this, QStringLiteral("Edit28"));
  DateTimePicker9 = app::make_date_picker(this, QStringLiteral("DateTimePicker9"));
  CheckBox11 = make_check(this, QStringLiteral("CheckBox11"), QStringLiteral("Год"), false);
  Edit30 = app::make_edit(this, QStringLiteral("Edit30"));
  app::digit_filter(Edit30);
  ComboBox52 = make_number_combo(this, QStringLiteral("ComboBox52"), QStringLiteral("ГР"), 10,
                                 app::Placeholder::IsEmpty);
  DateTimePicker10 = app::make_year_picker(this, QStringLiteral("DateTimePicker10"));
  ComboBox53 = make_number_combo(this, QStringLiteral("ComboBox53"), QStringLiteral("СО"), 10,
                                 app::Placeholder::IsEmpty);
  DateTimePicker11 = app::make_year_picker(this, QStringLiteral("DateTimePicker11"));
  ComboBox51 = make_number_combo(this, QStringLiteral("ComboBox51"), QStringLiteral("Вер"), 2);
  // The same default that change_card_passport fills in when the version is left empty.
  ComboBox51->setEditText(QStringLiteral("01"));
  ComboBox54 = make_number_combo(this, QStringLiteral("ComboBox54"), QStringLiteral("№ пасп:"), 10,
                                 app::Placeholder::IsEmpty);
  DateTimePicker13 = app::make_date_picker(this, QStringLiteral("DateTimePicker13"));
  CheckBox21 = make_check(this, QStringLiteral("CheckBox21"), QStringLiteral("Статус"), false);
  Button11 = app::make_button(this, QStringLiteral("Button11"), QStringLiteral("Изменить"));
  Button12 = app::make_button(this, QStringLiteral("Button12"), QStringLiteral("Добавить"));
  ComboBox49 = make_number_combo(this, QStringLiteral("ComboBox49"), QStringLiteral("ЗН"), 13,
                                 app::Placeholder::IsEmpty);
  ComboBox50 = make_number_combo(this, QStringLiteral("ComboBox50"), QStringLiteral("РН"), 10);
  DateTimePicker12 = app::make_date_picker(this, QStringLiteral("DateTimePicker12"));
  Label51 = make_label(this, QStringLiteral("Label51"), QStringLiteral("ЗН"));
  Label52 = make_label(this, QStringLiteral("Label52"), QStringLiteral("Актив."));
  Label54 = make_label(this, QStringLiteral("Label54"), QStringLiteral("РН"));
  Edit3 = app::make_edit(this, QStringLiteral("Edit3"));
  Button9 = app::make_button(this, QStringLiteral("Button9"), QStringLiteral("Дубликат паспорта ККМ"));
  Button13 = app::make_button(this, QStringLiteral("Button13"), QStringLiteral("История ККМ"));
}

void KkmTab::lay_out() {
  auto* grid = new QGridLayout(this);
  int row = 0;
  grid->addWidget(make_label(this, {}, QStringLiteral("Поиск ККМ")), row, 0);
  grid->addWidget(ComboBox55, row, 1, 1, 3);
  grid->addWidget(CheckBox13, row, 4);
  ++row;
  grid->addWidget(make_label(this, {}, QStringLiteral("ККМ")), row, 0);
  grid->addWidget(ComboBox48, row, 1, 1, 3);
  grid->addWidget(CheckBox12, row, 4);
  ++row;
  grid->addWidget(make_label(this, {}, QStringLiteral("Номер ККМ")), row, 0);
  grid->addWidget(Edit28, row, 1);
  grid->addWidget(Edit27, row, 2, 1, 2);
  ++row;
  grid->addWidget(make_label(this, {}, QStringLiteral("Дата выпуска")), row, 0);
  grid->addWidget(DateTimePicker9, row, 1);
  grid->addWidget(CheckBox11, row, 2);
  ++row;
  grid->addWidget(make_label(this, {}, QStringLiteral("Рег. номер")), row, 0);
  grid->addWidget(Edit30, row, 1, 1, 3);
  ++row;
  grid->addWidget(make_label(this, {}, QStringLiteral("ГР")), row, 0);
  grid->addWidget(ComboBox52, row, 1, 1, 2);
  grid->addWidget(DateTimePicker10, row, 3);
  ++row;
  grid->addWidget(make_label(this, {}, QStringLiteral("СО")), row, 0);
  grid->addWidget(ComboBox53, row, 1, 1, 2);
  grid->addWidget(DateTimePicker11, row, 3);
  ++row;
  grid->addWidget(make_label(this, {}, QStringLiteral("Вер")), row, 0);
  grid->addWidget(ComboBox51, row, 1);
  grid->addWidget(make_label(this, {}, QStringLiteral("№ пасп:")), row, 2);
  grid->addWidget(ComboBox54, row, 3);
  ++row;
  grid->addWidget(make_label(this, {}, QStringLiteral("Дата")), row, 0);
  grid->addWidget(DateTimePicker13, row, 1);
  grid->addWidget(CheckBox21, row, 2);
  grid->addWidget(Button11, row, 3);
  grid->addWidget(Button12, row, 4);
  ++row;
  // This label and the two for the tape's other fields are members, unlike the plain row labels,
  // because apply_kkt_model hides them together with the fields.
  grid->addWidget(Label51, row, 0);
  grid->addWidget(ComboBox49, row, 1, 1, 3);
  ++row;
  grid->addWidget(Label54, row, 0);
  grid->addWidget(ComboBox50, row, 1, 1, 3);
  ++row;
  grid->addWidget(Label52, row, 0);
  grid->addWidget(DateTimePicker12, row, 1);
  ++row;
  grid->addWidget(make_label(this, {}, QStringLiteral("Дополнительная информация")), row, 0);
  grid->addWidget(Edit3, row, 1, 1, 4);
  ++row;
  grid->addWidget(Button9, row, 1, 1, 2);
  grid->addWidget(Button13, row, 3);
  // The counter still stands on the button row here, so the stretch goes to the row after it and
  // keeps the form at the top.
  grid->setRowStretch(row + 1, 1);
}

void KkmTab::connect_controls() {
  app::on_key_down(ComboBox55, [this](int key) { return ComboBox55KeyDown(key); });
  // The element type is spelled out because the pointers are of different widget classes, from
  // which a bare braced list could not deduce a common type.
  for (QWidget* w : std::initializer_list<QWidget*>{ComboBox48, Edit27, DateTimePicker9, CheckBox11, Edit30, ComboBox52,
                                                    DateTimePicker10, ComboBox53, DateTimePicker11, ComboBox51,
                                                    ComboBox54, DateTimePicker13, ComboBox49, ComboBox50,
                                                    DateTimePicker12})
    app::enter_moves_focus(w);
  // The signal also comes when code changes the text, so the lengths and the tape fields follow
  // the model however it was set.
  connect(ComboBox48, &QComboBox::currentTextChanged, this, [this] { ComboBox48Change(); });
  // The rules read the required length at the moment they are called, so these connections stay
  // valid when another model is chosen.
  app::keep_number_coloured(*Edit27, number_rule());
  app::keep_number_coloured(*Edit28, text_rule());
  for (app::LookupCombo* c : {ComboBox52, ComboBox53, ComboBox54}) app::keep_seven_coloured(*c);
  app::keep_eklz_pair_coloured(*ComboBox49, *ComboBox50);
  pair_lists(*ComboBox49, *ComboBox50);
  // The year pickers follow the hologram selected in their list.
  follow_years(*ComboBox52, *DateTimePicker10, gr_years_);
  follow_years(*ComboBox53, *DateTimePicker11, so_years_);
  // The dates cascade one way: the issue date sets the ГР year and the passport date, and the
  // passport date sets the tape date. Editing a later date does not run back to an earlier one,
  // but editing an earlier one overwrites those after it.
  connect(DateTimePicker9, &QDateEdit::dateChanged, this, [this] { DateTimePicker9Change(); });
  connect(DateTimePicker13, &QDateEdit::dateChanged, this, [this](QDate d) { DateTimePicker12->setDate(d); });
  connect(Button11, &QPushButton::clicked, this, &KkmTab::Button11Click);
  connect(Button9, &QPushButton::clicked, this, &KkmTab::Button9Click);
  connect(Button13, &QPushButton::clicked, this, &KkmTab::Button13Click);
  // F12 anywhere on the card: a key its fields leave to the tab.
  app::on_key(this, Qt::Key_F12, [this] { Button13Click(); });
}

// Each input holds no more than the column it is written to; the model's lengths stay within it.
void KkmTab::limit_inputs() {
  db::Database& database = tdm_.database();
  // The list is matched to the statement's parameters by position, with nullptr for a value that
  // has no text input here. Edit27 stands second because add_kkm passes the number second. A
  // parameter added to or moved in the statement needs the same change here.
  app::limit_to_marks(database, sql::kInsertKkm,
                      {nullptr, Edit27, Edit28, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Edit3, Edit30});
  // Follows the parameter order used in change_kkm, where the additional information and the
  // registration number come after six values without a text input.
  app::limit_to_marks(database, sql::kUpdateKkm,
                      {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Edit3, Edit30});
  for (app::LookupCombo* c : {ComboBox52, ComboBox53})
    app::limit_to_marks(database, sql::kInsertHologram, {c->lineEdit()});
  app::limit_to_marks(database, sql::kInsertEklz, {ComboBox50->lineEdit(), ComboBox49->lineEdit()});
  app::limit_to_marks(database, sql::kInsertPassport, {ComboBox51->lineEdit(), ComboBox54->lineEdit()});
  app::limit_to_marks(database, sql::kChangeCardPassport, {ComboBox51->lineEdit()});
  // Taken once the column limits are applied. apply_kkt_model later lowers the fields' own limits,
  // so the column widths have to be remembered separately to be restored.
  number_width_ = Edit27->maxLength();
  text_width_ = Edit28->maxLength();
}

// The status bar panel is the store for this length; apply_kkt_model writes it. A panel text that
// is not a number gives 0, since toInt returns 0 on failure.
int KkmTab::required_number_length() const { return app::status_panel_text(status_bar_, 0).toInt(); }
int KkmTab::required_text_length() const { return app::status_panel_text(status_bar_, 1).toInt(); }
app::NumberRule KkmTab::number_rule() const {
  return [this](const QString& t) { return app::has_length(t, required_number_length()); };
}
app::NumberRule KkmTab::text_rule() const {
  return [this](const QString& t) { return app::has_length(t, required_text_length()); };
}
// Tests the hidden flag that apply_kkt_model sets on the box itself. isVisible would also be false
// while another tab is in front, and the tape would then be taken as absent.
bool KkmTab::eklz_shown() const { return !ComboBox49->isHidden(); }

// ---------------------------------------------------------------------------------------------
// Handlers

bool KkmTab::ComboBox55KeyDown(int key) {
  // F3 loads the chosen register, F5 searches, F8 empties the list. These keys count as handled
  // even when the action stops with a message; other keys return false and stay with the box.
  if (key == Qt::Key_F3) {
    app::guarded(tdm_.dialogs(), [this] {
      if (ComboBox55->count() == 0) throw app::Stop(QStringLiteral("Укажите условие отбора."));
      load_kkm_card();
    });
  } else if (key == Qt::Key_F5) {
    app::guarded(tdm_.dialogs(), [this] { search_kkm_card(); });
  } else if (key == Qt::Key_F8) {
    ComboBox55->clear_items();
  } else {
    return false;
  }
  return true;
}

void KkmTab::ComboBox48Change() {
  app::guarded(tdm_.dialogs(), [this] { apply_kkt_model(); });
}

void KkmTab::DateTimePicker9Change() {
  const QDate issue = DateTimePicker9->date();
  // The ГР year follows the issue date, while the СО year is left as it was.
  DateTimePicker10->setDate(issue);
  // If this changes the passport date, the tape date is changed too, through the connection
  // between the two pickers.
  DateTimePicker13->setDate(with_month_day_of(issue, DateTimePicker13->date()));
}

void KkmTab::Button11Click() {
  app::guarded(tdm_.dialogs(), [this] { change_card_passport(); });
}

void KkmTab::Button9Click() { print_documents(); }

void KkmTab::Button13Click() {
  app::guarded(tdm_.dialogs(), [this] {
    // The register is looked up by the model and numbers on the card, not by the choice in the
    // search list, so a card filled by hand works too. Without a chosen model the lookup is
    // skipped and the same message is given.
    const int model = ComboBox48->id_or_zero();
    const int found = model > 0 ? find_kkm(tdm_, model, Edit27->text(), Edit28->text()) : 0;
    if (found <= 0) throw app::Stop(QStringLiteral("Нет такого ККМ в базе данных"));
    // The callback may be unset, and calling an empty std::function throws, hence the test.
    if (on_history) on_history(found);
  });
}

// ---------------------------------------------------------------------------------------------
// Model, search and loading

void KkmTab::apply_kkt_model() {
  db::Statement s(tdm_.database());
  s.execute(sql::kModel, {ComboBox48->currentText()});
  // These defaults stand when the text matches no model, for instance while a name is half typed:
  // both panels then show 0, and the tape fields and the text part are hidden.
  int numbers = 0;
  int texts = 0;
  bool eklz = false;
  if (s.fetch()) {
    numbers = static_cast<int>(s.integer(0));
    texts = static_cast<int>(s.integer(1));
    eklz = s.integer(2) != 0;
  }
  s.close();
  // The panels are written before colour_fields runs, because the colouring rules read the lengths
  // from them.
  app::set_status_panel(status_bar_, 0, QString::number(numbers));
  app::set_status_panel(status_bar_, 1, QString::number(texts));
  for (QWidget* w : std::initializer_list<QWidget*>{ComboBox49, ComboBox50, DateTimePicker12, Label51, Label52, Label54})
    w->setHidden(!eklz);
  // A text length of 0 means that the model's number has no text part, so there is nothing to
  // enter.
  Edit28->setHidden(texts == 0);
  // A model without a length (0) sets no limit of its own.
  Edit27->setMaxLength(numbers > 0 ? std::min(numbers, number_width_) : number_width_);
  // With a column width of 10, model lengths of 0, 4 and 12 give limits of 10, 4 and 10. QLineEdit
  // cuts a text longer than its new maximum, so changing to a model with a shorter number can
  // shorten what is already typed.
  Edit28->setMaxLength(texts > 0 ? std::min(texts, text_width_) : text_width_);
  colour_fields();
}

// The model's lengths change with the model: the fields are coloured again then.
void KkmTab::colour_fields() {
  app::colour_number(*Edit27, number_rule());
  app::colour_number(*Edit28, text_rule());
}

void KkmTab::search_kkm_card() {
  // The search is confined to one model, so it stops when none is chosen.
  const int model = ComboBox48->id_or_stop();
  db::Statement s(tdm_.database());
  // The number typed in the search box and the text part on the card are both matched as
  // fragments, so part of a number is enough. The items found carry the register's key, which
  // load_kkm_card reads.
  ComboBox55->fill(s, sql::kRegistersByNumberAndText,
                   {db::like_contains(ComboBox55->currentText()), db::like_contains(Edit28->text()), model},
                   [](const db::Statement& row) { return register_text(row.text(1), row.text(2)); }, "KKMID");
}

void KkmTab::load_kkm_card() {
  // Read before the lists are cleared, so that a stop for want of a choice leaves the card as it
  // was.
  const int kkm = ComboBox55->id_or_stop();
  for (app::LookupCombo* c : {ComboBox53, ComboBox52, ComboBox54, ComboBox50, ComboBox49}) c->clear_items();
  db::Statement s(tdm_.database());
  s.execute(sql::kRegister, {kkm});
  // The keys stay 0 if the register's row is no longer there, and the part queries below are then
  // run with 0.
  int so = 0;
  int gr = 0;
  int passport = 0;
  int eklz = 0;
  if (s.fetch()) {
    Edit28->setText(s.text("KKMNUMSTRING"));
    Edit27->setText(s.text("KKMNUM"));
    // A changed issue date also runs DateTimePicker9Change, which overwrites the ГР year and the
    // passport date. Their stored values are therefore loaded further down, after this line.
    DateTimePicker9->setDate(s.date("KKMdate"));
    CheckBox11->setChecked(s.integer("KKMdatebool") != 0);
    Edit30->setText(s.text("KKMRNM"));
    so = static_cast<int>(s.integer("KKMSOID"));
    gr = static_cast<int>(s.integer("KKMGPID"));
    passport = static_cast<int>(s.integer("KKMVERPASPID"));
    eklz = static_cast<int>(s.integer("KKMEKLZID"));
  }
  s.close();
  // The years belong to the previous register's stickers, and the entries put into the lists below
  // have no dates yet.
  so_years_.clear();
  gr_years_.clear();
  // Each list first gets an entry with an empty text and the key stored in the register. If the
  // query for a part finds no row, the link is still held by the list; otherwise the entry is
  // replaced with the real number.
  ComboBox53->set_items({{QString(), so}});
  ComboBox52->set_items({{QString(), gr}});
  ComboBox54->set_items({{QString(), passport}});
  ComboBox49->set_items({{QString(), eklz}});

  s.execute(sql::kPassport, {passport});
  if (s.fetch()) {
    ComboBox54->set_items({{s.text(0), passport}});
    DateTimePicker13->setDate(s.date(1));
    ComboBox51->setEditText(s.text(2));
  }
  s.close();
  s.execute(sql::kEklz, {eklz});
  if (s.fetch()) {
    ComboBox49->set_items({{s.text("eklzzn"), eklz}});
    // The registration number list gets the same key as the factory number list, so both boxes
    // stand for one tape.
    ComboBox50->set_items({{s.text("eklzrn"), eklz}});
    // Set after the passport date, because a change of that date is copied into this picker; in
    // the opposite order the tape's own date would be lost.
    DateTimePicker12->setDate(s.date("eklzdate"));
  }
  s.close();
  auto load_hologram = [&](int id, app::LookupCombo& box, QDateEdit& year, std::vector<QDate>& years) {
    s.execute(sql::kHologramById, {id});
    if (s.fetch()) {
      // The vector is given its one date before the list gets its one item, so index 0 means the
      // same sticker in both. When no row is found, the entry with the empty text and the year
      // shown are left alone.
      years = {s.date(1)};
      box.set_items({{s.text(0), id}});
      year.setDate(s.date(1));
    }
    s.close();
  };
  load_hologram(so, *ComboBox53, *DateTimePicker11, so_years_);
  load_hologram(gr, *ComboBox52, *DateTimePicker10, gr_years_);
}

// ---------------------------------------------------------------------------------------------
// Writing a register

void KkmTab::find_or_add_parts() {
  // Makes sure that the sticker typed exists, then refreshes its list and selects it. The typed
  // text is kept in a variable, since refreshing the list may change the box.
  auto hologram = [&](app::LookupCombo& box, QDateEdit& year, const QString& type, std::vector<QDate>& years) {
    const QString text = box.currentText();
    if (!hologram_exists(tdm_, type, text, year.date())) insert_hologram(tdm_, type, text, year.date());
    // The list is searched again even when nothing was inserted: it now holds the matches for the
    // whole number, and ambiguous_parts judges the part by how many there are.
    find_holograms(tdm_, box, year, type, years, Typed::whole);
    select_item_by_text(box, text);
  };
  hologram(*ComboBox52, *DateTimePicker10, QStringLiteral("GR"), gr_years_);
  hologram(*ComboBox53, *DateTimePicker11, QStringLiteral("SO"), so_years_);

  const QString zn = ComboBox49->currentText();
  const QString rn = ComboBox50->currentText();
  // This runs for models without a tape as well. By then prepare_card_texts has put "0" into empty
  // boxes, hidden ones included, so such a card finds or adds the row with "0" for both numbers.
  if (!eklz_exists(tdm_, zn, rn)) insert_eklz(tdm_, zn, rn, DateTimePicker12->date());
  // The search goes by factory number alone and can bring rows with a different registration
  // number, which is why the pair has to be picked out afterwards.
  find_eklz_by_zn(tdm_, *ComboBox49, *ComboBox50, Typed::whole);
  app::colour_eklz_pair(*ComboBox49, *ComboBox50);
  // Only the row with both numbers typed is taken.
  if (!select_eklz_pair(*ComboBox49, *ComboBox50, zn, rn)) {
    // Dropping the selection keeps a tape with a different registration number from being linked.
    // It also empties the edit fields, so the typed numbers are put back after it.
    ComboBox49->setCurrentIndex(-1);
    ComboBox50->setCurrentIndex(-1);
    ComboBox49->setEditText(zn);
    ComboBox50->setEditText(rn);
  }

  const QString passport = ComboBox54->currentText();
  const QString version = ComboBox51->currentText();
  if (!passport_exists(tdm_, version, passport))
    insert_passport(tdm_, version, passport, DateTimePicker13->date());
  // Only passports of the version on the card are searched, so the same number under another
  // version does not make the choice unclear.
  find_passports(tdm_, version, *ComboBox54, Typed::whole);
  select_item_by_text(*ComboBox54, passport);
}

// Gives one explanation and one instruction for each part list that does not hold exactly one
// entry, or an empty text when the parts are settled. Two ГР stickers with the typed number, and
// single entries elsewhere, give the two ГР lines. It relies on the lists as find_or_add_parts
// left them.
QString KkmTab::ambiguous_parts(bool with_eklz) const {
  struct Line {
    const app::LookupCombo* list;
    const char* first;
    const char* second;
  };
  const Line lines[] = {
      {ComboBox52, "На данный номер зарегестрировано более 1 голограммы ГР",
       "Войдите в ручной режим и выберете голограмму ГР вручную"},
      {ComboBox53, "На данный номер зарегестрировано более 1 голограммы СО",
       "Войдите в ручной режим и выберете голограмму СО вручную"},
      {ComboBox49, "На данный номер зарегестрировано более 1 ЭКЛЗ", "Войдите в ручной режим и выберете ЭКЛЗ вручную"},
      {ComboBox54, "На данный номер зарегестрировано более 1 ПВ", "Войдите в ручной режим и выберете ПВ вручную"}};
  QString text;
  for (const Line& line : lines) {
    if (line.list == ComboBox49 && !with_eklz) continue;
    if (line.list->count() == 1) continue;
    text += QString::fromUtf8(line.first) + QStringLiteral("\n") + QString::fromUtf8(line.second) +
            QStringLiteral("\n");
  }
  return text;
}

void KkmTab::prepare_parts() {
  const QDate today = app::today();
  // The two sticker pickers choose a year, so the rest of the date comes from today: with 2010
  // picked, a write on 15 March stores 15 March 2010. This precedes find_or_add_parts, which
  // searches and inserts with these dates.
  DateTimePicker10->setDate(with_year(today, DateTimePicker10->date().year()));
  DateTimePicker11->setDate(with_year(today, DateTimePicker11->date().year()));
  find_or_add_parts();
}

void KkmTab::prepare_card_texts() {
  // Both callers run this before their question, so the tidied texts and the "0" placeholders stay
  // on the card even after a No.
  Edit27->setText(Edit27->text().trimmed());
  Edit30->setText(Edit30->text().trimmed());
  for (app::LookupCombo* c : {ComboBox52, ComboBox53, ComboBox54, ComboBox49, ComboBox50})
    if (c->currentText().isEmpty()) c->setEditText(QStringLiteral("0"));
}

void KkmTab::link_parts(app::UnitOfWork& unit, int kkm_id) {
  // The four keys are read before the first statement, so a list without a choice stops the
  // operation before any link is written. The caller must have an open unit and an existing
  // register row: these statements write the register's key to the parts, while the register's own
  // row holds the parts' keys.
  const int eklz = ComboBox49->id_or_stop();
  const int gr = ComboBox52->id_or_stop();
  const int so = ComboBox53->id_or_stop();
  const int passport = ComboBox54->id_or_stop();
  db::Statement s(tdm_.database());
  unit.execute(s, sql::kFitEklz, {kkm_id, eklz});
  unit.execute(s, sql::kFitHologram, {kkm_id, gr});
  unit.execute(s, sql::kFitHologram, {kkm_id, so});
  unit.execute(s, sql::kFitPassport, {kkm_id, passport});
}

// Stops naming the other register when a chosen part is in force there.
void KkmTab::refuse_parts_fitted_elsewhere(int kkm_id) {
  // An added register passes 0, which is no register's key, so a part in force on any register is
  // refused; a changed register passes its own key and may keep its parts. The tape is tested just
  // where the model has one, because a card without a tape refers to the placeholder row.
  if (eklz_shown()) refuse_part_fitted_elsewhere(tdm_, Part::eklz, ComboBox49->id_or_stop(), kkm_id);
  refuse_part_fitted_elsewhere(tdm_, Part::gr, ComboBox52->id_or_stop(), kkm_id);
  refuse_part_fitted_elsewhere(tdm_, Part::so, ComboBox53->id_or_stop(), kkm_id);
  refuse_part_fitted_elsewhere(tdm_, Part::passport, ComboBox54->id_or_stop(), kkm_id);
}

// The parts not yet in the database are added inside the operation's unit: when it stops, they go
// with the rest.
void KkmTab::write_record() {
  app::guarded(tdm_.dialogs(), [this] { add_kkm(); });
}

void KkmTab::change_record() {
  app::guarded(tdm_.dialogs(), [this] { change_kkm(); });
}

void KkmTab::add_kkm() {
  if (Edit27->text().isEmpty()) throw app::Stop(QStringLiteral("Не указан номер ККМ"));
  prepare_card_texts();
  auto& dialogs = tdm_.dialogs();
  if (!app::confirm_write(dialogs, QStringLiteral("Вы хотите добавить новую ККМ?"),
                          QStringLiteral("Добавление новой ККМ"), QStringLiteral("Новая ККМ не добавлена")))
    return;
  // The check comes before the unit is opened, so a refused card has inserted no parts.
  if (!check_kkm_card()) {
    app::tell_not_written(dialogs, QStringLiteral("Новая KKM не добавлена"));
    return;
  }
  const int model = ComboBox48->id_or_stop();
  // Model, number and text part together identify a register; the same number under another model
  // is not a duplicate.
  if (find_kkm(tdm_, model, Edit27->text(), Edit28->text()) != 0) {
    app::tell_not_written(dialogs, QStringLiteral("Такая KKM уже есть!"));
    return;
  }
  app::UnitOfWork unit(tdm_, app::kInsertFailed);
  prepare_parts();
  const QString ambiguous = ambiguous_parts(eklz_shown());
  // With "Ручной режим" ticked the operator answers for the choice, and the entry selected in each
  // list is used even if there are several.
  if (!ambiguous.isEmpty() && !CheckBox12->isChecked())
    unit.fail(ambiguous, QStringLiteral("Данные требуют ручного ввода"), app::Icon::Question);
  // The keys are read after prepare_parts, which refills the lists; a key read earlier could be
  // missing for a part that was only just inserted.
  const int passport = ComboBox54->id_or_stop();
  const int eklz = ComboBox49->id_or_stop();
  const int gr = ComboBox52->id_or_stop();
  const int so = ComboBox53->id_or_stop();
  refuse_parts_fitted_elsewhere(0);
  db::Statement s(tdm_.database());
  // The new row's own key: another workstation may have added the same register meanwhile.
  const int kkm = static_cast<int>(unit.insert_returning_key(
      s, sql::kInsertKkm,
      {DateTimePicker9->date(), Edit27->text(), Edit28->text(), model, CheckBox11->isChecked() ? 1 : 0, passport,
       eklz, gr, so, Edit3->text(), Edit30->text()}));
  // Register and parts refer to each other. The register is inserted first with the parts' keys,
  // and its new key is then written to the parts.
  link_parts(unit, kkm);
  unit.commit();
  dialogs.message(QStringLiteral("Новая KKM добавлена"), QStringLiteral("Добавление записи"), app::Icon::Warning);
}

void KkmTab::change_kkm() {
  // A change writes what an addition writes: an empty part is the "0" placeholder, never a blank row.
  prepare_card_texts();
  auto& dialogs = tdm_.dialogs();
  if (!app::confirm_write(dialogs, QStringLiteral("Вы хотите изменить новую ККМ?"), QStringLiteral("Изменение ККМ"),
                          QStringLiteral("ККМ не изменена")))
    return;
  if (!check_kkm_card()) {
    app::tell_not_written(dialogs, QStringLiteral("Новая KKM не изменена"));
    return;
  }
  const int model = ComboBox48->id_or_stop();
  // The register to change is found by the model and numbers on the card, and the update does not
  // write those three. Altering them therefore points at another register, or at none, and does
  // not rename this one.
  const int kkm = find_kkm(tdm_, model, Edit27->text(), Edit28->text());
  if (kkm == 0) {
    app::tell_not_written(dialogs, QStringLiteral("Такая KKM нет!"));
    return;
  }
  app::UnitOfWork unit(tdm_, app::kUpdateFailed);
  prepare_parts();
  // The tape list counts only where the model has a tape: else every tape number holding a "0"
  // would make the placeholder ambiguous and no register of such a model could be changed.
  const QString ambiguous = ambiguous_parts(eklz_shown());
  if (!ambiguous.isEmpty()) unit.fail(ambiguous, QStringLiteral("Данные требуют ручного ввода"), app::Icon::Question);
  const int passport = ComboBox54->id_or_stop();
  const int eklz = ComboBox49->id_or_stop();
  const int gr = ComboBox52->id_or_stop();
  const int so = ComboBox53->id_or_stop();
  // The register's own key is passed, so parts already fitted to it are accepted and just those in
  // force elsewhere stop the change.
  refuse_parts_fitted_elsewhere(kkm);
  db::Statement s(tdm_.database());
  unit.execute_changing(s, sql::kUpdateKkm,
                        {DateTimePicker9->date(), CheckBox11->isChecked() ? 1 : 0, passport, eklz, gr, so,
                         Edit3->text(), Edit30->text(), kkm});
  // The parts the change replaces go out of force, as a replacement on the sticker tab does, so
  // the register keeps one part of each kind in force; the chosen ones are then linked again.
  unit.execute(s, sql::kRegisterHologramsOut, {QStringLiteral("GR"), kkm});
  unit.execute(s, sql::kRegisterHologramsOut, {QStringLiteral("SO"), kkm});
  unit.execute(s, sql::kRegisterEklzOut, {kkm});
  unit.execute(s, sql::kRegisterPassportsOut, {kkm});
  link_parts(unit, kkm);
  unit.commit();
  dialogs.message(QStringLiteral("KKM изменена"), QStringLiteral("Изменена записи"), app::Icon::Warning);
}

void KkmTab::change_card_passport() {
  // The tests of the inputs come before the question, so the operator is not asked to confirm a
  // change that would then be refused.
  if (ComboBox54->currentText().isEmpty()) throw app::Stop(QStringLiteral("Не указан номер ПВ"));
  ComboBox54->setEditText(ComboBox54->currentText().trimmed());
  ComboBox51->setEditText(ComboBox51->currentText().trimmed());
  if (ComboBox51->currentText().isEmpty()) ComboBox51->setEditText(QStringLiteral("01"));
  app::require_choice(*ComboBox48, QStringLiteral("Укажите тип ККМ"));
  // Handled by hand because the number is a plain edit field, while require_choice and
  // require_choices work on lookup boxes.
  if (Edit27->text().isEmpty()) {
    Edit27->setFocus();
    throw app::Stop(QStringLiteral("Укажите номер ККМ"));
  }
  // Both boxes need a chosen entry, not just typed text: the passport's key is what the update is
  // run with.
  app::require_choices({{ComboBox54, "Укажите ПВ"}, {ComboBox55, "Укажите ККМ"}});
  auto& dialogs = tdm_.dialogs();
  const QString caption = QStringLiteral("Изменение ПВ");
  const QString not_changed = QStringLiteral("ПВ не изменен");
  if (!app::confirm_write(dialogs, QStringLiteral("Вы хотите изменить текущий данные ПВ?"), caption, not_changed))
    return;
  const int passport = ComboBox54->id_or_stop();
  // Read once, after the confirmation, so the question about the registers, the update and the
  // removal all go by the same status.
  const bool in_force = CheckBox21->isChecked();
  // A passport set out of force is taken off the registers that point at it, after the question.
  std::vector<int> fitted;
  if (!in_force) {
    const auto agreed =
        agree_passport_off_registers(tdm_, passport, ComboBox54->currentText(), caption, not_changed);
    // The optional is tested, not the length of its list: an empty optional is a refusal, while an
    // empty list means that the operation goes on with no register to clear.
    if (!agreed) return;
    fitted = *agreed;
  }
  db::Statement s(tdm_.database());
  app::UnitOfWork unit(tdm_, app::kUpdateFailed);
  // The version, date and status are written to the row with this key. The number is not among the
  // values; it serves to choose the passport.
  unit.execute_changing(s, sql::kChangeCardPassport,
                        {ComboBox51->currentText(), DateTimePicker13->date(), in_force ? 1 : 0, passport});
  // Done in the same unit as the status, so a failure here also undoes the change to the passport
  // and no register is left half updated.
  if (!in_force) take_passport_off_registers(unit, tdm_, passport, ComboBox54->currentText(), fitted, not_changed);
  unit.commit();
  dialogs.message(QStringLiteral("ПВ изменен"), QStringLiteral("Изменение записи"), app::Icon::Warning);
}

bool KkmTab::check_kkm_card() {
  // The pair is coloured again first, so the marks on the card match the numbers about to be
  // judged.
  app::colour_eklz_pair(*ComboBox49, *ComboBox50);
  Edit30->setText(Edit30->text().trimmed());
  app::RegisterCardNumbers card;
  card.factory_number = Edit27->text();
  // Both lengths come from the status bar panels, so the result depends on apply_kkt_model having
  // run for the model shown.
  card.factory_number_length = required_number_length();
  card.text_part = Edit28->text();
  card.text_part_length = required_text_length();
  card.registration_number = Edit30->text();
  card.hologram_gr = ComboBox52->currentText();
  card.hologram_gr_year = DateTimePicker10->date().year();
  card.issue_year = DateTimePicker9->date().year();
  card.hologram_so = ComboBox53->currentText();
  card.passport_number = ComboBox54->currentText();
  card.passport_version = ComboBox51->currentText();
  // Passed along because the tape boxes hold a text even when hidden, so their content does not
  // tell whether the model has a tape.
  card.eklz_shown = eklz_shown();
  card.eklz_zn = ComboBox49->currentText();
  card.eklz_rn = ComboBox50->currentText();
  // The check is given the dialogs and deals with the operator itself; on false the callers add
  // just the message that nothing was written.
  return app::check_kkm_card(tdm_.dialogs(), card);
}

}  // namespace forms
