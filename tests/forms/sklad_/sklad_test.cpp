/*
 * Opens the warehouse window and checks its title, its three tab captions in order, and that a
 * close request closes it without showing a dialog.
 */
#include "forms/sklad_/sklad_.h"

#include "support/test_database.h"

#include <QTabWidget>

namespace {

using WarehouseWindowTest = support::SessionTest;

TEST_F(WarehouseWindowTest, OpensWithItsThreeTabsAndClosesWithoutAQuestion) {
  forms::Tsklad w(tdm);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Склад"));
  // Stops the test on a wrong count, before tabs are read by index.
  ASSERT_EQ(w.PageControl1->count(), 3);
  EXPECT_EQ(w.PageControl1->tabText(0), QStringLiteral("Основная"));
  EXPECT_EQ(w.PageControl1->tabText(1), QStringLiteral("Склад"));
  EXPECT_EQ(w.PageControl1->tabText(2), QStringLiteral("Справочник"));
  w.request_close();
  EXPECT_TRUE(w.closed());
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
