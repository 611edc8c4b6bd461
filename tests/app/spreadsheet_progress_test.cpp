/*
 * Exercises the progress window and the workbook export that reports to it. The Progress tests
 * call step() in a loop, find the dialog as a child of the window by its object name, and cancel
 * it as an operator would. The HandOver tests fill a workbook made from the session's tdm and then
 * call excel_set_visible(true), the step that has to write the file and hand it over. The scripted
 * dialogs record what the operator would have seen.
 */
#include "app/progress.h"
#include "app/errors.h"
#include "app/spreadsheet.h"
#include "support/file_size_limit.h"
#include "support/printers.h"
#include "support/test_database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using support::Shown;

TEST(Progress, ShortWorkShowsNothingAndLongWorkCanBeCancelled) {
  QWidget window;
  // The total is one below the threshold, so by size alone no dialog may be created, not even a
  // hidden one.
  app::Progress short_work(&window, "Запись", app::kProgressThreshold - 1);
  for (int i = 0; i < app::kProgressThreshold - 1; ++i) ASSERT_TRUE(short_work.step(i));
  EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr);

  app::Progress long_work(&window, "Запись", 10000);
  // The operator presses "Отмена" while the work goes on.
  QTimer::singleShot(0, [&] { window.findChild<QProgressDialog*>("Progress")->cancel(); });
  // The timer fires only while events are processed, so step() has to process them. Otherwise the
  // cancel would never arrive and done would reach 10000.
  int done = 0;
  while (done < 10000 && long_work.step(done)) ++done;
  EXPECT_TRUE(long_work.cancelled());
  EXPECT_LT(done, 10000);
  EXPECT_FALSE(long_work.step(done + 1));   // stays cancelled

  // Work of unknown size shows a busy bar once it lasts, and can be cancelled as well.
  QWidget other_window;
  // With no total there is nothing to compare with the threshold, so only elapsed time can bring
  // the dialog up.
  app::Progress unknown(&other_window, "Чтение", app::kUnknownTotal);
  QElapsedTimer clock;
  clock.start();
  bool cancel_sent = false;
  int steps = 0;
  // The five-second limit ends the loop if the dialog never appears or the cancel is lost.
  while (unknown.step(++steps) && clock.elapsed() < 5000) {
    // The timer's lambda uses the dialog without a check, so it is queued only once the dialog
    // exists, and cancel_sent keeps it to one.
    if (!cancel_sent && other_window.findChild<QProgressDialog*>("Progress")) {
      QTimer::singleShot(0, [&] { other_window.findChild<QProgressDialog*>("Progress")->cancel(); });
      cancel_sent = true;
    }
  }
  EXPECT_TRUE(cancel_sent);
  EXPECT_TRUE(unknown.cancelled());
  EXPECT_GE(clock.elapsed(), 400);   // nothing was shown for the first moment
}

TEST(Progress, AfterASecondRuleShowsSmallWorkOnceItLastsAndTakesItAwayAtTheEnd) {
  QWidget window;
  // A hidden dialog counts as not shown, so finish() may either hide the dialog or destroy it.
  const auto shown = [&window] {
    auto* dialog = window.findChild<QProgressDialog*>("Progress");
    return dialog && dialog->isVisible();
  };
  // A few steps of known total, far below the size rule, and a stage of unknown total.
  for (const std::int64_t total : {std::int64_t{10}, app::kUnknownTotal}) {
    SCOPED_TRACE(total);
    app::Progress work(&window, "Изменение", total, app::ShowWhen::AfterASecond);
    QElapsedTimer clock;
    clock.start();
    // Stopping at 900 ms leaves a margin before the one-second rule may show the dialog.
    while (clock.elapsed() < 900) {
      ASSERT_TRUE(work.step(1));
      ASSERT_FALSE(shown());
    }
    while (clock.elapsed() < 5000 && !shown()) ASSERT_TRUE(work.step(2));
    ASSERT_TRUE(shown());
    EXPECT_GE(clock.elapsed(), 1000);
    if (total != app::kUnknownTotal) {
      // The bar counts in percent: step 2 of 10 reads as 20. An unknown total has no such share to
      // check.
      EXPECT_EQ(window.findChild<QProgressDialog*>("Progress")->value(), 20);
    }
    // The Progress object is still alive here, so finish() itself has to take the dialog away, not
    // the destructor.
    work.finish();
    EXPECT_FALSE(shown());
  }

  app::Progress cancelled(&window, "Изменение", 10, app::ShowWhen::AfterASecond);
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 5000 && !shown()) ASSERT_TRUE(cancelled.step(1));
  window.findChild<QProgressDialog*>("Progress")->cancel();
  // The cancel came from outside step(), so the loop goes on until a step reports it, within the
  // same five seconds.
  while (clock.elapsed() < 5000 && cancelled.step(2)) {
  }
  EXPECT_TRUE(cancelled.cancelled());
  EXPECT_FALSE(cancelled.step(3));   // stays cancelled
}

class HandOver : public support::SessionTest {};

TEST_F(HandOver, AWorkbookGoesToTheDocumentsFolderAndWithoutAProgramTheMessageSaysWhere) {
  office::MyExcel excel = app::spreadsheet(tdm);
  ASSERT_TRUE(excel.excel_create());
  ASSERT_TRUE(excel.excel_add_workbook());
  ASSERT_TRUE(excel.excel_set_cell(1, "A1", "1"));
  ASSERT_TRUE(excel.excel_set_visible(true));
  const QString first = QString::fromStdString(excel.saved_file().string());
  EXPECT_EQ(QFileInfo(first).absolutePath(), QDir(tdm.documents_folder).absolutePath());
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Document, first, {}, app::Icon::None}}));

  dialogs.clear();
  // Makes the scripted desktop fail to open documents. The attempt is still recorded first, so the
  // message is the second entry.
  dialogs.documents_open = false;
  ASSERT_TRUE(excel.excel_set_visible(true));
  // The path is read again because the second hand-over may have saved under another name.
  const QString second = QString::fromStdString(excel.saved_file().string());
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1], (Shown{Shown::Kind::Message,
                                     "Не найдена программа, которая открыла бы документ.\nДокумент сохранён в файле " +
                                         QDir::toNativeSeparators(second),
                                     app::kTitle, app::Icon::Warning}));
}

TEST_F(HandOver, ACancelledExportLeavesNoFile) {
  QWidget window;
  app::Progress progress(&window, "Экспорт", 5000);
  office::MyExcel excel = app::spreadsheet(tdm, &progress);
  ASSERT_TRUE(excel.excel_create());
  ASSERT_TRUE(excel.excel_add_workbook());
  for (int r = 1; r <= 5000; ++r) ASSERT_TRUE(excel.excel_set_cell(1, QStringLiteral("A%1").arg(r), "текст"));
  // Queued after the cells are filled, so the cancel lands inside excel_set_visible() while the
  // workbook is being written.
  QTimer::singleShot(0, [&] { window.findChild<QProgressDialog*>("Progress")->cancel(); });
  EXPECT_FALSE(excel.excel_set_visible(true));
  EXPECT_TRUE(excel.cancelled());
  // Hidden files are listed too, so a leftover temporary file with a leading dot would be noticed.
  EXPECT_TRUE(QDir(tdm.documents_folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(HandOver, AWorkbookThatCannotBeWrittenIsSaidAndNothingIsHandedOver) {
  office::MyExcel excel = app::spreadsheet(tdm);
  ASSERT_TRUE(excel.excel_create());
  ASSERT_TRUE(excel.excel_add_workbook());
  ASSERT_TRUE(excel.excel_set_cell(1, "A1", "1"));
  {
    // The limit lasts for this block only, so it strikes the writing of the workbook and not the
    // checks after it.
    const support::FileSizeLimit full(500);
    EXPECT_FALSE(excel.excel_set_visible(true));
  }
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, Shown::Kind::Message);
  EXPECT_EQ(dialogs.shown[0].caption, app::kTitle);
  // Only the beginning is compared, since the rest of the file name is not fixed by the test.
  EXPECT_TRUE(dialogs.shown[0].text.startsWith("Не удалось записать файл " + tdm.documents_folder + "/Книга "))
      << dialogs.shown[0].text.toStdString();
  EXPECT_TRUE(QDir(tdm.documents_folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
