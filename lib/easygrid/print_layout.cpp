/*
 * Integer arithmetic for printing: column widths scaled to a page total without losing pixels, and
 * rows split into pages of equal size.
 */
#include "lib/easygrid/print_layout.h"

#include <algorithm>

namespace plevorin {

std::vector<std::int32_t> ScaleWidths(const std::vector<std::int32_t>& widths, std::int32_t total) {
  std::vector<std::int64_t> weights(widths.size());
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    weights[i] = std::max(0, widths[i]);
    sum += weights[i];
  }
  if (sum == 0) {
    std::fill(weights.begin(), weights.end(), 1);
    sum = static_cast<std::int64_t>(weights.size());
  }
  std::vector<std::int32_t> scaled(widths.size());
  if (sum == 0 || total <= 0) return scaled;
  std::int64_t rest = total;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    scaled[i] = static_cast<std::int32_t>(weights[i] * total / sum);
    rest -= scaled[i];
  }
  // Example: widths 1, 1, 1 scaled to 10 get 3 each with 1 left over, which goes to the first
  // column: 4, 3, 3. The leftover is smaller than the number of nonzero weights, so each column
  // gains at most one pixel.
  for (std::size_t i = 0; rest > 0; i = (i + 1) % weights.size()) {
    if (weights[i] == 0) continue;
    ++scaled[i];
    --rest;
  }
  return scaled;
}

std::vector<PrintPageT> PaginateRows(std::int32_t rows, std::int32_t rowHeight,
                                     std::int32_t headerHeight, std::int32_t pageHeight) {
  // Example: page 100, header 40 and rows of 20 give 3 rows per page, so 10 rows make pages 0..2,
  // 3..5, 6..8 and 9..9. Without a row height, all rows share one page.
  const std::int32_t perPage =
      rowHeight > 0 ? std::max(1, (pageHeight - headerHeight) / rowHeight) : std::max(1, rows);
  std::vector<PrintPageT> pages;
  for (std::int32_t first = 0; first < rows; first += perPage) {
    pages.push_back({first, std::min(rows, first + perPage) - 1});
  }
  if (pages.empty()) pages.push_back({});
  return pages;
}

}  // namespace plevorin
