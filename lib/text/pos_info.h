// The configurable search: first, last or n-th match, whole words, anchored matches and matches
// outside quoted stretches, with the matches it collected.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/text/char_set.h"

namespace plevorin {

// As an end tag or a closing quote: the same text as the start tag or opening quote.
inline constexpr std::string_view kSameAsStart = "-q7-";

struct Position {
  std::int32_t position = 0;
  std::int32_t length = 0;
  bool operator==(const Position&) const = default;
};

// After a search that collected n matches: n + 1 elements, 1..n the matches in text order and
// element 0 a copy of the last one; empty when nothing was found.
using PositionArT = std::vector<Position>;

struct PosInfoT {
  bool caseSensitive = true;
  bool wholeWordEnd = false;    // the match must be followed by a separator or end the text
  bool wholeWordStart = false;  // the match must follow a separator or start the text
  std::uint32_t anchor = 0;     // 0 anywhere, 1 at position 1, 2 ending the text
  std::int32_t occurrence = 1;  // 1 first, 0 last, n > 1 n-th, n < 0 n-th from the end
  bool skipQuoted = false;
  std::string quoteOpen = "\"";
  std::string quoteClose = "\"";  // empty or kSameAsStart: same as quoteOpen
  bool overlapping = true;        // next match searched from the previous one's start + 1
  PositionArT positions;
  std::int32_t count = 0;
  std::int32_t lastPos = 0;
  std::int32_t matchLen = 0;
  CharSet separators;  // PosInfoInit sets Separators()
  bool lastMode = false;
};

// Resets every option to its default and clears the results.
void PosInfoInit(PosInfoT& info);

// Position of the wanted match of `sub` in `text`, 0 if none; fills positions, count, lastPos
// and matchLen. With the default options it costs one plain search and no copy of the text.
std::int32_t PosInfoFind(PosInfoT& info, std::string_view sub, std::string_view text);

}  // namespace plevorin
