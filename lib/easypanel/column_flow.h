// Flowing the panels of an arrangement into columns, and placing the columns in the window:
// the window-free heart of the panel layout manager. Panels are named by their codes
// (arrangement.h); per-panel values are indexed by panel index.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/easypanel/layout_style.h"

namespace plevorin {

struct PanelMargins {
  int left = 8;
  int top = 8;
  int gap = 8;  // between the panels of a column and between columns
  int right = 8;
  int bottom = 8;
};

struct ColumnFlow {
  // Panel codes, column by column from the left, each column from top to bottom, columns
  // separated by "."; no empty column: "01.32".
  std::string grouping;
  int groupCount = 0;       // columns in the grouping; 0 when it is empty
  int availableHeight = 0;  // the height less the top margin
  int requiredHeight = 0;   // the tallest column's minimums, gaps and bottom margin
  int spareHeight = 0;      // availableHeight - requiredHeight
};

struct FlowArea {
  int width = 0;        // the container's client width
  int height = 0;       // its client height less the status bar
  int columnWidth = 0;  // the width one column needs
};

// Groups the panels of `arrangement` (codes) for `layout` (Manual counts as HorizontalTop).
// Vertical: one column in arrangement order. Horizontal: as many columns as fit the width
// (at least one); each panel in turn, the one with the largest minimum first (the earlier
// in the arrangement on a tie), goes to the bottom of the column whose minimums add up to
// the least (the leftmost on a tie). Every panel of the arrangement is placed, whatever its
// minimum. `minHeights` is indexed by panel index and must cover every code.
[[nodiscard]] ColumnFlow FlowColumns(std::string_view arrangement, std::span<const int> minHeights,
                                     PanelLayout layout, const FlowArea& area,
                                     const PanelMargins& margins);

struct PanelPlace {
  int index = 0;  // panel index
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PanelPlace&, const PanelPlace&) = default;
};

struct PlacementArea {
  int clientWidth = 0;
  int availableHeight = 0;  // as FlowColumns computed it
  int columnWidth = 0;
  bool stretch = false;  // the columns share the client width equally
  bool bottomAligned = false;
};

// Bounds for every panel of `grouping`, in grouping order. The panels of a column share the
// available height (less gaps and the bottom margin) by their specs (DistributeSizes); a
// bottom-aligned column that its maximums keep short ends at the bottom margin. Stretched
// columns share the client width less the left margin, each less a gap (the last less the
// right margin); otherwise every column is `columnWidth` wide. `specs` and `minHeights` are
// indexed by panel index.
[[nodiscard]] std::vector<PanelPlace> PlaceColumns(std::string_view grouping,
                                                   std::span<const std::string> specs,
                                                   std::span<const int> minHeights,
                                                   const PlacementArea& area,
                                                   const PanelMargins& margins);

}  // namespace plevorin
