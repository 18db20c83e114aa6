// TGradBtn: a push button drawn entirely by the program: a colour gradient in one of six
// shapes, a 3D frame that flips while pressed, and a caption that may look raised or inset.
// Each picture is composed on an off-screen bitmap and copied in one transfer.
#pragma once

#include "platform/bitmap.h"
#include "platform/custom_control.h"
#include "ui/GradBtn/grad_btn_styles.h"

namespace plevorin {

class TGradBtn : public TCustomControl {
 public:
  explicit TGradBtn(TComponent* owner);

  // These setters store and repaint only when the value changes.
  [[nodiscard]] TColor BeginColor() const { return beginColor_; }
  void SetBeginColor(TColor color) { Store(beginColor_, color); }
  [[nodiscard]] TColor EndColor() const { return endColor_; }
  void SetEndColor(TColor color) { Store(endColor_, color); }
  [[nodiscard]] TGradientStyle GradientStyle() const { return gradientStyle_; }
  void SetGradientStyle(TGradientStyle style) { Store(gradientStyle_, style); }
  [[nodiscard]] TJustification Justification() const { return justification_; }
  void SetJustification(TJustification j) { Store(justification_, j); }
  [[nodiscard]] TTextStyle TextStyle() const { return textStyle_; }
  void SetTextStyle(TTextStyle style) { Store(textStyle_, style); }
  [[nodiscard]] TShadeType TextShadeType() const { return textShadeType_; }
  void SetTextShadeType(TShadeType shade) { Store(textShadeType_, shade); }
  [[nodiscard]] TColor DisabledColor() const { return disabledColor_; }
  void SetDisabledColor(TColor color) { Store(disabledColor_, color); }
  [[nodiscard]] TColor BtnHiliteClr() const { return btnHiliteClr_; }
  void SetBtnHiliteClr(TColor color) { Store(btnHiliteClr_, color); }
  [[nodiscard]] TColor BtnShadowClr() const { return btnShadowClr_; }
  void SetBtnShadowClr(TColor color) { Store(btnShadowClr_, color); }
  [[nodiscard]] TColor TxtHiliteClr() const { return txtHiliteClr_; }
  void SetTxtHiliteClr(TColor color) { Store(txtHiliteClr_, color); }
  [[nodiscard]] TColor TxtShadowClr() const { return txtShadowClr_; }
  void SetTxtShadowClr(TColor color) { Store(txtShadowClr_, color); }
  // Ignored unless it leaves at least 5 pixels on each side of the middle.
  [[nodiscard]] int BtnFrameSize() const { return btnFrameSize_; }
  void SetBtnFrameSize(int size);
  // Stored without repainting.
  [[nodiscard]] bool SwapColors() const { return swapColors_; }
  void SetSwapColors(bool swap) { swapColors_ = swap; }
  [[nodiscard]] bool ShowFocus() const { return showFocus_; }
  void SetShowFocus(bool show) { showFocus_ = show; }
  // Takes effect only in design state; at run time the assignment changes nothing.
  [[nodiscard]] TPreset Presets() const { return presets_; }
  void SetPresets(TPreset preset);
  // True while the button is not pressed.
  [[nodiscard]] bool Up() const { return up_; }

  void Paint(TCanvas& canvas) override;

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void Click() override;
  void KeyPress(char& key) override;
  bool DialogChar(char key) override;
  void DoEnter() override;
  void DoExit() override;

 protected:
  void TextChanged() override;
  void EnabledChanged() override;

 private:
  template <class T>
  void Store(T& field, T value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }
  void Press(TMouseButton button);
  void Release();
  void PaintCaption(TCanvas& canvas, int d);

  TColor beginColor_ = clNavy;
  TColor endColor_ = clAqua;
  TGradientStyle gradientStyle_ = TGradientStyle::gsVertCenter;
  bool swapColors_ = true;
  TColor btnHiliteClr_ = clBtnHighlight;
  TColor btnShadowClr_ = clBtnShadow;
  int btnFrameSize_ = 1;
  TTextStyle textStyle_ = TTextStyle::tsRaised;
  TShadeType textShadeType_ = TShadeType::stLight;
  TColor txtHiliteClr_ = clBtnHighlight;
  TColor txtShadowClr_ = clBtnShadow;
  TColor disabledColor_ = clGrayText;
  TJustification justification_ = TJustification::jCenter;
  bool showFocus_ = true;
  TPreset presets_ = TPreset::None;

  TBitmap bitmap_;
  bool up_ = true;
  bool clicked_ = false;
};

}  // namespace plevorin
