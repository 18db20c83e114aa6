// A windowed control that paints itself: Paint draws its client area on a canvas, whether the
// window system asks for it or a test paints into an off-screen bitmap.
#pragma once

#include "platform/win_control.h"

namespace plevorin {

class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* owner);

  // Draws the client area; the canvas origin is the client area's top-left.
  virtual void Paint(TCanvas& canvas);
  void PaintWindow(TCanvas& canvas) override { Paint(canvas); }

  // An opaque control paints every pixel of its window, so the window system need not clear
  // the background first (which would flicker).
  void SetOpaque(bool opaque);
};

}  // namespace plevorin
