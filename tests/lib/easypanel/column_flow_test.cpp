/*
 * Tests the two steps of panel column layout. FlowColumns groups the arranged panels into columns
 * from their minimum heights and the area's width. PlaceColumns turns such a grouping into pixel
 * rectangles using each panel's size spec. A grouping is a code string like the arrangement, with
 * "." between columns. The fixtures copy a main window of four panels with 8-pixel margins and
 * gaps, so the expected numbers can be traced by hand.
 */
#include "lib/easypanel/column_flow.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace plevorin {

// Lets gtest print a PanelPlace readably when a placement comparison fails.
void PrintTo(const PanelPlace& p, std::ostream* os) {
  *os << "panel " << p.index << " at " << p.left << "," << p.top << " size " << p.width << "x"
      << p.height;
}

namespace {

// The main window: Panel1 to Panel4 with their effective minimums and specs, arranged
// "panel4,panel1,panel2,panel3", in a client area of 778 x 631 above a 19-pixel status bar.
constexpr std::array<int, 4> kMinimums = {94, 44, 54, 54};
// Specs read weight|minimum|maximum, as the capped specs further down show; an empty maximum sets
// no cap.
const std::array<std::string, 4> kSpecs = {"100|94|", "100|44|", "100|54|", "30|54|"};
// The codes of panel4, panel1, panel2 and panel3, the order ArrangementCodes gives for that list.
constexpr const char* kArrangement = "3012";
constexpr int kColumnWidth = 257;

FlowArea MainWindow(int width) {
  // The height passed is the client area less the status bar: 631 - 19 = 612.
  return FlowArea{width, 631 - 19, kColumnWidth};
}

TEST(FlowColumns, TheMainWindow) {
  const ColumnFlow flow = FlowColumns(kArrangement, kMinimums, PanelLayout::HorizontalTop,
                                      MainWindow(778), PanelMargins{});
  // Panels 0 and 1 share the first column and 3 and 2 the second. The taller column needs 94 + 44
  // plus a gap after each, 154 of the 604 available.
  EXPECT_EQ(flow.grouping, "01.32");
  EXPECT_EQ(flow.groupCount, 2);
  EXPECT_EQ(flow.availableHeight, 604);
  EXPECT_EQ(flow.requiredHeight, 94 + 8 + 44 + 8);
  EXPECT_EQ(flow.spareHeight, 604 - 154);
}

TEST(FlowColumns, GroupingByWidthAndLayout) {
  struct Row {
    const char* name;
    PanelLayout layout;
    int width;
    const char* grouping;
  };
  // Two columns of 257 fit from 8 + 257 + 8 + 257 + 8 = 538 pixels. One pixel less leaves one
  // column ordered by minimum, largest first, with the tie of panels 3 and 2 kept in arrangement
  // order. A vertical layout keeps the arrangement as it is.
  const Row rows[] = {
      {"two columns fit from 538 pixels", PanelLayout::HorizontalTop, 538, "01.32"},
      {"narrower: one column, largest minimum first, ties in arrangement order",
       PanelLayout::HorizontalTop, 537, "0321"},
      {"too narrow for one column still gets one", PanelLayout::HorizontalTop, 10, "0321"},
      {"room for more columns than panels", PanelLayout::HorizontalTop, 5000, "0.3.2.1"},
      {"bottom-aligned groups alike", PanelLayout::HorizontalBottom, 778, "01.32"},
      {"vertical: arrangement order in one column", PanelLayout::Vertical, 5000, "3012"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(
        FlowColumns(kArrangement, kMinimums, row.layout, MainWindow(row.width), PanelMargins{})
            .grouping,
        row.grouping);
  }
}

TEST(FlowColumns, EveryPanelIsPlacedWhateverItsMinimum) {
  struct Row {
    const char* name;
    std::vector<int> minimums;
    const char* arrangement;
    const char* grouping;
  };
  // At width 2000 with 100-pixel columns every panel could have a column of its own, so the
  // grouping rests on the minimums alone. Panels with minimums of 0 or less are still placed.
  const Row rows[] = {
      {"all zero: one column, since its total stays the smallest", {0, 0, 0}, "012", "012"},
      {"zero beside a real minimum", {0, 30, 0}, "012", "1.02"},
      {"negative minimums", {-5, 20, -1}, "210", "1.20"},
      {"codes that name no panel are ignored", {10, 10}, "0.1", "0.1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ColumnFlow flow = FlowColumns(row.arrangement, row.minimums, PanelLayout::HorizontalTop,
                                        FlowArea{2000, 600, 100}, PanelMargins{});
    EXPECT_EQ(flow.grouping, row.grouping);
  }
}

TEST(FlowColumns, NothingToShow) {
  const ColumnFlow flow =
      FlowColumns("", kMinimums, PanelLayout::HorizontalTop, MainWindow(778), PanelMargins{});
  EXPECT_EQ(flow.grouping, "");
  EXPECT_EQ(flow.groupCount, 0);
  EXPECT_EQ(flow.requiredHeight, 0);
  // With nothing to place, the whole available height is spare.
  EXPECT_EQ(flow.spareHeight, 604);
}

TEST(FlowColumns, ZeroColumnWidthAndGapStillEnds) {
  PanelMargins margins;
  margins.gap = 0;
  // Zero column width and zero gap would let any number of columns fit; the flow still ends, with
  // one panel per column.
  const ColumnFlow flow = FlowColumns("012", std::array{5, 6, 7}, PanelLayout::HorizontalTop,
                                      FlowArea{100, 100, 0}, margins);
  EXPECT_EQ(flow.grouping, "2.1.0");
}

TEST(PlaceColumns, TheMainWindowStretched) {
  // The fields read width, height, column width, stretch and bottom alignment, as the tests below
  // vary the last two.
  const PlacementArea area{778, 604, kColumnWidth, true, false};
  // Stretched, the two columns split 778 - 3 * 8 = 754 as 377 each, and each column has 604 - 8 -
  // 8 = 588 of height. In the first, equal weights give 294 each. In the second, weights 30 and
  // 100 give 135 and 452, and the pixel left over goes to panel 3.
  const std::vector<PanelPlace> expected = {
      {0, 8, 8, 377, 294}, {1, 8, 310, 377, 294}, {3, 393, 8, 377, 136}, {2, 393, 152, 377, 452}};
  EXPECT_EQ(PlaceColumns("01.32", kSpecs, kMinimums, area, PanelMargins{}), expected);
}

TEST(PlaceColumns, ColumnsOfTheirOwnWidthWithoutStretch) {
  const PlacementArea area{778, 604, kColumnWidth, false, false};
  const std::vector<PanelPlace> places =
      PlaceColumns("0.1.2", kSpecs, kMinimums, area, PanelMargins{});
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0].left, 8);
  // Without stretch each column keeps kColumnWidth, and columns step by that width plus the gap.
  EXPECT_EQ(places[1].left, 8 + 257 + 8);
  EXPECT_EQ(places[2].left, 8 + 2 * (257 + 8));
  for (const PanelPlace& p : places) EXPECT_EQ(p.width, kColumnWidth);
}

TEST(PlaceColumns, BottomAlignmentDiffersOnlyWhenMaximumsStopAColumn) {
  const std::array<std::string, 2> capped = {"1|20|100", "1|20|100"};
  const std::array<std::string, 2> filling = {"1|20|", "1|20|"};
  const std::array<int, 2> minimums = {20, 20};
  struct Row {
    const char* name;
    const std::array<std::string, 2>& specs;
    bool bottom;
    int firstTop, secondTop, height;
  };
  // Capped at 100, bottom alignment ends the second panel at 504 + 100 = 604, one margin above
  // 612; top alignment starts at 8 and then 8 + 100 + 8 = 116. Filling panels take 294 each,
  // leaving nothing to align.
  const Row rows[] = {
      {"hortop, capped", capped, false, 8, 116, 100},
      {"horbot, capped: the column ends at the bottom margin", capped, true, 396, 504, 100},
      {"hortop, filling", filling, false, 8, 310, 294},
      {"horbot, filling: the same as hortop", filling, true, 8, 310, 294},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PlacementArea area{778, 604, 100, true, row.bottom};
    const std::vector<PanelPlace> places =
        PlaceColumns("01", row.specs, minimums, area, PanelMargins{});
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].top, row.firstTop);
    EXPECT_EQ(places[1].top, row.secondTop);
    EXPECT_EQ(places[1].height, row.height);
    // Whatever the alignment, a panel's bottom plus the 8-pixel margin stays within 612.
    EXPECT_EQ(places[1].top + places[1].height + 8 <= 612, true);
  }
}

TEST(PlaceColumns, EmptyGroupingPlacesNothing) {
  EXPECT_TRUE(
      PlaceColumns("", kSpecs, kMinimums, PlacementArea{778, 604, 257, true, false}, PanelMargins{})
          .empty());
}

}  // namespace
}  // namespace plevorin
