// The heights a panel passes through while it collapses to its title bar or is restored:
// a fall with dwindling bounces, and a fast rise with a dip. Each animation is a series of
// legs; within a leg the step grows or shrinks by a factor, and the panel shows every
// height it reaches, one per pause.
#pragma once

#include <span>
#include <vector>

namespace plevorin {

struct HeightLeg {
  int target = 0;
  double factor = 1;
  double step = 1;
};

// The heights (truncated) from `from` to `target`, not counting `from` itself: each step
// moves by `step`, never past the target, and then the step is multiplied by `factor` but
// kept at 0.8 or more. Empty when `from` is already the target.
[[nodiscard]] std::vector<int> AnimationHeights(int from, const HeightLeg& leg);

// The legs of a collapse from `from` to `collapsed`. A fall of more than 20 pixels drops to
// the collapsed height, bounces up to max(collapsed + 20, min(collapsed + 40, fall / 4)),
// then to collapsed + 5, and (from above 150) to collapsed + 2, landing each time; any other
// change moves one pixel per step.
[[nodiscard]] std::vector<HeightLeg> CollapseLegs(int from, int collapsed);

// The legs of a restore from `from` to `placed`. A rise of more than 20 pixels goes fast up
// to `placed`, dips to max(placed - collapsed, 90 % of placed) and settles at `placed`; any
// other change moves one pixel per step.
[[nodiscard]] std::vector<HeightLeg> RestoreLegs(int from, int placed, int collapsed);

// Every height of the legs in turn, each leg starting where the previous one ended.
[[nodiscard]] std::vector<int> AnimationSequence(int from, std::span<const HeightLeg> legs);

}  // namespace plevorin
