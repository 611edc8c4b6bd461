/*
 * Builds the maintenance visit window of one contract, with one page that adds a visit and another
 * that shows the stored visits and changes one. The constructor creates the widgets, applies the
 * values of the opening, then loads the employees and the visit grid. Adding first looks for a
 * visit of the contract in the chosen month and either inserts a row or extends the one found.
 * Changing relies on an earlier click in the grid: Label10 holds the number of the row whose
 * values are in the fields, and visit_masters_ runs parallel to the grid rows.
 */
#include "forms/To_/To_.h"

#include "app/widgets.h"
#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "app/input_limits.h"
#include "app/keys.h"
#include "app/lookup_combo.h"
#include "app/reference_lists.h"
#include "app/result_grid.h"
#include "app/status_bar.h"
#include "app/text_filters.h"
#include "app/writing.h"
#include "db/statement.h"
#include "forms/To_/To_sql.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace forms {
namespace {

// An editable list whose items are only suggestions, as other text may be typed. NoInsert matters
// because Enter is the key that copies the text into the work field; by default Qt would also add
// typed text to the list on Enter.
QComboBox* pick_list(QWidget* parent, const QString& name, const QStringList& items) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  app::force_upper_case(combo->lineEdit());
  app::show_start_on_load(combo->lineEdit());
  combo->addItems(items);
  return combo;
}


// The work of a second visit in a month joins the first visit's work, so nothing typed is lost.
QString joined_work(const QString& old_work, const QString& added) {
  // With nothing to add, the stored work goes back unchanged, trailing blanks included.
  if (added.isEmpty()) return old_work;
  // Trailing blanks go first so that the separator test sees the last real character. Work picked
  // from the lists ends in a comma and a blank: "ПУ, " plus "Р.МП" becomes "ПУ, Р.МП", while "ПУ"
  // plus "Р.МП" becomes "ПУ; Р.МП".
  QString kept = old_work;
  while (!kept.isEmpty() && kept.back().isSpace()) kept.chop(1);
  // Stored work that was empty or only blanks gets no leading separator.
  if (kept.isEmpty()) return added;
  const bool separated = kept.endsWith(QLatin1Char(',')) || kept.endsWith(QLatin1Char(';'));
  return kept + (separated ? QStringLiteral(" ") : QStringLiteral("; ")) + added;
}

}  // namespace

// The contract id is set in the initializer list because create_form already shows it in the
// status bar. The widgets must exist before the opening's values are applied, and both master
// boxes are filled before a master is selected in them.
TFTO::TFTO(app::TDM& tdm, const VisitOpening& opening, QWidget* parent)
    : app::Window(tdm, parent, QStringLiteral("TFTO"), QStringLiteral("ТО")),
      opening_(opening),
      contract_id_(opening.contract_id) {
  create_form();
  close_question_ = true;
  PageControl1->setCurrentIndex(0);
  // Both pages start from the same date; without a valid one the pickers keep the date they were
  // created with.
  if (opening_.date.isValid()) {
    DateTimePicker1->setDate(opening_.date);
    DateTimePicker2->setDate(opening_.date);
  }
  for (const QString& line : opening_.lines) Memo1->appendPlainText(line);
  StringGrid1->set_columns({{QStringLiteral("  №"), 40},
                            {QStringLiteral("  ID"), 40},
                            {QStringLiteral("  Дата"), 60},
                            {QStringLiteral("Маст"), 30},
                            {QStringLiteral("Доп. информация"), 300},
                            {QStringLiteral("Доп. проведенные работы"), 600}});
  app::guarded(tdm_.dialogs(), [this] {
    // The entries stand in the parameter order of the insert: contract, master, work, date,
    // information. A null pointer marks a parameter that no edit field supplies, so a change in
    // the statement's parameter order has to be repeated here and in Button1Click.
    app::limit_to_marks(tdm_.database(), To_sql::kInsertVisit, {nullptr, nullptr, Edit2, nullptr, Edit1});
    app::limit_to_marks(tdm_.database(), To_sql::kChangeVisit, {Edit3});
    db::Statement masters(tdm_.database());
    ComboBox1->fill(masters, app::lists::kEmployees.sql);
    // The second box takes over the items already read, which saves a second query and keeps both
    // pages on the same employees.
    ComboBox4->set_items(ComboBox1->items());
    // A negative id means that the opening names no master, so neither box gets a selection here.
    if (opening_.master_id >= 0) {
      ComboBox1->select_id(opening_.master_id);
      ComboBox4->select_id(opening_.master_id);
    }
    load_tto_grid();
  });
}

// Only builds, lays out and connects the widgets, reading nothing from the database. Each widget
// has a Qt parent, which deletes it, so the raw pointers need no cleanup.
void TFTO::create_form() {
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setMaximumHeight(120);

  PageControl1 = app::make_pages(this, QStringLiteral("PageControl1"));
  TabSheet1 = new QWidget(PageControl1);
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  TabSheet2 = new QWidget(PageControl1);
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  PageControl1->addTab(TabSheet1, QStringLiteral("Добавить"));
  PageControl1->addTab(TabSheet2, QStringLiteral("Просмотр"));

  Edit1 = app::make_edit(TabSheet1, QStringLiteral("Edit1"));
  Edit2 = app::make_edit(TabSheet1, QStringLiteral("Edit2"));
  DateTimePicker1 = app::make_date_picker(TabSheet1, QStringLiteral("DateTimePicker1"));
  ComboBox1 = app::make_lookup(TabSheet1, QStringLiteral("ComboBox1"), QStringLiteral("Мастер"));
  ComboBox2 = pick_list(TabSheet1, QStringLiteral("ComboBox2"),
                        {QStringLiteral("Р.ПУ"), QStringLiteral("Р.МП"), QStringLiteral("Р.БП"),
                         QStringLiteral("Р.ДАТ.БУМ."), QStringLiteral("СБ ОЗУ"), QStringLiteral("Р.Г-НЫ"),
                         QStringLiteral("Н.Г. ЧЕК."), QStringLiteral("Н.Г. КОН"), QStringLiteral("Н.2 Г.")});
  // The starting text "ПУ" is not one of the items, so the selection is dropped first and the text
  // is then set by itself.
  ComboBox2->setCurrentIndex(-1);
  ComboBox2->setEditText(QStringLiteral("ПУ"));
  ComboBox3 = pick_list(TabSheet1, QStringLiteral("ComboBox3"),
                        {QStringLiteral("НЕ РАБ. СК-Р"), QStringLiteral("НЕ РАБ. МОН."), QStringLiteral("НЕ РАБ. UPS"),
                         QStringLiteral("РЕМ. СК-РА"), QStringLiteral("РЕМ. ДЕТ. №"), QStringLiteral("РЕМ. СЧЕТ. №"),
                         QStringLiteral("РЕМ. ЛЕНТ.")});
  ComboBox3->setCurrentIndex(0);
  Button1 = app::make_button(TabSheet1, QStringLiteral("Button1"), QStringLiteral("Добавить"));
  Button2 = app::make_button(TabSheet1, QStringLiteral("Button2"), QStringLiteral("Отмена"));

  auto* add_fields = new QFormLayout;
  add_fields->addRow(QStringLiteral("Дополнительная информация"), Edit1);
  add_fields->addRow(QStringLiteral("Дополнительная работа"), Edit2);
  add_fields->addRow(QStringLiteral("Дата ТО"), DateTimePicker1);
  add_fields->addRow(QStringLiteral("Мастер"), ComboBox1);
  add_fields->addRow(QStringLiteral("ККМ"), ComboBox2);
  add_fields->addRow(QStringLiteral("Доп оборудование"), ComboBox3);
  auto* add_buttons = new QHBoxLayout;
  add_buttons->addStretch();
  add_buttons->addWidget(Button1);
  add_buttons->addWidget(Button2);
  auto* add_page = new QVBoxLayout(TabSheet1);
  add_page->addLayout(add_fields);
  add_page->addStretch();
  add_page->addLayout(add_buttons);

  StringGrid1 = new app::ResultGrid(TabSheet2);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  Edit3 = app::make_edit(TabSheet2, QStringLiteral("Edit3"));
  ComboBox4 = app::make_lookup(TabSheet2, QStringLiteral("ComboBox4"), QStringLiteral("Мастер"));
  DateTimePicker2 = app::make_date_picker(TabSheet2, QStringLiteral("DateTimePicker2"));
  Label10 = new QLabel(TabSheet2);
  Label10->setObjectName(QStringLiteral("Label10"));
  Button3 = app::make_button(TabSheet2, QStringLiteral("Button3"), QStringLiteral("Изменить"));

  auto* change_fields = new QFormLayout;
  change_fields->addRow(QStringLiteral("Дополнительная информация"), Edit3);
  change_fields->addRow(QStringLiteral("Мастер"), ComboBox4);
  change_fields->addRow(QStringLiteral("Дата ТО"), DateTimePicker2);
  auto* change_buttons = new QHBoxLayout;
  change_buttons->addWidget(Label10);
  change_buttons->addStretch();
  change_buttons->addWidget(Button3);
  auto* view_page = new QVBoxLayout(TabSheet2);
  view_page->addWidget(StringGrid1, 1);
  view_page->addLayout(change_fields);
  view_page->addLayout(change_buttons);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  app::set_status_panel(*StatusBar1, 0, QString::number(contract_id_));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Memo1);
  layout->addWidget(PageControl1, 1);
  layout->addWidget(StatusBar1);
  resize(1000, 600);

  // Each page has its own tab chain, in the order of its fields.
  app::chain_tab_order({Edit1, Edit2, DateTimePicker1, ComboBox1, ComboBox2, ComboBox3, Button1, Button2});
  app::chain_tab_order({StringGrid1, Edit3, ComboBox4, DateTimePicker2, Button3});

  // Only Enter is reported as handled; for other keys the false result leaves the typing to the
  // box.
  app::on_key_down(ComboBox2, [this](int key) {
    if (!app::is_enter(key)) return false;
    ComboBox2KeyDown(key);
    return true;
  });
  app::on_key_down(ComboBox3, [this](int key) {
    if (!app::is_enter(key)) return false;
    ComboBox3KeyDown(key);
    return true;
  });
  connect(Button1, &QPushButton::clicked, this, &TFTO::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TFTO::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TFTO::Button3Click);
  connect(StringGrid1, &app::ResultGrid::cell_clicked, this, &TFTO::StringGrid1Click);
}

// Reads the visits of the contract again and replaces the grid rows and visit_masters_ together.
// The two must stay in step, since a click finds the master by row number.
void TFTO::load_tto_grid() {
  db::Statement visits(tdm_.database());
  visits.execute(To_sql::kVisits, {contract_id_});
  // Collected in a local list and moved into the member only after the fill, so an exception
  // during the fill leaves the member as it was.
  std::vector<int> masters;
  int number = 0;
  StringGrid1->fill(visits, [&](const db::Statement& s, QStringList& row) {
    // Numbering starts at 1 and row 0 holds the titles, so the number in column 0 equals the grid
    // row. Button3Click depends on this.
    row << QString::number(++number) << s.text(0) << s.date(1).toString(app::kDateFormat) << s.text(2) << s.text(3)
        << s.text(4);
    masters.push_back(static_cast<int>(s.integer(5)));
  });
  visit_masters_ = std::move(masters);
}

// Adds the box's current text, picked or typed, to the end of the work field. With an empty field,
// Enter on "ПУ" and then on "Р.МП" gives "ПУ, Р.МП, ".
void TFTO::append_work_item(const QComboBox* pick_list) {
  Edit2->setText(Edit2->text() + pick_list->currentText() + QStringLiteral(", "));
}

void TFTO::ComboBox2KeyDown(int key) {
  app::guarded(tdm_.dialogs(), [&] {
    if (app::is_enter(key)) append_work_item(ComboBox2);
  });
}

void TFTO::ComboBox3KeyDown(int key) {
  app::guarded(tdm_.dialogs(), [&] {
    if (app::is_enter(key)) append_work_item(ComboBox3);
  });
}

// Nothing is written until the operator has confirmed and a master is known. The month is then
// checked, and a second question comes up only when it already holds a visit.
void TFTO::Button1Click() {
  app::guarded(tdm_.dialogs(), [this] {
    app::Dialogs& dialogs = tdm_.dialogs();
    if (!app::confirm_write(dialogs, QStringLiteral("Вы хотите добавить новое ТО?"),
                            QStringLiteral("Добавление нового договора"), QStringLiteral("Новый договор не добавлен")))
      return;
    // A new visit and a second one of the month both name their master: neither is written
    // without one from the list.
    const int master = ComboBox1->id_or_stop();
    const QDate date = DateTimePicker1->date();
    const QDate first(date.year(), date.month(), 1);
    // Going to the next month's first day and one day back gives the right end for any month
    // length: for 15.02.2024 the range is 01.02.2024 to 29.02.2024.
    const QDate last = first.addMonths(1).addDays(-1);

    db::Statement statement(tdm_.database());
    bool month_taken = false;
    int visit_id = 0;
    QString old_descr;
    QString old_work;
    app::read_for_write(tdm_, app::kInsertFailed, [&] {
      statement.execute(To_sql::kVisitsBetween, {contract_id_, first, last});
      month_taken = statement.fetch();
      if (month_taken) {
        // The values are copied out before the statement is closed, as the same statement object
        // then serves the write. If the month holds several visits, the first one returned is
        // extended.
        visit_id = static_cast<int>(statement.integer(0));
        old_descr = statement.text(1);
        old_work = statement.text(2);
      }
      statement.close();
    });

    if (!month_taken) {
      app::write_and_commit(tdm_, statement, To_sql::kInsertVisit,
                 {contract_id_, master, Edit2->text(), date, Edit1->text()}, app::kInsertFailed);
    } else {
      // Refusing here leaves the stored visit untouched and the window open with its input.
      if (!dialogs.ask(QStringLiteral("ТО за такой месяц уже введено! Продолжить?"), QStringLiteral("Добавление записи")))
        return;
      // The second visit's date and master are passed on only inside this text. Stored "А" and new
      // "Б" give "А/Б/", then the date, a slash, the master's name and a semicolon; an empty
      // information field still leaves its two slashes.
      const QString descr = old_descr + QLatin1Char('/') + Edit1->text() + QLatin1Char('/') + date.toString(app::kDateFormat) +
                            QLatin1Char('/') + ComboBox1->currentText() + QLatin1Char(';');
      app::write_and_commit(tdm_, statement, To_sql::kAppendToVisit, {descr, joined_work(old_work, Edit2->text()), visit_id},
                            app::kInsertFailed);
    }
    dialogs.message(QStringLiteral("Новый ТО добавлено"), QStringLiteral("Добавление записи"), app::Icon::Warning);
    // Must be cleared before the close request, or FormCloseQuery would ask about input that has
    // just been stored.
    close_question_ = false;
    request_close();
  });
}

// Leaves close_question_ set, so cancelling still goes through the closing question.
void TFTO::Button2Click() {
  app::guarded(tdm_.dialogs(), [this] { request_close(); });
}

// Copies the clicked visit into the change fields. A click outside the visit rows returns early
// and leaves the fields and Label10 as they were.
void TFTO::StringGrid1Click(int /*col*/, int row) {
  app::guarded(tdm_.dialogs(), [&] {
    // The title row and the empty row of a contract without visits show nothing.
    if (row < 1 || row > static_cast<int>(visit_masters_.size()) || StringGrid1->cell(1, row).isEmpty()) return;
    // A visit without a readable date shows nothing and leaves no row chosen: the fields must
    // not keep the date of the visit shown before for a change to write.
    const QDate date = QDate::fromString(StringGrid1->cell(2, row), app::kDateFormat);
    if (!date.isValid()) {
      Label10->clear();
      Edit3->clear();
      return;
    }
    // Marks this row as the one shown, which is what Button3Click compares with the current row.
    Label10->setText(StringGrid1->cell(0, row));
    Edit3->setText(StringGrid1->cell(5, row));
    DateTimePicker2->setDate(date);
    // By the visit's own master: short names may repeat, and a master missing from the list
    // must not be replaced by another one.
    ComboBox4->select_id(visit_masters_[static_cast<std::size_t>(row - 1)]);
  });
}

void TFTO::Button3Click() {
  app::guarded(tdm_.dialogs(), [this] {
    const int row = StringGrid1->current_row();
    // If row 2 was shown and the current row has become 3 without its click being handled, Label10
    // still reads "2" and the change stops. An empty label, as after a successful change, never
    // matches a row number.
    if (row < 1 || Label10->text() != QString::number(row))
      throw app::Stop(QStringLiteral("Выбранная строка не соответствует записи!"));
    app::Dialogs& dialogs = tdm_.dialogs();
    if (!app::confirm_write(dialogs, QStringLiteral("Вы хотите изменить ТО: ") + Label10->text(),
                            QStringLiteral("Изменение договора"), QStringLiteral("ТО не изменено")))
      return;
    db::Statement statement(tdm_.database());
    // The visit is identified by the id in column 1, not by its row number. The master is checked
    // while the parameters are built, so a stop there comes before the write begins.
    app::write_and_commit(tdm_, statement, To_sql::kChangeVisit,
               {Edit3->text(), DateTimePicker2->date(), ComboBox4->id_or_stop(), StringGrid1->cell(1, row).toInt()},
               app::kUpdateFailed);
    load_tto_grid();
    // The new date may move another visit onto the shown row; it has to be shown before a change.
    Label10->clear();
  });
}

// True lets the window close. The question is skipped once a visit has been added, because the
// left operand already decides the result.
bool TFTO::FormCloseQuery() { return !close_question_ || app::ask_close(tdm_); }

}  // namespace forms
