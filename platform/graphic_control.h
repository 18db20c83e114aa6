// A control without keyboard focus or children that paints itself (labels, bevels).
#pragma once

#include "platform/control.h"

namespace plevorin {

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner);

  virtual void Paint(TCanvas& canvas);
  void PaintWindow(TCanvas& canvas) override { Paint(canvas); }
};

}  // namespace plevorin
