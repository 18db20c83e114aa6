// Laying a grid out on printed pages: the column widths scaled to the page in the grid's
// proportions, and the record rows cut into pages that each leave room for the header rows.
#pragma once

#include <cstdint>
#include <vector>

namespace plevorin {

// `widths` (negative ones count as 0) scaled so that they add up to `total`: each gets its
// share truncated, the pixels left over go one each to the first columns with a width. All 0:
// equal shares.
[[nodiscard]] std::vector<std::int32_t> ScaleWidths(const std::vector<std::int32_t>& widths,
                                                    std::int32_t total);

// The record rows on one page, 0-based, first..last.
struct PrintPageT {
  std::int32_t first = 0;
  std::int32_t last = -1;
  friend bool operator==(const PrintPageT&, const PrintPageT&) = default;
};

// Pages for `rows` record rows of height `rowHeight` on pages of height `pageHeight` of which
// every one repeats `headerHeight` of header first. At least one row goes on each page, even
// when it does not fit; no rows give one page, for the header alone.
[[nodiscard]] std::vector<PrintPageT> PaginateRows(std::int32_t rows, std::int32_t rowHeight,
                                                   std::int32_t headerHeight,
                                                   std::int32_t pageHeight);

}  // namespace plevorin
