/*
 * Implements the position searches on top of Needle and PosInfoFind. PosCase and PosFrom answer
 * with a single plain search, and the counters walk a Needle with exact case. FindNth and
 * PosOutsideQuotes set up a fresh PosInfoT and leave the choice of match to PosInfoFind.
 * ToPosition turns an offset into a 1-based position, with npos becoming 0.
 */
#include "lib/text/search.h"

#include "lib/text/needle.h"
#include "lib/text/pos_info.h"

namespace plevorin {
namespace {

constexpr std::int32_t kCountLimit = 9'999'999;

std::int32_t ToPosition(std::size_t offset) {
  return offset == Needle::npos ? 0 : static_cast<std::int32_t>(offset + 1);
}

// Counting stops at kCountLimit. The next search starts one byte after a match when overlapping,
// otherwise after the match's end.
std::int32_t CountMatches(std::string_view sub, std::string_view text, bool overlapping) {
  const Needle needle(sub, Case::Exact);
  std::int32_t count = 0;
  for (std::size_t at = needle.FindIn(text); at != Needle::npos && count < kCountLimit;
       at = needle.FindIn(text, at + (overlapping ? 1 : needle.size()))) {
    ++count;
  }
  return count;
}

}  // namespace

std::int32_t PosCase(std::string_view sub, std::string_view text, bool caseSensitive) {
  if (sub.empty() || text.size() < sub.size()) return 0;
  // With exact case the needle would be a copy of `sub` searched for as it is.
  if (caseSensitive) return ToPosition(text.find(sub));
  return ToPosition(Needle(sub, Case::Ignore).FindIn(text));
}

std::int32_t PosFrom(std::string_view sub, std::string_view text, std::int32_t from,
                     bool caseSensitive) {
  // A `from` of 3 gives offset 2. In 'abcabc', 'c' is then found at 1 of 'cabc' and reported as 1
  // + 2 = 3.
  const std::size_t start = from < 1 ? 0 : static_cast<std::size_t>(from - 1);
  // A start exactly at the end is allowed; the empty rest then gives 0 from PosCase.
  if (start > text.size()) return 0;
  const std::int32_t found = PosCase(sub, text.substr(start), caseSensitive);
  return found == 0 ? 0 : found + static_cast<std::int32_t>(start);
}

std::int32_t CountOf(std::string_view sub, std::string_view text) {
  return CountMatches(sub, text, true);
}

std::int32_t CountOfSeparate(std::string_view sub, std::string_view text) {
  return CountMatches(sub, text, false);
}

std::int32_t FindNth(std::string_view sub, std::string_view text, std::int32_t n,
                     bool caseSensitive) {
  PosInfoT info;
  PosInfoInit(info);
  info.caseSensitive = caseSensitive;
  info.occurrence = n;
  return PosInfoFind(info, sub, text);
}

std::int32_t LastPos(std::string_view sub, std::string_view text) {
  return ToPosition(Needle(sub, sub.size() == 1 ? Case::Exact : Case::Ignore).FindLastIn(text));
}

std::int32_t PosOutsideQuotes(std::string_view sub, std::string_view text,
                              std::string_view quoteOpen, std::string_view quoteClose) {
  // A sub longer than the text cannot match, so the set-up and the masking of quotes are skipped.
  if (text.size() < sub.size()) return 0;
  PosInfoT info;
  PosInfoInit(info);
  info.skipQuoted = true;
  info.quoteOpen = quoteOpen;
  info.quoteClose = quoteClose;
  return PosInfoFind(info, sub, text);
}

}  // namespace plevorin
