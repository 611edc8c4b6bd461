#pragma once
// The read-only result grid: a title row of fixed texts and data rows filled from one query.
// Rows are addressed as in a string grid: row 0 is the title row, data rows start at 1.
// Arrows move inside the grid, Tab leaves it. No column is narrower than its title; the widths
// the operator drags are kept per user (app/grid_widths) and come back with the same titles. A
// grid shown again, filled or emptied starts at its first column. A cell too narrow for its text
// shows the text's start, and the whole text as a tip under the mouse.

#include <QAbstractTableModel>
#include <QRgb>
#include <QTableView>

#include <functional>
#include <initializer_list>
#include <vector>

namespace db {
class Statement;
}

namespace app {

struct GridColumn {
  QString title;  // leading blanks belong to the title
  int width;      // pixels in an 8-point font whose digits are 5 pixels wide; see scaled_width
};

// Rows of texts; each row is stored as one string with the ends of its cells, so a grid of
// 100 000 rows costs one allocation a row. Each row may carry a hidden key (the id of the row it
// was read from) and a background colour, both moving with the row when the grid is sorted.
class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void set_titles(QStringList titles);
  const QStringList& titles() const { return titles_; }
  int data_rows() const { return static_cast<int>(rows_.size()); }
  QString cell(int column, int data_row) const;
  // The cell's text where the model holds it: valid until the model changes.
  QStringView cell_view(int column, int data_row) const;
  void set_cell(int column, int data_row, const QString& text);
  qint64 key(int data_row) const;                     // 0 for a row without a key
  QRgb colour(int data_row) const;                    // 0 for a row of the view's own background
  void set_data_rows(int count);                      // keeps existing rows, adds empty ones
  // One reset for the whole result; keys and colours, when given, one a row.
  void replace_rows(std::vector<QStringList> rows, std::vector<qint64> keys = {}, std::vector<QRgb> colours = {});
  void append_rows(std::vector<QString> joined, std::vector<quint32> ends, std::vector<qint64> keys = {},
                   std::vector<QRgb> colours = {});
  void permute(const std::vector<int>& order);        // row order[i] moves to position i
  void remove_row(int data_row);                      // the rows below move up, keys with them

 private:
  void store(std::size_t row, const QStringList& cells);
  QStringList titles_;
  std::vector<QString> rows_;
  std::vector<quint32> ends_;  // rows × columns: end of each cell in the row's text
  std::vector<qint64> keys_;   // one a row
  std::vector<QRgb> colours_;  // one a row; 0: none
};

// Rows a window makes for ResultGrid::fill, each with its key and its background colour (0: none):
// one text a row and no list of cells, for lists of many rows. A row is added with all its cells at
// once, or written cell by cell: each cell's text appended to text(), end_cell() after it, and
// end_row() to store the row. The row is written in one buffer kept from row to row and stored in
// a text of its own size, so a row costs one allocation however its cells are made. Cells past
// the grid's columns are dropped, missing ones are empty.
class GridRows {
 public:
  explicit GridRows(int columns) : columns_(static_cast<std::size_t>(columns)) {}
  void reserve(std::size_t rows);
  void add(std::initializer_list<QStringView> cells, qint64 key = 0, QRgb colour = 0);
  QString& text() { return row_; }
  void end_cell();
  void end_row(qint64 key = 0, QRgb colour = 0);
  std::size_t size() const { return joined_.size(); }

 private:
  friend class ResultGrid;
  std::size_t columns_;
  std::vector<QString> joined_;
  std::vector<quint32> ends_;
  std::vector<qint64> keys_;
  std::vector<QRgb> colours_;
  QString row_;             // the row being written
  std::size_t cells_ = 0;   // its cells ended so far
};

class ResultGrid : public QTableView {
  Q_OBJECT
 public:
  explicit ResultGrid(QWidget* parent = nullptr);
  ~ResultGrid() override;

  // Sets the title row and the widths; the grid then holds the titles and one empty data row.
  void set_columns(const std::vector<GridColumn>& columns);
  // A column width given for the small 8-point font, in this grid's font: scaled by the width
  // of its digits, never narrower, so that a text that fitted the column still fits.
  int scaled_width(int width) const;
  // Reduces the grid to the title row and one cleared data row; the record count becomes 0.
  // (This is also the view's reset slot; the calls that come from the model go to the view.)
  void reset() override;

  // Reads every row of the executed statement; row_of writes the cells of one result row and
  // key_of, when given, reads the row's hidden key. A filled grid ends with exactly the data rows;
  // an empty result leaves one empty data row, and so does a reading that fails.
  void fill(db::Statement& statement, const std::function<void(const db::Statement&, QStringList&)>& row_of,
            const std::function<qint64(const db::Statement&)>& key_of = {});
  // Fills from rows already made, with the hidden key and the background colour (0: none) of
  // each row when given.
  void fill(std::vector<QStringList> rows, std::vector<qint64> keys = {}, std::vector<QRgb> colours = {});
  // Fills from rows made with GridRows for this grid's columns.
  void fill(GridRows rows);

  int record_count() const { return record_count_; }
  int column_count() const;
  int row_count() const;  // with the title row, like a string grid's RowCount
  void set_row_count(int rows);
  QString cell(int column, int row) const;
  // The cell's text where the grid holds it, for reading many cells without a copy of each:
  // valid until the grid changes.
  QStringView cell_view(int column, int row) const;
  void set_cell(int column, int row, const QString& text);
  // Removes a data row (1 ...) with its key; the rows below move up. The only data row is
  // emptied instead, so that one empty data row remains.
  void remove_row(int row);
  // The hidden key of a data row (1 ...); 0 when it has none.
  qint64 row_key(int row) const;
  // The background colour of a data row (1 ...); 0 when it has none.
  QRgb row_colour(int row) const { return row >= 1 ? model_->colour(row - 1) : 0; }
  // The current data row (1 ...), or 0 when no data row is current.
  int current_row() const;
  void set_current_row(int row);

  // Whether the cell's text is cut (ends with "…") at the column's width now.
  bool cell_is_cut(int column, int row) const;

  GridModel& grid_model() { return *model_; }

 signals:
  // A double-click or a click on a title cell (row 0) or on a data cell (row 1 ...).
  void cell_double_clicked(int column, int row);
  void cell_clicked(int column, int row);

 protected:
  // A new font widens or narrows the columns with it.
  void changeEvent(QEvent* event) override;
  // The widths kept for the grid come back once it is in its window; it starts at its first column.
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The tip of a cut cell.
  bool viewportEvent(QEvent* event) override;

 private:
  void apply_widths();
  int title_width(int column) const;
  QString widths_key() const;
  void keep_widths();
  void to_first_column();

  std::vector<int> widths_;  // as given to set_columns
  bool applying_widths_ = false;
  bool dragging_ = false;        // a mouse button is down on the title row
  bool widths_changed_ = false;  // by the operator, not yet kept
  GridModel* model_;
  int record_count_ = 0;
  bool model_resetting_ = false;
};

// Orders the rows first..last (data rows, 1 ...) by the texts of the column, compared as WIN1251
// byte strings; the title row never moves. Rows with equal keys may change places.
void sort_grid(ResultGrid& grid, int column, int first, int last);
// A click on the title row (row 0) orders all the data rows by the clicked column; true when the
// click was on the title row, so the caller does nothing else with it.
bool sort_on_title(ResultGrid& grid, int column, int row);

}  // namespace app
