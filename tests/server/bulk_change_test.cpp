// The register window of a session attached over TCP to the private server, while the server
// stops: a bulk change stops where the connection was lost, and a selection says what happened.

#include "app/lookup_combo.h"
#include "app/writing.h"
#include "forms/reestr_/procedures_page.h"
#include "forms/reestr_/register_window.h"
#include "server/private_server.h"
#include "support/printers.h"

#include <QPushButton>

namespace {

using support::Shown;

class RegisterOverServer : public reestr_test::RegisterWindowTest {
 protected:
  RegisterOverServer() { sidorov = master(QStringLiteral("СИДОРОВ С.С.")); }
  void SetUp() override {
    server::reach_through_server(tdm, database_path);
  }
  int sidorov = 0;
};

// Three contracts listed; the server stops while the second one's master is being changed.
TEST_F(RegisterOverServer, TheServerStoppedPartWayThroughABulkChangeStopsTheRunAndCountsIt) {
  auto w = open();
  w->TabSheet1->Button1->click();
  const std::vector<int> listed = w->listed_contracts();
  ASSERT_EQ(listed.size(), 3u);
  std::vector<QString> masters_before;
  for (const int dogid : listed)
    masters_before.push_back(text_of(QStringLiteral("select dogmastid from dogovor where dogid = ?"), {dogid}));
  forms::reestr::ProceduresPage& p = *w->TabSheet2;
  p.set_field(forms::reestr::kMaster);
  w->apply_field_choice();
  p.ComboBox10->select_id(sidorov);
  dialogs.clear();
  {
    server::StopWhileBusy stop(server::remote_name(database_path), QStringLiteral("dogovor"), QStringLiteral("update"),
                               QStringLiteral("new.dogid = %1").arg(listed[1]));
    dialogs.answer({true});
    p.Button7->click();
    ASSERT_TRUE(stop.back()) << "the server was not stopped";
  }
  EXPECT_EQ(dialogs.shown,
            (std::vector<Shown>{
                {Shown::Kind::Question,
                 QStringLiteral("Внимание!!! Вы хотите присвоить мастера: СИДОРОВ С.С. всем  выбранным договорам"),
                 QStringLiteral("Изменение договоров"), app::Icon::Question},
                {Shown::Kind::Message, app::kUpdateFailed, app::kInputErrorCaption, app::Icon::Error},
                {Shown::Kind::Message,
                 QStringLiteral("Изменение договоров прервано\nИзменено договоров: 1\nНе изменено из-за ошибок: 1\n"
                                "Не обработано: 1"),
                 QStringLiteral("Изменение договоров "), app::Icon::Warning}}));
  // The session's own attachment, made again by its first statement.
  const std::vector<QString> masters_after = {QString::number(sidorov), masters_before[1], masters_before[2]};
  for (std::size_t i = 0; i < listed.size(); ++i)
    EXPECT_EQ(text_of(QStringLiteral("select dogmastid from dogovor where dogid = ?"), {listed[i]}), masters_after[i])
        << "contract " << i + 1 << " of the list";
}

// A selection that meets the lost connection says so in Russian; the next one attaches again and
// lists the contracts.
TEST_F(RegisterOverServer, ASelectionOnTheLostConnectionSaysSoAndTheNextOneReads) {
  auto w = open();
  server::restart();
  w->TabSheet1->Button1->click();
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{Shown::Kind::Message, app::kConnectionLost, app::kTitle,
                                                app::Icon::Error}}));
  dialogs.clear();
  w->TabSheet1->Button1->click();
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(w->listed_contracts().size(), 3u);
}

}  // namespace
