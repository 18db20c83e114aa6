#include "lib/text/replace.h"

#include <algorithm>
#include <span>

#include "lib/text/search.h"
#include "lib/text/text_pieces.h"

namespace plevorin {
namespace {

constexpr std::int32_t kUnlimited = 999'999'999;

// Overwrites the matches in place, first to last, skipping a match that starts inside the one
// replaced before it. Returns how many were replaced.
std::int32_t OverwriteMatches(std::string& text, std::span<const Position> matches,
                              std::string_view replacement, std::int32_t budget) {
  std::int32_t replaced = 0;
  std::size_t previousEnd = 0;
  for (const Position& match : matches) {
    const auto at = static_cast<std::size_t>(match.position - 1);
    if (at < previousEnd) continue;
    text.replace(at, replacement.size(), replacement);
    previousEnd = at + static_cast<std::size_t>(match.length);
    if (++replaced == budget) break;
  }
  return replaced;
}

// The text with each match's bytes replaced by `replacement`, as if the matches were spliced in
// one at a time from the last to the first: a splice that reaches into the replacement made at
// a later match cuts into that replacement. Built front to back in one new text; `skip` counts
// the bytes that such splices have already cut from what comes next.
std::string SpliceMatches(std::string_view text, std::span<const Position> matches,
                          std::string_view replacement) {
  std::string out;
  out.reserve(text.size() + matches.size() * replacement.size());
  const auto offsetOf = [](const Position& match) {
    return static_cast<std::size_t>(match.position - 1);
  };
  const auto appendSkipping = [&out](std::string_view piece, std::size_t& skip) {
    const std::size_t cut = std::min(skip, piece.size());
    out.append(piece.substr(cut));
    skip -= cut;
  };
  out.append(text.substr(0, offsetOf(matches.front())));
  std::size_t skip = 0;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    appendSkipping(replacement, skip);
    const std::size_t matchEnd = offsetOf(matches[i]) + static_cast<std::size_t>(matches[i].length);
    if (i + 1 == matches.size()) {
      appendSkipping(text.substr(std::min(matchEnd, text.size())), skip);
      break;
    }
    const std::size_t nextStart = offsetOf(matches[i + 1]);
    if (matchEnd <= nextStart) {
      appendSkipping(text.substr(matchEnd, nextStart - matchEnd), skip);
    } else {
      skip += matchEnd - nextStart;
    }
  }
  return out;
}

}  // namespace

std::size_t ReplaceRepeatLengthLimit(std::size_t sourceLength) {
  return kReplaceRepeatGrowth * sourceLength + kReplaceRepeatSlack;
}

std::size_t ReplaceRepeatWorkBudget(std::size_t sourceLength) {
  return kReplaceRepeatWork * (sourceLength + kReplaceRepeatSlack);
}

void ReplaceInit(ReplaceT& replace) {
  PosInfoInit(replace);
  replace.maxCount = kUnlimited;
  replace.stopAfterPass = 0;
  replace.repeat = true;
  replace.passes = 0;
  replace.bounded = false;
}

std::string ReplaceRun(ReplaceT& replace, std::string_view search, std::string_view replacement,
                       std::string_view source) {
  replace.passes = 0;
  replace.bounded = false;
  if (PosCase(search, source, replace.caseSensitive) == 0) return std::string(source);
  const std::int32_t savedOccurrence = replace.occurrence;
  const std::int32_t savedMaxCount = replace.maxCount;
  const bool savedOverlapping = replace.overlapping;

  if (replace.occurrence == 0 || replace.anchor == 2) replace.maxCount = 1;
  if (replace.anchor == 1) {
    replace.maxCount = 1;
    replace.occurrence = 1;
  }
  if (replace.occurrence != 0) {
    if (replace.maxCount == 0) replace.maxCount = kUnlimited;
    replace.occurrence = replace.maxCount;
  }
  // A replacement that holds the search text would be found again by the next pass, forever.
  replace.stopAfterPass = PosCase(search, replacement) > 0 ? 1 : 0;
  if (replacement.size() == search.size() && replace.stopAfterPass == 0) {
    replace.stopAfterPass = replacement.empty() || PosCase(replacement, search) == 1 ? 1 : 0;
  }

  // The bounds of the passes after the first (replace.h).
  const std::size_t lengthLimit = ReplaceRepeatLengthLimit(source.size());
  const std::size_t workBudget = ReplaceRepeatWorkBudget(source.size());
  std::size_t repeatWork = 0;  // bytes searched by the passes after the first

  std::string result(source);
  while (true) {
    PosInfoFind(replace, search, result);
    if (replace.count == 0) break;
    // Only the last matches that the budget allows are replaced, so that a run asked for the
    // last occurrence replaces the last one whatever the lengths.
    std::span<const Position> matches(replace.positions.data() + 1,
                                      static_cast<std::size_t>(replace.count));
    if (matches.size() > static_cast<std::size_t>(replace.maxCount)) {
      matches = matches.last(static_cast<std::size_t>(replace.maxCount));
    }
    if (replace.passes > 0) {
      repeatWork += result.size();
      // Splices that overlap leave the text shorter than this estimate of its new length.
      const bool tooLong =
          replacement.size() > search.size() &&
          result.size() + matches.size() * (replacement.size() - search.size()) > lengthLimit;
      if (tooLong || repeatWork > workBudget) {
        replace.bounded = true;
        break;
      }
    }
    ++replace.passes;
    if (replacement.size() == search.size()) {
      replace.maxCount -= OverwriteMatches(result, matches, replacement, replace.maxCount);
    } else {
      result = SpliceMatches(result, matches, replacement);
      replace.maxCount -= static_cast<std::int32_t>(matches.size());
    }
    if (replace.maxCount <= 0 || replace.stopAfterPass != 0 || !replace.repeat) break;
  }

  replace.occurrence = savedOccurrence;
  replace.maxCount = savedMaxCount;
  replace.overlapping = savedOverlapping;
  return result;
}

std::string ReplaceAll(std::string_view search, std::string_view replacement,
                       std::string_view text) {
  // ReplaceRun returns a text without the search text as it is; seen here, the set-up is saved.
  if (search.empty() || text.find(search) == std::string_view::npos) return std::string(text);
  ReplaceT replace;
  ReplaceInit(replace);
  return ReplaceRun(replace, search, replacement, text);
}

std::string ReplaceFirst(std::string_view search, std::string_view replacement,
                         std::string_view text) {
  ReplaceT replace;
  ReplaceInit(replace);
  replace.occurrence = 1;
  replace.maxCount = 1;
  return ReplaceRun(replace, search, replacement, text);
}

std::string ReplaceLast(std::string_view search, std::string_view replacement,
                        std::string_view text) {
  ReplaceT replace;
  ReplaceInit(replace);
  replace.occurrence = 0;
  replace.maxCount = 1;
  return ReplaceRun(replace, search, replacement, text);
}

std::string ReplaceChar(char from, char to, std::string_view text, std::int32_t count) {
  std::int32_t left = count == 0 ? 9'999'999 : count;
  std::string out(text);
  for (char& c : out) {
    if (left <= 0) break;
    if (c == from) {
      c = to;
      --left;
    }
  }
  return out;
}

std::string OverwriteRun(std::string_view text, std::string_view fill, std::int32_t position,
                         std::int32_t n) {
  if (position < 1 || n <= 0 || static_cast<std::size_t>(position) > text.size()) {
    return std::string(text);
  }
  const auto at = static_cast<std::size_t>(position - 1);
  const std::size_t run = std::min(static_cast<std::size_t>(n), text.size() - at);
  std::string out(text.substr(0, at));
  out.append(RepeatText(fill, static_cast<std::int32_t>(run)));
  out.append(text.substr(at + run));
  return out;
}

}  // namespace plevorin
