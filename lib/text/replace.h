// The search-and-replace engine and the replace operations built on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lib/text/pos_info.h"

namespace plevorin {

// A search (the PosInfoT part) plus the limits of the replacement.
struct ReplaceT : PosInfoT {
  std::int32_t maxCount = 999'999'999;  // at most this many replacements in one run
  std::int32_t stopAfterPass = 0;       // internal: 1 when no second pass may follow
  bool repeat = true;                   // after a pass that replaced, search the new text again
  // Results of the last run:
  std::int32_t passes = 0;  // the passes that replaced something
  bool bounded = false;     // a further pass was due but the bounds below refused it
};

// The bounds of the passes after the first. A run whose search text keeps occurring (a
// replacement that re-creates it, such as ReplaceAll("ab", "bbaa", "aab"), may never end or may
// grow without limit), so a further pass is made only while both hold:
// - its text stays within ReplaceRepeatLengthLimit(source length) = 16 x source + 16 KiB bytes
//   (checked before the pass from its matches);
// - the passes after the first, this one included, have searched at most
//   ReplaceRepeatWorkBudget(source length) = 64 x (source + 16 KiB) bytes in all.
// Otherwise the run returns the text of the last pass made, with `bounded` set; it never fails.
// Every run that ends within these bounds gives exactly the unbounded result: shrinking
// replacements repeat to the end (collapsing "  " to " " takes one pass; removing "ab" from
// a^n b^n takes n passes and is whole for n up to about 1 000), growing ones up to 16 times
// the source. The first pass is always made whole: its length is the caller's to bound.
inline constexpr std::size_t kReplaceRepeatGrowth = 16;
inline constexpr std::size_t kReplaceRepeatSlack = 16 * 1024;
inline constexpr std::size_t kReplaceRepeatWork = 64;
[[nodiscard]] std::size_t ReplaceRepeatLengthLimit(std::size_t sourceLength);
[[nodiscard]] std::size_t ReplaceRepeatWorkBudget(std::size_t sourceLength);

// PosInfoInit and the defaults above.
void ReplaceInit(ReplaceT& replace);

// Replaces the matches of `search` in `source` by `replacement` as the record's options say and
// returns the new text. The options are the same after the run as before it. One pass collects
// the matches and builds the new text in one copy; passes repeat while the search text still
// occurs, unless the replacement holds the search text or `maxCount` replacements were made, and
// within the bounds above.
[[nodiscard]] std::string ReplaceRun(ReplaceT& replace, std::string_view search,
                                     std::string_view replacement, std::string_view source);

// Every occurrence replaced with exact case, the new text searched again until none is left
// (within the bounds above).
[[nodiscard]] std::string ReplaceAll(std::string_view search, std::string_view replacement,
                                     std::string_view text);
[[nodiscard]] std::string ReplaceFirst(std::string_view search, std::string_view replacement,
                                       std::string_view text);
[[nodiscard]] std::string ReplaceLast(std::string_view search, std::string_view replacement,
                                      std::string_view text);
// Every byte `from` replaced by `to` from the left, at most `count` times (0: 9 999 999).
[[nodiscard]] std::string ReplaceChar(char from, char to, std::string_view text,
                                      std::int32_t count);

// The text with its n bytes from `position` (1-based) replaced by RepeatText(fill, n); the
// length is unchanged for a non-empty fill. The run is clamped to the text.
[[nodiscard]] std::string OverwriteRun(std::string_view text, std::string_view fill,
                                       std::int32_t position, std::int32_t n);

}  // namespace plevorin
