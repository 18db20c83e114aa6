#include "ui/GPanel/gpanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/bitmap.h"
#include "tests/support/picture_output.h"
#include "tests/support/pixels.h"

namespace plevorin {
namespace {

// Counts the repaint requests, to tell setters that compare from those that do not.
class CountingGPanel : public TGPanel {
 public:
  using TGPanel::TGPanel;
  int invalidations = 0;
  void Invalidate() override {
    ++invalidations;
    TGPanel::Invalidate();
  }
};

class GPanelTest : public testing::Test {
 protected:
  // Paints the panel into a bitmap of its client size and keeps the picture for a person.
  TBitmap& Paint(const char* name) {
    bitmap_.SetSize(panel_->ClientWidth(), panel_->ClientHeight());
    panel_->Paint(bitmap_.Canvas());
    SaveTestPicture(bitmap_, std::string("gpanel_") + name);
    return bitmap_;
  }

  Owned<CountingGPanel> panel_ = MakeUnowned<CountingGPanel>();
  TBitmap bitmap_;
};

TEST_F(GPanelTest, HasTheDocumentedDefaults) {
  EXPECT_TRUE(panel_->Active());
  EXPECT_EQ(panel_->Color_1(), clBtnFace);
  EXPECT_EQ(panel_->Color_2(), clWhite);
  EXPECT_EQ(panel_->Color_3(), clAqua);
  EXPECT_TRUE(panel_->Horizontal());
  EXPECT_EQ(panel_->Percent(), 100);
  EXPECT_EQ(panel_->BevelOuter(), TBevelCut::bvRaised);
}

TEST_F(GPanelTest, BlackToWhiteOverAHundredPixelsInsideTheBevel) {
  panel_->SetBounds(0, 0, 102, 12);
  panel_->SetColor_1(clBlack);
  panel_->SetColor_2(clWhite);
  TBitmap& b = Paint("hundred");
  // The raised bevel keeps its one-pixel ring; the gradient starts at (1, 1).
  EXPECT_EQ(b.Pixel(0, 5), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(b.Pixel(101, 5), ColorToRGB(clBtnShadow));
  EXPECT_EQ(b.Pixel(5, 11), ColorToRGB(clBtnShadow));
  for (int i : {0, 1, 50, 99}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.Pixel(1 + i, 1), Grey(255 * i / 100));
    EXPECT_EQ(b.Pixel(1 + i, 10), Grey(255 * i / 100));
  }
}

TEST_F(GPanelTest, SixHundredPixelsGiveThreePixelBands) {
  panel_->SetBounds(0, 0, 602, 10);
  panel_->SetColor_1(clBlack);
  TBitmap& b = Paint("six_hundred");
  EXPECT_EQ(b.Pixel(1 + 597, 4), Grey(252));
  EXPECT_EQ(b.Pixel(1 + 599, 4), Grey(252));
  EXPECT_EQ(b.Pixel(1 + 3, 4), Grey(1));
  EXPECT_EQ(b.Pixel(1 + 2, 4), Grey(0));
}

TEST_F(GPanelTest, BevelsInsetTheGradientBordersDoNot) {
  panel_->SetBounds(0, 0, 40, 40);
  panel_->SetColor_1(clRed);
  panel_->SetColor_2(RGB(255, 1, 0));  // one level away: a uniform red
  panel_->SetBevelInner(TBevelCut::bvLowered);
  panel_->SetBevelWidth(2);
  panel_->SetBorderWidth(3);
  TBitmap& b = Paint("bevels");
  // Outer bevel 0..1, border 2..4 in the panel colour, inner bevel 5..6: the gradient starts
  // at b = 2 + 2 and so covers the last border ring and the inner bevel.
  EXPECT_EQ(b.Pixel(1, 20), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(b.Pixel(3, 20), ColorToRGB(clBtnFace));
  EXPECT_EQ(b.Pixel(4, 4), clRed);
  EXPECT_EQ(b.Pixel(5, 20), clRed);
  // One difference level over 32 pixels: a single band of the start colour.
  EXPECT_EQ(b.Pixel(35, 35), clRed);
  EXPECT_EQ(b.Pixel(36, 20), ColorToRGB(clBtnFace));
}

TEST_F(GPanelTest, VerticalThreeColoursSplitAtPercent) {
  panel_->SetBounds(0, 0, 20, 102);
  panel_->SetBevelOuter(TBevelCut::bvNone);
  panel_->SetHorizontal(false);
  panel_->SetPercent(50);
  panel_->SetColor_1(clBlack);
  panel_->SetColor_2(clWhite);
  panel_->SetColor_3(clBlack);
  TBitmap& b = Paint("vertical_three");
  // p = 102 × 50 div 100 = 51 rows for the first segment.
  EXPECT_EQ(b.Pixel(10, 0), clBlack);
  EXPECT_EQ(b.Pixel(10, 51), clWhite);
  // Second segment over 51 rows: step -255 × 100 div 51 = -500, row 101 is band 50.
  EXPECT_EQ(b.Pixel(10, 101), Grey(5));
  EXPECT_LT(GetRValue(b.Pixel(10, 50)), 255);
}

TEST_F(GPanelTest, EqualColoursOrInactiveShowThePlainPanel) {
  panel_->SetBounds(0, 0, 30, 30);
  panel_->SetColor(clTeal);
  panel_->SetColor_1(clWhite);  // equal to Color_2
  EXPECT_EQ(Paint("equal").Pixel(15, 15), clTeal);
  panel_->SetColor_1(clBlack);
  panel_->SetActive(false);
  EXPECT_EQ(Paint("inactive").Pixel(15, 15), clTeal);
}

TEST_F(GPanelTest, ColourThreeHasNoEffectAtHundredPercent) {
  panel_->SetBounds(0, 0, 50, 10);
  panel_->SetColor_1(clBlack);
  panel_->SetColor_3(clRed);
  const std::vector<TColor> red = PixelRow(Paint("colour_three_red"), 5);
  panel_->SetColor_3(clLime);
  EXPECT_EQ(PixelRow(Paint("colour_three_lime"), 5), red);
}

TEST_F(GPanelTest, SameColourAsSystemConstantAndValueFillsUniformly) {
  panel_->SetBounds(0, 0, 30, 10);
  panel_->SetColor(clRed);
  panel_->SetColor_1(clBtnFace);
  panel_->SetColor_2(ColorToRGB(clBtnFace));
  TBitmap& b = Paint("resolved_equal");
  EXPECT_EQ(b.Pixel(1, 5), ColorToRGB(clBtnFace));
  EXPECT_EQ(b.Pixel(28, 5), ColorToRGB(clBtnFace));
}

TEST_F(GPanelTest, SettersInvalidateWithoutComparing) {
  panel_->invalidations = 0;
  panel_->SetColor_1(clBtnFace);
  panel_->SetColor_1(clBtnFace);
  panel_->SetActive(true);
  panel_->SetHorizontal(true);
  panel_->SetPercent(100);
  EXPECT_EQ(panel_->invalidations, 5);
  panel_->SetPercent(0);
  EXPECT_EQ(panel_->Percent(), 1);
  panel_->SetPercent(150);
  EXPECT_EQ(panel_->Percent(), 100);
}

TEST_F(GPanelTest, GradientCoversTheCaption) {
  panel_->SetBounds(0, 0, 80, 30);
  panel_->SetCaption("Caption");
  panel_->SetColor_1(clBlack);
  panel_->SetColor_2(clBlue);
  TBitmap& b = Paint("caption_covered");
  for (int y = 1; y < 29; ++y) EXPECT_EQ(GetRValue(b.Pixel(40, y)), 0);
  panel_->SetActive(false);
  TBitmap& plain = Paint("caption_plain");
  EXPECT_GT(CountPixels(plain, clBlack), 0);
}

}  // namespace
}  // namespace plevorin
