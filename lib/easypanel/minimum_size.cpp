/*
 * Computes the smallest client size for the managed panels and keeps searched minimum heights
 * under a text key. MinimumClientHeight compares one stacked column against FlowColumns at the
 * width MinimumClientWidth gives. MinHeightKey builds the key, and MinimumHeightCache stores each
 * key with its value appended, scanned linearly.
 */
#include "lib/easypanel/minimum_size.h"

#include <type_traits>

#include "lib/text/number_parse.h"

namespace plevorin {

int MinimumClientWidth(int columns, int columnWidth, bool anyShown, const PanelMargins& margins) {
  if (!anyShown) return margins.left + margins.right;
  // Two columns of 192 with margins and gap 8 give 8 + 2 × 200 - 8 + 8 = 408.
  return margins.left + columns * (columnWidth + margins.gap) - margins.gap + margins.right;
}

int MinimumClientHeight(std::string_view arrangement, std::span<const int> minHeights,
                        PanelLayout layout, int columns, int columnWidth,
                        const PanelMargins& margins) {
  // The Vertical layout ignores the area, so an empty FlowArea is enough to get the stacked need.
  const ColumnFlow stacked =
      FlowColumns(arrangement, minHeights, PanelLayout::Vertical, FlowArea{}, margins);
  if (stacked.groupCount == 0) return margins.top + margins.bottom;
  FlowArea area;
  area.width = MinimumClientWidth(columns, columnWidth, true, margins);
  // The height is made exactly the stacked need, so a spareHeight of 0 or more means the flowed
  // columns are no taller than the single stack.
  area.height = margins.top + stacked.requiredHeight;
  area.columnWidth = columnWidth;
  const ColumnFlow flow = FlowColumns(arrangement, minHeights, layout, area, margins);
  if (flow.spareHeight >= 0 && flow.groupCount <= columns) {
    return margins.top + flow.requiredHeight;
  }
  return margins.top + stacked.requiredHeight;
}

std::string MinHeightKey(std::span<const int> shownMinimums, const MinHeightKeyParts& parts,
                         const PanelMargins& margins) {
  std::string key;
  for (int minimum : shownMinimums) {
    key += std::to_string(minimum);
    key += '|';
  }
  const auto add = [&key](auto value) {
    key += ',';
    if constexpr (std::is_arithmetic_v<decltype(value)>) {
      key += std::to_string(value);
    } else {
      key += value;
    }
  };
  key += '|';
  key += std::to_string(margins.top);
  add(margins.left);
  add(parts.styleName);
  add(parts.formName);
  add(std::string_view("notexists"));
  add(parts.columns);
  add(margins.top);
  add(margins.left);
  add(margins.right);
  add(margins.bottom);
  add(margins.gap);
  add(0);
  add(0);
  add(parts.statusBarHeight);
  key += ':';
  return key;
}

std::optional<int> MinimumHeightCache::Find(std::string_view key) const {
  for (const std::string& entry : entries_) {
    // Requiring the entry to be longer than the key ensures there is at least one value character
    // after the prefix.
    if (entry.size() <= key.size() || entry.compare(0, key.size(), key) != 0) continue;
    // Only the whole key: what follows it must be the value alone.
    const std::string_view value = std::string_view(entry).substr(key.size());
    // An entry whose own key merely starts with this key leaves non-digit characters after it and
    // is skipped; "-" is accepted so negative values round-trip.
    if (value.find_first_not_of("-0123456789") == std::string_view::npos) return IntOfText(value);
  }
  return std::nullopt;
}

void MinimumHeightCache::Add(std::string_view key, int value) {
  // Looks the key up first, so a repeated Add keeps the stored value and the list holds one entry
  // per key.
  if (Find(key)) return;
  std::string entry(key);
  entry += std::to_string(value);
  entries_.push_back(std::move(entry));
}

}  // namespace plevorin
