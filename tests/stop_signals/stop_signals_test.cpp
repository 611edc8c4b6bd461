#include "app/Udmss.h"
#include "app/stop_signals.h"
#include "app/window.h"
#include "support/test_database.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <csignal>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// As the program does: before the application object and before any thread.
const bool kBlocked = (app::close_on_stop_signals(), true);

class StopSignals : public support::SessionTest {};

// A run three windows deep (the main window, a window it opened, and a message box that window
// is showing) when the signal comes. The signal is sent to the process, as a logout or kill
// does, while the session is attached: no thread of the database client takes it.
TEST_F(StopSignals, CloseEveryWindowWithoutQuestionsAndEndTheRun) {
  ASSERT_TRUE(kBlocked);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    // The event loops of a run before start again.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();

    dialogs.clear();
    app::Window main_window(tdm, nullptr, QStringLiteral("TMain"), QStringLiteral("Главная"));
    app::Window card(tdm, &main_window, QStringLiteral("TCard"), QStringLiteral("Карточка"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос"), QStringLiteral("Вы хотите сохранить?"),
                    QMessageBox::Yes | QMessageBox::No, &card);
    int box_result = -2;
    bool after_card = false;
    int again_result = -2;
    QTimer::singleShot(0, &main_window, [&] {
      QTimer::singleShot(0, &card, [&] {
        QTimer::singleShot(0, &box, [&] { ::kill(::getpid(), signal); });
        box_result = box.exec();
        // Code that runs on after its question opens another window: it does not wait there.
        QMessageBox again(QMessageBox::Information, QStringLiteral("Итог"), QStringLiteral("Не сохранено"),
                          QMessageBox::Ok, &card);
        QTimer::singleShot(5000, &again, [&] { again.done(QDialog::Accepted); });
        again_result = again.exec();
      });
      card.exec();
      after_card = true;
    });
    // Should the signal not be taken, the test ends instead of waiting.
    QTimer::singleShot(10000, &main_window, [&] { main_window.close_without_question(); });
    main_window.exec();

    EXPECT_TRUE(app::stop_signal_received());
    EXPECT_NE(box_result, QMessageBox::Yes);  // a question closed by the stop is never a Yes
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(again_result, QDialog::Rejected);  // returned at once, not by its timer
    EXPECT_TRUE(card.closed());
    EXPECT_TRUE(after_card);
    EXPECT_TRUE(main_window.closed());
    EXPECT_TRUE(dialogs.shown.empty());  // no "Вы хотите выйти?"
    EXPECT_EQ(dialogs.unexpected_questions, 0);
    // The session is untouched until main returns and detaches it.
    EXPECT_EQ(text_of(QStringLiteral("select count(*) from rdb$database")), QStringLiteral("1"));
  }
  EXPECT_NO_THROW(tdm.database().detach());
}

}  // namespace
