// Progress of a loop as a percentage, for progress reports that split one bar between several
// phases of work.
#pragma once

#include <cstdint>

namespace plevorin {

// The position of a loop that runs from `from` to `to` (either direction) mapped into lo..hi:
// trunc((done / total * 100 * |hi - lo|) / 100 + lo) in extended precision, where done counts the
// steps taken including the current one and total all steps. A `hi` outside 0..100 counts as 100,
// a `lo` outside 0..100 as 0. PercentOf(1, 1, 100, 100, 0) is 1, PercentOf(100, 1, 100, 100, 0)
// is 100. A position beyond `to` maps beyond hi; the result stays within the 32-bit range.
[[nodiscard]] std::int32_t PercentOf(std::int64_t position, std::int64_t from, std::int64_t to,
                                     std::int32_t hi, std::int32_t lo);

}  // namespace plevorin
