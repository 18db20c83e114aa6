/*
 * Groups panel codes into columns and then turns those columns into pixel bounds. FlowColumns
 * drops characters that name no panel, then stacks the panels in one column (Vertical) or spreads
 * them greedily over as many columns as fit the width. It returns the columns as one "."-separated
 * grouping string, with the tallest column's need. PlaceColumns takes that grouping, plus the
 * availableHeight FlowColumns reported, through PlacementArea. It splits each column's height with
 * DistributeSizes and, when stretched, the width with DistributeEqually. Every code reaching
 * MinHeightOf must index into minHeights, and the same holds for specs.
 */
#include "lib/easypanel/column_flow.h"

#include <algorithm>
#include <cstdint>

#include "lib/easypanel/arrangement.h"
#include "lib/easypanel/distribute_sizes.h"
#include "lib/text/list_items.h"
#include "lib/text/number_parse.h"

namespace plevorin {
namespace {

// The code must name a panel within minHeights; FlowColumns filters out non-panel codes before any
// lookup, but PlaceColumns relies on its grouping being made of valid codes.
int MinHeightOf(char code, std::span<const int> minHeights) {
  return minHeights[static_cast<std::size_t>(PanelIndexOfCode(code))];
}

// The minimums and gaps of one column, with the bottom margin; 0 for an empty column.
int ColumnNeed(std::string_view column, std::span<const int> minHeights,
               const PanelMargins& margins) {
  if (column.empty()) return 0;
  // Starting at bottom - gap means n panels add n gaps but net n - 1 plus the bottom margin:
  // minimums 50 and 30 with gap 8 and bottom 8 give 0 + 58 + 38 = 96.
  int need = margins.bottom - margins.gap;
  for (char code : column) need += MinHeightOf(code, minHeights) + margins.gap;
  return need;
}

int ColumnCount(const FlowArea& area, const PanelMargins& margins, int panels) {
  const int width = area.width - margins.left - margins.right;
  const int per = area.columnWidth + margins.gap;
  // Columns beyond the number of panels would stay empty; without a width per column any
  // number fits.
  if (per <= 0) return std::max(1, panels);
  // Every column but the last takes columnWidth + gap, so the gap is added back before dividing.
  // For example, width 416, margins 8 and columnWidth 192 give an inner width of 400, and (400 +
  // 8) / 200 = 2 columns.
  return std::clamp((width + margins.gap) / per, 1, std::max(1, panels));
}

std::vector<std::string> FlowHorizontally(std::string_view arrangement,
                                          std::span<const int> minHeights, int columns) {
  std::vector<std::string> column(static_cast<std::size_t>(columns));
  std::vector<std::int64_t> total(column.size(), 0);
  std::string left(arrangement);
  while (!left.empty()) {
    // The largest minimum, the first in the arrangement on a tie; a minimum of 0 or less
    // is picked like any other.
    std::size_t pick = 0;
    for (std::size_t i = 1; i < left.size(); ++i) {
      // Minimums 100, 60 and 50 over two columns: 100 goes left, 60 goes right (total 60 < 100),
      // 50 goes right too, giving "0" and "12". Totals are 64-bit so summing cannot overflow.
      if (MinHeightOf(left[i], minHeights) > MinHeightOf(left[pick], minHeights)) pick = i;
    }
    const auto target =
        static_cast<std::size_t>(std::min_element(total.begin(), total.end()) - total.begin());
    column[target] += left[pick];
    total[target] += MinHeightOf(left[pick], minHeights);
    left.erase(pick, 1);
  }
  // Columns can stay empty when minimums are 0 or less: min_element keeps choosing the leftmost of
  // equal totals. Two panels of minimum 0 both land in column 0, and column 1 is removed here.
  std::erase_if(column, [](const std::string& c) { return c.empty(); });
  return column;
}

std::vector<int> ReadSizes(std::string_view sizes) {
  std::vector<int> read;
  // Returning early keeps an empty distribution from producing any size entry.
  if (sizes.empty()) return read;
  ForEachListItem(sizes, ",", [&](std::string_view size) {
    read.push_back(IntOfText(size));
    return false;
  });
  return read;
}

}  // namespace

ColumnFlow FlowColumns(std::string_view arrangement, std::span<const int> minHeights,
                       PanelLayout layout, const FlowArea& area, const PanelMargins& margins) {
  std::string codes;
  for (char code : arrangement) {
    // Drops "." and any character outside the kMaxPanels codes, so FlowColumns accepts a grouping
    // as input too.
    if (PanelIndexOfCode(code) >= 0) codes += code;
  }
  std::vector<std::string> columns;
  if (layout == PanelLayout::Vertical) {
    // No codes means no column, so groupCount stays 0 and spareHeight equals availableHeight.
    if (!codes.empty()) columns.push_back(codes);
  } else {
    const int count = ColumnCount(area, margins, static_cast<int>(codes.size()));
    columns = FlowHorizontally(codes, minHeights, count);
  }
  ColumnFlow flow;
  flow.availableHeight = area.height - margins.top;
  for (const std::string& column : columns) {
    if (!flow.grouping.empty()) flow.grouping += '.';
    flow.grouping += column;
    flow.requiredHeight = std::max(flow.requiredHeight, ColumnNeed(column, minHeights, margins));
  }
  flow.groupCount = static_cast<int>(columns.size());
  flow.spareHeight = flow.availableHeight - flow.requiredHeight;
  return flow;
}

std::vector<PanelPlace> PlaceColumns(std::string_view grouping, std::span<const std::string> specs,
                                     std::span<const int> minHeights, const PlacementArea& area,
                                     const PanelMargins& margins) {
  std::vector<PanelPlace> places;
  if (grouping.empty()) return places;
  std::vector<std::string_view> columns;
  ForEachListItem(grouping, ".", [&](std::string_view column) {
    columns.push_back(column);
    return false;
  });
  // Each stretched width includes that column's trailing gap or right margin, which is subtracted
  // below. For example, clientWidth 408 with margins 8 shares 400 as 200 and 200. Column 0 then
  // spans x 8 to 208 with width 208 - 8 - 8 = 192, and column 1 spans 208 to 408 with width 192
  // after the right margin.
  const std::vector<int> widths =
      area.stretch ? ReadSizes(DistributeEqually(area.clientWidth - margins.left,
                                                 static_cast<int>(columns.size())))
                   : std::vector<int>();
  int x = margins.left;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const std::string_view column = columns[c];
    const bool last = c + 1 == columns.size();
    const int n = static_cast<int>(column.size());
    std::string columnSpecs;
    int minimums = 0;
    for (char code : column) {
      if (!columnSpecs.empty()) columnSpecs += ',';
      columnSpecs += specs[static_cast<std::size_t>(PanelIndexOfCode(code))];
      minimums += MinHeightOf(code, minHeights);
    }
    // The column's share is the available height less its n - 1 inner gaps and the bottom margin;
    // the specs are joined in column order so the heights line up with the codes.
    const std::vector<int> heights = ReadSizes(DistributeSizes(
        area.availableHeight - (n - 1) * margins.gap - margins.bottom, columnSpecs));
    int y = margins.top;
    if (area.bottomAligned) {
      const int need = minimums + (n - 1) * margins.gap + margins.bottom;
      int grown = 0;
      for (std::size_t i = 0; i < column.size(); ++i) {
        grown += heights[i] - MinHeightOf(column[i], minHeights);
      }
      // The offset equals available - (sum of heights + gaps + bottom), which moves the column
      // down so it ends at the bottom margin. For example, available 300 with heights 100 and 80,
      // gap 8 and bottom 8 gives an offset of 104, so the last panel ends at 8 + 104 + 188 = 300.
      y += area.availableHeight - need - grown;
    }
    const std::size_t first = places.size();
    for (std::size_t i = 0; i < column.size(); ++i) {
      // Width stays 0 until the column's right edge is known; `first` marks where this column's
      // places begin.
      places.push_back({PanelIndexOfCode(column[i]), x, y, 0, heights[i]});
      y += heights[i] + margins.gap;
    }
    x += area.stretch ? widths[c] : area.columnWidth + (last ? margins.right : margins.gap);
    const int trailing = last ? margins.right : margins.gap;
    for (std::size_t i = first; i < places.size(); ++i) {
      places[i].width = x - places[i].left - trailing;
    }
  }
  return places;
}

}  // namespace plevorin
