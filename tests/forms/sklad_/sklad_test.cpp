/*
 * Opens the warehouse window on a test session and checks its page captions, that closing it asks
 * nothing, and the order in which Tab visits each page.
 */
#include "forms/sklad_/sklad_.h"

#include "support/test_database.h"
#include "support/tab_order.h"

#include <QTabWidget>

namespace {

using WarehouseWindowTest = support::SessionTest;

TEST_F(WarehouseWindowTest, OpensWithItsThreeTabsAndClosesWithoutAQuestion) {
  forms::Tsklad w(tdm);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Склад"));
  ASSERT_EQ(w.PageControl1->count(), 3);
  EXPECT_EQ(w.PageControl1->tabText(0), QStringLiteral("Основная"));
  EXPECT_EQ(w.PageControl1->tabText(1), QStringLiteral("Склад"));
  EXPECT_EQ(w.PageControl1->tabText(2), QStringLiteral("Справочник"));
  w.request_close();
  EXPECT_TRUE(w.closed());
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace

namespace {

TEST_F(WarehouseWindowTest, EachPageTabsInItsReadingOrder) {
  forms::Tsklad w(tdm);
  // Each entry pairs a page index with the names in their expected order; Button1 ends the order
  // on all three pages, after the page's own fields.
  support::expect_page_tab_orders(w, *w.PageControl1, w.PageControl1,
                                  {{0, {"PageControl1", "Edit1", "Edit2", "Edit3", "Edit4", "Button1"}},
                                   {1, {"PageControl1", "Edit5", "Edit6", "Button1"}},
                                   {2, {"PageControl1", "Edit7", "Edit8", "Button1"}}});
}

}  // namespace
