/*
 * Checks the pixel heights an animated panel passes through. AnimationHeights walks one leg toward
 * its target, and AnimationSequence joins the legs that CollapseLegs and RestoreLegs build for a
 * whole collapse or restore. Each table row runs under SCOPED_TRACE. Peaks cuts a sequence down to
 * its turning points, so the collapse rows can check the bounces without listing every step.
 */
#include "lib/easypanel/height_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace plevorin {
namespace {

// The heights at which the movement turns from rising to falling.
std::vector<int> Peaks(const std::vector<int>& heights) {
  std::vector<int> peaks;
  // The first and last heights are never peaks, and the strict comparisons mean a flat top of
  // equal heights is not counted.
  for (std::size_t i = 1; i + 1 < heights.size(); ++i) {
    if (heights[i] > heights[i - 1] && heights[i] > heights[i + 1]) peaks.push_back(heights[i]);
  }
  return peaks;
}

TEST(AnimationHeights, StepsGrowOrShrinkByTheFactor) {
  struct Row {
    const char* name;
    int from;
    HeightLeg leg;
    std::vector<int> heights;
  };
  // The start height is never listed, and a start at the target lists nothing. Traced: from 0 with
  // a step of 1.5 that doubles, the heights are 1.5, 4.5, 10.5, then 22.5 capped at 20, written
  // truncated as 1, 4, 10 and 20.
  const Row rows[] = {
      {"already there", 26, {26, 1.098, 3}, {}},
      {"one pixel at a time", 30, {26, 1, 1}, {29, 28, 27, 26}},
      {"never past the target", 20, {26, 1, 4}, {24, 26}},
      {"growing steps, truncated", 0, {20, 2, 1.5}, {1, 4, 10, 20}},
      {"shrinking steps stop at 0.8", 0, {4, 0.1, 2}, {2, 2, 3, 4}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(AnimationHeights(row.from, row.leg), row.heights);
  }
}

TEST(CollapseLegs, FallWithDwindlingBounces) {
  struct Row {
    const char* name;
    int from;
    std::vector<int> peaks;
  };
  const Row rows[] = {
      {"300 pixels: three bounces", 300, {66, 31, 28}},
      {"151 pixels: fall / 4 is below 20 above", 151, {46, 31, 28}},
      {"150 pixels: no third bounce", 150, {46, 31}},
      {"47 pixels, just over 20 above", 47, {46, 31}},
      {"46 pixels: one pixel at a time", 46, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<int> heights = AnimationSequence(row.from, CollapseLegs(row.from, 26));
    ASSERT_FALSE(heights.empty());
    EXPECT_EQ(Peaks(heights), row.peaks);
    EXPECT_EQ(heights.back(), 26);
    EXPECT_EQ(*std::min_element(heights.begin(), heights.end()), 26) << "never below";
  }
  // From 46 the collapse is the plain one-pixel descent, so 46 down to 26 gives exactly 20
  // heights.
  EXPECT_EQ(AnimationSequence(46, CollapseLegs(46, 26)).size(), 20u);
  EXPECT_EQ(AnimationSequence(10, CollapseLegs(10, 26)).back(), 26) << "a lower panel grows";
}

TEST(RestoreLegs, FastRiseADipAndSettle) {
  struct Row {
    const char* name;
    int from, placed;
    int dip;
  };
  const Row rows[] = {
      {"the collapsed height deep", 26, 300, 274},
      {"90 % of the placed height", 26, 100, 90},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<int> heights =
        AnimationSequence(row.from, RestoreLegs(row.from, row.placed, 26));
    const auto top = std::find(heights.begin(), heights.end(), row.placed);
    ASSERT_NE(top, heights.end());
    EXPECT_EQ(*std::min_element(top, heights.end()), row.dip);
    EXPECT_EQ(heights.back(), row.placed);
    EXPECT_EQ(*std::max_element(heights.begin(), heights.end()), row.placed) << "no overshoot";
  }
  // Ten pixels below the placed height, the restore is a plain one-pixel rise with no dip.
  EXPECT_EQ(AnimationSequence(90, RestoreLegs(90, 100, 26)),
            (std::vector<int>{91, 92, 93, 94, 95, 96, 97, 98, 99, 100}));
}

}  // namespace
}  // namespace plevorin
