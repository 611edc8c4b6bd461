// Two workstations saving contracts over the private server: what the save relied on when it
// asked its questions is checked again inside its unit of work, and a row the other workstation
// holds stops the whole save at once.

#include "forms/dogovor_/card_fixture.h"
#include "server/private_server.h"

#include <QLineEdit>

#include <algorithm>
#include <optional>
#include <ostream>

namespace {

using namespace card_test;

const QString kConflictStart = QStringLiteral("С ККМ ");
const QString kInsertFailed = QStringLiteral("Ошибка при добавлении данных! Данные не введены.");
const QString kUpdateFailed = QStringLiteral("Ошибка при добавлении данных! Данные не изменены.");

// The contract card's fixture, reached over TCP by this workstation (the card's session) and by
// another one.
class TwoWorkstations : public ContractCardTest {
 protected:
  void SetUp() override {
    server::reach_through_server(tdm, database_path, {&other});
  }

  // A new contract 30/0 of the other РОМАШКА on the register contract 12/1 holds; the other
  // workstation acts while the question that ends 12/1 is open; then Yes.
  void add_while_asked(const std::function<void()>& meanwhile) {
    filled(QStringLiteral("30"), QStringLiteral("0"), QStringLiteral("12345678"));
    card->header->ComboBox3->select_id(kRomashka2);
    dialogs.on_question = [&](const QString& question) {
      if (question.startsWith(kConflictStart)) meanwhile();
    };
    dialogs.answer({true, true});
    card->Button1Click();
    dialogs.on_question = nullptr;
  }

  qint64 count_of(int num, int suff) {
    return exec(QStringLiteral("select count(*) from dogovor where dognum = ? and dognumsuff = ?"), {num, suff});
  }
  qint64 status_of(int dogid) { return exec(QStringLiteral("select dogstatusid from dogovor where dogid = ?"), {dogid}); }
  qint64 holder_of(int kkm) { return exec(QStringLiteral("select kkmdogovorid from kkm where kkmid = ?"), {kkm}); }

  db::Database other;
};

TEST_F(TwoWorkstations, ANumberWrittenMeanwhileIsNotWrittenTwice) {
  add_while_asked([&] { support::exec(other, QStringLiteral("insert into dogovor (dognum, dognumsuff) values (30, 0)")); });
  EXPECT_EQ(dialogs.last(), message(QStringLiteral("Такой договор уже есть!"), QStringLiteral("Отмена записи"),
                                    app::Icon::Warning));
  EXPECT_EQ(count_of(30, 0), 1);
  EXPECT_EQ(status_of(held_contract), kInForce);
  EXPECT_EQ(holder_of(kHeld), held_contract);
}

TEST_F(TwoWorkstations, ARegisterTakenMeanwhileIsNotRelinkedAndTheHolderIsNamed) {
  const int taker = static_cast<int>(exec(QStringLiteral("select dogid from dogovor where dognum = 40")));
  add_while_asked([&] {
    support::exec(other, QStringLiteral("update kkm set kkmdogovorid = ? where kkmid = ?"), {taker, kHeld});
  });
  EXPECT_EQ(dialogs.last(),
            message(QStringLiteral("ККМ ЭЛВЕС-МИКРО-К зав. № 12345678 тем временем привязан к договору № 40/0 на "
                                   "другом рабочем месте.\r\nНовый договор не добавлен"),
                    QStringLiteral("Отмена записи"), app::Icon::Warning));
  EXPECT_EQ(count_of(30, 0), 0);
  EXPECT_EQ(status_of(held_contract), kInForce);
  EXPECT_EQ(holder_of(kHeld), taker);
}

// The other workstation is editing the holding contract and has not committed: ending it fails at
// once and nothing of the add stays.
TEST_F(TwoWorkstations, AHolderHeldByTheOtherWorkstationStopsTheWholeAdd) {
  db::Statement edit(other);
  add_while_asked([&] {
    edit.execute(QStringLiteral("update dogovor set doghous = '2' where dogid = ?"), {held_contract});
    edit.close();
  });
  EXPECT_EQ(dialogs.last(), message(kInsertFailed, QStringLiteral("Ошибка Ввода"), app::Icon::Error));
  other.rollback_retaining();
  EXPECT_EQ(count_of(30, 0), 0);
  EXPECT_EQ(status_of(held_contract), kInForce);
  EXPECT_EQ(holder_of(kHeld), held_contract);
}

// The change moves 12/1 to the free register, which 40/0 holds; while the question that ends 40/0 is
// open the other workstation deletes 12/1: the update touches no row and nothing is written.
TEST_F(TwoWorkstations, AContractDeletedMeanwhileIsNotChanged) {
  const int holder = static_cast<int>(exec(QStringLiteral("select dogid from dogovor where dognum = 40")));
  exec(QStringLiteral("update kkm set kkmdogovorid = ? where kkmid = ?"), {holder, kFree});
  loaded();
  card->kkm->Edit7->setText(QStringLiteral("87654321"));
  dialogs.on_question = [&](const QString& question) {
    if (!question.startsWith(kConflictStart)) return;
    support::exec(other, QStringLiteral("update kkm set kkmdogovorid = 0 where kkmid = ?"), {kHeld});
    support::exec(other, QStringLiteral("delete from dogovor where dogid = ?"), {held_contract});
  };
  dialogs.answer({true, true});
  card->Button6Click();
  dialogs.on_question = nullptr;
  EXPECT_EQ(dialogs.last(), message(kUpdateFailed, QStringLiteral("Ошибка Ввода"), app::Icon::Error));
  EXPECT_EQ(count_of(12, 1), 0);
  EXPECT_EQ(status_of(holder), kInForce);
  EXPECT_EQ(holder_of(kFree), holder);
}

// The server stops part-way through an add of 30/0: while its question is open, or while it links
// the register after ending 12/1 and inserting 30/0.
struct StopMoment {
  const char* name;
  bool while_linking;
};

void PrintTo(const StopMoment& moment, std::ostream* out) { *out << moment.name; }

class ServerStoppedDuringAnAdd : public TwoWorkstations, public ::testing::WithParamInterface<StopMoment> {};

// The save fails with its own message (never the engine's text) and nothing of it stays; once the
// server is back the same card saves it.
TEST_P(ServerStoppedDuringAnAdd, NothingOfItStaysAndTheSameCardThenSavesIt) {
  const QString added = QStringLiteral("Новый договор добавлен");
  {
    std::optional<server::StopWhileBusy> stop;
    if (GetParam().while_linking)
      stop.emplace(server::remote_name(database_path), QStringLiteral("kkm"), QStringLiteral("update"));
    add_while_asked([&] {
      if (!GetParam().while_linking) server::restart();
    });
    if (stop) {
      ASSERT_TRUE(stop->back()) << "the server was not stopped";
    }
  }
  EXPECT_EQ(dialogs.last(), message(kInsertFailed, QStringLiteral("Ошибка Ввода"), app::Icon::Error));
  const std::vector<QString> shown = dialogs.texts();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), added), 0);
  // The card's own session, attached again by its first statement.
  EXPECT_EQ(count_of(30, 0), 0);
  EXPECT_EQ(status_of(held_contract), kInForce);
  EXPECT_EQ(holder_of(kHeld), held_contract);

  dialogs.clear();
  add_while_asked([] {});
  EXPECT_EQ(dialogs.last(), message(added, QStringLiteral("Добавление записи"), app::Icon::Warning));
  ASSERT_EQ(count_of(30, 0), 1);
  const int dogid = static_cast<int>(exec(QStringLiteral("select dogid from dogovor where dognum = 30")));
  EXPECT_EQ(status_of(dogid), kInForce);
  EXPECT_NE(status_of(held_contract), kInForce);
  EXPECT_EQ(holder_of(kHeld), dogid);
}

INSTANTIATE_TEST_SUITE_P(Moments, ServerStoppedDuringAnAdd,
                         ::testing::Values(StopMoment{"WhileAsked", false}, StopMoment{"WhileLinking", true}),
                         [](const ::testing::TestParamInfo<StopMoment>& info) { return std::string(info.param.name); });

}  // namespace
