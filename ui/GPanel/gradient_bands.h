// The band arithmetic of the gradient panel: how a segment from one colour to another is cut
// into bands of one colour each. Integer arithmetic throughout; divisions truncate toward zero.
#pragma once

#include <vector>

#include "lib/support/colors.h"

namespace plevorin {

struct GradientBand {
  int start = 0;   // offset along the axis
  int length = 0;  // extent along the axis, at least 1
  TColor color = 0;
  friend bool operator==(const GradientBand&, const GradientBand&) = default;
};

// L divided by the largest component difference, rounded up; 1 when L is not larger. 0 when
// the colours have no difference at all.
[[nodiscard]] int GradientBandWidth(int length, int largestDifference);

// The bands of a segment of `length` pixels from `from` to `to` (both RGB): band i starts at
// i × width and has the colour from + ((Δ × 100 div N) × i) div 100 per component, N being the
// number of whole bands; the last band takes the remainder. Two colours without difference
// give one band of that colour over the whole length. Empty for a length below 1.
[[nodiscard]] std::vector<GradientBand> GradientBands(TColor from, TColor to, int length);

// Percent as the panel stores it: below 1 becomes 1, above 99 becomes 100.
[[nodiscard]] int ClampGradientPercent(int percent);

}  // namespace plevorin
