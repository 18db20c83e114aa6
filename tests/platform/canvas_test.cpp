/*
 * Checks the drawing rules of TCanvas on small bitmaps: which pixels fills, outlines and lines
 * cover, how system colours resolve, how text is measured and drawn with accelerator marks, and
 * how a bitmap is copied. Each test reads the pixels back through Pixel and CountPixels, and some
 * also save a picture.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include "platform/bitmap.h"
#include "tests/support/picture_output.h"
#include "tests/support/pixels.h"

namespace plevorin {
namespace {

TEST(TCanvas, FillRectCoversExactlyTheRectangle) {
  TBitmap b(10, 10);
  b.Canvas().Brush().Color = clRed;
  // Right and bottom edges are left out: columns 2..4 by rows 3..6 give 3 * 4 = 12 pixels.
  b.Canvas().FillRect(TRect{2, 3, 5, 7});
  EXPECT_EQ(b.Pixel(2, 3), clRed);
  EXPECT_EQ(b.Pixel(4, 6), clRed);
  EXPECT_EQ(b.Pixel(5, 6), clWhite);
  EXPECT_EQ(b.Pixel(4, 7), clWhite);
  EXPECT_EQ(CountPixels(b, clRed), 12);
  // With a clear brush, FillRect draws nothing.
  b.Canvas().Brush().Style = TBrushStyle::bsClear;
  b.Canvas().Brush().Color = clBlue;
  b.Canvas().FillRect(TRect{0, 0, 10, 10});
  EXPECT_EQ(CountPixels(b, clBlue), 0);
  // A pixel outside the bitmap reads as clNone.
  EXPECT_EQ(b.Pixel(-1, 0), clNone);
}

TEST(TCanvas, SystemColoursResolveWhenDrawn) {
  TBitmap b(2, 2);
  b.Canvas().Brush().Color = clBtnFace;
  b.Canvas().FillRect(TRect{0, 0, 2, 2});
  EXPECT_EQ(b.Pixel(1, 1), ColorToRGB(clBtnFace));
}

TEST(TCanvas, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  TBitmap b(10, 10);
  TCanvas& c = b.Canvas();
  c.Pen().Color = clBlack;
  c.Brush().Color = clLime;
  // The pen covers the edge pixels up to Right - 1 and Bottom - 1, so (5, 4) is outline and (6, 4)
  // is not; the brush fills the 3 by 2 inside.
  c.Rectangle(1, 1, 6, 5);
  EXPECT_EQ(b.Pixel(1, 1), clBlack);
  EXPECT_EQ(b.Pixel(5, 4), clBlack);
  EXPECT_EQ(b.Pixel(6, 4), clWhite);
  EXPECT_EQ(b.Pixel(2, 2), clLime);
  EXPECT_EQ(CountPixels(b, clLime), 3 * 2);
  // Without an outline the filled area is one pixel smaller each way.
  c.Pen().Style = TPenStyle::psClear;
  c.Brush().Color = clRed;
  c.Rectangle(0, 6, 4, 9);
  // The rectangle 0..4 by 6..9 without a pen fills columns 0..2 and rows 6..7, which is 3 * 2
  // pixels.
  EXPECT_EQ(CountPixels(b, clRed), 3 * 2);
}

TEST(TCanvas, LinesStopBeforeTheirEnd) {
  TBitmap b(10, 10);
  TCanvas& c = b.Canvas();
  c.Pen().Color = clBlue;
  c.MoveTo(1, 1);
  c.LineTo(5, 1);
  c.LineTo(5, 4);
  // Each LineTo leaves out its end pixel: x 1..4 on row 1, then y 1..3 on column 5, so (5, 1)
  // comes from the second line and (5, 4) stays white.
  EXPECT_EQ(CountPixels(b, clBlue), 4 + 3);
  EXPECT_EQ(b.Pixel(5, 1), clBlue);
  EXPECT_EQ(b.Pixel(5, 4), clWhite);
  EXPECT_EQ(c.PenPos(), (TPoint{5, 4}));
  // Inverting twice restores the picture.
  c.Pen().Mode = TPenMode::pmNot;
  c.MoveTo(0, 8);
  c.LineTo(10, 8);
  // pmNot inverts each pixel it covers, turning white to black.
  EXPECT_EQ(b.Pixel(3, 8), clBlack);
  c.MoveTo(0, 8);
  c.LineTo(10, 8);
  EXPECT_EQ(b.Pixel(3, 8), clWhite);
}

TEST(TCanvas, Frame3DDrawsRingsAndShrinksTheRectangle) {
  TBitmap b(6, 5);
  TRect r{0, 0, 6, 5};
  // A width-1 frame draws top and left in the first colour and bottom and right in the second, and
  // moves the rectangle in by one on each side.
  Frame3D(b.Canvas(), r, clWhite, clBlack, 1);
  EXPECT_EQ(r, (TRect{1, 1, 5, 4}));
  EXPECT_EQ(b.Pixel(0, 0), clWhite);
  EXPECT_EQ(b.Pixel(4, 0), clWhite);
  EXPECT_EQ(b.Pixel(5, 0), clBlack);  // the top-right corner belongs to the shaded side
  EXPECT_EQ(b.Pixel(0, 4), clBlack);  // and so does the bottom-left one
  EXPECT_EQ(b.Pixel(0, 3), clWhite);
  EXPECT_EQ(b.Pixel(5, 3), clBlack);
  b.Canvas().Brush().Color = clRed;
  b.Canvas().FillRect(r);
  // Width 2 draws two rings and shrinks the rectangle by 2 on each side, to {2, 2, 4, 3}; of the
  // red 4 by 3 inside, only the 2 by 1 middle is left.
  Frame3D(b.Canvas(), r = TRect{0, 0, 6, 5}, clGray, clGray, 2);
  EXPECT_EQ(r, (TRect{2, 2, 4, 3}));
  EXPECT_EQ(CountPixels(b, clRed), 2);
}

TEST(TCanvas, DrawTextMeasuresWithoutAcceleratorMarks) {
  TBitmap b(10, 10);
  TCanvas& c = b.Canvas();
  struct Row {
    const char* name;
    const char* text;
    unsigned flags;
    const char* shown;
  };
  const Row rows[] = {
      {"accelerator", "&Save", dtSingleLine, "Save"},
      {"doubled ampersand", "A&&B", dtSingleLine, "A&B"},
      {"no prefix", "&Save", dtSingleLine | dtNoPrefix, "&Save"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // An empty rectangle at (5, 7): dtCalcRect grows it to the text's size and keeps its left
    // edge.
    TRect r{5, 7, 5, 7};
    const int h = c.DrawText(row.text, r, row.flags | dtCalcRect);
    EXPECT_EQ(r.Left, 5);
    // A single ampersand is dropped and a doubled one shows as one, unless dtNoPrefix keeps the
    // text as written.
    EXPECT_EQ(r.Width(), c.TextWidth(row.shown));
    EXPECT_EQ(h, c.TextHeight(row.shown));
    EXPECT_EQ(r.Height(), h);
    EXPECT_EQ(CountPixels(b, clWhite), 100);  // measuring draws nothing
  }
}

TEST(TCanvas, AcceleratorIsUnderlined) {
  TBitmap marked(60, 20);
  TBitmap plain(60, 20);
  for (TBitmap* b : {&marked, &plain}) {
    b->Canvas().Font().SetColor(clBlack);
    b->Canvas().Brush().Style = TBrushStyle::bsClear;
  }
  TRect r{2, 2, 60, 20};
  marked.Canvas().DrawText("&Save", r, dtSingleLine);
  r = TRect{2, 2, 60, 20};
  plain.Canvas().DrawText("Save", r, dtSingleLine | dtNoPrefix);
  SaveTestPicture(marked, "canvas_accelerator");
  EXPECT_GT(CountPixels(plain, clBlack), 0);
  // The underline under the accelerator letter adds black pixels beyond those of the plain "Save".
  EXPECT_GT(CountPixels(marked, clBlack), CountPixels(plain, clBlack));
}

TEST(TCanvas, TextOutUsesFontColourAndFillsTheCellWithASolidBrush) {
  TBitmap b(60, 20);
  TCanvas& c = b.Canvas();
  c.Font().SetColor(clNavy);
  c.Brush().Color = clYellow;
  c.TextOut(1, 1, "Hi");
  EXPECT_GT(CountPixels(b, clNavy), 0);
  EXPECT_EQ(b.Pixel(1, 1), clYellow);
  // The solid brush fills the whole TextWidth by TextHeight box, so every pixel in it is either
  // text or background.
  EXPECT_EQ(CountPixels(b, clNavy) + CountPixels(b, clYellow),
            c.TextWidth("Hi") * c.TextHeight("Hi"));
}

TEST(TCanvas, DrawCopiesABitmap) {
  TBitmap source(3, 2);
  source.Canvas().Brush().Color = clPurple;
  source.Canvas().FillRect(TRect{0, 0, 3, 2});
  TBitmap target(5, 5);
  // Draw puts the source's top-left at (1, 2), covering columns 1..3 and rows 2..3.
  target.Canvas().Draw(1, 2, source);
  EXPECT_EQ(target.Pixel(1, 2), clPurple);
  EXPECT_EQ(target.Pixel(3, 3), clPurple);
  EXPECT_EQ(target.Pixel(4, 3), clWhite);
  EXPECT_EQ(target.Pixel(0, 2), clWhite);
}

}  // namespace
}  // namespace plevorin
