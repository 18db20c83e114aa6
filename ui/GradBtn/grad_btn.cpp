/*
 * Draws and drives the gradient button. Paint composes each picture on bitmap_ in order: gradient
 * fills from GradientSteps, a 3D frame whose colours flip with up_, the caption through
 * PaintCaption and the focus rectangle. It then copies the bitmap to the screen. Mouse, key and
 * accelerator input change up_ through Press, Release and Click. With SwapColors, pressing swaps
 * the begin and end colours and raising swaps them back, so these calls have to pair. clicked_
 * lets a Click that already raised the button keep the next MouseUp from raising it again.
 */
#include "ui/GradBtn/grad_btn.h"

#include <string>
#include <utility>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/keyboard.h"
#include "ui/GradBtn/caption_marks.h"
#include "ui/GradBtn/grad_btn_presets.h"
#include "ui/GradBtn/gradient_steps.h"

namespace plevorin {

TGradBtn::TGradBtn(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 75, 25);
  bitmap_.Canvas().Pen().Style = TPenStyle::psSolid;
  bitmap_.Canvas().Pen().Mode = TPenMode::pmCopy;
  Font().SetColor(clBlack);
  SetOpaque(true);
  SetTabStop(true);
}

void TGradBtn::SetBtnFrameSize(int size) {
  // On a 75×25 button the limit is 7 (25 / 2 − 5); a size equal to the current one is ignored as
  // well.
  if (size == btnFrameSize_ || size > Width() / 2 - 5 || size > Height() / 2 - 5) return;
  btnFrameSize_ = size;
  Invalidate();
}

void TGradBtn::SetPresets(TPreset preset) {
  if (!Designing()) return;
  const GradBtnScheme& s = PresetScheme(preset);
  disabledColor_ = s.disabledColor;
  beginColor_ = s.beginColor;
  endColor_ = s.endColor;
  Font().SetSize(s.fontSize);
  Font().SetName(s.fontName);
  Font().SetColor(s.fontColor);
  Font().SetStyle(s.fontBold ? TFontStyles(TFontStyle::fsBold) : TFontStyles());
  gradientStyle_ = s.gradientStyle;
  textShadeType_ = s.textShadeType;
  textStyle_ = s.textStyle;
  txtHiliteClr_ = s.txtHiliteClr;
  txtShadowClr_ = s.txtShadowClr;
  btnHiliteClr_ = s.btnHiliteClr;
  btnShadowClr_ = s.btnShadowClr;
  if (s.swapColorsOff) swapColors_ = false;
  presets_ = preset;
  Invalidate();
}

void TGradBtn::Paint(TCanvas& canvas) {
  const int w = Width();
  const int h = Height();
  // Resized to the control on every paint, before anything is drawn on it.
  bitmap_.SetSize(w, h);
  TCanvas& c = bitmap_.Canvas();
  // The caption is measured and drawn with the control's font on the bitmap's canvas.
  c.Font() = Font();
  c.Brush().Style = TBrushStyle::bsSolid;
  for (const GradientStep& step : GradientSteps(gradientStyle_, beginColor_, endColor_, w, h)) {
    c.Brush().Color = step.color;
    if (step.ellipse) {
      // Ellipses are filled without an outline, and the solid pen is restored afterwards.
      c.Pen().Style = TPenStyle::psClear;
      c.Ellipse(step.rect.Left, step.rect.Top, step.rect.Right, step.rect.Bottom);
      c.Pen().Style = TPenStyle::psSolid;
    } else {
      c.FillRect(step.rect);
    }
  }
  TRect frame{0, 0, w, h};
  // Raised: highlight on the top-left edges and shadow on the bottom-right; pressed: the other way
  // round.
  if (up_) {
    Frame3D(c, frame, btnHiliteClr_, btnShadowClr_, btnFrameSize_);
  } else {
    Frame3D(c, frame, btnShadowClr_, btnHiliteClr_, btnFrameSize_);
  }
  // When pressed, the caption moves one pixel down and right.
  PaintCaption(c, up_ ? 0 : 1);
  // The focus rectangle sits 2 pixels inside the edges and is drawn only at run time.
  if (!Designing() && showFocus_ && Focused()) c.DrawFocusRect(TRect{2, 2, w - 2, h - 2});
  canvas.Draw(0, 0, bitmap_);
}

void TGradBtn::PaintCaption(TCanvas& c, int d) {
  const std::string stripped = StripAccelerators(Caption());
  // Width is measured without the marks, so they take no room in the alignment.
  const int tw = c.TextWidth(stripped);
  const int th = c.TextHeight(Caption());
  const int w = Width();
  int left = 2;
  // A 75-pixel button with a 41-pixel caption centres it at left 17; jLeft and jRight keep 2
  // pixels from their edge.
  if (justification_ == TJustification::jCenter) left = (w - tw) / 2;
  if (justification_ == TJustification::jRight) left = w - tw - 2;
  left += d;
  const int top = (Height() - th) / 2 + d;
  // Each pass measures the stripped caption into r, then draws the full caption there
  // transparently. Because that draw lacks dtNoPrefix, its marks are processed as accelerators.
  // The brush stays clear after the first pass.
  const auto pass = [&](int dx, int dy, TColor color) {
    c.Font().SetColor(color);
    TRect r{left + dx, top + dy, left + dx, top + dy};
    c.DrawText(stripped, r, dtCalcRect | dtSingleLine | dtNoPrefix);
    c.Brush().Style = TBrushStyle::bsClear;
    c.DrawText(Caption(), r, dtSingleLine | dtNoClip);
  };
  const bool heavy = textShadeType_ == TShadeType::stHeavy;
  // A disabled button is always drawn inset, with disabledColor_ for the face.
  if (!Enabled() || textStyle_ == TTextStyle::tsInset) {
    // The heavy shade adds a pass on the opposite side; the face pass comes last so it lies on
    // top.
    if (heavy) pass(-1, -1, txtShadowClr_);
    pass(1, 1, txtHiliteClr_);
    pass(0, 0, Enabled() ? Font().Color() : disabledColor_);
  } else if (textStyle_ == TTextStyle::tsRaised) {
    pass(-1, -1, txtHiliteClr_);
    if (heavy) pass(1, 1, txtShadowClr_);
    pass(0, 0, Font().Color());
  } else {
    pass(0, 0, Font().Color());
  }
}

void TGradBtn::Press(TMouseButton button) {
  if (CanFocus()) SetFocus();
  // Only the left button presses and swaps the colours; other buttons just take focus and repaint.
  if (button == TMouseButton::mbLeft) {
    up_ = false;
    if (swapColors_) std::swap(beginColor_, endColor_);
  }
  Invalidate();
}

void TGradBtn::Release() {
  if (swapColors_) std::swap(beginColor_, endColor_);
  up_ = true;
  Invalidate();
}

void TGradBtn::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  // A click by key leaves the flag set; a new press must not take it for its own release.
  clicked_ = false;
  // A press while already down is ignored, so the colours are not swapped twice.
  if (!up_) return;
  Press(button);
}

void TGradBtn::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseUp(button, shift, x, y);
  if (clicked_) {
    clicked_ = false;
    return;
  }
  // Only a pressed button is released, so the swap back happens once per press.
  if (!up_) Release();
}

void TGradBtn::MouseEnter() {
  // Entering with the left button held presses again, and leaving releases, so a drag shows the
  // pressed state only while over the button.
  if (KeyboardState().Has(TShiftFlag::ssLeft)) MouseDown(TMouseButton::mbLeft, {}, 0, 0);
  TCustomControl::MouseEnter();
}

void TGradBtn::MouseLeave() {
  if (KeyboardState().Has(TShiftFlag::ssLeft)) MouseUp(TMouseButton::mbLeft, {}, 0, 0);
  TCustomControl::MouseLeave();
}

void TGradBtn::Click() {
  clicked_ = true;
  // Swaps back only when a press left the colours swapped; a click by key on a raised button keeps
  // them.
  if (swapColors_ && !up_) std::swap(beginColor_, endColor_);
  up_ = true;
  Invalidate();
  // The raised picture shows before a handler that may take long.
  Application().ProcessMessages();
  TCustomControl::Click();
}

void TGradBtn::KeyPress(char& key) {
  // Enter clicks, and the key is still passed on to the base handler.
  if (key == '\r') Click();
  TCustomControl::KeyPress(key);
}

bool TGradBtn::DialogChar(char key) {
  // Matching ignores ASCII case: key 'S' matches the caption "&Save".
  const char lower = key >= 'A' && key <= 'Z' ? static_cast<char>(key - 'A' + 'a') : key;
  // A '\0' key never matches, even though AcceleratorOf returns '\0' for a caption without a mark.
  if (key != '\0' && Enabled() && AcceleratorOf(Caption()) == lower) {
    Click();
    return true;
  }
  return TCustomControl::DialogChar(key);
}

void TGradBtn::DoEnter() {
  TCustomControl::DoEnter();
  // Repaints so the focus rectangle appears or disappears; in design state none is drawn.
  if (!Designing()) Invalidate();
}

void TGradBtn::DoExit() {
  TCustomControl::DoExit();
  if (!Designing()) Invalidate();
}

void TGradBtn::TextChanged() { Invalidate(); }
void TGradBtn::EnabledChanged() { Invalidate(); }

}  // namespace plevorin
