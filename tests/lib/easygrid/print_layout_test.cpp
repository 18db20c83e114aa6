/*
 * Tests the print helpers. ScaleWidths stretches column widths to a page width in proportion, and
 * PaginateRows splits rows into pages that each repeat the header. A PrintPageT is a first and
 * last row index, both inclusive.
 */
#include "lib/easygrid/print_layout.h"

#include <gtest/gtest.h>

#include <numeric>

namespace plevorin {
namespace {

TEST(ScaleWidths, KeepsTheProportionsAndFillsTheTotal) {
  struct Row {
    const char* name;
    std::vector<std::int32_t> widths;
    std::int32_t total;
    std::vector<std::int32_t> scaled;
  };
  // Shares are truncated and the pixels left over go one each from the front: 100 over three ones
  // gives 33 each plus 1 to the first. Zero or negative widths keep 0, unless all are zero; then
  // the shares are equal.
  const Row rows[] = {
      {"none", {}, 500, {}},
      {"doubled", {50, 100, 150}, 600, {100, 200, 300}},
      {"remainder to the first", {1, 1, 1}, 100, {34, 33, 33}},
      {"zero width stays zero", {0, 10, 10}, 101, {0, 51, 50}},
      {"negative counts as zero", {-4, 10}, 30, {0, 30}},
      {"all zero: equal shares", {0, 0}, 9, {5, 4}},
      {"no room", {10, 20}, 0, {0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ScaleWidths(row.widths, row.total), row.scaled);
  }
}

TEST(PaginateRows, EveryPageLeavesRoomForTheHeader) {
  struct Row {
    const char* name;
    std::int32_t rows, rowHeight, headerHeight, pageHeight;
    std::vector<PrintPageT> pages;
  };
  // A page holds (pageHeight - headerHeight) / rowHeight rows, and at least one: (100 - 20) / 20
  // gives 4. With no rows there is still one page, whose last index is -1.
  const Row rows[] = {
      {"no rows: the header alone", 0, 20, 20, 1000, {{0, -1}}},
      {"one page", 3, 20, 20, 100, {{0, 2}}},
      {"exactly full", 4, 20, 20, 100, {{0, 3}}},
      {"two pages", 5, 20, 20, 100, {{0, 3}, {4, 4}}},
      {"a row taller than the page", 2, 500, 20, 100, {{0, 0}, {1, 1}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PaginateRows(row.rows, row.rowHeight, row.headerHeight, row.pageHeight), row.pages);
  }
  const auto many = PaginateRows(1000, 18, 20, 1000);
  ASSERT_EQ(many.size(), 19u);  // 54 rows a page
  EXPECT_EQ(many.front(), (PrintPageT{0, 53}));
  // (1000 - 20) / 18 gives 54 rows a page, so the nineteenth page starts at 18 * 54 = 972 and
  // holds the last 28 rows.
  EXPECT_EQ(many.back(), (PrintPageT{972, 999}));
}

}  // namespace
}  // namespace plevorin
