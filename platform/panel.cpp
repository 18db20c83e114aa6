/*
 * Draws the panel as nested frames and keeps the area for aligned children in step with them. The
 * bevel and width setters ignore unchanged or out-of-range values. Otherwise they go through
 * Relayout, which realigns the children and repaints. Caption alignment only repaints, because it
 * does not move children. AlignRect and Paint count the same insets in the same order: outer
 * bevel, border, inner bevel.
 */
#include "platform/panel.h"

#include "platform/canvas.h"

namespace plevorin {
namespace {

// Picks the two edge colours for a bevel, the top one first. Lowered swaps highlight and shadow.
// bvSpace paints both edges in the face colour, so the bevel takes room but shows no edge. bvNone
// falls through to the raised colours, but Paint never asks for it.
void BevelColors(TBevelCut cut, TColor face, TColor& top, TColor& bottom) {
  switch (cut) {
    case TBevelCut::bvLowered:
      top = clBtnShadow;
      bottom = clBtnHighlight;
      return;
    case TBevelCut::bvSpace:
      top = face;
      bottom = face;
      return;
    case TBevelCut::bvRaised:
    case TBevelCut::bvNone:
      break;
  }
  top = clBtnHighlight;
  bottom = clBtnShadow;
}

}  // namespace

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
  Font().SetColor(clWindowText);
  SetBounds(0, 0, 185, 41);
}

// Bevel and border widths change AlignRect, so children are realigned before the repaint.
void TPanel::Relayout() {
  Realign();
  Invalidate();
}

void TPanel::SetBevelInner(TBevelCut cut) {
  if (cut == bevelInner_) return;
  bevelInner_ = cut;
  Relayout();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
  if (cut == bevelOuter_) return;
  bevelOuter_ = cut;
  Relayout();
}

void TPanel::SetBevelWidth(int width) {
  // A bevel is at least one pixel wide; a border of 0 is allowed.
  if (width < 1 || width == bevelWidth_) return;
  bevelWidth_ = width;
  Relayout();
}

void TPanel::SetBorderWidth(int width) {
  if (width < 0 || width == borderWidth_) return;
  borderWidth_ = width;
  Relayout();
}

void TPanel::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  // Caption alignment leaves AlignRect alone, so a repaint is enough.
  Invalidate();
}

// Example: border 2, a raised outer bevel and a lowered inner bevel of width 1 give an inset of 4.
// A 100 by 50 client area then leaves 92 by 42.
TRect TPanel::AlignRect() const {
  int inset = borderWidth_;
  if (bevelOuter_ != TBevelCut::bvNone) inset += bevelWidth_;
  if (bevelInner_ != TBevelCut::bvNone) inset += bevelWidth_;
  return InflateRect(ClientRect(), -inset, -inset);
}

void TPanel::Paint(TCanvas& canvas) {
  TRect rect = ClientRect();
  TColor top = 0;
  TColor bottom = 0;
  if (bevelOuter_ != TBevelCut::bvNone) {
    BevelColors(bevelOuter_, Color(), top, bottom);
    Frame3D(canvas, rect, top, bottom, bevelWidth_);
  }
  // The border uses the panel colour on both edges; a width of 0 adds nothing.
  Frame3D(canvas, rect, Color(), Color(), borderWidth_);
  if (bevelInner_ != TBevelCut::bvNone) {
    BevelColors(bevelInner_, Color(), top, bottom);
    Frame3D(canvas, rect, top, bottom, bevelWidth_);
  }
  canvas.Brush().Color = Color();
  canvas.Brush().Style = TBrushStyle::bsSolid;
  canvas.FillRect(rect);
  if (Caption().empty()) return;
  canvas.Brush().Style = TBrushStyle::bsClear;
  canvas.Font() = Font();
  // One line of caption: with rect Top 2, Bottom 39 and font height 15, Top becomes (39+2-15)/2 =
  // 13 and Bottom 28.
  const int fontHeight = canvas.TextHeight("W");
  rect.Top = (rect.Bottom + rect.Top - fontHeight) / 2;
  rect.Bottom = rect.Top + fontHeight;
  // Left-justified captions get neither horizontal flag.
  unsigned flags = dtSingleLine | dtVCenter;
  if (alignment_ == TAlignment::taCenter) flags |= dtCenter;
  if (alignment_ == TAlignment::taRightJustify) flags |= dtRight;
  canvas.DrawText(Caption(), rect, flags);
}

}  // namespace plevorin
