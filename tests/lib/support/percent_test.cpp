/*
 * Checks PercentOf, which maps a loop position between from and to, counting up or down, onto the
 * span from lo to hi, with hi capped at 100 and lo raised to 0.
 */
#include "lib/support/percent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace plevorin {
namespace {

// The result is lo plus (hi - lo) times the steps taken over the steps in the loop, truncated:
// step 1 of 3 gives 33 over 0 to 100 but exactly 30 over 0 to 90. Positions past the end go beyond
// hi, capped at the int32 maximum.
TEST(PercentOf, MapsTheLoopIntoTheRange) {
  struct Row {
    const char* name;
    std::int64_t position, from, to;
    std::int32_t hi, lo;
    std::int32_t expected;
  };
  const Row rows[] = {
      {"first step", 1, 1, 100, 100, 0, 1},
      {"last step", 100, 1, 100, 100, 0, 100},
      {"single step loop", 5, 5, 5, 100, 10, 100},
      {"half way", 50, 1, 100, 100, 0, 50},
      {"third truncated", 1, 1, 3, 100, 0, 33},
      {"downward loop start", 100, 100, 1, 100, 0, 1},
      {"downward loop end", 1, 100, 1, 100, 0, 100},
      {"first phase of a sort", 10, 1, 10, 5, 0, 5},
      {"second phase of a sort", 10, 1, 10, 10, 5, 10},
      {"hi above 100 counts as 100", 50, 1, 100, 150, 0, 50},
      {"lo below 0 counts as 0", 50, 1, 100, 100, -5, 50},
      {"extended precision keeps a whole third", 1, 1, 3, 90, 0, 30},
      {"past the end maps past hi", 200, 1, 100, 100, 0, 200},
      {"far past the end stays in 32 bits", std::numeric_limits<std::int64_t>::max(), 0, 0, 100, 0,
       std::numeric_limits<std::int32_t>::max()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PercentOf(row.position, row.from, row.to, row.hi, row.lo), row.expected);
  }
}

}  // namespace
}  // namespace plevorin
