/*
 * Styles a TAdvStringGrid and sets its column widths. ApplyGridLook sets bands, colours, sizing,
 * hints and scrolling, then calls SpreadGridColumns to divide the free width equally.
 * ApplyGridColumnSpec instead tidies a comma-separated size spec and hands it to DistributeSizes.
 * Both paths produce a comma-separated width list, which SetWidths parses with Numbers and assigns
 * column by column.
 */
#include "ui/easygrid/grid_look.h"

#include <charconv>
#include <string>
#include <vector>

#include "lib/easypanel/distribute_sizes.h"
#include "platform/adv_string_grid.h"

namespace plevorin {
namespace {

// The whole numbers of a ","-list, empty items skipped.
std::vector<int> Numbers(std::string_view list) {
  std::vector<int> numbers;
  std::size_t start = 0;
  // The loop condition uses <= so an item after a final comma is still examined; after the last
  // item end equals size, start becomes size + 1 and the loop ends.
  while (start <= list.size()) {
    std::size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    int value = 0;
    const std::string_view item = list.substr(start, end - start);
    // Empty items and items from_chars cannot parse are dropped, so "40,,x,25" gives {40, 25}.
    if (!item.empty() &&
        std::from_chars(item.data(), item.data() + item.size(), value).ec == std::errc()) {
      numbers.push_back(value);
    }
    start = end + 1;
  }
  return numbers;
}

void SetWidths(TAdvStringGrid& grid, int firstCol, std::string_view list) {
  const std::vector<int> widths = Numbers(list);
  // Columns past the end of the list get width 0, and list items beyond the last column are
  // ignored.
  for (int c = firstCol; c < grid.ColCount(); ++c) {
    const auto k = static_cast<std::size_t>(c - firstCol);
    grid.SetColWidths(c, k < widths.size() ? widths[k] : 0);
  }
}

std::string Tidy(std::string_view spec) {
  std::string tidy;
  for (char c : spec) {
    // Skips a comma at the start or one right after another comma; with the trailing comma dropped
    // below, ",a,,b," becomes "a,b".
    if (c == ',' && (tidy.empty() || tidy.back() == ',')) continue;
    tidy += c;
  }
  if (!tidy.empty() && tidy.back() == ',') tidy.pop_back();
  return tidy;
}

}  // namespace

void ApplyGridLook(TAdvStringGrid& grid) {
  TGridBands bands = grid.Bands();
  bands.Active = true;
  bands.PrimaryColor = RGB(255, 254, 225);
  bands.SecondaryColor = clWhite;
  grid.SetBands(bands);
  grid.SetColor(clWhite);
  grid.Font().SetColor(clBlack);
  grid.SetEnhRowColMove(true);
  TGridOptions options = grid.Options();
  grid.SetOptions(options.Include(TGridOption::goColSizing).Include(TGridOption::goColMoving));
  grid.SetHintShowCells(true);
  grid.SetHintShowLargeText(true);
  grid.SetScrollSynch(true);
  grid.SetScrollBars(TScrollStyle::ssVertical);
  grid.SetScrollProportional(true);
  grid.SetShowHint(true);
  grid.SetScrollHints(TScrollHintType::shVertical);
  grid.MouseActions().SizeFixedCol = true;
  SpreadGridColumns(grid);
}

void SpreadGridColumns(TAdvStringGrid& grid) {
  // One grid line per column and the widths of the fixed columns are taken off before the rest is
  // shared among the scrolling columns.
  int available = grid.ClientWidth() - grid.ColCount() * grid.GridLineWidth();
  for (int c = 0; c < grid.FixedCols(); ++c) available -= grid.ColWidths(c);
  SetWidths(grid, grid.FixedCols(),
            DistributeEqually(available, grid.ColCount() - grid.FixedCols()));
}

void ApplyGridColumnSpec(TAdvStringGrid& grid, std::string_view spec) {
  // Unlike SpreadGridColumns, fixed columns are not subtracted, and widths are assigned from
  // column 0.
  const int available = grid.ClientWidth() - grid.ColCount() * grid.GridLineWidth();
  SetWidths(grid, 0, DistributeSizes(available, Tidy(spec)));
}

}  // namespace plevorin
