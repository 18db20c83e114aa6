// Text-to-number conversions that never fail: each has a fixed value for text it cannot read.
#pragma once

#include <cstdint>
#include <string_view>

namespace plevorin {

// The 32-bit integer that the whole text spells: an optional sign and decimal digits, nothing
// else (no blanks). -1 for an empty, invalid or out-of-range text.
[[nodiscard]] std::int32_t IntOfText(std::string_view text);

// 0 for an empty text. Otherwise the text reduced to its digits, its "." characters and a "-"
// that comes before every other kept character, read as a decimal number with "." as the point
// whatever the locale (the longest readable prefix counts: '1.2.3' reads 1.2, '-' reads 0);
// `fallback` when the number is out of the range of a double.
[[nodiscard]] double RealOfText(std::string_view text, double fallback);

// RealOfText(text, 0) truncated toward zero; 0 when it does not fit 32 bits.
// 'Section 12b' gives 12, '-3.9' gives -3, '1-2' gives 12.
[[nodiscard]] std::int32_t IntOfTextLenient(std::string_view text);

}  // namespace plevorin
