// The smallest window that still holds the managed panels: its width for the chosen number of
// columns, and its height, searched once per configuration and remembered in MinimumHeightCache.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/easypanel/column_flow.h"

namespace plevorin {

// The client width that holds `columns` columns of `columnWidth` with their gaps and margins;
// only the margins when no panel is shown.
[[nodiscard]] int MinimumClientWidth(int columns, int columnWidth, bool anyShown,
                                     const PanelMargins& margins);

// The client height, status bar excluded, that holds the panels of `arrangement` (codes) at
// their minimums: stacked in one column, or as FlowColumns groups them into at most `columns`
// columns of `columnWidth` when that is lower. Only the margins when nothing is shown.
[[nodiscard]] int MinimumClientHeight(std::string_view arrangement, std::span<const int> minHeights,
                                      PanelLayout layout, int columns, int columnWidth,
                                      const PanelMargins& margins);

// Everything the minimum height depends on besides the minimums themselves.
struct MinHeightKeyParts {
  std::string_view styleName;  // LayoutStyleName of the raw flags
  std::string_view formName;
  int columns = 1;  // the effective column setting
  int statusBarHeight = 0;
};

// "94|44|54|54||8,8,llay,Form1,notexists,1,8,8,8,8,8,0,0,19:" for the shown panels'
// minimums in index order: the key under which a configuration's minimum height is kept.
// The manager has no sidebar, so the key says "notexists" and gives it no size (0,0).
[[nodiscard]] std::string MinHeightKey(std::span<const int> shownMinimums,
                                       const MinHeightKeyParts& parts, const PanelMargins& margins);

// Minimum heights already searched, each entry the key followed by the value. It only grows.
// The values are client heights without the status bar (MinimumClientHeight), so that a
// window frame that appears once the window is shown cannot make a kept value stale.
class MinimumHeightCache {
 public:
  [[nodiscard]] std::optional<int> Find(std::string_view key) const;
  // Adds key + value; a key already present keeps its first value.
  void Add(std::string_view key, int value);
  [[nodiscard]] const std::vector<std::string>& Entries() const { return entries_; }

 private:
  std::vector<std::string> entries_;
};

}  // namespace plevorin
