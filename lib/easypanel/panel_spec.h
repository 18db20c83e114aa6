// The size specs of managed panels: how a spec given for a panel is stored, and the size spec a
// panel takes part in the layout with when it is shown in full or collapsed to its title bar.
// Specs are those of DistributeSizes: "weight|minimum|maximum", here with an optional fourth
// part, the flag, that lets a panel at full height or shown alone grow without its maximum.
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

struct StoredPanelSpec {
  std::string spec;
  int minHeight = 0;  // the panel's declared minimum height afterwards
};

// The size spec as it is stored for a panel whose declared minimum is `minHeight`. An empty spec
// keeps the panel at that height: "0.1|" + minHeight + "|" + minHeight. Otherwise the weight
// is kept as written and the minimum must be a whole number: when it is, it becomes the
// declared minimum; when it is missing or not a number, `designHeight` is written in its
// place. The rest (maximum and flag) is kept as written: "100|70" is stored as "100|70|".
[[nodiscard]] StoredPanelSpec NormalizePanelSpec(std::string_view spec, int designHeight,
                                                 int minHeight);

struct FullSpecInput {
  std::string_view spec;        // the stored spec
  int constraintMinHeight = 0;  // the panel's own minimum height constraint; 0 for none
  int titleBarHeight = 0;       // 0 while the title bar is hidden
  bool fullHeightOrSolo = false;
};

// The size spec of a panel shown in full: the constraint (when not 0) replaces the minimum; the
// title bar is added to a minimum and a maximum that are limits (whole numbers, 0 or more);
// the panel at full height or shown alone loses its maximum when its spec has a flag.
[[nodiscard]] std::string FullPanelSpec(const FullSpecInput& input);

// The height of a collapsed panel: its title bar and the panel's bevels (two of
// `bevelWidth`) while the title bar is visible (`titleBarHeight` > 0), else the collapse
// button's height; never below `collapsedMinimum`.
[[nodiscard]] int CollapsedPanelHeight(int titleBarHeight, int bevelWidth, int buttonHeight,
                                       int collapsedMinimum);
// "0.1|" + collapsedHeight + "|" + collapsedMinimum: since the maximum is raised to the
// minimum, the panel gets exactly its collapsed height.
[[nodiscard]] std::string CollapsedPanelSpec(int collapsedHeight, int collapsedMinimum);

// The minimum (second part) of a spec as the layout counts it: 0 when it is empty, not a
// number or below 0.
[[nodiscard]] int SpecMinimum(std::string_view spec);

}  // namespace plevorin
