/*
 * Keeps a query's result as text and shows it in a read-only table. Callers count the titles as
 * row 0, so data row n of the model is their row n + 1. Each data row is one joined string; ends_
 * holds the end offset of each cell, row after row, and keys_ and colours_ run beside the rows.
 * The columns are set first, because their count is the stride of ends_; a fill then replaces the
 * former rows in one model reset. Sorting moves whole rows, and widths dragged by the operator are
 * kept between uses.
 */
#include "app/result_grid.h"

#include "app/grid_widths.h"
#include "app/widgets.h"

#include "db/statement.h"
#include "db/win1251.h"

#include <QColor>
#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include <cmath>

namespace app {

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : data_rows(); }

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::BackgroundRole) {
    const QRgb c = colour(index.row());
    // 0 stands for no colour, which leaves the view its usual background; an opaque black is not
    // 0, because its alpha byte is set.
    return c == 0 ? QVariant() : QVariant(QColor::fromRgb(c));
  }
  if (role != Qt::DisplayRole) return {};
  return cell(index.column(), index.row());
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return section < titles_.size() ? titles_[section] : QString();
  return {};
}

// The rows go with the old titles: ends_ is laid out by the count of columns and would be cut at
// wrong places under another count.
void GridModel::set_titles(QStringList titles) {
  beginResetModel();
  titles_ = std::move(titles);
  rows_.clear();
  ends_.clear();
  keys_.clear();
  colours_.clear();
  endResetModel();
}

// A cell's text runs from the end of the cell before it to its own end. With 3 columns and "ab",
// "", "cde" in data row 1, ends_[3] to ends_[5] are 2, 2, 5: column 1 is empty and column 2 is the
// part from 2 to 5. A place outside the data gives an empty view. The view points into the row's
// string, so it must not be used after the rows change.
QStringView GridModel::cell_view(int column, int data_row) const {
  const auto cols = static_cast<std::size_t>(titles_.size());
  if (column < 0 || data_row < 0 || static_cast<std::size_t>(column) >= cols ||
      static_cast<std::size_t>(data_row) >= rows_.size())
    return {};
  const std::size_t base = static_cast<std::size_t>(data_row) * cols;
  const quint32 begin = column == 0 ? 0 : ends_[base + static_cast<std::size_t>(column) - 1];
  const quint32 end = ends_[base + static_cast<std::size_t>(column)];
  return QStringView(rows_[static_cast<std::size_t>(data_row)]).sliced(begin, end - begin);
}

QString GridModel::cell(int column, int data_row) const {
  const QStringView view = cell_view(column, data_row);
  // The only text of its row is the row's own, shared.
  if (!view.isEmpty() && view.size() == rows_[static_cast<std::size_t>(data_row)].size())
    return rows_[static_cast<std::size_t>(data_row)];
  return view.toString();
}

// Joins the cells into the row's string and writes one end for each column. Missing cells repeat
// the end before them and so read as empty; cells beyond the columns are dropped. rows_ and ends_
// must already have room for the row, and telling the view is left to the caller.
void GridModel::store(std::size_t row, const QStringList& cells) {
  const auto cols = static_cast<std::size_t>(titles_.size());
  QString joined;
  qsizetype total = 0;
  for (std::size_t c = 0; c < cols && c < static_cast<std::size_t>(cells.size()); ++c) total += cells[c].size();
  joined.reserve(total);
  for (std::size_t c = 0; c < cols; ++c) {
    if (c < static_cast<std::size_t>(cells.size())) joined += cells[static_cast<qsizetype>(c)];
    ends_[row * cols + c] = static_cast<quint32>(joined.size());
  }
  rows_[row] = std::move(joined);
}

// The whole row is joined again, since a text of another length moves the ends of the cells after
// it. A row beyond the last is made first, with empty rows in between; a column outside the titles
// changes nothing.
void GridModel::set_cell(int column, int data_row, const QString& text) {
  if (column < 0 || column >= titles_.size() || data_row < 0) return;
  if (static_cast<std::size_t>(data_row) >= rows_.size()) set_data_rows(data_row + 1);
  QStringList cells;
  for (int c = 0; c < titles_.size(); ++c) cells << (c == column ? text : cell(c, data_row));
  store(static_cast<std::size_t>(data_row), cells);
  emit dataChanged(index(data_row, column), index(data_row, column));
}

qint64 GridModel::key(int data_row) const {
  return data_row >= 0 && static_cast<std::size_t>(data_row) < keys_.size() ? keys_[static_cast<std::size_t>(data_row)]
                                                                             : 0;
}

QRgb GridModel::colour(int data_row) const {
  return data_row >= 0 && static_cast<std::size_t>(data_row) < colours_.size()
             ? colours_[static_cast<std::size_t>(data_row)]
             : 0;
}

// Adds empty rows at the end or cuts rows from the end, and announces just those rows, so the
// selection on the others survives, which a model reset would clear. From 3 rows to 5 the rows
// announced are 3 and 4, and the same two when going back from 5 to 3.
void GridModel::set_data_rows(int count) {
  count = std::max(count, 0);
  const auto cols = static_cast<std::size_t>(titles_.size());
  const auto old = rows_.size();
  // An equal count would otherwise announce a removal whose last row comes before its first, which
  // Qt does not allow.
  if (static_cast<std::size_t>(count) == old) return;
  if (static_cast<std::size_t>(count) > old) {
    beginInsertRows(QModelIndex(), static_cast<int>(old), count - 1);
    rows_.resize(static_cast<std::size_t>(count));
    ends_.resize(static_cast<std::size_t>(count) * cols, 0);
    keys_.resize(static_cast<std::size_t>(count), 0);
    colours_.resize(static_cast<std::size_t>(count), 0);
    endInsertRows();
  } else {
    beginRemoveRows(QModelIndex(), count, static_cast<int>(old) - 1);
    rows_.resize(static_cast<std::size_t>(count));
    ends_.resize(static_cast<std::size_t>(count) * cols);
    keys_.resize(static_cast<std::size_t>(count));
    colours_.resize(static_cast<std::size_t>(count));
    endRemoveRows();
  }
}

void GridModel::replace_rows(std::vector<QStringList> rows, std::vector<qint64> keys, std::vector<QRgb> colours) {
  beginResetModel();
  const auto cols = static_cast<std::size_t>(titles_.size());
  // store writes by row number, so rows_ and ends_ get their full size before the loop.
  rows_.assign(rows.size(), QString());
  ends_.assign(rows.size() * cols, 0);
  // Missing keys and colours become 0 and surplus ones are cut, which keeps the vectors as long as
  // rows_.
  keys.resize(rows.size(), 0);
  colours.resize(rows.size(), 0);
  keys_ = std::move(keys);
  colours_ = std::move(colours);
  for (std::size_t r = 0; r < rows.size(); ++r) store(r, rows[r]);
  endResetModel();
}

// Takes over rows already joined, and replaces what the model held rather than adding to it. ends
// must hold one entry for each column of each row, in the layout cell_view reads.
void GridModel::append_rows(std::vector<QString> joined, std::vector<quint32> ends, std::vector<qint64> keys,
                            std::vector<QRgb> colours) {
  beginResetModel();
  keys.resize(joined.size(), 0);
  colours.resize(joined.size(), 0);
  rows_ = std::move(joined);
  ends_ = std::move(ends);
  keys_ = std::move(keys);
  colours_ = std::move(colours);
  endResetModel();
}

void GridRows::reserve(std::size_t rows) {
  joined_.reserve(rows);
  ends_.reserve(rows * columns_);
  keys_.reserve(rows);
  colours_.reserve(rows);
}

void GridRows::add(std::initializer_list<QStringView> cells, qint64 key, QRgb colour) {
  for (const QStringView c : cells) {
    row_ += c;
    end_cell();
  }
  end_row(key, colour);
}

// Closes the cell whose text was added to row_ since the last end. Once the row has its columns,
// further text is cut off again: with 2 columns and "a", "bc", "d" the ends are 1 and 3, and row_
// goes back from 4 characters to 3. With no columns there is no last end to read, so row_ is
// emptied.
void GridRows::end_cell() {
  if (cells_ < columns_) {
    ends_.push_back(static_cast<quint32>(row_.size()));
    ++cells_;
  } else {
    row_.truncate(cells_ == 0 ? 0 : static_cast<qsizetype>(ends_.back()));
  }
}

void GridRows::end_row(qint64 key, QRgb colour) {
  // Text not yet closed by end_cell falls to the first open cell; the cells after it are empty.
  for (; cells_ < columns_; ++cells_) ends_.push_back(static_cast<quint32>(row_.size()));
  // A copy sized to its text, so the spare room of row_ is not kept with each row.
  joined_.emplace_back(row_.constData(), row_.size());
  row_.truncate(0);  // keeps the buffer for the next row
  cells_ = 0;
  keys_.push_back(key);
  colours_.push_back(colour);
}

// order[i] is the old row that comes to place i: {2, 0, 1} puts old row 2 on top. It must name
// each row exactly once, since the strings are moved out of rows_ and the result has as many rows
// as order.
void GridModel::permute(const std::vector<int>& order) {
  const auto cols = static_cast<std::size_t>(titles_.size());
  std::vector<QString> rows(order.size());
  std::vector<quint32> ends(order.size() * cols);
  std::vector<qint64> keys(order.size());
  std::vector<QRgb> colours(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const auto from = static_cast<std::size_t>(order[i]);
    rows[i] = std::move(rows_[from]);
    keys[i] = keys_[from];
    colours[i] = colours_[from];
    // Ends count from the start of their own row, so they are copied unchanged to the new place.
    std::copy_n(ends_.begin() + static_cast<std::ptrdiff_t>(from * cols), cols,
                ends.begin() + static_cast<std::ptrdiff_t>(i * cols));
  }
  rows_ = std::move(rows);
  ends_ = std::move(ends);
  keys_ = std::move(keys);
  colours_ = std::move(colours);
  // The count of rows is the same, so no reset is needed. The view's current index keeps its row
  // number and does not follow the record that stood there.
  emit dataChanged(index(0, 0), index(data_rows() - 1, static_cast<int>(cols) - 1));
}

void GridModel::remove_row(int data_row) {
  if (data_row < 0 || static_cast<std::size_t>(data_row) >= rows_.size()) return;
  const auto cols = static_cast<std::ptrdiff_t>(titles_.size());
  beginRemoveRows(QModelIndex(), data_row, data_row);
  rows_.erase(rows_.begin() + data_row);
  keys_.erase(keys_.begin() + data_row);
  colours_.erase(colours_.begin() + data_row);
  // The row's block of ends: with 4 columns, data row 2 has entries 8 to 11.
  ends_.erase(ends_.begin() + data_row * cols, ends_.begin() + (data_row + 1) * cols);
  endRemoveRows();
}

ResultGrid::ResultGrid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
  // setModel and every model reset call the view's reset slot; those calls go to the view's own
  // behaviour. The flag is cleared by a connection made after the view's, so it is still set
  // while the view handles the reset.
  model_resetting_ = true;
  setModel(model_);
  model_resetting_ = false;
  connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { model_resetting_ = true; });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { model_resetting_ = false; });
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  tab_leaves_grid(this);
  verticalHeader()->setVisible(false);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // A width the operator drags on the title row is kept when the button is let go.
  horizontalHeader()->viewport()->installEventFilter(this);
  // Only a resize while a mouse button is held on the header counts as the operator's; those made
  // by apply_widths do not.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
    if (dragging_ && !applying_widths_) widths_changed_ = true;
  });
  // Clicks on the header are passed on as row 0, and clicks on cells, further down, as the model's
  // row plus 1.
  connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
          [this](int section) { emit cell_double_clicked(section, 0); });
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { emit cell_clicked(section, 0); });
  connect(this, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { emit cell_double_clicked(index.column(), index.row() + 1); });
  connect(this, &QTableView::clicked, this,
          [this](const QModelIndex& index) { emit cell_clicked(index.column(), index.row() + 1); });
}

// The write delayed after a button release does not run once the grid is gone, so a width still
// waiting is kept here.
ResultGrid::~ResultGrid() { keep_widths(); }

// Depends on the titles shown now, so widths must be kept before the titles change.
QString ResultGrid::widths_key() const {
  return grid_widths_key(window()->objectName(), objectName(), model_->titles());
}

void ResultGrid::keep_widths() {
  if (!widths_changed_) return;
  widths_changed_ = false;
  std::vector<int> widths;
  for (int c = 0; c < model_->columnCount(); ++c) widths.push_back(columnWidth(c));
  keep_grid_widths(widths_key(), widths);
}

// Only watches the header's mouse events and passes them on; dragging_ is true from press to
// release.
bool ResultGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == horizontalHeader()->viewport()) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) dragging_ = true;
    if (event->type() == QEvent::MouseButtonRelease) {
      dragging_ = false;
      // After the header has handled the release (a double-click on an edge resizes on release).
      QTimer::singleShot(0, this, [this] { keep_widths(); });
    }
  }
  return QTableView::eventFilter(watched, event);
}

// With a margin of 3 a column 100 pixels wide leaves 94 for the text, so a text of 95 is cut.
bool ResultGrid::cell_is_cut(int column, int row) const {
  // The item delegate leaves this margin on each side of a cell's text.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  return fontMetrics().horizontalAdvance(cell(column, row)) > columnWidth(column) - 2 * margin;
}

// Shows the full text of a cell its column cuts, and hides the tip elsewhere. The cell's rectangle
// makes the tip go away when the pointer leaves that cell.
bool ResultGrid::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  if (index.isValid() && cell_is_cut(index.column(), index.row() + 1))
    QToolTip::showText(help->globalPos(), cell(index.column(), index.row() + 1), viewport(), visualRect(index));
  else
    QToolTip::hideText();
  return true;
}

void ResultGrid::to_first_column() { horizontalScrollBar()->setValue(0); }

void ResultGrid::set_columns(const std::vector<GridColumn>& columns) {
  keep_widths();  // of the titles shown until now
  QStringList titles;
  widths_.clear();
  for (const auto& c : columns) {
    titles << c.title;
    widths_.push_back(c.width);
  }
  model_->set_titles(titles);
  apply_widths();
  // The model's reset is over by now, so this call takes the emptying branch and leaves one blank
  // row.
  reset();
}

// Widths grow with the font but never shrink below the design. A digit 7 pixels wide gives a scale
// of 1.4, so 64 becomes 89.6, rounded up to 90.
int ResultGrid::scaled_width(int width) const {
  constexpr qreal kDesignDigit = 5.0;  // pixels of a digit in the font the widths were made for
  const qreal scale = std::max<qreal>(1.0, QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0')) / kDesignDigit);
  return static_cast<int>(std::ceil(width * scale));
}

int ResultGrid::title_width(int column) const {
  const QHeaderView& header = *horizontalHeader();
  const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) + 4;
  return header.fontMetrics().horizontalAdvance(model_->titles().value(column)) + margin;
}

// A width kept from the operator goes before the designed one and is not scaled, being in screen
// pixels already; neither may be narrower than the title. The flag stops sectionResized from
// taking these changes for a drag.
void ResultGrid::apply_widths() {
  applying_widths_ = true;
  const std::vector<int> kept = kept_grid_widths(widths_key(), static_cast<int>(widths_.size()));
  for (std::size_t i = 0; i < widths_.size(); ++i) {
    const int c = static_cast<int>(i);
    setColumnWidth(c, std::max(kept.empty() ? scaled_width(widths_[i]) : kept[i], title_width(c)));
  }
  applying_widths_ = false;
}

void ResultGrid::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  // Both the scaled widths and the title widths are measured in the font, so a new font needs them
  // worked out again.
  if (event->type() == QEvent::FontChange) apply_widths();
}

void ResultGrid::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  // The window's name is part of the widths key and may have been set after set_columns, so the
  // widths are looked up again; a drag not yet kept is left as it is.
  if (!widths_changed_) apply_widths();
  to_first_column();
}

// Serves two callers. During a model reset the view calls it as its own slot and gets the base
// behaviour. Called by the program, it empties the grid to one blank data row and a record count
// of 0. The replace_rows here is itself a model reset and comes back into this method; the flag
// sends that inner call to the base class, and without it the two would call each other without
// end.
void ResultGrid::reset() {
  if (model_resetting_) {
    QTableView::reset();
    return;
  }
  model_->replace_rows({QStringList()});
  record_count_ = 0;
  to_first_column();
}

// Reads a statement that has already been executed to its end, then closes it. Cells are joined
// row by row in the layout append_rows takes, so no list of cells outlives its row.
void ResultGrid::fill(db::Statement& statement, const std::function<void(const db::Statement&, QStringList&)>& row_of,
                      const std::function<qint64(const db::Statement&)>& key_of) {
  const auto cols = static_cast<std::size_t>(model_->columnCount());
  std::vector<QString> rows;
  std::vector<quint32> ends;
  std::vector<qint64> keys;
  QStringList cells;
  QString joined;
  try {
    while (statement.fetch()) {
      cells.clear();
      row_of(statement, cells);
      joined.clear();
      for (std::size_t c = 0; c < cols; ++c) {
        if (c < static_cast<std::size_t>(cells.size())) joined += cells[static_cast<qsizetype>(c)];
        ends.push_back(static_cast<quint32>(joined.size()));
      }
      rows.push_back(std::move(joined));
      // Without key_of the keys stay empty and append_rows fills them with 0.
      if (key_of) keys.push_back(key_of(statement));
      joined = QString();
    }
  } catch (...) {
    // The grid was to be emptied before the reading: a failed one leaves no rows of the last result.
    reset();
    throw;
  }
  statement.close();
  // Counts records, not rows shown: an empty result still shows a blank row.
  record_count_ = static_cast<int>(rows.size());
  if (rows.empty()) {
    reset();
    return;
  }
  model_->append_rows(std::move(rows), std::move(ends), std::move(keys));
  to_first_column();
}

void ResultGrid::fill(std::vector<QStringList> rows, std::vector<qint64> keys, std::vector<QRgb> colours) {
  record_count_ = static_cast<int>(rows.size());
  if (rows.empty()) {
    reset();
    return;
  }
  model_->replace_rows(std::move(rows), std::move(keys), std::move(colours));
  to_first_column();
}

// The builder must have been made for this grid's count of columns, because its ends go to the
// model as they are.
void ResultGrid::fill(GridRows rows) {
  record_count_ = static_cast<int>(rows.size());
  if (rows.size() == 0) {
    reset();
    return;
  }
  model_->append_rows(std::move(rows.joined_), std::move(rows.ends_), std::move(rows.keys_), std::move(rows.colours_));
}

int ResultGrid::column_count() const { return model_->columnCount(); }
// The title row counts, so an emptied grid with its one blank row has 2.
int ResultGrid::row_count() const { return model_->data_rows() + 1; }
void ResultGrid::set_row_count(int rows) { model_->set_data_rows(rows - 1); }

QString ResultGrid::cell(int column, int row) const {
  if (row == 0) return column >= 0 && column < model_->titles().size() ? model_->titles()[column] : QString();
  return model_->cell(column, row - 1);
}

QStringView ResultGrid::cell_view(int column, int row) const {
  if (row == 0) return column >= 0 && column < model_->titles().size() ? QStringView(model_->titles()[column]) : QStringView();
  return model_->cell_view(column, row - 1);
}

void ResultGrid::set_cell(int column, int row, const QString& text) {
  if (row >= 1) model_->set_cell(column, row - 1, text);
}

// The only data row is blanked instead of removed, so a row stays under the titles. The title row
// itself cannot be removed.
void ResultGrid::remove_row(int row) {
  if (row < 1 || row > model_->data_rows()) return;
  if (model_->data_rows() == 1) {
    reset();
    return;
  }
  model_->remove_row(row - 1);
}

qint64 ResultGrid::row_key(int row) const { return row >= 1 ? model_->key(row - 1) : 0; }

int ResultGrid::current_row() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

void ResultGrid::set_current_row(int row) {
  // Keeps the current column; with no current cell the column is -1 and becomes 0.
  if (row >= 1 && row <= model_->data_rows()) setCurrentIndex(model_->index(row - 1, std::max(0, currentIndex().column())));
}

// Takes column and row as cell_clicked sends them: a title sorts all data rows and gives true, any
// other row gives false and changes nothing.
bool sort_on_title(ResultGrid& grid, int column, int row) {
  if (row != 0) return false;
  sort_grid(grid, column, 1, grid.row_count() - 1);
  return true;
}

// Sorts rows first to last, upwards, by the Windows-1251 bytes of one column. Numbers compare as
// text, so "10" comes before "9". The range is cut to the data rows, and fewer than two rows need
// no work.
void sort_grid(ResultGrid& grid, int column, int first, int last) {
  if (first < 1) first = 1;
  if (last >= grid.row_count()) last = grid.row_count() - 1;
  if (first >= last) return;
  // Keys and positions of rows first..last; rows move as a whole through the permutation.
  std::vector<QByteArray> key;
  std::vector<int> order;
  for (int r = first; r <= last; ++r) {
    // Converted once for each row here, not at every comparison.
    key.push_back(db::to_win1251_lossy(grid.cell(column, r)));
    order.push_back(r - 1);
  }
  auto less = [](const QByteArray& a, const QByteArray& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      // Where char is signed, bytes from 128 up, the Cyrillic letters among them, would otherwise
      // sort before the Latin ones.
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
  };
  // Quicksort on key, with order swapped alongside. For "c", "a", "b" the pivot "a" gives "a",
  // "c", "b", then the right part gives "a", "b", "c", and order ends as 1, 2, 0. Rows with equal
  // keys may change places among themselves.
  std::function<void(int, int)> quick = [&](int lo, int hi) {
    int i = lo;
    int j = hi;
    // A copy, because the swaps may move another key into the middle.
    const QByteArray pivot = key[static_cast<std::size_t>((lo + hi) / 2)];
    do {
      while (less(key[static_cast<std::size_t>(i)], pivot)) ++i;
      while (less(pivot, key[static_cast<std::size_t>(j)])) --j;
      // Equal indexes count too: the swap then changes nothing, but both step on and the loop can
      // end.
      if (i <= j) {
        std::swap(key[static_cast<std::size_t>(i)], key[static_cast<std::size_t>(j)]);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (lo < j) quick(lo, j);
    if (i < hi) quick(i, hi);
  };
  quick(0, last - first);
  // Rows outside first..last keep their places.
  std::vector<int> full(static_cast<std::size_t>(grid.row_count() - 1));
  for (std::size_t r = 0; r < full.size(); ++r) full[r] = static_cast<int>(r);
  // order holds data-row numbers of the whole grid: with first = 3, order[0] goes to full[2].
  for (std::size_t k = 0; k < order.size(); ++k) full[static_cast<std::size_t>(first - 1) + k] = order[k];
  grid.grid_model().permute(full);
}

}  // namespace app
