// TGPanel: a panel that paints a two- or three-colour linear gradient over the area inside its
// bevels, on top of the ordinary panel picture (which shows where a segment is not painted).
#pragma once

#include "platform/panel.h"

namespace plevorin {

class TGPanel : public TPanel {
 public:
  explicit TGPanel(TComponent* owner);

  // The setters store and invalidate without comparing with the old value.
  [[nodiscard]] bool Active() const { return active_; }
  void SetActive(bool active);
  [[nodiscard]] TColor Color_1() const { return color1_; }
  void SetColor_1(TColor color);
  [[nodiscard]] TColor Color_2() const { return color2_; }
  void SetColor_2(TColor color);
  [[nodiscard]] TColor Color_3() const { return color3_; }
  void SetColor_3(TColor color);
  // True: the colour changes from left to right.
  [[nodiscard]] bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal);
  // Share of the axis for the first segment, 1..100 (see ClampGradientPercent).
  [[nodiscard]] int Percent() const { return percent_; }
  void SetPercent(int percent);

  // The panel, then (when active) the gradient, which covers the caption.
  void Paint(TCanvas& canvas) override;

 private:
  void PaintSegment(TCanvas& canvas, TRect area, TColor from, TColor to) const;

  bool active_ = true;
  TColor color1_ = clBtnFace;
  TColor color2_ = clWhite;
  TColor color3_ = clAqua;
  bool horizontal_ = true;
  int percent_ = 100;
};

}  // namespace plevorin
