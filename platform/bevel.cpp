/*
 * Paints TBevel. The setters store a shape or style and ask for a repaint only when the value
 * changes. Paint picks two system colours, swapping them for a raised bevel, sets a solid copy
 * pen, and draws the chosen shape through two local helpers: Line for one stroke and BevelRect for
 * a two-colour outline.
 */
#include "platform/bevel.h"

#include <utility>

#include "platform/canvas.h"

namespace plevorin {
namespace {

// LineTo leaves out its end point, so a line from 0 to w covers pixels 0..w-1 of that row or
// column.
void Line(TCanvas& c, TColor color, int x1, int y1, int x2, int y2) {
  c.Pen().Color = color;
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// Top and left edges in `first`, bottom and right in `second`; the corners as two polylines.
void BevelRect(TCanvas& c, TRect r, TColor first, TColor second) {
  // The path starts at the bottom-left and goes up first, and no stroke paints its end point. So
  // the corners (Left, Bottom) and (Left, Top) get `first`, and (Right, Top) and (Right, Bottom)
  // get `second`.
  c.Pen().Color = first;
  c.MoveTo(r.Left, r.Bottom);
  c.LineTo(r.Left, r.Top);
  c.LineTo(r.Right, r.Top);
  c.Pen().Color = second;
  c.LineTo(r.Right, r.Bottom);
  c.LineTo(r.Left, r.Bottom);
}

}  // namespace

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 50, 50); }

void TBevel::SetShape(TBevelShape shape) {
  // An unchanged value returns early, so no needless repaint is queued.
  if (shape == shape_) return;
  shape_ = shape;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle style) {
  if (style == style_) return;
  style_ = style;
  Invalidate();
}

void TBevel::Paint(TCanvas& c) {
  TColor first = clBtnShadow;
  TColor second = clBtnHighlight;
  if (style_ == TBevelStyle::bsRaised) std::swap(first, second);
  c.Pen().Style = TPenStyle::psSolid;
  c.Pen().Mode = TPenMode::pmCopy;
  const int w = Width();
  const int h = Height();
  switch (shape_) {
    case TBevelShape::bsBox:
      // BevelRect takes inclusive corners, hence w-1 and h-1: for w = 50 the right edge lands on x
      // = 49, the last pixel.
      BevelRect(c, TRect{0, 0, w - 1, h - 1}, first, second);
      break;
    case TBevelShape::bsFrame:
      // Two nested outlines: the `second` one shifted by a pixel, then the `first` one at the
      // origin. Where they cross, such as (w-2, 1), the later call wins.
      BevelRect(c, TRect{1, 1, w - 1, h - 1}, second, second);
      BevelRect(c, TRect{0, 0, w - 2, h - 2}, first, first);
      break;
    case TBevelShape::bsTopLine:
      Line(c, first, 0, 0, w, 0);
      Line(c, second, 0, 1, w, 1);
      break;
    case TBevelShape::bsBottomLine:
      // Bottom and right lines use the last two rows or columns, h-2 and h-1 (or w-2 and w-1).
      Line(c, first, 0, h - 2, w, h - 2);
      Line(c, second, 0, h - 1, w, h - 1);
      break;
    case TBevelShape::bsLeftLine:
      Line(c, first, 0, 0, 0, h);
      Line(c, second, 1, 0, 1, h);
      break;
    case TBevelShape::bsRightLine:
      Line(c, first, w - 2, 0, w - 2, h);
      Line(c, second, w - 1, 0, w - 1, h);
      break;
    case TBevelShape::bsSpacer:
      break;
  }
}

}  // namespace plevorin
