// A part shared by two workstations over the private server: a tape the other workstation fits on
// its register while the replacement act asks its questions is never given to a second register.

#include "app/lookup_combo.h"
#include "app/writing.h"
#include "forms/psapver_/eklz_tab.h"
#include "forms/psapver_/passport_fixture.h"
#include "server/private_server.h"

#include <QCheckBox>

#include <memory>

namespace {

using namespace passport_test;

const QString kNewZn = QStringLiteral("0000000000000");

class SharedPart : public PassportTest {
 protected:
  void SetUp() override {
    register_id = kkm(QStringLiteral("11111111"));
    contract(12, 0, kCentre, register_id);
    other_register = kkm(QStringLiteral("22222222"));
    old_eklz = eklz(kZn, kRn, 1, register_id);
    new_eklz = eklz(kNewZn, QStringLiteral("0000000002"));
    exec(QStringLiteral("update kkm set kkmeklzid = ? where kkmid = ?"), {old_eklz, register_id});
    server::reach_through_server(tdm, database_path, {&other});
  }
  std::unique_ptr<forms::Tpaspver> open_act();
  // The act rows of the register, and each tape as status/register.
  qint64 acts() { return exec(QStringLiteral("select count(*) from eklzchange where eklzchangekkmid = ?"), {register_id}); }
  std::vector<QString> tapes() {
    return rows_of(QStringLiteral("select eklzid, eklzstat, eklzkkmid from eklz where eklzid in (?, ?) order by eklzid"),
                   {old_eklz, new_eklz});
  }
  qint64 fitted() { return exec(QStringLiteral("select kkmeklzid from kkm where kkmid = ?"), {register_id}); }

  int register_id = 0;
  int other_register = 0;
  int old_eklz = 0;
  int new_eklz = 0;
  db::Database other;
};

// The act of register 11111111, its new tape found by number and the status ticked.
std::unique_ptr<forms::Tpaspver> SharedPart::open_act() {
  auto w = open(forms::PassportOpening::operations(kToday));
  auto& e = *w->eklz;
  e.ComboBox19->setEditText(QStringLiteral("1111"));
  e.ComboBox19KeyDown(Qt::Key_F5);
  e.ComboBox24->setEditText(kNewZn);
  e.EklzBoxKeyDown(*e.ComboBox24, Qt::Key_F5);
  e.ComboBox25->setEditText(QStringLiteral("1"));
  e.CheckBox4->setChecked(true);
  dialogs.clear();
  return w;
}

// While the act asks whether to write, the other workstation fits the new tape on its register.
TEST_F(SharedPart, ATapeFittedMeanwhileOnAnotherRegisterIsNotTaken) {
  auto w = open_act();
  auto& e = *w->eklz;
  dialogs.on_question = [&](const QString& question) {
    if (!question.startsWith(QStringLiteral("Вы хотите записать замену ЭКЛЗ"))) return;
    support::exec(other, QStringLiteral("update eklz set eklzstat = 1, eklzkkmid = ? where eklzid = ?"),
                  {other_register, new_eklz});
    support::exec(other, QStringLiteral("update kkm set kkmeklzid = ? where kkmid = ?"), {new_eklz, other_register});
  };
  dialogs.answer({true});
  e.write_record();
  dialogs.on_question = nullptr;
  EXPECT_EQ(dialogs.last(), error(QStringLiteral("ЭКЛЗ зав.№ 0000000000000 уже установлена на ККМ ЭЛВЕС-МИКРО-К зав. № "
                                                 "22222222. Сначала замените её на той ККМ!")));
  EXPECT_EQ(exec(QStringLiteral("select count(*) from eklzchange where eklzchangekkmid = ?"), {register_id}), 0);
  EXPECT_EQ(rows_of(QStringLiteral("select kkmid, kkmeklzid from kkm where kkmid in (?, ?) order by kkmid"),
                    {register_id, other_register}),
            (std::vector<QString>{QStringLiteral("%1|%2").arg(register_id).arg(old_eklz),
                                  QStringLiteral("%1|%2").arg(other_register).arg(new_eklz)}));
  EXPECT_EQ(rows_of(QStringLiteral("select eklzstat, eklzkkmid from eklz where eklzid in (?, ?) order by eklzid"),
                    {old_eklz, new_eklz}),
            (std::vector<QString>{QStringLiteral("1|%1").arg(register_id), QStringLiteral("1|%1").arg(other_register)}));
}

// The server stops while the act links the new tape to the register, its act row written and the
// tapes changed: nothing of it stays, the act's failure is shown and no success; once the server is
// back the same window writes the act.
TEST_F(SharedPart, TheServerStoppedDuringTheActLeavesNothingAndTheSameWindowThenWritesIt) {
  const std::vector<QString> before = tapes();
  auto w = open_act();
  {
    server::StopWhileBusy stop(server::remote_name(database_path), QStringLiteral("kkm"), QStringLiteral("update"));
    dialogs.answer({true});
    w->eklz->write_record();
    ASSERT_TRUE(stop.back()) << "the server was not stopped";
  }
  EXPECT_EQ(dialogs.shown, (std::vector<support::Shown>{question(QStringLiteral("Вы хотите записать замену ЭКЛЗ"),
                                                                 QStringLiteral("Добавление нового акта замены ЭКЛЗ")),
                                                        {support::Shown::Kind::Message, app::kInsertFailed,
                                                         app::kInputErrorCaption, app::Icon::Error}}));
  // The window's own session, attached again by its first statement.
  EXPECT_EQ(acts(), 0);
  EXPECT_EQ(tapes(), before);
  EXPECT_EQ(fitted(), old_eklz);

  dialogs.clear();
  dialogs.answer({true});
  w->eklz->write_record();
  EXPECT_EQ(dialogs.last(), warning(QStringLiteral("Новые данные добавлены"), QStringLiteral("Добавление записи")));
  EXPECT_EQ(acts(), 1);
  EXPECT_EQ(tapes(), (std::vector<QString>{QStringLiteral("%1|0|%2").arg(old_eklz).arg(register_id),
                                           QStringLiteral("%1|1|%2").arg(new_eklz).arg(register_id)}));
  EXPECT_EQ(fitted(), new_eklz);
}

}  // namespace
