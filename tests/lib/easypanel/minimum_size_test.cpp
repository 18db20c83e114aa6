/*
 * Checks the smallest client size of the main window, computed from the panel arrangement, the
 * panels' minimum heights, the layout, the column count and the margins. It then checks the text
 * key that names all of these and the cache that maps such keys to heights.
 */
#include "lib/easypanel/minimum_size.h"

#include <gtest/gtest.h>

#include <array>

namespace plevorin {
namespace {

// Each digit of an arrangement string picks a minimum from here, so "0" is the panel 94 high.
constexpr std::array<int, 4> kMinimums = {94, 44, 54, 54};

TEST(MinimumSize, TheMainWindow) {
  const PanelMargins margins;
  struct Row {
    const char* name;
    const char* arrangement;
    PanelLayout layout;
    int columns;
    int width, height;
  };
  const Row rows[] = {
      // 102 + 52 + 62 + 62 - 8 + 8 below the top margin.
      {"one column: the panels stacked", "3012", PanelLayout::HorizontalTop, 1, 265 + 8, 8 + 278},
      {"two columns: the taller column", "3012", PanelLayout::HorizontalTop, 2, 2 * 265 + 8,
       8 + 154},
      {"vertical stays stacked", "3012", PanelLayout::Vertical, 1, 265 + 8, 8 + 278},
      {"one panel", "0", PanelLayout::HorizontalTop, 2, 2 * 265 + 8, 8 + 94 + 8},
      {"nothing shown: the margins", "", PanelLayout::HorizontalTop, 2, 16, 16},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const bool any = row.arrangement[0] != '\0';
    // Width depends only on the columns, the 257 wide panel and whether anything is shown: 257
    // plus 8 per column, plus 8. Two columns give 538 even with one panel.
    EXPECT_EQ(MinimumClientWidth(row.columns, 257, any, margins), row.width);
    EXPECT_EQ(
        MinimumClientHeight(row.arrangement, kMinimums, row.layout, row.columns, 257, margins),
        row.height);
  }
}

TEST(MinHeightKey, NamesEverythingTheHeightDependsOn) {
  PanelMargins margins;
  margins.left = 5;
  margins.bottom = 3;
  EXPECT_EQ(MinHeightKey(kMinimums, {"llay", "Form1", 1, 19}, margins),
            "94|44|54|54||8,5,llay,Form1,notexists,1,8,5,8,3,8,0,0,19:");
  EXPECT_EQ(MinHeightKey({}, {"", "F", 2, 0}, PanelMargins{}),
            "|8,8,,F,notexists,2,8,8,8,8,8,0,0,0:");
}

TEST(MinimumHeightCache, FindsWhatWasAddedUnderTheWholeKey) {
  MinimumHeightCache cache;
  EXPECT_FALSE(cache.Find("94|44||8,8:"));
  cache.Add("94|44||8,8:", 160);
  cache.Add("94||8,8:", 110);
  // A second Add under a known key is ignored. Find matches only the whole key, so a missing
  // trailing colon or leading digit finds nothing. Entries lists key and value joined, in the
  // order added.
  cache.Add("94|44||8,8:", 999);
  EXPECT_EQ(cache.Find("94|44||8,8:"), 160) << "the first value stays";
  EXPECT_EQ(cache.Find("94||8,8:"), 110);
  EXPECT_FALSE(cache.Find("94|44||8,8"));
  EXPECT_FALSE(cache.Find("4|44||8,8:"));
  EXPECT_EQ(cache.Entries(), (std::vector<std::string>{"94|44||8,8:160", "94||8,8:110"}));
}

}  // namespace
}  // namespace plevorin
