// Numbers written as text: decimal integers, padded texts and fixed-point reals. The decimal
// point is always "." whatever the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plevorin {

// Where PadText puts the fill.
enum class PadSide { Front = 1, Behind = 2 };

[[nodiscard]] std::string IntText(std::int64_t n);

// Copies of `fill` in front of (or behind) the text so that the result is `width` bytes long;
// the text is never cut. An empty fill pads with " "; the fill "\r" means no padding at all.
// The repeated fill is cut at a byte count, but never inside a UTF-8 character: a multi-byte
// fill that does not fit evenly leaves the result a little short of `width`.
[[nodiscard]] std::string PadText(std::string_view text, std::string_view fill, std::int32_t width,
                                  PadSide side);

// n >= 0: IntText(n) filled in front to `width`; n < 0: "-" followed by the magnitude filled in
// front to `width` - 1. PadInt(-7, 3, "0") is "-07"; PadInt(123, 2, "0") stays "123".
[[nodiscard]] std::string PadInt(std::int64_t n, std::int32_t width, std::string_view fill);

// Fixed-point text with `decimals` decimals (0..11; any other count means 11). A value that
// rounds to zero is written without a minus sign.
[[nodiscard]] std::string RealText(std::int32_t decimals, double value);

// RealText without trailing zeros after the point, and without the point when nothing follows
// it: RealTextTrimmed(11, 2.5) is "2.5", RealTextTrimmed(2, 10) is "10".
[[nodiscard]] std::string RealTextTrimmed(std::int32_t decimals, double value);

}  // namespace plevorin
