/*
 * Writes integers and reals as locale-independent text with std::to_chars, and pads texts to a
 * byte width. PadInt builds on PadText; for negatives it uses MagnitudeText, so the sign stays in
 * front of the fill. RealTextTrimmed post-processes RealText. WholeCharsWithin stops a partial
 * fill from splitting a UTF-8 character, going by the length DecodeUtf8 reports.
 */
#include "lib/support/number_text.h"

#include <charconv>
#include <cstddef>

#include "lib/text/utf8.h"

namespace plevorin {
namespace {

// The most bytes of whole characters at the start of `text` that fit into `limit` bytes.
std::size_t WholeCharsWithin(std::string_view text, std::size_t limit) {
  // The loop stops before the first character whose length would pass the limit, so it may return
  // less than the limit.
  std::size_t end = 0;
  while (end < text.size()) {
    const auto length = static_cast<std::size_t>(DecodeUtf8(text, end).length);
    if (end + length > limit) break;
    end += length;
  }
  return end;
}

// Only PadInt's negative branch calls this, so the digits can be padded apart from the sign.
std::string MagnitudeText(std::int64_t n) {
  // Unsigned arithmetic keeps the magnitude of the smallest 64-bit integer representable.
  const std::uint64_t magnitude =
      n < 0 ? ~static_cast<std::uint64_t>(n) + 1 : static_cast<std::uint64_t>(n);
  // 24 bytes hold the 20 digits of the largest 64-bit unsigned value.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string IntText(std::int64_t n) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
  return std::string(buffer, result.ptr);
}

std::string PadText(std::string_view text, std::string_view fill, std::int32_t width,
                    PadSide side) {
  // The text comes back unchanged before an empty fill is replaced.
  if (fill == "\r" || width <= 0 || text.size() >= static_cast<std::size_t>(width)) {
    return std::string(text);
  }
  if (fill.empty()) fill = " ";
  const std::size_t padBytes = static_cast<std::size_t>(width) - text.size();
  std::string result;
  result.reserve(static_cast<std::size_t>(width));
  if (side == PadSide::Behind) result.append(text);
  std::size_t padded = 0;
  // Whole copies come first, then a partial one. With text "7", fill "ab", width 4 and Front,
  // padBytes is 3: one "ab", then "a", giving "aba7".
  while (padded + fill.size() <= padBytes) {
    result.append(fill);
    padded += fill.size();
  }
  result.append(fill.substr(0, WholeCharsWithin(fill, padBytes - padded)));
  if (side == PadSide::Front) result.append(text);
  return result;
}

std::string PadInt(std::int64_t n, std::int32_t width, std::string_view fill) {
  // Padding the magnitude to width - 1 puts the fill between the sign and the digits: "-07", not
  // "0-7".
  if (n >= 0) return PadText(IntText(n), fill, width, PadSide::Front);
  std::string text(1, '-');
  text += PadText(MagnitudeText(n), fill, width - 1, PadSide::Front);
  return text;
}

std::string RealText(std::int32_t decimals, double value) {
  // Clamping the count keeps the fixed-format output within the buffer.
  if (decimals < 0 || decimals > 11) decimals = 11;
  // Wide enough for the largest double written in full with 11 decimals.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  // This matches texts made only of '-', '0' and '.' that hold a zero. For -0.0001 with 2
  // decimals, "-0.00" becomes "0.00".
  const bool roundsToZero =
      text.find_first_not_of("-0.") == std::string::npos && text.find('0') != std::string::npos;
  if (roundsToZero && text.front() == '-') text.erase(0, 1);
  return text;
}

std::string RealTextTrimmed(std::int32_t decimals, double value) {
  std::string text = RealText(decimals, value);
  // Without a point, zeros are significant, so "100" keeps them. With one, the trimming stops at
  // the point at the latest: "2.50000000000" becomes "2.5".
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace plevorin
