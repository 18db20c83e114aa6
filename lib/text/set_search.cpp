/*
 * Tests and scans bytes against a CharSet, from the front or from the back. PosOfSetRun builds on
 * PosOfSet, then measures the run of set bytes that starts at the hit.
 */
#include "lib/text/set_search.h"

namespace plevorin {

bool AllCharsIn(const CharSet& set, std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!set.Contains(c)) return false;
  }
  return true;
}

bool FirstCharIn(const CharSet& set, std::string_view text) {
  return !text.empty() && set.Contains(text.front());
}

bool LastCharIn(const CharSet& set, std::string_view text) {
  return !text.empty() && set.Contains(text.back());
}

std::int32_t PosOfSet(const CharSet& set, std::string_view text, std::string& found) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (set.Contains(text[i])) {
      found.assign(1, text[i]);
      return static_cast<std::int32_t>(i + 1);
    }
  }
  found.clear();
  return 0;
}

std::int32_t LastPosOfSet(const CharSet& set, std::string_view text, std::string& found) {
  // `i-- > 0` visits size - 1 down to 0 without wrapping below zero, so an empty text skips the
  // loop.
  for (std::size_t i = text.size(); i-- > 0;) {
    if (set.Contains(text[i])) {
      found.assign(1, text[i]);
      return static_cast<std::int32_t>(i + 1);
    }
  }
  found.clear();
  return 0;
}

std::int32_t PosOfSetRun(const CharSet& set, std::string_view text, std::int32_t& runLength) {
  std::string found;
  const std::int32_t position = PosOfSet(set, text, found);
  runLength = 0;
  if (position == 0) return 0;
  // With the digits as the set, 'ab123c' gives position 3 and a runLength of 3.
  for (std::size_t i = static_cast<std::size_t>(position - 1);
       i < text.size() && set.Contains(text[i]); ++i) {
    ++runLength;
  }
  return position;
}

}  // namespace plevorin
