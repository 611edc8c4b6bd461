// The contract card's bindings, driven by the operator's own clicks, typing, selections and keys:
// each row's check is what only its binding does.

#include "card_fixture.h"

#include "support/bindings.h"
#include "support/typing.h"

#include <QPushButton>
#include <QTest>

namespace {

using namespace card_test;

// A choice made with the arrow keys, which is how the operator's selection reaches the box: the
// item before (or after) the wanted one is current, and one arrow press lands on it.
void choose(QComboBox* box, int index) {
  ASSERT_GE(index, 0);
  ASSERT_GT(box->count(), 1);
  if (index > 0) {
    box->setCurrentIndex(index - 1);
    support::press_key(box, Qt::Key_Down);
  } else {
    box->setCurrentIndex(index + 1);
    support::press_key(box, Qt::Key_Up);
  }
  ASSERT_EQ(box->currentIndex(), index);
}

int index_of(const app::LookupCombo& box, int id) {
  for (int i = 0; i < box.count(); ++i)
    if (box.id_at(i) == id) return i;
  return -1;
}

void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

TEST_F(ContractCardTest, KeysAndClicksReachTheirOperations) {
  contract(kRomashka, 12, 3, kFree);
  contract(kRomashka, 14, 0, kFree);
  const qint64 contracts = exec(QStringLiteral("select count(*) from dogovor"));
  auto& c = loaded();
  c.show();
  ASSERT_EQ(texts(*c.header->ComboBox1), (QStringList{"12", "14"}));
  int histories = 0;
  dialogs.on_window(QStringLiteral("Tistoriya"), [&](QDialog&) { ++histories; });
  auto has = [&](const QString& text) {
    const std::vector<QString> texts = dialogs.texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };

  using support::Binding;
  const std::vector<Binding> bindings{
      {"clicking Добавить договор",
       [&] {
         dialogs.answers = {false};  // a row that fails leaves no answer to the next
         click(c.Button1);
       },
       [&] {
         EXPECT_TRUE(has(QStringLiteral("Вы хотите добавить новый договор?")));
         EXPECT_FALSE(has(QStringLiteral("Вы хотите изменить договор?")));
       }},
      {"clicking Изменить договор",
       [&] {
         dialogs.answers = {false};  // a row that fails leaves no answer to the next
         click(c.Button6);
       },
       [&] {
         EXPECT_TRUE(has(QStringLiteral("Вы хотите изменить договор?")));
         EXPECT_FALSE(has(QStringLiteral("Вы хотите добавить новый договор?")));
       }},
      {"typing a number",
       [&] {
         c.header->ComboBox2->clear_items();
         c.header->ComboBox1->lineEdit()->clear();
         support::type_text(c.header->ComboBox1->lineEdit(), QStringLiteral("12"));
       },
       [&] {
         EXPECT_EQ(texts(*c.header->ComboBox2), (QStringList{"1", "3"}));
         EXPECT_EQ(c.header->ComboBox2->currentText(), QStringLiteral("3"));
         EXPECT_EQ(c.remembered_number, 12);
       }},
      {"choosing a number from the list",
       [&] { choose(c.header->ComboBox1, c.header->ComboBox1->findText(QStringLiteral("14"))); },
       [&] {
         EXPECT_EQ(texts(*c.header->ComboBox2), QStringList{"0"});
         EXPECT_EQ(c.remembered_number, 14);
       }},
      {"F3 in the number box",
       [&] {
         c.loaded_contract = 0;
         c.header->ComboBox1->setEditText(QStringLiteral("12"));
         c.header->ComboBox2->setEditText(QStringLiteral("1"));
         support::press_key(c.header->ComboBox1, Qt::Key_F3);
       },
       [&] { EXPECT_EQ(c.loaded_contract, held_contract); }},
      {"F12 on the card", [&] { support::press_key(c.address->Edit3, Qt::Key_F12); },
       [&] { EXPECT_EQ(histories, 1); }},
      {"choosing a group",
       [&] {
         c.header->ComboBox16->clear_items();
         choose(c.header->ComboBox15, index_of(*c.header->ComboBox15, kFlowers));
       },
       [&] { EXPECT_EQ(texts(*c.header->ComboBox16), (QStringList{"ЮГ", "СЕВЕР"})); }},
      {"choosing a model",
       [&] {
         c.kkm->Edit8->hide();
         choose(c.kkm->ComboBox8, index_of(*c.kkm->ComboBox8, kModelWithText));
       },
       [&] { EXPECT_FALSE(c.kkm->Edit8->isHidden()); }},
      {"clicking Выход",
       [&] {
         dialogs.answers = {true};
         click(c.Button10);
       },
       [&] { EXPECT_TRUE(c.closed()); }},
  };
  support::run_bindings(bindings, dialogs);
  EXPECT_EQ(exec(QStringLiteral("select count(*) from dogovor")), contracts);
}

}  // namespace
