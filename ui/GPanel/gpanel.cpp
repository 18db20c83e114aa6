/*
 * Paints a gradient over the ordinary panel picture. Paint first works out the area inside any
 * lowered or raised bevels. It then splits that area along the chosen axis into one or two
 * segments and hands each to PaintSegment, which fills it with the one-colour bands from
 * GradientBands. Every setter stores its value and invalidates, so the next Paint reads the fields
 * afresh.
 */
#include "ui/GPanel/gpanel.h"

#include "platform/canvas.h"
#include "ui/GPanel/gradient_bands.h"

namespace plevorin {
namespace {

// Only lowered and raised bevels take up room; any other cut adds nothing to the inset.
bool IsBevel(TBevelCut cut) { return cut == TBevelCut::bvLowered || cut == TBevelCut::bvRaised; }

}  // namespace

TGPanel::TGPanel(TComponent* owner) : TPanel(owner) {}

void TGPanel::SetActive(bool active) {
  active_ = active;
  Invalidate();
}

void TGPanel::SetColor_1(TColor color) {
  color1_ = color;
  Invalidate();
}

void TGPanel::SetColor_2(TColor color) {
  color2_ = color;
  Invalidate();
}

void TGPanel::SetColor_3(TColor color) {
  color3_ = color;
  Invalidate();
}

void TGPanel::SetHorizontal(bool horizontal) {
  horizontal_ = horizontal;
  Invalidate();
}

void TGPanel::SetPercent(int percent) {
  percent_ = ClampGradientPercent(percent);
  Invalidate();
}

void TGPanel::Paint(TCanvas& canvas) {
  TPanel::Paint(canvas);
  if (!active_) return;
  // Inset on each side, one BevelWidth per counted bevel: both bevels raised with width 2 give b =
  // 4.
  const int b = (IsBevel(BevelInner()) ? BevelWidth() : 0) + (IsBevel(BevelOuter()) ? BevelWidth() : 0);
  const int w = ClientWidth() - 2 * b;
  const int h = ClientHeight() - 2 * b;
  // At 100 the whole area is one segment from Color_1 to Color_2, and Color_3 is not used.
  if (percent_ == 100) {
    PaintSegment(canvas, Bounds(b, b, w, h), color1_, color2_);
    return;
  }
  const int axis = horizontal_ ? w : h;
  // Length of the first segment: w = 200 at 30 percent gives p = 60, and the second segment takes
  // the other 140; a result of 0 is raised to 1.
  int p = axis * percent_ / 100;
  if (p == 0) p = 1;
  if (horizontal_) {
    PaintSegment(canvas, Bounds(b, b, p, h), color1_, color2_);
    PaintSegment(canvas, Bounds(b + p, b, w - p, h), color2_, color3_);
  } else {
    PaintSegment(canvas, Bounds(b, b, w, p), color1_, color2_);
    PaintSegment(canvas, Bounds(b, b + p, w, h - p), color2_, color3_);
  }
}

void TGPanel::PaintSegment(TCanvas& canvas, TRect area, TColor from, TColor to) const {
  // Equal colours as stored leave the plain panel visible.
  if (from == to || area.Width() <= 0 || area.Height() <= 0) return;
  // Bands run along the same axis that Paint splits the segments on.
  const int length = horizontal_ ? area.Width() : area.Height();
  canvas.Brush().Style = TBrushStyle::bsSolid;
  for (const GradientBand& band : GradientBands(ColorToRGB(from), ColorToRGB(to), length)) {
    canvas.Brush().Color = band.color;
    canvas.FillRect(horizontal_
                        ? Bounds(area.Left + band.start, area.Top, band.length, area.Height())
                        : Bounds(area.Left, area.Top + band.start, area.Width(), band.length));
  }
}

}  // namespace plevorin
