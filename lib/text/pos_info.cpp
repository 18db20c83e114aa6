/*
 * Runs the configurable search of PosInfoT. PosInfoFind answers the default options with one plain
 * search. Otherwise it builds a Needle, masks quoted stretches when asked, and picks the wanted
 * match from the list Collect builds. Collect walks the text with FindInRest, which applies the
 * whole-word tests, and Record appends each hit while keeping element 0, count, lastPos and
 * matchLen in step. The anchor-2 test runs after a match is chosen and clears the results when it
 * fails.
 */
#include "lib/text/pos_info.h"

#include "lib/text/char_classes.h"
#include "lib/text/find_between.h"
#include "lib/text/needle.h"
#include "lib/text/search.h"

namespace plevorin {
namespace {

// The limit passed to Collect for the cases that need every match: the last match and the n-th
// from the end.
constexpr std::int32_t kAllMatches = 9'999'999;

// The text with every quoted stretch (quotes included) replaced by zero bytes, so that the
// stretches cannot match while every position stays where it was.
std::string MaskQuoted(std::string_view text, std::string_view quoteOpen,
                       std::string_view quoteClose) {
  std::string masked(text);
  std::size_t from = 0;
  std::int32_t position = 0;
  std::int32_t length = 0;
  // Zero bytes never match a tag, so each search can start after the last masked stretch.
  while (from < masked.size() &&
         FindBetween(quoteOpen, quoteClose, std::string_view(masked).substr(from), between::kNested,
                     position, length)) {
    // `position` counts from 1 within the rest that begins at `from`, so subtracting 1 and adding
    // `from` gives the offset in the whole text.
    const std::size_t start = from + static_cast<std::size_t>(position - 1);
    masked.replace(start, static_cast<std::size_t>(length), static_cast<std::size_t>(length), '\0');
    from = start + static_cast<std::size_t>(length);
  }
  return masked;
}

// The first call pushes the match twice so that elements 0 and 1 both exist. Each later call
// appends the match and overwrites element 0. For example, hits at 2 and then 7 leave positions as
// {7, 2, 7}.
void Record(PosInfoT& info, std::size_t offset, std::size_t length) {
  const Position match{static_cast<std::int32_t>(offset + 1), static_cast<std::int32_t>(length)};
  if (info.positions.empty()) info.positions.push_back(match);
  info.positions.push_back(match);
  info.positions[0] = match;
  ++info.count;
  info.lastPos = match.position;
  info.matchLen = match.length;
}

// The first match at or after `start` that passes the whole-word tests; the tests look only
// inside the rest of the text that begins at `start`.
std::size_t FindInRest(const PosInfoT& info, const Needle& needle, std::string_view text,
                       std::size_t start) {
  for (std::size_t at = needle.FindIn(text, start); at != Needle::npos;
       at = needle.FindIn(text, at + 1)) {
    const std::size_t end = at + needle.size();
    // `at == start` passes the start test because the tests do not look before `start`. A match
    // right where the previous search step resumed counts as starting a word.
    const bool startOk =
        !info.wholeWordStart || at == start || info.separators.Contains(text[at - 1]);
    const bool endOk =
        !info.wholeWordEnd || end == text.size() || info.separators.Contains(text[end]);
    if (startOk && endOk) return at;
  }
  return Needle::npos;
}

void Collect(PosInfoT& info, const Needle& needle, std::string_view text, std::int32_t limit) {
  info.positions.clear();
  info.count = 0;
  // A one-byte needle with no word or quote tests needs only its last occurrence, found from the
  // end. Count is then 1, not the number of occurrences.
  if (info.lastMode && needle.size() == 1 && !info.wholeWordStart && !info.wholeWordEnd &&
      !info.skipQuoted) {
    const std::size_t at = needle.FindLastIn(text);
    if (at != Needle::npos) Record(info, at, 1);
  } else {
    std::size_t start = 0;
    while (info.count < limit) {
      const std::size_t at = FindInRest(info, needle, text, start);
      if (at == Needle::npos) break;
      Record(info, at, needle.size());
      // With overlapping, 'aa' in 'aaa' is found at 1 and 2; without it, only at 1.
      start = at + (info.overlapping ? 1 : needle.size());
    }
  }
  // Zeroed so that no value from an earlier search survives a search with no match.
  if (info.count == 0) {
    info.lastPos = 0;
    info.matchLen = 0;
  }
}

std::int32_t PositionAt(const PosInfoT& info, std::int32_t index) {
  return index >= 1 && index <= info.count ? info.positions[static_cast<std::size_t>(index)].position
                                           : 0;
}

// Only offset 0 is tried. No word-start test is needed, since the match starts the text.
std::int32_t FindAnchoredAtStart(PosInfoT& info, const Needle& needle, std::string_view text) {
  // Only a match at position 1 can pass, and it is the first match whenever it exists.
  info.positions.clear();
  info.count = 0;
  info.lastPos = 0;
  info.matchLen = 0;
  const std::size_t end = needle.size();
  if (!needle.MatchesAt(text, 0)) return 0;
  if (info.wholeWordEnd && end != text.size() && !info.separators.Contains(text[end])) return 0;
  Record(info, 0, needle.size());
  return 1;
}

}  // namespace

void PosInfoInit(PosInfoT& info) {
  info = PosInfoT{};
  info.separators = Separators();
}

std::int32_t PosInfoFind(PosInfoT& info, std::string_view sub, std::string_view text) {
  // With no word, quote or anchor test and the first match wanted, one PosCase call answers.
  // Record then stores that single match.
  if (!info.wholeWordEnd && !info.wholeWordStart && !info.skipQuoted && info.anchor == 0 &&
      info.occurrence == 1) {
    const std::int32_t found = PosCase(sub, text, info.caseSensitive);
    info.positions.clear();
    info.count = 0;
    info.lastPos = found;
    info.matchLen = 0;
    if (found != 0) Record(info, static_cast<std::size_t>(found - 1), sub.size());
    return found;
  }
  info.lastMode = false;
  const Needle needle(sub, CaseOf(info.caseSensitive));
  std::string masked;
  // `masked` lives until the function returns because `text` views it from here on.
  if (info.skipQuoted && !info.quoteOpen.empty()) {
    const std::string_view quoteClose = info.quoteClose.empty() ? info.quoteOpen : info.quoteClose;
    masked = MaskQuoted(text, info.quoteOpen, quoteClose);
    text = masked;
  }

  std::int32_t result = 0;
  if (info.anchor == 1) {
    result = FindAnchoredAtStart(info, needle, text);
  } else if (info.occurrence == 1) {
    Collect(info, needle, text, 1);
    result = PositionAt(info, 1);
  } else if (info.occurrence == 0 || info.anchor == 2) {
    info.lastMode = true;
    Collect(info, needle, text, kAllMatches);
    result = info.lastPos;
  } else if (info.occurrence < 0) {
    Collect(info, needle, text, kAllMatches);
    // An occurrence of -1 gives index count, the last match, and -2 gives count - 1. With 3
    // matches, -5 gives -1, which is raised to 1, the first match.
    std::int32_t index = info.count - (-info.occurrence - 1);
    if (index <= 0) index = 1;
    result = PositionAt(info, index);
  } else {
    Collect(info, needle, text, info.occurrence);
    result = PositionAt(info, info.occurrence);
  }
  if (result == 0) info.matchLen = 0;

  // Anchor 2 keeps a match only if it ends the text. For 'ab' found at 4 in 'abcab', 5 - 2 + 1 =
  // 4, so it passes.
  if (info.anchor == 2 && result != 0 &&
      result != static_cast<std::int32_t>(text.size()) - info.matchLen + 1) {
    result = 0;
    info.positions.clear();
    info.count = 0;
    info.matchLen = 0;
  }
  info.lastMode = false;
  return result;
}

}  // namespace plevorin
