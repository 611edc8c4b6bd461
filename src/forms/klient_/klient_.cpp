/*
 * Builds the client card window, fills its lookup lists and copies one client's row from the
 * database into the fields. The constructor creates the controls, places them, connects them and
 * then opens on the contract card's client. Loading a row ends by applying the legal form, which
 * decides whether the КПП field can be edited. The list fills, the row load and the legal form
 * lookup share the single statement IBSQL1, so a result has to be read and closed before the next
 * query runs. Operator actions that touch the database go through app::guarded with the window's
 * dialogs.
 */
#include "forms/klient_/klient_.h"

#include "app/optional_date.h"
#include "app/Udmss.h"
#include "app/client_entry.h"
#include "app/client_lists.h"
#include "app/errors.h"
#include "app/input_limits.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/reference_lists.h"
#include "app/show_ifns_city.h"
#include "app/text_filters.h"
#include "app/widgets.h"
#include "db/like.h"
#include "forms/klient_/klient_sql.h"
#include "forms/links/client_choice.h"
#include "forms/spravochnik_/add_reference_entry.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace forms {

namespace {

// A max_length of 0 sets no limit here: Edit19 and Edit21 are made that way and get their limit
// from the column widths in FormCreate.
QLineEdit* limited_edit(QWidget* parent, const QString& name, int max_length, bool digits) {
  QLineEdit* edit = app::make_edit(parent, name);
  if (max_length > 0) edit->setMaxLength(max_length);
  if (digits) app::digit_filter(edit);
  return edit;
}

}  // namespace

// The contract card is kept by reference and the client lists as plain pointers that this window
// does not delete. The lists are called after each successful add, so they have to stay alive as
// long as the card can add clients.
TKlient::TKlient(app::TDM& tdm, const links::ClientChoice& contract_card, std::vector<links::ClientList*> client_lists,
                 QWidget* parent)
    : app::Window(tdm, parent, QStringLiteral("TKlient"), QStringLiteral("Клиент")),
      contract_card_(contract_card),
      client_lists_(std::move(client_lists)),
      IBSQL1(tdm.database()) {
  // The order is fixed: lay_out and connect_controls use the pointers set by create_controls, and
  // FormCreate fills and reads those same controls.
  create_controls();
  lay_out();
  connect_controls();
  FormCreate();
}

// Qt's default tab order follows the order in which widgets are created, so moving a line here
// also moves the field in the keyboard order unless lay_out chains it explicitly.
void TKlient::create_controls() {
  ComboBox1 = app::make_lookup(this, QStringLiteral("ComboBox1"), QStringLiteral("Клиент"));
  ComboBox1->setToolTip(QStringLiteral("F3 - загрузка клиента; F5 - поиск клиента по части имени"));
  CheckBox1 = new QCheckBox(QStringLiteral("Действ."), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  ComboBox2 = app::make_lookup(this, QStringLiteral("ComboBox2"), QStringLiteral("Псевдоним"));
  // Never placed in the grid; it exists to be handed to add_reference_entry when F10 is pressed in
  // ComboBox2.
  ComboBox6 = app::make_lookup(this, QStringLiteral("ComboBox6"));
  ComboBox6->hide();
  Edit6 = app::make_edit(this, QStringLiteral("Edit6"), false);
  ComboBox3 = app::make_lookup(this, QStringLiteral("ComboBox3"), QStringLiteral("Форма"));
  Edit2 = app::make_edit(this, QStringLiteral("Edit2"));
  Edit3 = limited_edit(this, QStringLiteral("Edit3"), 12, true);
  Edit4 = limited_edit(this, QStringLiteral("Edit4"), 9, true);
  Edit5 = limited_edit(this, QStringLiteral("Edit5"), 200, false);
  Edit7 = app::make_edit(this, QStringLiteral("Edit7"));
  Edit8 = app::make_edit(this, QStringLiteral("Edit8"));
  Edit9 = app::make_edit(this, QStringLiteral("Edit9"));
  Edit10 = app::make_edit(this, QStringLiteral("Edit10"));
  Edit13 = app::make_edit(this, QStringLiteral("Edit13"));
  Edit11 = app::make_edit(this, QStringLiteral("Edit11"));
  Edit18 = app::make_edit(this, QStringLiteral("Edit18"));
  Edit15 = limited_edit(this, QStringLiteral("Edit15"), 15, true);
  Edit12 = app::make_edit(this, QStringLiteral("Edit12"));
  Edit21 = limited_edit(this, QStringLiteral("Edit21"), 0, true);
  DateTimePicker2 = app::make_date_picker(this, QStringLiteral("DateTimePicker2"));
  // The certificate date may be absent, so it is shown with app::show_date and read back with
  // app::shown_date instead of the picker's plain date.
  app::allow_no_date(*DateTimePicker2);
  Edit14 = app::make_edit(this, QStringLiteral("Edit14"));
  Edit16 = app::make_edit(this, QStringLiteral("Edit16"));
  ComboBox4 = app::make_lookup(this, QStringLiteral("ComboBox4"), QStringLiteral("ИФНС Головное"));
  ComboBox5 = app::make_lookup(this, QStringLiteral("ComboBox5"));
  // The operator cannot pick the town directly. It comes from the loaded row or follows the
  // inspectorate through ComboBox4Change, and its id is still written with the client.
  ComboBox5->setEnabled(false);
  Edit17 = limited_edit(this, QStringLiteral("Edit17"), 20, true);
  Edit19 = limited_edit(this, QStringLiteral("Edit19"), 0, true);
  Edit1 = limited_edit(this, QStringLiteral("Edit1"), 20, true);
  Button3 = app::make_button(this, QStringLiteral("Button3"), QStringLiteral("Добавить"));
  Button2 = app::make_button(this, QStringLiteral("Button2"), QStringLiteral("Очистить"));
  Button1 = app::make_button(this, QStringLiteral("Button1"), QStringLiteral("Изменить"));
  Button4 = app::make_button(this, QStringLiteral("Button4"), QStringLiteral("Импорт"));
  Button5 = app::make_button(this, QStringLiteral("Button5"), QStringLiteral("Выход"));
}

void TKlient::lay_out() {
  auto* grid = new QGridLayout;
  int row = 0;
  // Two label-field pairs a row; a null second widget leaves the right half empty.
  const auto pair = [&](const QString& left, QWidget* left_field, const QString& right, QWidget* right_field) {
    grid->addWidget(new QLabel(left, this), row, 0);
    grid->addWidget(left_field, row, 1);
    if (right_field) {
      grid->addWidget(new QLabel(right, this), row, 2);
      grid->addWidget(right_field, row, 3);
    }
    ++row;
  };
  // The first row holds three widgets, so it is built without the pair helper: the combo spans
  // columns 1 and 2 and the check box takes column 3.
  grid->addWidget(new QLabel(QStringLiteral("Клиент"), this), row, 0);
  grid->addWidget(ComboBox1, row, 1, 1, 2);
  grid->addWidget(CheckBox1, row++, 3);
  pair(QStringLiteral("Псевдоним"), ComboBox2, QStringLiteral("Сокращенное имя для документов"), Edit6);
  pair(QStringLiteral("Форма"), ComboBox3, QStringLiteral("Название"), Edit2);
  pair(QStringLiteral("ИНН"), Edit3, QStringLiteral("КПП"), Edit4);
  pair(QStringLiteral("Телефон"), Edit5, QStringLiteral("ЮрИмя:"), Edit7);
  pair(QStringLiteral("ЮрАдрес:"), Edit8, QStringLiteral("ФактАдрес:"), Edit9);
  pair(QStringLiteral("Руководитель:"), Edit10, QStringLiteral("Должность рук-ля"), Edit13);
  pair(QStringLiteral("Основание"), Edit11, QStringLiteral("ГлавБух:"), Edit18);
  pair(QStringLiteral("ОГРН"), Edit15, QStringLiteral("Св-воСер"), Edit12);
  pair(QStringLiteral("Св-во№"), Edit21, QStringLiteral("Св-воДат"), DateTimePicker2);
  pair(QStringLiteral("Банк:"), Edit16, QStringLiteral("ИФНС Головное"), ComboBox4);
  pair(QStringLiteral("Р/с:"), Edit17, QStringLiteral("Город ИФНС"), ComboBox5);
  pair(QStringLiteral("БИК:"), Edit19, QStringLiteral("К/с:"), Edit1);
  grid->addWidget(new QLabel(QStringLiteral("Дополнительная информация"), this), row, 0);
  grid->addWidget(Edit14, row++, 1, 1, 3);
  // The fields share the window's width; the captions keep theirs.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  // Some cells in columns 0 and 2 are not captions: column 2 of the first row is covered by
  // ComboBox1 and that of the last row by Edit14. The cast to QLabel skips those, so only captions
  // are kept narrow.
  for (int r = 0; r < grid->rowCount(); ++r)
    for (int c : {0, 2})
      if (QLayoutItem* item = grid->itemAtPosition(r, c); item && qobject_cast<QLabel*>(item->widget()))
        item->widget()->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  for (QWidget* field : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBox2),
                         static_cast<QWidget*>(ComboBox3), static_cast<QWidget*>(ComboBox4),
                         static_cast<QWidget*>(ComboBox5)})
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  // The additional information, made before the bank's fields, is read after them.
  app::chain_tab_order({DateTimePicker2, Edit16, ComboBox4, Edit17, ComboBox5, Edit19, Edit1, Edit14, Button3});

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Button3, Button2, Button1, Button4}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(Button5);

  // Passing this installs the layout on the window; the grid and the button row added below become
  // its children and are deleted with it.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(buttons);
  resize(900, 560);
}

void TKlient::connect_controls() {
  app::on_key_down(ComboBox1, [this](int key) { return ComboBox1KeyDown(key); });
  app::on_key_down(ComboBox2, [this](int key) { return ComboBox2KeyDown(key); });
  app::on_key_down(ComboBox3, [this](int key) { return ComboBox3KeyDown(key); });
  app::on_key_down(ComboBox4, [this](int key) { return ComboBox4KeyDown(key); });
  // Only the operator's choice runs the follow-ups; the card's own selections run them itself.
  connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
  connect(ComboBox4, &QComboBox::activated, this, [this] { ComboBox4Change(); });
  connect(Button1, &QPushButton::clicked, this, &TKlient::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TKlient::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TKlient::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TKlient::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &TKlient::Button5Click);
}

// ---------------------------------------------------------------------------------------------
// Opening and loading

void TKlient::FormCreate() {
  // The field list is matched to the insert's marks by position, with nullptr for a mark that has
  // no line edit. Edit2 stands fifth because klientname is the fifth column; the two nulls after
  // Edit21 are klientokved and klientokpo. Reordering the columns means reordering this list and
  // written_values too.
  app::guarded(tdm_.dialogs(), [this] {
    // Each input holds no more than its column; the update writes the same columns.
    app::limit_to_marks(tdm_.database(), klient_sql::kInsert,
                        {nullptr, nullptr, nullptr, nullptr, Edit2,   Edit3,   Edit4,  Edit5,  Edit7,
                         Edit8,   Edit9,   Edit10,  Edit11,  Edit18,  Edit12,  Edit21, nullptr, nullptr,
                         Edit15,  Edit16,  Edit17,  Edit1,   Edit19,  Edit6,   Edit13, Edit14});
    // The lists are filled before any client is loaded, because load_klient_card selects entries
    // by id and needs them to be present.
    ComboBox2->fill(IBSQL1, app::lists::kPseudonyms.sql);
    ComboBox3->fill(IBSQL1, app::lists::kLegalForms.sql);
    ComboBox5->fill(IBSQL1, app::lists::kTowns.sql);
    ComboBox4->fill(IBSQL1, app::lists::kInspectorates.sql);
    app::fill_client_entries(*ComboBox1, IBSQL1);

    // The contract card's chosen client by its key; a typed text there by its INN part.
    const int chosen = contract_card_.client_id();
    if (chosen > 0) ComboBox1->select_id(chosen);
    // Also reached when the contract card's id is positive but select_id found no such entry in
    // this list.
    if (chosen <= 0 || !ComboBox1->has_choice()) {
      const QString inn = app::client_inn_part(contract_card_.client_text());
      const auto& items = ComboBox1->items();
      // Index 0 is the fallback: when no entry has the same INN part, the card opens on the first
      // client in the list.
      int found = 0;
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (app::client_inn_part(items[i].text) == inn) {
          found = static_cast<int>(i);
          break;
        }
      }
      if (!items.empty()) ComboBox1->setCurrentIndex(found);
    }
    // The name is taken from the combo's entry because kClient does not select klientname; F3 does
    // the same after its load.
    Edit2->setText(app::client_name_part(ComboBox1->currentText()));
    // An empty client table stops here with a message of its own, before id_or_stop is asked for a
    // selection that cannot exist.
    if (ComboBox1->count() == 0) throw app::Stop(QStringLiteral("В таблице клиент нет ни одной записи"));
    load_klient_card(ComboBox1->id_or_stop());
  });
}

// Overwrites the fields with the stored row of this client, except the name in Edit2, which the
// callers set. When the id has no row, the fields keep what they showed.
void TKlient::load_klient_card(int id) {
  if (ComboBox1->count() == 0) return;
  IBSQL1.execute(klient_sql::kClient, {id});
  if (!IBSQL1.fetch()) {
    IBSQL1.close();
    return;
  }
  const db::Statement& s = IBSQL1;
  // KLIENTDESCRIPTION holds the id of the ComboBox2 entry, not a text; the free text shown in
  // Edit14 is KLIENTDESKR2.
  ComboBox2->select_id(static_cast<int>(s.integer("KLIENTDESCRIPTION")));
  ComboBox3->select_id(static_cast<int>(s.integer("klientformid")));
  ComboBox4->select_id(static_cast<int>(s.integer("klientifnsid")));
  ComboBox5->select_id(static_cast<int>(s.integer("klientcityid")));
  // Values are found by column name, so this table does not depend on the column order of the
  // select.
  const std::pair<QLineEdit*, const char*> fields[] = {
      {Edit3, "klientinn"},         {Edit4, "klientkpp"},       {Edit5, "klienttel"},        {Edit7, "klienturname"},
      {Edit8, "klienturadres"},     {Edit9, "klientfaktadres"}, {Edit10, "klientdirektor"},  {Edit11, "klientosn"},
      {Edit18, "klientglbug"},      {Edit12, "klientsvser"},    {Edit21, "klientsvnum"},     {Edit15, "klientogrn"},
      {Edit16, "klientbank"},       {Edit17, "klientrs"},       {Edit1, "klientks"},         {Edit19, "klientbik"},
      {Edit6, "klient1"},           {Edit13, "KLIENTDIREKTORSTAT"}, {Edit14, "KLIENTDESKR2"}};
  for (const auto& [edit, column] : fields) edit->setText(s.text(column));
  app::show_date(*DateTimePicker2, s.date("klientsvdate"));
  // Any positive status shows as checked; a later write stores just 1 or 0.
  CheckBox1->setChecked(s.integer("klientstatus") > 0);
  // s refers to IBSQL1 itself, so every value must be read before this close, and the close must
  // come before apply_legal_form runs its own query on the statement.
  IBSQL1.close();
  apply_legal_form();
}

// Finds the form by its displayed short name, not by id. An unknown name leaves Edit7 alone and
// disables the КПП field.
void TKlient::apply_legal_form() {
  IBSQL1.execute(klient_sql::kLegalForm, {ComboBox3->currentText()});
  const bool found = IBSQL1.fetch();
  // Both results are copied out before the close, since they are used after it.
  const QString long_name = found ? IBSQL1.text(0) : QString();
  const bool has_kpp = found && IBSQL1.integer(1) != 0;
  IBSQL1.close();
  // The form's long name only fills an empty ЮрИмя. A loaded or typed name stays, and so does a
  // long name filled in earlier when the operator then picks another form.
  if (found && Edit7->text().isEmpty()) Edit7->setText(long_name);
  // A disabled КПП field is also a signal to check_klient_input, which then writes "0" for it
  // instead of checking its length.
  Edit4->setEnabled(has_kpp);
}

// ---------------------------------------------------------------------------------------------
// Keys and selections

bool TKlient::ComboBox1KeyDown(int key) {
  // F3 replaces whatever is in the fields with the selected client's row, including edits that
  // were not written.
  if (key == Qt::Key_F3) {
    app::guarded(tdm_.dialogs(), [this] {
      load_klient_card(ComboBox1->id_or_stop());
      Edit2->setText(app::client_name_part(ComboBox1->currentText()));
    });
    return true;
  }
  // F5 narrows the list to names containing the typed text. It leaves the other fields as they
  // are; loading a found client takes F3.
  if (key == Qt::Key_F5) {
    app::guarded(tdm_.dialogs(), [this] {
      ComboBox1->fill(IBSQL1, app::lists::kClientNamesContaining, {db::like_contains(ComboBox1->currentText())},
                      "klientname", "klientid");
    });
    return true;
  }
  return false;
}

bool TKlient::ComboBox2KeyDown(int key) {
  if (key != Qt::Key_F10) return false;
  app::guarded(tdm_.dialogs(), [this] { add_reference_entry(tdm_, *ComboBox2, ComboBox6, kSubdivisionTab, this); });
  return true;
}

bool TKlient::ComboBox3KeyDown(int key) {
  if (key != Qt::Key_F10) return false;
  app::guarded(tdm_.dialogs(), [this] { add_reference_entry(tdm_, *ComboBox3, Edit4, kLegalFormTab, this); });
  return true;
}

bool TKlient::ComboBox4KeyDown(int key) {
  if (key != Qt::Key_F10) return false;
  app::guarded(tdm_.dialogs(), [this] { add_reference_entry(tdm_, *ComboBox4, ComboBox5, kInspectorateTab, this); });
  return true;
}

void TKlient::ComboBox3Change() {
  // Choosing another form must switch the КПП field at once, because the input check relies on its
  // enabled state.
  app::guarded(tdm_.dialogs(), [this] { apply_legal_form(); });
}

void TKlient::ComboBox4Change() {
  // Keeps the town in step with the newly chosen inspectorate, since written_values takes the two
  // ids from separate combos.
  app::guarded(tdm_.dialogs(), [this] { app::show_ifns_city(tdm_, *ComboBox4, *ComboBox5); });
}

void TKlient::Button5Click() {
  app::guarded(tdm_.dialogs(), [this] { request_close(); });
}

}  // namespace forms
