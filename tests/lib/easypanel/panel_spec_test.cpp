/*
 * Checks the bar-separated text spec of a panel: weight, minimum, maximum and an optional flag. It
 * covers how a raw spec is stored, how the full spec adds the title bar and constraint, how a
 * collapsed panel's height and spec are formed, and how the minimum is read back.
 */
#include "lib/easypanel/panel_spec.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(NormalizePanelSpec, StoresWeightMinimumAndTheRest) {
  struct Row {
    const char* name;
    const char* spec;
    const char* stored;
    int minHeight;
  };
  // A panel designed 150 high whose declared minimum is 120.
  const Row rows[] = {
      {"empty spec keeps the panel at its minimum", "", "0.1|120|120", 120},
      {"weight and minimum", "100|70", "100|70|", 70},
      {"weight alone: the design height is written", "80", "80|150|", 120},
      {"minimum not a number", "100|x|200", "100|150|200", 120},
      {"empty minimum", "100||200", "100|150|200", 120},
      {"maximum and flag kept as written", "30|30|60|f", "30|30|60|f", 30},
      {"minus one is a whole number", "1|-1", "1|-1|", -1},
      {"weight kept as written", "abc|20", "abc|20|", 20},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Traced: a missing or non-numeric minimum is written as the design height 150, while the
    // returned minimum falls back to the declared 120. An empty spec stores weight 0.1 with 120 as
    // both limits.
    const StoredPanelSpec stored = NormalizePanelSpec(row.spec, 150, 120);
    EXPECT_EQ(stored.spec, row.stored);
    EXPECT_EQ(stored.minHeight, row.minHeight);
  }
}

TEST(FullPanelSpec, ConstraintTitleBarAndFlag) {
  struct Row {
    const char* name;
    const char* spec;
    int constraint;
    int titleBar;
    bool fullOrSolo;
    const char* full;
  };
  const Row rows[] = {
      {"title bar added to the minimum", "100|70|", 0, 24, false, "100|94|"},
      {"title bar hidden", "100|70|", 0, 0, false, "100|70|"},
      {"constraint replaces the minimum", "100|70|", 50, 24, false, "100|74|"},
      {"title bar added to the maximum", "1|20|100", 0, 24, false, "1|44|124"},
      {"flag lets the full-height panel grow", "1|20|100|f", 0, 24, true, "1|44|"},
      {"flag alone does nothing for a normal panel", "1|20|100|f", 0, 24, false, "1|44|124"},
      {"full height without a flag keeps the maximum", "1|20|100", 0, 24, true, "1|44|124"},
      {"no limit stays no limit", "1|20|abc", 0, 24, false, "1|44|abc"},
      {"a registered panel without a spec", "0.1|60|60", 0, 24, false, "0.1|84|84"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The title bar height, 24 here, is added to the minimum, or to the constraint when that is
    // non-zero, and to a numeric maximum. The flag drops the maximum only for a full-height or
    // solo panel.
    EXPECT_EQ(FullPanelSpec({row.spec, row.constraint, row.titleBar, row.fullOrSolo}), row.full);
  }
}

TEST(CollapsedPanelSpec, HeightFromTitleBarOrButton) {
  EXPECT_EQ(CollapsedPanelHeight(24, 1, 6, 24), 26);
  // With a title bar the height is the title bar plus twice the second argument, 24 + 2 * 3 = 30.
  // With it hidden, the height is the larger of the last two arguments, as 30 against 24 shows.
  EXPECT_EQ(CollapsedPanelHeight(24, 3, 6, 24), 30);
  EXPECT_EQ(CollapsedPanelHeight(0, 1, 6, 24), 24) << "hidden title bar: never below 24";
  EXPECT_EQ(CollapsedPanelHeight(0, 1, 30, 24), 30);
  EXPECT_EQ(CollapsedPanelSpec(26, 24), "0.1|26|24");
}

TEST(SpecMinimum, ZeroWhenThereIsNone) {
  EXPECT_EQ(SpecMinimum("100|94|"), 94);
  EXPECT_EQ(SpecMinimum("0.1|26|24"), 26);
  EXPECT_EQ(SpecMinimum("100||"), 0);
  EXPECT_EQ(SpecMinimum("100"), 0);
  EXPECT_EQ(SpecMinimum(""), 0);
  EXPECT_EQ(SpecMinimum("1|-5|"), 0);
}

}  // namespace
}  // namespace plevorin
