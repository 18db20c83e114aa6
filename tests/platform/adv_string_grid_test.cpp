// The string grid: its size and cells, the view arithmetic the lazy fill relies on, scrolling by
// scroll bar, wheel and keys, clicks, range selection, column sizing and moving, and pixels.
#include "platform/adv_string_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "tests/support/picture_output.h"
#include "tests/support/pixels.h"

namespace plevorin {
namespace {

// Counts the repaint requests that reach the window.
class CountingGrid : public TAdvStringGrid {
 public:
  using TAdvStringGrid::TAdvStringGrid;
  // Counts only the Invalidate calls made outside a BeginUpdate/EndUpdate pair, so a test sees the
  // repaints that would reach the window; the base call still runs every time.
  int repaints = 0;
  void Invalidate() override {
    if (UpdateCount() == 0) ++repaints;
    TAdvStringGrid::Invalidate();
  }
};

// Each test starts from the same grid: three scrollable columns and 301 rows, where row 0 is the
// fixed header and each cell holds "col:row", so cell (2, 300) reads "2:300". The three handlers
// record top-row changes, clicked cells and column moves for the tests to compare.
class GridTest : public testing::Test {
 protected:
  GridTest() {
    grid.SetParent(form.get());
    grid.SetScrollBars(TScrollStyle::ssVertical);
    grid.SetColCount(3);
    grid.SetFixedCols(0);
    grid.SetRowCount(301);
    // Room for the header and exactly twenty rows, and a few pixels of the next.
    grid.SetClientHeight(21 * (grid.DefaultRowHeight() + grid.GridLineWidth()) + 5);
    grid.SetClientWidth(3 * 65);
    grid.OnTopLeftChanged = [this](TObject*) { ++topLeftChanges; };
    // OnClickCell passes the row before the column, so the records are (row, col), while ClickAt
    // takes (col, row).
    grid.OnClickCell = [this](TObject*, int row, int col) { clicks.emplace_back(row, col); };
    grid.OnColumnMoved = [this](TObject*, int from, int to) { moves.emplace_back(from, to); };
    for (int r = 0; r < grid.RowCount(); ++r) {
      for (int c = 0; c < 3; ++c) grid.SetCells(c, r, std::to_string(c) + ":" + std::to_string(r));
    }
  }

  // The middle of a cell in view, in client coordinates.
  [[nodiscard]] std::pair<int, int> Middle(int col, int row) const {
    // CellRect gives client coordinates and only fits a cell that is in view, so a test scrolls
    // first, as the click test does with SetTopRow(100).
    const TRect r = grid.CellRect(col, row);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // Press and release on the same point make a click on that cell; the shift state goes with both.
  void ClickAt(int col, int row, TShiftState shift = {}) {
    const auto [x, y] = Middle(col, row);
    SendMouseDown(grid, TMouseButton::mbLeft, x, y, shift);
    SendMouseUp(grid, TMouseButton::mbLeft, x, y, shift);
  }

  Owned<TForm> form = MakeUnowned<TForm>();
  CountingGrid& grid = Make<CountingGrid>(*form);
  int topLeftChanges = 0;
  std::vector<std::pair<int, int>> clicks;
  std::vector<std::pair<int, int>> moves;
};

TEST_F(GridTest, SizeRulesAndCells) {
  EXPECT_EQ(grid.Cells(2, 300), "2:300");
  EXPECT_EQ(grid.Cells(3, 0), "");
  EXPECT_EQ(grid.Cells(0, 301), "");
  EXPECT_EQ(grid.Cells(-1, 0), "");
  grid.SetCells(5, 5, "outside");
  EXPECT_EQ(grid.Cells(5, 5), "");
  grid.SetRowCount(10);
  grid.SetColCount(2);
  grid.SetRowCount(301);
  grid.SetColCount(3);
  EXPECT_EQ(grid.Cells(1, 9), "1:9");
  EXPECT_EQ(grid.Cells(2, 9), "");
  EXPECT_EQ(grid.Cells(0, 10), "");
  EXPECT_EQ(grid.ColWidths(2), grid.DefaultColWidth());
  grid.SetRowCount(0);
  grid.SetColCount(-3);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.FixedRows(), 0);
}

TEST_F(GridTest, ViewArithmeticTheLazyFillReliesOn) {
  // Twenty full rows fit below the header; the five extra pixels make a partial row that does not
  // count. The first scrollable row is 1 because row 0 is fixed.
  EXPECT_EQ(grid.VisibleRowCount(), 20);
  EXPECT_EQ(grid.TopRow(), 1);
  struct Row {
    const char* name;
    int asked;
    int top;
  };
  // The largest top row is the one whose view ends on the last row: 300 - 20 + 1 = 281. Requests
  // above it clamp there, and requests below the first scrollable row clamp to 1.
  const Row rows[] = {
      {"middle", 200, 200}, {"last full view", 281, 281}, {"beyond", 1000, 281},
      {"fixed row", 0, 1},  {"negative", -5, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    grid.SetTopRow(row.asked);
    EXPECT_EQ(grid.TopRow(), row.top);
  }
  EXPECT_EQ(topLeftChanges, 3);  // 200, 281 and 1; nothing where the top row stays
  grid.SetTopRow(250);
  grid.SetRowCount(101);  // fewer rows pull the top row back, and say so
  // With rows 0..100, the largest top row is 100 - 20 + 1 = 81; the two new changes are to 250 and
  // then to 81.
  EXPECT_EQ(grid.TopRow(), 81);
  EXPECT_EQ(topLeftChanges, 5);
  // The scroll bar keeps out of the client area; its width does not change with the rows.
  const int width = grid.ClientWidth();
  grid.SetRowCount(2);
  EXPECT_EQ(grid.ClientWidth(), width);
  grid.SetScrollBars(TScrollStyle::ssNone);
  // Removing the vertical scroll bar gives its 17 pixels back to the client width.
  EXPECT_EQ(grid.ClientWidth(), width + 17);
}

TEST_F(GridTest, ScrollBarWheelAndKeysMoveTheTopRow) {
  // Scroll bar positions count from the first scrollable row, so position 199 is top row 200.
  SendScrollBarPosition(grid, true, 199);
  EXPECT_EQ(grid.TopRow(), 200);
  EXPECT_EQ(topLeftChanges, 1);
  // A full notch of -120 scrolls down three rows; positive deltas scroll up.
  SendMouseWheel(grid, -120, 10, 50);
  EXPECT_EQ(grid.TopRow(), 203);
  SendMouseWheel(grid, 60, 10, 50);  // half a notch waits for the other half
  EXPECT_EQ(grid.TopRow(), 203);
  SendMouseWheel(grid, 60, 10, 50);
  EXPECT_EQ(grid.TopRow(), 200);

  grid.SetTopRow(1);
  // Keyboard navigation starts from cell (1, 1) in the first view.
  ClickAt(1, 1);
  struct Row {
    const char* name;
    std::uint16_t key;
    TShiftState shift;
    int row;
    int col;
    int top;
  };
  // Page Down moves the current row and the view by the 20 visible rows (row 2 to 22, top 1 to
  // 21). Ctrl+End lands on row 300 with top 281, the last full view. Up from 300 to 299 keeps the
  // top row because 299 is still in view.
  const Row rows[] = {
      {"down", VK_DOWN, {}, 2, 1, 1},
      {"page down", VK_NEXT, {}, 22, 1, 21},
      {"page up", VK_PRIOR, {}, 2, 1, 1},
      {"end goes to the last column", VK_END, {}, 2, 2, 1},
      {"ctrl end goes to the last row", VK_END, TShiftFlag::ssCtrl, 300, 2, 281},
      {"home goes to the first column", VK_HOME, {}, 300, 0, 281},
      {"up", VK_UP, {}, 299, 0, 281},
      {"right", VK_RIGHT, {}, 299, 1, 281},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SendKey(grid, row.key, '\0', row.shift);
    EXPECT_EQ(grid.Row(), row.row);
    EXPECT_EQ(grid.Col(), row.col);
    EXPECT_EQ(grid.TopRow(), row.top);
  }
  // With this setting, Home and End move between the first scrollable row and the last row and
  // leave the column as it is.
  grid.Navigation().HomeEndKey = THomeEndAction::heFirstLastRow;
  SendKey(grid, VK_HOME, '\0');
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.TopRow(), 1);
  SendKey(grid, VK_END, '\0');
  EXPECT_EQ(grid.Row(), 300);
  EXPECT_EQ(grid.Col(), 1);
}

TEST_F(GridTest, ScrollSynchFollowsTheDraggedThumb) {
  SendScrollBarDrag(grid, true, 49);
  EXPECT_EQ(grid.TopRow(), 1);  // only when the thumb is let go
  SendScrollBarPosition(grid, true, 49);
  EXPECT_EQ(grid.TopRow(), 50);
  // With synch on, the top row follows the thumb while it is dragged, and the release at the same
  // position changes nothing more.
  grid.SetScrollSynch(true);
  SendScrollBarDrag(grid, true, 99);
  EXPECT_EQ(grid.TopRow(), 100);
  SendScrollBarPosition(grid, true, 99);
  EXPECT_EQ(grid.TopRow(), 100);
}

TEST_F(GridTest, ClicksReportTheCellHeaderIncluded) {
  ClickAt(2, 0);
  ClickAt(1, 5);
  grid.SetTopRow(100);
  ClickAt(0, 100);
  // Clicks report (row, col), so ClickAt(2, 0) on the header gives {0, 2}; row 100 can be clicked
  // only after it is scrolled into view.
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 2}, {5, 1}, {100, 0}}));
  // A press on one cell released on another is no click.
  const auto [x1, y1] = Middle(0, 101);
  const auto [x2, y2] = Middle(0, 104);
  SendMouseDown(grid, TMouseButton::mbLeft, x1, y1);
  // The move carries the left-button flag, as a drag does, so the grid sees a drag from row 101 to
  // row 104.
  SendMouseMove(grid, x2, y2, TShiftFlag::ssLeft);
  SendMouseUp(grid, TMouseButton::mbLeft, x2, y2);
  EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(GridTest, RangesBySelectingWithMouseAndShift) {
  const auto [x1, y1] = Middle(0, 2);
  const auto [x2, y2] = Middle(1, 5);
  SendMouseDown(grid, TMouseButton::mbLeft, x1, y1);
  SendMouseMove(grid, x2, y2, TShiftFlag::ssLeft);
  SendMouseUp(grid, TMouseButton::mbLeft, x2, y2);
  // TGridRect lists left, top, right and bottom: the drag from (0, 2) to (1, 5) selects columns
  // 0..1 of rows 2..5.
  EXPECT_EQ(grid.Selection(), (TGridRect{0, 2, 1, 5}));
  // Shift with an arrow key moves the far corner, here the bottom from 5 to 6, and keeps the
  // anchor at (0, 2).
  SendKey(grid, VK_DOWN, '\0', TShiftFlag::ssShift);
  EXPECT_EQ(grid.Selection(), (TGridRect{0, 2, 1, 6}));
  // A shift click puts the far corner on the clicked cell, even above the old one, so the block
  // shrinks to rows 2..3 and widens to column 2.
  ClickAt(2, 3, TShiftFlag::ssShift);
  EXPECT_EQ(grid.Selection(), (TGridRect{0, 2, 2, 3}));
  ClickAt(2, 8);
  EXPECT_EQ(grid.Selection(), (TGridRect{2, 8, 2, 8}));
  TGridOptions single = grid.Options();
  // Without range selection, a shift click selects only the clicked cell.
  grid.SetOptions(single.Exclude(TGridOption::goRangeSelect));
  ClickAt(0, 4, TShiftFlag::ssShift);
  EXPECT_EQ(grid.Selection(), (TGridRect{0, 4, 0, 4}));
}

TEST_F(GridTest, HeaderDragsSizeAndMoveColumns) {
  TGridOptions options = grid.Options();
  grid.SetOptions(options.Include(TGridOption::goColSizing).Include(TGridOption::goColMoving));
  // Sizing: the border between columns 0 and 1 dragged 20 pixels to the right.
  const TRect first = grid.CellRect(0, 0);
  // A press exactly on the right border of header cell 0 starts sizing, not a click.
  SendMouseDown(grid, TMouseButton::mbLeft, first.Right, 5);
  SendMouseMove(grid, first.Right + 20, 5, TShiftFlag::ssLeft);
  SendMouseUp(grid, TMouseButton::mbLeft, first.Right + 20, 5);
  // 84 is the width before the drag plus the 20 pixels dragged; the sizing drag reports no click.
  EXPECT_EQ(grid.ColWidths(0), 84);
  EXPECT_TRUE(clicks.empty());
  // Moving: header 0 dropped onto column 2; cells and width travel along.
  const auto [x0, y0] = Middle(0, 0);
  const auto [x2, y2] = Middle(2, 0);
  SendMouseDown(grid, TMouseButton::mbLeft, x0, y0);
  // The first small move starts the column drag, and the second carries it over column 2.
  SendMouseMove(grid, x0 + 10, y0, TShiftFlag::ssLeft);
  SendMouseMove(grid, x2, y2, TShiftFlag::ssLeft);
  SendMouseUp(grid, TMouseButton::mbLeft, x2, y2);
  EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{0, 2}}));
  EXPECT_TRUE(clicks.empty());
  // Column 0 is taken out and put in at index 2, so the old columns 1 and 2 each shift left by
  // one.
  EXPECT_EQ(grid.Cells(0, 7), "1:7");
  EXPECT_EQ(grid.Cells(1, 7), "2:7");
  EXPECT_EQ(grid.Cells(2, 7), "0:7");
  EXPECT_EQ(grid.ColWidths(2), 84);
  // A move from code also reports OnColumnMoved, and moving index 2 back to 0 restores every
  // column.
  grid.MoveColumn(2, 0);
  EXPECT_EQ(grid.Cells(0, 300), "0:300");
  EXPECT_EQ(moves.back(), (std::pair<int, int>{2, 0}));
  // Without the options a header drag is a click.
  grid.SetOptions(options.Exclude(TGridOption::goColSizing).Exclude(TGridOption::goColMoving));
  SendMouseDown(grid, TMouseButton::mbLeft, x0, y0);
  SendMouseMove(grid, x0 + 3, y0, TShiftFlag::ssLeft);
  SendMouseUp(grid, TMouseButton::mbLeft, x0 + 3, y0);
  EXPECT_EQ(moves.size(), 2u);
  // The 3-pixel drag stays on header cell 0, so without the options it counts as a click on (0,
  // 0).
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(GridTest, UpdatesBetweenBeginAndEndRepaintOnce) {
  grid.repaints = 0;
  grid.BeginUpdate();
  // Each write would invalidate, but CountingGrid counts none while the update count is above
  // zero.
  for (int c = 0; c < 3; ++c) grid.SetCells(c, 1, "new");
  EXPECT_EQ(grid.repaints, 0);
  grid.EndUpdate();
  EXPECT_EQ(grid.repaints, 1);
  // Neither a write to a row out of view (row 200 while rows 1..20 show) nor a write of the value
  // a cell already holds asks for a repaint.
  grid.SetCells(0, 200, "out of view");
  grid.SetCells(0, 1, "new");
  EXPECT_EQ(grid.repaints, 1);
}

TEST_F(GridTest, HintShowsTheTextThatDoesNotFit) {
  grid.SetShowHint(true);
  grid.SetHintShowCells(true);
  grid.SetHintShowLargeText(true);
  grid.SetCells(1, 3, "a text far too long for a column sixty-four pixels wide");
  const auto [x1, y1] = Middle(1, 3);
  SendMouseMove(grid, x1, y1);
  EXPECT_EQ(grid.Hint(), grid.Cells(1, 3));
  const auto [x2, y2] = Middle(1, 4);
  SendMouseMove(grid, x2, y2);
  // "1:4" fits its column, so large-text mode shows no hint.
  EXPECT_EQ(grid.Hint(), "");
  grid.SetHintShowLargeText(false);
  SendMouseMove(grid, x2, y2);
  // With large-text mode off, the hint shows the cell's text whether or not it fits.
  EXPECT_EQ(grid.Hint(), "1:4");
}

TEST_F(GridTest, PaintsBandsLinesAndTheFixedRow) {
  grid.SetBands(TGridBands{true, RGB(255, 254, 225), clWhite});
  // Row 2 is emptied so that its sample pixels see only the band colour.
  for (int c = 0; c < 3; ++c) grid.SetCells(c, 2, "");
  TBitmap b(grid.ClientWidth(), grid.ClientHeight());
  grid.Paint(b.Canvas());
  SaveTestPicture(b, "adv_string_grid_bands");
  // One row plus its grid line: row n starts at y = n * pitch, counting the header as row 0.
  const int pitch = grid.DefaultRowHeight() + grid.GridLineWidth();
  // The empty cells of row 2 show their band; rows 1 and 3 the other one.
  const int cellRight = grid.ColWidths(0);
  // cellRight - 3 lies inside column 0, three pixels left of its vertical line at x = cellRight.
  // By these checks, even rows take white and odd rows the light yellow.
  EXPECT_EQ(b.Pixel(cellRight - 3, 2 * pitch + 3), clWhite);
  EXPECT_EQ(b.Pixel(cellRight - 3, 1 * pitch + 1), RGB(255, 254, 225));
  EXPECT_EQ(b.Pixel(cellRight - 3, 3 * pitch + 1), RGB(255, 254, 225));
  EXPECT_EQ(b.Pixel(cellRight, 2 * pitch + 3), clSilver);
  // The horizontal line under row 2 comes right after its DefaultRowHeight pixels.
  EXPECT_EQ(b.Pixel(5, 2 * pitch + grid.DefaultRowHeight()), clSilver);
  // The fixed header uses the button-face colour and gray lines instead of silver.
  EXPECT_EQ(b.Pixel(cellRight - 3, 2), ColorToRGB(clBtnFace));
  EXPECT_EQ(b.Pixel(cellRight, 2), clGray);
  // Text in the header and in row 1.
  int dark = 0;
  // Scans header cell 0 for black pixels; more than ten means a caption was drawn.
  for (int y = 0; y < grid.DefaultRowHeight(); ++y) {
    for (int x = 0; x < cellRight; ++x) dark += b.Pixel(x, y) == clBlack ? 1 : 0;
  }
  EXPECT_GT(dark, 10);
  // Without vertical lines the band runs through the line's place.
  TGridOptions options = grid.Options();
  grid.SetOptions(options.Exclude(TGridOption::goVertLine));
  grid.Paint(b.Canvas());
  EXPECT_EQ(b.Pixel(cellRight, 2 * pitch + 3), clWhite);
  // The header keeps its gray line even without goVertLine.
  EXPECT_EQ(b.Pixel(cellRight, 2), clGray);
  // Scrolled, row 200 is the first below the header and keeps its own band.
  grid.SetTopRow(200);
  grid.Paint(b.Canvas());
  // Row 200 sits at y = pitch on screen yet takes the even-row white, so the band follows the row
  // number, not the screen position.
  EXPECT_EQ(b.Pixel(cellRight - 3, pitch + 1), clWhite);
}

TEST_F(GridTest, PaintsTheSelectedBlockAndWhereADraggedColumnLands) {
  // The corners are given in reverse, (1, 3) to (0, 2), but the painted block still covers columns
  // 0..1 of rows 2..3.
  grid.SetSelection(TGridRect{1, 3, 0, 2});
  TBitmap b(grid.ClientWidth(), grid.ClientHeight());
  grid.Paint(b.Canvas());
  const TColor highlight = ColorToRGB(clHighlight);
  EXPECT_EQ(b.Pixel(grid.CellRect(0, 2).Left + 1, grid.CellRect(0, 2).Top + 1), highlight);
  EXPECT_EQ(b.Pixel(grid.CellRect(1, 3).Right - 2, grid.CellRect(1, 3).Bottom - 2), highlight);
  EXPECT_NE(b.Pixel(grid.CellRect(2, 2).Left + 1, grid.CellRect(2, 2).Top + 1), highlight);
  grid.SetSelection(TGridRect{0, 1, 0, 1});

  TGridOptions options = grid.Options();
  grid.SetOptions(options.Include(TGridOption::goColMoving));
  const auto [x0, y0] = Middle(0, 0);
  const auto [x2, y2] = Middle(2, 0);
  // The drop mark for a column dragged onto column 2 is drawn at that column's right edge.
  const int landing = grid.CellRect(2, 0).Right;
  for (bool marked : {false, true}) {
    SCOPED_TRACE(marked);
    grid.SetEnhRowColMove(marked);
    SendMouseDown(grid, TMouseButton::mbLeft, x0, y0);
    SendMouseMove(grid, x2, y2, TShiftFlag::ssLeft);
    grid.Paint(b.Canvas());
    // EnhRowColMove decides whether the landing mark is painted in the highlight colour while the
    // drag is held.
    EXPECT_EQ(b.Pixel(landing, 100) == highlight, marked);
    // Releasing on the starting header cell drops nothing, so no OnColumnMoved fires in either
    // pass.
    SendMouseUp(grid, TMouseButton::mbLeft, x0, y0);  // dropped where it came from
  }
  SaveTestPicture(b, "adv_string_grid_drop_mark");
  EXPECT_TRUE(moves.empty());
}

}  // namespace
}  // namespace plevorin
