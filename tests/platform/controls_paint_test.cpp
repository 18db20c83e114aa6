// Pictures of the painted standard controls: panel, label, bevel and status bar.
#include <gtest/gtest.h>

#include "platform/bevel.h"
#include "platform/bitmap.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/status_bar.h"
#include "tests/support/picture_output.h"
#include "tests/support/pixels.h"

namespace plevorin {
namespace {

// Sizes the bitmap to the control's client area, paints the control into it through paint, saves
// the picture under name and returns the bitmap for checks.
TBitmap& PaintInto(TBitmap& b, TControl& c, void (*paint)(TControl&, TCanvas&), const char* name) {
  b.SetSize(c.ClientWidth(), c.ClientHeight());
  paint(c, b.Canvas());
  SaveTestPicture(b, name);
  return b;
}

TEST(TPanel, BevelsInsetTheAlignAreaButNotTheClientArea) {
  auto panel = MakeUnowned<TPanel>();
  panel->SetBounds(0, 0, 100, 60);
  panel->SetBevelInner(TBevelCut::bvLowered);
  panel->SetBevelWidth(2);
  panel->SetBorderWidth(3);
  EXPECT_EQ(panel->ClientWidth(), 100);
  // The border and bevels inset the align area: 3 for the border + 2 for the inner bevel + 2 for
  // the outer bevel = 7 on each side, while the client area keeps the full 100 pixels.
  EXPECT_EQ(panel->AlignRect(), (TRect{7, 7, 93, 53}));
  panel->SetBevelOuter(TBevelCut::bvSpace);  // a space bevel counts for alignment
  EXPECT_EQ(panel->AlignRect(), (TRect{7, 7, 93, 53}));
  panel->SetBevelInner(TBevelCut::bvNone);
  // Only the outer bevel and the border remain: 3 + 2 = 5.
  EXPECT_EQ(panel->AlignRect(), (TRect{5, 5, 95, 55}));
}

TEST(TPanel, PaintsBevelsBackgroundAndCaption) {
  auto panel = MakeUnowned<TPanel>();
  panel->SetBounds(0, 0, 120, 30);
  panel->SetColor(14342908);
  panel->SetCaption("Paste IMDB here");
  TBitmap b;
  PaintInto(b, *panel, [](TControl& c, TCanvas& cv) { static_cast<TPanel&>(c).Paint(cv); },
            "panel_raised");
  // The default outer bevel is light at the top left and shaded at the bottom right; inside is the
  // panel colour, with the caption in black.
  EXPECT_EQ(b.Pixel(0, 0), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(b.Pixel(119, 29), ColorToRGB(clBtnShadow));
  EXPECT_EQ(b.Pixel(3, 3), 14342908);
  EXPECT_GT(CountPixels(b, clBlack), 0);
  panel->SetBevelOuter(TBevelCut::bvLowered);
  PaintInto(b, *panel, [](TControl& c, TCanvas& cv) { static_cast<TPanel&>(c).Paint(cv); },
            "panel_lowered");
  // A lowered outer bevel swaps the shades, so the top left turns to shadow.
  EXPECT_EQ(b.Pixel(0, 0), ColorToRGB(clBtnShadow));
}

TEST(TLabel, SizesItselfToTheCaptionAndPaintsIt) {
  auto form = MakeUnowned<TForm>();
  form->SetColor(clYellow);
  auto& label = Make<TLabel>(*form);
  label.SetParent(form.get());
  // A new label takes its parent's colour.
  EXPECT_EQ(label.Color(), clYellow);  // the parent's colour
  label.SetCaption("Processing...");
  const int width = label.Width();
  EXPECT_GT(width, 20);
  label.SetCaption("P");
  // The label sizes itself to its caption, so a shorter caption makes it narrower and a larger
  // font makes it taller.
  EXPECT_LT(label.Width(), width);
  label.Font().SetSize(14);
  EXPECT_GT(label.Height(), 17);
  TBitmap b;
  PaintInto(b, label, [](TControl& c, TCanvas& cv) { static_cast<TLabel&>(c).Paint(cv); },
            "label_opaque");
  EXPECT_EQ(b.Pixel(0, 0), clYellow);
  // A transparent label draws its text over what is already there, so the red fill stays at (0,
  // 0).
  label.SetTransparent(true);
  b.Canvas().Brush() = TBrush{clRed, TBrushStyle::bsSolid};
  b.Canvas().FillRect(TRect{0, 0, b.Width(), b.Height()});
  label.Paint(b.Canvas());
  EXPECT_EQ(b.Pixel(0, 0), clRed);
  EXPECT_GT(CountPixels(b, clBlack), 0);
}

TEST(TBevel, LoweredBoxIsShadedTopLeft) {
  auto bevel = MakeUnowned<TBevel>();
  bevel->SetBounds(0, 0, 10, 8);
  TBitmap b;
  PaintInto(b, *bevel, [](TControl& c, TCanvas& cv) { static_cast<TBevel&>(c).Paint(cv); },
            "bevel_box");
  // The default box is lowered: shadow on the top and left, highlight on the right and bottom.
  EXPECT_EQ(b.Pixel(0, 3), ColorToRGB(clBtnShadow));
  EXPECT_EQ(b.Pixel(4, 0), ColorToRGB(clBtnShadow));
  EXPECT_EQ(b.Pixel(9, 3), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(b.Pixel(4, 7), ColorToRGB(clBtnHighlight));
  bevel->SetShape(TBevelShape::bsTopLine);
  bevel->SetStyle(TBevelStyle::bsRaised);
  b.Canvas().Brush().Color = clWhite;
  b.Canvas().FillRect(TRect{0, 0, 10, 8});
  bevel->Paint(b.Canvas());
  // A raised top line is a highlight row above a shadow row.
  EXPECT_EQ(b.Pixel(5, 0), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(b.Pixel(5, 1), ColorToRGB(clBtnShadow));
}

TEST(TStatusBar, PanelsSimpleTextAndClick) {
  auto form = MakeUnowned<TForm>();
  form->SetBounds(0, 0, 300, 200);
  auto& bar = Make<TStatusBar>(*form);
  bar.SetParent(form.get());
  // A status bar parented to the 300 by 200 form sits at the bottom, at y = 200 - 19 = 181, across
  // the full width.
  EXPECT_EQ(bar.BoundsRect(), Bounds(0, 181, 300, 19));  // aligned to the bottom
  TStatusPanel& p = bar.Panels().Add();
  p.SetText("Korvane plevorin parser");
  p.SetAlignment(TAlignment::taCenter);
  bar.Panels().Add().SetText("second");
  EXPECT_EQ(bar.Panels().Count(), 2);
  TBitmap b;
  PaintInto(b, bar, [](TControl& c, TCanvas& cv) { static_cast<TStatusBar&>(c).Paint(cv); },
            "status_bar_panels");
  EXPECT_GT(CountPixels(b, clBlack), 0);
  // The simple panel shows SimpleText on its own in place of the panels.
  bar.SetSimplePanel(true);
  bar.SetSimpleText("simple");
  PaintInto(b, bar, [](TControl& c, TCanvas& cv) { static_cast<TStatusBar&>(c).Paint(cv); },
            "status_bar_simple");
  int clicks = 0;
  bar.OnClick = [&clicks](TObject*) { ++clicks; };
  SendMouseDown(bar, TMouseButton::mbLeft, 10, 5);
  SendMouseUp(bar, TMouseButton::mbLeft, 10, 5);
  EXPECT_EQ(clicks, 1);
}

TEST(TWinControl, PaintToDrawsAHiddenFormWithItsChildren) {
  auto form = MakeUnowned<TForm>();
  form->SetBounds(0, 0, 120, 80);
  form->SetColor(clYellow);
  auto& panel = Make<TPanel>(*form);
  panel.SetParent(form.get());
  panel.SetBounds(10, 20, 50, 30);
  panel.SetBevelOuter(TBevelCut::bvNone);
  panel.SetColor(clBlue);
  auto& inner = Make<TPanel>(*form);
  inner.SetParent(&panel);
  inner.SetBounds(5, 5, 10, 10);
  inner.SetBevelOuter(TBevelCut::bvNone);
  inner.SetColor(clRed);
  ASSERT_FALSE(form->Visible());
  TBitmap b(140, 90);
  // PaintTo draws the hidden form with its top left at (10, 5) in the bitmap and its children at
  // their offsets added on: the panel at (20, 25) and the inner panel at (25, 30).
  form->PaintTo(b.Canvas(), 10, 5);
  SaveTestPicture(b, "paint_to_form");
  EXPECT_EQ(b.Pixel(5, 2), clWhite) << "outside the form";
  EXPECT_EQ(b.Pixel(12, 7), clYellow);
  EXPECT_EQ(b.Pixel(10 + 10, 5 + 20), clBlue);
  EXPECT_EQ(b.Pixel(10 + 10 + 5, 5 + 20 + 5), clRed);
  EXPECT_EQ(b.Pixel(10 + 10 + 15, 5 + 20 + 15), clBlue);
}

}  // namespace
}  // namespace plevorin
