/*
 * Reads numbers from text in three ways: a strict decimal int32 reader that returns -1 for any bad
 * input, a lenient real reader that parses only the digits, dots and leading minus it keeps, and
 * an int truncated from that real.
 */
#include "lib/text/number_parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace plevorin {

std::int32_t IntOfText(std::string_view text) {
  std::size_t start = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    start = 1;
  }
  if (start == text.size()) return -1;
  std::int64_t value = 0;
  for (std::size_t i = start; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
    // Bounding at max+1 lets -2147483648 through, and checking at every digit keeps the int64 from
    // overflowing on long digit runs.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return -1;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return -1;
  return static_cast<std::int32_t>(value);
}

double RealOfText(std::string_view text, double fallback) {
  if (text.empty()) return 0;
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    // A minus counts only before any kept byte, so "1-2" reads as 12, and from_chars stops at a
    // second dot, so "1.2.3" reads as 1.2.
    if ((c >= '0' && c <= '9') || c == '.' || (c == '-' && kept.empty())) kept += c;
  }
  double value = 0;
  const auto [end, error] =
      std::from_chars(kept.data(), kept.data() + kept.size(), value, std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) return fallback;
  if (error != std::errc()) return 0;
  return value;
}

std::int32_t IntOfTextLenient(std::string_view text) {
  const double value = std::trunc(RealOfText(text, 0));
  if (!(value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max())) {
    return 0;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace plevorin
