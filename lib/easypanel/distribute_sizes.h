// Turns a total extent in pixels and a list of size specs into whole-pixel sizes: the one
// proportional rule behind grid column widths and panel heights and widths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plevorin {

inline constexpr std::size_t kMaxSizeSpecs = 200;

// Thrown for a list of more than kMaxSizeSpecs items; what() is "Range check error".
class RangeError : public std::out_of_range {
 public:
  RangeError();
};

// A size spec is "weight|minimum|maximum". The weight is a decimal number with "." as the point
// (only digits, "." and a leading "-" are read; 0, less or unreadable counts as 0.1). Minimum and
// maximum are whole pixels; a missing, empty, negative or unreadable one means no limit, and a
// maximum below the minimum is raised to it. Specs are joined by ","; an empty spec is weight
// 0.1 without limits.
//
// The sizes of the items in list order, joined by ","; "" for an empty list. Shares follow the
// weights, truncated toward zero, and the pixels left over go one each to the first items.
// Items below their minimum are then raised to it with pixels taken one at a time, in list order,
// from items above theirs (an item without a minimum can go down to -1); items above their
// maximum are cut to it and the pixels handed one at a time, in list order, to the items below
// theirs. Pixels that no item can take or give are dropped, so the sizes may add up to more or
// less than `total`. Throws RangeError for more than kMaxSizeSpecs items.
[[nodiscard]] std::string DistributeSizes(std::int32_t total, std::string_view specs);

// DistributeSizes over n items "100": n equal shares. n <= 0 gives "".
[[nodiscard]] std::string DistributeEqually(std::int32_t total, std::int32_t n);

}  // namespace plevorin
