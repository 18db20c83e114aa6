// The standard look of the explorer grid and its column widths: bands, colours, sizing and
// moving of columns, hints and scrolling; widths spread equally or by a size-spec list over the
// width the cells have.
#pragma once

#include <string_view>

namespace plevorin {

class TAdvStringGrid;

// Pale cream and white bands on white, black text, columns sized and moved by header drags,
// hints for cut text, the vertical scroll bar only, following its thumb with a row hint; then
// SpreadGridColumns.
void ApplyGridLook(TAdvStringGrid& grid);
// Equal shares of the width the scrolling columns have (the client width less the grid lines
// and the fixed columns), from the first scrolling column on; fixed columns keep their widths.
void SpreadGridColumns(TAdvStringGrid& grid);
// The client width less one grid line per column, distributed over the size-spec list `spec`
// (doubled commas collapsed, a leading and a trailing comma dropped) with DistributeSizes;
// column k gets item k, columns without an item get 0.
void ApplyGridColumnSpec(TAdvStringGrid& grid, std::string_view spec);

}  // namespace plevorin
