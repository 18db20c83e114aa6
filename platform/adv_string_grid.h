// TAdvStringGrid: a grid of text cells that the window layer draws itself. Fixed rows and
// columns stay at the top and left while the others scroll; rows all have one height, so the top
// row, the rows in view and the scroll range are plain arithmetic at any row count. The person
// scrolls with the wheel, the scroll bars and the keyboard, selects ranges, sizes columns by
// dragging their header border and moves them by dragging their header.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/custom_control.h"
#include "platform/events.h"
#include "platform/grid_types.h"
#include "platform/scroll_style.h"

namespace plevorin {

class GridScrollBars;

class TAdvStringGrid : public TCustomControl {
 public:
  explicit TAdvStringGrid(TComponent* owner);
  ~TAdvStringGrid() override;

  // At least 1 each; the fixed rows (columns) shrink to leave one scrolling row (column). Cells
  // of rows and columns that go are dropped. Never throws.
  [[nodiscard]] int ColCount() const { return static_cast<int>(colWidths_.size()); }
  void SetColCount(int count);
  [[nodiscard]] int RowCount() const { return static_cast<int>(cells_.size()); }
  void SetRowCount(int count);
  // At most ColCount - 1 (RowCount - 1).
  [[nodiscard]] int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int count);
  [[nodiscard]] int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int count);

  // "" outside the grid; the reference lives until the cell is written or removed.
  [[nodiscard]] const std::string& Cells(int col, int row) const;
  // Ignored outside the grid. Only an empty cell takes no memory, so a grid of a million rows
  // costs what its written cells hold.
  void SetCells(int col, int row, std::string_view text);

  [[nodiscard]] int ColWidths(int col) const;
  void SetColWidths(int col, int width);
  // Sets every column to the width; new columns get it too.
  [[nodiscard]] int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int width);
  [[nodiscard]] int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int height);
  // The lines lie to the right of and below each cell, inside the row and column pitch.
  [[nodiscard]] int GridLineWidth() const { return gridLineWidth_; }
  void SetGridLineWidth(int width);

  // The first scrolling row (column) in view. Values are kept between the first scrolling row
  // and the last top row that still fills the view; a change fires OnTopLeftChanged.
  [[nodiscard]] int TopRow() const { return topRow_; }
  void SetTopRow(int row);
  [[nodiscard]] int LeftCol() const { return leftCol_; }
  void SetLeftCol(int col);
  // Scrolling rows that fit wholly below the fixed rows, whether or not the grid has that many.
  [[nodiscard]] int VisibleRowCount() const;
  // Scrolling columns from LeftCol on that fit wholly beside the fixed columns (at least 1 when
  // any is in view).
  [[nodiscard]] int VisibleColCount() const;

  // The current cell and the selected block (which holds it); moving the current cell scrolls
  // it into view.
  [[nodiscard]] int Row() const { return row_; }
  void SetRow(int row);
  [[nodiscard]] int Col() const { return col_; }
  void SetCol(int col);
  [[nodiscard]] TGridRect Selection() const { return selection_; }
  void SetSelection(TGridRect selection);

  // A scroll bar that the style asks for is always there (disabled while everything fits), so
  // that the client width does not change with the number of rows.
  [[nodiscard]] TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle style);
  [[nodiscard]] const TGridBands& Bands() const { return bands_; }
  void SetBands(const TGridBands& bands);
  [[nodiscard]] TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions options);
  [[nodiscard]] TColor FixedColor() const { return fixedColor_; }
  void SetFixedColor(TColor color);

  // Settings without a drawing of their own: cells always show their text as plain text, and
  // the grid has no cell editor.
  [[nodiscard]] bool EnableHTML() const { return enableHTML_; }
  void SetEnableHTML(bool on) { enableHTML_ = on; }
  [[nodiscard]] bool EditWithTags() const { return editWithTags_; }
  void SetEditWithTags(bool on) { editWithTags_ = on; }
  // The scroll bar's thumb always shows the share of the rows in view.
  [[nodiscard]] bool ScrollProportional() const { return scrollProportional_; }
  void SetScrollProportional(bool on) { scrollProportional_ = on; }
  // Moving columns always shows where the column will land.
  [[nodiscard]] bool EnhRowColMove() const { return enhRowColMove_; }
  void SetEnhRowColMove(bool on) { enhRowColMove_ = on; }
  // The scroll bars keep the desktop's look whatever the type.
  [[nodiscard]] TScrollType ScrollType() const { return scrollType_; }
  void SetScrollType(TScrollType type) { scrollType_ = type; }

  [[nodiscard]] TGridNavigation& Navigation() { return navigation_; }
  [[nodiscard]] TGridMouseActions& MouseActions() { return mouseActions_; }
  // With ShowHint: the hint over a cell is its text (HintShowCells), only when the text does not
  // fit the cell (HintShowLargeText).
  [[nodiscard]] bool HintShowCells() const { return hintShowCells_; }
  void SetHintShowCells(bool on) { hintShowCells_ = on; }
  [[nodiscard]] bool HintShowLargeText() const { return hintShowLargeText_; }
  void SetHintShowLargeText(bool on) { hintShowLargeText_ = on; }
  // true: the grid scrolls while a scroll bar's thumb is dragged; false: when it is let go.
  [[nodiscard]] bool ScrollSynch() const { return scrollSynch_; }
  void SetScrollSynch(bool on);
  // A hint with the row (column) a dragged thumb would show.
  [[nodiscard]] TScrollHintType ScrollHints() const { return scrollHints_; }
  void SetScrollHints(TScrollHintType hints);

  // Changes in between are painted once, at the last EndUpdate.
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();
  [[nodiscard]] int UpdateCount() const { return updateCount_; }

  // The cell's rectangle in client coordinates; empty when the cell is out of view.
  [[nodiscard]] TRect CellRect(int col, int row) const;
  // The cell at a client point; false outside every cell.
  bool MouseToCell(int x, int y, int& col, int& row) const;
  // Moves column `fromIndex` with its cells and width to `toIndex`, the columns between shift
  // over; then OnColumnMoved. Nothing for equal or invalid indexes.
  void MoveColumn(int fromIndex, int toIndex);

  TNotifyEvent OnTopLeftChanged;
  TMovedEvent OnColumnMoved;
  TClickCellEvent OnClickCell;

  void Paint(TCanvas& canvas) override;
  void PaintBorder(TCanvas& canvas) override;
  void Invalidate() override;
  [[nodiscard]] TRect NonClientInsets() const override;

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool MouseWheel(TShiftState shift, int wheelDelta, int x, int y) override;
  void KeyDown(std::uint16_t& key, TShiftState shift) override;

 protected:
  void BoundsResized() override;
  virtual void TopLeftChanged();
  virtual void ColumnMoved(int fromIndex, int toIndex);
  virtual void ClickCell(int row, int col);

 private:
  // Space between a cell's edges and its text.
  static constexpr int kTextMargin = 2;
  // A drag that started on a header: sizing a column by its border, or moving it.
  enum class Drag { None, Selecting, Sizing, MovePending, Moving };

  [[nodiscard]] int RowPitch() const { return defaultRowHeight_ + gridLineWidth_; }
  [[nodiscard]] int FixedHeight() const { return fixedRows_ * RowPitch(); }
  [[nodiscard]] int FixedWidth() const;
  [[nodiscard]] int MaxTopRow() const;
  [[nodiscard]] int MaxLeftCol() const;
  // The column whose right border lies within a few pixels of x on a header row; -1 for none.
  [[nodiscard]] int SizingColumnAt(int x, int y) const;
  // The scrolling column under x while a column is dragged, kept within the scrolling ones.
  [[nodiscard]] int DropColumnAt(int x) const;
  [[nodiscard]] bool CellInView(int col, int row) const;
  void ClampView(bool report);
  void SyncScrollBars();
  void PlaceScrollBars();
  void Scrolled(bool vertical, int position);
  void MoveCurrent(int col, int row, bool extend);
  void UpdateCellHint(int x, int y);
  void PaintCell(TCanvas& canvas, int col, int row, const TRect& rect);

  // Row-major; a row's vector holds its columns up to the last written one.
  std::vector<std::vector<std::string>> cells_;
  std::vector<int> colWidths_;
  int fixedCols_ = 1;
  int fixedRows_ = 1;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  int gridLineWidth_ = 1;
  int topRow_ = 1;
  int leftCol_ = 1;
  int row_ = 1;
  int col_ = 1;
  TGridRect selection_{1, 1, 1, 1};
  TScrollStyle scrollBars_ = TScrollStyle::ssBoth;
  TGridBands bands_;
  TGridOptions options_ = TGridOptions(TGridOption::goFixedVertLine) |
                          TGridOption::goFixedHorzLine | TGridOption::goVertLine |
                          TGridOption::goHorzLine | TGridOption::goRangeSelect;
  TColor fixedColor_ = clBtnFace;
  bool enableHTML_ = false;
  bool editWithTags_ = false;
  bool scrollProportional_ = false;
  bool enhRowColMove_ = false;
  TScrollType scrollType_ = TScrollType::ssNormal;
  TGridNavigation navigation_;
  TGridMouseActions mouseActions_;
  bool hintShowCells_ = false;
  bool hintShowLargeText_ = false;
  bool scrollSynch_ = false;
  TScrollHintType scrollHints_ = TScrollHintType::shNone;
  int updateCount_ = 0;
  bool paintPending_ = false;

  Drag drag_ = Drag::None;
  int dragCol_ = -1;    // the column sized or moved
  int dragStartX_ = 0;  // where a move began
  int dropCol_ = -1;    // where a moved column would land
  int pressCol_ = -1;   // the cell a click began on
  int pressRow_ = -1;
  int wheelRest_ = 0;  // wheel turns below one step, kept for the next turn
  std::unique_ptr<GridScrollBars> bars_;
};

}  // namespace plevorin
