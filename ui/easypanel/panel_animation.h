// The animated collapse and restore of a managed panel (the heights come from
// lib/easypanel/height_animation.h). Each step repaints the panel and waits through the
// manager's AnimationPause, so other events run meanwhile; the panel's resize handler is
// detached for the whole animation.
#pragma once

namespace plevorin {

class TPanel;
struct HeightLeg;
struct TeasyPanel;

// Moves the panel's height through one leg, from its current height. False when the panel
// was freed during a pause (nothing of it may be touched then).
[[nodiscard]] bool AnimateHeight(TeasyPanel& m, TPanel& panel, const HeightLeg& leg);

// Collapses panel i to its collapsed height with a few bounces (at once when Animate is
// off). False when the panel was freed meanwhile.
[[nodiscard]] bool AnimateCollapse(TeasyPanel& m, int i);
// Raises panel i to its placed height with a dip before it settles (at once when Animate is
// off); its resize handler runs once afterwards when the size changed. False when the panel
// was freed meanwhile.
[[nodiscard]] bool AnimateRestore(TeasyPanel& m, int i);

}  // namespace plevorin
