// The register history on a register with two contracts (the first ended by the second, the
// second by a withdrawal act), three EKLZ and two replacements, a zeroing act, stickers, a
// passport, visits and requests, beside another register whose events must not show: the rows
// and their order, the filter, the windows a double-click opens, and the document read back.

#include "forms/istoriya_/istoriya_.h"

#include "app/clock.h"
#include "app/documents.h"
#include "app/errors.h"
#include "app/result_grid.h"
#include "app/status_bar.h"
#include "forms/links/event_opener.h"
#include "office/ooxml/package.h"
#include "support/printers.h"
#include "support/recording_documents.h"
#include "support/test_database.h"
#include "support/typing.h"
#include "support/tab_order.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace {

using support::Shown;
using forms::links::ActKind;

QString u(const char* s) { return QString::fromUtf8(s); }

// Records what the history asks its opener for.
struct RecordingOpener : forms::links::EventOpener {
  void open_contract_card(int contract_id) override { opened.push_back(u("договор ") + QString::number(contract_id)); }
  void open_passport_act(ActKind kind, int act_id) override {
    opened.push_back(u("акт ") + QString::number(static_cast<int>(kind)) + u' ' + QString::number(act_id));
  }
  std::vector<QString> opened;
};

class HistoryTest : public support::SessionTest {
 protected:
  ~HistoryTest() override { app::set_today({}); }
  HistoryTest() {
    app::set_today(QDate(2025, 4, 2));  // the document's date
    exec(u("insert into \"sotr\" (sotrid, sotrnameshort) values (2, 'ПЕТРОВ П.П.')"));
    const int romashka = client(u("РОМАШКА"));
    const int lyutik = client(u("ЛЮТИК"));
    kkm = id(u("insert into kkm (kkmnum, kkmnumstring, kkmkktid, kkmklientid, kkmrnm) values ('12345678', '', 1, ?, "
               "'555') returning kkmid"),
             {lyutik});
    first = contract(12, 0, romashka, QDate(2020, 2, 1));
    second = contract(13, 1, lyutik, QDate(2022, 3, 1));
    exec(u("update kkm set kkmdogovorid = ? where kkmid = ?"), {second, kkm});

    const int e1 = eklz(u("1111111111111"), u("1111111111"), QDate(2020, 2, 1), 0);
    const int e2 = eklz(u("2222222222222"), u("2222222222"), QDate(2021, 5, 10), 0);
    const int e3 = eklz(u("3333333333333"), u("3333333333"), QDate(2023, 1, 15), 1);
    eklz_act = replacement(u("21"), e1, e2, QDate(2021, 5, 10), u("ЗАКОНЧИЛСЯ ВРЕМЕННОЙ РЕСУРС ЭКЛЗ"));
    replacement(u("22"), e2, e3, QDate(2023, 1, 15), u("НЕИСПРАВНОСТЬ"));
    zero_act = id(u("insert into aktzero (aktzeronum, aktzerokkmid, aktzerodate, aktzerotypeaktzeroid, aktzeroozu1, "
                    "aktzeroozu2, aktzerofp1, aktzerofp2, aktzeroeklz1, aktzeroeklz2, aktzeromasdid, "
                    "aktzeroeklzchangeid) values ('30', ?, date '2022-06-01', 1, '1121.50', '0.00', '500.00', '0.00', "
                    "'300.00', '0.00', 1, 1) returning aktzeroid"),
                  {kkm});
    withdrawal = id(u("insert into kkmend (kkmendkkmid, kkmendclientid, kkmenddogid, kkmendmastid, kkmendnum, "
                      "kkmenddate, kkmendz, kkmendozu, kkmendfp, kkmendeklz, kkmendinfo) values (?, ?, ?, 2, '40', "
                      "date '2024-09-30', '45', '1500.00', '1500.00', '1500.00', 'СНЯТИЕ С ТО') returning kkmendid"),
                    {kkm, lyutik, second});
    exec(u("update dogovor set dogstatusid = 2 where dogid in (?, ?)"), {first, second});

    hologram(u("0000123"), u("GR"), QDate(2020, 1, 1), 0);
    hologram(u("0000124"), u("GR"), QDate(2022, 1, 1), 1);
    hologram(u("0000456"), u("SO"), QDate(2020, 1, 1), 1);
    exec(u("insert into paspver (paspvernum, paspverver, paspverdate, paspverstat, paspversotrid, paspverklientid, "
           "paspverkkmid) values ('7654321', '01', date '2020-02-01', 1, 1, ?, ?)"),
         {romashka, kkm});
    visit(first, QDate(2021, 3, 15), u("ЧИСТКА ПУ"), u(""));
    visit(second, QDate(2023, 6, 20), u("ЗАМЕНА\r\nЛЕНТЫ"), u("ПО ЗВОНКУ"));
    exec(u("insert into zaivka (zaivkanum, zaivkadate, zaivkatime, zaivkaklientid, zaivkadescr, zaivkamastid, "
           "zaivkadogid, zaivkastatusid, zaivkafinishmastid, zaivkafinishdate, zaivkawork) values (7, "
           "date '2021-05-09', time '10:15:00', ?, 'НЕ ПЕЧАТАЕТ', 1, ?, 0, 2, date '2021-05-10', 'ЗАМЕНА ЭКЛЗ')"),
         {romashka, first});
    exec(u("insert into zaivka (zaivkanum, zaivkadate, zaivkatime, zaivkaklientid, zaivkadescr, zaivkamastid, "
           "zaivkadogid, zaivkastatusid) values (8, date '2024-09-01', time '09:00:00', ?, 'ЗАВИСАЕТ', 1, ?, 1)"),
         {lyutik, second});

    // Another register with events of every table: none of them belongs to this history.
    const int mine = kkm;
    kkm = id(u("insert into kkm (kkmnum, kkmnumstring, kkmkktid) values ('87654321', '', 1) returning kkmid"));
    const int other_contract = contract(99, 0, romashka, QDate(2021, 1, 1));
    eklz(u("9999999999999"), u("9999999999"), QDate(2021, 1, 1), 1);
    replacement(u("98"), e1, e2, QDate(2021, 1, 2), u("ЧУЖАЯ"));
    hologram(u("0000999"), u("SO"), QDate(2021, 1, 1), 1);
    visit(other_contract, QDate(2021, 1, 3), u("ЧУЖОЕ ТО"), u(""));
    kkm = mine;
  }

  std::unique_ptr<forms::Tistoriya> open(int register_id) {
    return std::make_unique<forms::Tistoriya>(tdm, opener, register_id);
  }

  static std::vector<QStringList> grid_rows(const app::ResultGrid& grid) {
    std::vector<QStringList> rows;
    for (int r = 1; r < grid.row_count(); ++r) {
      QStringList row;
      for (int c = 0; c < grid.column_count(); ++c) row << grid.cell(c, r);
      rows.push_back(row);
    }
    return rows;
  }

  int id(const QString& sql, const std::vector<db::Param>& params = {}) { return static_cast<int>(exec(sql, params)); }
  int client(const QString& name) {
    return id(u("insert into klient (klientname, klientinn, klientstatus) values (?, '6300000000', 1) "
                "returning klientid"),
              {name});
  }
  int contract(int number, int suffix, int client_id, QDate date) {
    return id(u("insert into dogovor (dognum, dognumsuff, dogclientid, dogkkmid, dogstatusid, dogdate, dogmastid) "
                "values (?, ?, ?, ?, 1, ?, 1) returning dogid"),
              {number, suffix, client_id, kkm, date});
  }
  int eklz(const QString& zn, const QString& rn, QDate date, int status) {
    return id(u("insert into eklz (eklzzn, eklzrn, eklzdate, eklzstat, eklzkkmid) values (?, ?, ?, ?, ?) "
                "returning eklzid"),
              {zn, rn, date, status, kkm});
  }
  int replacement(const QString& number, int removed, int fitted, QDate date, const QString& reason) {
    return id(u("insert into eklzchange (eklzchangenum, eklzchangekkmid, eklzchangeeklz1id, eklzchangeeklz2id, "
                "eklzchangemastid, eklzchangedate, eklzchangedescription) values (?, ?, ?, ?, 1, ?, ?) "
                "returning eklzchangeid"),
              {number, kkm, removed, fitted, date, reason});
  }
  void hologram(const QString& number, const QString& type, QDate year, int status) {
    exec(u("insert into gologr (gologrnum, gologrtype, gologryear, gologrstat, gologrkkmid) values (?, ?, ?, ?, ?)"),
         {number, type, year, status, kkm});
  }
  void visit(int contract_id, QDate date, const QString& work, const QString& info) {
    exec(u("insert into tto (ttodogid, ttomastid, ttodate, ttodopwork, ttodescr) values (?, 1, ?, ?, ?)"),
         {contract_id, date, work, info});
  }

  RecordingOpener opener;
  int kkm = 0;
  int first = 0, second = 0, eklz_act = 0, zero_act = 0, withdrawal = 0;
};

const std::vector<QStringList> kAllRows = {
    {u("2020"), u("Голограмма ГР"), u("0000123"), u(""), u("выведена из действия")},
    {u("2020"), u("Голограмма СО"), u("0000456"), u(""), u("действует")},
    {u("01.02.2020"), u("Договор"), u("0012"), u("ИВАНОВ И.И."), u("РОМАШКА; статус: РАСТОРГНУТ")},
    {u("01.02.2020"), u("ЭКЛЗ"), u("1111111111111"), u(""), u("РН 1111111111; снята")},
    {u("01.02.2020"), u("Паспорт версии"), u("7654321 вер. 01"), u("ИВАНОВ И.И."), u("действует; РОМАШКА")},
    {u("15.03.2021"), u("ТО"), u("0012"), u("ИВАНОВ И.И."), u("ЧИСТКА ПУ")},
    {u("09.05.2021"), u("Заявка"), u("7"), u("ИВАНОВ И.И."),
     u("НЕ ПЕЧАТАЕТ; принята 10:15; закрыта 10.05.2021 ПЕТРОВ П.П.; работа: ЗАМЕНА ЭКЛЗ")},
    {u("10.05.2021"), u("ЭКЛЗ"), u("2222222222222"), u(""), u("РН 2222222222; снята")},
    {u("10.05.2021"), u("Замена ЭКЛЗ"), u("21"), u("ИВАНОВ И.И."),
     u("снята ЗН 1111111111111; установлена ЗН 2222222222222; ЗАКОНЧИЛСЯ ВРЕМЕННОЙ РЕСУРС ЭКЛЗ")},
    {u("2022"), u("Голограмма ГР"), u("0000124"), u(""), u("действует")},
    {u("01.03.2022"), u("Договор"), u("0013/1"), u("ИВАНОВ И.И."), u("ЛЮТИК; статус: РАСТОРГНУТ")},
    {u("01.03.2022"), u("Окончание договора"), u("0012"), u(""),
     u("расторгнут: ККМ перешла по договору 0013/1 к клиенту ЛЮТИК")},
    {u("01.06.2022"), u("Акт обнуления"), u("30"), u("ИВАНОВ И.И."),
     u("РЕМОНТ; ОЗУ 1121.50 → 0.00; ФП 500.00 → 0.00; ЭКЛЗ 300.00 → 0.00")},
    {u("15.01.2023"), u("ЭКЛЗ"), u("3333333333333"), u(""), u("РН 3333333333; стоит на ККМ")},
    {u("15.01.2023"), u("Замена ЭКЛЗ"), u("22"), u("ИВАНОВ И.И."),
     u("снята ЗН 2222222222222; установлена ЗН 3333333333333; НЕИСПРАВНОСТЬ")},
    {u("20.06.2023"), u("ТО"), u("0013/1"), u("ИВАНОВ И.И."), u("ЗАМЕНА ЛЕНТЫ; ПО ЗВОНКУ")},
    {u("01.09.2024"), u("Заявка"), u("8"), u("ИВАНОВ И.И."), u("ЗАВИСАЕТ; принята 09:00; не закрыта")},
    {u("30.09.2024"), u("Снятие с ТО"), u("40"), u("ПЕТРОВ П.П."),
     u("договор 0013/1; Z-отчет № 45; ОЗУ 1500.00, ФП 1500.00, ЭКЛЗ 1500.00; СНЯТИЕ С ТО")},
};

TEST_F(HistoryTest, ListsEveryEventOfTheRegisterInDateOrder) {
  auto w = open(kkm);
  EXPECT_EQ(w->windowTitle(), u("История ККМ"));
  EXPECT_EQ(w->Label1->text(), u("ККМ ЭЛВЕС-МИКРО-К зав. № 12345678, рег. № 555, владелец: ЛЮТИК"));
  EXPECT_EQ(grid_rows(*w->StringGrid1), kAllRows);
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0), u("Событий: 18"));
  EXPECT_TRUE(dialogs.shown.empty());
}

// The filter chosen with the keyboard, item after item, then back to all events.
TEST_F(HistoryTest, TheFilterShowsTheEventsOfItsKindOnly) {
  auto w = open(kkm);
  const struct {
    const char* item;
    std::vector<int> rows;  // indexes in kAllRows
  } cases[] = {
      {"Договоры", {2, 10, 11}}, {"ЭКЛЗ", {3, 7, 8, 13, 14}}, {"Акты обнуления", {12}}, {"Снятие с ТО", {17}},
      {"Голограммы", {0, 1, 9}}, {"Паспорта версии", {4}},    {"ТО", {5, 15}},         {"Заявки", {6, 16}},
  };
  w->ComboBox1->setFocus();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    support::press_key(w->ComboBox1, Qt::Key_Down);
    ASSERT_EQ(w->ComboBox1->currentText(), u(c.item));
    std::vector<QStringList> expected;
    for (int i : c.rows) expected.push_back(kAllRows[static_cast<std::size_t>(i)]);
    EXPECT_EQ(grid_rows(*w->StringGrid1), expected);
    EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0), u("Событий: ") + QString::number(c.rows.size()));
  }
  support::press_key(w->ComboBox1, Qt::Key_Home);
  EXPECT_EQ(grid_rows(*w->StringGrid1), kAllRows);
}

// A contract (and its end) opens the contract card, an act the passport window on it; the other
// events have no window: a double-click on them opens nothing. Enter does what a double-click does.
TEST_F(HistoryTest, ADoubleClickOpensTheContractOrTheActOfTheRow) {
  auto w = open(kkm);
  w->show();
  const struct {
    int row;  // data row, 1 ...
    QString opened;
  } cases[] = {
      {3, u("договор ") + QString::number(first)},
      {12, u("договор ") + QString::number(first)},
      {11, u("договор ") + QString::number(second)},
      {9, u("акт 0 ") + QString::number(eklz_act)},
      {13, u("акт 1 ") + QString::number(zero_act)},
      {18, u("акт 2 ") + QString::number(withdrawal)},
      {1, QString()}, {5, QString()}, {6, QString()}, {7, QString()}, {8, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    opener.opened.clear();
    support::double_click_cell(*w->StringGrid1, c.row - 1, 1);
    EXPECT_EQ(opener.opened, c.opened.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.opened});
  }
  opener.opened.clear();
  w->StringGrid1->set_current_row(13);
  support::press_key(w->StringGrid1, Qt::Key_Return);
  EXPECT_EQ(opener.opened, std::vector<QString>{u("акт 1 ") + QString::number(zero_act)});

  // A filtered list opens the event of the row as shown.
  opener.opened.clear();
  w->ComboBox1->setCurrentIndex(4);
  w->ComboBox1Change();
  support::double_click_cell(*w->StringGrid1, 0, 1);
  EXPECT_EQ(opener.opened, std::vector<QString>{u("акт 2 ") + QString::number(withdrawal)});
  EXPECT_TRUE(dialogs.shown.empty());
}

// Every paragraph of the document's body text, a line break as "\n".
std::vector<QString> paragraphs(const QString& file) {
  pugi::xml_document doc =
      office::ooxml::read_xml(office::ooxml::Package::open(file.toStdString()), "word/document.xml");
  std::vector<QString> found;
  for (const pugi::xpath_node& p : doc.select_nodes("//w:p")) {
    struct Walker : pugi::xml_tree_walker {
      QString text;
      bool for_each(pugi::xml_node& n) override {
        const std::string_view name = n.name();
        if (name == "w:t") text += QString::fromUtf8(n.text().get());
        if (name == "w:br") text += u'\n';
        return true;
      }
    } walker;
    p.node().traverse(walker);
    found.push_back(walker.text);
  }
  return found;
}

// "Печать" fills our template with the list as filtered; the document is read back from the file.
TEST_F(HistoryTest, PrintWritesTheListAsShownIntoTheDocument) {
  QTemporaryDir out;
  app::OfficeDocuments port(
      dialogs, [] { return QStringLiteral(CTOKKM_TEMPLATES "/"); }, [&] { return out.path(); },
      [](const QString&) { return true; });
  tdm.set_documents(port);
  auto w = open(kkm);
  w->ComboBox1->setCurrentIndex(8);
  w->ComboBox1Change();
  w->Button1->click();
  ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front().toStdString();
  ASSERT_FALSE(port.last_file().isEmpty());
  const std::vector<QString> text = paragraphs(port.last_file());
  const std::vector<QString> expected = {
      u("ИСТОРИЯ ККМ"),
      u("события по контрольно-кассовой машине в порядке дат"),
      u("ККМ"), u("ЭЛВЕС-МИКРО-К зав. № 12345678"),
      u("Регистрационный номер"), u("555"),
      u("Владелец"), u("ЛЮТИК"),
      u("События"), u("Заявки"),
      u("Дата составления"), u("02.04.2025"),
      u(""),
      u("Дата, вид события, номер документа, мастер или оператор, содержание:"),
      u("09.05.2021  Заявка  № 7  ИВАНОВ И.И.  НЕ ПЕЧАТАЕТ; принята 10:15; закрыта 10.05.2021 ПЕТРОВ П.П.; "
        "работа: ЗАМЕНА ЭКЛЗ\n"
        "01.09.2024  Заявка  № 8  ИВАНОВ И.И.  ЗАВИСАЕТ; принята 09:00; не закрыта"),
  };
  ASSERT_GE(text.size(), expected.size());
  EXPECT_EQ(std::vector<QString>(text.begin(), text.begin() + static_cast<long>(expected.size())), expected);
}

// A register with nothing recorded lists nothing and prints that; a key without a register says so.
TEST_F(HistoryTest, ARegisterWithoutEventsAndAMissingRegister) {
  support::RecordingDocuments recorded;
  tdm.set_documents(recorded);
  const int bare = id(u("insert into kkm (kkmnum, kkmnumstring, kkmkktid, kkmrnm) values ('55555555', 'АБ', 1, '') "
                        "returning kkmid"));
  auto w = open(bare);
  EXPECT_EQ(w->Label1->text(), u("ККМ ЭЛВЕС-МИКРО-К зав. № АБ55555555"));
  EXPECT_EQ(w->StringGrid1->record_count(), 0);
  EXPECT_EQ(app::status_panel_text(*w->StatusBar1, 0), u("Событий: 0"));
  w->Button1->click();
  EXPECT_EQ(recorded.last().template_name, u("istoriya.docx"));
  EXPECT_EQ(recorded.text_at(u("ist_events")), u("Событий нет"));
  EXPECT_EQ(recorded.text_at(u("ist_owner")), u(""));
  EXPECT_TRUE(dialogs.shown.empty());

  recorded.clear();
  auto missing = open(bare + 1000);
  EXPECT_EQ(missing->Label1->text(), u("ККМ не найдена в базе данных"));
  EXPECT_EQ(app::status_panel_text(*missing->StatusBar1, 0), u("Событий: 0"));
  missing->Button1->click();
  EXPECT_TRUE(recorded.requests.empty());
  const Shown error{Shown::Kind::Message, app::error_display_text(u("Нет такого ККМ в базе данных")), app::kTitle,
                    app::Icon::Error};
  EXPECT_EQ(dialogs.shown, (std::vector<Shown>{error, error}));
}

// At the window's own size and larger, the date, kind, number (a 13-digit EKLZ number, a passport's
// number and version) and who show whole, and the list ends within the window: the summary takes
// the rest of the width. Narrower, a cut summary shows its whole text as a tip under the mouse.
TEST_F(HistoryTest, ColumnsShowTheirTextsWholeAndTheSummaryEndsWithinTheWindow) {
  auto w = open(kkm);
  w->show();
  app::ResultGrid& grid = *w->StringGrid1;
  for (const QSize size : {QSize(1000, 600), QSize(1280, 800), QSize(800, 600)}) {
    SCOPED_TRACE(QStringLiteral("%1×%2").arg(size.width()).arg(size.height()).toStdString());
    w->resize(size);
    QApplication::processEvents();
    for (int row = 1; row < grid.row_count(); ++row)
      for (int col = 0; col < 4; ++col) EXPECT_FALSE(grid.cell_is_cut(col, row)) << grid.cell(col, row).toStdString();
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(w->Label1->geometry().right(), w->width());
  }
  // At 800 wide the withdrawal's summary is cut.
  const int withdrawal_row = grid.row_count() - 1;
  ASSERT_TRUE(grid.cell_is_cut(4, withdrawal_row));
  const QRect cell = grid.visualRect(grid.model()->index(withdrawal_row - 1, 4));
  QHelpEvent tip(QEvent::ToolTip, cell.center(), grid.viewport()->mapToGlobal(cell.center()));
  QApplication::sendEvent(grid.viewport(), &tip);
  EXPECT_EQ(QToolTip::text(), kAllRows.back()[4]);
}

}  // namespace

namespace {

TEST_F(HistoryTest, TabFollowsTheReadingOrder) {
  auto w = open(kkm);
  support::expect_tab_order(*w, w->ComboBox1, {"ComboBox1", "StringGrid1", "Button1", "Button2"});
}

}  // namespace
