// Digits inside texts: reading single digits and runs of digits, and splitting a text by a bit
// mask. Positions are 1-based byte positions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plevorin {

// The byte at `position` minus 48 ("0"); -1 when the position is outside the text or the byte
// is below "0". Bytes above "9" give values above 9.
[[nodiscard]] std::int32_t DigitAt(std::string_view text, std::int32_t position);

// The character with code 48 + n.
[[nodiscard]] char DigitChar(std::int32_t n);

// DigitAt of the one-character text `c`.
[[nodiscard]] std::int32_t CharDigit(char c);

// From `position` on, skips bytes whose DigitAt is -1. On a hit: true, `value` set and
// `position` just after it. When the text runs out: false and `position` back at 1.
[[nodiscard]] bool NextDigit(std::string_view text, std::int32_t& position, std::int32_t& value);

// 2 to the power n for n in 0..62; 0 for any other n.
[[nodiscard]] std::int64_t PowerOfTwo(std::int32_t n);

// Byte i from the end (0 for the last) stays in `kept` when bit i of `mask` is set; every other
// byte goes to `moved`. `kept` keeps the order of the text, `moved` lists its bytes from the end.
// Bytes beyond the sixteenth from the end always go to `moved`.
void SplitByMask(std::string_view text, std::uint16_t mask, std::string& kept, std::string& moved);

// The run of "0".."9" that starts at `position` ("" when none does); `position` moves past it.
[[nodiscard]] std::string DigitRunAt(std::string_view text, std::int32_t& position);

// The first run of digits at or after `position`, without its leading zeros: "0" when it is all
// zeros, "" when no digit follows. `position` moves past the run (past the end when none).
[[nodiscard]] std::string FirstNumber(std::string_view text, std::int32_t& position);

}  // namespace plevorin
