/*
 * Checks the small choice helpers: picking by a condition, the larger or smaller of two values,
 * inclusive range tests, and a comparison whose direction a flag picks.
 */
#include "lib/support/picks.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(IfText, PicksByCondition) {
  EXPECT_EQ(IfText(true, "yes", "no"), "yes");
  EXPECT_EQ(IfText(false, "yes", "no"), "no");
  EXPECT_EQ(IfInt(true, 1, 2), 1);
  EXPECT_EQ(IfInt(false, 1, 2), 2);
}

TEST(MaxOf, BoundsOfIntegersAndReals) {
  EXPECT_EQ(MaxOf(-3, 2), 2);
  EXPECT_EQ(MinOf(-3, 2), -3);
  EXPECT_DOUBLE_EQ(MaxReal(0.5, -1.5), 0.5);
  EXPECT_DOUBLE_EQ(MinReal(0.5, -1.5), -1.5);
}

TEST(InRange, BothEndsIncluded) {
  EXPECT_TRUE(InRange(1, 1, 3));
  EXPECT_TRUE(InRange(3, 1, 3));
  EXPECT_FALSE(InRange(0, 1, 3));
  EXPECT_FALSE(InRange(4, 1, 3));
  // A reversed range contains nothing.
  EXPECT_FALSE(InRange(2, 3, 1));
}

// With true, beyond means below the second value; with false, above it. Equal is never beyond.
TEST(IsBeyond, DirectionChoosesTheComparison) {
  EXPECT_TRUE(IsBeyond(true, 1, 2));
  EXPECT_FALSE(IsBeyond(true, 2, 2));
  EXPECT_TRUE(IsBeyond(false, 3, 2));
  EXPECT_FALSE(IsBeyond(false, 2, 2));
}

}  // namespace
}  // namespace plevorin
