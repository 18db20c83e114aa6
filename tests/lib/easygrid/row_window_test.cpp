/*
 * Tests PlanRowWindow, which decides which record rows to fill and which to empty when a grid's
 * visible window moves. From the wanted window, the record count and the window loaded before, it
 * plans one fill run clipped to the records and two clear runs. The clear runs cover loaded rows
 * above and below that the new window left. Rows are 1-based, and a run whose first exceeds its
 * last is empty.
 */
#include "lib/easygrid/row_window.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(PlanRowWindow, FillsTheWindowAndEmptiesOnlyWhatLeftIt) {
  struct Row {
    const char* name;
    int from, to, count, loadedFrom, loadedTo;
    RowRunT fill, clearAbove, clearBelow;
  };
  // {1, 0} is the empty run; for clear runs only emptiness is compared when a run is empty.
  const RowRunT none{1, 0};
  // The whole new window is filled, even rows already loaded. Scrolling up by ten fills 190 to 261
  // and clears only 262 to 271, the part of 200 to 271 below it. Windows past the records or
  // starting below 1 are clipped to 1..count.
  const Row rows[] = {
      {"first load of 300 records, 20 visible", 1, 72, 300, 1, 0, {1, 72}, none, none},
      {"scroll to top row 200", 200, 271, 300, 1, 72, {200, 271}, {1, 72}, none},
      {"scroll back up by ten", 190, 261, 300, 200, 271, {190, 261}, none, {262, 271}},
      {"small step down", 205, 276, 300, 200, 271, {205, 276}, {200, 204}, none},
      {"window beyond the records", 280, 351, 300, 200, 271, {280, 300}, {200, 271}, none},
      {"empty table", 1, 72, 0, 1, 72, {1, 0}, {1, 72}, none},
      {"everything after a full load", 1, 72, 300, 1, 300, {1, 72}, none, {73, 300}},
      {"from below 1", -5, 3, 10, 1, 0, {1, 3}, none, none},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const RowWindowT plan =
        PlanRowWindow(row.from, row.to, row.count, row.loadedFrom, row.loadedTo);
    EXPECT_EQ(plan.fill, row.fill);
    // An empty run may be written with any bounds.
    for (int i = 0; i < 2; ++i) {
      const RowRunT expected = i == 0 ? row.clearAbove : row.clearBelow;
      SCOPED_TRACE(i);
      EXPECT_EQ(plan.clear[i].Empty(), expected.Empty());
      if (!expected.Empty()) {
        EXPECT_EQ(plan.clear[i], expected);
      }
    }
  }
}

// Exhaustive check on ten records with a four-row window. No row is both filled and cleared or
// cleared twice, and every row loaded before ends filled or cleared.
TEST(PlanRowWindow, NoRowIsBothFilledAndEmptied) {
  for (int loadedFrom = 1; loadedFrom <= 12; ++loadedFrom) {
    for (int loadedTo = loadedFrom - 1; loadedTo <= 12; ++loadedTo) {
      for (int from = 1; from <= 12; ++from) {
        const RowWindowT plan = PlanRowWindow(from, from + 3, 10, loadedFrom, loadedTo);
        for (int r = 1; r <= 12; ++r) {
          const bool filled = r >= plan.fill.first && r <= plan.fill.last;
          int cleared = 0;
          for (const RowRunT& run : plan.clear) cleared += r >= run.first && r <= run.last;
          const bool wasLoaded = r >= loadedFrom && r <= loadedTo;
          // A filled row allows no clear and any other row at most one, so the two clear runs
          // never overlap the fill or each other.
          ASSERT_LE(cleared, filled ? 0 : 1) << loadedFrom << ".." << loadedTo << " " << from;
          // Every row of the old window ends filled or emptied.
          if (wasLoaded) {
            ASSERT_TRUE(filled || cleared == 1) << r;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace plevorin
