// The explorer grid's look and its column widths from size specs.
#include "ui/easygrid/grid_look.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/adv_string_grid.h"

namespace plevorin {
namespace {

// Returns every column's width, from left to right.
std::vector<int> Widths(const TAdvStringGrid& grid) {
  std::vector<int> widths;
  for (int c = 0; c < grid.ColCount(); ++c) widths.push_back(grid.ColWidths(c));
  return widths;
}

class GridLook : public testing::Test {
 protected:
  GridLook() {
    grid->SetScrollBars(TScrollStyle::ssNone);
    // No scroll bars and no fixed columns, so every column takes part in the spread.
    grid->SetFixedCols(0);
  }
  // A client width with room for `cells` pixels of cells and one line per column.
  void CellRoom(int cells) {
    grid->SetClientWidth(cells + grid->ColCount() * grid->GridLineWidth());
  }

  Owned<TAdvStringGrid> grid = MakeUnowned<TAdvStringGrid>();
};

TEST_F(GridLook, SetsTheExplorerLook) {
  grid->SetColCount(4);
  ApplyGridLook(*grid);
  EXPECT_EQ(grid->Bands(), (TGridBands{true, RGB(255, 254, 225), clWhite}));
  EXPECT_EQ(grid->Color(), clWhite);
  EXPECT_EQ(grid->Font().Color(), clBlack);
  EXPECT_TRUE(grid->Options().Has(TGridOption::goColSizing));
  EXPECT_TRUE(grid->Options().Has(TGridOption::goColMoving));
  EXPECT_TRUE(grid->Options().Has(TGridOption::goVertLine));
  EXPECT_TRUE(grid->EnhRowColMove());
  EXPECT_TRUE(grid->HintShowCells());
  EXPECT_TRUE(grid->HintShowLargeText());
  EXPECT_TRUE(grid->ScrollSynch());
  EXPECT_TRUE(grid->ScrollProportional());
  EXPECT_TRUE(grid->ShowHint());
  EXPECT_EQ(grid->ScrollBars(), TScrollStyle::ssVertical);
  EXPECT_EQ(grid->ScrollHints(), TScrollHintType::shVertical);
  EXPECT_TRUE(grid->MouseActions().SizeFixedCol);
  // The cell room is shared out, with the four widths differing by at most one pixel.
  const int cells = grid->ClientWidth() - 4 * grid->GridLineWidth();
  const std::vector<int> widths = Widths(*grid);
  EXPECT_EQ(widths[0] + widths[1] + widths[2] + widths[3], cells);
  EXPECT_LE(widths[0] - widths[3], 1);
}

TEST_F(GridLook, ColumnSpecsShareTheCellWidth) {
  struct Row {
    const char* name;
    int columns;
    int cells;
    const char* spec;
    std::vector<int> widths;
  };
  // Specs read weight, then minimum, then maximum. "maximum hands on": 10 of 20 would give 200,
  // but the cap is 50, so the other column takes 350. A missing spec leaves width 0. Minimums hold
  // even beyond the room, as with 20 out of 10.
  const Row rows[] = {
      {"five equal specs", 5, 503, "0.1|20,0.1|20,0.1|20,0.1|20,0.1|20", {101, 101, 101, 100, 100}},
      {"limits", 2, 400, "10|20|50,80", {45, 355}},
      {"maximum hands on", 2, 400, "10|20|50,10", {50, 350}},
      {"untidy commas", 2, 400, ",,10|20|50,,,80,", {45, 355}},
      {"fewer specs than columns", 3, 300, "1,1", {150, 150, 0}},
      {"minimums beyond the width", 2, 10, "0.1|20,80", {20, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    grid->SetColCount(row.columns);
    CellRoom(row.cells);
    ApplyGridColumnSpec(*grid, row.spec);
    EXPECT_EQ(Widths(*grid), row.widths);
  }
}

TEST_F(GridLook, SpreadLeavesFixedColumnsAlone) {
  grid->SetColCount(4);
  grid->SetFixedCols(1);
  grid->SetColWidths(0, 30);
  CellRoom(330);
  SpreadGridColumns(*grid);
  // 330 - 30 = 300 split over three columns gives 100 each. The fixed column keeps its 30.
  EXPECT_EQ(Widths(*grid), (std::vector<int>{30, 100, 100, 100}));
}

}  // namespace
}  // namespace plevorin
