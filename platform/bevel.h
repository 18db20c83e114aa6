// A box, frame or line drawn lowered or raised, to group or separate controls.
#pragma once

#include "platform/graphic_control.h"

namespace plevorin {

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine,
                         bsSpacer };
enum class TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
 public:
  explicit TBevel(TComponent* owner);

  [[nodiscard]] TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape shape);
  [[nodiscard]] TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle style);

  void Paint(TCanvas& canvas) override;

 private:
  TBevelShape shape_ = TBevelShape::bsBox;
  TBevelStyle style_ = TBevelStyle::bsLowered;
};

}  // namespace plevorin
