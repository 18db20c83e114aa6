// The search-and-replace engine and the replace operations built on it.
#pragma once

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
};

// PosInfoInit and the defaults above.
void ReplaceInit(ReplaceT& replace);

// Replaces the matches of `search` in `source` by `replacement` as the record's options say and
// returns the new text. The options are the same after the run as before it. One pass collects
// the matches and builds the new text in one copy; passes repeat while the search text still
// occurs, unless the replacement holds the search text or `maxCount` replacements were made.
[[nodiscard]] std::string ReplaceRun(ReplaceT& replace, std::string_view search,
                                     std::string_view replacement, std::string_view source);

// Every occurrence replaced with exact case, the new text searched again until none is left.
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
