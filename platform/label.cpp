/*
 * Draws a caption on a graphic control. It fills its background unless transparent, and while
 * AutoSize is on it resizes to its text after caption or font changes.
 */
#include "platform/label.h"

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace plevorin {

// Parent colour makes the fill match the parent until a colour is set; 65 by 17 holds until
// auto-sizing runs.
TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
  SetParentColor(true);
  SetBounds(0, 0, 65, 17);
}

void TLabel::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Invalidate();
}

// There is no early return here; turning AutoSize on resizes at once, and turning it off keeps the
// current size.
void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Invalidate();
}

void TLabel::TextChanged() {
  AdjustSize();
  Invalidate();
}

void TLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustSize();
}

void TLabel::AdjustSize() {
  if (!autoSize_) return;
  // Measures on a 1 by 1 bitmap carrying the label's font; dtCalcRect grows the empty rect to the
  // single-line extent, which becomes the width and height while Left and Top stay.
  TBitmap measure(1, 1);
  measure.Canvas().Font() = Font();
  TRect r{0, 0, 0, 0};
  measure.Canvas().DrawText(Caption(), r, dtCalcRect | dtSingleLine);
  SetBounds(Left(), Top(), r.Width(), r.Height());
}

void TLabel::Paint(TCanvas& canvas) {
  if (!transparent_) {
    canvas.Brush().Color = Color();
    canvas.Brush().Style = TBrushStyle::bsSolid;
    canvas.FillRect(ClientRect());
  }
  // A clear brush keeps the text cells from covering the fill, or the parent beneath when
  // transparent.
  canvas.Brush().Style = TBrushStyle::bsClear;
  canvas.Font() = Font();
  // A disabled label draws in the grey text colour, changed on the canvas font only.
  if (!Enabled()) canvas.Font().SetColor(clGrayText);
  TRect r = ClientRect();
  unsigned flags = dtSingleLine;
  // taLeftJustify adds no alignment flag.
  if (alignment_ == TAlignment::taCenter) flags |= dtCenter;
  if (alignment_ == TAlignment::taRightJustify) flags |= dtRight;
  canvas.DrawText(Caption(), r, flags);
}

}  // namespace plevorin
