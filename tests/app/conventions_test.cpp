/*
 * Tests for the conventions shared across the program: how a client entry is put together and
 * taken apart, how failures are shown, how the result grid counts and sorts its rows, how fields
 * filter text, how a lookup combo decides what is chosen, and how writes are committed or undone.
 * Scripted dialogs record what would be shown, so a test can compare text, title and icon. Tests
 * that need a database derive from the session fixture and use its `tdm`, `dialogs` and `exec`. A
 * handler is stopped by throwing app::Stop; the write helpers show their message first and then
 * throw it, while an encoding error passes through them unchanged.
 */
#include "app/client_entry.h"
#include "app/errors.h"
#include "app/guarded_application.h"
#include "app/lookup_combo.h"
#include "app/result_grid.h"
#include "app/text_filters.h"
#include "app/writing.h"
#include "office/numtext.h"
#include "db/statement.h"
#include "support/test_database.h"
#include "support/typing.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using support::Shown;
using support::type_text;

TEST(ClientEntry, NameAndInnParts) {
  const QString three = app::client_entry_three(QStringLiteral("РОМАШКА"), QStringLiteral("ООО"), QStringLiteral("6321000001"));
  const QString two = app::client_entry_two(QStringLiteral("РОМАШКА"), QStringLiteral("6321000001"));
  EXPECT_EQ(three, QStringLiteral("РОМАШКА | ООО | 6321000001"));
  EXPECT_EQ(app::client_inn_part(three), QStringLiteral("6321000001"));
  EXPECT_EQ(app::client_inn_part(two), QStringLiteral("6321000001"));
  // A text without separators does not come back whole: its first two characters are lost, so the
  // five letters give the last three. Code that passes typed text here must not expect an empty
  // result for "no INN".
  EXPECT_EQ(app::client_inn_part(QStringLiteral("РОМАШ")), QStringLiteral("МАШ"));
  EXPECT_EQ(app::client_name_part(three), QStringLiteral("РОМАШКА"));
  // Without a separator the name part is the whole text, trimmed at both ends.
  EXPECT_EQ(app::client_name_part(QStringLiteral("  РОМАШ ")), QStringLiteral("РОМАШ"));
}

TEST(ErrorDisplay, FullStopRule) {
  // A full stop is added unless the text is empty or already ends in a full stop, an exclamation
  // mark or a space. A question mark does not count as an ending, hence "Сколько?.".
  const std::pair<const char*, const char*> cases[] = {
      {"Укажите секцию", "Укажите секцию."},
      {"Не выбран договор!", "Не выбран договор!"},
      {"Готово.", "Готово."},
      {"Сколько?", "Сколько?."},
      {"Номер 5", "Номер 5."},
      {"Пробел ", "Пробел "},
      {"", ""},
  };
  for (const auto& [text, shown] : cases)
    EXPECT_EQ(app::error_display_text(QString::fromUtf8(text)), QString::fromUtf8(shown)) << text;
}

TEST(ErrorDisplay, GuardShowsStopsAndDatabaseErrorsWithTheTitle) {
  support::ScriptedDialogs dialogs;
  // Three failures give two messages: the silent stop ends its handler without showing anything.
  // None of the exceptions leaves guarded, and the database error goes through the same full stop
  // rule as a stop.
  app::guarded(dialogs, [] { throw app::Stop(QStringLiteral("Укажите секцию")); });
  app::guarded(dialogs, [] { throw app::Stop::silent(); });
  app::guarded(dialogs, [] { throw db::Error(QStringLiteral("lock conflict on no wait transaction")); });
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{
                               {Shown::Kind::Message, "Укажите секцию.", app::kTitle, app::Icon::Error},
                               {Shown::Kind::Message, "lock conflict on no wait transaction.", app::kTitle, app::Icon::Error},
                           }));
}

class GridTest : public ::testing::Test {
 protected:
  // Row 0 of the grid holds these titles and data starts at row 1, which is why column() begins
  // there. The leading space of a title is kept as given.
  GridTest() { grid.set_columns({{QStringLiteral(" Договор"), 55}, {QStringLiteral("Дом"), 30}}); }
  std::vector<QString> column(int c) const {
    std::vector<QString> out;
    for (int r = 1; r < grid.row_count(); ++r) out.push_back(grid.cell(c, r));
    return out;
  }
  app::ResultGrid grid;
};

TEST_F(GridTest, EmptyResultLeavesOneEmptyDataRowAndCountZero) {
  grid.fill(std::vector<QStringList>{{"1", "a"}, {"2", "b"}});
  EXPECT_EQ(grid.row_count(), 3);
  EXPECT_EQ(grid.record_count(), 2);
  // row_count includes the title row, so two records make three rows. An empty result still leaves
  // one blank data row, giving two rows, so emptiness has to be read from record_count and not
  // from row_count.
  grid.fill(std::vector<QStringList>{});
  EXPECT_EQ(grid.row_count(), 2);
  EXPECT_EQ(grid.record_count(), 0);
  EXPECT_EQ(grid.cell(0, 1), QString());
  EXPECT_EQ(grid.cell(0, 0), QStringLiteral(" Договор"));
}

TEST_F(GridTest, SortIsByWin1251BytesAndKeepsTheTitleRow) {
  grid.fill(std::vector<QStringList>{{"10", "x"}, {"9", "y"}, {"100", "z"}, {"Б", "1"}, {"А", "2"}, {"Ё", "3"}});
  // The arguments are the column, then the first and last row, both included. Starting at 1 keeps
  // the title out of the sorting. Values are compared as text, not as numbers, so "100" comes
  // before "9".
  app::sort_grid(grid, 0, 1, grid.row_count() - 1);
  // Text order; in WIN1251 Ё (0xA8) stands before А (0xC0).
  EXPECT_EQ(column(0), (std::vector<QString>{"10", "100", "9", "Ё", "А", "Б"}));
  EXPECT_EQ(column(1), (std::vector<QString>{"x", "z", "y", "3", "2", "1"}));  // rows move whole
  EXPECT_EQ(grid.cell(0, 0), QStringLiteral(" Договор"));
  // Sorting rows that are already in order must leave them as they are; it does not reverse them.
  app::sort_grid(grid, 0, 1, grid.row_count() - 1);
  EXPECT_EQ(column(0), (std::vector<QString>{"10", "100", "9", "Ё", "А", "Б"}));
}

TEST_F(GridTest, ClicksOnTheTitleRowReportRowZero) {
  std::vector<std::pair<int, int>> clicks, double_clicks;
  // Both signals pass the column first and the row second. The header is a separate widget with
  // signals of its own, which the grid has to pass on as clicks in row 0.
  QObject::connect(&grid, &app::ResultGrid::cell_clicked, [&](int c, int r) { clicks.emplace_back(c, r); });
  QObject::connect(&grid, &app::ResultGrid::cell_double_clicked, [&](int c, int r) { double_clicks.emplace_back(c, r); });
  emit grid.horizontalHeader()->sectionClicked(1);
  emit grid.horizontalHeader()->sectionDoubleClicked(0);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_EQ(double_clicks, (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(GridTest, SortOfAPartLeavesTheOtherRows) {
  grid.fill(std::vector<QStringList>{{"c"}, {"b"}, {"a"}, {"0"}});
  // Rows 1 to 3 are sorted and row 4 stays last, although its "0" would come first in a full sort.
  app::sort_grid(grid, 0, 1, 3);
  EXPECT_EQ(column(0), (std::vector<QString>{"a", "b", "c", "0"}));
}

TEST(TextFilters, Rules) {
  const QString typed = QStringLiteral("1a,.Я9");
  QString digits, decimals, separated;
  for (QChar c : typed) {
    // A rule returns the character to insert, or a null character to refuse it. The separator rule
    // may return a different one: here the full stop becomes a comma. It sees one character at a
    // time, so it does not prevent a second separator, as "1,,9" shows.
    if (!app::digit_rule(c).isNull()) digits += app::digit_rule(c);
    if (!app::decimal_rule(c).isNull()) decimals += app::decimal_rule(c);
    if (!app::decimal_separator_rule(c, u',').isNull()) separated += app::decimal_separator_rule(c, u',');
  }
  EXPECT_EQ(digits, QStringLiteral("19"));
  EXPECT_EQ(decimals, QStringLiteral("1,.9"));
  EXPECT_EQ(separated, QStringLiteral("1,,9"));
}

TEST(TextFilters, TypedCharactersAreFilteredAndUpperCased) {
  QLineEdit digits;
  app::digit_filter(&digits);
  // Typed text is judged key by key: the letters are dropped and the digits around them stay.
  // Pasted text is treated differently, as the next test shows.
  type_text(&digits, QStringLiteral("12аб3"));
  EXPECT_EQ(digits.text(), QStringLiteral("123"));

  QLineEdit amount;
  app::decimal_filter(&amount);
  type_text(&amount, QStringLiteral("1x2,5"));
  EXPECT_EQ(amount.text(), QStringLiteral("12,5"));

  QLineEdit name;
  app::force_upper_case(&name);
  type_text(&name, QStringLiteral("ёлка r"));
  EXPECT_EQ(name.text(), QStringLiteral("ЁЛКА R"));
}

TEST(TextFilters, PastedTextObeysTheFieldsRule) {
  struct Case {
    void (*filter)(QLineEdit*);
    QString pasted;
    QString expected;
  };
  // A paste is taken whole or not at all: "12abc" adds nothing to the "1" already there, rather
  // than its digits. The accepted cases are added after that "1", giving "1234" and "1,50".
  const std::vector<Case> cases = {
      {app::digit_filter, QStringLiteral("-5"), QStringLiteral("1")},
      {app::digit_filter, QStringLiteral("12abc"), QStringLiteral("1")},
      {app::digit_filter, QStringLiteral("2 3"), QStringLiteral("1")},
      {app::digit_filter, QStringLiteral("234"), QStringLiteral("1234")},
      {app::decimal_filter, QStringLiteral("1e5"), QStringLiteral("1")},
      {app::decimal_filter, QStringLiteral(",50"), QStringLiteral("1,50")},
  };
  for (const auto& c : cases) {
    QLineEdit edit;
    c.filter(&edit);
    edit.setText(QStringLiteral("1"));
    QApplication::clipboard()->setText(c.pasted);
    // Ctrl+V is sent as a key event so that the text takes the keyboard's path through the filter.
    // The insert below reaches the field without any key, and both must give the same result.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(&edit, &paste);
    EXPECT_EQ(edit.text(), c.expected) << c.pasted.toStdString();
    edit.setText(QStringLiteral("1"));
    edit.insert(c.pasted);  // as a drop inserts it
    EXPECT_EQ(edit.text(), c.expected) << c.pasted.toStdString();
  }
  QLineEdit separated;
  app::decimal_separator_filter(&separated);
  separated.insert(QStringLiteral("12.5,0"));
  // The expected text is built from the system's separator, because it depends on the machine's
  // settings. Both the full stop and the comma must turn into it.
  const QChar sep = office::system_decimal_separator();
  EXPECT_EQ(separated.text(), QStringLiteral("12") + sep + QStringLiteral("5") + sep + QStringLiteral("0"));
}

class LookupTest : public support::SessionTest {};

TEST_F(LookupTest, EmptyQueryLeavesNoSelectionAndMissingDefaultWarns) {
  app::LookupCombo combo;
  db::Statement st(tdm.database());
  // No id is below zero, so the query succeeds with no rows.
  combo.fill(st, QStringLiteral("select cityname, citiid from citi where citiid < 0"));
  EXPECT_EQ(combo.count(), 0);
  EXPECT_FALSE(combo.has_choice());
  EXPECT_THROW(combo.id_or_stop(), app::Stop);
  // A default that cannot be found is only warned of: select_default shows the caller's text and
  // does not throw, unlike id_or_stop on an empty list.
  combo.select_default(tdm, "citi", "citiid", 999, QStringLiteral("Не присвоен город для первоначальной загрузки!"));
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Message, "Не присвоен город для первоначальной загрузки!",
                                                "Загрузка настроек", app::Icon::Warning}}));
}

TEST_F(LookupTest, FillSelectsFirstAndDefaultSelectsTheConstantsRow) {
  // The name is chosen to sort before the other cities, so that the first item after filling has
  // the known id 50. Selecting the default then has to move away from it to the city in the
  // constants.
  exec(QStringLiteral("insert into citi (citiid, cityname) values (50, 'АБДУЛИНО')"));
  app::LookupCombo combo;
  db::Statement st(tdm.database());
  combo.fill(st, QStringLiteral("select cityname, citiid from citi order by cityname"));
  ASSERT_GE(combo.count(), 2);
  EXPECT_EQ(combo.id_or_stop(), 50);
  combo.select_default(tdm, "citi", "citiid", tdm.constants.city_open, QStringLiteral("warning"));
  EXPECT_EQ(combo.id_or_stop(), tdm.constants.city_open);
  EXPECT_TRUE(dialogs.shown.empty());
  // A typed text selects nothing.
  combo.setEditText(QStringLiteral("НЕТ ТАКОГО"));
  EXPECT_FALSE(combo.has_choice());
  // An id that is not in the list leaves nothing chosen, and no stop is thrown.
  combo.select_id(12345);
  EXPECT_FALSE(combo.has_choice());
}

// Whether a placeholder (an item with an id of 0 or below) is a choice is the combo's own rule: every
// accessor reads it the same way, and the one that stops says which list it lacks.
TEST_F(LookupTest, PlaceholderIsAChoiceOrNothingAsTheComboWasMade) {
  struct Case {
    app::Placeholder rule;
    bool chosen;
  };
  for (const Case c : {Case{app::Placeholder::IsChoice, true}, Case{app::Placeholder::IsEmpty, false}}) {
    // The rule is fixed when the combo is constructed, and the same blank item with id 0 is then
    // read under each rule in turn.
    app::LookupCombo combo(nullptr, true, true, c.rule);
    combo.set_label(QStringLiteral("ККМ номер"));
    combo.set_items({{QString(), 0}});
    EXPECT_EQ(combo.has_choice(), c.chosen);
    // id_or_zero gives 0 both for a chosen placeholder and for no choice, so only has_choice can
    // tell the two apart.
    EXPECT_EQ(combo.id_or_zero(), 0);
    // failure_text runs the call and returns the text of its failure, or nullopt if there was
    // none.
    const auto stopped_by_id = app::failure_text([&] { combo.id_or_stop(); });
    const auto stopped_by_require = app::failure_text([&] { app::require_choice(combo, QStringLiteral("Укажите ККМ")); });
    if (c.chosen) {
      EXPECT_EQ(combo.id_or_stop(), 0);
      EXPECT_EQ(stopped_by_require, std::nullopt);
    } else {
      // id_or_stop makes its message from the combo's label, while require_choice uses the text
      // its caller gives. A combo without a label could not name itself here.
      EXPECT_EQ(stopped_by_id, QStringLiteral("Не выбрано значение из списка «ККМ номер»!"));
      EXPECT_EQ(stopped_by_require, QStringLiteral("Укажите ККМ"));
    }
    // A row's item is a choice under either rule.
    combo.set_items({{QStringLiteral("00012345"), 7}});
    EXPECT_TRUE(combo.has_choice());
    EXPECT_EQ(combo.id_or_stop(), 7);
    EXPECT_EQ(combo.id_or_zero(), 7);
    // A typed text that is no item's is nothing chosen under either rule.
    combo.setEditText(QStringLiteral("999"));
    EXPECT_FALSE(combo.has_choice());
    EXPECT_EQ(combo.id_or_zero(), 0);
    EXPECT_THROW(combo.id_or_stop(), app::Stop);
  }
}

// A query that fails leaves neither the combo nor the grid with the rows of the one before.
TEST_F(LookupTest, FailedReadingLeavesTheListAndTheGridEmpty) {
  exec(QStringLiteral("insert into citi (citiid, cityname) values (51, 'X')"));
  db::Statement st(tdm.database());
  app::LookupCombo combo;
  combo.fill(st, QStringLiteral("select cityname, citiid from citi"));
  ASSERT_GE(combo.count(), 1);
  // The unknown column makes the query fail before it has any row, yet the items of the earlier
  // fill must already be gone: old rows left in place could be taken for the new result.
  EXPECT_THROW(combo.fill(st, QStringLiteral("select cityname, citiid from citi where nosuchcolumn = 1")), db::Error);
  EXPECT_EQ(combo.count(), 0);
  EXPECT_FALSE(combo.has_choice());

  app::ResultGrid grid;
  grid.set_columns({{QStringLiteral("Город"), 80}});
  grid.fill(std::vector<QStringList>{{"A"}, {"B"}});
  // The execute has to pass, since it stands outside the expected throw. The cast fails when rows
  // are read, so the error arises inside grid.fill.
  st.execute(QStringLiteral("select cast(cityname as integer) from citi order by citiid desc"));
  EXPECT_THROW(grid.fill(st, [](const db::Statement& s, QStringList& row) { row << s.text(0); }), db::Error);
  // The grid is left as after an empty result: the title and one blank row, with neither "A" nor
  // "B" remaining.
  EXPECT_EQ(grid.row_count(), 2);
  EXPECT_EQ(grid.record_count(), 0);
  EXPECT_EQ(grid.cell(0, 1), QString());
}

class WritingTest : public support::SessionTest {};

TEST_F(WritingTest, SuccessCommitsAtOnce) {
  db::Statement st(tdm.database());
  // The rollback that follows would undo anything still pending, so the row found afterwards
  // proves that write_and_commit had committed it.
  app::write_and_commit(tdm, st, QStringLiteral("insert into typett (typettname) values (?)"), {QStringLiteral("КИОСК")},
                        app::kInsertFailed);
  tdm.database().rollback_retaining();  // nothing left to undo
  EXPECT_EQ(exec(QStringLiteral("select count(*) from typett where typettname = 'КИОСК'")), 1);
  EXPECT_TRUE(dialogs.shown.empty());
}

// Two rows alike: each insert gives back its own row's key, committed.
TEST_F(WritingTest, ReturningGivesTheNewRowsKey) {
  db::Statement st(tdm.database());
  // The key comes from the insert's own returning clause. Looking it up by name would not do,
  // because both rows have the same name and either could be found. The rollback before the checks
  // proves that both inserts were committed.
  const QString insert = QStringLiteral("insert into typett (typettname) values (?) returning typettid");
  const qint64 first = app::insert_and_commit(tdm, st, insert, {QStringLiteral("ЛАРЕК")}, app::kInsertFailed);
  const qint64 second = app::insert_and_commit(tdm, st, insert, {QStringLiteral("ЛАРЕК")}, app::kInsertFailed);
  tdm.database().rollback_retaining();
  EXPECT_NE(first, second);
  EXPECT_EQ(exec(QStringLiteral("select max(typettid) from typett where typettname = 'ЛАРЕК'")), second);
  EXPECT_EQ(exec(QStringLiteral("select min(typettid) from typett where typettname = 'ЛАРЕК'")), first);
}

TEST_F(WritingTest, FailureShowsTheScreensMessageRollsBackAndStops) {
  db::Statement st(tdm.database());
  db::Statement other(tdm.database());
  // This insert is left pending in the same transaction on purpose. The failed update rolls back
  // the whole transaction and not just its own statement, so this row is lost too. Callers must
  // not leave work pending that should survive a failed write.
  other.execute(QStringLiteral("insert into typett (typettname) values ('НЕ ЗАКРЕПЛЕНО')"));  // not committed
  EXPECT_THROW(app::write_and_commit(tdm, st, QStringLiteral("update statusdog set statusdogname = ? where statusdogid = 1"),
                          {QStringLiteral("СЛИШКОМ ДЛИННОЕ НАЗВАНИЕ СТАТУСА ДОГОВОРА")}, app::kUpdateFailed),
               app::Stop);
  // The last sentence depends on the constant passed: kUpdateFailed says the data were not
  // changed, kInsertFailed that they were not entered.
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Message, "Ошибка при добавлении данных! Данные не изменены.",
                                                "Ошибка Ввода", app::Icon::Error}}));
  EXPECT_EQ(exec(QStringLiteral("select count(*) from typett where typettname = 'НЕ ЗАКРЕПЛЕНО'")), 0);
}

// A change the server refuses to commit is reported as a failed write and undone, so that the
// next commit does not make it permanent after all.
TEST_F(WritingTest, RefusedCommitIsAFailedWrite) {
  exec(QStringLiteral("create exception no_commit 'commit refused'"));
  // The trigger runs when the transaction commits, so the insert itself succeeds and only the
  // commit is refused. That tests the second half of write_and_commit, which a bad statement would
  // never reach.
  exec(QStringLiteral("create trigger refuse_commit on transaction commit as begin "
                      "if (exists (select 1 from typett where typettname = 'НЕ ПРИНЯТО')) then exception no_commit; end"));
  db::Statement st(tdm.database());
  EXPECT_THROW(app::write_and_commit(tdm, st, QStringLiteral("insert into typett (typettname) values (?)"),
                          {QStringLiteral("НЕ ПРИНЯТО")}, app::kInsertFailed),
               app::Stop);
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Message, "Ошибка при добавлении данных! Данные не введены.",
                                                "Ошибка Ввода", app::Icon::Error}}));
  // Had the row stayed pending, this commit would meet the trigger again and throw. It passes
  // because the failed write was rolled back.
  tdm.database().commit_retaining();
  EXPECT_EQ(exec(QStringLiteral("select count(*) from typett where typettname = 'НЕ ПРИНЯТО'")), 0);
}

// The reads of an add or change stop it as a refused write would: the engine's text is never shown.
TEST_F(WritingTest, AReadBeforeAWriteThatIsRefusedShowsTheWritesMessage) {
  db::Statement st(tdm.database());
  // The text "X" cannot be compared with a numeric id, so the read fails. read_for_write turns
  // that database error into the write's own message followed by app::Stop.
  EXPECT_THROW(app::read_for_write(tdm, app::kInsertFailed,
                                   [&] { st.execute(QStringLiteral("select count(*) from citi where citiid = ?"), {"X"}); }),
               app::Stop);
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Message, "Ошибка при добавлении данных! Данные не введены.",
                                                "Ошибка Ввода", app::Icon::Error}}));
  // A character the code page lacks keeps its own message, naming it.
  EXPECT_THROW(app::read_for_write(tdm, app::kInsertFailed,
                                   [&] { st.execute(QStringLiteral("select count(*) from citi where cityname = ?"), {"☕"}); }),
               db::EncodingError);
  bool ran = false;
  // A read that succeeds is simply run. The count of one message below is still the one from the
  // first failure: neither the encoding error nor this call has added another.
  app::read_for_write(tdm, app::kInsertFailed, [&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(WritingTest, UnrepresentableTextStopsBeforeWritingWithItsOwnMessage) {
  db::Statement st(tdm.database());
  // The error is caught by hand because its text is checked as well as its type: it must contain
  // the character that cannot be stored. write_and_commit shows nothing itself in this case, so
  // showing the message is left to whoever catches the error.
  try {
    app::write_and_commit(tdm, st, QStringLiteral("insert into typett (typettname) values (?)"), {QStringLiteral("КАФЕ ☕")},
                          app::kInsertFailed);
    FAIL();
  } catch (const db::EncodingError& e) {
    EXPECT_TRUE(e.text().contains(QStringLiteral("☕")));
  }
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(exec(QStringLiteral("select count(*) from typett where typettname starting with 'КАФЕ'")), 0);
}

// A failure that escapes a handler reaches the application's safety net: it is shown in the
// standard error display and the program goes on.
class Throwing : public QObject {
 public:
  bool event(QEvent* e) override {
    // Only the user event throws; other events are handled as usual, so the object can be created
    // and destroyed normally.
    if (e->type() == QEvent::User) throw app::Stop(QStringLiteral("Сбой обработчика"));
    return QObject::event(e);
  }
};

TEST(SafetyNet, EscapedFailureIsShownAndTheProgramGoesOn) {
  // The test needs the test program to run on a GuardedApplication. With a plain application the
  // cast gives null and the test ends here, before an exception is thrown through Qt's event
  // delivery.
  auto* application = dynamic_cast<app::GuardedApplication*>(QCoreApplication::instance());
  ASSERT_NE(application, nullptr);
  support::ScriptedDialogs dialogs;
  application->set_dialogs(&dialogs);
  Throwing receiver;
  QEvent event(QEvent::User);
  // sendEvent passes through the application's notify, where the exception is caught. It reports
  // the event as handled, and the test continues after the call.
  EXPECT_TRUE(QCoreApplication::sendEvent(&receiver, &event));
  // The application outlives the local dialogs, so its pointer is cleared before they are
  // destroyed. This comes before the ASSERT below, which returns from the test on failure and
  // would otherwise leave the pointer dangling.
  application->set_dialogs(nullptr);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.last(), (Shown{Shown::Kind::Message, QStringLiteral("Сбой обработчика."), app::kTitle, app::Icon::Error}));
}

}  // namespace
