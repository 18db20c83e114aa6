// Conditional picks and bounds: one-line choices that read better as a call than as an
// expression at the places that use them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plevorin {

[[nodiscard]] inline std::string IfText(bool condition, std::string_view a, std::string_view b) {
  return std::string(condition ? a : b);
}
[[nodiscard]] constexpr std::int64_t IfInt(bool condition, std::int64_t a, std::int64_t b) {
  return condition ? a : b;
}

[[nodiscard]] constexpr std::int32_t MaxOf(std::int32_t a, std::int32_t b) {
  return a > b ? a : b;
}
[[nodiscard]] constexpr std::int32_t MinOf(std::int32_t a, std::int32_t b) {
  return a < b ? a : b;
}
[[nodiscard]] constexpr double MaxReal(double a, double b) {
  return a > b ? a : b;
}
[[nodiscard]] constexpr double MinReal(double a, double b) {
  return a < b ? a : b;
}

// lo <= value <= hi.
[[nodiscard]] constexpr bool InRange(std::int64_t value, std::int64_t lo, std::int64_t hi) {
  return lo <= value && value <= hi;
}

// a < b when `direction` is true, a > b otherwise: one comparison for loops and orders that
// may run either way.
[[nodiscard]] constexpr bool IsBeyond(bool direction, std::int64_t a, std::int64_t b) {
  return direction ? a < b : a > b;
}

}  // namespace plevorin
