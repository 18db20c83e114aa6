/*
 * Cuts a colour segment into bands of one colour each for the gradient panel. GradientBandWidth
 * picks the band width from the segment length and the largest channel difference. GradientBands
 * lays the bands out and colours them, and ClampGradientPercent bounds the panel's split share.
 */
#include "ui/GPanel/gradient_bands.h"

#include <algorithm>
#include <cstdlib>

namespace plevorin {

int GradientBandWidth(int length, int largestDifference) {
  if (largestDifference <= 0) return 0;
  if (length <= largestDifference) return 1;
  // Ceiling of length / largestDifference, since the factors of 100 cancel: length 300 and
  // difference 100 give 39900 / 10000 = 3.
  return ((largestDifference + length - 1) * 100) / (largestDifference * 100);
}

std::vector<GradientBand> GradientBands(TColor from, TColor to, int length) {
  std::vector<GradientBand> bands;
  if (length < 1) return bands;
  const int r0 = GetRValue(from);
  const int g0 = GetGValue(from);
  const int b0 = GetBValue(from);
  const int dr = GetRValue(to) - r0;
  const int dg = GetGValue(to) - g0;
  const int db = GetBValue(to) - b0;
  const int largest = std::max({std::abs(dr), std::abs(dg), std::abs(db)});
  const int width = GradientBandWidth(length, largest);
  if (width == 0) {
    bands.push_back(GradientBand{0, length, from});
    return bands;
  }
  // Whole bands; length 10 with width 3 gives count 3 plus a remainder band of length 1 at offset
  // 9.
  const int count = length / width;
  const int n = count == 0 ? 1 : count;
  // Steps are kept times 100, so each band's colour loses less to truncation than a whole-unit
  // step would.
  const int stepR = dr * 100 / n;
  const int stepG = dg * 100 / n;
  const int stepB = db * 100 / n;
  for (int i = 0; i <= count; ++i) {
    const int start = i * width;
    const int extent = i < count ? width : length - count * width;
    // Drops the remainder band when the length divides evenly into bands.
    if (extent <= 0) continue;
    bands.push_back(GradientBand{
        start, extent, RGB(r0 + stepR * i / 100, g0 + stepG * i / 100, b0 + stepB * i / 100)});
  }
  return bands;
}

int ClampGradientPercent(int percent) {
  if (percent < 1) return 1;
  // Values above 99 become 100, which Paint treats as the single-segment case.
  if (percent > 99) return 100;
  return percent;
}

}  // namespace plevorin
