/*
 * Checks the gradient helpers against hand-worked values. A band is the length over the largest
 * channel difference wide, rounded up, and band i's channel is start + i × (difference × 100 div
 * N) div 100, where N is the length div the band width.
 */
#include "ui/GPanel/gradient_bands.h"

#include <gtest/gtest.h>

#include "tests/support/pixels.h"

namespace plevorin {
namespace {

TEST(GradientBands, HundredPixelsBlackToWhiteGiveOnePixelBands) {
  const auto bands = GradientBands(clBlack, clWhite, 100);
  ASSERT_EQ(bands.size(), 100u);  // band 100 is zero wide
  EXPECT_EQ(bands[0], (GradientBand{0, 1, clBlack}));
  // Band 50 is 50 × (255 × 100 div 100) div 100 = 127, not the rounded 128.
  EXPECT_EQ(bands[50], (GradientBand{50, 1, Grey(127)}));
  EXPECT_EQ(bands[99], (GradientBand{99, 1, Grey(252)}));
}

TEST(GradientBands, SixHundredPixelsGiveThreePixelBands) {
  const auto bands = GradientBands(clBlack, clWhite, 600);
  ASSERT_EQ(bands.size(), 200u);
  // N = 600 div 3 = 200, so step = 255 × 100 div 200 = 127: band 1 is 127 div 100 = 1, and band
  // 199 is 199 × 127 div 100 = 252.
  EXPECT_EQ(bands[1], (GradientBand{3, 3, Grey(1)}));
  EXPECT_EQ(bands[199], (GradientBand{597, 3, Grey(252)}));
}

TEST(GradientBands, LastBandTakesTheRemainder) {
  // Largest difference 3 over 10 pixels: bands 4 wide, two whole ones and a rest of 2.
  const auto bands = GradientBands(RGB(10, 0, 0), RGB(13, 1, 0), 10);
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_EQ(bands[0], (GradientBand{0, 4, RGB(10, 0, 0)}));
  EXPECT_EQ(bands[1], (GradientBand{4, 4, RGB(11, 0, 0)}));  // 150 div 100, 50 div 100
  EXPECT_EQ(bands[2], (GradientBand{8, 2, RGB(13, 1, 0)}));
}

TEST(GradientBands, FallingComponentsTruncateTowardZero) {
  const auto bands = GradientBands(clWhite, clBlack, 3);
  ASSERT_EQ(bands.size(), 4u - 1u);
  // N = 3, step = -255 × 100 div 3 = -8500; band 1: 255 - 85.
  EXPECT_EQ(bands[1].color, Grey(170));
  EXPECT_EQ(bands[2].color, Grey(85));
}

TEST(GradientBands, EqualColoursFillTheWholeLength) {
  EXPECT_EQ(GradientBands(clRed, clRed, 40), (std::vector<GradientBand>{{0, 40, clRed}}));
  // A zero length gives no bands, even for different colours.
  EXPECT_TRUE(GradientBands(clRed, clBlue, 0).empty());
}

TEST(GradientBandWidth, RoundsTheQuotientUp) {
  struct Row {
    int length;
    int difference;
    int width;
  };
  const Row rows[] = {{0, 10, 1}, {255, 255, 1}, {256, 255, 2}, {600, 255, 3}, {765, 255, 3},
                      {766, 255, 4}, {50, 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.length);
    EXPECT_EQ(GradientBandWidth(row.length, row.difference), row.width);
  }
}

TEST(ClampGradientPercent, KeepsOneToNinetyNineAndRoundsUpToHundred) {
  struct Row {
    int in;
    int out;
  };
  // Values below 1 rise to 1, and values above 100 fall to 100.
  const Row rows[] = {{-5, 1}, {0, 1}, {1, 1}, {50, 50}, {99, 99}, {100, 100}, {150, 100}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.in);
    EXPECT_EQ(ClampGradientPercent(row.in), row.out);
  }
}

}  // namespace
}  // namespace plevorin
