/*
 * Checks the gradient maths directly. GradientStepColor interpolates each RGB component on its own
 * with truncation. GradientSteps returns, per style, an ordered list of coloured rectangles or
 * ellipses; the button paints them in order, so later steps cover earlier ones.
 */
#include "ui/GradBtn/gradient_steps.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(GradientStepColor, TruncatesTowardZeroPerComponent) {
  struct Row {
    const char* name;
    TColor begin;
    TColor end;
    int i;
    int n;
    TColor color;
  };
  // Rising gives 255 × 1 / 2 = 127.5, truncated to 127. Falling moves by -127.5, truncated toward
  // zero to -127, giving 128. When n is 0 the begin colour comes back, and only the low three
  // bytes feed the components.
  const Row rows[] = {
      {"first step", RGB(10, 20, 30), RGB(200, 0, 30), 0, 12, RGB(10, 20, 30)},
      {"last step", RGB(10, 20, 30), RGB(200, 0, 30), 12, 12, RGB(200, 0, 30)},
      {"rising", RGB(0, 0, 0), RGB(255, 255, 255), 1, 2, RGB(127, 127, 127)},
      {"falling", RGB(255, 255, 255), RGB(0, 0, 0), 1, 2, RGB(128, 128, 128)},
      {"no steps", RGB(1, 2, 3), RGB(9, 9, 9), 0, 0, RGB(1, 2, 3)},
      {"high byte ignored", static_cast<TColor>(0x80000005), RGB(0, 0, 0), 0, 1, RGB(5, 0, 0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GradientStepColor(row.begin, row.end, row.i, row.n), row.color);
  }
}

TEST(GradientSteps, VertCenterMirrorsRowsTowardTheMiddle) {
  const auto steps = GradientSteps(TGradientStyle::gsVertCenter, clNavy, clAqua, 75, 25);
  ASSERT_EQ(steps.size(), 26u);  // steps 0..12, two rows each
  EXPECT_EQ(steps[0], (GradientStep{TRect{0, 0, 75, 1}, clNavy}));
  // Step 0 yields two rows: row 0 and its mirror, row 24.
  EXPECT_EQ(steps[1], (GradientStep{TRect{0, 24, 75, 25}, clNavy}));
  EXPECT_EQ(steps[24], (GradientStep{TRect{0, 12, 75, 13}, clAqua}));
  // With an odd height the middle row 12 is emitted twice, once from each side.
  EXPECT_EQ(steps[25].rect, steps[24].rect);
}

TEST(GradientSteps, HorizontalStripsOnANarrowButton) {
  const auto steps = GradientSteps(TGradientStyle::gsHorizontal, clBlack, clWhite, 75, 25);
  ASSERT_EQ(steps.size(), 256u);
  int empty = 0;
  for (const GradientStep& s : steps) empty += s.rect.Width() == 0 ? 1 : 0;
  // A strip whose bounds i × 75 div 256 and (i + 1) × 75 div 256 are equal is empty. That leaves
  // exactly 75 strips of one column each.
  EXPECT_EQ(empty, 256 - 75);
  EXPECT_EQ(steps[255], (GradientStep{TRect{74, 0, 75, 25}, clWhite}));
  EXPECT_EQ(steps[0].rect, (TRect{0, 0, 0, 25}));
}

TEST(GradientSteps, VerticalStripsCoverTheHeight) {
  const auto steps = GradientSteps(TGradientStyle::gsVertical, clBlack, clWhite, 10, 512);
  // 512 rows over 256 strips gives each strip exactly two rows.
  EXPECT_EQ(steps[0].rect, (TRect{0, 0, 10, 2}));
  EXPECT_EQ(steps[255].rect, (TRect{0, 510, 10, 512}));
}

TEST(GradientSteps, EllipsesShrinkFromBeyondTheCornersToTheCentre) {
  const auto steps = GradientSteps(TGradientStyle::gsElliptic, clBlack, clWhite, 75, 25);
  ASSERT_EQ(steps.size(), 51u);
  EXPECT_TRUE(steps[0].ellipse);
  // The first ellipse overshoots the button by 25 columns and 8 rows on each side, so its outline
  // lies beyond the corners. The last step is a 1×1 box at the centre.
  EXPECT_EQ(steps[0].rect, (TRect{-25, -8, 100, 33}));
  EXPECT_EQ(steps[50].rect, (TRect{37, 12, 38, 13}));
  EXPECT_EQ(steps[50].color, clWhite);
}

TEST(GradientSteps, RectanglesNestFromTheWholeButtonToItsCentre) {
  const auto steps = GradientSteps(TGradientStyle::gsRectangle, clBlack, clWhite, 75, 25);
  ASSERT_EQ(steps.size(), 256u);
  EXPECT_FALSE(steps[0].ellipse);
  // Rectangle step 0 is one pixel larger than the button each way (76×26). The last step is a 2×2
  // box around the centre.
  EXPECT_EQ(steps[0].rect, (TRect{0, 0, 76, 26}));
  EXPECT_EQ(steps[255].rect, (TRect{37, 12, 39, 14}));
  EXPECT_EQ(steps[255].color, clWhite);
}

TEST(GradientSteps, HorizCenterOnAOnePixelButton) {
  const auto steps = GradientSteps(TGradientStyle::gsHorizCenter, clRed, clBlue, 1, 5);
  // On a one-pixel-wide button, column 0 is its own mirror, so the pair of steps covers the same
  // column.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0], (GradientStep{TRect{0, 0, 1, 5}, clRed}));
}

}  // namespace
}  // namespace plevorin
