// A container with a caption, a background colour, outer and inner bevels and an inner border.
// Bevels and the inner border leave the client size alone but inset the area in which aligned
// children are placed.
#pragma once

#include "platform/custom_control.h"

namespace plevorin {

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TPanel : public TCustomControl {
 public:
  explicit TPanel(TComponent* owner);

  [[nodiscard]] TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut cut);
  [[nodiscard]] TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut cut);
  [[nodiscard]] int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  [[nodiscard]] int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  [[nodiscard]] TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // Client rectangle less the inner border and the bevels that are not bvNone.
  [[nodiscard]] TRect AlignRect() const override;
  // Outer bevel, inner border in the panel colour, inner bevel, background, then the caption
  // centred vertically (with "&" accelerator marks).
  void Paint(TCanvas& canvas) override;

 private:
  void Relayout();

  TBevelCut bevelInner_ = TBevelCut::bvNone;
  TBevelCut bevelOuter_ = TBevelCut::bvRaised;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TAlignment alignment_ = TAlignment::taCenter;
};

}  // namespace plevorin
