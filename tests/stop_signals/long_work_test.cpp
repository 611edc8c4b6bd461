// A stop signal during long work, in a child process run as the program runs: the work stops
// between its rows, nothing is handed over, and the run ends within a second.

#include "app/Udmss.h"
#include "app/progress.h"
#include "app/spreadsheet.h"
#include "app/stop_signals.h"
#include "app/window.h"
#include "db/statement.h"
#include "forms/reestr_/bulk_change.h"
#include "support/printers.h"
#include "support/test_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

namespace {

const bool kBlocked = (app::close_on_stop_signals(), true);

// The child's work is named in this variable; its result is one line starting "result ".
constexpr char kChildWork[] = "CTOKKM_STOP_CHILD";

void announce_working() {
  std::fputs("working\n", stdout);
  std::fflush(stdout);
}

class LongWork : public support::SessionTest {
 protected:
  // An export of many rows, as the register's and the route's exports make one.
  QString export_rows(QWidget* parent) {
    const QString folder = support::scratch_folder() + QStringLiteral("/export");
    tdm.documents_folder = folder;
    constexpr int kRows = 400000;
    app::Progress progress(parent, QStringLiteral("Выгрузка"), kRows);
    office::MyExcel excel = app::spreadsheet(tdm, &progress);
    int rows = 0;
    if (excel.excel_create() && excel.excel_add_workbook()) {
      for (; rows < kRows; ++rows) {
        if (rows == 1) announce_working();
        excel.excel_set_row(1, rows, 0, {QString::number(rows), QStringLiteral("ИВАНОВ ИВАН"), QStringLiteral("0012")});
        if (!progress.step(rows)) break;
      }
      if (rows == kRows) excel.excel_set_visible(true);
    }
    return QStringLiteral("rows %1 of %2, files %3, handed %4")
        .arg(rows < kRows ? QStringLiteral("fewer") : QStringLiteral("all"))
        .arg(kRows)
        .arg(QDir(folder).entryList(QDir::Files).size())
        .arg(dialogs.documents.size());
  }

  // A change of many contracts, each committed on its own, as the register's procedures make it.
  QString change_contracts(QWidget* parent) {
    constexpr int kContracts = 3000;
    exec(QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                        "insert into dogovor (dognum, dognumsuff, dogstatusid) values (:i, 0, 1); i = i + 1; end end")
             .arg(kContracts));
    std::vector<int> ids;
    for (const QString& id : rows_of(QStringLiteral("select dogid from dogovor order by dogid"))) ids.push_back(id.toInt());
    auto shown = std::make_shared<app::Progress>(parent, QStringLiteral("Изменение договоров"), kContracts,
                                                 app::ShowWhen::AfterASecond);
    const auto step = shown->callback();
    const auto go_on = [&](int done, int total) {
      if (done == 1) announce_working();
      return step(done, total);
    };
    db::Statement statement(tdm.database());
    const forms::reestr::BulkResult result = forms::reestr::change_contracts(
        tdm, statement, QStringLiteral("update dogovor set dogstatusid = ? where dogid = ?"), {2}, ids, go_on);
    // The contracts changed are those written: each was committed before the stop.
    const int committed = text_of(QStringLiteral("select count(*) from dogovor where dogstatusid = 2")).toInt();
    return QStringLiteral("stopped %1, changed and committed %2, left %3")
        .arg(result.stopped)
        .arg(result.changed == committed && committed > 0 && committed < kContracts ? QStringLiteral("alike")
                                                                                     : QStringLiteral("differ"))
        .arg(result.left == kContracts - result.changed ? QStringLiteral("the rest") : QStringLiteral("wrong"));
  }
};

// The child: the work runs inside a window's event loop, as a handler runs in the program.
TEST_F(LongWork, RunInAChildProcess) {
  const QByteArray work = qgetenv(kChildWork);
  if (work.isEmpty()) GTEST_SKIP() << "run by LongWorkUnderAStop";
  ASSERT_TRUE(kBlocked);
  app::Window window(tdm, nullptr, QStringLiteral("TReestr"), QStringLiteral("Реестр"));
  QString result;
  QTimer::singleShot(0, &window, [&] { result = work == "export" ? export_rows(&window) : change_contracts(&window); });
  QTimer::singleShot(60000, &window, [&] { window.close_without_question(); });
  window.exec();
  std::fputs(("result " + result + (app::stop_signal_received() ? ", stop taken" : ", no stop") + "\n").toUtf8().constData(),
             stdout);
  std::fflush(stdout);
}

TEST(LongWorkUnderAStop, StopsBetweenRowsHandsNothingOverAndTheRunEndsWithinASecond) {
  const struct {
    const char* work;
    QString result;
  } cases[] = {
      {"export", QStringLiteral("result rows fewer of 400000, files 0, handed 0, stop taken")},
      {"bulk", QStringLiteral("result stopped 1, changed and committed alike, left the rest, stop taken")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.work);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildWork), QString::fromLatin1(c.work));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=LongWork.RunInAChildProcess")});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray out;
    while (!out.contains("working\n") && child.state() == QProcess::Running)
      if (child.waitForReadyRead(60000)) out += child.readAllStandardOutput();
    ASSERT_TRUE(out.contains("working\n")) << out.toStdString() << child.readAllStandardError().toStdString();
    QElapsedTimer since_stop;
    since_stop.start();
    ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
    // The run has ended when the work is back and the event loops are over: the child says so.
    while (!out.contains("result ") && child.state() == QProcess::Running)
      if (child.waitForReadyRead(30000)) out += child.readAllStandardOutput();
    const qint64 ms = since_stop.elapsed();
    ASSERT_TRUE(child.waitForFinished(30000));
    out += child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_LT(ms, 1000) << "the run ended " << ms << " ms after the stop";
    QString result;
    for (const QString& line : QString::fromUtf8(out).split(u'\n'))
      if (line.startsWith(QStringLiteral("result "))) result = line;
    EXPECT_EQ(result, c.result) << out.toStdString();
  }
}

}  // namespace
