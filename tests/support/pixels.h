// Reading what a control painted on an off-screen bitmap, for the tests of the window layer and
// of the controls built on it. Grey needs no window, so tests of pure colour arithmetic may use
// it without linking the widget test support.
#pragma once

#include <vector>

#include "lib/support/colors.h"

namespace plevorin {

class TBitmap;

// The grey with every channel at `level`.
[[nodiscard]] constexpr TColor Grey(int level) { return RGB(level, level, level); }

// How many pixels of the bitmap have exactly `color`; compare with a resolved colour
// (ColorToRGB), as TBitmap::Pixel gives no system colours.
[[nodiscard]] int CountPixels(const TBitmap& bitmap, TColor color);

// The colours of row y from left to right, to compare two pictures row by row.
[[nodiscard]] std::vector<TColor> PixelRow(const TBitmap& bitmap, int y);

}  // namespace plevorin
