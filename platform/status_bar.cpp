/*
 * Paints a status bar. It fills the client area with the bar's colour and then draws either one
 * panel holding the simple text or the list of panels. Any change to a panel, the panel list or a
 * property invalidates the bar, and the next Paint redraws everything from the stored values.
 */
#include "platform/status_bar.h"

#include "platform/canvas.h"

namespace plevorin {
namespace {

// Draws the frame, then the text inset 2 pixels at the left and right. A clear brush keeps the
// frame's background behind the text, and the solid style is restored afterwards for later fills.
void PaintPanel(TCanvas& c, TRect r, std::string_view text, TAlignment alignment) {
  Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
  r = InflateRect(r, -2, 0);
  unsigned flags = dtSingleLine | dtVCenter | dtNoPrefix;
  if (alignment == TAlignment::taCenter) flags |= dtCenter;
  if (alignment == TAlignment::taRightJustify) flags |= dtRight;
  c.Brush().Style = TBrushStyle::bsClear;
  c.DrawText(text, r, flags);
  c.Brush().Style = TBrushStyle::bsSolid;
}

}  // namespace

TStatusBar::TStatusBar(TComponent* owner)
    : TCustomControl(owner), panels_([this] { Invalidate(); }) {
  SetBounds(0, 0, 200, 19);
  SetAlign(TAlign::alBottom);
}

void TStatusBar::SetSimplePanel(bool simple) {
  if (simple == simplePanel_) return;
  simplePanel_ = simple;
  Invalidate();
}

void TStatusBar::SetSimpleText(std::string_view text) {
  if (text == simpleText_) return;
  simpleText_ = text;
  Invalidate();
}

void TStatusBar::SetBorderWidth(int width) {
  if (width < 0 || width == borderWidth_) return;
  borderWidth_ = width;
  Invalidate();
}

void TStatusBar::Paint(TCanvas& c) {
  c.Brush().Color = Color();
  c.Brush().Style = TBrushStyle::bsSolid;
  c.FillRect(ClientRect());
  c.Font() = Font();
  const TRect area = InflateRect(ClientRect(), -borderWidth_, -borderWidth_);
  TRect top = area;
  // Leaves 2 pixels above every panel.
  top.Top += 2;
  // An empty panel list also falls back to the simple text.
  if (simplePanel_ || panels_.Count() == 0) {
    PaintPanel(c, top, simpleText_, TAlignment::taLeftJustify);
    return;
  }
  int left = area.Left;
  for (int i = 0; i < panels_.Count(); ++i) {
    const TStatusPanel& p = panels_.Items(i);
    const bool last = i + 1 == panels_.Count();
    // Example: area 0..200 with two panels of width 50 gives 0..50 and then 52..200. There is a
    // 2-pixel gap, and the last panel stretches to the right end whatever its width.
    const int right = last ? area.Right : left + p.Width();
    PaintPanel(c, TRect{left, top.Top, right, top.Bottom}, p.Text(), p.Alignment());
    left = right + 2;
  }
}

}  // namespace plevorin
