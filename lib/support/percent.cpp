/*
 * Maps a loop position onto one phase's slice of a progress bar, by the share of steps taken.
 */
#include "lib/support/percent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plevorin {

std::int32_t PercentOf(std::int64_t position, std::int64_t from, std::int64_t to, std::int32_t hi,
                       std::int32_t lo) {
  if (hi < 0 || hi > 100) hi = 100;
  if (lo < 0 || lo > 100) lo = 0;
  // The differences are taken in extended precision so that no 64-bit subtraction overflows.
  const long double done =
      std::fabs(static_cast<long double>(position) - static_cast<long double>(from)) + 1;
  const long double total =
      std::fabs(static_cast<long double>(to) - static_cast<long double>(from)) + 1;
  const long double span = std::abs(hi - lo);
  // For position 5 of 1..10 with lo 50 and hi 100: 5 / 10 * 100 * 50 / 100 + 50 = 75; since done
  // is at least 1, the result never falls below lo.
  const long double percent = std::trunc(done / total * 100 * span / 100 + lo);
  constexpr long double kLimit = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::min(percent, kLimit));
}

}  // namespace plevorin
