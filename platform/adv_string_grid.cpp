/*
 * Keeps a grid of text cells, column widths and the view state (top row, left column, current
 * cell, selection) on a platform control, with a scroll-bar pair that reports moves back through
 * Scrolled. Rows store cells only up to their last non-empty one, so reads past a row's stored
 * length return a shared empty string. Each setter that changes counts, sizes or fixed bands calls
 * ClampView, which pulls the top row, left column, current cell and selection back into range and
 * resyncs the bars. Painting goes through Invalidate, which is held back while updateCount_ is
 * above zero and then done once by EndUpdate.
 */
#include "platform/adv_string_grid.h"

#include <QWidget>
#include <algorithm>

#include "platform/qt/control_peer.h"
#include "platform/qt/grid_scroll_bars.h"

namespace plevorin {
namespace {

// Returned by reference for cells that are not stored, so Cells can hand out a const reference
// when no cell exists.
const std::string kNoText;

}  // namespace

TAdvStringGrid::TAdvStringGrid(TComponent* owner)
    : TCustomControl(owner), cells_(5), colWidths_(5, 64) {
  // Built before the setters below, since PlaceScrollBars and SyncScrollBars reach through bars_.
  bars_ = std::make_unique<GridScrollBars>(
      *Peer()->Widget(), [this](bool vertical, int position) { Scrolled(vertical, position); });
  SetBorderStyle(TBorderStyle::bsSingle);
  SetColor(clWindow);
  SetTabStop(true);
  SetOpaque(true);
  SetBounds(0, 0, 320, 120);
  bars_->SetTracking(scrollSynch_);
  PlaceScrollBars();
  SyncScrollBars();
}

TAdvStringGrid::~TAdvStringGrid() {
  bars_.reset();
}

void TAdvStringGrid::SetColCount(int count) {
  count = std::max(1, count);
  if (count == ColCount()) return;
  // New columns take defaultColWidth_; rows holding more cells than the new count are cut, shorter
  // rows stay as they are.
  colWidths_.resize(static_cast<std::size_t>(count), defaultColWidth_);
  for (auto& row : cells_) {
    if (row.size() > colWidths_.size()) row.resize(colWidths_.size());
  }
  // Keeps at least one column outside the fixed band.
  fixedCols_ = std::min(fixedCols_, count - 1);
  ClampView(true);
  Invalidate();
}

void TAdvStringGrid::SetRowCount(int count) {
  count = std::max(1, count);
  if (count == RowCount()) return;
  // New rows are empty vectors and hold no cells until written.
  cells_.resize(static_cast<std::size_t>(count));
  fixedRows_ = std::min(fixedRows_, count - 1);
  ClampView(true);
  Invalidate();
}

void TAdvStringGrid::SetFixedCols(int count) {
  count = std::clamp(count, 0, ColCount() - 1);
  if (count == fixedCols_) return;
  fixedCols_ = count;
  ClampView(true);
  Invalidate();
}

void TAdvStringGrid::SetFixedRows(int count) {
  count = std::clamp(count, 0, RowCount() - 1);
  if (count == fixedRows_) return;
  fixedRows_ = count;
  ClampView(true);
  Invalidate();
}

const std::string& TAdvStringGrid::Cells(int col, int row) const {
  // Negative or out-of-range coordinates, and columns past the row's stored cells, read as the
  // shared empty string.
  if (row < 0 || row >= RowCount() || col < 0) return kNoText;
  const auto& cells = cells_[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(col) < cells.size() ? cells[static_cast<std::size_t>(col)]
                                                      : kNoText;
}

void TAdvStringGrid::SetCells(int col, int row, std::string_view text) {
  if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return;
  auto& cells = cells_[static_cast<std::size_t>(row)];
  const auto c = static_cast<std::size_t>(col);
  // Writing "" past the stored cells changes nothing, so a row never grows just to hold an empty
  // cell.
  if (c >= cells.size()) {
    if (text.empty()) return;
    cells.resize(c + 1);
  }
  if (cells[c] == text) return;
  cells[c] = text;
  if (text.empty()) {
    // Trailing empty cells give their memory back, down to nothing for an empty row.
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    if (cells.empty()) cells.shrink_to_fit();
  }
  // Only a cell that CellInView counts as shown causes a repaint.
  if (CellInView(col, row)) Invalidate();
}

int TAdvStringGrid::ColWidths(int col) const {
  if (col < 0 || col >= ColCount()) return 0;
  return colWidths_[static_cast<std::size_t>(col)];
}

void TAdvStringGrid::SetColWidths(int col, int width) {
  if (col < 0 || col >= ColCount()) return;
  width = std::max(0, width);
  int& w = colWidths_[static_cast<std::size_t>(col)];
  if (w == width) return;
  w = width;
  ClampView(true);
  Invalidate();
}

void TAdvStringGrid::SetDefaultColWidth(int width) {
  defaultColWidth_ = std::max(0, width);
  std::fill(colWidths_.begin(), colWidths_.end(), defaultColWidth_);
  ClampView(true);
  Invalidate();
}

void TAdvStringGrid::SetDefaultRowHeight(int height) {
  height = std::max(1, height);
  if (height == defaultRowHeight_) return;
  defaultRowHeight_ = height;
  ClampView(true);
  Invalidate();
}

void TAdvStringGrid::SetGridLineWidth(int width) {
  width = std::max(0, width);
  if (width == gridLineWidth_) return;
  gridLineWidth_ = width;
  ClampView(true);
  Invalidate();
}

int TAdvStringGrid::FixedWidth() const {
  int width = 0;
  // Each fixed column counts with one grid line after it; two fixed columns 64 wide with a 1-pixel
  // line give 130.
  for (int c = 0; c < fixedCols_; ++c) width += ColWidths(c) + gridLineWidth_;
  return width;
}

int TAdvStringGrid::VisibleRowCount() const {
  // Counts only rows that fit wholly: client height 200, fixed height 21 and pitch 21 give (200 -
  // 21) / 21 = 8.
  return std::max(0, (ClientHeight() - FixedHeight()) / RowPitch());
}

int TAdvStringGrid::VisibleColCount() const {
  const int area = ClientWidth() - FixedWidth();
  int used = 0;
  int n = 0;
  for (int c = leftCol_; c < ColCount(); ++c) {
    used += ColWidths(c) + gridLineWidth_;
    if (used > area) break;
    ++n;
  }
  // At least one column counts as visible when leftCol_ exists and the area is positive, even if
  // that column is wider than the area.
  return std::max(n, leftCol_ < ColCount() && area > 0 ? 1 : 0);
}

int TAdvStringGrid::MaxTopRow() const {
  // The last top row that still fills the view, taking at least one visible row; e.g. 20 rows, 8
  // visible, 1 fixed give max(1, 12) = 12.
  return std::max(fixedRows_, RowCount() - std::max(1, VisibleRowCount()));
}

int TAdvStringGrid::MaxLeftCol() const {
  const int area = ClientWidth() - FixedWidth();
  int used = 0;
  int first = ColCount();
  // Walks left from the last column, adding widths until they overflow; with an area of 150 and
  // columns of 64 plus a 1-pixel line, 65 and 130 fit and 195 does not, so first stops at
  // ColCount() - 2.
  while (first > fixedCols_) {
    used += ColWidths(first - 1) + gridLineWidth_;
    if (used > area) break;
    --first;
  }
  return std::clamp(first, fixedCols_, ColCount() - 1);
}

void TAdvStringGrid::SetTopRow(int row) {
  row = std::clamp(row, fixedRows_, MaxTopRow());
  if (row == topRow_) return;
  // OnTopLeftChanged fires only after a real change, since an equal value returns above.
  topRow_ = row;
  SyncScrollBars();
  Invalidate();
  TopLeftChanged();
}

void TAdvStringGrid::SetLeftCol(int col) {
  col = std::clamp(col, fixedCols_, MaxLeftCol());
  if (col == leftCol_) return;
  leftCol_ = col;
  SyncScrollBars();
  Invalidate();
  TopLeftChanged();
}

void TAdvStringGrid::ClampView(bool report) {
  const int top = std::clamp(topRow_, fixedRows_, MaxTopRow());
  const int left = std::clamp(leftCol_, fixedCols_, MaxLeftCol());
  // Computed before the assignments so that one report covers both a row and a column move.
  const bool moved = top != topRow_ || left != leftCol_;
  topRow_ = top;
  leftCol_ = left;
  // The current cell and the selection are kept out of the fixed bands as well as inside the grid.
  row_ = std::clamp(row_, fixedRows_, RowCount() - 1);
  col_ = std::clamp(col_, fixedCols_, ColCount() - 1);
  const auto clampRect = [this](TGridRect s) {
    s.Left = std::clamp(s.Left, fixedCols_, ColCount() - 1);
    s.Right = std::clamp(s.Right, fixedCols_, ColCount() - 1);
    s.Top = std::clamp(s.Top, fixedRows_, RowCount() - 1);
    s.Bottom = std::clamp(s.Bottom, fixedRows_, RowCount() - 1);
    return s;
  };
  selection_ = clampRect(selection_);
  SyncScrollBars();
  // SetSelection passes report false, so a selection change never fires OnTopLeftChanged from
  // here.
  if (moved && report) TopLeftChanged();
}

void TAdvStringGrid::SetRow(int row) {
  MoveCurrent(col_, row, false);
}
void TAdvStringGrid::SetCol(int col) {
  MoveCurrent(col, row_, false);
}

void TAdvStringGrid::SetSelection(TGridRect selection) {
  // Corners are put in order so Left <= Right and Top <= Bottom before ClampView clamps them.
  if (selection.Left > selection.Right) std::swap(selection.Left, selection.Right);
  if (selection.Top > selection.Bottom) std::swap(selection.Top, selection.Bottom);
  selection_ = selection;
  ClampView(false);
  Invalidate();
}

void TAdvStringGrid::MoveCurrent(int col, int row, bool extend) {
  col = std::clamp(col, fixedCols_, ColCount() - 1);
  row = std::clamp(row, fixedRows_, RowCount() - 1);
  if (extend && options_.Has(TGridOption::goRangeSelect)) {
    // The block stretches from the cell where the selection began.
    const int anchorCol = selection_.Left == col_ ? selection_.Right : selection_.Left;
    const int anchorRow = selection_.Top == row_ ? selection_.Bottom : selection_.Top;
    selection_ = TGridRect{std::min(anchorCol, col), std::min(anchorRow, row),
                           std::max(anchorCol, col), std::max(anchorRow, row)};
  } else {
    selection_ = TGridRect{col, row, col, row};
  }
  col_ = col;
  row_ = row;
  Invalidate();
  // Scrolls only as far as needed: up so the row is at the top, or down so it is the last visible
  // row.
  if (row < topRow_) {
    SetTopRow(row);
  } else if (row >= topRow_ + std::max(1, VisibleRowCount())) {
    SetTopRow(row - std::max(1, VisibleRowCount()) + 1);
  }
  // Scrolling right goes one column at a time because widths differ, stopping when the column fits
  // or MaxLeftCol is reached.
  if (col < leftCol_) {
    SetLeftCol(col);
  } else {
    while (col >= leftCol_ + VisibleColCount() && leftCol_ < MaxLeftCol()) SetLeftCol(leftCol_ + 1);
  }
}

void TAdvStringGrid::SetScrollBars(TScrollStyle style) {
  if (style == scrollBars_) return;
  scrollBars_ = style;
  // The bars change the insets and so the client area, which BoundsResized handles by re-placing
  // the bars and re-clamping the view.
  BoundsResized();
  Invalidate();
}

void TAdvStringGrid::SetBands(const TGridBands& bands) {
  if (bands == bands_) return;
  bands_ = bands;
  Invalidate();
}

void TAdvStringGrid::SetOptions(TGridOptions options) {
  if (options == options_) return;
  options_ = options;
  Invalidate();
}

void TAdvStringGrid::SetFixedColor(TColor color) {
  if (color == fixedColor_) return;
  fixedColor_ = color;
  Invalidate();
}

void TAdvStringGrid::SetScrollSynch(bool on) {
  scrollSynch_ = on;
  bars_->SetTracking(on);
}

void TAdvStringGrid::SetScrollHints(TScrollHintType hints) {
  scrollHints_ = hints;
  SyncScrollBars();
}

void TAdvStringGrid::EndUpdate() {
  // Extra calls never take the count below zero; the repaints held back during the update become
  // one Invalidate.
  if (updateCount_ > 0) --updateCount_;
  if (updateCount_ == 0 && paintPending_) {
    paintPending_ = false;
    Invalidate();
  }
}

void TAdvStringGrid::Invalidate() {
  if (updateCount_ > 0) {
    paintPending_ = true;
    return;
  }
  TCustomControl::Invalidate();
}

TRect TAdvStringGrid::NonClientInsets() const {
  TRect insets = TCustomControl::NonClientInsets();
  // Adding the bar thickness to the insets keeps the bars out of the client area that the cell
  // layout uses.
  if (HasVerticalBar(scrollBars_)) insets.Right += GridScrollBars::kThickness;
  if (HasHorizontalBar(scrollBars_)) insets.Bottom += GridScrollBars::kThickness;
  return insets;
}

void TAdvStringGrid::BoundsResized() {
  TCustomControl::BoundsResized();
  PlaceScrollBars();
  ClampView(true);
}

void TAdvStringGrid::PlaceScrollBars() {
  // Uses the base insets only, so the bars are placed inside the border rather than inside their
  // own space.
  const TRect border = TCustomControl::NonClientInsets();
  const int t = GridScrollBars::kThickness;
  const bool v = HasVerticalBar(scrollBars_);
  const bool h = HasHorizontalBar(scrollBars_);
  const int right = Width() - border.Right;
  const int bottom = Height() - border.Bottom;
  bars_->Place(v ? TRect{right - t, border.Top, right, bottom - (h ? t : 0)} : TRect{},
               h ? TRect{border.Left, bottom - t, right - (v ? t : 0), bottom} : TRect{});
}

void TAdvStringGrid::SyncScrollBars() {
  // Bar positions count from the first scrollable row and column, with the visible count, at least
  // 1, as the page size.
  bars_->SetVertical(MaxTopRow() - fixedRows_, std::max(1, VisibleRowCount()),
                     topRow_ - fixedRows_);
  bars_->SetHorizontal(MaxLeftCol() - fixedCols_, std::max(1, VisibleColCount()),
                       leftCol_ - fixedCols_);
  bars_->SetHints(
      scrollHints_ == TScrollHintType::shVertical || scrollHints_ == TScrollHintType::shBoth,
      scrollHints_ == TScrollHintType::shHorizontal || scrollHints_ == TScrollHintType::shBoth,
      fixedRows_, fixedCols_);
}

void TAdvStringGrid::Scrolled(bool vertical, int position) {
  if (vertical) {
    // Adds the fixed count back to the bar position; SetTopRow and SetLeftCol clamp the result.
    SetTopRow(fixedRows_ + position);
  } else {
    SetLeftCol(fixedCols_ + position);
  }
}

bool TAdvStringGrid::CellInView(int col, int row) const {
  // A row up to topRow_ + VisibleRowCount() counts as in view, one past the last whole row; any
  // column from leftCol_ on counts, with no right-edge check.
  const bool rowIn = row < fixedRows_ || (row >= topRow_ && row <= topRow_ + VisibleRowCount());
  if (!rowIn) return false;
  return col < fixedCols_ || col >= leftCol_;
}

TRect TAdvStringGrid::CellRect(int col, int row) const {
  // An empty rect means out of range, scrolled off to the left or above, or starting past the
  // client area.
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return TRect{};
  int x = 0;
  if (col < fixedCols_) {
    for (int c = 0; c < col; ++c) x += ColWidths(c) + gridLineWidth_;
  } else if (col >= leftCol_) {
    x = FixedWidth();
    for (int c = leftCol_; c < col; ++c) x += ColWidths(c) + gridLineWidth_;
  } else {
    return TRect{};
  }
  int y = 0;
  if (row < fixedRows_) {
    y = row * RowPitch();
  } else if (row >= topRow_) {
    y = FixedHeight() + (row - topRow_) * RowPitch();
  } else {
    return TRect{};
  }
  if (x >= ClientWidth() || y >= ClientHeight()) return TRect{};
  // The width excludes the grid line that the x steps above include.
  return TRect{x, y, x + ColWidths(col), y + defaultRowHeight_};
}

bool TAdvStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  if (x < 0 || y < 0 || x >= ClientWidth() || y >= ClientHeight()) return false;
  const int fixedHeight = FixedHeight();
  // Rows in the fixed band come straight from y; below it they count on from topRow_.
  row = y < fixedHeight ? y / RowPitch() : topRow_ + (y - fixedHeight) / RowPitch();
  if (row >= RowCount()) return false;
  int left = 0;
  for (int c = 0; c < ColCount(); ++c) {
    // On reaching the first scrollable column the loop jumps to leftCol_, skipping scrolled-off
    // columns; an x past the last column returns false.
    if (c == fixedCols_ && c < leftCol_) c = leftCol_;
    const int right = left + ColWidths(c) + gridLineWidth_;
    if (x < right) {
      col = c;
      return true;
    }
    left = right;
  }
  return false;
}

void TAdvStringGrid::MoveColumn(int fromIndex, int toIndex) {
  if (fromIndex == toIndex || fromIndex < 0 || toIndex < 0 || fromIndex >= ColCount() ||
      toIndex >= ColCount()) {
    return;
  }
  // Moves one element from fromIndex to toIndex and shifts the ones between by one: from 1 to 3 on
  // [a, b, c, d] gives [a, c, d, b].
  const auto rotate = [fromIndex, toIndex](auto& v) {
    const auto from = v.begin() + fromIndex;
    const auto to = v.begin() + toIndex;
    if (fromIndex < toIndex) {
      std::rotate(from, from + 1, to + 1);
    } else {
      std::rotate(to, from, from + 1);
    }
  };
  rotate(colWidths_);
  const auto reach = static_cast<std::size_t>(std::min(fromIndex, toIndex));
  for (auto& row : cells_) {
    // A row that stores nothing past the lower index has no cell that moves. Other rows are padded
    // to full width to rotate, then trimmed of trailing empties again.
    if (row.size() <= reach) continue;
    row.resize(colWidths_.size());
    rotate(row);
    while (!row.empty() && row.back().empty()) row.pop_back();
  }
  Invalidate();
  ColumnMoved(fromIndex, toIndex);
}

void TAdvStringGrid::TopLeftChanged() {
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TAdvStringGrid::ColumnMoved(int fromIndex, int toIndex) {
  if (OnColumnMoved) OnColumnMoved(this, fromIndex, toIndex);
}

// The handler gets row before col, in the order this method takes them.
void TAdvStringGrid::ClickCell(int row, int col) {
  if (OnClickCell) OnClickCell(this, row, col);
}

}  // namespace plevorin
