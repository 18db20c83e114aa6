/*
 * Produces the integer heights for a panel's collapse or restore animation. CollapseLegs or
 * RestoreLegs builds a list of legs from the current height, and AnimationSequence runs
 * AnimationHeights over them in turn. Each leg starts at the last height the previous leg
 * produced.
 */
#include "lib/easypanel/height_animation.h"

#include <algorithm>

namespace plevorin {
namespace {

constexpr double kSmallestStep = 0.8;
constexpr int kLongMove = 20;

}  // namespace

std::vector<int> AnimationHeights(int from, const HeightLeg& leg) {
  std::vector<int> heights;
  const double target = leg.target;
  double h = from;
  double step = leg.step;
  const bool growing = target > h;
  while (growing ? h < target : h > target) {
    h = growing ? std::min(h + step, target) : std::max(h - step, target);
    // The 0.8 floor stops factor 0.99 from shrinking the step toward nothing, and min/max land
    // exactly on the target, so the loop ends. Truncation can repeat a height, for example 10.8
    // and 10.0 both giving 10.
    step = std::max(step * leg.factor, kSmallestStep);
    heights.push_back(static_cast<int>(h));
  }
  return heights;
}

std::vector<HeightLeg> CollapseLegs(int from, int collapsed) {
  const int t = collapsed;
  if (!(from > t && from - t > kLongMove)) return {{t, 1, 1}};
  // A fall from 200 to 20 bounces to max(40, min(60, 180 / 4 = 45)) = 45; legs whose target equals
  // the current height add no frames.
  std::vector<HeightLeg> legs = {
      {t, 1.098, 3}, {std::max(t + 20, std::min(t + 40, (from - t) / 4)), 0.99, 3},
      {t, 1.098, 2}, {t + 5, 0.99, 2},
      {t, 1.098, 1},
  };
  if (from > 150) {
    legs.push_back({t + 2, 0.99, 1});
    legs.push_back({t, 1.098, 1});
  }
  return legs;
}

std::vector<HeightLeg> RestoreLegs(int from, int placed, int collapsed) {
  const int t = placed;
  if (!(t - from > kLongMove)) return {{t, 1, 1}};
  return {
      {t, 1.9, 3},
      {std::max(t - collapsed, t * 9 / 10), 1.1, 3},
      {t, 1.098, 1},
  };
}

std::vector<int> AnimationSequence(int from, std::span<const HeightLeg> legs) {
  std::vector<int> sequence;
  int h = from;
  for (const HeightLeg& leg : legs) {
    const std::vector<int> heights = AnimationHeights(h, leg);
    sequence.insert(sequence.end(), heights.begin(), heights.end());
    // An empty leg leaves h unchanged, so the next leg starts from the same height.
    if (!heights.empty()) h = heights.back();
  }
  return sequence;
}

}  // namespace plevorin
