/*
 * Turns a gradient style and two colours into the list of fills that TGradBtn::Paint draws in
 * order. Each shape steps a colour index from 0 to n through GradientStepColor and places a
 * rectangle or ellipse for each step. Later fills cover earlier ones, which is how the rectangle
 * and ellipse styles narrow toward the middle with the end colour on top.
 */
#include "ui/GradBtn/gradient_steps.h"

namespace plevorin {
namespace {

int Component(int from, int to, std::int64_t i, std::int64_t n) {
  // Multiplying before dividing keeps the step exact up to truncation: from 200 to 100 at step 1
  // of 3 gives 200 + (−100 / 3) = 167.
  return static_cast<int>(from + i * (to - from) / n);
}

}  // namespace

TColor GradientStepColor(TColor begin, TColor end, std::int64_t i, std::int64_t n) {
  if (n == 0) return begin & 0xFFFFFF;
  return RGB(Component(GetRValue(begin), GetRValue(end), i, n),
             Component(GetGValue(begin), GetGValue(end), i, n),
             Component(GetBValue(begin), GetBValue(end), i, n));
}

std::vector<GradientStep> GradientSteps(TGradientStyle style, TColor begin, TColor end, int width,
                                        int height) {
  std::vector<GradientStep> steps;
  const int w = width;
  const int h = height;
  switch (style) {
    case TGradientStyle::gsHorizontal:
      for (int i = 0; i <= 255; ++i) {
        // Strip edges are i·w/256, so neighbours meet without gaps; with w = 75 only 75 of the 256
        // strips have any width.
        steps.push_back({TRect{i * w / 256, 0, (i + 1) * w / 256, h},
                         GradientStepColor(begin, end, i, 255)});
      }
      break;
    case TGradientStyle::gsVertical:
      for (int i = 0; i <= 255; ++i) {
        steps.push_back({TRect{0, i * h / 256, w, (i + 1) * h / 256},
                         GradientStepColor(begin, end, i, 255)});
      }
      break;
    case TGradientStyle::gsVertCenter: {
      // One-pixel rows from both edges inward, each pair in one colour: h = 25 gives n = 12, rows
      // 0 and 24 in the begin colour and row 12, drawn twice, in the end colour.
      const int n = h / 2;
      for (int i = 0; i <= n; ++i) {
        const TColor c = GradientStepColor(begin, end, i, n);
        steps.push_back({TRect{0, i, w, i + 1}, c});
        steps.push_back({TRect{0, h - 1 - i, w, h - i}, c});
      }
      break;
    }
    case TGradientStyle::gsHorizCenter: {
      const int n = w / 2;
      for (int i = 0; i <= n; ++i) {
        const TColor c = GradientStepColor(begin, end, i, n);
        steps.push_back({TRect{i, 0, i + 1, h}, c});
        steps.push_back({TRect{w - 1 - i, 0, w - i, h}, c});
      }
      break;
    }
    case TGradientStyle::gsElliptic: {
      // The first ellipse reaches a third beyond each side, so it covers the corners; each step
      // shrinks it by 1% of the span until it closes at the centre at step 50.
      const int x0 = -(w / 3);
      const int x1 = w + w / 3;
      const int y0 = -(h / 3);
      const int y1 = h + h / 3;
      const int sx = x1 - x0;
      const int sy = y1 - y0;
      for (int i = 0; i <= 50; ++i) {
        steps.push_back({TRect{x0 + sx * i / 100, y0 + sy * i / 100, x1 - sx * i / 100,
                               y1 - sy * i / 100},
                         GradientStepColor(begin, end, i, 50), true});
      }
      break;
    }
    case TGradientStyle::gsRectangle: {
      // Edges move inward in floating point by half the size over the steps and are truncated per
      // step, so even the first rectangle starts one step in from the top and left.
      const double sx = w / 2.0 / 255.0;
      const double sy = h / 2.0 / 255.0;
      double left = 0;
      double top = 0;
      double right = w + 2;
      double bottom = h + 2;
      for (int i = 0; i <= 255; ++i) {
        left += sx;
        top += sy;
        right -= sx;
        bottom -= sy;
        steps.push_back({TRect{static_cast<int>(left), static_cast<int>(top),
                               static_cast<int>(right), static_cast<int>(bottom)},
                         GradientStepColor(begin, end, i, 255)});
      }
      break;
    }
  }
  return steps;
}

}  // namespace plevorin
